/*
 * Runs the print job window: the user picks a figure, units, sizes and a number of periods, and Go
 * reruns the motion from its initial state to draw the figure on the device's page or to write a
 * data file. More extends the last figure by another stretch of periods, and Eject ends the page
 * and hands the document over. While the window is active, Keep_Motion holds a snapshot of the
 * motion of the window behind, Serve_Events swaps it in while other events run, and
 * Put_Back_Motion restores it when the window is left, closed or a job ends. g_ holds the page
 * geometry that layout, header, caption and figures share, and job_ keeps two jobs from running at
 * once.
 */
#include "print_dialog.hpp"

#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "dialogs.hpp"
#include "help_texts.hpp"
#include "numbers.hpp"
#include "printer.hpp"
#include "program.hpp"
#include "text_file.hpp"

namespace views {

namespace {

constexpr Color SILVER = 0xC0C0C0, WHITE = 0xFFFFFF, BLACK = 0, BLUE = 0xFF0000;
constexpr const char* PRINTER_PROBLEM = "There was a problem printing to your system printer!";
constexpr const char* NO_SPACE = "No space for the next plot on the sheet!";
constexpr const char* SHEET_KEPT = "The sheet is kept: Eject saves it under another name.";
constexpr const char* SHEET_FINISHED =
    "This sheet is finished but not saved, so it takes no more figures.\n"
    "Eject it to save it under another name; the next figure then goes on a new sheet.";
constexpr const char* SAVE_AT_END = "The printed sheet has not been saved.\nSave it before the program ends?";

// Callers pass the box's enabled state, so enabled boxes read black and disabled ones silver.
void Set_Text_Color(QWidget* w, bool black) { plat::Set_Fore_Color(w, black ? BLACK : SILVER); }

// The finished sheet put at its place as every file of the package is: into
// a temporary file beside it, renamed over it only when complete.
std::optional<std::string> Save_Sheet_File(const std::string& from, const std::string& to) {
    // Returns nothing on success and an error description otherwise; a source that cannot be
    // opened reports the errno left by the failed open.
    std::ifstream in(from, std::ios::binary);
    if (!in) return analysis::file_errors::From_Errno(errno).Description;
    analysis::Safe_File out(to);
    if (const auto e = out.Open()) return e->Description;
    // Copies in 64 KiB chunks (1 << 16 = 65536 bytes).
    std::array<char, 1 << 16> chunk{};
    // The last read may be partial or empty: gcount gives the bytes actually read, so the final
    // chunk is written at its true length.
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        out.Write(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())));
    }
    // bad() tells a read error from the normal end of file; on error the temporary file is
    // abandoned and the target left as it was, reported as EIO.
    if (in.bad()) {
        out.Abandon();
        return analysis::file_errors::From_Errno(EIO).Description;
    }
    // Commit puts the complete file at the target; its error, if any, is the result.
    if (const auto e = out.Commit()) return e->Description;
    return std::nullopt;
}

}  // namespace

// Called from Load only for a plat::Printer device: its sheet is then saved and its target checked
// by the package's file routines.
void Use_Package_Files(plat::Printer& printer) {
    printer.Save_File = Save_Sheet_File;
    printer.Check_File = [](const std::string& to) -> std::optional<std::string> {
        if (const auto e = analysis::Check_Target(to)) return e->Description;
        return std::nullopt;
    };
}

// The caller owns the returned window.
std::unique_ptr<Print_Set> Program::Make_Print_Set(model::Model_Module& model, const Targets& targets) const {
    return std::make_unique<Print_Set>(model, targets);
}

// One caption per figure, in the order of the figure options; the array is built once.
const std::array<std::string, 6>& Print_Set::Captions() {
    static const std::array<std::string, 6> captions = {
        "Fig. 1  Deflection Angle Time Dependence Graph", "Fig. 2  Angular Velocity Time Dependence Graph",
        "Fig. 3  Deflection Angle and Angular Velocity Graph", "Fig. 4  Phase Diagram of the Pendulum",
        "Fig. 5  Energy Time Dependence Graph", "Fig. 6  Spatial Trajectory of the Pendulum's Bob"};
    return captions;
}

// Another device can be passed in; Load creates a plat::Printer only when none was given.
Print_Set::Print_Set(model::Model_Module& model, const Targets& targets, std::unique_ptr<plat::Print_Device> device)
    : M(model), S(model.S), targets_(targets), device_(std::move(device)) {}

Print_Set::~Print_Set() = default;

std::string Print_Set::Default_Header() const { return "Pendulum Driven by a Sinusoidal Torque"; }

