// The main form: every control, scenery image, timer and menu item, in
// layout order. Among image and label siblings a later entry is painted over
// an earlier one; windowed controls always lie above images and labels.
#include "scene/colors.h"
#include "scene/layout.h"

namespace vx::scene {

namespace {

using K = Kind;
using C = ControlDef;

// Builds a FontDef from height, colour, bold and italic, in that order, with neither bold nor
// italic, and black unless a colour is given. plain(19) gives the 19-high black font of the start
// and options buttons. Controls with no font entry take the form's font instead.
constexpr FontDef plain(int height, Color color = clBlack)
{
    return FontDef{height, color, false, false};
}
// Same as plain, but bold. bold(32, clWhite) gives the white captions of the "Winner!" and "Dead!"
// panels and of the start and codes title bars.
constexpr FontDef bold(int height, Color color = clBlack)
{
    return FontDef{height, color, true, false};
}

// Background of the Panel7 and Panel8 boxes on the codes screen.
constexpr Color clPanelGrey = rgb(168, 168, 168);

// The info screen's credits.
constexpr const char* kCredits = "Velorix\n"
                                 "A single-player side-view stunt-car game\n"
                                 "\n"
                                 "Drive across the road and the four decks,\n"
                                 "past the presses, the rod machine and the flame jets,\n"
                                 "collect the ten checkpoints and reach the goal pad.\n"
                                 "\n"
                                 "Keys:\n"
                                 "  Insert - forward\n"
                                 "  Ctrl+Insert - turbo\n"
                                 "  Delete - back\n"
                                 "  or the arrows Right, Ctrl+Right, Left; Pause or P - pause\n"
                                 "\n"
                                 "Made with C++ and Qt.\n"
                                 "Written by the Velorix developers.\n"
                                 "Pictures, music and sounds by the Velorix developers.\n"
                                 "Built " __DATE__ ".\n"
                                 "\n"
                                 "Thanks for playing!\n"
                                 "\n"
                                 "(c) the Velorix developers. All rights reserved.";

// The tables keep one control, timer or menu item a line.
// clang-format off
std::vector<LayoutItem> items()
{
    // Building resolves each parent by name when its entry is reached, so every panel comes before
    // the controls and scenery groups it holds: Panel1 before its images, "bas" before px and
    // BitBtn7 to BitBtn9, "active" before its group of six images. Picture ids such as "A" to "F",
    // "car" or "checkpoint" go to scenePicture, and an unknown one throws. A group with an empty
    // id adds images with no picture. Placements giving only a position keep Placement's own width
    // and height. Controls with no colour fall back by kind, so LT, a label, shows Panel1's sky
    // behind it.
    return {
    C{.kind = K::Label, .name = "Label1", .parent = "", .left = 8, .top = 0, .width = 113, .height = 20, .caption = "Server Value", .font = FontDef{16, clRed, true, true}},
    C{.kind = K::Panel, .name = "Panel2", .parent = "", .left = 0, .top = 24, .width = 1033, .height = 633, .caption = "Panel2", .color = clWhite},
    C{.kind = K::Button, .name = "Button5", .parent = "", .left = 8, .top = 48, .width = 75, .height = 25, .caption = "Sound", .onClick = "Button5Click"},

    // The race panel. Its night-sky colour is behind everything on it.
    C{.kind = K::Panel, .name = "Panel1", .parent = "", .left = 8, .top = 40, .width = 1009, .height = 561, .color = clRaceSky},
    // Background strips, farthest first.
    C{.kind = K::Image, .name = "Image157", .parent = "Panel1", .left = 0, .top = 232, .width = 1009, .height = 273, .visible = false, .picture = "backdrop"},
    C{.kind = K::Image, .name = "Image1", .parent = "Panel1", .left = 0, .top = 384, .width = 1013, .height = 121, .picture = "landscape"},
    SceneryGroup{"Panel1", "road", {
        {"Image8", 0, 499, 1013, 65}}},
    // Fixed scenery: stilts, beams, housings, pads, the fixed press, the empty frames.
    SceneryGroup{"Panel1", "A", {
        {"Image152", 850, 272}, {"Image151", 901, 272}, {"Image144", 909, 304}, {"Image123", 805, 272},
        {"Image122", 837, 272}, {"Image116", 173, 480}, {"Image112", 208, 464}, {"Image111", 189, 464},
        {"Image102", 533, 336}, {"Image100", 533, 328}, {"Image50", 693, 192}, {"Image49", 645, 192},
        {"Image47", 701, 192}, {"Image46", 637, 192}, {"Image29", 749, 304}, {"Image30", 749, 336},
        {"Image31", 749, 368}, {"Image32", 749, 400}, {"Image33", 749, 432}, {"Image34", 749, 464},
        {"Image35", 749, 496}, {"Image36", 805, 304}, {"Image37", 805, 336}, {"Image38", 805, 368},
        {"Image39", 805, 400}, {"Image40", 805, 432}, {"Image41", 805, 464}, {"Image42", 805, 496},
        {"Image43", 613, 228}, {"Image44", 701, 228}, {"Image45", 613, 256}, {"Image48", 701, 256},
        {"Image51", 613, 288}, {"Image52", 701, 288}, {"Image53", 701, 320}, {"Image54", 701, 352},
        {"Image55", 613, 320}, {"Image56", 613, 352}, {"Image57", 613, 384}, {"Image58", 701, 384},
        {"Image59", 613, 416}, {"Image60", 701, 416}, {"Image61", 613, 448}, {"Image62", 701, 448},
        {"Image63", 613, 480}, {"Image64", 701, 480}, {"Image65", 701, 496}, {"Image66", 613, 496},
        {"Image67", 405, 288}, {"Image69", 405, 320}, {"Image70", 405, 352}, {"Image71", 405, 384},
        {"Image72", 405, 416}, {"Image73", 405, 448}, {"Image74", 405, 480}, {"Image75", 405, 504},
        {"Image76", 317, 288}, {"Image77", 317, 320}, {"Image78", 317, 352}, {"Image79", 317, 384},
        {"Image80", 317, 416}, {"Image81", 317, 448}, {"Image82", 317, 480}, {"Image83", 317, 504},
        {"Image84", 661, 228}, {"Image85", 661, 256}, {"Image86", 661, 288}, {"Image87", 661, 320},
        {"Image88", 661, 352}, {"Image89", 661, 384}, {"Image90", 661, 416}, {"Image91", 661, 448},
        {"Image92", 661, 496}, {"Image93", 661, 480}, {"Image94", 573, 372}, {"Image95", 573, 400},
        {"Image96", 573, 432}, {"Image97", 573, 464}, {"Image98", 573, 496}, {"Image99", 453, 372},
        {"Image113", 221, 456}, {"Image114", 173, 456}, {"Image115", 221, 480}, {"Image128", 453, 400},
        {"Image134", 453, 432}, {"Image135", 453, 464}, {"Image136", 453, 496}, {"Image137", 837, 304},
        {"Image138", 837, 336}, {"Image139", 837, 368}, {"Image140", 837, 400}, {"Image141", 837, 432},
        {"Image142", 837, 464}, {"Image143", 837, 496}, {"Image145", 909, 336}, {"Image146", 909, 368},
        {"Image147", 909, 400}, {"Image148", 909, 432}, {"Image149", 909, 464}, {"Image150", 909, 496},
        {"Image153", 850, 240}, {"Image154", 901, 240}}},
    SceneryGroup{"Panel1", "B", {
        {"Image155", 850, 225}, {"Image156", 874, 225}, {"Image124", 908, 288}, {"Image119", 876, 288},
        {"Image118", 844, 288}, {"Image117", 812, 288}, {"Image23", 749, 288}, {"Image27", 781, 288},
        {"Image103", 538, 312, 38, 33}, {"Image105", 602, 312, 38, 33}, {"Image104", 570, 312, 38, 33},
        {"Image2", 264, 504}, {"Image3", 296, 268}, {"Image4", 328, 268}, {"Image5", 360, 268},
        {"Image6", 392, 268}, {"Image10", 432, 353}, {"Image11", 464, 353}, {"Image12", 496, 353},
        {"Image13", 530, 353}, {"Image14", 562, 353}, {"Image15", 594, 209}, {"Image20", 626, 209},
        {"Image21", 658, 209}, {"Image22", 690, 209}, {"Image16", 474, 296, 38, 33},
        {"Image101", 506, 312, 38, 33}, {"Image106", 634, 312, 38, 33}, {"Image107", 666, 312, 38, 33},
        {"Image108", 690, 312, 38, 33}, {"Image109", 176, 444}, {"Image110", 192, 444}}},
    SceneryGroup{"Panel1", "C", {
        {"Image18", 474, 313, 33, 25}, {"Image24", 638, 168, 33, 25}, {"Image25", 670, 168},
        {"Image121", 796, 255}, {"Image28", 812, 255}, {"Image120", 812, 255}, {"Image125", 804, 303},
        {"Image130", 860, 256}, {"Image131", 860, 232}}},
    SceneryGroup{"Panel1", "D", {
        {"Image17", 474, 337, 33, 17}, {"Image26", 654, 168, 33, 25}, {"Image126", 804, 319, 33, 25},
        {"Image127", 804, 247}, {"Image133", 860, 256, 33, 17}}},
    SceneryGroup{"Panel1", "E", {
        {"Image129", 908, 272}, {"Image9", 264, 490}}},
    SceneryGroup{"Panel1", "F", {
        {"Image132", 860, 232}}},
    SceneryGroup{"Panel1", "", {
        {"Image19", 538, 265}, {"Image68", 477, 79, 105, 105}}},
    // Moving obstacles.
    C{.kind = K::Image, .name = "o1", .parent = "Panel1", .left = 184, .top = 472, .width = 33, .height = 25, .picture = "C"},
    C{.kind = K::Image, .name = "s1", .parent = "Panel1", .left = 474, .top = 345, .width = 33, .height = 25, .picture = "G"},
    C{.kind = K::Image, .name = "s2", .parent = "Panel1", .left = 654, .top = 163, .width = 34, .height = 33, .picture = "F"},
    C{.kind = K::Image, .name = "a1", .parent = "Panel1", .left = 562, .top = 353, .width = 33, .height = 33, .picture = "B"},
    C{.kind = K::Image, .name = "a1b", .parent = "Panel1", .left = 562, .top = 337, .width = 33, .height = 33, .picture = "E"},
    C{.kind = K::Image, .name = "fu1", .parent = "Panel1", .left = 263, .top = 490, .width = 33, .height = 33, .picture = "spray"},
    C{.kind = K::Image, .name = "mov1", .parent = "Panel1", .left = 812, .top = 247, .width = 33, .height = 33, .picture = "A"},
    C{.kind = K::Image, .name = "mov2", .parent = "Panel1", .left = 828, .top = 247, .width = 33, .height = 33, .picture = "A"},
    C{.kind = K::Image, .name = "mov3", .parent = "Panel1", .left = 820, .top = 303, .width = 25, .height = 33, .picture = "A"},
    C{.kind = K::Image, .name = "mov4", .parent = "Panel1", .left = 868, .top = 272, .width = 25, .height = 33, .picture = "H"},
    C{.kind = K::Image, .name = "mov5", .parent = "Panel1", .left = 884, .top = 272, .width = 33, .height = 33, .picture = "H"},
    // Checkpoints.
    C{.kind = K::Image, .name = "p1", .parent = "Panel1", .left = 327, .top = 188, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p2", .parent = "Panel1", .left = 311, .top = 396, .width = 34, .height = 37, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p3", .parent = "Panel1", .left = 607, .top = 276, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p4", .parent = "Panel1", .left = 653, .top = 352, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p5", .parent = "Panel1", .left = 663, .top = 420, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p6", .parent = "Panel1", .left = 743, .top = 340, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p7", .parent = "Panel1", .left = 735, .top = 236, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p8", .parent = "Panel1", .left = 919, .top = 284, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p9", .parent = "Panel1", .left = 423, .top = 404, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "p10", .parent = "Panel1", .left = 847, .top = 284, .width = 33, .height = 33, .picture = "checkpoint"},
    C{.kind = K::Image, .name = "a", .parent = "Panel1", .left = 764, .top = 523, .width = 33, .height = 33, .picture = "car"},
    // Spectators: two frames each, one of the pair shown at a time.
    C{.kind = K::Image, .name = "man1", .parent = "Panel1", .left = 56, .top = 495, .width = 33, .height = 33, .visible = false, .picture = "man1"},
    C{.kind = K::Image, .name = "man2", .parent = "Panel1", .left = 56, .top = 495, .width = 33, .height = 33, .picture = "man2"},
    C{.kind = K::Image, .name = "man3", .parent = "Panel1", .left = 64, .top = 512, .width = 33, .height = 33, .picture = "man3"},
    C{.kind = K::Image, .name = "man4", .parent = "Panel1", .left = 64, .top = 512, .width = 33, .height = 33, .visible = false, .picture = "man4"},
    C{.kind = K::Image, .name = "man5", .parent = "Panel1", .left = 88, .top = 520, .width = 33, .height = 33, .picture = "man5"},
    C{.kind = K::Image, .name = "man6", .parent = "Panel1", .left = 88, .top = 520, .width = 33, .height = 33, .visible = false, .picture = "man6"},
    C{.kind = K::Image, .name = "man7", .parent = "Panel1", .left = 104, .top = 512, .width = 33, .height = 33, .picture = "man7"},
    C{.kind = K::Image, .name = "man8", .parent = "Panel1", .left = 104, .top = 512, .width = 33, .height = 33, .visible = false, .picture = "man8"},
    C{.kind = K::Image, .name = "man9", .parent = "Panel1", .left = 120, .top = 520, .width = 33, .height = 33, .picture = "man9"},
    C{.kind = K::Image, .name = "man10", .parent = "Panel1", .left = 120, .top = 520, .width = 33, .height = 33, .visible = false, .picture = "man10"},
    C{.kind = K::Image, .name = "man11", .parent = "Panel1", .left = 48, .top = 520, .width = 33, .height = 33, .picture = "man11"},
    C{.kind = K::Image, .name = "man12", .parent = "Panel1", .left = 48, .top = 520, .width = 33, .height = 33, .visible = false, .picture = "man12"},
    C{.kind = K::Image, .name = "man13", .parent = "Panel1", .left = 128, .top = 512, .width = 33, .height = 33, .picture = "man13"},
    C{.kind = K::Image, .name = "man14", .parent = "Panel1", .left = 128, .top = 512, .width = 33, .height = 33, .visible = false, .picture = "man14"},
    C{.kind = K::Image, .name = "man15", .parent = "Panel1", .left = 32, .top = 512, .width = 33, .height = 105, .picture = "man15"},
    C{.kind = K::Image, .name = "man16", .parent = "Panel1", .left = 32, .top = 512, .width = 33, .height = 33, .visible = false, .picture = "man16"},
    C{.kind = K::Image, .name = "man17", .parent = "Panel1", .left = 744, .top = 520, .width = 33, .height = 33, .picture = "man17"},
    C{.kind = K::Image, .name = "man18", .parent = "Panel1", .left = 744, .top = 520, .width = 33, .height = 33, .visible = false, .picture = "man18"},
    C{.kind = K::Image, .name = "man19", .parent = "Panel1", .left = 16, .top = 520, .width = 33, .height = 33, .picture = "man19"},
    C{.kind = K::Image, .name = "man20", .parent = "Panel1", .left = 16, .top = 520, .width = 33, .height = 33, .visible = false, .picture = "man20"},
    // The car group, last so that it is drawn over everything; the flame over the car.
    C{.kind = K::Image, .name = "vc1", .parent = "Panel1", .left = 16, .top = 504, .width = 33, .height = 33, .visible = false, .picture = "wreck"},
    C{.kind = K::Image, .name = "v1", .parent = "Panel1", .left = 16, .top = 504, .width = 33, .height = 33, .picture = "car"},
    C{.kind = K::Image, .name = "t1", .parent = "Panel1", .left = 0, .top = 520, .width = 25, .height = 25, .visible = false, .picture = "flame"},
    // Status, clock and hint labels over the scene.
    C{.kind = K::Label, .name = "Label2", .parent = "Panel1", .left = 8, .top = 544, .width = 39, .height = 13, .caption = "Label2", .color = clGray, .font = bold(11)},
    C{.kind = K::Label, .name = "LT", .parent = "Panel1", .left = 916, .top = 8, .width = 16, .height = 13, .caption = "LT", .font = bold(11, clWhite)},
    C{.kind = K::Label, .name = "Label5", .parent = "Panel1", .left = 16, .top = 8, .width = 39, .height = 13, .caption = "Label5", .font = bold(11, clWhite)},
    // Result panels and the power panel.
    C{.kind = K::Panel, .name = "win", .parent = "Panel1", .left = 336, .top = 138, .width = 345, .height = 49, .caption = "Winner!", .color = rgb(102, 102, 255), .font = bold(32, clWhite), .visible = false},
    C{.kind = K::Panel, .name = "bas", .parent = "Panel1", .left = 336, .top = 186, .width = 345, .height = 159, .visible = false},
    C{.kind = K::Label, .name = "px", .parent = "bas", .left = 106, .top = 15, .width = 137, .height = 37, .caption = "Point:0%", .font = bold(32)},
    C{.kind = K::Label, .name = "LT1", .parent = "bas", .left = 108, .top = 56, .width = 82, .height = 29, .caption = "Time:0", .font = bold(24)},
    C{.kind = K::BitBtn, .name = "BitBtn7", .parent = "bas", .left = 11, .top = 104, .width = 100, .height = 41, .caption = "Restart", .font = plain(19), .onClick = "BitBtn7Click"},
    C{.kind = K::BitBtn, .name = "BitBtn8", .parent = "bas", .left = 126, .top = 104, .width = 97, .height = 41, .caption = "Power", .font = plain(19), .onClick = "BitBtn8Click"},
    C{.kind = K::BitBtn, .name = "BitBtn9", .parent = "bas", .left = 238, .top = 104, .width = 97, .height = 41, .caption = "Score", .font = plain(19), .onClick = "BitBtn9Click"},
    C{.kind = K::Panel, .name = "del", .parent = "Panel1", .left = 336, .top = 136, .width = 345, .height = 49, .caption = "Dead!", .color = clRed, .font = bold(32, clWhite), .visible = false},
    C{.kind = K::Panel, .name = "s", .parent = "Panel1", .left = 352, .top = 200, .width = 319, .height = 73, .visible = false},
    C{.kind = K::Label, .name = "Label3", .parent = "s", .left = 32, .top = 36, .width = 145, .height = 24, .caption = "Turbo Power: 0", .font = bold(19)},
    C{.kind = K::Label, .name = "Label4", .parent = "s", .left = 32, .top = 8, .width = 83, .height = 24, .caption = "Power: 0", .font = bold(19)},

    C{.kind = K::BitBtn, .name = "BitBtn1", .parent = "", .left = 24, .top = 8, .width = 75, .height = 25, .caption = "New", .onClick = "BitBtn1Click"},
    C{.kind = K::BitBtn, .name = "BitBtn2", .parent = "", .left = 920, .top = 8, .width = 75, .height = 25, .caption = "Menu", .onClick = "BitBtn2Click"},
    // Position shortcuts, hidden.
    C{.kind = K::Button, .name = "Button2", .parent = "", .left = 360, .top = 608, .width = 75, .height = 25, .caption = "Left-Int1", .visible = false, .onClick = "Button2Click"},
    C{.kind = K::BitBtn, .name = "BitBtn3", .parent = "", .left = 456, .top = 608, .width = 75, .height = 25, .caption = "Left-Int2", .visible = false, .onClick = "BitBtn3Click"},
    C{.kind = K::BitBtn, .name = "BitBtn4", .parent = "", .left = 552, .top = 608, .width = 75, .height = 25, .caption = "Left-Int3", .visible = false, .onClick = "BitBtn4Click"},
    C{.kind = K::BitBtn, .name = "BitBtn5", .parent = "", .left = 648, .top = 608, .width = 75, .height = 25, .caption = "Left-Int4", .visible = false, .onClick = "BitBtn5Click"},
    C{.kind = K::BitBtn, .name = "BitBtn6", .parent = "", .left = 744, .top = 608, .width = 75, .height = 25, .caption = "Left-Int5", .visible = false, .onClick = "BitBtn6Click"},
    C{.kind = K::BitBtn, .name = "BitBtn12", .parent = "", .left = 152, .top = 8, .width = 75, .height = 25, .caption = "Reseting", .onClick = "BitBtn12Click"},

    // Start screen: difficulty in Panel4, car speed in Panel5.
    C{.kind = K::Panel, .name = "STR", .parent = "", .left = 240, .top = 176, .width = 585, .height = 321, .visible = false},
    C{.kind = K::Panel, .name = "Panel3", .parent = "STR", .left = 0, .top = 0, .width = 585, .height = 41, .caption = "Start", .color = rgb(125, 125, 255), .font = bold(32, clWhite)},
    C{.kind = K::Panel, .name = "Panel4", .parent = "STR", .left = 24, .top = 64, .width = 265, .height = 185},
    C{.kind = K::Label, .name = "Label6", .parent = "Panel4", .left = 8, .top = 8, .width = 95, .height = 29, .caption = "Difficulty:", .font = plain(24)},
    C{.kind = K::RadioButton, .name = "RadioButton1", .parent = "Panel4", .left = 48, .top = 48, .width = 169, .height = 17, .caption = "Simple", .font = plain(19)},
    C{.kind = K::RadioButton, .name = "RadioButton2", .parent = "Panel4", .left = 48, .top = 80, .width = 177, .height = 17, .caption = "Normal", .font = plain(19), .checked = true},
    C{.kind = K::RadioButton, .name = "RadioButton3", .parent = "Panel4", .left = 48, .top = 112, .width = 169, .height = 17, .caption = "Hard", .font = plain(19)},
    C{.kind = K::Panel, .name = "Panel5", .parent = "STR", .left = 304, .top = 64, .width = 265, .height = 185},
    C{.kind = K::Label, .name = "Label7", .parent = "Panel5", .left = 16, .top = 16, .width = 122, .height = 29, .caption = "Car Speed:", .font = plain(24)},
    C{.kind = K::Label, .name = "Label8", .parent = "Panel5", .left = 16, .top = 96, .width = 57, .height = 24, .caption = "Extras:", .font = plain(19)},
    C{.kind = K::CheckBox, .name = "CheckBox2", .parent = "Panel5", .left = 32, .top = 56, .width = 121, .height = 33, .caption = "SP1", .font = bold(13, clNavy), .onClick = "CheckBox2Click"},
    C{.kind = K::CheckBox, .name = "CheckBox1", .parent = "Panel5", .left = 112, .top = 56, .width = 121, .height = 33, .caption = "SP2", .font = bold(13, clNavy), .checked = true, .onClick = "CheckBox1Click"},
    C{.kind = K::CheckBox, .name = "CheckBox3", .parent = "Panel5", .left = 192, .top = 56, .width = 65, .height = 33, .caption = "SP3", .font = bold(13, clNavy), .onClick = "CheckBox3Click"},
    C{.kind = K::BitBtn, .name = "BitBtn17", .parent = "STR", .left = 192, .top = 272, .width = 217, .height = 41, .caption = "Start", .font = plain(19), .onClick = "BitBtn17Click"},

    C{.kind = K::BitBtn, .name = "c", .parent = "", .left = 288, .top = 8, .width = 75, .height = 25, .caption = "Codes", .onClick = "cClick"},

    // Main menu.
    C{.kind = K::Panel, .name = "menu", .parent = "", .left = 8, .top = 0, .width = 1017, .height = 697},
    C{.kind = K::Label, .name = "Label23", .parent = "menu", .left = 304, .top = 48, .width = 432, .height = 111, .caption = "Velorix", .font = bold(96, clSilver)},
    C{.kind = K::BitBtn, .name = "be", .parent = "menu", .left = 256, .top = 560, .width = 529, .height = 65, .caption = "Exit", .font = plain(32), .onClick = "beClick"},
    C{.kind = K::BitBtn, .name = "BitBtn11", .parent = "menu", .left = 256, .top = 200, .width = 529, .height = 65, .caption = "Start levels", .font = plain(32), .onClick = "BitBtn11Click"},
    C{.kind = K::BitBtn, .name = "BitBtn13", .parent = "menu", .left = 256, .top = 368, .width = 531, .height = 65, .caption = "Option:", .font = plain(32), .onClick = "BitBtn13Click"},
    C{.kind = K::BitBtn, .name = "bi", .parent = "menu", .left = 256, .top = 472, .width = 531, .height = 65, .caption = "Info", .font = plain(32), .onClick = "biClick"},
    C{.kind = K::BitBtn, .name = "BitBtn15", .parent = "menu", .left = 256, .top = 280, .width = 531, .height = 65, .caption = "Training", .font = plain(32), .onClick = "BitBtn15Click"},
    C{.kind = K::BitBtn, .name = "BitBtn16", .parent = "menu", .left = 80, .top = 216, .width = 75, .height = 25, .caption = "BitBtn16", .visible = false, .onClick = "BitBtn16Click"},

    // Info screen.
    C{.kind = K::Panel, .name = "i", .parent = "", .left = 256, .top = 176, .width = 553, .height = 449, .color = clSilver, .visible = false},
    C{.kind = K::Panel, .name = "Panel10", .parent = "i", .left = 0, .top = 0, .width = 553, .height = 41, .caption = "Info", .color = clGray, .font = bold(32, clSilver)},
    C{.kind = K::BitBtn, .name = "BitBtn18", .parent = "i", .left = 160, .top = 392, .width = 233, .height = 41, .caption = "OK", .font = bold(19), .onClick = "BitBtn18Click"},
    C{.kind = K::Panel, .name = "Panel11", .parent = "i", .left = 24, .top = 64, .width = 505, .height = 297, .color = clGray},
    C{.kind = K::Memo, .name = "Memo1", .parent = "Panel11", .left = 8, .top = 8, .width = 489, .height = 281, .caption = kCredits},
    C{.kind = K::Edit, .name = "Edit4", .parent = "Panel11", .left = 275, .top = 268, .width = 225, .height = 21, .caption = "https://velorix.example/", .color = clGray, .font = bold(13), .enabled = false},

    // Options screen: music in Panel14, window in Panel15.
    C{.kind = K::Panel, .name = "o", .parent = "", .left = 256, .top = 176, .width = 553, .height = 449, .color = clSilver, .visible = false},
    C{.kind = K::BitBtn, .name = "BitBtn28", .parent = "o", .left = 192, .top = 376, .width = 169, .height = 49, .caption = "Code", .font = plain(19), .onClick = "BitBtn28Click"},
    C{.kind = K::Panel, .name = "Panel12", .parent = "o", .left = 0, .top = 0, .width = 553, .height = 41, .caption = "Option", .color = clGray, .font = bold(32, clSilver)},
    C{.kind = K::Button, .name = "Button1", .parent = "o", .left = 376, .top = 376, .width = 161, .height = 49, .caption = "OK", .font = plain(19), .onClick = "Button1Click"},
    C{.kind = K::BitBtn, .name = "BitBtn29", .parent = "o", .left = 16, .top = 376, .width = 161, .height = 49, .caption = "Cancel", .font = plain(19), .onClick = "BitBtn29Click"},
    C{.kind = K::Panel, .name = "Panel13", .parent = "o", .left = 16, .top = 64, .width = 521, .height = 289, .color = clGray},
    C{.kind = K::Panel, .name = "Panel14", .parent = "Panel13", .left = 16, .top = 16, .width = 225, .height = 257, .color = clSilver},
    C{.kind = K::Label, .name = "Label12", .parent = "Panel14", .left = 16, .top = 40, .width = 74, .height = 13, .caption = "Sound Position:"},
    C{.kind = K::Label, .name = "Label13", .parent = "Panel14", .left = 8, .top = 16, .width = 70, .height = 13, .caption = "Sound Control:"},
    C{.kind = K::Label, .name = "Label14", .parent = "Panel14", .left = 16, .top = 112, .width = 63, .height = 13, .caption = "Sound Scroll:"},
    C{.kind = K::Label, .name = "Label15", .parent = "Panel14", .left = 24, .top = 88, .width = 20, .height = 13, .caption = "One"},
    C{.kind = K::Label, .name = "Label16", .parent = "Panel14", .left = 184, .top = 88, .width = 14, .height = 13, .caption = "Off"},
    C{.kind = K::Label, .name = "Label17", .parent = "Panel14", .left = 104, .top = 88, .width = 15, .height = 13, .caption = "Adj"},
    C{.kind = K::Label, .name = "Label18", .parent = "Panel14", .left = 144, .top = 136, .width = 28, .height = 13, .caption = "+ Snd"},
    C{.kind = K::Label, .name = "Label19", .parent = "Panel14", .left = 56, .top = 136, .width = 25, .height = 13, .caption = "- Snd"},
    C{.kind = K::TrackBar, .name = "TrackBar1", .parent = "Panel14", .left = 16, .top = 56, .width = 193, .height = 33, .max = 2, .position = 0},
    C{.kind = K::ScrollBar, .name = "ScrollBar1", .parent = "Panel14", .left = 24, .top = 152, .width = 177, .height = 25, .max = 100, .position = 50},
    C{.kind = K::BitBtn, .name = "BitBtn30", .parent = "Panel14", .left = 24, .top = 192, .width = 51, .height = 17, .caption = "- ADD", .onClick = "BitBtn30Click"},
    C{.kind = K::BitBtn, .name = "BitBtn31", .parent = "Panel14", .left = 152, .top = 192, .width = 51, .height = 17, .caption = "+ ADD", .onClick = "BitBtn31Click"},
    C{.kind = K::BitBtn, .name = "BitBtn32", .parent = "Panel14", .left = 88, .top = 192, .width = 49, .height = 17, .caption = "Reset", .onClick = "BitBtn32Click"},
    C{.kind = K::Panel, .name = "Panel15", .parent = "Panel13", .left = 280, .top = 16, .width = 225, .height = 257, .color = clSilver},
    C{.kind = K::Label, .name = "Label20", .parent = "Panel15", .left = 8, .top = 16, .width = 78, .height = 13, .caption = "Window Control:"},
    C{.kind = K::Label, .name = "Label21", .parent = "Panel15", .left = 16, .top = 40, .width = 58, .height = 13, .caption = "Border style:"},
    C{.kind = K::Label, .name = "Label22", .parent = "Panel15", .left = 16, .top = 144, .width = 70, .height = 13, .caption = "Window State:"},
    C{.kind = K::CheckBox, .name = "CheckBox4", .parent = "Panel15", .left = 104, .top = 56, .width = 97, .height = 17, .caption = "Simple A 01", .onClick = "CheckBox4Click"},
    C{.kind = K::CheckBox, .name = "CheckBox5", .parent = "Panel15", .left = 104, .top = 80, .width = 97, .height = 25, .caption = "bs None", .checked = true, .onClick = "CheckBox5Click"},
    C{.kind = K::CheckBox, .name = "CheckBox6", .parent = "Panel15", .left = 104, .top = 112, .width = 97, .height = 17, .caption = "bs Single", .onClick = "CheckBox6Click"},
    C{.kind = K::RadioButton, .name = "RadioButton4", .parent = "Panel15", .left = 104, .top = 160, .width = 113, .height = 17, .caption = "ws Minimized"},
    C{.kind = K::RadioButton, .name = "RadioButton5", .parent = "Panel15", .left = 104, .top = 184, .width = 113, .height = 17, .caption = "ws Normal"},
    C{.kind = K::RadioButton, .name = "RadioButton6", .parent = "Panel15", .left = 104, .top = 208, .width = 113, .height = 17, .caption = "ws Maximized", .checked = true},

    // Codes screen: the active area and its buttons in Panel7, the code fields
    // in Panel8, the command buttons in Panel9.
    C{.kind = K::Panel, .name = "code", .parent = "", .left = 240, .top = 176, .width = 585, .height = 313, .color = clSilver, .visible = false},
    C{.kind = K::Panel, .name = "Panel6", .parent = "code", .left = 0, .top = 0, .width = 585, .height = 41, .caption = "Codes", .color = clBlack, .font = bold(32, clWhite)},
    C{.kind = K::Panel, .name = "Panel7", .parent = "code", .left = 8, .top = 48, .width = 185, .height = 225, .color = clPanelGrey},
    C{.kind = K::Panel, .name = "active", .parent = "Panel7", .left = 8, .top = 8, .width = 169, .height = 153, .color = clGray},
    SceneryGroup{"active", "B", {
        {"Image158", 0, 64}, {"Image159", 32, 64}, {"Image160", 64, 64}, {"Image161", 96, 64},
        {"Image162", 128, 64}, {"Image163", 160, 64}}},
    C{.kind = K::Image, .name = "v2", .parent = "active", .left = 72, .top = 58, .width = 41, .height = 41, .picture = "car"},
    C{.kind = K::BitBtn, .name = "BitBtn10", .parent = "Panel7", .left = 16, .top = 168, .width = 25, .height = 25, .caption = "R", .onClick = "BitBtn10Click"},
    C{.kind = K::BitBtn, .name = "BitBtn14", .parent = "Panel7", .left = 48, .top = 168, .width = 25, .height = 25, .caption = "SP", .onClick = "BitBtn14Click"},
    C{.kind = K::BitBtn, .name = "BitBtn22", .parent = "Panel7", .left = 112, .top = 168, .width = 25, .height = 25, .caption = "rep", .onClick = "BitBtn22Click"},
    C{.kind = K::BitBtn, .name = "N", .parent = "Panel7", .left = 8, .top = 200, .width = 57, .height = 17, .caption = "New", .onClick = "BitBtn15Click"},
    C{.kind = K::BitBtn, .name = "BitBtn23", .parent = "Panel7", .left = 80, .top = 168, .width = 25, .height = 25, .caption = "Re", .onClick = "BitBtn23Click"},
    C{.kind = K::BitBtn, .name = "BitBtn24", .parent = "Panel7", .left = 72, .top = 200, .width = 41, .height = 17, .caption = "Rondo", .onClick = "BitBtn24Click"},
    C{.kind = K::BitBtn, .name = "BitBtn25", .parent = "Panel7", .left = 120, .top = 200, .width = 57, .height = 17, .caption = "Levels", .onClick = "BitBtn11Click"},
    C{.kind = K::BitBtn, .name = "BitBtn26", .parent = "Panel7", .left = 144, .top = 168, .width = 27, .height = 25, .caption = "Win", .onClick = "BitBtn26Click"},
    C{.kind = K::Panel, .name = "Panel8", .parent = "code", .left = 200, .top = 48, .width = 377, .height = 161, .color = clPanelGrey},
    C{.kind = K::Label, .name = "Label9", .parent = "Panel8", .left = 24, .top = 16, .width = 118, .height = 24, .caption = "Game Code:", .font = bold(19)},
    C{.kind = K::Label, .name = "Label10", .parent = "Panel8", .left = 24, .top = 120, .width = 113, .height = 24, .caption = "Level Code:", .font = bold(19)},
    C{.kind = K::Label, .name = "Label11", .parent = "Panel8", .left = 24, .top = 80, .width = 95, .height = 24, .caption = "Car Code:", .font = bold(19)},
    C{.kind = K::Edit, .name = "Edit1", .parent = "Panel8", .left = 24, .top = 40, .width = 329, .height = 28, .caption = "Edit", .font = bold(16)},
    C{.kind = K::Edit, .name = "Edit2", .parent = "Panel8", .left = 152, .top = 80, .width = 201, .height = 28, .caption = "Edit", .font = plain(16)},
    C{.kind = K::Edit, .name = "Edit3", .parent = "Panel8", .left = 152, .top = 120, .width = 201, .height = 26, .caption = "Track 7", .font = plain(16)},
    C{.kind = K::Panel, .name = "Panel9", .parent = "code", .left = 200, .top = 216, .width = 377, .height = 57, .color = clSilver},
    C{.kind = K::BitBtn, .name = "BitBtn19", .parent = "Panel9", .left = 104, .top = 16, .width = 75, .height = 25, .caption = "Reset", .onClick = "BitBtn19Click"},
    C{.kind = K::BitBtn, .name = "BitBtn20", .parent = "Panel9", .left = 200, .top = 16, .width = 75, .height = 25, .caption = "OK", .onClick = "BitBtn20Click"},
    C{.kind = K::BitBtn, .name = "BitBtn21", .parent = "Panel9", .left = 288, .top = 16, .width = 75, .height = 25, .caption = "Cancel", .onClick = "BitBtn21Click"},
    C{.kind = K::BitBtn, .name = "BitBtn27", .parent = "Panel9", .left = 16, .top = 16, .width = 75, .height = 25, .caption = "Men-res", .onClick = "BitBtn2Click"},

    // Intro scene, on top of everything at start.
    C{.kind = K::Panel, .name = "Panel16", .parent = "", .left = 0, .top = -56, .width = 1025, .height = 785, .caption = "Panel16", .color = clBlack},
    SceneryGroup{"Panel16", "A", {
        {"Image244", 656, 352}, {"Image245", 656, 336, 33, 41}, {"Image243", 504, 352},
        {"Image242", 504, 336}, {"Image241", 584, 352}, {"Image236", 584, 336}, {"Image238", 680, 304},
        {"Image239", 680, 288}, {"Image240", 744, 288}, {"Image237", 744, 304}, {"Image189", 424, 304},
        {"Image188", 368, 304}, {"Image191", 304, 304}, {"Image183", 776, 304}, {"Image184", 840, 304},
        {"Image186", 528, 304}, {"Image185", 576, 304}, {"Image180", 840, 288}, {"Image181", 776, 288},
        {"Image182", 830, 280, 33, 25}, {"Image187", 784, 280, 33, 25}, {"Image190", 304, 272}}},
    SceneryGroup{"Panel16", "C", {
        {"Image7", 400, 280, 105, 105}, {"Image164", 368, 280, 105, 105}, {"Image165", 240, 272, 105, 73},
        {"Image170", 552, 288, 105, 105}, {"Image175", 808, 296, 105, 41}, {"Image176", 776, 296, 49, 41},
        {"Image174", 784, 272, 49, 25}, {"Image171", 520, 288, 105, 81}, {"Image177", 800, 272},
        {"Image178", 792, 280}}},
    SceneryGroup{"Panel16", "B", {
        {"Image166", 240, 256, 105, 81}, {"Image192", 840, 320}, {"Image193", 808, 320},
        {"Image194", 744, 320}, {"Image195", 776, 320}, {"Image196", 680, 320}, {"Image197", 712, 320},
        {"Image199", 648, 320}, {"Image200", 552, 320}, {"Image201", 584, 320}, {"Image202", 456, 320},
        {"Image203", 488, 320}, {"Image204", 520, 320}, {"Image205", 296, 320}, {"Image206", 328, 320},
        {"Image207", 360, 320}, {"Image208", 424, 320}, {"Image209", 392, 320}, {"Image210", 264, 320},
        {"Image211", 872, 320}, {"Image212", 904, 320}, {"Image213", 168, 320}, {"Image214", 200, 320},
        {"Image215", 232, 320}, {"Image216", 40, 320}, {"Image217", 8, 320}, {"Image218", 72, 320},
        {"Image219", 136, 320}, {"Image220", 304, 280}, {"Image221", 272, 256}, {"Image222", 104, 320},
        {"Image223", 968, 320}, {"Image224", 936, 320}, {"Image225", 336, 280}, {"Image226", 664, 272},
        {"Image227", 992, 320}, {"Image228", 848, 320}, {"Image229", 568, 368}, {"Image230", 632, 368},
        {"Image231", 664, 368}, {"Image232", 600, 368}, {"Image233", 696, 272}, {"Image234", 728, 272},
        {"Image198", 472, 368}, {"Image235", 536, 368}, {"Image246", 504, 368}}},
    SceneryGroup{"Panel16", "D", {
        {"Image168", 384, 280, 105, 105}, {"Image169", 240, 296, 33, 49}, {"Image167", 528, 280, 33, 25},
        {"Image173", 544, 280, 105, 105}, {"Image172", 536, 288, 105, 81}, {"Image179", 792, 296}}},
    C{.kind = K::Image, .name = "vx1", .parent = "Panel16", .left = 8, .top = 312, .width = 105, .height = 105, .picture = "car"},
    C{.kind = K::Image, .name = "cl1", .parent = "Panel16", .left = 240, .top = 288, .width = 105, .height = 89, .picture = "G"},
    C{.kind = K::Image, .name = "cl2", .parent = "Panel16", .left = 384, .top = 304, .width = 105, .height = 105, .picture = "F"},
    C{.kind = K::Image, .name = "cl3", .parent = "Panel16", .left = 536, .top = 272, .width = 105, .height = 105, .picture = "cl3"},
    C{.kind = K::Image, .name = "cl4", .parent = "Panel16", .left = 792, .top = 304, .width = 105, .height = 33, .picture = "cl4"},
    C{.kind = K::Image, .name = "clx", .parent = "Panel16", .left = 616, .top = 320, .width = 33, .height = 33, .picture = "B"},
    C{.kind = K::Label, .name = "Label24", .parent = "Panel16", .left = 312, .top = 272, .width = 432, .height = 111, .caption = "Velorix", .font = bold(96, clSilver), .visible = false},
    C{.kind = K::BitBtn, .name = "BitBtn33", .parent = "Panel16", .left = 16, .top = 72, .width = 75, .height = 25, .caption = "Skip Intro", .onClick = "BitBtn33Click"},
    C{.kind = K::Panel, .name = "Panel17", .parent = "Panel16", .left = 0, .top = 56, .width = 185, .height = 57},
    };
}

// Intervals are in milliseconds, and only entries marked true run from the start. In each ring
// only the first step starts enabled: Timer2 of the road press, Tman1 of the crowd and tt1 of the
// fountain. The intro times add up from Tauto: once it arms the rest at 4000 ms, Timer22's 5000 ms
// ends at 9 s and Timer19's 8000 ms at 12 s. Every non-empty handler name must be known to the
// resolver, or building throws after all timers already exist. An empty name leaves the timer
// without a handler.
std::vector<TimerDef> timers()
{
    // Name, interval (ms), enabled at start, handler. A handler that switches
    // one timer off and the next on makes a ring of them (vx::handOver).
    return {
        {"Timer1", 1, false, "Timer1Timer"},      // the menu track, restarted every 115 s
        {"Timer2", 1000, true, "Timer2Timer"},    // road press ring, step 1: press o1 up
        {"Timer3", 1000, false, "Timer3Timer"},   // road press ring, step 2: halfway down
        {"Timer4", 500, false, "Timer4Timer"},    // road press ring, step 3: the stamp
        {"Timer5", 300, true, "Timer5Timer"},     // clears the status label, flame and spray
        {"Timer6", 1000, true, "Timer6Timer"},    // "Dead!", turbo flame, wrap at the right edge
        {"Timer7", 1, false, "Timer7Timer"},      // press swing: s1 up, s2 down
        {"Timer8", 1, false, "Timer8Timer"},      // press swing: s1 down, s2 up
        {"Timer9", 500, false, "Timer9Timer"},    // press swing phase: to Timer8, crowd sways back
        {"Timer10", 1, true, "Timer10Timer"},     // gravity
        {"Timer11", 1, true, "Timer11Timer"},     // the track rules: decks, hazards, goal, fountain
        {"as", 1, false, "asTimer"},              // the lift climbing
        {"Timer12", 500, true, "Timer12Timer"},   // press swing phase: to Timer7, crowd sways out
        {"Timer13", 1, true, "Timer13Timer"},     // the drive lock after a crash
        {"Tfu2", 100, false, ""},                 // no handler: never ticks
        {"Tfu1", 1, true, ""},                    // no handler: never ticks
        {"Timer14", 1, false, "Timer14Timer"},    // mover swing: the rod machine up
        {"Timer15", 1, true, "Timer15Timer"},     // mover swing: the rod machine down
        {"Timer16", 1000, false, "Timer16Timer"}, // mover swing phase: to Timer15
        {"Timer17", 1000, true, "Timer17Timer"},  // mover swing phase: to Timer14
        {"Punkte", 1, true, "PunkteTimer"},       // the checkpoints
        {"Timer", 1000, true, "TimerTimer"},      // the race clock
        {"Timer18", 1, false, "Timer18Timer"},    // the race track, restarted every 115 s
        {"Tman1", 500, true, "Tman1Timer"},       // crowd ring, step 1
        {"Tman2", 300, false, "Tman2Timer"},      // crowd ring, step 2
        {"Tman3", 300, false, "Tman3Timer"},      // crowd ring, step 3
        {"Tman4", 500, false, "Tman4Timer"},      // crowd ring, step 4
        {"Tcode", 1, true, "TcodeTimer"},         // wraps the practice car v2 on the codes panel
        {"Tauto", 4000, true, "TautoTimer"},      // intro, 4 s: full-screen window, the rest armed
        {"Timer19", 8000, false, "Timer19Timer"}, // intro, 12 s: its end, the menu music on
        {"Timer20", 50, false, "Timer20Timer"},   // intro: shortens the intro car's period
        {"Timer21", 1000, true, "Timer21Timer"},  // intro: the intro car vx1 drives
        {"Timer22", 5000, false, "Timer22Timer"}, // intro, 9 s: the title
        {"tt1", 300, true, "tt1Timer"},           // fountain ring, spray picture 1
        {"tt2", 400, false, "tt2Timer"},          // fountain ring, spray picture 2
        {"tt3", 100, false, "tt3Timer"},          // fountain ring, spray picture 1 again
        {"tt4", 300, false, "tt4Timer"},          // fountain ring, spray picture 4
    };
}

// The drive keys live on an invisible menu: its shortcuts work all the same,
// and the bar shows only the blank N1.
std::vector<MenuDef> menu()
{
    // Each item's parent is looked up among the items already added, so Car1 comes before Left1,
    // Left2, Return1 and Left3. Moving it below them makes building throw. The shortcut strings
    // "Insert", "Ctrl+Insert" and "Delete" go through parseKeyChord, and a string it rejects also
    // throws. N1, Car1 and Return1 have no onClick, so no handler is looked up for them.
    return {
        {.name = "N1", .caption = "   ", .parent = "", .shortCut = ""},
        {.name = "Car1", .caption = "Car", .parent = "", .shortCut = "", .visible = false},
        {.name = "Left1", .caption = "Left +", .parent = "Car1", .shortCut = "Insert", .onClick = "Left1Click"},
        {.name = "Left2", .caption = "Left ++", .parent = "Car1", .shortCut = "Ctrl+Insert", .onClick = "Left2Click"},
        {.name = "Return1", .caption = "Retat", .parent = "Car1", .shortCut = "", .visible = false},
        {.name = "Left3", .caption = "Left -", .parent = "Car1", .shortCut = "Delete", .onClick = "Left3Click"},
    };
}
// clang-format on

} // namespace

// Returns the main form's layout, assembled from the three tables on the first call and kept for
// the rest of the program. The string views that buildForm reads from it therefore stay valid.
const FormLayout& form1Layout()
{
    // As a function-local static, this is built once, on the first call, even when several threads
    // make that call. The form's font is a default FontDef, and every control without a font entry
    // copies it during building. The icon id "icon_main" goes through scenePicture, and a failure
    // is reported under the caption. The window starts at left 5, top 624. Its size comes from the
    // 170 by 46 client area rather than from bounds.
    static const FormLayout layout{
        .form = {.caption = "Velorix",
                 .left = 5,
                 .top = 624,
                 .clientWidth = 170,
                 .clientHeight = 46,
                 .borderStyle = BorderStyle::bsDialog,
                 .windowState = WindowState::wsNormal,
                 .color = clBtnFace,
                 .font = FontDef{},
                 .visible = true,
                 .icon = "icon_main"},
        .items = items(),
        .timers = timers(),
        .menu = menu(),
    };
    // Callers get a const reference, so the tables cannot change after the first call.
    return layout;
}

} // namespace vx::scene
