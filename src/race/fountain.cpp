#include "app/form1.h"

#include <exception>
#include <iostream>

#include "ui/application.h"
#include "ui/timer_ring.h"

// The fountain spray fu1 gets a new picture from disk four times per cycle;
// each timer of the ring loads its file, then hands over to the next. The
// spray pictures are data beside the program: if one cannot be loaded the
// game cannot go on, so it says why on standard error and ends with a
// failure status.

namespace {

void loadSpray(TForm1& form, const char* path)
{
    try {
        form.fu1->loadFromFile(path);
    } catch (const std::exception& e) {
        // The message names the file and the reason.
        std::cerr << "velorix: " << e.what() << std::endl;
        form.app().setExitCode(1);
        Form1->close();
    }
}

} // namespace

void TForm1::tt1Timer()
{
    loadSpray(*this, "Data/fushb.ico");
    vx::handOver(*tt1, *tt2);
}

void TForm1::tt2Timer()
{
    loadSpray(*this, "Data/fushb2.ico");
    vx::handOver(*tt2, *tt3);
}

void TForm1::tt3Timer()
{
    loadSpray(*this, "Data/fushb.ico");
    vx::handOver(*tt3, *tt4);
}

void TForm1::tt4Timer()
{
    loadSpray(*this, "Data/fushb4.ico");
    vx::handOver(*tt4, *tt1);
}
