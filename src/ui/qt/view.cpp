#include "ui/qt/view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/application.h"
#include "ui/form.h"
#include "ui/qt/container_painter.h"
#include "ui/qt/container_widget.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/paused_notice.h"
#include "ui/qt/scaled_painting.h"
#include "ui/user_input.h"

namespace vx::qt {

namespace {

// How long a window manager may take to answer a change of frame or state,
// and how often the view looks in the meantime.
constexpr int kSettleMs = 1500;
constexpr int kSettleGiveUpMs = 6000;
constexpr int kSettleRecheckMs = 60;
constexpr int kSettleTickMs = 150;

// One line of main menu, as the model counts it in the frame height.
constexpr int kMenuBarHeight = Form::kMenuBarHeight;

std::vector<View*>& liveViews()
{
    static std::vector<View*> views;
    return views;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

Qt::WindowFlags flagsFor(BorderStyle b)
{
    switch (b) {
    case BorderStyle::bsNone:
        return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::bsSingle:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    case BorderStyle::bsDialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowCloseButtonHint;
    case BorderStyle::bsToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    }
    return Qt::Window;
}

KeyChord chordOf(const QKeyEvent& e)
{
    return KeyChord{e.key(), e.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)};
}

// The kinds whose widgets take the mouse themselves where the model finds
// them: an edit places its cursor, a bar is dragged.
bool takesMouse(Kind kind)
{
    return kind == Kind::Edit || kind == Kind::Memo || kind == Kind::TrackBar || kind == Kind::ScrollBar;
}

// A key the model uses: a menu shortcut, or an added key outside text boxes.
bool isGameKey(const Form& form, const KeyChord& k, const KeyBindings& keys)
{
    for (const auto& item : form.menuItems())
        if (item->shortCut() && *item->shortCut() == k) return true;
    return !focusInTextBox(form) && keys.actionFor(k);
}

bool isStrictAncestor(const QObject* maybeAncestor, const QObject* o)
{
    for (const QObject* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (p == maybeAncestor) return true;
    return false;
}

// Size limits, set only when they change (each change reaches the platform).
void constrain(QWidget& w, QSize min, QSize max)
{
    if (w.minimumSize() != min) w.setMinimumSize(min);
    if (w.maximumSize() != max) w.setMaximumSize(max);
}
void fixSize(QWidget& w, QSize size)
{
    constrain(w, size, size);
}
void freeSize(QWidget& w)
{
    constrain(w, QSize(0, 0), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

int menuHeightOf(const Form& form)
{
    return form.hasMenuBar() ? kMenuBarHeight : 0;
}

// The window's size in the normal state: the designed client area and the menu bar.
QSize normalSizeOf(const Form& form)
{
    return QSize(form.normalClientWidth(), form.normalClientHeight() + menuHeightOf(form));
}

} // namespace

class FormWindow;

// What the view keeps per control.
struct Slot {
    QWidget* widget = nullptr; // windowed controls: their Qt widget
    QRect drawn;               // images and labels: where they were last painted
};

struct FormEntry {
    Form* form = nullptr;
    std::unique_ptr<FormWindow> window;
    ContainerWidget* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::unordered_map<const Control*, Slot> parts;
    std::uint64_t menuRevision = ~std::uint64_t{0};
    bool shown = false;
    WindowState shownState = WindowState::wsNormal;
    std::optional<Qt::WindowFlags> askedFlags;
    PicturePtr shownIcon;
    // Where images and labels changed in this sync, per container: one
    // update each at the end costs Qt less than one per rectangle.
    std::vector<std::pair<QWidget*, QRect>> damage;
    // After each change of frame or state the view checks for a while that
    // the window manager really shows what the model holds (see settleCheck).
    QTimer* settle = nullptr;
    QElapsedTimer settleClock; // since the last request
    QElapsedTimer firstAsked;  // since the change the model made
    bool settling = false;
    bool askingAgain = false;
};

struct View::Impl final : WidgetHost {
    View& self;
    Application& app;
    Options options;
    ContainerPainter cache;
    std::vector<std::unique_ptr<FormEntry>> forms;
    std::unordered_map<const QObject*, Control*> byWidget; // widgets (and client areas) back to their controls
    bool applyingWindow = false;
    // On Wayland the compositor places windows, grants their size, and tells
    // nobody of a minimised window: the view takes what it grants.
    const bool compositorDecides = QGuiApplication::platformName().startsWith("wayland");
    bool syncing = false;
    bool syncAgain = false;
    PausedNotice* paused = nullptr; // over the main form's client area
    // The key press being delivered: Qt hands an unused key on to the parents
    // of its receiver, and the model must see each press once.
    const QEvent* keyEvent = nullptr;
    const QObject* keyReceiver = nullptr;
    // The left button's press: the form and what the model found under it.
    // A release over the same thing is a click.
    struct Press {
        bool down = false;
        Form* form = nullptr;
        Control* hit = nullptr;
        QPointer<QAbstractButton> shownDown; // a button drawn pressed meanwhile
    } press;

    Impl(View& v, Application& a, Options o) : self(v), app(a), options(o) {}

    FormEntry* entryOf(const Form& f) const
    {
        for (auto& e : forms)
            if (e->form == &f) return e.get();
        return nullptr;
    }
    FormEntry* entryOfWidget(const QWidget* w) const;
    Control* controlOf(const QWidget* w) const;
    bool mouse(FormEntry& fe, QWidget& w, QEvent& e);

    void build(FormEntry& fe);
    QWidget* makeWidget(Control& c, QWidget* parent);
    QWidget* containerOf(FormEntry& fe, const Control* c) const;

    // sync, one form at a time: its changed controls, menu, window and focus.
    void syncForm(FormEntry& fe);
    void syncControl(FormEntry& fe, Control& c);
    void repaintWhereDrawn(FormEntry& fe, Control& c, Slot& slot);
    void flushDamage(FormEntry& fe);
    void syncMenu(FormEntry& fe);
    void syncFocus(FormEntry& fe);
    void syncPaused();

    // The window: its look, frame, client area, then shown as the model says.
    void syncWindow(FormEntry& fe);
    void syncLook(FormEntry& fe);
    bool syncFrame(FormEntry& fe);
    void syncClientArea(FormEntry& fe);
    void showAsModel(FormEntry& fe, bool newFrame);
    void showNormal(FormEntry& fe, bool reshow);
    void showMinimized(FormEntry& fe, bool reshow);
    void showMaximized(FormEntry& fe, bool reshow);

    // Checking that the window manager shows what the model holds.
    void startSettling(FormEntry& fe);
    void settleCheck(FormEntry& fe);
    bool windowMatchesModel(const FormEntry& fe) const;
    void checkSoon(FormEntry& fe) { fe.settle->start(kSettleRecheckMs); }

    // WidgetHost
    void input(const UserInput& in) override { self.runInput(in); }
    ContainerPainter& painter() override { return cache; }
};

// A form's top-level window: the menu bar above the client area.
class FormWindow final : public QWidget {
public:
    FormWindow(View::Impl& view, FormEntry& entry) : view_(view), entry_(entry) {}
    void dropNativeWindow()
    {
        hide();
        destroy();
    }

protected:
    // The frame's close control asks the model; the model decides what is shown.
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        Form& form = *entry_.form;
        view_.input({.kind = UserInput::Kind::Close, .form = &form});
    }
    // A window state the user (or the window manager) chose goes to the model.
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (e->type() != QEvent::WindowStateChange || view_.applyingWindow || !entry_.shown) return;
        const Qt::WindowStates s = windowState();
        const WindowState now = (s & Qt::WindowMinimized)   ? WindowState::wsMinimized
                                : (s & Qt::WindowMaximized) ? WindowState::wsMaximized
                                                            : WindowState::wsNormal;
        Form& form = *entry_.form;
        // While the window manager is still answering our own last change, a
        // state it reports is a late echo (of the window it is unmanaging), not
        // the player's choice: the model keeps its state and the window is
        // checked against it again.
        if (entry_.settling) {
            view_.checkSoon(entry_);
            return;
        }
        if (now == form.windowState()) return;
        entry_.shownState = now; // the window shows it already
        view_.input({.kind = UserInput::Kind::WindowState, .form = &form, .state = now});
    }

private:
    View::Impl& view_;
    FormEntry& entry_;
};

FormEntry* View::Impl::entryOfWidget(const QWidget* w) const
{
    if (!w) return nullptr;
    const QWidget* top = w->window();
    for (auto& e : forms)
        if (e->window.get() == top) return e.get();
    return nullptr;
}

// The control a widget stands for: its own, or its nearest parent's (the
// memo's viewport is the memo's); the form for its client area.
Control* View::Impl::controlOf(const QWidget* w) const
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        auto it = byWidget.find(w);
        if (it != byWidget.end()) return it->second;
    }
    return nullptr;
}

