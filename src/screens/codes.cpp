// The codes panel: the code check behind "OK" and the practice area with its
// miniature car.
#include "app/form1.h"
#include "ui/application.h"

namespace {
constexpr const char* kLevelCode = "Track 7";
constexpr const char* kGameCode = "Car Jump-Pad = Showing";
constexpr const char* kCarCode = "Qez Tyci+Jeq = Yrrusn";
} // namespace

// "OK": codes are compared with the whole field text, byte for byte.
void TForm1::BitBtn20Click()
{
    if (Edit3->text() != kLevelCode) return;

    if (Edit1->text() == kGameCode) {
        Button2->setVisible(true);
        BitBtn3->setVisible(true);
        BitBtn4->setVisible(true);
        BitBtn5->setVisible(true);
        BitBtn6->setVisible(true);
    }

    if (Edit2->text() == kCarCode) {
        // The bounds are the client area less the "OK" button's size, read
        // afresh for every draw.
        v1->setLeft(vx::random(Form1->clientWidth() - BitBtn20->width()));
        vc1->setLeft(vx::random(Form1->clientWidth() - BitBtn20->width()));
        t1->setLeft(vx::random(Form1->clientWidth() - BitBtn20->width()));
        v1->setTop(vx::random(Form1->clientHeight() - BitBtn20->height()));
        vc1->setTop(vx::random(Form1->clientHeight() - BitBtn20->height()));
        t1->setTop(vx::random(Form1->clientHeight() - BitBtn20->height()));
    }

    code->setVisible(false);
    bi->setVisible(true);
    be->setVisible(true);
}

// Keeps the practice car wrapping around its area: out on the right, in on
// the left, and the other way round.
void TForm1::TcodeTimer()
{
    if (v2->left() >= 180) v2->setLeft(-29);
    if (v2->left() <= -30) v2->setLeft(170);
}

// "R"
void TForm1::BitBtn10Click()
{
    v2->setLeft(72);
    active->setVisible(true);
}

// "SP"
void TForm1::BitBtn14Click()
{
    v2->setLeft(v2->left() + 5);
}

// "Re"
void TForm1::BitBtn23Click()
{
    v2->setLeft(v2->left() - 5);
}

// "rep"
void TForm1::BitBtn22Click()
{
    v2->setLeft(0);
}

// "Rondo"
void TForm1::BitBtn24Click()
{
    v2->setLeft(vx::random(Form1->clientWidth() - BitBtn24->width()));
}

// "Win"
void TForm1::BitBtn26Click()
{
    active->setVisible(false);
}

// "Reset"
void TForm1::BitBtn19Click()
{
    active->setVisible(true);
}
