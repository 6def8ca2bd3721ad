// pendulum's Plots, Energy, the example menus of the views and printing.
#include "pendulum_views.hpp"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <cmath>

#include "controls.hpp"
#include "dialogs.hpp"
#include "graph_scales.hpp"
#include "numbers.hpp"
#include "pendulum_help.hpp"
#include "pendulum_phase.hpp"
#include "param_rows.hpp"
#include "pendulum_program.hpp"
#include "print_layout.hpp"
#include "surface.hpp"

namespace pendulum {

namespace {
constexpr int TW = plat::TWIPS_PER_PIXEL;
// View steps of a column: two advances of 6 groups of 8.
constexpr int COLUMN_STEPS = 96, ADVANCE_GROUPS = 6;

// The units beside the boxes are longer than the driven programs' and take
// two lines: the label with `text` gets its place in twips and wraps.
void Wrap_Unit_Label(QWidget* form, const char* text, int left, int top, int width, int height) {
    for (plat::Label* l : form->findChildren<plat::Label*>())
        if (l->Text() == text) {
            l->setWordWrap(true);
            l->setGeometry(plat::Twips_To_Pixels(left), plat::Twips_To_Pixels(top), plat::Twips_To_Pixels(width),
                           plat::Twips_To_Pixels(height));
        }
}
// The dial's frame names the free pendulum, not the driven one.
void Name_Pendulum_Frame(QWidget* form) {
    for (plat::Frame* f : form->findChildren<plat::Frame*>())
        if (f->title() == "Forced Pendulum") f->Set_Caption(PENDULUM_FRAME_CAPTION);
}
}  // namespace

std::vector<views::Param_Row> Graph_Param_Rows(views::Param_Panel panel) {
    using V = views::Param_Value;
    // The settings as typed, cut to the label; without friction Plots shows
    // no value and Energy a blank.
    const char* off = panel == views::Param_Panel::Energy ? " " : "";
    const auto typed_q = [](const Shared_State& s) { return views::Typed_Setting(s.Q_Text); };
    const auto typed_angle = [](const Shared_State& s) { return views::Typed_Setting(s.Angle0_Text); };
    const auto typed_velocity = [](const Shared_State& s) { return views::Typed_Setting(s.Velocity0_Text); };
    return {
        {.Group = 0, .Caption = " Quality Factor:", .Unit = nullptr, .Value = V::Quality, .Off_Text = off,
         .Custom = typed_q},
        {.Group = 1, .Caption = " Deflection Angle:", .Unit = "  (in degrees)", .Value = V::Angle,
         .Custom = typed_angle},
        {.Group = 1, .Caption = " Angular Velocity:", .Unit = "  (natural frequency units)", .Value = V::Velocity,
         .Custom = typed_velocity},
    };
}

void Fill_View_Rules(views::Live_View_Rules& r) {
    r.Column_Steps = COLUMN_STEPS;
    r.Plots_Advance_Blocks = ADVANCE_GROUPS;
    r.Plots_Skip_Unit = "periods of small oscillations";
    r.Plots_N1_Unit = "(natural periods)";
    r.Energy_Skip_Unit = "  periods";
    r.Energy_N1_Unit = "periods of small     oscillations ";
    r.Energy_Thick_Curves = true;
    // Each group of 8 steps is followed by the half-oscillation test and a
    // redraw; Step draws two columns; Options is modal over Energy too.
    r.Energy_Advance_Blocks = ADVANCE_GROUPS;
    r.Reversal_Each_Block = true;
    r.Plots_Step_Ticks = 2;
    // Step (button and pop-up) only while Plots is paused.
    r.Plots_Step_While_Running = false;
    r.Skip_Clamps = true;
    r.Energy_Options_Modal = true;
    // A number of periods out of range is brought into it, not refused; Restart
    // leaves Go's caption as a pause leaves it.
    r.Periods_Clamp = true;
    r.Restart_Shows_Start = false;
    // Every way out of a view only stops it; the print item shows "Go".
    r.Syst_Leaves_Through_Go = false;
    r.Print_Shows_Go = true;
    // The pop-up menus leave skipping to the skip button.
    r.Context_Skip = false;
    r.Plots_Width = 12000;
    r.Plots_Height = 9060;
    r.Plots_Zoom_Height = 9060;
    r.Plots_Load_Width_Add = 3;
    r.Plots_Resize_Width_Add = 2;
    r.Plots_Graphs_Caption = "    Deflection Angle,   Angular Velocity ";
    r.Energy_Graphs_Caption = "      Deflection Angle and Angular Velocity";
}

// ---- The example menus ----------------------------------------------------

bool Apply_Example(model::Model_Module& model, const Example_Entry& e) {
    Shared_State& S = model.S;
    const Shared_State before = S;
    const Example_Texts t = Example_Setting_Texts(e);
    S.Friction_On = e.Friction ? TRUE_FLAG : FALSE_FLAG;
    S.Q_Text = t.Q_Text;
    S.Angle0_Text = t.Angle0_Text;
    S.Velocity0_Text = t.Velocity0_Text;
    // The graph views' entries take automatic scales and choose their number
    // of periods again; Syst's keep the user's scales.
    if (e.Window != Example_Window::Syst) {
        S.Auto_Scale_On = TRUE_FLAG;
        S.Form_Code = "St";
    }
    if (model.Apply_Settings()) return true;
    S = before;
    return false;
}

bool Run_Example(model::Model_Module& model, const Example_Entry& e, const Example_Hooks& hooks) {
    if (hooks.Pause) hooks.Pause();
    // Help shows the entry's help context over the box, which stays open.
    const int context = e.Context;
    if (plat::Msg_Box_With_Help(Example_Explanation(e), "Example", plat::Msg_Icon::Information,
                                plat::Msg_Buttons::OK_Cancel,
                                [context] { Show_Help_Context(context); }) != plat::Msg_Answer::OK)
        return false;
    if (hooks.Before_Apply) hooks.Before_Apply();
    if (!Apply_Example(model, e)) return false;
    if (hooks.Restart) hooks.Restart();
    return true;
}

QMenu* Add_Example_Menu(QMenuBar* bar, Example_Window w, model::Model_Module& model, const Example_Hooks& hooks) {
    auto* menu = new QMenu(QString::fromStdString("&Examples"), bar);
    QAction* before = nullptr;
    for (QAction* a : bar->actions())
        if (a->text() == "&Help") before = a;
    bar->insertMenu(before, menu);
    if (hooks.Menu_Opened) QObject::connect(menu, &QMenu::aboutToShow, menu, hooks.Menu_Opened);
    for (const Example_Entry* e : Examples_Of(w))
        plat::Add_Item(menu, e->Caption, [&model, e, hooks] { Run_Example(model, *e, hooks); });
    return menu;
}

void Name_Counter(plat::Label* caption, const char* text) {
    caption->Set_Text(text);
    const int frame = caption->width() - caption->contentsRect().width();
    // A blank's room before the value that follows.
    const int need = caption->fontMetrics().horizontalAdvance(QString::fromLatin1(text) + ' ') + frame;
    const int grow = need - caption->width();
    if (grow <= 0) return;
    for (plat::Label* l : caption->parentWidget()->findChildren<plat::Label*>(Qt::FindDirectChildrenOnly))
        if (l != caption && l->y() == caption->y() && l->x() > caption->x()) l->move(l->x() + grow, l->y());
    caption->resize(need, caption->height());
}

void Add_Context_Explain(QMenu* menu, std::function<void()> explain) {
    auto* item = new QAction(QString::fromLatin1("Explain"), menu);
    if (explain)
        QObject::connect(item, &QAction::triggered, menu, std::move(explain));
    else
        item->setEnabled(false);
    QAction* input = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == "Input") input = a;
    menu->insertAction(input, item);
}