QWidget* View::Impl::containerOf(FormEntry& fe, const Control* c) const
{
    if (!c || c == fe.form) return fe.client;
    auto it = fe.parts.find(c);
    return it == fe.parts.end() ? nullptr : it->second.widget;
}

void View::Impl::build(FormEntry& fe)
{
    Form& form = *fe.form;
    fe.window = std::make_unique<FormWindow>(*this, fe);
    fe.window->setAttribute(Qt::WA_DeleteOnClose, false);
    fe.settle = new QTimer(fe.window.get());
    fe.settle->setSingleShot(true);
    QObject::connect(fe.settle, &QTimer::timeout, fe.window.get(), [this, &fe] { settleCheck(fe); });
    fe.menuBar = new Scaled<QMenuBar>(fe.window.get());
    fe.menuBar->setNativeMenuBar(false);
    fe.menuBar->setFixedHeight(kMenuBarHeight);
    fe.client = new ContainerWidget(*this, form, fe.window.get());
    fe.parts[&form].widget = fe.client;
    byWidget[fe.client] = &form;

    // Layout order: a later windowed control is created later, so it lies on top.
    for (Control* c : form.controls()) {
        QWidget* parent = containerOf(fe, c->parent());
        Slot& slot = fe.parts[c];
        if (c->windowed()) slot.widget = makeWidget(*c, parent);
    }
    form.takeDirty();
    for (Control* c : form.controls())
        syncControl(fe, *c);
    flushDamage(fe);
    syncMenu(fe);
    syncWindow(fe);
    form.clearWindowDirty();
}

