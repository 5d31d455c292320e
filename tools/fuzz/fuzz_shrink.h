#pragma once
// Shrinks a failing list to a shortest one that still fails the same way:
// removes ever smaller chunks while the failure stays (delta debugging).
#include <cstddef>
#include <functional>
#include <vector>

namespace vx::fuzz {

// `fails` is asked about candidate lists; at most `budget` times.
template <class T>
std::vector<T> shrink(std::vector<T> items, const std::function<bool(const std::vector<T>&)>& fails, int budget)
{
    std::size_t chunk = items.size() / 2;
    while (chunk >= 1 && budget > 0) {
        bool removed = false;
        for (std::size_t start = 0; start < items.size() && budget > 0;) {
            std::vector<T> candidate(items.begin(), items.begin() + std::ptrdiff_t(start));
            const std::size_t end = std::min(items.size(), start + chunk);
            candidate.insert(candidate.end(), items.begin() + std::ptrdiff_t(end), items.end());
            --budget;
            if (fails(candidate)) {
                items = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed)
            chunk /= 2;
        else
            chunk = std::min(chunk, items.size() / 2 > 0 ? items.size() / 2 : std::size_t(1));
    }
    return items;
}

} // namespace vx::fuzz