void Restart_Motion(model::Model_Module& model) {
    model.S.Last_Shown_Angle = static_cast<Single>(model.S.Angle);
    model::Reset_Periods(model.S);
    model::Restart_Counts(model);
}

// ---- What both graph views share ------------------------------------------

template <class Base>
void Free_Graph_View<Base>::Reset() {
    // The count starts again before the framework's reset saves the restore
    // point, so leaving, erasing or skipping does not bring the old count back.
    S.Revolution_Count = 0;
    S.Time_Periods = 0;
    S.Tick_Count = 0;
    Base::Reset();
    S.Plot_Periods = 0;
    this->Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    this->Label_RevL->Set_Text("0");
    // A start at rest shows its angle as the first turning angle.
    if (S.Velocity == 0) Show_Turning_Angle();
    this->Show_Revs();
}

template <class Base>
void Free_Graph_View<Base>::Show_Turning_Angle() {
    Show_Turning_Text(this->Label_Pos, this->Label_Neg, S.Angle * 180 / S.Pi);
}

template <class Base>
void Free_Graph_View<Base>::Restore_Point() {
    this->M.Restore_Checkpoint();
    // The framework's counters of turns either way stand for the one count.
    this->S.Rev_Right = 0;
    this->S.Rev_Left = this->S.Revolution_Count;
}

