#include "ui/menu_item.h"

#include "ui/form.h"

namespace vx {

void MenuItem::setEnabled(bool on)
{
    if (on == enabled_) return;
    enabled_ = on;
    form_.bumpMenuRevision();
}

void MenuItem::setVisible(bool on)
{
    if (on == visible_) return;
    visible_ = on;
    form_.bumpMenuRevision();
}

} // namespace vx
