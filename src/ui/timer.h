#pragma once
// A periodic timer of a form. Its two writable properties follow these
// rules: a write that changes nothing does nothing; a write that
// changes Enabled or Interval restarts the countdown from the full interval.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/clock.h"

namespace vx {

class Scheduler;

class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, std::uint32_t interval, bool enabled);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    std::uint32_t interval() const { return interval_; }
    void setEnabled(bool on);
    // Unsigned 32-bit milliseconds: callers may wrap below zero on purpose.
    void setInterval(std::uint32_t ms);

    // A timer without a handler never ticks.
    void setHandler(std::function<void()> handler);
    bool hasHandler() const { return bool(handler_); }
    // True while a countdown runs: enabled, non-zero interval and a handler.
    bool counting() const { return enabled_ && interval_ != 0 && handler_; }

private:
    friend class Scheduler;
    void fire() { handler_(); }

    Scheduler& scheduler_;
    std::string name_;
    std::uint32_t interval_;
    bool enabled_;
    std::function<void()> handler_;
    // The creation number: the scheduler's key for this timer.
    std::uint32_t seq_ = 0;
};

} // namespace vx