template <class Base>
void Free_Graph_View<Base>::Wrap_Turn_Labels(double turns) {
    model::Count_Turns(std::fabs(turns), S.Revolution_Count, S.Revolution_Count);
    S.Rev_Right = 0;
    S.Rev_Left = S.Revolution_Count;
    this->Label_RevL->Set_Text(std::to_string(S.Revolution_Count));
    Base::Wrap_Turn_Labels(turns);
}

template <class Base>
void Free_Graph_View<Base>::Show_Revs() {
    for (plat::Label* l : {this->Label_RArrow, this->Label_LArrow, this->Label_RevR})
        if (l) l->hide();
    for (plat::Label* l : {this->Label_Rev, this->Label_RevL})
        if (l) l->show();
    if (this->Label_RevL) this->Label_RevL->Set_Text(std::to_string(this->S.Revolution_Count));
}

template <class Base>
std::string Free_Graph_View<Base>::Paused_Time_Text() const {
    return num::Format(S.Period_Count + static_cast<double>(S.Tick_Count) / this->Columns_Per_Period(), "##0.00");
}

template <class Base>
void Free_Graph_View<Base>::Erase_Click() {
    Base::Erase_Click();
    const bool go_on = S.Full_Mode == 0 || S.Full_Mode == 1;
    if (this->Running() != go_on) this->Go_Click();
}

template <class Base>
void Free_Graph_View<Base>::Free_Period_End() {
    model::Count_Period(S, model::Period_Ring::None);
    ++S.Plot_Periods;
    this->Label_Time->Set_Text(std::to_string(S.Period_Count));
    this->M.Push_Checkpoint();
}

template <class Base>
void Free_Graph_View<Base>::Add_Extreme_Labels(QWidget* parent, int left, int top, const char* angle_caption,
                                               const char* velocity_caption) {
    // One row: the deflection in degrees, then the velocity; the counters
    // on that row make room.
    const int row = plat::Twips_To_Pixels(top);
    for (plat::Label* l : parent->findChildren<plat::Label*>(Qt::FindDirectChildrenOnly))
        if (l->y() == row && l->x() >= plat::Twips_To_Pixels(left)) l->move(l->x() + plat::Twips_To_Pixels(720), row);
    // Room for a signed velocity such as "-0.578" before the counters.
    new plat::Label(parent, angle_caption, left, top, 1800, 260);
    Label_MaxAngle = new plat::Label(parent, "", left + 1880, top, 480, 260);
    new plat::Label(parent, velocity_caption, left + 2360, top, 1620, 260);
    Label_MaxVel = new plat::Label(parent, "", left + 3980, top, 760, 260);
    // A start at the widest angle the model takes is shown whole.
    for (plat::Label* l : {Label_MaxAngle, Label_MaxVel}) l->Set_Fit_Width(true);
    Name_Counter(this->Label_Time_Caption, "Current time:");
    Name_Counter(this->Label_Osc_Caption, "Oscillations:");
    Name_Counter(this->Label_Rev, "Revolutions:");
    // The one count of revolutions right after its caption (the counts of
    // either direction with their arrows stand hidden).
    this->Label_RevL->move(this->Label_Rev->x() + this->Label_Rev->width(), this->Label_RevL->y());
}