QWidget* View::Impl::makeWidget(Control& c, QWidget* parent)
{
    const KindWidget* kind = kindWidget(c.kind());
    if (!kind) return nullptr;
    QWidget* w = kind->make(*this, c, parent);
    w->setObjectName(qs(c.name()));
    // Qt never moves the focus by itself (a click, Tab): the model does.
    w->setFocusPolicy(Qt::NoFocus);
    byWidget[w] = &c;
    return w;
}

void View::Impl::syncControl(FormEntry& fe, Control& c)
{
    if (&c == fe.form) return; // the window's properties: syncWindow
    Slot& slot = fe.parts[&c];
    if (!c.windowed()) {
        repaintWhereDrawn(fe, c, slot);
        return;
    }
    QWidget* w = slot.widget;
    if (!w) return;
    const QRect geometry(c.left(), c.top(), c.width(), c.height());
    if (w->geometry() != geometry) w->setGeometry(geometry);
    if (w->isHidden() == c.visible()) w->setVisible(c.visible());
    if (w->isEnabled() != c.enabled()) w->setEnabled(c.enabled());
    kindWidget(c.kind())->sync(*this, c, *w);
}

// Images and labels are painted by their parent: repaint where the control
// was and where it is now.
void View::Impl::repaintWhereDrawn(FormEntry& fe, Control& c, Slot& slot)
{
    QWidget* parent = containerOf(fe, c.parent());
    QRect now;
    if (c.visible())
        now = c.kind() == Kind::Label ? cache.labelRect(c) : QRect(c.left(), c.top(), c.width(), c.height());
    if (parent) {
        if (!slot.drawn.isEmpty()) fe.damage.emplace_back(parent, slot.drawn);
        if (!now.isEmpty() && now != slot.drawn) fe.damage.emplace_back(parent, now);
    }
    slot.drawn = now;
}

