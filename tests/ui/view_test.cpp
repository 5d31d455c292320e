// The Qt view on the offscreen platform: screenshots show the model, input on
// real Qt widgets reaches the model, the live window follows frame and state
// changes without losing the game, and the real-time loop drives the timers.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "app/game.h"
#include "support/game_fixture.h"
#include "ui/qt/container_painter.h"
#include "ui/qt/loop.h"
#include "ui/qt/screenshot.h"
#include "ui/qt/view.h"

namespace {

class ViewTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        view = std::make_unique<vx::qt::View>(game->app(), game->forms());
    }
    void TearDown() override
    {
        view.reset();
        GameFixture::TearDown();
    }
    void step(vx::Millis ms)
    {
        advance(ms);
        view->sync();
    }
    QWidget* w(const std::string& name) { return view->widget(ctl(name)); }
    // Counts the runs of a menu item's handler, still running it.
    int* countRuns(vx::MenuItem& item)
    {
        auto n = std::make_shared<int>(0);
        counters.push_back(n);
        item.onClick = [n, h = item.onClick] {
            ++*n;
            if (h) h();
        };
        return n.get();
    }

    std::unique_ptr<vx::qt::View> view;
    std::vector<std::shared_ptr<int>> counters;
};

QColor pixelAt(const QImage& img, int x, int y)
{
    return QColor::fromRgb(img.pixel(x, y));
}

// A spot of `panel` that none of its visible children covers.
QPoint freeSpot(const vx::Control& panel)
{
    for (int y = 4; y < panel.height() - 4; y += 8)
        for (int x = 4; x < panel.width() - 4; x += 8) {
            bool covered = false;
            for (const vx::Control* c : panel.children())
                if (c->visible() &&
                    QRect(c->left() - 2, c->top() - 2, c->width() + 60, c->height() + 20).contains(x, y))
                    covered = true;
            if (!covered) return {x, y};
        }
    return {-1, -1};
}

TEST_F(ViewTest, ScreenshotHasTheClientSizeOfTheModel)
{
    struct Case {
        vx::Millis at;
    };
    // At start (the small window), in the intro and at the menu (maximised).
    QSize previous;
    for (Case c : {Case{0}, Case{5000}, Case{12000}}) {
        step(c.at - now());
        const QImage shot = vx::qt::screenshotWindow(f1());
        EXPECT_EQ(shot.size(), QSize(f1().clientWidth(), f1().clientHeight())) << "at " << c.at;
        if (c.at == 5000) {
            EXPECT_NE(shot.size(), previous) << "the window set-up changed the client size";
        }
        previous = shot.size();
    }
}

TEST_F(ViewTest, RaceScreenShowsSkyCarAndNoHiddenPanel)
{
    skipToMenu();
    f1().menu->setVisible(false);
    const QImage shot = vx::qt::screenshotWindow(f1());
    ASSERT_FALSE(shot.isNull());

    // The night sky at a free spot of Panel1.
    const QPoint spot = freeSpot(*f1().Panel1);
    ASSERT_GE(spot.x(), 0);
    EXPECT_EQ(pixelAt(shot, f1().Panel1->formLeft() + spot.x(), f1().Panel1->formTop() + spot.y()),
              vx::qt::toQColor(f1().Panel1->color()));

    // The car: every opaque pixel of its picture, in place.
    const QImage car = f1().v1->picture()->image;
    int opaque = 0, matching = 0;
    for (int y = 0; y < car.height(); ++y)
        for (int x = 0; x < car.width(); ++x) {
            if (qAlpha(car.pixel(x, y)) != 255) continue;
            ++opaque;
            if (shot.pixel(f1().v1->formLeft() + x, f1().v1->formTop() + y) == car.pixel(x, y)) ++matching;
        }
    ASSERT_GT(opaque, 100);
    EXPECT_EQ(matching, opaque);
}

TEST_F(ViewTest, TheInfoMemoShowsItsColourBehindItsText)
{
    skipToMenu();
    click("bi"); // "Info"
    view->sync();
    vx::Control& memo = ctl("Memo1");
    ASSERT_TRUE(memo.visible());
    const QImage shot = vx::qt::screenshotWindow(f1());
    // Right of the short second line, clear of every letter.
    EXPECT_EQ(pixelAt(shot, memo.formLeft() + memo.width() - 10, memo.formTop() + 40), vx::qt::toQColor(memo.color()));
}