template <class Base>
void Free_Graph_View<Base>::Free_Example_Menu(Example_Window w) {
    Add_Example_Menu(this->Menu_Bar(), w, this->M,
                     {[this] { this->Command_Go->setEnabled(true); },
                      {},
                      [this] {
                          this->Activate();
                          this->Command_Go->setFocus();
                      },
                      [this] { Menu_Pause(); }});
}

template <class Base>
void Free_Graph_View<Base>::Menu_Pause() {
    this->Pause();
    this->Command_Go->Set_Caption("Go");
}

template <class Base>
void Free_Graph_View<Base>::Free_Menus(const char* portrait_caption, void (*friction_box)(), void (*free_box)()) {
    QMenuBar* bar = this->Menu_Bar();
    const auto extra = [this](const char* name) {
        const auto it = this->targets_.Extra.find(name);
        return it == this->targets_.Extra.end() ? std::function<void()>() : it->second;
    };
    QAction* help = nullptr;
    for (QAction* a : bar->actions()) {
        if (a->text() == "&Help") help = a;
        // The entry that ends the program has the same caption everywhere.
        if (a->text() == "E&xit") a->setText("&Quit");
        if (a->text() == "&Tutorial") {
            // The framework's entry shows the physics document; here it is
            // the tutorial window.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            const std::function<void()> tutor = extra(TUTOR_WINDOW);
            QObject::connect(a, &QAction::triggered, this, [this, tutor] { this->Leave(tutor); });
            this->Item_For(tutor, a);
        }
        if (a->text() == "&View" && a->menu()) {
            // The framework's views under this program's captions.
            for (QAction* item : a->menu()->actions()) {
                if (item->text() == "Physical &System") item->setText("The Physical &System");
                if (item->text() == "&Phase Trajectory") item->setText("Phase &Trajectory");
            }
            const std::function<void()> portrait = extra(PORTRAIT_WINDOW);
            this->Item_For(portrait, plat::Add_Item(a->menu(), portrait_caption, [this, portrait] { this->Leave(portrait); }));
            this->Item_For(this->targets_.Spectr, plat::Add_Item(a->menu(), "Spectrum of &Oscillations",
                                                                 [this] { this->Leave(this->targets_.Spectr); }));
        }
    }
    auto* explain = new QAction(QString::fromStdString("E&xplanation"), bar);
    QObject::connect(explain, &QAction::triggered, this,
                     [this, friction_box, free_box] { (S.Friction_On == TRUE_FLAG ? friction_box : free_box)(); });
    auto* problems = new QAction(QString::fromStdString("Proble&ms"), bar);
    QObject::connect(problems, &QAction::triggered, this, [] { Show_Help_Context(PROBLEMS_HELP_CONTEXT); });
    bar->insertAction(help, explain);
    bar->insertAction(help, problems);
    if (help && help->menu()) {
        // The program's entries in place of the framework's; the help of the
        // view's context (also F1) as its explanation shows it.
        help->menu()->clear();
        Fill_Help_Menu(*this, help->menu(),
                       {.Properties = Energy_Help_Captions() ? "Changing &Prorerties" : "Changing &Properties",
                        .Physics = [this, friction_box,
                                    free_box] { (S.Friction_On == TRUE_FLAG ? friction_box : free_box)(); }},
                       [this] { this->M.Show_About(); });
    }
}