void View::Impl::flushDamage(FormEntry& fe)
{
    auto& damage = fe.damage;
    std::vector<QRect> merged;
    while (!damage.empty()) {
        QWidget* container = damage.front().first;
        // Rectangles that overlap become their bounding one (a moved sprite's
        // old and new places, little more than both): Qt's region union is
        // dear, and most of a frame's rectangles come in such pairs.
        merged.clear();
        std::erase_if(damage, [&](const std::pair<QWidget*, QRect>& d) {
            if (d.first != container) return false;
            QRect r = d.second;
            for (auto m = merged.begin(); m != merged.end();)
                if (m->intersects(r)) {
                    r |= *m;
                    *m = merged.back();
                    merged.pop_back();
                    m = merged.begin();
                } else {
                    ++m;
                }
            merged.push_back(r);
            return true;
        });
        QRegion region;
        for (const QRect& r : merged)
            region += r;
        container->update(region);
    }
}

void View::Impl::syncMenu(FormEntry& fe)
{
    Form& form = *fe.form;
    fe.menuRevision = form.menuRevision();
    QMenuBar* bar = fe.menuBar;
    bar->clear();

    // The items under `parent` that show, in layout order.
    auto shownUnder = [&form](const MenuItem* parent) {
        std::vector<MenuItem*> out;
        for (const auto& item : form.menuItems())
            if (item->parent() == parent && item->visible()) out.push_back(item.get());
        return out;
    };
    auto actionFor = [this](MenuItem* item, QAction* a) {
        a->setEnabled(item->enabled());
        QObject::connect(a, &QAction::triggered, a,
                         [this, item] { input({.kind = UserInput::Kind::Menu, .item = item}); });
    };
    // Shortcuts are only shown: the model handles the keys (Form::keyPress).
    std::function<void(QMenu*, MenuItem*)> fill = [&](QMenu* menu, MenuItem* parent) {
        for (MenuItem* item : shownUnder(parent)) {
            QString text = qs(item->caption());
            if (item->shortCut()) text += '\t' + qs(toString(*item->shortCut()));
            auto kids = shownUnder(item);
            if (kids.empty()) {
                actionFor(item, menu->addAction(text));
            } else {
                QMenu* sub = new Scaled<QMenu>(text, menu);
                menu->addMenu(sub);
                sub->setEnabled(item->enabled());
                fill(sub, item);
            }
        }
    };
    for (MenuItem* top : shownUnder(nullptr)) {
        auto kids = shownUnder(top);
        if (kids.empty()) {
            actionFor(top, bar->addAction(qs(top->caption())));
        } else {
            QMenu* menu = new Scaled<QMenu>(qs(top->caption()), bar);
            bar->addMenu(menu);
            menu->setEnabled(top->enabled());
            fill(menu, top);
        }
    }
}

void View::Impl::syncWindow(FormEntry& fe)
{
    // The state changes the window reports meanwhile are our own echo.
    const bool wasApplying = applyingWindow;
    applyingWindow = true;
    syncLook(fe);
    const bool newFrame = syncFrame(fe);
    syncClientArea(fe);
    showAsModel(fe, newFrame);
    applyingWindow = wasApplying;
}

// Title, icon, cursor and the client area's colour.
void View::Impl::syncLook(FormEntry& fe)
{
    Form& form = *fe.form;
    FormWindow& w = *fe.window;
    if (w.windowTitle() != qs(form.caption())) w.setWindowTitle(qs(form.caption()));
    if (form.icon() != fe.shownIcon) {
        fe.shownIcon = form.icon();
        w.setWindowIcon(form.icon() && !form.icon()->image.isNull() ? QIcon(cache.pixmap(form.icon())) : QIcon());
    }
    if (form.cursor() == Cursor::crHourGlass)
        w.setCursor(Qt::WaitCursor);
    else
        w.unsetCursor();
    fe.client->sync();
}

