#include "scene/pictures/picture_library.h"

#include "scene/pictures/bitmap_data.h"

#include <array>
#include <map>
#include <mutex>

// The icons, drawn as XPM. Each file is a C array named <file>_xpm.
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

namespace vx {
namespace {

struct IconEntry {
    std::string_view id;
    const char* const* xpm;
};

constexpr std::array kIcons{
    IconEntry{"A", a_stilt_xpm},          IconEntry{"B", b_beam_xpm},
    IconEntry{"C", c_housing_xpm},        IconEntry{"D", d_housing_slot_xpm},
    IconEntry{"E", e_pad_xpm},            IconEntry{"F", f_press_xpm},
    IconEntry{"G", g_grating_xpm},        IconEntry{"H", h_jet_xpm},
    IconEntry{"car", car_xpm},            IconEntry{"checkpoint", checkpoint_xpm},
    IconEntry{"wreck", wreck_xpm},        IconEntry{"flame", flame_xpm},
    IconEntry{"spray", spray_xpm},        IconEntry{"spray1", spray1_xpm},
    IconEntry{"spray2", spray2_xpm},      IconEntry{"spray4", spray4_xpm},
    IconEntry{"man1", man1_xpm},          IconEntry{"man2", man2_xpm},
    IconEntry{"man3", man3_xpm},          IconEntry{"man4", man4_xpm},
    IconEntry{"man5", man5_xpm},          IconEntry{"man6", man6_xpm},
    IconEntry{"man7", man7_xpm},          IconEntry{"man8", man8_xpm},
    IconEntry{"man9", man9_xpm},          IconEntry{"man10", man10_xpm},
    IconEntry{"man11", man11_xpm},        IconEntry{"man12", man12_xpm},
    IconEntry{"man13", man13_xpm},        IconEntry{"man14", man14_xpm},
    IconEntry{"man15", man15_xpm},        IconEntry{"man16", man16_xpm},
    IconEntry{"man17", man17_xpm},        IconEntry{"man18", man18_xpm},
    IconEntry{"man19", man19_xpm},        IconEntry{"man20", man20_xpm},
    IconEntry{"cl3", cl3_machine_xpm},    IconEntry{"cl4", cl4_flame_xpm},
    IconEntry{"icon_main", icon_main_xpm}, IconEntry{"icon_scaling", icon_scaling_xpm},
};

// The strips were drawn at build time: the image reads the program's own
// read-only pixels, without a copy.
QImage builtBitmap(const BitmapData& b) {
    return QImage(b.pixels, b.width, b.height, b.width * 4, QImage::Format_RGB32);
}

QImage buildPicture(std::string_view id) {
    for (const IconEntry& e : kIcons) {
        if (e.id == id) return QImage(e.xpm).convertToFormat(QImage::Format_ARGB32);
    }
    for (const BitmapData& b : builtBitmaps()) {
        if (b.id == id) return builtBitmap(b);
    }
    return {};
}

}  // namespace

QImage sceneImage(std::string_view id) {
    static std::mutex mutex;
    static std::map<std::string, QImage, std::less<>> cache;

    const std::lock_guard lock(mutex);
    if (auto it = cache.find(id); it != cache.end()) return it->second;
    QImage img = buildPicture(id);
    if (img.isNull()) return {};  // unknown ids are not cached
    cache.emplace(std::string(id), img);
    return img;
}

bool isIconId(std::string_view id) {
    for (const IconEntry& e : kIcons) {
        if (e.id == id) return true;
    }
    return false;
}

const std::vector<std::string>& allPictureIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const IconEntry& e : kIcons) out.emplace_back(e.id);
        for (const BitmapData& b : builtBitmaps()) out.emplace_back(b.id);
        return out;
    }();
    return ids;
}

}  // namespace vx