template <class Base>
void Free_Graph_View<Base>::Show_Extremes() {
    if (Label_MaxAngle) Label_MaxAngle->Set_Text(Max_Angle_Text(S.Max_Angle_Init_Deg));
    if (Label_MaxVel) Label_MaxVel->Set_Text(Max_Velocity_Text(S.Max_Velocity_Init));
    this->Show_Revs();
}

template <class Base>
Graph_Extremes Free_Graph_View<Base>::Take_Extremes() {
    Graph_Extremes e;
    if (S.Auto_Scale_On == TRUE_FLAG) {
        const bool known = S.Extremes_Known == TRUE_FLAG;
        if (known) this->M.Auto_Scale(1);
        e = Auto_Graph_Extremes(known, S.Auto_Max_Angle, S.Auto_Max_Velocity, S.Max_Energy);
        S.Auto_Max_Angle = static_cast<Single>(e.Max_Angle);
        S.Auto_Max_Velocity = static_cast<Single>(e.Max_Velocity);
        S.Max_Energy = static_cast<Single>(e.Max_Energy);
    } else {
        e = Custom_Graph_Extremes(S.Custom_Max_Angle, S.Custom_Max_Velocity);
    }
    S.Angle_Label_Deg = num::nint64(e.Angle_Label_Deg);
    return e;
}

template <class Base>
void Free_Graph_View<Base>::Free_Activate(int start_periods) {
    const bool new_settings = S.Form_Code == "St";
    // Every activation starts the motion again from the initial state.
    Reset();
    this->picture_->Draw_Dial();
    if (new_settings) {
        this->Set_Periods(start_periods);
        this->Command_Go->Set_Caption("Start");
    } else {
        this->Command_Go->Set_Caption("Go");
        this->Edit_Guard = true;
        this->Skip->Set_Text(S.Skip_Count_Text);
    }
    this->Label_Time->Set_Text(std::to_string(S.Period_Count));
    this->Label_Osc->Set_Text(num::Format(S.Osc_Count, "#0.0"));
    this->Show_Params();
    this->Speed_Scroll->Set_Value(S.Speed);
    this->Set_Timer_Interval();
    this->Stay_Paused();
    this->M.Set_Colors();
    this->Pic_Osc->Set_Back_Color(S.Picture_Back_Color);
}

template class Free_Graph_View<views::Plots_View>;
template class Free_Graph_View<views::Energy_View>;

// ---- Plots ----------------------------------------------------------------

void Pendulum_Plots::Load() {
    // The activation that follows the first load still sees where the view
    // was called from (new settings set the periods shown).
    const std::string code = S.Form_Code;
    Plots_View::Load();
    S.Form_Code = code;
    Set_Caption("Plots of Time Dependence");
    Name_Pendulum_Frame(this);
    Add_Extreme_Labels(Command_Go->parentWidget(), 60, 3480, "Maximal Deflection:", "Maximal Velocity:");
    Wrap_Unit_Label(this, "periods of small oscillations", 2200, 140, 1860, 520);
    Wrap_Unit_Label(this, "(natural periods)", 880, 300, 1440, 560);
    // The legend stands in the properties' frame, under the quality factor
    // (the free pendulum has no drive to show there).
    QWidget* prop = Label_Q_Name->parentWidget();
    Pic_Legend = new plat::Picture(plat::Container_Of(prop));
    Pic_Legend->Set_Twips_Geometry(300, 1140, 1500, 600);
    Pic_Legend->Auto_Redraw = true;
    auto* legend = new plat::Label(prop, "Angle  Velocity", 1900, 1140, 100, 600);
    legend->setWordWrap(true);
    // As narrow as its longer word: one name a line, each beside its stroke.
    const QFontMetrics fm(legend->font());
    legend->setGeometry(legend->x(), Pic_Legend->y() + Pic_Legend->height() / 3 - fm.height(),
                        fm.horizontalAdvance(QString::fromLatin1("Velocity")) + 4, 2 * fm.height());
    Set_Periods(10);
    Plots_Layout();
    Plots_Show_Params();
    Free_Example_Menu(Example_Window::Plots);
    // The examples, then the explanation and the problems, before "&Help".
    Free_Menus("&Phase Portrait", Help_Plots_Friction, Help_Plots_Free);
    // The context menu explains the graphs too.
    Add_Context_Explain(Mnu_Context,
                        [this] { (S.Friction_On == TRUE_FLAG ? Help_Plots_Friction : Help_Plots_Free)(); });
}

