#pragma once
// The named controls, timers and menu items of the main form that the game's
// handlers use, bound by name after the layout is built. Scenery images are
// reached by name through Form::find.

// The lists keep the layout's order, several names a line.
// clang-format off
#define VX_FORM1_PANELS(X) \
    X(Panel2) X(Panel1) X(STR) X(menu) X(i) X(o) X(code) X(Panel16) X(Panel17) \
    X(win) X(bas) X(del) X(s) X(Panel3) X(Panel4) X(Panel5) X(Panel6) X(Panel7) X(Panel8) \
    X(Panel9) X(Panel10) X(Panel11) X(Panel12) X(Panel13) X(Panel14) X(Panel15) X(active)

#define VX_FORM1_LABELS(X) \
    X(Label1) X(Label2) X(Label3) X(Label4) X(Label5) X(Label6) X(Label7) X(Label8) X(Label9) \
    X(Label10) X(Label11) X(Label12) X(Label13) X(Label14) X(Label15) X(Label16) X(Label17) \
    X(Label18) X(Label19) X(Label20) X(Label21) X(Label22) X(Label23) X(Label24) X(LT) X(LT1) X(px)

#define VX_FORM1_IMAGES(X) \
    X(v1) X(vc1) X(t1) X(a1) X(a1b) X(o1) X(s1) X(s2) X(fu1) \
    X(mov1) X(mov2) X(mov3) X(mov4) X(mov5) \
    X(p1) X(p2) X(p3) X(p4) X(p5) X(p6) X(p7) X(p8) X(p9) X(p10) \
    X(a) X(Image1) X(Image157) X(Image8) X(Image9) X(Image129) \
    X(man1) X(man2) X(man3) X(man4) X(man5) X(man6) X(man7) X(man8) X(man9) X(man10) \
    X(man11) X(man12) X(man13) X(man14) X(man15) X(man16) X(man17) X(man18) X(man19) X(man20) \
    X(v2) X(vx1) X(cl1) X(cl2) X(cl3) X(cl4) X(clx)

#define VX_FORM1_BUTTONS(X) \
    X(Button5) X(Button2) X(Button1) \
    X(BitBtn1) X(BitBtn2) X(BitBtn3) X(BitBtn4) X(BitBtn5) X(BitBtn6) X(BitBtn7) X(BitBtn8) \
    X(BitBtn9) X(BitBtn10) X(BitBtn11) X(BitBtn12) X(BitBtn13) X(BitBtn14) X(BitBtn15) \
    X(BitBtn16) X(BitBtn17) X(BitBtn18) X(BitBtn19) X(BitBtn20) X(BitBtn21) X(BitBtn22) \
    X(BitBtn23) X(BitBtn24) X(BitBtn25) X(BitBtn26) X(BitBtn27) X(BitBtn28) X(BitBtn29) \
    X(BitBtn30) X(BitBtn31) X(BitBtn32) X(BitBtn33) X(c) X(be) X(bi) X(N)

#define VX_FORM1_CHECKBOXES(X) \
    X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6)

#define VX_FORM1_RADIOBUTTONS(X) \
    X(RadioButton1) X(RadioButton2) X(RadioButton3) X(RadioButton4) X(RadioButton5) X(RadioButton6)

#define VX_FORM1_EDITS(X) X(Edit1) X(Edit2) X(Edit3) X(Edit4)

#define VX_FORM1_RANGES(X) X(TrackBar1) X(ScrollBar1)

#define VX_FORM1_TIMERS(X) \
    X(Timer1) X(Timer2) X(Timer3) X(Timer4) X(Timer5) X(Timer6) X(Timer7) X(Timer8) X(Timer9) \
    X(Timer10) X(Timer11) X(as) X(Timer12) X(Timer13) X(Tfu2) X(Tfu1) X(Timer14) X(Timer15) \
    X(Timer16) X(Timer17) X(Punkte) X(Timer) X(Timer18) X(Tman1) X(Tman2) X(Tman3) X(Tman4) \
    X(Tcode) X(Tauto) X(Timer19) X(Timer20) X(Timer21) X(Timer22) X(tt1) X(tt2) X(tt3) X(tt4)

#define VX_FORM1_MENU(X) X(N1) X(Car1) X(Left1) X(Left2) X(Return1) X(Left3)

// Every handler of the main form: the name the layout binds it by.
#define VX_FORM1_HANDLERS(X) \
    /* start-up */ X(FormCreate) \
    /* race set-up and reset */ \
    X(BitBtn1Click) X(BitBtn7Click) X(BitBtn11Click) X(BitBtn15Click) X(BitBtn17Click) \
    X(BitBtn12Click) X(CheckBox2Click) X(CheckBox1Click) X(CheckBox3Click) X(BitBtn16Click) \
    /* drive commands */ X(Left1Click) X(Left2Click) X(Left3Click) X(Timer13Timer) \
    /* height, jumps and hazards */ \
    X(Timer10Timer) X(Timer11Timer) X(asTimer) X(Timer5Timer) X(Timer6Timer) \
    /* moving obstacles and crowd */ \
    X(Timer2Timer) X(Timer3Timer) X(Timer4Timer) X(Timer7Timer) X(Timer8Timer) X(Timer9Timer) \
    X(Timer12Timer) X(Timer14Timer) X(Timer15Timer) X(Timer16Timer) X(Timer17Timer) \
    X(Tman1Timer) X(Tman2Timer) X(Tman3Timer) X(Tman4Timer) \
    X(tt1Timer) X(tt2Timer) X(tt3Timer) X(tt4Timer) \
    /* points, time, results */ X(PunkteTimer) X(TimerTimer) X(BitBtn8Click) X(BitBtn9Click) \
    /* position shortcuts */ \
    X(Button2Click) X(BitBtn3Click) X(BitBtn4Click) X(BitBtn5Click) X(BitBtn6Click) \
    /* menu and navigation */ \
    X(beClick) X(BitBtn13Click) X(biClick) X(BitBtn18Click) X(cClick) X(BitBtn28Click) \
    X(BitBtn21Click) X(BitBtn2Click) \
    /* codes */ \
    X(BitBtn20Click) X(TcodeTimer) X(BitBtn10Click) X(BitBtn14Click) X(BitBtn23Click) \
    X(BitBtn22Click) X(BitBtn24Click) X(BitBtn26Click) X(BitBtn19Click) \
    /* options */ \
    X(Button1Click) X(BitBtn29Click) X(BitBtn30Click) X(BitBtn31Click) X(BitBtn32Click) \
    X(CheckBox6Click) X(CheckBox5Click) X(CheckBox4Click) \
    /* intro */ \
    X(TautoTimer) X(Timer21Timer) X(Timer20Timer) X(Timer22Timer) X(Timer19Timer) X(BitBtn33Click) \
    /* music and sound */ X(Timer1Timer) X(Timer18Timer) X(Button5Click)
// clang-format on
