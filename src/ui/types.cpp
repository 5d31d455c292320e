/*
 * Gives each window enum a printable name that matches its enumerator.
 */
#include "ui/types.h"

namespace vx {

const char* toString(BorderStyle v)
{
    switch (v) {
    case BorderStyle::bsNone:
        return "bsNone";
    case BorderStyle::bsSingle:
        return "bsSingle";
    case BorderStyle::bsDialog:
        return "bsDialog";
    case BorderStyle::bsToolWindow:
        return "bsToolWindow";
    }
    // This is reached only for a value outside the listed enumerators, such as one cast from an
    // integer.
    return "?";
}

const char* toString(WindowState v)
{
    switch (v) {
    case WindowState::wsNormal:
        return "wsNormal";
    case WindowState::wsMinimized:
        return "wsMinimized";
    case WindowState::wsMaximized:
        return "wsMaximized";
    }
    return "?";
}

const char* toString(FormPosition v)
{
    // Each two-valued enum is compared with one member only, so any value other than poDefault,
    // fsMDIForm or crHourGlass prints as the other name.
    return v == FormPosition::poDefault ? "poDefault" : "poDesigned";
}
const char* toString(FormStyle v)
{
    return v == FormStyle::fsMDIForm ? "fsMDIForm" : "fsNormal";
}
const char* toString(Cursor v)
{
    return v == Cursor::crHourGlass ? "crHourGlass" : "crDefault";
}

} // namespace vx