// Builds every control once, at fixed twip positions, and wires handlers; Load calls it only on
// the first load.
void Print_Set::Build() {
    Set_Caption(" Pendulum -- Print Job");
    Set_Geometry_Twips(0, 0, 7920, 6900);
    Set_Back_Color(SILVER);
    Set_Dialog(true);
    QWidget* c = Client();
    Label1 = new plat::Label(c, "Choose a plot to send to your system printer:", 120, 60, 7000, 300);

    Frame3D1 = new plat::Frame(c, "What to print:", 120, 360, 3780, 4500);
    const char* figure_names[6] = {"Deflection Angle Plot", "Angular Velocity Plot", "Angle and Velocity",
                                   "Phase Diagram", "Energy Plot", "Spatial Trajectory"};
    // A sixth option shares the rows above the header box.
    const bool sixth = rules_.Curves_Option || rules_.Trajectory_Figure;
    // Six rows at 240 twips end where the header box starts (300 + 240 × 5 = 1500, ending at
    // 1740); five rows at 270 end at 1650.
    const int option_step = sixth ? 240 : 270;
    for (int i = 0; i < (rules_.Trajectory_Figure ? 6 : 5); ++i) {
        auto* o = new plat::Option_Button(Frame3D1, figure_names[i], 180, 300 + option_step * i, 3400, option_step);
        // Figure codes are 1-based: option i stands for figure i + 1, so the first option is
        // FIG_ANGLE.
        o->On_Click = [this, i] { Figure_Option_Click(i + 1); };
        Figure_Options[static_cast<size_t>(i)] = o;
    }
    if (rules_.Curves_Option)
        Option_Curves = new plat::Option_Button(Frame3D1, "Resonance Curves", 180, 300 + option_step * 5, 3400,
                                                option_step);
    Check_Header = new plat::Check_Box(Frame3D1, "Header  (type it below):", 180, 1740, 3400, 270);
    Text_Header = new plat::Text_Box(Frame3D1, "", 180, 2040, 3480, 360);
    Check_Caption = new plat::Check_Box(Frame3D1, "Caption  (type it below):", 180, 2520, 3400, 270);
    Text_Caption = new plat::Text_Box(Frame3D1, "", 180, 2820, 3480, 360);
    Check_Legend = new plat::Check_Box(Frame3D1, "Print Legend", 180, 3360, 3400, 270);
    Check_Values = new plat::Check_Box(Frame3D1, "Values of Parameters", 180, 3690, 3400, 270);
    Check_Header->On_Click = [this](bool on) { Header_Check_Click(on); };
    Check_Caption->On_Click = [this](bool on) { Caption_Check_Click(on); };
    Text_Header->On_Lost_Focus = [this] { Text_Lost_Focus(Text_Header); };
    Text_Caption->On_Lost_Focus = [this] { Text_Lost_Focus(Text_Caption); };

    Frame3D2 = new plat::Frame(c, "Scales and Setup", 4020, 360, 3780, 3600);
    new plat::Label(Frame3D2, "Time Scale:", 180, 330, 1080, 270);
    Text_Scal = new plat::Text_Box(Frame3D2, "10", 1260, 270, 600, 360);
    Spin_Scale = new plat::Spin_Button(Frame3D2, 1880, 270, 240, 360);
    new plat::Label(Frame3D2, "  (in periods)", 2160, 330, 1500, 270);
    // Only backspace (8) and digits pass; any other key is turned into 0 and dropped.
    Text_Scal->On_Key_Press = [](int key) { return (key == 8 || (key >= '0' && key <= '9')) ? key : 0; };
    // checking_ is raised while a message box is up, so the focus it takes does not rerun this
    // check.
    Text_Scal->On_Lost_Focus = [this] {
        if (!checking_) Scale_Lost_Focus();
    };
    Spin_Scale->On_Up = [this] { Scale_Spin(+1); };
    Spin_Scale->On_Down = [this] { Scale_Spin(-1); };
    // The marks' box goes above "Draw Harmonics" and moves the rows below
    // it down.
    const int shift = rules_.Trajectory_Figure ? 240 : 0;
    if (rules_.Trajectory_Figure)
        Check_Marks = new plat::Check_Box(Frame3D2, "Marks on Spatial Path", 180, 690, 3400, 270);
    Check_Harmonics = new plat::Check_Box(Frame3D2, "Draw Harmonics", 180, 720 + shift, 3400, 270);
    new plat::Label(Frame3D2, "Units:", 180, 1080 + shift, 700, 270);
    const char* unit_names[4] = {"cm", "inch", "point", "pixel"};
    for (int i = 0; i < 4; ++i) {
        // The units lie in a two-by-two grid: i % 2 picks the column, i / 2 the row, so "point" (i
        // = 2) goes to the left column's second row.
        auto* o = new plat::Option_Button(Frame3D2, unit_names[i], 900 + 1200 * (i % 2),
                                          1080 + shift + 270 * (i / 2), 1100, 270);
        o->On_Click = [this, i] { Unit_Click(i + 1); };
        Unit_Options[static_cast<size_t>(i)] = o;
    }
    // Each size row is a label and a box; keys pass through Size_Key, and leaving the box
    // validates it as the named size.
    const auto size_row = [&](const char* label, int top, plat::Text_Box*& box, analysis::Size_Box which) {
        new plat::Label(Frame3D2, label, 180, top + 30, 780, 270);
        box = new plat::Text_Box(Frame3D2, "", 960, top, 1000, 360);
        plat::Text_Box* b = box;
        box->On_Key_Press = [this, b](int key) { return Size_Key(b, key); };
        box->On_Lost_Focus = [this, which] {
            if (!checking_) Size_Lost_Focus(which);
        };
    };
    // Below the units the size rows close up where the marks' box took room.
    const int height_row = 2160 + shift * 5 / 6, margin_row = 2580 + shift * 2 / 3;
    size_row("Width: ", 1740 + shift, Text_Width, analysis::Size_Box::Width);
    size_row("Height:", height_row, Text_Height, analysis::Size_Box::Height);
    size_row("Margin:", margin_row, Text_Margin, analysis::Size_Box::Margin);
    Label_maxX = new plat::Label(Frame3D2, "", 2040, 1770 + shift, 1650, 270);
    Label_maxY = new plat::Label(Frame3D2, "", 2040, height_row + 30, 1650, 270);
    new plat::Label(Frame3D2, "(top, bottom)", 2040, margin_row + 30, 1650, 270);
    Check_Write = new plat::Check_Box(Frame3D2, "Write data to ASCII file", 180, 3120, 3400, 270);

    Command_Print = new plat::Command_Button(c, "&Go", 4020, 4080, 1800, 420);
    Command_More = new plat::Command_Button(c, "&More", 6000, 4080, 1800, 420);
    Command_Print->On_Click = [this] { Go_Click(); };
    Command_More->On_Click = [this] { More_Click(); };
    Frame3D3 = new plat::Frame(c, "Confirm when the plot is ready:", 4020, 4620, 3780, 900);
    Command_Eject = new plat::Command_Button(Frame3D3, "&Eject", 120, 330, 1680, 420);
    Command_Cancel = new plat::Command_Button(Frame3D3, "&Close", 1980, 330, 1680, 420);
    Command_Eject->On_Click = [this] { Eject_Click(); };
    Command_Cancel->On_Click = [this] { Close_Click(); };
    plat::Set_Skips_Checks(Command_Cancel);
    // Esc closes the window as Close does, a job running stopped first.
    plat::Click_On_Esc(Command_Cancel);

    Picture_Go = new plat::Picture(c);
    Picture_Go->Set_Twips_Geometry(120, 5040, 3780, 420);
    Picture_Go->Auto_Redraw = true;
    // The bar grows by a box a period: the screen follows it at a frame's pace.
    Picture_Go->Set_Screen_Interval(plat::PROGRESS_INTERVAL_MS);
    Label_Ready = new plat::Label(Picture_Go, "Wait, please...", 0, 60, 3780, 300);
    Label_Ready->Set_Alignment(plat::Align::Center);
    plat::Set_Fore_Color(Label_Ready, WHITE);
    Label_Time = new plat::Label(c, "0", 120, 5580, 3780, 300);

    QMenuBar* bar = Menu_Bar();
    QMenu* file = plat::Add_Menu(bar, "&File");
    // The menu items are kept so Set_Job_Controls can disable them while a job runs.
    Mnu_Setup = plat::Add_Item(file, rules_.Setup_Caption, [this] { Setup_Click(); });
    Mnu_Write = plat::Add_Item(file, rules_.Write_Caption, [this] { Write_Menu_Click(); });
    Mnu_Settings = plat::Add_Bar_Command(bar, "&Settings", [this] { Go_To(targets_.Settings_Modal); });
    Mnu_Options = plat::Add_Bar_Command(bar, "&Options", [this] { Go_To(targets_.Options_Modal); });
    plat::Add_Bar_Command(bar, "&Close", [this] { Close_Click(); });
    plat::Add_Bar_Command(bar, "&Help", [this] { Help_Click(); });
    Set_Help([this] { Help_Click(); });
}

// ---- load, activation, closing ------------------------------------------

