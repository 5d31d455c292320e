/*
 * Runs the headless game for tests: start builds a fresh game on a zeroed clock with an empty
 * sound log, and the other helpers find controls by name and act on them.
 */
#include "support/game_fixture.h"

#include <stdexcept>

void GameFixture::start(std::uint32_t seed)
{
    // The old game is released before the clock and sound log it shares are reset.
    game.reset();
    clock.set(0);
    sound.clear();
    game = std::make_unique<vx::Game>(clock, sound, seed);
}

vx::Control& GameFixture::ctl(const std::string& name)
{
    for (vx::Form* f : game->forms())
        if (vx::Control* c = f->find(name)) return *c;
    throw std::invalid_argument("no control " + name);
}

vx::Timer& GameFixture::timer(const std::string& name)
{
    if (vx::Timer* t = f1().timer(name)) return *t;
    throw std::invalid_argument("no timer " + name);
}

vx::Control* GameFixture::click(const std::string& name)
{
    vx::Control& c = ctl(name);
    vx::Form& form = *c.form();
    // Hit-tested at the control's centre, so a covering control may receive the click instead.
    return form.clickAt(c.formLeft() + c.width() / 2, c.formTop() + c.height() / 2);
}

void GameFixture::key(const std::string& chord, int n)
{
    auto k = vx::parseKeyChord(chord);
    if (!k) throw std::invalid_argument("bad key " + chord);
    for (int i = 0; i < n; ++i)
        f1().keyPress(*k);
}

void GameFixture::type(const std::string& name, const std::string& text)
{
    auto& e = as<vx::Edit>(name);
    f1().setFocus(&e);
    e.setText(text);
}

void GameFixture::skipToMenu()
{
    // Only moves forward: at or after 12 s it advances nothing.
    if (now() < 12000) advance(12000 - now());
}