TEST_F(ViewTest, HiddenPanelsAreNotDrawn)
{
    skipToMenu();
    f1().menu->setVisible(false);
    for (const char* name : {"win", "del"}) {
        vx::Control& panel = ctl(name);
        const QColor colour = vx::qt::toQColor(panel.color());
        const int x = panel.formLeft() + 4, y = panel.formTop() + 4; // inside the bevel, clear of the caption
        for (bool visible : {true, false}) {
            panel.setVisible(visible);
            const QImage shot = vx::qt::screenshotWindow(f1());
            EXPECT_EQ(pixelAt(shot, x, y) == colour, visible) << name << " visible=" << visible;
            EXPECT_EQ(w(name)->isVisible(), visible) << name;
        }
    }
}

// The window repaints only where something changed, frame after frame: what
// it shows after a stretch of race must be what painting it afresh shows.
TEST_F(ViewTest, RepaintingOnlyWhatChangedShowsWhatAFullPaintShows)
{
    skipToMenu();
    ASSERT_NE(click("BitBtn11"), nullptr); // levels
    ASSERT_NE(click("BitBtn17"), nullptr); // start
    QWidget* client = view->client(f1());
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(client->isVisible());
    auto shown = [&] {
        QCoreApplication::processEvents(); // paints what the last sync marked
        const QPoint at = client->mapTo(client->window(), QPoint(0, 0));
        return client->screen()
            ->grabWindow(client->window()->winId(), at.x(), at.y(), client->width(), client->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    // The car drives off, the presses, the fountain and the crowd move, the
    // score and the clock change: one frame at a time.
    for (int frame = 0; frame < 250; ++frame) {
        if (frame % 5 == 0) key("Insert");
        step(vx::Scheduler::kMinTimerPeriodMs);
        QCoreApplication::processEvents();
    }
    const QImage incremental = shown();
    const QImage full = vx::qt::screenshotWindow(f1()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(incremental.size(), full.size());
    int differing = 0;
    QRect where;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (incremental.pixel(x, y) != full.pixel(x, y)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
    EXPECT_EQ(differing, 0) << "stale pixels within " << where.x() << "," << where.y() << " " << where.width() << "x"
                            << where.height();
}

TEST_F(ViewTest, ClickOnARealButtonRunsItsHandler)
{
    struct Case {
        const char* button;
        const char* opens;
    };
    for (Case c : {Case{"bi", "i"}, Case{"BitBtn13", "o"}}) {
        view.reset();
        start();
        view = std::make_unique<vx::qt::View>(game->app(), game->forms());
        step(12000);
        ASSERT_FALSE(ctl(c.opens).visible());
        auto* button = dynamic_cast<QPushButton*>(w(c.button));
        ASSERT_NE(button, nullptr) << c.button;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(ctl(c.opens).visible()) << c.button;
        EXPECT_TRUE(w(c.opens)->isVisible()) << c.opens;
    }
}

TEST_F(ViewTest, CheckBoxClickTogglesOnceAndShowsTheModelsState)
{
    step(12000);
    f1().o->setVisible(true);
    view->sync();
    auto& box = as<vx::CheckBox>("CheckBox4");
    auto* qbox = dynamic_cast<QAbstractButton*>(w("CheckBox4"));
    ASSERT_NE(qbox, nullptr);
    for (int click = 1; click <= 3; ++click) {
        const bool before = box.checked();
        QTest::mouseClick(qbox, Qt::LeftButton, {}, QPoint(8, qbox->height() / 2));
        EXPECT_NE(box.checked(), before) << "click " << click;
        EXPECT_EQ(qbox->isChecked(), box.checked()) << "click " << click;
    }
}

// Qt may hand a click to a widget the model holds covered (here straight
// to it, as Qt does to a stale or differently stacked widget): the click
// goes where the model's hit test says, as it does in a headless run.
TEST_F(ViewTest, AClickGoesWhereTheModelFindsItWhicheverWidgetQtHandsItTo)
{
    step(12000);
    f1().i->setVisible(true); // the info panel over the menu's lower buttons
    view->sync();
    struct Case {
        const char* widget;  // where Qt delivers the click
        const char* reaches; // what the model finds at that point
    } cases[] = {{"be", "BitBtn18"}, {"bi", "Memo1"}, {"BitBtn11", "i"}};
    for (const Case& c : cases) {
        QWidget* under = w(c.widget);
        ASSERT_NE(under, nullptr) << c.widget;
        const QPoint at = under->mapTo(view->client(f1()), under->rect().center());
        const vx::Control* hit = f1().hitTest(at.x(), at.y());
        EXPECT_EQ(hit ? hit->name() : "nothing", c.reaches) << c.widget << " at " << at.x() << "," << at.y();
    }
    QTest::mouseClick(w("bi"), Qt::LeftButton);
    EXPECT_EQ(f1().focused(), &ctl("Memo1")) << "the memo above the button got the click";
    EXPECT_EQ(view->window(f1())->focusWidget(), w("Memo1")) << "and Qt's focus follows the model's";
    QTest::mouseClick(w("BitBtn11"), Qt::LeftButton); // "Start levels", under the panel's face
    EXPECT_FALSE(f1().STR->visible());
    QTest::mouseClick(w("be"), Qt::LeftButton); // "Exit", under the panel's "OK"
    EXPECT_FALSE(game->ended()) << "a covered button is not clicked";
    EXPECT_FALSE(f1().i->visible()) << "the panel's OK above it is";

    // A press and a release over different controls are no click.
    QTest::mousePress(w("BitBtn11"), Qt::LeftButton);
    QTest::mouseRelease(w("BitBtn15"), Qt::LeftButton);
    EXPECT_FALSE(f1().STR->visible());
    EXPECT_EQ(f1().focused(), &ctl("BitBtn18"));
}

// Qt never moves the focus itself: a click on a button or bar leaves it on
// the client area (a key there does nothing the model does not see), Tab
// in an edit stays there, and a key pressed on the scaling window is the
// main form's, with the main form's text box having the focus.
TEST_F(ViewTest, TheFocusIsTheModelsAndKeysAreTheMainForms)
{
    skipToMenu();
    f1().code->setVisible(true);
    view->sync();
    QWidget* window = view->window(f1());
    QTest::mouseClick(w("Edit1"), Qt::LeftButton);
    EXPECT_EQ(f1().focused(), &ctl("Edit1"));
    EXPECT_EQ(window->focusWidget(), w("Edit1"));
    QTest::keyClick(w("Edit1"), Qt::Key_Tab);
    EXPECT_EQ(f1().focused(), &ctl("Edit1"));
    EXPECT_EQ(window->focusWidget(), w("Edit1"));

    f3().setVisible(true);
    f3().setWindowState(vx::WindowState::wsNormal);
    view->sync();
    QTest::keyClick(view->window(f3()), Qt::Key_P); // the main form's edit has the focus
    EXPECT_FALSE(game->app().paused());

    QTest::mouseClick(w("BitBtn21"), Qt::LeftButton); // "Cancel": the codes panel goes
    EXPECT_EQ(f1().focused(), &ctl("BitBtn21"));
    EXPECT_EQ(window->focusWidget(), view->client(f1())) << "no Qt focus on a button";
    for (QWidget* part : {w("BitBtn21"), w("Edit1"), w("TrackBar1"), w("CheckBox4")})
        EXPECT_EQ(part->focusPolicy(), Qt::NoFocus) << part->objectName().toStdString();
    QTest::keyClick(view->window(f3()), Qt::Key_P);
    EXPECT_TRUE(game->app().paused()) << "the pause key pressed on the scaling window";
}

TEST_F(ViewTest, ShortcutKeysInAFocusedEditGoToTheModelOnly)
{
    skipToMenu();
    view->sync();
    f1().code->setVisible(true);
    view->sync();
    auto* edit = dynamic_cast<QLineEdit*>(w("Edit1"));
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(f1().focused(), &ctl("Edit1"));

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        vx::MenuItem* item; // the shortcut's item; null: the key is typed
    };
    for (vx::MenuItem* item : {f1().Car1, f1().Left1, f1().Left2, f1().Left3})
        item->setEnabled(true);
    int* left1 = countRuns(*f1().Left1);
    int* left2 = countRuns(*f1().Left2);
    int* left3 = countRuns(*f1().Left3);
    const Case cases[] = {
        {Qt::Key_Delete, Qt::NoModifier, f1().Left3},
        {Qt::Key_Insert, Qt::NoModifier, f1().Left1},
        {Qt::Key_Insert, Qt::ControlModifier, f1().Left2},
        {Qt::Key_X, Qt::NoModifier, nullptr},
    };
    for (const Case& c : cases) {
        const int before1 = *left1, before2 = *left2, before3 = *left3;
        const std::string textBefore = as<vx::Edit>("Edit1").text();
        edit->setCursorPosition(0);
        QTest::keyClick(edit, c.key, c.mods);
        const int runs = (*left1 - before1) + (*left2 - before2) + (*left3 - before3);
        const std::string text = as<vx::Edit>("Edit1").text();
        if (c.item) {
            EXPECT_EQ(runs, 1) << vx::toString(*c.item->shortCut());
            int* mine = c.item == f1().Left1 ? left1 : c.item == f1().Left2 ? left2 : left3;
            EXPECT_EQ(*mine - (c.item == f1().Left1 ? before1 : c.item == f1().Left2 ? before2 : before3), 1);
            EXPECT_EQ(text, textBefore);
        } else {
            EXPECT_EQ(runs, 0);
            EXPECT_EQ(text, "x" + textBefore);
        }
        EXPECT_EQ(edit->text().toStdString(), text);
    }
}

// The added keys on real widgets: in a focused edit the arrows and P edit the
// text; with a button focused they drive and pause.
TEST_F(ViewTest, ArrowsAndPauseKeysEditInAFocusedEditAndActElsewhere)
{
    skipToMenu();
    f1().code->setVisible(true);
    view->sync();
    for (vx::MenuItem* item : {f1().Car1, f1().Left1, f1().Left3})
        item->setEnabled(true);
    int* left1 = countRuns(*f1().Left1);
    int* left3 = countRuns(*f1().Left3);
    auto* edit = dynamic_cast<QLineEdit*>(w("Edit1"));
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_Right);
    EXPECT_EQ(edit->cursorPosition(), 1) << "the arrow moves the cursor";
    QTest::keyClick(edit, Qt::Key_P);
    EXPECT_EQ(*left1 + *left3, 0);
    EXPECT_FALSE(game->app().paused());
    EXPECT_EQ(as<vx::Edit>("Edit1").text().substr(1, 1), "p");

    QWidget* button = w("BitBtn21"); // "Cancel" closes the codes panel
    QTest::mouseClick(button, Qt::LeftButton);
    view->sync();
    QTest::keyClick(button, Qt::Key_Right);
    QTest::keyClick(button, Qt::Key_Left);
    EXPECT_EQ(*left1, 1);
    EXPECT_EQ(*left3, 1);
    QTest::keyClick(button, Qt::Key_Pause);
    EXPECT_TRUE(game->app().paused());
    EXPECT_TRUE(view->pausedNotice()->isVisible());
    QTest::keyClick(button, Qt::Key_P);
    EXPECT_FALSE(game->app().paused());
}

TEST_F(ViewTest, KeyAutoRepeatReachesTheModelEveryTime)
{
    skipToMenu();
    view->sync();
    f1().Car1->setEnabled(true);
    f1().Left1->setEnabled(true);
    int* left1 = countRuns(*f1().Left1);
    QWidget* window = view->window(f1());
    // One press, then the keyboard's repeats, with no release in between.
    for (int i = 0; i < 5; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier, QString(), /*autorep=*/i > 0);
        QCoreApplication::sendEvent(window, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
    EXPECT_EQ(*left1, 5);
}

TEST_F(ViewTest, LiveWindowFollowsFrameAndStateWithoutLosingTheGame)
{
    view->sync();
    QWidget* window = view->window(f1());
    QWidget* client = view->client(f1());
    ASSERT_TRUE(window->isVisible());
    EXPECT_FALSE(window->windowFlags() & Qt::FramelessWindowHint);

    // The intro sets the window up at 4 s: no frame, maximised.
    step(4100);
    EXPECT_EQ(view->window(f1()), window);
    EXPECT_EQ(view->client(f1()), client);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(client->size(), QSize(f1().clientWidth(), f1().clientHeight()));

    // The game runs on: the intro gives way to the menu.
    step(12000 - now());
    EXPECT_FALSE(w("Panel16")->isVisible());
    EXPECT_TRUE(w("menu")->isVisible());

    // Text typed by the user survives frame and state changes.
    f1().code->setVisible(true);
    view->sync();
    auto* edit = dynamic_cast<QLineEdit*>(w("Edit2"));
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "abc");
    const std::string typed = as<vx::Edit>("Edit2").text();

    struct Case {
        vx::BorderStyle frame;
        vx::WindowState state;
        Qt::WindowState qtState;
    };
    for (Case c : {Case{vx::BorderStyle::bsSingle, vx::WindowState::wsNormal, Qt::WindowNoState},
                   Case{vx::BorderStyle::bsToolWindow, vx::WindowState::wsMaximized, Qt::WindowMaximized},
                   Case{vx::BorderStyle::bsDialog, vx::WindowState::wsMinimized, Qt::WindowMinimized},
                   Case{vx::BorderStyle::bsNone, vx::WindowState::wsMaximized, Qt::WindowMaximized}}) {
        f1().setBorderStyle(c.frame);
        f1().setWindowState(c.state);
        step(100);
        EXPECT_EQ(view->window(f1()), window);
        EXPECT_TRUE(window->isVisible()) << vx::toString(c.frame);
        if (c.state == vx::WindowState::wsMinimized) // Qt remembers what to come back to
            EXPECT_TRUE(window->windowState() & Qt::WindowMinimized);
        else
            EXPECT_EQ(window->windowState() & ~Qt::WindowActive, Qt::WindowStates(c.qtState)) << vx::toString(c.state);
        EXPECT_EQ(bool(window->windowFlags() & Qt::FramelessWindowHint), c.frame == vx::BorderStyle::bsNone);
        if (c.state != vx::WindowState::wsMinimized) {
            EXPECT_EQ(client->size(), QSize(f1().clientWidth(), f1().clientHeight())) << vx::toString(c.state);
        }
        EXPECT_EQ(edit->text().toStdString(), typed);
        EXPECT_EQ(as<vx::Edit>("Edit2").text(), typed);
    }
    EXPECT_FALSE(game->ended());
}

TEST_F(ViewTest, WindowStateChosenOnTheWindowGoesToTheModel)
{
    step(5000);
    QWidget* window = view->window(f1());
    // Once the window shows the set-up of 4 s, a state chosen on it is the player's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->settling(f1()); }, 10000));
    window->showMinimized();
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsMinimized);
    window->showNormal();
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsNormal);
}

