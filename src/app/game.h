#pragma once
// The whole program as one object: the application and its three forms,
// created in order. Playing, tests and headless runs all start it this way;
// only the clock and the sound output differ.
#include <memory>
#include <optional>
#include <vector>

#include "app/form1.h"
#include "app/form2.h"
#include "app/form3.h"
#include "ui/application.h"

namespace vx {

class Game {
public:
    // seed: a fixed seed for the random generator (tests, --seed); without
    // it the creation handler seeds from the clock.
    Game(Clock& clock, SoundOutput& sound, std::optional<std::uint32_t> seed = {}, int screenWidth = kMinScreenWidth,
         int screenHeight = kMinScreenHeight);
    ~Game();

    vx::Application& app() { return app_; }
    TForm1& form1() { return *form1_; }
    TForm2& form2() { return *form2_; }
    TForm3& form3() { return *form3_; }
    std::vector<vx::Form*> forms() { return {form1_.get(), form2_.get(), form3_.get()}; }

    bool ended() const { return app_.terminated(); }
    int exitCode() const { return app_.exitCode(); }

    // Virtual time: run every tick due within the next ms milliseconds;
    // stops at once when the program ends, and does nothing while paused.
    // Returns false if it ended.
    bool advance(vx::VirtualClock& clock, vx::Millis ms);

private:
    vx::Application app_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm3> form3_;
};

} // namespace vx
