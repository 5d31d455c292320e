#pragma once
// A sound output that only records the calls: for tests and headless runs.
#include <string>
#include <vector>

#include "ui/sound.h"

namespace vx {

class RecordingSound final : public SoundOutput {
public:
    struct Call {
        std::string path;
        unsigned flags;
    };
    void play(const std::string& path, unsigned flags) override { calls_.push_back({path, flags}); }
    const std::vector<Call>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

} // namespace vx