void Print_Set::Reset_State() {
    // Returns every choice to its default on each load: an empty sheet, 10 periods, 10 × 3.3 cm
    // with a 2.5 cm margin, the first figure and the first unit.
    g_ = analysis::Print_Geometry{};
    g_.Page_Empty = true;
    periods_ = 10;
    stretch_count_ = 0;
    figures_.reset();
    width_text_ = num::Format(10, "#0.0#");
    height_text_ = num::Format(3.3, "#0.0#");
    margin_text_ = num::Format(2.5, "#0.0#");
    Text_Width->Set_Text(width_text_);
    Text_Height->Set_Text(height_text_);
    Text_Margin->Set_Text(margin_text_);
    Text_Scal->Set_Text("10");
    g_.Figure_Type = analysis::FIG_ANGLE;
    g_.Unit_Code = analysis::UNIT_CM;
    g_.Twips_Per_Unit = 568;
    // Signals are blocked so checking the option does not run Figure_Option_Click or Unit_Click
    // with their layout.
    Figure_Options[0]->blockSignals(true);
    Figure_Options[0]->Set_Checked(true);
    Figure_Options[0]->blockSignals(false);
    Unit_Options[0]->blockSignals(true);
    Unit_Options[0]->Set_Checked(true);
    Unit_Options[0]->blockSignals(false);
    header_text_ = Default_Header();
    Check_Header->Set_Checked(true);
    // The handlers are called directly to set the boxes' enabled state and colour to match the
    // ticks.
    Header_Check_Click(true);
    Text_Header->Set_Text(header_text_);
    Check_Caption->Set_Checked(false);
    Caption_Check_Click(false);
    Text_Caption->Set_Text("Fig. 1  Deflection Angle Time Dependence Plot");
    Check_Legend->Set_Checked(false);
    // The legend applies only to the combined and energy figures; Figure_Option_Click enables it
    // for those.
    Check_Legend->setEnabled(false);
    Check_Values->Set_Checked(false);
    Set_Progress_Idle();
    Label_Ready->hide();
    Label_Time->hide();
    Command_Eject->setEnabled(false);
    Command_More->setEnabled(false);
    Command_Print->setEnabled(true);
    Text_Margin->setEnabled(true);
    Set_Text_Color(Text_Margin, true);
    Check_Write->Set_Checked(false);
    Update_Harmonics_Box();
}

void Print_Set::Load() {
    plat::Set_Busy(true);
    // The motion behind is kept before anything can change it.
    Keep_Motion();
    if (!built_) {
        Build();
        built_ = true;
    }
    // The device is created once and kept across loads.
    if (!device_) device_ = std::make_unique<plat::Printer>();
    if (auto* printer = dynamic_cast<plat::Printer*>(device_.get())) Use_Package_Files(*printer);
    Reset_State();
    plat::Set_Busy(false);
    // The setup dialog comes before the window is shown; cancelling it gives the motion back and
    // unloads by code, which Query_Unload lets through.
    if (!device_->Setup_Dialog()) {
        // Cancelled before the window was ever shown: it does not open.
        Put_Back_Motion();
        Unload(plat::Unload_Reason::Code);
        return;
    }
    Print_Layout();
}

// ---- the motion of the window behind ---------------------------------------

Print_Set::Kept_Motion Print_Set::Take_Motion() const { return {S, S, S, S, S, S.Ring_Full, S.Steady_State}; }

// Each part of the shared state goes back from the snapshot; the steady-state flag only when this
// window cleared it, otherwise its current value stays.
void Print_Set::Put_Motion(const Kept_Motion& k) {
    static_cast<Motion_State&>(S) = k.Motion;
    static_cast<Run_Counters&>(S) = k.Counters;
    static_cast<Checkpoint&>(S) = k.Restore_Point;
    static_cast<Step_Constants&>(S) = k.Steps;
    static_cast<Scale_Limits&>(S) = k.Limits;
    S.Ring_Full = k.Ring_Full;
    if (steady_cleared_) S.Steady_State = k.Steady_State;
}

// Only the first call takes a snapshot; later calls keep it until Put_Back_Motion drops it.
void Print_Set::Keep_Motion() {
    if (kept_) return;
    kept_ = Take_Motion();
    steady_cleared_ = false;
}

void Print_Set::Put_Back_Motion() {
    if (!kept_) return;
    Put_Motion(*kept_);
    kept_.reset();
    steady_cleared_ = false;
}

// While a snapshot is held the states are swapped around the events: the job's state is set aside,
// the window behind runs its events on its own motion, its new state is kept again, and the job's
// state returns.
void Print_Set::Serve_Events() {
    if (!kept_) return plat::Do_Events();
    const Kept_Motion job = Take_Motion();
    Put_Motion(*kept_);
    plat::Do_Events();
    *kept_ = Take_Motion();
    Put_Motion(job);
}

// The box starts disabled; a steady state without a Fourier analysis is cleared, and
// steady_cleared_ notes it when a snapshot exists so Put_Motion gives the flag back.
void Print_Set::Update_Harmonics_Box() {
    Check_Harmonics->setEnabled(false);
    if (S.Fourier_Done == 0 && S.Steady_State != 0) {
        // The figures start from the initial state; the motion behind keeps
        // its steady state.
        S.Steady_State = FALSE_FLAG;
        steady_cleared_ = kept_.has_value();
    }
    // Harmonics are offered only in a steady state and only for the angle or velocity figure.
    if (S.Steady_State != 0 && (g_.Figure_Type == analysis::FIG_ANGLE || g_.Figure_Type == analysis::FIG_VELOCITY))
        Check_Harmonics->setEnabled(true);
}

bool Print_Set::Harmonics_Drawn() const {
    // All three are needed: the box enabled, ticked, and the steady state still set.
    return Check_Harmonics->isEnabled() && Check_Harmonics->Checked() && S.Steady_State != 0;
}

void Print_Set::Activate() {
    // A job in progress keeps its layout; the activation's steps follow
    // when it ends.
    away_ = false;
    if (job_.Running()) {
        // layout_waiting_ makes End_Job_Controls run this activation once the job ends.
        layout_waiting_ = true;
        return;
    }
    Keep_Motion();
    Set_Progress_Idle();
    Label_Ready->hide();
    Label_Time->hide();
    // A sheet that holds figures can be ejected whenever the window is
    // shown: closing the window kept it.
    Command_Eject->setEnabled(!g_.Page_Empty);
    Command_More->setEnabled(false);
    Command_Print->setEnabled(true);
    // The margin can be changed only while the sheet is empty.
    Text_Margin->setEnabled(g_.Page_Empty);
    Set_Text_Color(Text_Margin, g_.Page_Empty);
    Check_Write->Set_Checked(false);
    Update_Harmonics_Box();
    Print_Layout();
    plat::Set_Busy(false);
}

