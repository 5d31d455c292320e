#include "app/game.h"

namespace vx {

Game::Game(vx::Clock& clock, vx::SoundOutput& sound, std::optional<std::uint32_t> seed, int screenWidth,
           int screenHeight)
    : app_(clock, sound)
{
    app_.setFixedSeed(seed);
    app_.setScreenSize(screenWidth, screenHeight);
    // The main form: layout (its timers start counting), creation handler, shown.
    form1_ = std::make_unique<TForm1>(app_);
    form1_->FormCreate();
    form1_->setVisible(true);
    // The empty second form stays hidden.
    form2_ = std::make_unique<TForm2>(app_);
    // The scaling window is shown at once, minimised.
    form3_ = std::make_unique<TForm3>(app_);
    form3_->setVisible(true);
}

Game::~Game()
{
    form3_.reset();
    form2_.reset();
    form1_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
}

bool Game::advance(vx::VirtualClock& clock, vx::Millis ms)
{
    if (app_.terminated()) return false;
    // While paused the game clock stands still: the wait passes with no tick.
    if (app_.paused()) return true;
    return app_.scheduler().advance(clock, ms, [this] { return !app_.terminated() && !app_.paused(); });
}

} // namespace vx