// The frame the border style asks for; true when it changed.
bool View::Impl::syncFrame(FormEntry& fe)
{
    FormWindow& w = *fe.window;
    const Qt::WindowFlags flags = flagsFor(fe.form->borderStyle());
    // Qt may add hints of its own to what it was given: compare with what was asked.
    if (fe.askedFlags == flags) return false;
    fe.askedFlags = flags;
    // A new frame gets a new native window: the window manager then meets
    // frame, geometry and state together when it first maps it, and
    // nothing it kept for (or still says about) the old one applies.
    if (w.testAttribute(Qt::WA_WState_Created)) w.dropNativeWindow();
    w.setWindowFlags(flags);
    return true;
}

// The client area's size and the menu bar above it.
void View::Impl::syncClientArea(FormEntry& fe)
{
    const Form& form = *fe.form;
    const int menuHeight = menuHeightOf(form);
    // While minimised the client keeps its last size; nobody sees it.
    if (form.windowState() != WindowState::wsMinimized) {
        const QRect client(0, menuHeight, form.clientWidth(), form.clientHeight());
        if (fe.client->geometry() != client) fe.client->setGeometry(client);
    }
    fe.menuBar->setVisible(menuHeight > 0);
    fe.menuBar->setGeometry(0, 0, std::max(fe.client->width(), form.normalClientWidth()), kMenuBarHeight);
}

// Hides the window, or shows it in the model's state.
void View::Impl::showAsModel(FormEntry& fe, bool newFrame)
{
    Form& form = *fe.form;
    FormWindow& w = *fe.window;
    if (!form.visible()) {
        if (!w.isHidden()) w.hide();
        fe.shown = false;
        return;
    }
    if (!options.showWindows) {
        // Never shown: only the size matters (offscreen screenshots).
        freeSize(w);
        w.resize(std::max(fe.client->width(), 1), std::max(fe.client->height() + menuHeightOf(form), 1));
        return;
    }
    const WindowState state = form.windowState();
    const bool reshow = newFrame || !fe.shown || fe.shownState != state || w.isHidden();
    // A Wayland window cannot be un-minimised by its program, and a size
    // committed against the state the compositor last configured is a protocol
    // error: a new state gets a new native window, mapped in that state only
    // (Qt would keep a maximised state beside a new minimised one).
    if (compositorDecides && reshow && fe.shown && fe.shownState != state) {
        if (!newFrame && w.testAttribute(Qt::WA_WState_Created)) w.dropNativeWindow();
        w.setWindowState(Qt::WindowNoState);
    }
    switch (state) {
    case WindowState::wsNormal:
        showNormal(fe, reshow);
        break;
    case WindowState::wsMinimized:
        showMinimized(fe, reshow);
        break;
    case WindowState::wsMaximized:
        showMaximized(fe, reshow);
        break;
    }
    fe.shown = true;
    fe.shownState = state;
    if (reshow) startSettling(fe);
}

void View::Impl::showNormal(FormEntry& fe, bool reshow)
{
    const Form& form = *fe.form;
    FormWindow& w = *fe.window;
    // No frame is sizeable: the window keeps the designed client size.
    const QSize size = normalSizeOf(form);
    fixSize(w, size);
    if (w.size() != size) w.resize(size);
    if (form.position() == FormPosition::poDesigned) {
        w.move(form.left(), form.top());
    } else if (reshow && fe.shown && fe.shownState != WindowState::wsNormal) {
        // poDefault: the platform's place; without a window manager, centre it.
        if (QScreen* screen = w.screen()) {
            QRect place(QPoint(0, 0), w.frameSize());
            place.moveCenter(screen->availableGeometry().center());
            w.move(place.topLeft().x() < 0 ? 0 : place.topLeft().x(),
                   place.topLeft().y() < 0 ? 0 : place.topLeft().y());
        }
    }
    if (reshow) w.showNormal();
}