void Print_Set::Deactivate() {
    // Left for another window: the motion goes back to the window it belongs
    // to (a job running gives it back when it ends), and More has nothing to
    // go on with.
    away_ = true;
    if (job_.Running()) return;
    Command_More->setEnabled(false);
    Put_Back_Motion();
}

bool Print_Set::Query_Unload(plat::Unload_Reason reason) {
    // Unloading by code goes through; a user's close hides the window instead and keeps it loaded.
    if (reason == plat::Unload_Reason::Code) return true;
    Close_Click();
    return false;
}

void Print_Set::Close_Click() {
    // A figure or file in progress stops before the window goes; the sheet
    // and its document stay open.
    job_.Request_Stop();
    Hide();
    away_ = true;
    // With a job running, the motion comes back in End_Job_Controls, since away_ is set.
    if (!job_.Running()) Put_Back_Motion();
}

// ---- layout ----------------------------------------------------------------

void Print_Set::Show_Layout_Texts(const analysis::Box_Texts& t) {
    Text_Width->Set_Text(t.Width);
    Text_Height->Set_Text(t.Height);
    Text_Margin->Set_Text(t.Margin);
    Label_maxX->Set_Text(t.Max_X);
    Label_maxY->Set_Text(t.Max_Y);
}

void Print_Set::Print_Layout() {
    // The paper's size and resolution come from the device on each layout, so a change in the
    // setup dialog shows here.
    analysis::Printer_Paper paper;
    paper.Width_Twips = device_->Paper_Width_Twips();
    paper.Height_Twips = device_->Paper_Height_Twips();
    paper.Twips_Per_Pixel_X = device_->Twips_Per_Pixel_X();
    paper.Twips_Per_Pixel_Y = device_->Twips_Per_Pixel_Y();
    const analysis::Layout_Result r = analysis::Layout(g_, paper, width_text_, height_text_, margin_text_, periods_,
                                                       Sampling(), num::Decimal_Separator());
    // Texts that cannot be read send the user to the setup dialog, whose cancel closes the window.
    if (r.Status == analysis::Layout_Status::Bad_Text) {
        Print_Setup_Dialog();
        return;
    }
    Text_Margin->setEnabled(g_.Page_Empty);
    Show_Layout_Texts(r.Texts);
    // The bar is split into one box per period: 252 pixels and 10 periods give 25-pixel boxes; the
    // divisor is at least 1.
    progress_step_ = Picture_Go->Pixel_Width() / std::max<int32_t>(1, g_.Periods);
    if (r.Status == analysis::Layout_Status::No_Space)
        plat::Msg_Box(NO_SPACE, "Print Setup", plat::Msg_Icon::Stop);
}

void Print_Set::Print_Setup_Dialog() {
    // Cancelling setup closes the window.
    if (!device_->Setup_Dialog()) Close_Click();
}

void Print_Set::Setup_Click() {
    if (job_.Running()) return;
    Print_Setup_Dialog();
    // The layout is redone only while the window is shown.
    if (isVisible()) Print_Layout();
}

// ---- options and boxes -----------------------------------------------------

void Print_Set::Figure_Option_Click(int figure_type) {
    if (job_.Running()) return;
    // Only the figures the window offers.
    const int last = rules_.Trajectory_Figure ? analysis::FIG_TRAJECTORY : analysis::FIG_ENERGY;
    // Codes outside 1 to the last figure offered are ignored.
    if (figure_type < analysis::FIG_ANGLE || figure_type > last) return;
    g_.Figure_Type = figure_type;
    Text_Caption->Set_Text(Figure_Caption(figure_type));
    Print_Layout();
    Label_Time->Set_Text("0");
    if (rules_.Options_Show_Time) Label_Time->show();
    // The legend box is ticked and enabled together, only for the combined and energy figures.
    const bool legend = figure_type == analysis::FIG_ANGVEL || figure_type == analysis::FIG_ENERGY;
    Check_Legend->Set_Checked(legend);
    Check_Legend->setEnabled(legend);
    if (rules_.Options_Set_Harmonics)
        Check_Harmonics->setEnabled(S.Steady_State != 0 &&
                                    (figure_type == analysis::FIG_ANGLE || figure_type == analysis::FIG_VELOCITY));
    Label_Ready->hide();
    Set_Progress_Idle();
    Command_Print->setEnabled(true);
    Command_More->setEnabled(false);
    // When the figure was chosen other than by its option, the option is checked silently so its
    // handler does not run again.
    plat::Option_Button* option = Figure_Options[static_cast<size_t>(figure_type - 1)];
    if (option && !option->Checked()) {
        option->blockSignals(true);
        option->Set_Checked(true);
        option->blockSignals(false);
    }
}

void Print_Set::Unit_Click(int unit_code) {
    if (job_.Running()) return;
    // Set_Units rewrites the boxes in the new unit; those texts become the accepted ones.
    const analysis::Box_Texts t = analysis::Set_Units(g_, unit_code, num::Decimal_Separator());
    Show_Layout_Texts(t);
    width_text_ = t.Width;
    height_text_ = t.Height;
    margin_text_ = t.Margin;
    if (!Unit_Options[static_cast<size_t>(unit_code - 1)]->Checked()) {
        Unit_Options[static_cast<size_t>(unit_code - 1)]->blockSignals(true);
        Unit_Options[static_cast<size_t>(unit_code - 1)]->Set_Checked(true);
        Unit_Options[static_cast<size_t>(unit_code - 1)]->blockSignals(false);
    }
}

void Print_Set::Header_Check_Click(bool ticked) {
    Text_Header->setEnabled(ticked);
    Set_Text_Color(Text_Header, ticked);
}

void Print_Set::Caption_Check_Click(bool ticked) {
    Text_Caption->setEnabled(ticked);
    Set_Text_Color(Text_Caption, ticked);
    // Ticking the caption box replaces any typed caption with the figure's own.
    if (ticked) Print_Show_Caption();
}

void Print_Set::Print_Show_Caption() { Text_Caption->Set_Text(Figure_Caption(g_.Figure_Type)); }

void Print_Set::Text_Lost_Focus(plat::Text_Box* box) {
    plat::Surface& page = device_->Page();
    // The limit is 80% of the page width in printer pixels: 12000 twips at 10 twips per pixel give
    // 1200 pixels, so 960; the text is kept either way.
    const double limit = 0.8 * g_.Page_Width / std::max<int32_t>(1, g_.Printer_Twips_X);
    if (page.Text_Width(analysis::To_File_Chars(box->Text())) > limit)
        plat::Msg_Box("Caption too long!", "Warning!", plat::Msg_Icon::Exclamation, plat::Msg_Buttons::OK_Cancel);
}

int Print_Set::Size_Key(plat::Text_Box* box, int key) const {
    // Backspace and digits pass, and one decimal separator: with "3.3" in the box a second
    // separator is dropped.
    if (key == 8 || (key >= '0' && key <= '9')) return key;
    const char sep = num::Decimal_Separator();
    if (key == sep && box->Text().find(sep) == std::string::npos) return key;
    return 0;
}

