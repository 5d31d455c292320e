/*
 * Turns a declarative FormLayout into a live Form. buildForm first sets the form's own properties
 * and font, then walks layout.items in order, adding single controls through addControl and rows
 * of images through addScenery, and then adds menu items and timers. Parents, pictures and click
 * handlers are named by string and resolved while building, through form.find, scenePicture and
 * the HandlerResolver. Any name that fails to resolve throws std::logic_error on the spot and
 * leaves the form partly built. A layout must therefore list each panel before its children and
 * each menu parent before its items.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "scene/layout.h"
#include "scene/scene_pictures.h"
#include "ui/form.h"

namespace vx::scene {

namespace {

// Colours a control has when the layout gives none. clNone on a label, check
// box or radio button means "the parent's colour": nothing of its own is painted.
Color defaultColor(Kind k)
{
    switch (k) {
    case Kind::Edit:
    case Kind::Memo:
        return clWhite;
    case Kind::Label:
    case Kind::CheckBox:
    case Kind::RadioButton:
        return clNone;
    default:
        return clBtnFace;
    }
}

Font toFont(const FontDef& f)
{
    return Font{std::string(f.face), f.height, f.color, f.bold, f.italic};
}

std::unique_ptr<Control> makeControl(const ControlDef& s)
{
    const std::string name(s.name);
    switch (s.kind) {
    case Kind::Panel:
        return std::make_unique<Panel>(name);
    case Kind::Label:
        return std::make_unique<Label>(name);
    case Kind::Image:
        return std::make_unique<Image>(name);
    case Kind::Button:
    case Kind::BitBtn:
        return std::make_unique<Button>(s.kind, name);
    case Kind::CheckBox: {
        auto c = std::make_unique<CheckBox>(name);
        c->initChecked(s.checked);
        return c;
    }
    case Kind::RadioButton: {
        auto c = std::make_unique<RadioButton>(name);
        c->initChecked(s.checked);
        return c;
    }
    case Kind::Edit:
        return std::make_unique<Edit>(name);
    case Kind::Memo:
        return std::make_unique<Memo>(name);
    case Kind::TrackBar:
    case Kind::ScrollBar: {
        // The range runs from 0 to s.max and is set before the position. ScrollBar1, for example,
        // gets 0 to 100 and then position 50.
        auto c = std::make_unique<RangeControl>(s.kind, name, 0, s.max);
        c->setPosition(s.position);
        return c;
    }
    case Kind::Form:
        break;
    }
    // Only Kind::Form breaks out of the switch. It, and any kind value not listed above, ends
    // here.
    throw std::logic_error("layout: a form cannot be a control: " + name);
}

PicturePtr pictureOrThrow(std::string_view id, std::string_view who)
{
    PicturePtr p = scenePicture(id);
    // A null PicturePtr from scenePicture means the id is unknown. who names the control, or the
    // form caption, in the message.
    if (!p) throw std::logic_error("layout: unknown picture \"" + std::string(id) + "\" for " + std::string(who));
    return p;
}

std::function<void()> handlerOrThrow(const HandlerResolver& handlers, std::string_view name, std::string_view who)
{
    std::function<void()> h = handlers(name);
    if (!h) throw std::logic_error("layout: unknown handler \"" + std::string(name) + "\" for " + std::string(who));
    return h;
}

Control* parentOrThrow(Form& form, std::string_view parent, std::string_view who)
{
    // An empty parent name puts the control straight onto the form. Otherwise the parent must
    // already have been added and be of kind Panel, so naming a label or a panel listed later
    // throws.
    if (parent.empty()) return nullptr;
    Control* p = form.find(parent);
    if (!p || p->kind() != Kind::Panel)
        throw std::logic_error("layout: unknown parent \"" + std::string(parent) + "\" for " + std::string(who));
    return p;
}

void addControl(Form& form, const ControlDef& s, const HandlerResolver& handlers)
{
    Control* parent = parentOrThrow(form, s.parent, s.name);
    Control* c = form.add(makeControl(s), parent);
    c->setBounds(s.left, s.top, s.width, s.height);
    c->setCaption(std::string(s.caption));
    c->setColor(s.color ? *s.color : defaultColor(s.kind));
    // The form's font is set in buildForm before any item is added, so a control with no FontDef
    // copies that font.
    c->setFont(s.font ? toFont(*s.font) : form.font());
    c->setVisible(s.visible);
    c->setEnabled(s.enabled);
    if (!s.picture.empty()) static_cast<Image*>(c)->setPicture(pictureOrThrow(s.picture, s.name));
    if (!s.onClick.empty()) c->onClick = handlerOrThrow(handlers, s.onClick, s.name);
}

void addScenery(Form& form, const SceneryGroup& g)
{
    // A failed parent lookup is reported under the first placement's name, or under "scenery" for
    // an empty group.
    Control* parent = parentOrThrow(form, g.parent, g.places.empty() ? "scenery" : g.places.front().name);
    // One PicturePtr is shared by every image in the group. An empty id gives them all a null
    // picture.
    PicturePtr picture = g.picture.empty() ? nullptr : pictureOrThrow(g.picture, g.parent);
    for (const Placement& p : g.places) {
        auto* image = form.add(std::make_unique<Image>(std::string(p.name)), parent);
        image->setBounds(p.left, p.top, p.width, p.height);
        image->setPicture(picture);
    }
}

} // namespace

void buildForm(Form& form, const FormLayout& layout, const HandlerResolver& handlers)
{
    const FormDef& f = layout.form;
    form.setCaption(std::string(f.caption));
    // Width and height are passed as zero here because setClientSize sets the size from the client
    // area next.
    form.setBounds(f.left, f.top, 0, 0);
    form.setClientSize(f.clientWidth, f.clientHeight);
    form.setBorderStyle(f.borderStyle);
    form.setWindowState(f.windowState);
    form.setColor(f.color);
    form.setFont(toFont(f.font));
    form.setCursor(f.cursor);
    if (!f.icon.empty()) form.setIcon(pictureOrThrow(f.icon, f.caption));
    form.setVisible(false); // shown by the caller once the form is created

    for (const LayoutItem& item : layout.items) {
        if (auto* c = std::get_if<ControlDef>(&item))
            addControl(form, *c, handlers);
        else
            addScenery(form, std::get<SceneryGroup>(item));
    }

    for (const MenuDef& m : layout.menu) {
        // A menu parent must be an earlier entry in layout.menu, since it is looked up among the
        // items already added.
        MenuItem* parent = m.parent.empty() ? nullptr : form.menuItem(m.parent);
        if (!m.parent.empty() && !parent)
            throw std::logic_error("layout: unknown menu parent \"" + std::string(m.parent) + "\"");
        MenuItem* item = form.addMenuItem(std::string(m.name), std::string(m.caption), parent);
        item->setVisible(m.visible);
        if (!m.shortCut.empty()) {
            auto key = parseKeyChord(m.shortCut);
            if (!key) throw std::logic_error("layout: bad shortcut \"" + std::string(m.shortCut) + "\"");
            item->setShortCut(key);
        }
        if (!m.onClick.empty()) item->onClick = handlerOrThrow(handlers, m.onClick, m.name);
    }

    // All timers are added first and handlers are resolved in a second pass, so the resolver runs
    // only once every timer exists on the form. The string_views point into layout, which outlives
    // this call.
    std::vector<std::pair<Timer*, std::string_view>> bound;
    for (const TimerDef& t : layout.timers)
        bound.emplace_back(form.addTimer(std::string(t.name), t.interval, t.enabled), t.handler);
    for (auto& [timer, handler] : bound)
        if (!handler.empty()) timer->setHandler(handlerOrThrow(handlers, handler, timer->name()));
}

} // namespace vx::scene