void View::Impl::showMinimized(FormEntry& fe, bool reshow)
{
    const Form& form = *fe.form;
    FormWindow& w = *fe.window;
    fixSize(w, normalSizeOf(form)); // the size it comes back with
    if (form.position() == FormPosition::poDesigned && !fe.shown) w.move(form.left(), form.top());
    if (reshow) w.showMinimized();
}

void View::Impl::showMaximized(FormEntry& fe, bool reshow)
{
    FormWindow& w = *fe.window;
    freeSize(w);
    if (!reshow) return;
    // Without a window manager nothing would grow the window: fill the
    // screen ourselves (all of it when there is no frame). A compositor grants
    // the size itself (below its panels) and any other is refused.
    if (QScreen* screen = w.screen(); screen && !compositorDecides)
        w.setGeometry(fe.form->borderStyle() == BorderStyle::bsNone ? screen->geometry() : screen->availableGeometry());
    w.showMaximized();
}

void View::Impl::startSettling(FormEntry& fe)
{
    fe.settling = true;
    fe.settleClock.start();
    if (!fe.askingAgain) fe.firstAsked.start();
    fe.settle->start(kSettleTickMs);
}

bool View::Impl::windowMatchesModel(const FormEntry& fe) const
{
    const FormWindow& w = *fe.window;
    const Form& form = *fe.form;
    if (!w.isVisible()) return false;
    const Qt::WindowStates s = w.windowState();
    if (compositorDecides) {
        // The state the compositor configured, at the size it granted; a
        // minimised window is never reported, so it is taken as shown.
        switch (form.windowState()) {
        case WindowState::wsMinimized:
            return true;
        case WindowState::wsNormal:
            return !(s & Qt::WindowMaximized);
        case WindowState::wsMaximized:
            return bool(s & Qt::WindowMaximized);
        }
    }
    switch (form.windowState()) {
    case WindowState::wsMinimized:
        return bool(s & Qt::WindowMinimized);
    case WindowState::wsNormal:
        return !(s & (Qt::WindowMinimized | Qt::WindowMaximized)) && w.size() == w.minimumSize();
    case WindowState::wsMaximized: {
        if (!(s & Qt::WindowMaximized) || (s & Qt::WindowMinimized)) return false;
        const QScreen* screen = w.screen();
        return !screen || w.frameGeometry().contains(screen->availableGeometry());
    }
    }
    return true;
}

// The model's frame and state are the truth: while the window manager has not
// settled on them (it answered late, or dropped a request made while it was
// still unmanaging the old window), ask again.
void View::Impl::settleCheck(FormEntry& fe)
{
    if (!fe.settling || !fe.shown || !fe.form->visible()) {
        fe.settling = false;
        return;
    }
    if (windowMatchesModel(fe)) {
        if (fe.settleClock.elapsed() >= kSettleMs)
            fe.settling = false;
        else
            fe.settle->start(kSettleTickMs);
        return;
    }
    if (fe.firstAsked.elapsed() >= kSettleGiveUpMs) {
        fe.settling = false; // a window manager that will not: the player's state wins
        return;
    }
    if (compositorDecides) {
        // A compositor answers a request once: asking again only repeats it.
        fe.settle->start(kSettleTickMs);
        return;
    }
    // Ask again from scratch: Qt skips a request for the state it believes in.
    const bool wasApplying = applyingWindow;
    applyingWindow = true;
    FormWindow& w = *fe.window;
    const WindowState want = fe.form->windowState();
    if ((want == WindowState::wsMaximized && (w.windowState() & Qt::WindowMaximized)) ||
        (want == WindowState::wsMinimized && (w.windowState() & Qt::WindowMinimized)))
        w.setWindowState(Qt::WindowNoState);
    fe.shown = false;
    applyingWindow = wasApplying;
    fe.askingAgain = true;
    syncWindow(fe); // shows it again, and goes on checking
    fe.askingAgain = false;
}

