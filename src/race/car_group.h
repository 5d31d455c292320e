#pragma once
// The car group: the car v1, its wreck picture vc1 and the turbo flame t1
// always move together. Each sprite moves from its own position, so the
// offsets between the three stay as the last placement left them.
#include "app/form1.h"

namespace vx::race {

// Inclusive range test on signed pixels.
constexpr bool within(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

// Moves v1, then vc1, then t1 sideways by dx (positive: to the right).
inline void moveCarGroupLeft(TForm1& f, int dx)
{
    f.v1->setLeft(saturatingAdd(f.v1->left(), dx));
    f.vc1->setLeft(saturatingAdd(f.vc1->left(), dx));
    f.t1->setLeft(saturatingAdd(f.t1->left(), dx));
}

// Moves v1, then vc1, then t1 vertically by dy (positive: down).
inline void moveCarGroupTop(TForm1& f, int dy)
{
    f.v1->setTop(saturatingAdd(f.v1->top(), dy));
    f.vc1->setTop(saturatingAdd(f.vc1->top(), dy));
    f.t1->setTop(saturatingAdd(f.t1->top(), dy));
}

// The crash: the car goes, the wreck shows in its place.
inline void crash(TForm1& f)
{
    f.v1->setVisible(false);
    f.vc1->setVisible(true);
}

} // namespace vx::race
