// Painting the whole main window, maximised on a 1024 x 768 screen, at the
// menu and in the middle of a race: the view already synced, every
// iteration repaints the client area (or the window with its menu bar) from
// scratch into an image. The plain-QPainter case is the yardstick: three
// hundred 32 x 32 pixmaps and forty push buttons on an image of that size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "app/game.h"
#include "ui/qt/view.h"
#include "ui/recording_sound.h"

namespace {

enum class Scene { Menu, Race };

struct Session {
    vx::VirtualClock clock;
    vx::RecordingSound sound;
    std::unique_ptr<vx::Game> game;
    std::unique_ptr<vx::qt::View> view;

    explicit Session(Scene scene)
    {
        game = std::make_unique<vx::Game>(clock, sound, 1u, 1024, 768);
        view = std::make_unique<vx::qt::View>(game->app(), game->forms());
        game->advance(clock, 12000); // past the intro: the menu
        if (scene == Scene::Race) {
            TForm1& f = game->form1();
            f.BitBtn11->userClick(); // "Start levels"
            f.BitBtn17->userClick(); // "Start"
            game->advance(clock, 1500);
            for (int i = 0; i < 20; ++i)
                f.keyPress(*vx::parseKeyChord("Insert"));
            game->advance(clock, 1500);
        }
        view->sync();
        QApplication::processEvents();
        if (game->form1().clientWidth() != 1024 || game->form1().clientHeight() != 748)
            throw std::logic_error("the main form is not maximised on 1024 x 768");
    }
};

void paintWidget(benchmark::State& state, Scene scene, bool wholeWindow)
{
    Session s(scene);
    QWidget* w = wholeWindow ? s.view->window(s.game->form1()) : s.view->client(s.game->form1());
    if (wholeWindow) w->resize(1024, 768);
    QImage target(w->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        w->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    state.counters["pixels"] = double(target.width()) * target.height();
}

void BM_PaintClient_Menu(benchmark::State& state)
{
    paintWidget(state, Scene::Menu, false);
}
void BM_PaintClient_Race(benchmark::State& state)
{
    paintWidget(state, Scene::Race, false);
}
void BM_PaintWindow_Race(benchmark::State& state)
{
    paintWidget(state, Scene::Race, true);
}

// The yardstick: plain QPainter work of about the size of a race screen.
void BM_PlainQPainter_300Pixmaps_40Buttons(benchmark::State& state)
{
    QImage sprite(32, 32, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter sp(&sprite);
        sp.setBrush(QColor(40, 90, 220));
        sp.drawEllipse(2, 2, 28, 28);
    }
    const QPixmap pixmap = QPixmap::fromImage(sprite);
    QImage target(1024, 768, QImage::Format_ARGB32_Premultiplied);
    QStyleOptionButton button;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    button.text = QStringLiteral("Button");
    button.palette = QApplication::palette();
    button.fontMetrics = QFontMetrics(QApplication::font());
    QStyle* style = QApplication::style();
    for (auto _ : state) {
        QPainter p(&target);
        p.fillRect(target.rect(), QColor(0, 0, 55));
        for (int i = 0; i < 300; ++i)
            p.drawPixmap((i % 30) * 34, (i / 30) * 34, pixmap);
        for (int i = 0; i < 40; ++i) {
            button.rect = QRect((i % 8) * 125, 400 + (i / 8) * 70, 120, 60);
            style->drawControl(QStyle::CE_PushButton, &button, &p);
        }
        p.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

} // namespace

BENCHMARK(BM_PaintClient_Menu)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintClient_Race)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintWindow_Race)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainQPainter_300Pixmaps_40Buttons)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
