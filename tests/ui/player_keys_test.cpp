// The one key path of the player: the laptop keys stand for the drive keys
// outside text boxes, Pause and P pause and resume, the player's own bindings.
#include <string>
#include <vector>

#include "app/counters.h"
#include "support/game_fixture.h"
#include "ui/player_keys.h"

namespace {

class PlayerKeysTest : public GameFixture {
protected:
    // "Training", then "Start": the car is on the road and the keys drive it.
    void startTraining()
    {
        skipToMenu();
        click("BitBtn15");
        click("BitBtn17");
    }
    bool press(const std::string& chord, int n = 1)
    {
        auto k = vx::parseKeyChord(chord);
        if (!k) throw std::invalid_argument("bad key " + chord);
        bool used = false;
        for (int i = 0; i < n; ++i)
            used = vx::pressKey(f1(), *k, keys);
        return used;
    }
    struct Drive {
        int left, power, turbo;
        std::string status;
        bool operator==(const Drive&) const = default;
    };
    Drive drive() { return {ctl("v1").left(), int(PowerCount), int(TurboCount), ctl("Label2").caption()}; }

    vx::KeyBindings keys;
};

struct StandIn {
    const char* key;
    const char* standsFor;
};

TEST_F(PlayerKeysTest, LaptopKeysActExactlyLikeTheKeysTheyStandFor)
{
    for (StandIn c : {StandIn{"Right", "Insert"}, StandIn{"Ctrl+Right", "Ctrl+Insert"}, StandIn{"Left", "Delete"}}) {
        SCOPED_TRACE(c.key);
        start();
        startTraining();
        ASSERT_TRUE(press(c.standsFor, 3));
        const Drive expected = drive();

        start();
        startTraining();
        const Drive before = drive();
        ASSERT_TRUE(press(c.key, 3));
        EXPECT_EQ(drive(), expected);
        EXPECT_NE(drive(), before) << "the key drove the car";
    }
}

TEST_F(PlayerKeysTest, ArrowsKeepTheirEditingMeaningInTextBoxes)
{
    startTraining();
    click("c"); // "Codes": the car-code box shows
    type("Edit2", "Edit");
    const int left = ctl("v1").left();
    EXPECT_FALSE(press("Right")) << "the edit box gets the arrow";
    EXPECT_FALSE(press("Left"));
    EXPECT_FALSE(press("P")) << "P is a letter in a text box";
    EXPECT_EQ(ctl("v1").left(), left);
    EXPECT_FALSE(game->app().paused());
    EXPECT_TRUE(press("Insert")) << "Insert works as it always did";
    EXPECT_GT(ctl("v1").left(), left);

    // "Cancel" takes the focus and hides the box: the arrows drive again.
    click("BitBtn21");
    const int after = ctl("v1").left();
    EXPECT_TRUE(press("Right"));
    EXPECT_GT(ctl("v1").left(), after);
}

TEST_F(PlayerKeysTest, PauseKeysPauseAndResumeAndFreezeTheDriveKeys)
{
    for (const char* pauseKey : {"Pause", "P"}) {
        SCOPED_TRACE(pauseKey);
        start();
        startTraining();
        const Drive before = drive();
        EXPECT_TRUE(press(pauseKey));
        EXPECT_TRUE(game->app().paused());
        for (const char* k : {"Insert", "Ctrl+Insert", "Delete", "Right", "Left"})
            EXPECT_TRUE(press(k)) << k << " is used up while paused";
        EXPECT_EQ(drive(), before) << "nothing moves while paused";
        EXPECT_TRUE(press(pauseKey));
        EXPECT_FALSE(game->app().paused());
        press("Insert");
        EXPECT_NE(drive(), before);
    }
}

TEST_F(PlayerKeysTest, BindingsReplaceTheAddedKeysOnly)
{
    keys.set(vx::KeyAction::Forward, {*vx::parseKeyChord("D")});
    keys.set(vx::KeyAction::Pause, {*vx::parseKeyChord("Space")});
    startTraining();
    const int left = ctl("v1").left();
    EXPECT_FALSE(press("Right")) << "Right is no longer bound";
    EXPECT_TRUE(press("D"));
    const int afterD = ctl("v1").left();
    EXPECT_GT(afterD, left);
    EXPECT_TRUE(press("Insert"));
    EXPECT_GT(ctl("v1").left(), afterD);
    EXPECT_FALSE(press("P"));
    EXPECT_TRUE(press("Space"));
    EXPECT_TRUE(game->app().paused());
}

// A recording writes each key as the key a script presses for it with the
// default bindings: whatever the player's bindings and the focus, pressing
// that (or nothing) does exactly what the player's key did.
TEST_F(PlayerKeysTest, TheScriptKeyOfAPressDoesWhatThePressDid)
{
    vx::KeyBindings player;
    player.set(vx::KeyAction::Forward, {*vx::parseKeyChord("D")});   // Right unbound
    player.set(vx::KeyAction::Pause, {*vx::parseKeyChord("Space")}); // Pause and P unbound
    const vx::KeyBindings defaults;
    for (bool inTextBox : {false, true})
        for (const char* k : {"Right", "D", "Left", "Insert", "Ctrl+Right", "P", "Pause", "Space", "A"}) {
            SCOPED_TRACE(std::string(k) + (inTextBox ? " in a text box" : ""));
            auto play = [&](bool asScript) {
                start();
                startTraining();
                if (inTextBox) {
                    f1().code->setVisible(true);
                    type("Edit2", "x");
                    EXPECT_TRUE(vx::focusInTextBox(f1()));
                }
                const vx::KeyChord key = *vx::parseKeyChord(k);
                for (int i = 0; i < 3; ++i) {
                    if (!asScript) {
                        vx::pressKey(f1(), key, player);
                    } else if (auto script = vx::scriptKeyFor(f1(), key, player)) {
                        vx::pressKey(f1(), *script, defaults);
                    }
                    advance(100);
                }
                return std::pair(drive(), game->app().paused());
            };
            EXPECT_EQ(play(true), play(false));
        }
}

TEST_F(PlayerKeysTest, OtherKeysAreNotUsed)
{
    startTraining();
    for (const char* k : {"A", "Shift+P", "Ctrl+Left", "F5"})
        EXPECT_FALSE(press(k)) << k;
    EXPECT_FALSE(game->app().paused());
}

} // namespace
