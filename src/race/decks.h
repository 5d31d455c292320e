#pragma once
// The four decks. A deck holds the car while its top-left corner lies in the
// deck's Left range and Top band (inclusive): each track-rule tick lifts it
// 3 px, as much as gravity takes. The hazards over a deck and the goal pad
// test the car against the same band.
#include "race/car_group.h"

namespace vx::race {

struct Deck {
    int leftMin, leftMax;
    int topMin, topMax;

    constexpr bool atHeight(int top) const { return within(top, topMin, topMax); }
    constexpr bool holds(int left, int top) const { return within(left, leftMin, leftMax) && atHeight(top); }
};

inline constexpr Deck kLeftDeck{280, 408, 262, 264};
inline constexpr Deck kMiddleDeck{416, 576, 345, 347};
inline constexpr Deck kUpperDeck{576, 704, 202, 204};
inline constexpr Deck kGoalDeck{730, 924, 281, 284};

} // namespace vx::race