// A window manager that answers late reports the state of the window it is
// still unmanaging; that is not the player's choice and the model keeps its
// state, and the window is brought back to it.
TEST_F(ViewTest, ALateStateFromTheWindowManagerDoesNotChangeTheModel)
{
    step(4010); // the window set-up at 4 s
    QWidget* window = view->window(f1());
    ASSERT_TRUE(view->settling(f1()));
    window->showNormal(); // the late echo
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->settling(f1()); }, 10000));
    EXPECT_EQ(f1().windowState(), vx::WindowState::wsMaximized);
}

TEST_F(ViewTest, PausedNoticeShowsOverTheWindowWhilePaused)
{
    step(12000);
    const QImage running = vx::qt::screenshotWindow(f1());
    game->app().setPaused(true);
    view->sync();
    QWidget* notice = view->pausedNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->geometry().center(), view->client(f1())->rect().center());
    const QImage paused = vx::qt::screenshotWindow(f1());
    const QPoint mid = notice->geometry().center();
    EXPECT_NE(paused.pixel(mid.x() - 100, mid.y()), running.pixel(mid.x() - 100, mid.y())) << "the notice is drawn";
    EXPECT_TRUE(notice->testAttribute(Qt::WA_TransparentForMouseEvents)) << "clicks reach the game";

    game->app().setPaused(false);
    view->sync();
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(vx::qt::screenshotWindow(f1()), running);
}