void Pendulum_Plots::Activate() {
    Free_Activate(Plots_Start_Periods(S.Friction_On == TRUE_FLAG, 1 / S.Inv_Q));
    S.Form_Code = "Pl";
    P_Ang->Set_Back_Color(S.Graph_Back_Color);
    P_Vel->Set_Back_Color(S.Graph_Back_Color);
    Draw_Legend();
    Plots_Layout();
    Plots_Draw_Axes();
    picture_->Draw_Dial();
    Command_Go->setFocus();
}

void Pendulum_Plots::Draw_Legend() {
    Pic_Legend->Set_Back_Color(S.Graph_Back_Color);
    Pic_Legend->Cls();
    Pic_Legend->Scale(0, 0, 1, 1);
    Pic_Legend->Draw_Width = S.Thin_Lines + 2;
    Pic_Legend->Line(1.0 / 6, 1.0 / 3, 5.0 / 6, 1.0 / 3, S.Curve_Color);
    Pic_Legend->Line(1.0 / 6, 2.0 / 3, 5.0 / 6, 2.0 / 3, S.Curve_Color2);
    Pic_Legend->Draw_Width = 1;
}

void Pendulum_Plots::Plots_Scale_And_Labels() {
    const Graph_Extremes e = Take_Extremes();
    angle_scale_ = static_cast<Single>(angle_half_height_ / e.Max_Angle);
    velocity_scale_ = static_cast<Single>(velocity_half_height_ / e.Max_Velocity);
    const Axis_Texts v = Plots_Velocity_Texts(e.Max_Velocity), a = Plots_Angle_Texts(e.Angle_Label_Deg);
    Label_Vel->Set_Text(v.Max);
    Label_Vel_Neg->Set_Text(v.Min);
    Label_Zero->Set_Text("0");
    Label_Ang->Set_Text(a.Max);
    Label_AngN->Set_Text(a.Min);
}

void Pendulum_Plots::Plots_Show_Params() {
    // The turning angles stay: a start at rest shows its angle from the reset.
    const std::string pos = Label_Pos->Text(), neg = Label_Neg->Text();
    Plots_View::Plots_Show_Params();
    Label_Pos->Set_Text(pos);
    Label_Neg->Set_Text(neg);
    Show_Extremes();
}

// ---- Energy ---------------------------------------------------------------

void Pendulum_Energy::Load() {
    Energy_View::Load();
    Set_Caption(" Energy  Transformations");
    Name_Pendulum_Frame(this);
    // On the revolutions' row, under the buttons.
    QWidget* row = Label_RevL->parentWidget();
    Add_Extreme_Labels(row, Command_Go->mapTo(row, QPoint(0, 0)).x() * TW, Label_RevL->y() * TW,
                       "Maximal Deflection", "Maximal Velocity");
    Wrap_Unit_Label(this, "periods of small     oscillations ", 820, 240, 1460, 560);
    Set_Periods(4);
    Energy_Layout();
    Energy_Show_Params();
    Free_Example_Menu(Example_Window::Energy);
    // The examples, then the explanation and the problems, before "&Help".
    Free_Menus("&Phase Portrait and T(E)", Help_Energy_Friction, Help_Energy_Free);
    // The context menu's "Explain" stands there disabled: the menu bar's
    // "E&xplanation" explains the energies.
    Add_Context_Explain(Mnu_Context, {});
}

