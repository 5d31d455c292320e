#include "app/form3.h"

#include "scene/layout.h"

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
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

void TForm3::Timer2Timer()
{
    Form3->setColor(vx::clNone);
    Timer2->setEnabled(false);
    Timer3->setEnabled(true);
}

void TForm3::Timer3Timer()
{
    Form3->setWindowState(vx::WindowState::wsMaximized);
    Timer3->setEnabled(false);
    Timer4->setEnabled(true);
}

void TForm3::Timer4Timer()
{
    Form3->setVisible(false);
    Timer4->setEnabled(false);
}
