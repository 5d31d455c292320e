#pragma once
// The application object: the one scheduler, the sound call, the random
// generator, the screen and the end of the program.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "ui/clock.h"
#include "ui/scheduler.h"
#include "ui/sound.h"

namespace vx {

// The scene is laid out for a screen of 1024 x 768; a smaller screen counts
// as this size.
inline constexpr int kMinScreenWidth = 1024;
inline constexpr int kMinScreenHeight = 768;

class Form;

class Application {
public:
    Application(Clock& clock, SoundOutput& sound);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application whose handlers run now (there is one at a time).
    static Application& instance();

    Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    SoundOutput& sound() const { return sound_; }

    // The screen the forms are laid out on; at least kMinScreenWidth x kMinScreenHeight.
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h);

    // The first form created is the main form; closing it ends the program.
    Form* mainForm() const { return mainForm_; }
    void registerForm(Form* f);

    // The program's default error report, for an error no handler catches:
    // a message box when playing, standard error when headless.
    void setErrorReporter(std::function<void(const std::string&)> r) { errorReporter_ = std::move(r); }
    void reportError(const std::string& message);

    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }
    int exitCode() const { return exitCode_; }
    void setExitCode(int code) { exitCode_ = code; }

    // Pause: the game clock stands still, so no timer ticks, the race clock
    // stops and the music falls silent; resuming carries on exactly where the
    // game stood, every timer's remaining countdown kept.
    bool paused() const { return paused_; }
    void setPaused(bool on);

    // randomize seeds from the clock, unless a fixed seed was given (tests, --seed).
    void setFixedSeed(std::optional<std::uint32_t> seed) { fixedSeed_ = seed; }
    void randomize();
    std::uint32_t nextRandom() { return rng_(); }

private:
    Clock& clock_;
    Scheduler scheduler_;
    SoundOutput& sound_;
    int screenW_ = kMinScreenWidth, screenH_ = kMinScreenHeight;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    int exitCode_ = 0;
    bool paused_ = false;
    std::optional<std::uint32_t> fixedSeed_;
    std::mt19937 rng_;
    std::function<void(const std::string&)> errorReporter_;
};

// The calls the game's handlers make: play a sound file, seed the generator,
// draw a random number.
void sndPlaySoundA(const char* path, unsigned flags);
void randomize();
// The generator's next value modulo n; 0 for any n of 0 or below.
int random(int n);

} // namespace vx