void Print_Set::Size_Lost_Focus(analysis::Size_Box which) {
    if (job_.Running()) return;
    plat::Text_Box* box = which == analysis::Size_Box::Width    ? Text_Width
                          : which == analysis::Size_Box::Height ? Text_Height
                                                                : Text_Margin;
    // accepted refers to the stored text of the same box, so the verdict can put it back or
    // replace it.
    std::string& accepted = which == analysis::Size_Box::Width    ? width_text_
                            : which == analysis::Size_Box::Height ? height_text_
                                                                  : margin_text_;
    const std::string text = box->Text();
    analysis::Box_Verdict v = analysis::Check_Size_Box(which, text, g_, Sampling(), num::Decimal_Separator());
    if (v.Too_Wide && !rules_.Too_Wide_Text.empty()) v.Message = rules_.Too_Wide_Text;
    if (v.Too_Wide && !rules_.Too_Wide_Title.empty()) v.Title = rules_.Too_Wide_Title;
    // A rejected text is put back before the message is shown.
    if (v.Action == analysis::Box_Action::Put_Back) box->Set_Text(accepted);
    if (!v.Message.empty()) {
        // checking_ keeps the focus taken by the message box from running this check again.
        checking_ = true;
        plat::Msg_Box(v.Message, v.Title, plat::Msg_Icon::Stop);
        checking_ = false;
    }
    if (v.Focus_Back) box->setFocus();
    switch (v.Action) {
        case analysis::Box_Action::Accept:
            accepted = text;
            Print_Layout();
            break;
        // Accepted without a new layout: only the stored text changes.
        case analysis::Box_Action::Accept_No_Layout: accepted = text; break;
        default: break;
    }
}

void Print_Set::Scale_Lost_Focus() {
    if (job_.Running()) return;
    const analysis::Periods_Verdict v = analysis::Check_Periods(Text_Scal->Text(), g_, Sampling());
    if (!v.Accepted) {
        checking_ = true;
        // A range problem gets the program's own title, if any, and an information icon; other
        // problems a stop icon.
        const bool range = v.Title == "TIME SCALE";
        plat::Msg_Box(v.Message, range && !rules_.Periods_Title.empty() ? rules_.Periods_Title : v.Title,
                      range ? plat::Msg_Icon::Information : plat::Msg_Icon::Stop);
        checking_ = false;
        Text_Scal->setFocus();
        return;
    }
    if (v.Periods != periods_) {
        periods_ = v.Periods;
        // The box is rewritten with a leading space only when the count changed.
        Text_Scal->Set_Text(" " + std::to_string(periods_));
    }
    Print_Layout();
}

void Print_Set::Scale_Spin(int delta) {
    if (job_.Running()) return;
    // The spin only edits the text, within 1 to MAX_PRINT_PERIODS: down from 1 and up from the
    // maximum do nothing; periods_ changes only when the box loses focus.
    const int32_t n = num::nint(num::read_plain(Text_Scal->Text()));
    if (delta < 0 && n >= 2) Text_Scal->Set_Text(" " + std::to_string(n - 1));
    if (delta > 0 && n <= analysis::MAX_PRINT_PERIODS - 1) Text_Scal->Set_Text(" " + std::to_string(n + 1));
    Text_Scal->setFocus();
}

// ---- the progress bar and the job's controls -------------------------------

void Print_Set::Set_Progress_Idle() { Picture_Go->Set_Back_Color(SILVER); }
void Print_Set::Set_Progress_Working() { Picture_Go->Set_Back_Color(WHITE); }

void Print_Set::Progress_Box(int32_t k) {
    // Box k (1-based) covers pixels (k - 1) × step to k × step: with a 25-pixel step the third box
    // spans 50 to 75.
    Picture_Go->Box((k - 1) * progress_step_, 0, k * progress_step_, Picture_Go->Pixel_Height(), BLUE, true);
}

void Print_Set::Set_Job_Controls(bool running) {
    const bool on = !running;
    for (auto* o : Figure_Options)
        if (o) o->setEnabled(on);
    if (Check_Marks) Check_Marks->setEnabled(on);
    if (Option_Curves) Option_Curves->setEnabled(on);
    for (auto* o : Unit_Options) o->setEnabled(on);
    Text_Width->setEnabled(on);
    Text_Height->setEnabled(on);
    // The margin stays locked after a job when the sheet already holds figures.
    Text_Margin->setEnabled(on && g_.Page_Empty);
    Text_Scal->setEnabled(on);
    Spin_Scale->setEnabled(on);
    Check_Write->setEnabled(on);
    Mnu_Setup->setEnabled(on);
    Mnu_Write->setEnabled(on);
    Mnu_Settings->setEnabled(on);
    Mnu_Options->setEnabled(on);
    if (running) {
        Command_Eject->setEnabled(false);
        Command_More->setEnabled(false);
    } else {
        // More is not re-enabled here; each caller decides it.
        Command_Eject->setEnabled(!g_.Page_Empty);
    }
}

// Order matters: controls back on, the motion returned if the window was left, a held activation
// rerun, then a waiting program end resumed.
void Print_Set::End_Job_Controls() {
    Set_Job_Controls(false);
    plat::Set_Busy(false);
    // Left while the job ran: the motion goes back now.
    if (away_) Put_Back_Motion();
    if (layout_waiting_) {
        layout_waiting_ = false;
        if (isVisible() && !away_) Activate();
    }
    Resume_End();
}

// ---- preparing the motion --------------------------------------------------

void Print_Set::Print_Prepare() {
    // The restore point becomes the initial state, where every other path
    // starts the motion; the pre-run from it sets the scales.
    const double start = M.Start_Angle(S.Angle0);
    S.Saved_Angle = start;
    S.Saved_Velocity = S.Velocity0;
    // The pre-run covers the figure's periods.
    M.Auto_Scale(static_cast<Integer>(g_.Periods));
    // With custom scales, the user's maxima stand in for the automatic ones; the velocity is
    // divided by Drive_Freq into model units.
    if (S.Auto_Scale_On == 0 && Custom_Scales_Print()) {
        S.Auto_Max_Angle = S.Custom_Max_Angle;
        S.Auto_Max_Velocity = static_cast<Single>(S.Custom_Max_Velocity / S.Drive_Freq);
        S.Angle_Label_Deg = num::nint64(static_cast<double>(S.Custom_Max_Angle) * 180 / S.Pi);
    }
    // Harmonics widen the scales only when they are drawn: those left from
    // another motion's analysis say nothing about this one. The labels print
    // the maxima the curves are scaled to.
    scales_ = analysis::Scales_For(S, g_.Half_Height, g_.Plot_Width, g_.Figure_Type, Harmonics_Drawn());
    S.Angle_Label_Deg = scales_.Angle_Label_Deg;
    S.Auto_Max_Velocity = scales_.Max_Velocity;
    // Twenty steps per block, and the step divides each sample's share of 2π by 20: 50 samples per
    // period give 2π / 1000.
    S.Anim_Block_Steps = 20;
    M.Set_Anim_Step(S.Two_Pi / std::max<int32_t>(1, g_.Samples_Per_Period) / 20);
    // The drive restarts at phase zero with the motion.
    S.Drive_Factor = 0;
    S.Drive_Phase = 0;
    S.Angle = start;
    S.Velocity = S.Velocity0;
    // A steady state starts instead from the values stored for the spectrum.
    if (S.Steady_State != 0) {
        S.Angle = S.Spectr_Start_Angle;
        S.Velocity = S.Spectr_Start_Velocity;
    }
    Set_Progress_Working();
}

