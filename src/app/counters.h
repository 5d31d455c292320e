#pragma once
// The five game counters. They only grow and have no upper limit the game
// knows of; at the top of the signed 32-bit range they stay at the largest
// value instead of overflowing.
#include <cstdint>
#include <string>

#include "ui/types.h"

namespace vx {

class GameCounter {
public:
    constexpr GameCounter() = default;
    GameCounter& operator=(std::int32_t v)
    {
        value_ = v;
        return *this;
    }
    GameCounter& operator+=(std::int32_t d)
    {
        value_ = saturatingAdd(value_, d);
        return *this;
    }
    operator std::int32_t() const { return value_; }
    std::string str() const { return std::to_string(value_); }

private:
    std::int32_t value_ = 0;
};

} // namespace vx

extern vx::GameCounter PointCount;
extern vx::GameCounter PowerCount;
extern vx::GameCounter TurboCount;
extern vx::GameCounter TimeCount;
extern vx::GameCounter TimeCount2;