void Pendulum_Energy::Activate() {
    Free_Activate(
        Energy_Start_Periods(S.Friction_On == TRUE_FLAG, 1 / S.Inv_Q, S.Extremes_Known == TRUE_FLAG));
    S.Form_Code = "En";
    for (plat::Picture* p : {Pic_Phase, Pic_Well, Pic_Plots, Pic_Energy, Picture1})
        p->Set_Back_Color(S.Graph_Back_Color);
    picture_->Draw_Dial();
    Energy_Layout();
    Energy_Draw_Axes();
    Command_Go->setFocus();
}

void Pendulum_Energy::Energy_Scale_And_Labels() {
    const Graph_Extremes e = Take_Extremes();
    const double g = graph_half_height_, h = energy_half_height_;
    angle_scale_ = static_cast<Single>(g / e.Max_Angle);
    well_scale_ = static_cast<Single>(h / e.Max_Angle);
    velocity_scale_ = static_cast<Single>(g / e.Max_Velocity);
    energy_scale_ = static_cast<Single>(h / e.Max_Energy);
    const Axis_Texts a = Energy_Angle_Texts(e.Angle_Label_Deg);
    Label_Zero->Set_Text("0");
    Label_Max_Ang->Set_Text(a.Max);
    Label_Min_Ang->Set_Text(a.Min);
}

void Pendulum_Energy::Energy_Draw_Well() {
    // The separatrix is drawn only where its arcs cross the phase plane.
    const Flag kept = S.Separatrix_On;
    const double max_angle = energy_half_height_ / static_cast<double>(well_scale_);
    const double max_velocity = graph_half_height_ / static_cast<double>(velocity_scale_);
    S.Separatrix_On = Separatrix_Shown(max_angle, max_velocity) ? TRUE_FLAG : FALSE_FLAG;
    Energy_View::Energy_Draw_Well();
    S.Separatrix_On = kept;
}

views::Live_View::Param_Place Pendulum_Energy::Panel_Place(views::Param_Panel, Param_Place own) const {
    own.Rows.Tops[0] = {{240, 280}};
    own.Rows.Tops[1] = {{640, 680}, {1120, 1160}};
    return own;
}

void Pendulum_Energy::Energy_Show_Params() {
    const std::string pos = Label_Pos->Text(), neg = Label_Neg->Text();
    Energy_View::Energy_Show_Params();
    Label_Pos->Set_Text(pos);
    Label_Neg->Set_Text(neg);
    Show_Extremes();
}

// ---- Printing -------------------------------------------------------------

Pendulum_Print_Set::Pendulum_Print_Set(model::Model_Module& model, const views::Targets& targets,
                                       std::unique_ptr<plat::Print_Device> device)
    : Print_Set(model, targets, std::move(device)) {
    rules_.Options_Set_Harmonics = false;
    rules_.Options_Show_Time = true;
    rules_.Skip_Without_Values = 300;
    rules_.Figure_Clears_Ring = false;
    rules_.Too_Wide_Text = "This value exceeds the width of the paper!";
    rules_.Too_Wide_Title = "Warning";
    rules_.Periods_Title = "Time scale";
}

void Pendulum_Print_Set::Load() {
    Print_Set::Load();
    if (!Check_Harmonics) return;
    Check_Harmonics->hide();
    Check_Header->setText(QString::fromStdString("Heading  (type it below):"));
    Mnu_Setup->setText(QString::fromStdString("&Printer Setup ..."));
    Mnu_Write->setText(QString::fromStdString("&Write to file ..."));
    // The figures span twelve periods of small oscillations at first.
    periods_ = 12;
    Text_Scal->Set_Text("12");
    Print_Layout();
}

