/*
 * Plays a recording's lines back at their game times. The constructor places the first line that
 * is neither a wait nor a start line at the clock's present time, plus the waits before it; the
 * game-time loop asks nextTime and calls runNext when that time has come; each runNext runs one
 * line and then moves past the waits and start lines after it. An expect line that fails is
 * recorded and the replay goes on, so failures() gathers every difference to the end.
 */
#include "app/replay.h"

#include <exception>

#include "app/game.h"
#include "app/headless_actions.h"
#include "app/headless_items.h"
#include "ui/printable.h"

namespace vx {

using namespace vx::headless;

Replay::Replay(vx::Game& game, vx::VirtualClock& clock, std::vector<ScriptLine> lines)
    : game_(game), clock_(clock), items_(std::make_unique<Items>(game, clock, noSound_)),
      actions_(std::make_unique<Actions>(game, clock, *items_)), lines_(std::move(lines))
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
            // Waits add up: from 1000, a wait of 500 and then a wait of 250 put the next line at
            // 1750.
            nextAt_ += w->ms;
            ++next_;
        } else if (isStartLine(lines_[next_].command)) {
            ++next_;
        } else {
            break;
        }
    }
}

vx::Millis Replay::nextTime() const
{
    // -1 means no more lines; a line whose time is already past is due now rather than in the
    // past.
    return done() ? -1 : std::max(nextAt_, clock_.now());
}

void Replay::runNext()
{
    if (done()) return;
    const ScriptLine& line = lines_[next_++];
    try {
        run(line);
    } catch (const std::exception& e) {
        // Anything other than a LineError is reported through the app, and the replay goes on with
        // the next line.
        game_.app().reportError(e.what());
    }
    // Later waits count from when this line actually ran: due at 1000 but run at 1040, a wait of
    // 100 puts the next line at 1140, not 1100.
    nextAt_ = std::max(nextAt_, clock_.now());
    skipWaits();
}

void Replay::run(const ScriptLine& line)
{
    try {
        if (actions_->run(line.command)) return;
        // wait, seed and screen are read elsewhere; a recording has no print, dump or screenshot.
        const auto* e = std::get_if<ExpectCmd>(&line.command);
        if (!e) return;
        ++checked_;
        std::string error;
        auto v = items_->value(e->item, error);
        // A LineError is caught below and kept as a failure with its line number.
        if (!v) throw LineError{error};
        if (!compare(*v, e->op, e->value))
            throw LineError{printable(line.text, 200) + " (actual: " + printable(quoteIfNeeded(*v), 200) + ")"};
    } catch (const LineError& e) {
        failures_.push_back("line " + std::to_string(line.number) + ": " + e.message);
    }
}

} // namespace vx
