#include "app/replay.h"

#include <exception>

#include "app/game.h"
#include "app/headless_items.h"
#include "ui/menu_item.h"
#include "ui/player_keys.h"

using namespace vx::headless;

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};

bool holds(const std::string& actual, CompareOp op, const ExpectedValue& expected)
{
    int order;
    double a, e;
    if (!expected.quoted && parseNumber(actual, a) && parseNumber(expected.text, e))
        order = a < e ? -1 : (a > e);
    else
        order = actual.compare(expected.text) < 0 ? -1 : (actual.compare(expected.text) > 0);
    switch (op) {
    case CompareOp::Equal:
        return order == 0;
    case CompareOp::NotEqual:
        return order != 0;
    case CompareOp::Less:
        return order < 0;
    case CompareOp::LessEqual:
        return order <= 0;
    case CompareOp::Greater:
        return order > 0;
    case CompareOp::GreaterEqual:
        return order >= 0;
    }
    return false;
}

} // namespace

Replay::Replay(vx::Game& game, vx::VirtualClock& clock, std::vector<ScriptLine> lines)
    : game_(game), clock_(clock), items_(std::make_unique<Items>(game, clock, noSound_)), lines_(std::move(lines))
{
    nextAt_ = clock_.now();
    skipWaits();
}

Replay::~Replay() = default;

// A wait line only moves the time of the next line on.
void Replay::skipWaits()
{
    while (next_ < lines_.size()) {
        if (auto* w = std::get_if<WaitCmd>(&lines_[next_].command)) {
            nextAt_ += w->ms;
            ++next_;
        } else if (std::holds_alternative<SeedCmd>(lines_[next_].command) ||
                   std::holds_alternative<ScreenCmd>(lines_[next_].command)) {
            ++next_;
        } else {
            break;
        }
    }
}

vx::Millis Replay::nextTime() const
{
    return done() ? -1 : std::max(nextAt_, clock_.now());
}

void Replay::runNext()
{
    if (done()) return;
    const ScriptLine& line = lines_[next_++];
    try {
        run(line);
    } catch (const std::exception& e) {
        game_.app().reportError(e.what());
    }
    nextAt_ = std::max(nextAt_, clock_.now());
    skipWaits();
}

void Replay::run(const ScriptLine& line)
{
    auto fail = [&](const std::string& why) {
        failures_.push_back("line " + std::to_string(line.number) + ": " + why);
    };
    auto control = [&](const std::string& name) -> vx::Control* {
        Object o = items_->find(name);
        if (!o.control) fail("no control \"" + name + "\"");
        return o.control;
    };
    auto form = [&](const std::string& name) -> vx::Form* {
        auto* f = dynamic_cast<vx::Form*>(items_->find(name).control);
        if (!f) fail("no form \"" + name + "\"");
        return f;
    };
    auto& app = game_.app();
    std::visit(Overload{
                   [&](const ClickCmd& c) {
                       vx::Control* ctl = control(c.name);
                       if (!ctl) return;
                       vx::Form& f = *ctl->form();
                       const bool isForm = ctl == &f;
                       const int left = isForm ? 0 : ctl->formLeft(), top = isForm ? 0 : ctl->formTop();
                       const int w = isForm ? f.clientWidth() : ctl->width(),
                                 h = isForm ? f.clientHeight() : ctl->height();
                       if (c.at)
                           f.clickAt(left + c.at->first, top + c.at->second);
                       else
                           f.clickAt(left + w / 2, top + h / 2);
                   },
                   [&](const KeyCmd& k) {
                       // The runner's key path, with the default keys a recording is written in.
                       const vx::KeyBindings defaults;
                       for (int i = 0; i < k.count && !game_.ended(); ++i)
                           vx::pressKey(game_.form1(), k.key, defaults);
                   },
                   [&](const TypeCmd& t) {
                       if (auto* e = dynamic_cast<vx::Edit*>(control(t.name)))
                           e->form()->setFocus(e), e->setText(t.text);
                       else if (auto* m = dynamic_cast<vx::Memo*>(control(t.name)))
                           m->form()->setFocus(m), m->setText(t.text);
                   },
                   [&](const TextCmd& t) {
                       if (auto* e = dynamic_cast<vx::Edit*>(control(t.name)))
                           e->form()->setFocus(e), e->setText(t.text);
                       else if (auto* m = dynamic_cast<vx::Memo*>(control(t.name)))
                           m->form()->setFocus(m), m->setText(t.text);
                   },
                   [&](const DragCmd& d) {
                       if (auto* r = dynamic_cast<vx::RangeControl*>(control(d.name))) {
                           r->setPosition(d.value);
                           if (r->onChange) r->onChange();
                       }
                   },
                   [&](const CloseCmd&) { game_.form1().close(); },
                   [&](const CloseFormCmd& c) {
                       if (vx::Form* f = form(c.name)) f->close();
                   },
                   [&](const WindowStateCmd& w) {
                       if (vx::Form* f = form(w.name)) f->setWindowState(w.state);
                   },
                   [&](const MenuCmd& m) {
                       vx::MenuItem* item = items_->find(m.name).menuItem;
                       if (!item) return fail("no menu item \"" + m.name + "\"");
                       bool on = true;
                       for (vx::MenuItem* i = item; i; i = i->parent())
                           on = on && i->enabled() && i->visible();
                       if (on && item->onClick) item->onClick();
                   },
                   [&](const StallCmd& s) {
                       if (app.paused()) return;
                       auto keepGoing = [&] { return !game_.ended() && !app.paused(); };
                       vx::Millis jump = s.ms;
                       for (bool done = false; !done; jump = 0) {
                           try {
                               done = app.scheduler().stall(clock_, jump, keepGoing) || !keepGoing();
                           } catch (const std::exception& e) {
                               app.reportError(e.what());
                           }
                       }
                   },
                   [&](const ExpectCmd& e) {
                       ++checked_;
                       std::string error;
                       auto v = items_->value(e.item, error);
                       if (!v) return fail(error);
                       if (!holds(*v, e.op, e.value)) fail(line.text + " (actual: " + quoteIfNeeded(*v) + ")");
                   },
                   [&](const auto&) {}, // wait, seed and screen are read elsewhere; print, dump, screenshot skipped
               },
               line.command);
}
