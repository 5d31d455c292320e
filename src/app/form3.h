#pragma once
// The scaling window: a second top-level window that runs a fixed four-step
// sequence in the first seconds (normal, no colour, maximised, hidden).
#include "ui/form.h"

class TForm3 : public vx::Form {
public:
    explicit TForm3(vx::Application& app);

    vx::Timer* Timer1 = nullptr;
    vx::Timer* Timer2 = nullptr;
    vx::Timer* Timer3 = nullptr;
    vx::Timer* Timer4 = nullptr;

    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
};

extern TForm3* Form3;
