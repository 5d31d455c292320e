#pragma once
// What a recording may hold: the lines the recorder writes (recorder.h) and
// nothing else, within bounds of size, lines and game time. A replay, a kept
// run and `velorix --records` take only such a file, so that none of them
// writes a file (print, dump and screenshot are not recording lines) or runs
// without end, whatever the file says.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/headless_script.h"
#include "ui/clock.h"

namespace vx {

// A session of hours: an hour of keys held down writes about 1.5 MiB in some
// 110,000 lines.
constexpr std::size_t kMaxRecordingBytes = 8u << 20;
constexpr std::size_t kMaxRecordingLines = 300'000;
constexpr vx::Millis kMaxRecordingGameMs = 6 * 3'600'000; // six hours of waits

struct Recording {
    std::vector<vx::headless::ScriptLine> lines;
    vx::headless::StartLines start;
};

// The first line of `lines` that a recording cannot hold, or the bound the
// whole passes, as "line N: ..." (nothing when it is a recording).
std::optional<std::string> notARecording(const std::vector<vx::headless::ScriptLine>& lines);

// A recording from its text; `error` says why it is none (the text is read
// whole first, so no line of a bad file runs).
std::optional<Recording> parseRecording(const std::string& text, std::string& error);

// The same from a file: a regular file of at most kMaxRecordingBytes.
// `error` names the file.
std::optional<Recording> readRecording(const std::string& path, std::string& error);

} // namespace vx
