/*
 * Builds the second form from its layout, giving each handler name an empty function.
 */
#include "app/form2.h"

#include "scene/layout.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(vx::Application& app) : vx::Form(app, "Form2")
{
    Form2 = this;
    vx::scene::buildForm(*this, vx::scene::form2Layout(), [](std::string_view) { return std::function<void()>(); });
}
