#pragma once
// The empty second form: created hidden and never shown.
#include "ui/form.h"

class TForm2 : public vx::Form {
public:
    explicit TForm2(vx::Application& app);
};

extern TForm2* Form2;
