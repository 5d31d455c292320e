/*
 * Builds the scaling window, binds its four timer handlers by name, and runs a chain of steps on
 * it. Each handler changes the window through the Form3 global and hands over to the next timer.
 * The fourth hides the window and stops.
 */
#include "app/form3.h"

#include "scene/layout.h"
#include "ui/timer_ring.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(vx::Application& app) : vx::Form(app, "Form3")
{
    Form3 = this;
    vx::scene::buildForm(*this, vx::scene::form3Layout(), [this](std::string_view n) -> std::function<void()> {
        if (n == "Timer1Timer") return [this] { Timer1Timer(); };
        if (n == "Timer2Timer") return [this] { Timer2Timer(); };
        if (n == "Timer3Timer") return [this] { Timer3Timer(); };
        if (n == "Timer4Timer") return [this] { Timer4Timer(); };
        return {};
    });
    Timer1 = timer("Timer1");
    Timer2 = timer("Timer2");
    Timer3 = timer("Timer3");
    Timer4 = timer("Timer4");
}

// Each step acts on the window through the global and hands over to the next timer.
void TForm3::Timer1Timer()
{
    Form3->setWindowState(vx::WindowState::wsNormal);
    vx::handOver(*Timer1, *Timer2);
}

void TForm3::Timer2Timer()
{
    Form3->setColor(vx::clNone);
    vx::handOver(*Timer2, *Timer3);
}

void TForm3::Timer3Timer()
{
    Form3->setWindowState(vx::WindowState::wsMaximized);
    vx::handOver(*Timer3, *Timer4);
}

void TForm3::Timer4Timer()
{
    Form3->setVisible(false);
    // With no next timer, the last step disables its own, which ends the chain.
    Timer4->setEnabled(false);
}
