// The main menu, the info panel and the buttons that open and close screens.
#include "app/form1.h"

// "Exit": closing the main form ends the program.
void TForm1::beClick()
{
    Form1->close();
}

// "Option:"
void TForm1::BitBtn13Click()
{
    o->setVisible(true);
}

// "Info"
void TForm1::biClick()
{
    i->setVisible(true);
}

// "OK" on the info panel.
void TForm1::BitBtn18Click()
{
    i->setVisible(false);
}

// "Codes" on the top bar.
void TForm1::cClick()
{
    code->setVisible(true);
    bi->setVisible(false);
    be->setVisible(false);
}

// "Code" on the options panel; the options panel stays open underneath.
void TForm1::BitBtn28Click()
{
    code->setVisible(true);
    bi->setVisible(false);
    be->setVisible(false);
}

// "Cancel" on the codes panel.
void TForm1::BitBtn21Click()
{
    code->setVisible(false);
    bi->setVisible(true);
    be->setVisible(true);
}

// "Menu" on the top bar and "Men-res" on the codes panel: the menu over the
// running scene, and the menu track instead of the race track. An interval
// of 1 makes the menu track start on the next tick.
void TForm1::BitBtn2Click()
{
    menu->setVisible(true);
    Timer18->setEnabled(false);
    Timer1->setEnabled(true);
    Timer1->setInterval(1);
}