void Pendulum_Print_Set::Print_Prepare() {
    // The extremes are those found when the settings were applied; nothing
    // is pre-run here.
    const Print_Scales p = Print_Figure_Scales(g_.Figure_Type, g_.Half_Height, g_.Plot_Width, S.Max_Angle_Init,
                                               S.Max_Velocity_Init, S.Start_Energy);
    scales_.Angle_Scale = p.Angle;
    scales_.Velocity_Scale = p.Velocity;
    scales_.Energy_Scale = p.Energy;
    // The axes print the maxima the curves are scaled to (the angle as it
    // is, not in whole degrees: Pendulum_Print_Figures::Angle_Label).
    scales_.Angle_Label_Deg = num::nint64(std::fabs(static_cast<double>(S.Max_Angle_Init_Deg)));
    scales_.Max_Velocity = std::fabs(S.Max_Velocity_Init);
    S.Angle_Label_Deg = scales_.Angle_Label_Deg;
    S.Auto_Max_Velocity = scales_.Max_Velocity;
    S.Auto_Max_Angle = static_cast<Single>(std::max(Angle_Scale_Floor(), std::fabs(double(S.Max_Angle_Init))));
    S.Anim_Block_Steps = PRINT_SUBSTEPS;
    M.Set_Anim_Step(S.Two_Pi / std::max<int32_t>(1, g_.Samples_Per_Period) / PRINT_SUBSTEPS);
    S.Drive_Factor = 0;
    S.Drive_Phase = 0;
    S.Angle = M.Start_Angle(S.Angle0);
    S.Velocity = S.Velocity0;
    Set_Progress_Working();
}

void Pendulum_Print_Set::Fit_Font(const char* face, const std::vector<double>& sizes, const std::string& text,
                                  double limit) {
    plat::Surface& P = device_->Page();
    const double size = Fitting_Font_Size(sizes, limit, [&](double s) {
        P.Font = {face, s, false, false};
        return P.Text_Width(text);
    });
    P.Font = {face, size, false, false};
}

void Pendulum_Print_Set::Set_Line_Font(Print_Line line, const std::string& text) {
    // Each line steps its size down until it fits (the header may reach a
    // quarter beyond the figure).
    switch (line) {
        case Print_Line::Header: Fit_Font("Arial", {15, 14, 13, 12}, text, 1.25 * g_.Plot_Width); break;
        case Print_Line::Caption: Fit_Font("Times New Roman", {12, 10, 9, 8}, text, g_.Plot_Width); break;
        case Print_Line::Values: Fit_Font("Times New Roman", {10, 9, 8}, text, g_.Plot_Width); break;
    }
}

std::string Pendulum_Print_Set::Values_Line() const {
    return Print_Values_Text(S.Friction_On != 0, S.Q_Text, S.Angle0_Text, S.Velocity0_Text);
}

void Pendulum_Print_Set::Print_Values() {
    Print_Set::Print_Values();
    device_->Page().Font.Size = 10;
}

std::unique_ptr<views::Print_Figures> Pendulum_Print_Set::Make_Figures(plat::Surface& page) {
    return std::make_unique<Pendulum_Print_Figures>(M, page);
}

analysis::Motion_Request Pendulum_Print_Set::Make_Motion_Request() const {
    analysis::Motion_Request r = Print_Set::Make_Motion_Request();
    r.Title = "Free oscillations and rotations of the pendulum";
    // The rows give the angle within one turn about the bottom.
    r.Row_Frame = model::Wrap_Frame{0, S.Pi};
    return r;
}

std::string Pendulum_Print_Set::Write_Info_Text() const {
    return "Instead of printing the plots to your system printer, \n"
           "you can write the data obtained in the experiment \n"
           "into an ASCII file in order to use it later on.  \n"
           "To do this, choose the width and the time scale, \n"
           "and click <Go> button.  The columns of the file give \n"
           "values of the following quantities: time, deflection \n"
           "angle, angular velocity, kinetic energy, potential \n"
           "energy, total energy. \n";
}

// ---- The program's windows -------------------------------------------------

std::vector<views::Param_Row> Pendulum_Program::Param_Rows(views::Param_Panel panel) const {
    return Graph_Param_Rows(panel);
}

}  // namespace pendulum
