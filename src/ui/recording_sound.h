#pragma once
// A sound output that only records the calls: for tests and headless runs.
// A run may last for hours of game time, so it keeps the number of calls and
// only the most recent ones.
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>

#include "ui/sound.h"

namespace vx {

class RecordingSound final : public SoundOutput {
public:
    struct Call {
        std::string path;
        unsigned flags;
    };
    // How many of the latest calls are kept.
    static constexpr std::size_t kKept = 256;

    void play(const std::string& path, unsigned flags) override
    {
        if (recent_.size() == kKept) recent_.pop_front();
        recent_.push_back({path, flags});
        ++count_;
    }
    // Calls since the start or the last clear.
    std::uint64_t count() const { return count_; }
    // The latest call; only when count() > 0.
    const Call& last() const { return recent_.back(); }
    // Call number i (from 0) since the start or the last clear, while it is
    // among the kept ones.
    const Call& call(std::uint64_t i) const
    {
        const std::uint64_t first = count_ - recent_.size();
        if (i < first || i >= count_) throw std::out_of_range("sound call " + std::to_string(i) + " is not kept");
        return recent_[std::size_t(i - first)];
    }
    // The kept calls, oldest first.
    const std::deque<Call>& recent() const { return recent_; }
    void clear()
    {
        recent_.clear();
        count_ = 0;
    }

private:
    std::deque<Call> recent_;
    std::uint64_t count_ = 0;
};

} // namespace vx
