/*
 * Keeps the one live Application in a file-local pointer. The constructor sets it and the
 * destructor clears it, so the free functions the handlers call (sndPlaySoundA, randomize, random)
 * reach it through instance(). The class also raises the screen size to the layout minimum, takes
 * the first registered form as the main form, sends errors to the reporter or to standard error,
 * passes pause on to the sound output, and seeds the generator from a fixed seed or from the
 * system clock.
 */
#include "ui/application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "ui/printable.h"

namespace vx {

namespace {
Application* current = nullptr;
}

Application::Application(Clock& clock, SoundOutput& sound) : clock_(clock), scheduler_(clock), sound_(sound)
{
    // A second Application throws before it touches the pointer, so the first one stays the
    // instance.
    if (current) throw std::logic_error("only one Application at a time");
    current = this;
}

Application::~Application()
{
    current = nullptr;
}

Application& Application::instance()
{
    if (!current) throw std::logic_error("no Application");
    return *current;
}

void Application::setScreenSize(int w, int h)
{
    // Each side is raised on its own: 800 x 600 becomes 1024 x 768, and 1280 x 600 becomes 1280 x
    // 768.
    screenW_ = std::max(w, kMinScreenWidth);
    screenH_ = std::max(h, kMinScreenHeight);
}

void Application::registerForm(Form* f)
{
    if (!mainForm_) mainForm_ = f;
}

void Application::reportError(const std::string& message)
{
    if (errorReporter_)
        errorReporter_(message);
    else
        std::fprintf(stderr, "velorix: %s\n", printable(message, 1000).c_str());
}

// The clocks that drive the scheduler read paused() and stand still; due
// times are game times, so each countdown keeps what it had left.
void Application::setPaused(bool on)
{
    // Setting the state it already has does nothing, so the sound output is told only about real
    // changes.
    if (on == paused_) return;
    paused_ = on;
    sound_.setPaused(on);
}

void Application::randomize()
{
    if (fixedSeed_) {
        rng_.seed(*fixedSeed_);
        return;
    }
    const auto t = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the 64-bit tick count into 32 bits by XORing its high half into its low half before
    // truncating.
    rng_.seed(std::uint32_t(t ^ (t >> 32)));
}

void sndPlaySoundA(const char* path, unsigned flags)
{
    Application::instance().sound().play(path, flags);
}

void randomize()
{
    Application::instance().randomize();
}

int random(int n)
{
    // This guards the modulo against zero and negative n. For example, random(6) yields 0 to 5.
    if (n <= 0) return 0;
    return int(Application::instance().nextRandom() % std::uint32_t(n));
}

} // namespace vx