// What changed in one form since the last sync: its controls, its menu,
// its window, the focus.
void View::Impl::syncForm(FormEntry& fe)
{
    Form& form = *fe.form;
    bool window = form.windowDirty();
    for (Control* c : form.takeDirty()) {
        if (c == &form)
            window = true;
        else
            syncControl(fe, *c);
    }
    flushDamage(fe);
    if (form.menuRevision() != fe.menuRevision) {
        syncMenu(fe);
        window = true; // the menu bar may have come or gone
    }
    if (window) {
        form.clearWindowDirty();
        syncWindow(fe);
    }
    syncFocus(fe);
}

// The focus is the model's: Qt's follows it onto a shown text box (the only
// widgets that take keys themselves), else onto the client area, where a
// key does nothing the model does not see.
void View::Impl::syncFocus(FormEntry& fe)
{
    QWidget* want = fe.client;
    if (const Control* focus = fe.form->focused();
        focus && (focus->kind() == Kind::Edit || focus->kind() == Kind::Memo)) {
        auto it = fe.parts.find(focus);
        QWidget* box = it == fe.parts.end() ? nullptr : it->second.widget;
        if (box && box->isVisible() && box->isEnabled()) want = box;
    }
    if (want->isVisible() && fe.window->focusWidget() != want) want->setFocus(Qt::OtherFocusReason);
}

void View::Impl::syncPaused()
{
    if (!paused) {
        FormEntry* fe = app.mainForm() ? entryOf(*app.mainForm()) : nullptr;
        if (!fe || !app.paused()) return;
        paused = new PausedNotice(fe->client);
    }
    paused->follow(app.paused());
}

// ---------------------------------------------------------------------------

View::View(Application& app, std::vector<Form*> forms) : View(app, std::move(forms), Options{}) {}

View::View(Application& app, std::vector<Form*> forms, Options options) : d(std::make_unique<Impl>(*this, app, options))
{
    for (Form* f : forms) {
        auto fe = std::make_unique<FormEntry>();
        fe->form = f;
        d->forms.push_back(std::move(fe));
    }
    for (auto& fe : d->forms)
        d->build(*fe);
    d->syncPaused();
    liveViews().push_back(this);
    if (options.showWindows && qApp) qApp->installEventFilter(this);
}

View::~View()
{
    std::erase(liveViews(), this);
    if (qApp) qApp->removeEventFilter(this);
    for (auto& fe : d->forms)
        fe->window.reset();
}

Application& View::app() const
{
    return d->app;
}

QWidget* View::window(const Form& form) const
{
    FormEntry* fe = d->entryOf(form);
    return fe ? fe->window.get() : nullptr;
}

QWidget* View::client(const Form& form) const
{
    FormEntry* fe = d->entryOf(form);
    return fe ? fe->client : nullptr;
}

QWidget* View::widget(const Control& control) const
{
    if (!control.form()) return nullptr;
    FormEntry* fe = d->entryOf(*control.form());
    if (!fe) return nullptr;
    auto it = fe->parts.find(&control);
    return it == fe->parts.end() ? nullptr : it->second.widget;
}

bool View::settling(const Form& form) const
{
    FormEntry* fe = d->entryOf(form);
    return fe && fe->settling;
}

QWidget* View::pausedNotice() const
{
    return d->paused;
}

View* View::of(const Form& form)
{
    for (View* v : liveViews())
        if (v->d->entryOf(form)) return v;
    return nullptr;
}

void View::sync()
{
    if (d->syncing) {
        d->syncAgain = true;
        return;
    }
    d->syncing = true;
    do {
        d->syncAgain = false;
        for (auto& fe : d->forms)
            d->syncForm(*fe);
    } while (d->syncAgain);
    d->syncPaused();
    d->syncing = false;
    if (afterSync) afterSync();
    if (d->app.terminated() && onEnd) onEnd();
}

void View::runInput(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        d->app.reportError(e.what());
    }
    sync();
}

