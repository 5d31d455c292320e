#pragma once
// The whole game headless on a virtual clock, driven as a user would drive
// it: clicks at a control's centre (hit-tested), key presses, typing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game.h"
#include "ui/recording_sound.h"

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { game.reset(); }

    // (Re)starts the program at virtual time 0 with a fixed random seed.
    void start(std::uint32_t seed = 1);

    // Advances the virtual clock, running every tick that falls due.
    void advance(vx::Millis ms) { game->advance(clock, ms); }
    vx::Millis now() const { return clock.now(); }

    // A user's left click at the centre of the named control; returns what
    // the click reached (maybe another control, maybe nothing).
    vx::Control* click(const std::string& name);
    // A key press such as "Insert" or "Ctrl+Insert", n times (auto-repeat).
    void key(const std::string& chord, int n = 1);
    // Focus the edit and replace its text, as typing would.
    void type(const std::string& name, const std::string& text);

    // The window set-up at 4 s and the end of the intro: the menu is usable.
    void skipToMenu();

    TForm1& f1() { return game->form1(); }
    TForm3& f3() { return game->form3(); }
    vx::Control& ctl(const std::string& name);
    template <class T>
    T& as(const std::string& name)
    {
        return dynamic_cast<T&>(ctl(name));
    }
    vx::Timer& timer(const std::string& name);

    vx::VirtualClock clock;
    vx::RecordingSound sound;
    std::unique_ptr<vx::Game> game;
};