TEST_F(ViewTest, ClosingAWindowAsksTheModel)
{
    step(600); // the scaling window is up
    QWidget* scaling = view->window(f3());
    ASSERT_TRUE(scaling->isVisible());
    bool ended = false;
    view->onEnd = [&ended] { ended = true; };

    scaling->close();
    EXPECT_FALSE(f3().visible());
    EXPECT_FALSE(scaling->isVisible());
    EXPECT_FALSE(ended);

    view->window(f1())->close();
    EXPECT_TRUE(game->ended());
    EXPECT_TRUE(ended);
}

// The real clock: the scaling window's first timer (500 ms) runs and shows
// on the window; closing the main form ends the loop with the exit code.
TEST(QtLoopTest, RunsTimersInRealTimeAndEndsWithTheProgram)
{
    vx::VirtualClock clock; // the game clock, following the wall clock
    vx::RecordingSound sound;
    vx::Game game(clock, sound, 1u);
    game.app().setExitCode(3);
    vx::qt::View view(game.app(), game.forms());
    vx::qt::QtLoop loop(game.app(), view, clock);

    bool sawNormal = false, timedOut = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (game.form3().windowState() != vx::WindowState::wsNormal) return;
        sawNormal = !(view.window(game.form3())->windowState() & Qt::WindowMinimized);
        view.runInput([&] { game.form1().close(); });
    });
    poll.start(10);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(-1);
    });
    guard.start(20000);
    const int code = loop.exec();
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(sawNormal);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(code, 3);
}

} // namespace
