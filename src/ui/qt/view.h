#pragma once
// The Qt view: one top-level window per visible form, mirroring the model.
// The model stays the single source of truth: the view reads it after every
// batch of model work (sync) and hands user input back to it (clicks, typing,
// dragging, keys), then syncs again. Where a click goes and which control has
// the focus are the model's to say, never Qt's.
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

#include "ui/player_keys.h"

class QWidget;

namespace vx {
class Application;
class Control;
class Form;
struct UserInput;
} // namespace vx

namespace vx::qt {

class View : public QObject {
public:
    struct Options {
        // Off: the windows are built and kept up to date but never shown
        // (offscreen screenshots of a form nobody shows).
        bool showWindows = true;
        // What the added keys (arrows, pause, the player's own) do.
        KeyBindings keys;
    };

    View(Application& app, std::vector<Form*> forms);
    View(Application& app, std::vector<Form*> forms, Options options);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Brings every window up to date with what changed in the model since
    // the last sync, repainting only the rectangles that changed.
    void sync();

    // Runs user-input work on the model (a handler may throw: the error goes
    // to the application's error report), then syncs.
    void runInput(const std::function<void()>& work);
    // One player input, carried out by applyInput as a headless run does:
    // beforeInput sees it first and may drop it. False when it was dropped,
    // or is a key the model did not use.
    bool runInput(const UserInput& input);

    Application& app() const;
    // The top-level window of a form, its client area, and the Qt widget of
    // a windowed control (the client area for the form itself). Null for a
    // form or control the view does not show.
    QWidget* window(const Form& form) const;
    QWidget* client(const Form& form) const;
    QWidget* widget(const Control& control) const;
    // True while the view still checks that the window manager shows the
    // form's last frame and state change; a state reported meanwhile is taken
    // for a late echo, not for the player's choice.
    bool settling(const Form& form) const;
    // The "Paused" notice over the main window (shown while the game is paused).
    QWidget* pausedNotice() const;

    // Called at the end of every sync (the real-time loop re-arms its timer).
    std::function<void()> afterSync;
    // Called with every player input before it is applied (the loop catches
    // the game clock up; a recording writes it); false drops the input.
    std::function<bool(const UserInput&)> beforeInput;
    // Called by sync once the program has ended.
    std::function<void()> onEnd;

    // The live view showing `form`, if there is one.
    static View* of(const Form& form);

    struct Impl;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Impl> d;
};

} // namespace vx::qt
