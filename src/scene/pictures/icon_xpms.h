/*
 * Pulls in each icon's XPM array and pairs it with the short id the rest of the program looks
 * pictures up by. The table below fixes the icons' order, and the built icon table follows that
 * same order. Several ids differ from their file names, so the id in the table, not the file name,
 * is what lookups match. Adding, removing or reordering an entry shifts the position of every
 * later icon in that order.
 */
#pragma once
// The icons as drawn, in XPM: the source of the built icons (vx_make_bitmaps)
// and of the tests that check them. Each file is a C array named <file>_xpm.
#include <array>
#include <string_view>

// clang-format off
#include "scene/pictures/a_stilt.xpm"
#include "scene/pictures/b_beam.xpm"
#include "scene/pictures/c_housing.xpm"
#include "scene/pictures/d_housing_slot.xpm"
#include "scene/pictures/e_pad.xpm"
#include "scene/pictures/f_press.xpm"
#include "scene/pictures/g_grating.xpm"
#include "scene/pictures/h_jet.xpm"
#include "scene/pictures/car.xpm"
#include "scene/pictures/checkpoint.xpm"
#include "scene/pictures/wreck.xpm"
#include "scene/pictures/flame.xpm"
#include "scene/pictures/spray.xpm"
#include "scene/pictures/spray1.xpm"
#include "scene/pictures/spray2.xpm"
#include "scene/pictures/spray4.xpm"
#include "scene/pictures/man1.xpm"
#include "scene/pictures/man2.xpm"
#include "scene/pictures/man3.xpm"
#include "scene/pictures/man4.xpm"
#include "scene/pictures/man5.xpm"
#include "scene/pictures/man6.xpm"
#include "scene/pictures/man7.xpm"
#include "scene/pictures/man8.xpm"
#include "scene/pictures/man9.xpm"
#include "scene/pictures/man10.xpm"
#include "scene/pictures/man11.xpm"
#include "scene/pictures/man12.xpm"
#include "scene/pictures/man13.xpm"
#include "scene/pictures/man14.xpm"
#include "scene/pictures/man15.xpm"
#include "scene/pictures/man16.xpm"
#include "scene/pictures/man17.xpm"
#include "scene/pictures/man18.xpm"
#include "scene/pictures/man19.xpm"
#include "scene/pictures/man20.xpm"
#include "scene/pictures/cl3_machine.xpm"
#include "scene/pictures/cl4_flame.xpm"
#include "scene/pictures/icon_main.xpm"
#include "scene/pictures/icon_scaling.xpm"
// clang-format on

namespace vx {

// One icon's lookup key and its XPM data, an array of C strings in the standard XPM layout: a
// header line, then the colour lines, then one string per pixel row.
struct IconXpm {
    std::string_view id;
    // Points at the static array the included XPM file defines, so the table holds no copy of the
    // picture.
    const char* const* xpm;
};

// The element type and the count of 40 are deduced from the initialisers. The picture library
// scans the built icons in this order and returns the first match, so a duplicate id would hide
// every later entry with that id.
inline constexpr std::array kIconXpms{
    IconXpm{"A", a_stilt_xpm},
    IconXpm{"B", b_beam_xpm},
    IconXpm{"C", c_housing_xpm},
    IconXpm{"D", d_housing_slot_xpm},
    IconXpm{"E", e_pad_xpm},
    IconXpm{"F", f_press_xpm},
    IconXpm{"G", g_grating_xpm},
    IconXpm{"H", h_jet_xpm},
    IconXpm{"car", car_xpm},
    IconXpm{"checkpoint", checkpoint_xpm},
    IconXpm{"wreck", wreck_xpm},
    IconXpm{"flame", flame_xpm},
    IconXpm{"spray", spray_xpm},
    IconXpm{"spray1", spray1_xpm},
    IconXpm{"spray2", spray2_xpm},
    IconXpm{"spray4", spray4_xpm},
    IconXpm{"man1", man1_xpm},
    IconXpm{"man2", man2_xpm},
    IconXpm{"man3", man3_xpm},
    IconXpm{"man4", man4_xpm},
    IconXpm{"man5", man5_xpm},
    IconXpm{"man6", man6_xpm},
    IconXpm{"man7", man7_xpm},
    IconXpm{"man8", man8_xpm},
    IconXpm{"man9", man9_xpm},
    IconXpm{"man10", man10_xpm},
    IconXpm{"man11", man11_xpm},
    IconXpm{"man12", man12_xpm},
    IconXpm{"man13", man13_xpm},
    IconXpm{"man14", man14_xpm},
    IconXpm{"man15", man15_xpm},
    IconXpm{"man16", man16_xpm},
    IconXpm{"man17", man17_xpm},
    IconXpm{"man18", man18_xpm},
    IconXpm{"man19", man19_xpm},
    IconXpm{"man20", man20_xpm},
    IconXpm{"cl3", cl3_machine_xpm},
    IconXpm{"cl4", cl4_flame_xpm},
    IconXpm{"icon_main", icon_main_xpm},
    IconXpm{"icon_scaling", icon_scaling_xpm},
};

} // namespace vx