std::unique_ptr<Print_Figures> Print_Set::Make_Figures(plat::Surface& page) {
    return std::make_unique<Print_Figures>(M, page);
}

// Centres a width in pixels in the plot area: Plot_Left 100, Plot_Width 800 and w 400 give 300; a
// negative result is centred on the page instead, and then clamped to 0.
int32_t Print_Set::Centred_X(double w) const {
    int32_t x = num::nint(g_.Plot_Left + (g_.Plot_Width - w) / 2);
    if (x < 0) x = num::nint((static_cast<double>(g_.Page_Width / g_.Printer_Twips_X) - w) / 2);
    if (x < 0) x = 0;
    return x;
}

void Print_Set::Print_Header() {
    plat::Surface& P = device_->Page();
    // The header text is kept so the box shows it again later.
    header_text_ = Text_Header->Text();
    const std::string text = analysis::To_File_Chars(header_text_);
    Set_Line_Font(Print_Line::Header, text);
    const int32_t x = Centred_X(P.Text_Width(text));
    // On a sheet already used the header starts 400 twips lower; an empty header prints nothing
    // and does not advance.
    if (!g_.Page_Empty) g_.Page_Y += 400;
    if (!text.empty()) {
        P.Current_X = x;
        // Page_Y is in twips; the page's position is in printer pixels.
        P.Current_Y = g_.Page_Y / g_.Printer_Twips_Y;
        P.Print(text);
        g_.Page_Y += 1000;
    }
    P.Font.Size = 10;
}

void Print_Set::Print_Caption() {
    plat::Surface& P = device_->Page();
    const std::string text = analysis::To_File_Chars(Text_Caption->Text());
    Set_Line_Font(Print_Line::Caption, text);
    const int32_t x = Centred_X(P.Text_Width(text));
    // The caption's place is fixed below the plot: top 2000 twips, half height 100 pixels at 10
    // twips per pixel give 2000 + 2000 + 600 = 4600.
    g_.Page_Y = plot_top_saved_ + 2 * g_.Half_Height * g_.Printer_Twips_Y + 600;
    if (Check_Caption->Checked() && !text.empty()) {
        P.Current_X = x;
        P.Current_Y = g_.Page_Y / g_.Printer_Twips_Y;
        P.Print(text);
        // With the values line to follow, that line advances the page instead.
        if (!Check_Values->Checked()) g_.Page_Y += 1000;
    }
    P.Font.Size = 10;
}

void Print_Set::Set_Line_Font(Print_Line line, const std::string& /*text*/) {
    plat::Surface& P = device_->Page();
    switch (line) {
        case Print_Line::Header: P.Font = {"Arial", 15, false, false}; break;
        case Print_Line::Caption: P.Font = {"Times New Roman", 12, false, false}; break;
        case Print_Line::Values: P.Font = {"Times New Roman", 8, false, false}; break;
    }
}

std::string Print_Set::Values_Line() const {
    // Without friction the line opens "(no friction" and shows no quality.
    const std::string head = S.Friction_On != 0 ? "(quality " + S.Q_Text : std::string("(no friction");
    return head + ",  driving freq. " + S.Freq_Text + ", driving ampl. " + S.Ampl_Text + ", initial defl. " +
           S.Angle0_Text + " degr., init. ang. velocity " + S.Velocity0_Text + ")";
}

void Print_Set::Print_Values() {
    plat::Surface& P = device_->Page();
    const std::string text = analysis::To_File_Chars(Values_Line());
    Set_Line_Font(Print_Line::Values, text);
    const int32_t x = Centred_X(P.Text_Width(text));
    // 350 twips above the values line, 1000 below it.
    g_.Page_Y += 350;
    P.Current_X = x;
    P.Current_Y = g_.Page_Y / g_.Printer_Twips_Y;
    P.Print(text);
    g_.Page_Y += 1000;
}

// ---- Go, More, Eject -------------------------------------------------------

void Print_Set::Printer_Failed(const std::string& error) {
    // The document is broken: it is dropped and the sheet starts afresh.
    plat::Msg_Box(error + "\n" + PRINTER_PROBLEM, "Print Job", plat::Msg_Icon::Exclamation);
    // The document is aborted before the sheet is marked empty and the figure routine dropped.
    device_->Abort_Doc();
    g_.Page_Empty = true;
    figures_.reset();
    Set_Progress_Idle();
    Label_Ready->hide();
    Label_Time->hide();
    Command_Eject->setEnabled(false);
    Command_More->setEnabled(false);
    Command_Print->setEnabled(true);
    Set_Job_Controls(false);
    Print_Layout();
}

// After a figure routine: true when the figure ended early (a stop, or the
// printer failed) and its job is over.
bool Print_Set::Job_Stopped_Or_Failed() {
    const std::string failure = device_->Failure();
    // A printer failure is handled before a stop request.
    if (!failure.empty()) {
        Printer_Failed(failure);
        return true;
    }
    if (!job_.Stop_Requested()) return false;
    // Stopped by closing or quitting: the frame stays as far as it was drawn,
    // and the next element goes below it.
    g_.Page_Y = plot_top_saved_ + 2 * g_.Half_Height * g_.Printer_Twips_Y + 500;
    Label_Ready->hide();
    Command_Print->setEnabled(true);
    // The partial figure is on the sheet, so it can be ejected.
    Command_Eject->setEnabled(true);
    Command_More->setEnabled(false);
    return true;
}

bool Print_Set::Sheet_Takes_Figures() {
    // A finished document refuses more figures until it is ejected.
    if (!device_->Doc_Finished()) return true;
    plat::Msg_Box(SHEET_FINISHED, "Print Job", plat::Msg_Icon::Exclamation);
    return false;
}

