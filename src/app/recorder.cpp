#include "app/recorder.h"

#include <ctime>
#include <utility>

#include "app/game.h"
#include "app/headless_items.h"
#include "app/headless_script.h"
#include "ui/menu_item.h"
#include "ui/user_input.h"

namespace vx {

using vx::UserInput;

namespace {

// Every modifier key alone: no chord the game can see.
bool modifierOnly(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == 0;
}

// `type` keeps the rest of its line as it is: a text with line ends, other
// control characters or blanks at its end is written quoted with `text`.
bool plainText(const std::string& t)
{
    for (unsigned char c : t)
        if (c < ' ' || c == 0x7F) return false;
    return t.empty() || (t.back() != ' ' && t.back() != '\t');
}

} // namespace

Recorder::Recorder(vx::Game& game, const vx::VirtualClock& clock)
    : game_(game), clock_(clock), items_(std::make_unique<vx::headless::Items>(game, clock, noSound_))
{
    for (const char* name : {"time", "PointCount", "PowerCount", "TurboCount", "TimeCount", "TimeCount2", "v1.Left",
                             "v1.Top", "v1.Visible", "vc1.Left", "vc1.Top", "vc1.Visible", "t1.Left", "t1.Top",
                             "t1.Visible", "LT.Caption", "LT1.Caption"})
        expected_.push_back(expected(name));
    // Which panels are shown.
    items_->forEach([&](const vx::headless::Object& o) {
        if (o.control && std::string(o.kindName()) == "panel")
            expected_.push_back(expected(items_->nameOf(o) + ".Visible"));
    });
}

// A control's place, visibility and caption are read straight from it, as
// the runner prints them; anything else is asked of the runner's items.
Recorder::Expected Recorder::expected(std::string name) const
{
    const auto dot = name.rfind('.');
    const vx::Control* c = dot == std::string::npos ? nullptr : items_->find(name.substr(0, dot)).control;
    const std::string prop = c ? name.substr(dot + 1) : std::string();
    if (prop == "Left") return {std::move(name), [c] { return std::optional(std::to_string(c->left())); }};
    if (prop == "Top") return {std::move(name), [c] { return std::optional(std::to_string(c->top())); }};
    if (prop == "Visible") return {std::move(name), [c] { return std::optional(vx::formatBool(c->visible())); }};
    if (prop == "Caption") return {std::move(name), [c] { return std::optional(c->caption()); }};
    return {name, [this, name] {
                std::string error;
                return items_->value(name, error);
            }};
}

Recorder::~Recorder() = default;

bool Recorder::open(const std::string& path, std::uint32_t seed, std::string& error)
{
    std::unique_ptr<vx::RecordingFile> file;
    if (!path.empty() && !(file = vx::RecordingFile::create(path, error))) return false;
    open(std::move(file), seed);
    return true;
}

void Recorder::open(std::unique_ptr<vx::RecordingFile> file, std::uint32_t seed)
{
    file_ = std::move(file);
    char when[32] = "";
    const std::time_t now = std::time(nullptr);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    write(std::string("# velorix ") + VX_VERSION + " recording, made " + when + "\n" +
          "# Check it: velorix --headless --script FILE (status 0: reproduced exactly)\n" + "seed " +
          std::to_string(seed) + "\n" + "screen " + std::to_string(game_.app().screenWidth()) + " " +
          std::to_string(game_.app().screenHeight()) + "\n");
    checked_ = state();
    checkedAt_ = clock_.now();
}

void Recorder::write(const std::string& text)
{
    text_ += text;
    if (file_ && !file_->append(text)) fileFailed();
}

// Said once; the file keeps the whole lines it has.
void Recorder::fileFailed()
{
    if (file_->error().empty() || writeErrorSaid_) return;
    writeErrorSaid_ = true;
    if (onWriteError)
        onWriteError(file_->error() + "; the game goes on, and the file ends at the last line it could hold");
}

void Recorder::waited(vx::Millis ms)
{
    if (ms <= 0) return;
    timeSinceInput_ = true;
    pendingWait_ += ms;
    if (pendingWait_ >= kWaitChunkMs) flushWait();
}

void Recorder::flushWait()
{
    if (pendingWait_ > 0) write("wait " + std::to_string(pendingWait_) + "\n");
    pendingWait_ = 0;
}

void Recorder::stalled(vx::Millis ms)
{
    timeSinceInput_ = true;
    flushWait();
    write("stall " + std::to_string(ms) + "\n");
}

std::string Recorder::lineFor(const UserInput& in) const
{
    using K = UserInput::Kind;
    auto nameOf = [this](vx::Control* c) { return items_->nameOf({c->form(), c, nullptr, nullptr}); };
    switch (in.kind) {
    case K::ClickAt: {
        // The line names what the click reaches, as the model finds it now:
        // the control alone when its centre reaches it as well (a click
        // does the same at any point of it), else the point from its
        // corner; a click that reaches nothing keeps the form's point.
        vx::Form& f = *in.form;
        vx::Control* hit = f.hitTest(in.x, in.y);
        if (!hit) return "click " + nameOf(&f) + " " + std::to_string(in.x) + " " + std::to_string(in.y);
        const int left = hit->formLeft(), top = hit->formTop();
        if (f.hitTest(left + hit->width() / 2, top + hit->height() / 2) == hit) return "click " + nameOf(hit);
        return "click " + nameOf(hit) + " " + std::to_string(in.x - left) + " " + std::to_string(in.y - top);
    }
    case K::Key:
        // The runner's keys go to the main form; the other forms have no
        // shortcuts, so a key pressed on them changes nothing.
        if (modifierOnly(in.key.key) || in.form != game_.app().mainForm()) return {};
        {
            std::string k = vx::toString(in.key);
            // The game's own key names read better than Qt's short ones.
            for (auto [shortName, longName] : {std::pair{"Ins", "Insert"}, std::pair{"Del", "Delete"}})
                if (k.ends_with(shortName) && (k.size() == 3 || k[k.size() - 4] == '+'))
                    k.replace(k.size() - 3, 3, longName);
            auto back = vx::parseKeyChord(k);
            if (k.empty() || !back || !(*back == in.key)) return "# key not writable: " + std::to_string(in.key.key);
            return "key " + k;
        }
    case K::Text:
        if (plainText(in.text)) return "type " + nameOf(in.control) + " " + in.text;
        return "text " + nameOf(in.control) + " " + vx::headless::quoteIfNeeded(in.text);
    case K::Position:
        return "drag " + nameOf(in.control) + " " + std::to_string(in.value);
    case K::Close:
        if (in.form == game_.app().mainForm()) return "close";
        return "closeform " + nameOf(in.form);
    case K::WindowState:
        return "windowstate " + nameOf(in.form) + " " + vx::toString(in.state);
    case K::Menu:
        return "menu " + items_->nameOf({nullptr, nullptr, nullptr, in.item});
    }
    return {};
}

Recorder::State Recorder::state() const
{
    State values(expected_.size());
    for (std::size_t i = 0; i < expected_.size(); ++i)
        values[i] = expected_[i].value();
    return values;
}

std::string Recorder::expectations(const State& state) const
{
    std::string out = "# The state the session ended in:\n";
    for (std::size_t i = 0; i < expected_.size(); ++i)
        if (state[i]) out += "expect " + expected_[i].name + " == " + vx::headless::quoteIfNeeded(*state[i]) + "\n";
    return out;
}

std::string Recorder::changes(const State& before, const State& now) const
{
    std::string out;
    for (std::size_t i = 0; i < expected_.size(); ++i)
        if (now[i] && (i >= before.size() || before[i] != now[i]))
            out += "expect " + expected_[i].name + " == " + vx::headless::quoteIfNeeded(*now[i]) + "\n";
    return out;
}

void Recorder::input(const UserInput& in)
{
    if (finished_) return;
    const std::string line = lineFor(in);
    if (line.empty()) return;
    flushWait();
    // Only the values: the lines are written if this input ends the program.
    stateBeforeLastInput_ = state();
    if (clock_.now() - checkedAt_ >= kCheckEveryMs) {
        write(changes(checked_, stateBeforeLastInput_));
        checked_ = stateBeforeLastInput_;
        checkedAt_ = clock_.now();
    }
    lastInputAt_ = long(text_.size());
    lastInput_ = line + "\n";
    timeSinceInput_ = false;
    write(lastInput_);
}

void Recorder::finish()
{
    if (finished_) return;
    finished_ = true;
    if (game_.ended() && !timeSinceInput_ && lastInputAt_ >= 0) {
        // The input that ended the program is the runner's last line: the
        // expectations go before it.
        text_.resize(std::size_t(lastInputAt_));
        if (file_ && !file_->cutTo(std::size_t(lastInputAt_))) fileFailed();
        write(expectations(stateBeforeLastInput_) + lastInput_);
        return;
    }
    flushWait();
    if (game_.ended())
        write("# The program ended during the wait above.\n");
    else
        write(expectations());
}

} // namespace vx
