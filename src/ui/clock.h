#pragma once
// The clocks that drive the one scheduler: the steady real clock when playing,
// a virtual clock in tests and headless runs.
#include <chrono>
#include <cstdint>

namespace vx {

using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

class VirtualClock final : public Clock {
public:
    Millis now() const override { return now_; }
    void set(Millis t) { now_ = t; }

private:
    Millis now_ = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock() : start_(std::chrono::steady_clock::now()) {}
    Millis now() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace vx