void Print_Set::Go_Click() {
    if (job_.Running() || !Command_Print->isEnabled()) return;
    // Writing a data file does not use the sheet, so a finished sheet does not stop it.
    if (!Check_Write->Checked() && !Sheet_Takes_Figures()) return;
    // The run handle is held until Go_Click returns; a job already running refuses a second one.
    auto run = job_.Start();
    if (!run) return;
    // Fewer than one sample per period: the plot is too narrow for the periods asked.
    if (g_.Samples_Per_Period < 1) {
        plat::Msg_Box("The plot is too narrow for this time scale: every sample needs a pixel!", "Warning!",
                      plat::Msg_Icon::Stop);
        return;
    }
    Set_Job_Controls(true);
    plat::Set_Busy(true);
    Command_Print->setEnabled(false);
    Label_Ready->hide();
    Label_Time->Set_Text("0");
    Label_Time->show();
    Set_Progress_Working();
    stretch_count_ = 0;
    Keep_Motion();
    Print_Prepare();
    // The data file replaces the figure: the page is untouched and the job ends here.
    if (Check_Write->Checked()) {
        if (Confirm_Write()) {
            Write_Data_File();
        } else {
            Check_Write->Set_Checked(false);
            Command_Print->setEnabled(true);
            Label_Time->hide();
        }
        End_Job_Controls();
        return;
    }
    plat::Surface& page = device_->Page();
    if (Check_Header->Checked()) {
        Print_Header();
        // The header is printed once: the box is unticked so later figures on the sheet do not
        // repeat it.
        Check_Header->Set_Checked(false);
    }
    // The sheet counts as used before drawing starts; a printer failure resets it.
    g_.Page_Empty = false;
    figures_ = Make_Figures(page);
    figures_->F.Figure_Type = g_.Figure_Type;
    figures_->F.L = g_.Plot_Left;
    figures_->F.H = g_.Half_Height;
    figures_->F.W = g_.Plot_Width;
    figures_->F.S = g_.Samples_Per_Period;
    figures_->F.N = g_.Periods;
    figures_->F.Period_Twips = g_.Period_Twips;
    figures_->F.Twips_X = g_.Printer_Twips_X;
    figures_->F.Twips_Y = g_.Printer_Twips_Y;
    figures_->F.Page_Width = g_.Page_Width;
    figures_->F.Angle_Scale = scales_.Angle_Scale;
    figures_->F.Velocity_Scale = scales_.Velocity_Scale;
    figures_->F.Energy_Scale = scales_.Energy_Scale;
    figures_->F.Harmonics = Harmonics_Drawn();
    figures_->F.Path_Marks = Check_Marks && Check_Marks->Checked();
    // Called as each period starts: events are served with the motion swapped, and the time shows
    // the total periods, so period 3 of the second stretch of 10 reads 13; false ends the drawing.
    figures_->On_Period_Start = [this](int32_t k) {
        Serve_Events();
        Label_Time->Set_Text(std::to_string(k + stretch_count_ * g_.Periods));
        // A printer that failed draws nothing more: the figure is abandoned.
        return !job_.Stop_Requested() && device_->Failure().empty();
    };
    figures_->On_Period_Done = [this](int32_t k) { Progress_Box(k); };
    if (Check_Legend->Checked()) {
        figures_->F.Page_Width = g_.Page_Width;
        // The legend goes above the plot and moves the page position below it.
        g_.Page_Y = figures_->Legend(g_.Page_Y);
    }
    figures_->F.T = g_.Page_Y / g_.Printer_Twips_Y;
    // The plot's top is kept for the caption, a stop and More.
    plot_top_saved_ = g_.Page_Y;
    figures_->F.Stretch_Count = 0;
    figures_->Draw_Figure();
    if (Job_Stopped_Or_Failed()) {
        End_Job_Controls();
        return;
    }
    figures_->Axes();
    stretch_count_ = 1;
    plot_top_saved_ = g_.Page_Y;
    if (Check_Caption->Checked()) Print_Caption();
    else g_.Page_Y += 2 * g_.Half_Height * g_.Printer_Twips_Y;
    if (Check_Values->Checked()) Print_Values();
    else g_.Page_Y += rules_.Skip_Without_Values;
    if (const std::string failure = device_->Failure(); !failure.empty()) {
        Printer_Failed(failure);
        End_Job_Controls();
        return;
    }
    Label_Ready->Set_Text("Ready");
    Label_Ready->show();
    if (rules_.Figure_Clears_Ring) S.Ring_Full = 0;
    End_Job_Controls();
    Command_Eject->setEnabled(true);
    // More is offered only while the motion snapshot exists, that is while the window was not
    // left.
    Command_More->setEnabled(kept_.has_value());
}

void Print_Set::More_Click() {
    // The printed motion it goes on with is gone once the window was left.
    if (job_.Running() || !figures_ || !kept_ || !Command_More->isEnabled()) return;
    if (!Sheet_Takes_Figures()) return;
    auto run = job_.Start();
    if (!run) return;
    Set_Job_Controls(true);
    plat::Set_Busy(true);
    Command_Print->setEnabled(false);
    Command_More->setEnabled(false);
    Label_Ready->hide();
    Set_Progress_Working();
    // The page position is kept, so the caption and values already printed stay where they are.
    const int32_t kept = g_.Page_Y;
    g_.Page_Y = plot_top_saved_;
    figures_->F.T = g_.Page_Y / g_.Printer_Twips_Y;
    // stretch_count_ tells the figure which stretch it draws: 1 after Go, 2 after the first More.
    figures_->F.Stretch_Count = stretch_count_;
    figures_->Draw_Figure();
    g_.Page_Y = kept;
    if (const std::string failure = device_->Failure(); !failure.empty()) {
        Printer_Failed(failure);
        End_Job_Controls();
        return;
    }
    ++stretch_count_;
    const bool stopped = job_.Stop_Requested();
    Label_Ready->Set_Text("Ready");
    // After a stop "Ready" is hidden and More stays off.
    Label_Ready->setVisible(!stopped);
    End_Job_Controls();
    Command_Eject->setEnabled(true);
    Command_More->setEnabled(!stopped && kept_.has_value());
}

void Print_Set::Eject_Click() {
    if (job_.Running() || ejecting_) return;
    // An empty sheet is not ejected; the layout is redone.
    if (g_.Page_Empty) {
        Print_Layout();
        return;
    }
    Eject_Sheet();
    // A program end waiting on the job resumes after the eject.
    Resume_End();
}

bool Print_Set::Eject_Sheet() {
    // ejecting_ blocks a second eject and makes Finish_Sheet defer.
    ejecting_ = true;
    plat::Set_Busy(true);
    Set_Progress_Working();
    Label_Ready->Set_Text("Wait, please...");
    Label_Ready->show();
    // Events run once so the "Wait, please..." text shows before the device calls.
    plat::Do_Events();
    // The page ends, then the job; a failure of either is shown and the
    // next step goes on.
    if (const std::optional<std::string> error = device_->New_Page())
        plat::Msg_Box(*error + "\n" + PRINTER_PROBLEM, "Print Job", plat::Msg_Icon::Exclamation);
    const std::optional<std::string> error = device_->End_Doc();
    // Not handed over (its name cancelled, its file not written): the sheet
    // stays with its figures, to be ejected again.
    const bool kept = device_->Holds_Doc();
    if (error)
        plat::Msg_Box(*error + "\n" + PRINTER_PROBLEM + (kept ? std::string("\n") + SHEET_KEPT : std::string()),
                      "Print Job", plat::Msg_Icon::Exclamation);
    ejecting_ = false;
    Set_Progress_Idle();
    Label_Ready->hide();
    plat::Set_Busy(false);
    // A sheet still held keeps its figures and Eject; false tells Finish_Sheet it was not handed
    // over.
    if (kept) {
        Command_Eject->setEnabled(true);
        return false;
    }
    Sheet_Gone();
    return true;
}