bool View::runInput(const UserInput& input)
{
    if (beforeInput && !beforeInput(input)) {
        sync(); // a dropped input: the widgets show the model again
        return false;
    }
    bool used = false;
    runInput([&] { used = applyInput(input, d->options.keys); });
    return used;
}

// A mouse event on a form's client area or a control in it. Where the click
// goes is the model's to say (Form::hitTest, as in a headless run): the
// press and the release are looked up there, and a release over what the
// press found is a click at that point. Qt's widgets get the event only
// where the model finds them and they take the mouse themselves (an edit,
// a bar); true when the event is used up here.
bool View::Impl::mouse(FormEntry& fe, QWidget& w, QEvent& e)
{
    QPoint at;
    Qt::MouseButton button = Qt::NoButton;
    if (e.type() == QEvent::Wheel) {
        at = static_cast<QWheelEvent&>(e).position().toPoint();
    } else if (e.type() == QEvent::ContextMenu) {
        at = static_cast<QContextMenuEvent&>(e).pos();
    } else {
        const auto& m = static_cast<QMouseEvent&>(e);
        at = m.position().toPoint();
        button = m.button();
    }
    const QPoint p = w.mapTo(fe.client, at);
    Form& form = *fe.form;
    Control* hit = form.hitTest(p.x(), p.y());
    const bool widgetsOwn = hit && hit == controlOf(&w) && hit->effectivelyEnabled() && takesMouse(hit->kind());
    if (button != Qt::LeftButton) return !widgetsOwn;
    if (e.type() == QEvent::MouseButtonPress || e.type() == QEvent::MouseButtonDblClick) {
        press = {.down = true, .form = &form, .hit = hit};
        auto part = hit ? fe.parts.find(hit) : fe.parts.end();
        if (part != fe.parts.end() && hit->effectivelyEnabled())
            if (auto* b = qobject_cast<QAbstractButton*>(part->second.widget)) {
                b->setDown(true);
                press.shownDown = b;
            }
    } else if (e.type() == QEvent::MouseButtonRelease) {
        if (press.shownDown) press.shownDown->setDown(false);
        const bool click = press.down && press.form == &form && press.hit == hit;
        press = {};
        if (click) self.runInput({.kind = UserInput::Kind::ClickAt, .form = &form, .x = p.x(), .y = p.y()});
    }
    return !widgetsOwn;
}

bool View::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // A model shortcut is nobody else's: no Qt shortcut may take it.
        FormEntry* fe = d->entryOfWidget(qobject_cast<QWidget*>(watched));
        if (!fe) break;
        const Form& form = d->app.mainForm() ? *d->app.mainForm() : *fe->form;
        if (isGameKey(form, chordOf(static_cast<QKeyEvent&>(*event)), d->options.keys)) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* w = qobject_cast<QWidget*>(watched);
        FormEntry* fe = d->entryOfWidget(w);
        if (!fe) break;
        // The same press handed on to a parent: the model has seen it.
        if (event == d->keyEvent && isStrictAncestor(watched, d->keyReceiver)) break;
        d->keyEvent = event;
        d->keyReceiver = watched;
        // The game's keys are the main form's, whichever of its windows has
        // the keyboard (the others have no menu and no text box), as in a
        // headless run.
        Form& form = d->app.mainForm() ? *d->app.mainForm() : *fe->form;
        if (runInput({.kind = UserInput::Kind::Key, .form = &form, .key = chordOf(static_cast<QKeyEvent&>(*event))})) {
            event->accept();
            return true; // never reaches the focused widget
        }
        break;
    }
    case QEvent::KeyRelease:
        d->keyEvent = nullptr;
        d->keyReceiver = nullptr;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
        // Only where Qt first delivers it: a copy handed on to a parent is
        // not spontaneous.
        auto* w = qobject_cast<QWidget*>(watched);
        FormEntry* fe = d->entryOfWidget(w);
        if (!fe || !event->spontaneous() || !(w == fe->client || fe->client->isAncestorOf(w))) break;
        if (d->mouse(*fe, *w, *event)) {
            event->accept();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace vx::qt
