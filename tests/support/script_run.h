#pragma once
// Runs a headless runner script in this process, with the seed GameFixture
// starts the game with, and reads back what its print lines wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless.h"

namespace vx::test {

struct ScriptRun {
    int status = -1;
    std::string out, err;

    // The values print wrote for `item` (ITEM=VALUE lines), in order.
    std::vector<std::string> printed(const std::string& item) const
    {
        std::vector<std::string> values;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l.size() > item.size() && l.compare(0, item.size(), item) == 0 && l[item.size()] == '=')
                values.push_back(l.substr(item.size() + 1));
        return values;
    }
    // The n-th value printed for `item`; a test failure and "" if there is none.
    std::string value(const std::string& item, std::size_t n = 0) const
    {
        const auto values = printed(item);
        if (n < values.size()) return values[n];
        ADD_FAILURE() << item << " was printed " << values.size() << " times, not " << n + 1;
        return "";
    }
    bool on(const std::string& item, std::size_t n = 0) const { return value(item, n) == "true"; }
    int number(const std::string& item, std::size_t n = 0) const { return std::atoi(value(item, n).c_str()); }
};

inline ScriptRun runScript(const std::string& text, std::uint32_t seed = 1)
{
    std::istringstream in(text);
    std::ostringstream out, err;
    ScriptRun r;
    r.status = vx::headless::run(in, out, err, {.seed = seed});
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A script file's text; a test failure and "" when it cannot be read.
inline std::string scriptFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) ADD_FAILURE() << "cannot read " << path;
    return text.str();
}

} // namespace vx::test