void Print_Set::Sheet_Gone() {
    Set_Progress_Idle();
    Label_Ready->hide();
    Label_Time->hide();
    Command_Eject->setEnabled(false);
    Command_More->setEnabled(false);
    Command_Print->setEnabled(true);
    g_.Page_Empty = true;
    // A figure routine that a job still runs keeps its own until it ends.
    if (!job_.Running()) figures_.reset();
    Text_Margin->setEnabled(true);
    Set_Text_Color(Text_Margin, true);
    // The next sheet starts at its top margin.
    Print_Layout();
}

// True when the program may end: nothing to keep, the sheet handed over, or dropped on No; Cancel
// or a kept sheet gives false.
bool Print_Set::Finish_Sheet() {
    // Nothing on the sheet (a job stopped before it drew): nothing to keep.
    if (!device_ || g_.Page_Empty || !device_->Holds_Doc()) return true;
    // A running job or eject is asked to stop; Resume_End brings this back once it has.
    if (job_.Running() || ejecting_) {
        // The job stops first, its figure kept as far as it was drawn; the
        // sheet is seen to once it has, and the program ends then.
        job_.Request_Stop();
        end_waiting_ = true;
        return false;
    }
    bool handed_over = true;
    if (device_->Asks_Name()) {
        switch (plat::Msg_Box(SAVE_AT_END, "Print Job", plat::Msg_Icon::Question, plat::Msg_Buttons::Yes_No_Cancel)) {
            case plat::Msg_Answer::Yes: handed_over = Eject_Sheet(); break;
            case plat::Msg_Answer::No:
                device_->Abort_Doc();
                Sheet_Gone();
                break;
            default: handed_over = false; break;
        }
    } else {
        // To the printer, or to the file named in the printer dialog, as a
        // printer prints the job still open when its program ends.
        handed_over = Eject_Sheet();
    }
    // This answer stands for a second end asked for while it was given.
    end_waiting_ = false;
    return handed_over;
}

void Print_Set::Resume_End() {
    if (!end_waiting_) return;
    end_waiting_ = false;
    // Deferred until the current handler has returned; the sheet may ask again before the program
    // ends.
    QTimer::singleShot(0, this, [this] {
        if (Finish_Sheet() && M.Ui) M.Ui->End_Program();
    });
}

// ---- the motion data file --------------------------------------------------

analysis::Motion_Request Print_Set::Make_Motion_Request() const {
    analysis::Motion_Request r;
    r.Periods = g_.Periods;
    r.Samples_Per_Period = g_.Samples_Per_Period;
    // A trailer is written only with the values box ticked.
    r.With_Trailer = Check_Values->Checked();
    return r;
}

void Print_Set::Write_Data_File() {
    const auto cancelled = [this] {
        Command_Print->setEnabled(true);
        Label_Ready->hide();
        Label_Time->hide();
        Set_Progress_Idle();
    };
    // The first attempt uses the motion Go prepared; every retry prepares it again from the start.
    bool fresh = true;  // the motion stands at its start
    for (;;) {
        const std::optional<std::string> answer =
            plat::Input_Box(std::string(analysis::MOTION_NAME_PROMPT), std::string(analysis::MOTION_NAME_TITLE),
                            std::string(analysis::MOTION_DEFAULT_NAME));
        // Cancel ends the operation; an empty name asks again.
        if (!answer) return cancelled();
        const std::string name = *answer;
        // A name of spaces only asks again.
        if (name.find_first_not_of(' ') == std::string::npos) continue;
        std::error_code ec;
        // An error while checking counts as no file, with no overwrite question.
        if (std::filesystem::exists(name, ec)) {
            const plat::Msg_Answer a =
                plat::Msg_Box(analysis::Motion_Overwrite_Question(name), std::string(analysis::MOTION_OVERWRITE_TITLE),
                              plat::Msg_Icon::Exclamation, plat::Msg_Buttons::Yes_No_Cancel);
            // No asks for another name; Cancel ends; Yes writes over the file.
            if (a == plat::Msg_Answer::No) continue;
            if (a == plat::Msg_Answer::Cancel) return cancelled();
        }
        // A second attempt starts the motion from the beginning again.
        if (!fresh) Print_Prepare();
        fresh = false;
        Label_Time->Set_Text("0");
        const analysis::Motion_Result r = analysis::Write_Motion_Data(
            name, M, Make_Motion_Request(), [this](int periods_done, bool at_period_end) {
                if (at_period_end) {
                    Progress_Box(periods_done);
                    Label_Time->Set_Text(std::to_string(periods_done));
                }
                Serve_Events();
                return !job_.Stop_Requested();
            });
        if (r.Status == analysis::Motion_Status::Stopped) return cancelled();
        if (r.Status == analysis::Motion_Status::Failed) {
            plat::Msg_Box(r.Message.Text, r.Message.Title, plat::Msg_Icon::Exclamation);
            // A failed write shows its message and asks for a name again.
            continue;
        }
        Check_Write->Set_Checked(false);
        // The full bar turns blue to show the file is written.
        Picture_Go->Set_Back_Color(BLUE);
        Label_Ready->Set_Text("Ready");
        Label_Ready->show();
        Command_Print->setEnabled(true);
        return;
    }
}

// ---- menus -----------------------------------------------------------------

std::string Print_Set::Write_Info_Opening() {
    return "Instead of printing, the data obtained\n"
           "can be written to an ASCII file\n"
           "for later use in other programs.\n"
           "Choose the width and the time scale\n"
           "and click the button <Go>.\n"
           "The columns in the file are: time,\n"
           "deflection angle, angular velocity,";
}

std::string Print_Set::Write_Info_Text() const {
    // The opening lines are completed by the energy columns.
    return Write_Info_Opening() + "\nkinetic, potential and full energy.";
}

void Print_Set::Write_Menu_Click() {
    if (job_.Running()) return;
    // OK ticks the write box, so the next Go writes a file instead of printing.
    if (plat::Msg_Box(Write_Info_Text(), "Print Job", plat::Msg_Icon::Information, plat::Msg_Buttons::OK_Cancel) ==
        plat::Msg_Answer::OK)
        Check_Write->Set_Checked(true);
}

void Print_Set::Help_Click() { Help_Printing(); }

}  // namespace views
