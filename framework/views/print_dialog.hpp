// PrintSet, the print window: it integrates the motion again from the initial
// conditions (or from the start of the steady period that Phase found) and
// prints one of five figures, or writes the same samples to the motion data
// file. Figures stack down the sheet (header, legend, frame, caption, line of
// parameter values) until the user ejects it; "More" draws the next drive
// periods of the same motion over the last frame.
//
// The window is modeless and only hides when closed: the sheet, its position
// and the open document stay. While a figure or the data file is produced,
// the controls that would start a second job or change its layout wait, and
// closing the window or quitting stops the job first.
//
// A sheet with figures stays until it is handed over or the user drops it:
// Eject is enabled whenever the sheet holds figures, a cancelled file name
// or a file that could not be written leaves the sheet with its figures,
// and the program's end (Finish_Sheet) sends it to the printer or to the
// file named in the printer dialog, or else asks whether to save it.
//
// Printing changes nothing of the motion of the window it stands over. The
// figures and the data file integrate the shared motion from their own start
// while the print window is the active one; it keeps what it may change of
// that window's motion (the motion, counters, restore point and its history,
// steps, scales, the ring's history mark and the steady state it clears) and
// puts it back when the user leaves it for another window (the view behind
// it, Settings, Options) or closes it: that window then goes on by its own
// rule from where it stood. While a job serves events the shared motion is
// that window's too, and a job that runs on when the print window was left
// gives it back at its end.
//
// A program whose printing differs overrides the hooks: its preparation of
// the motion and scales, its layout rules, its figure routines (through
// Make_Figures), its header, caption and parameter line, and its data rows.
// Its sampling, its marks and whether the custom maxima print are numbers of
// the model's Program_Config; what its figure options do is its Print_Rules,
// set by its window's constructor.
#pragma once

#include <QAction>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "controls.hpp"
#include "events.hpp"
#include "form.hpp"
#include "model_module.hpp"
#include "motion_file.hpp"
#include "picture.hpp"
#include "print_device.hpp"
#include "print_figures.hpp"
#include "print_layout.hpp"
#include "targets.hpp"

namespace plat {
class Printer;
}

namespace views {

// The system printer writes its sheets as every file of the package is
// written (a temporary file beside the target, renamed over it when
// complete; a pipe, a link loop or a write-protected file refused, a device
// written in place), and its dialog refuses a file by the same rule. The
// print window sets it on its printer.
void Use_Package_Files(plat::Printer& printer);

// What a program changes in the print window's figure options.
struct Print_Rules {
    // Choosing figure 1 or 2 enables "Draw Harmonics" (for a steady motion),
    // another figure disables it; else only the load and the activation set it.
    bool Options_Set_Harmonics = true;
    // Choosing a figure shows the time label ("0").
    bool Options_Show_Time = false;
    // A "Resonance Curves" option in the figure group that does nothing:
    // choosing it keeps the figure chosen before, which Go then prints.
    bool Curves_Option = false;
    // A sixth figure, "Spatial Trajectory" (the path of the bob), with its
    // "Marks on Spatial Path" box above "Draw Harmonics".
    bool Trajectory_Figure = false;
    // Twips the sheet moves down after a figure printed without its line of
    // parameter values.
    int32_t Skip_Without_Values = 500;
    // A printed figure clears the mark of a ring of period samples that a
    // sweep ran round (Ring_Full); the window behind gets its own back when
    // the print window is left.
    bool Figure_Clears_Ring = true;
    // The width's refusal and the title of the time scale's refusal where a
    // program words them otherwise (empty: the framework's).
    std::string Too_Wide_Text, Too_Wide_Title, Periods_Title;
    // The captions of the File menu's items.
    std::string Setup_Caption = "&Printer Setup";
    std::string Write_Caption = "&Write Data to ASCII File";
};

class Print_Set : public plat::Form {
public:
    // The system printer unless a device is given (tests give a recording one).
    Print_Set(model::Model_Module& model, const Targets& targets, std::unique_ptr<plat::Print_Device> device = {});
    ~Print_Set() override;

    // Commands, as the buttons, options and menus run them.
    void Go_Click();
    void More_Click();
    void Eject_Click();
    void Close_Click();
    // The program is about to end: a sheet with figures goes to the printer
    // or to the file named in the printer dialog, or the user is asked
    // whether to save it (Yes: its name, as Eject asks it; No: dropped).
    // False when the program is to go on: the user cancelled, the sheet
    // could not be handed over, or a job was running (it stops first, and
    // the end comes back here once it has).
    bool Finish_Sheet();
    virtual void Figure_Option_Click(int figure_type);
    void Unit_Click(int unit_code);
    void Header_Check_Click(bool ticked);
    void Caption_Check_Click(bool ticked);
    // A size box lost the focus: its checks, then the layout.
    void Size_Lost_Focus(analysis::Size_Box box);
    void Scale_Lost_Focus();
    void Scale_Spin(int delta);
    // The width test of the header and caption texts.
    void Text_Lost_Focus(plat::Text_Box* box);
    void Setup_Click();
    void Write_Menu_Click();
    void Help_Click();

    const analysis::Print_Geometry& Geometry() const { return g_; }
    int Figure_Type() const { return g_.Figure_Type; }
    int32_t Periods() const { return periods_; }
    int32_t Stretch_Count() const { return stretch_count_; }
    int32_t Plot_Top_Saved() const { return plot_top_saved_; }
    int Progress_Step() const { return progress_step_; }
    const analysis::Print_Scales& Scales() const { return scales_; }
    bool Job_Running() const { return job_.Running(); }
    plat::Loop_Guard& Job() { return job_; }
    plat::Print_Device& Device() { return *device_; }
    const std::string& Width_Text() const { return width_text_; }
    const std::string& Height_Text() const { return height_text_; }
    const std::string& Margin_Text() const { return margin_text_; }

    // The captions of the figure types (two blanks after the number), the
    // sixth only where the window offers it.
    static const std::array<std::string, 6>& Captions();

    plat::Label* Label1 = nullptr;
    plat::Frame* Frame3D1 = nullptr;
    // Option_Angle .. Option_Energy, and Option_Trajectory with Trajectory_Figure.
    std::array<plat::Option_Button*, 6> Figure_Options{};
    plat::Option_Button* Option_Curves = nullptr;          // with Curves_Option only
    plat::Check_Box* Check_Header = nullptr;
    plat::Text_Box* Text_Header = nullptr;
    plat::Check_Box* Check_Caption = nullptr;
    plat::Text_Box* Text_Caption = nullptr;
    plat::Check_Box* Check_Legend = nullptr;
    plat::Check_Box* Check_Values = nullptr;
    plat::Frame* Frame3D2 = nullptr;
    plat::Text_Box* Text_Scal = nullptr;
    plat::Spin_Button* Spin_Scale = nullptr;
    plat::Check_Box* Check_Harmonics = nullptr;
    plat::Check_Box* Check_Marks = nullptr;  // with Trajectory_Figure
    std::array<plat::Option_Button*, 4> Unit_Options{};  // cm, inch, point, pixel
    plat::Text_Box* Text_Width = nullptr;
    plat::Label* Label_maxX = nullptr;
    plat::Text_Box* Text_Height = nullptr;
    plat::Label* Label_maxY = nullptr;
    plat::Text_Box* Text_Margin = nullptr;
    plat::Check_Box* Check_Write = nullptr;
    plat::Command_Button* Command_Print = nullptr;
    plat::Command_Button* Command_More = nullptr;
    plat::Frame* Frame3D3 = nullptr;
    plat::Command_Button* Command_Eject = nullptr;
    plat::Command_Button* Command_Cancel = nullptr;
    plat::Picture* Picture_Go = nullptr;
    plat::Label* Label_Ready = nullptr;
    plat::Label* Label_Time = nullptr;
    QAction* Mnu_Setup = nullptr;
    QAction* Mnu_Write = nullptr;
    QAction* Mnu_Settings = nullptr;
    QAction* Mnu_Options = nullptr;

protected:
    void Load() override;
    void Activate() override;
    void Deactivate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;

    // ---- the program's hooks ----
    // The default header: a one-line title naming the system.
    virtual std::string Default_Header() const;
    // The caption a figure type (1..6) sets in the caption box.
    virtual std::string Figure_Caption(int figure_type) const {
        return Captions()[static_cast<size_t>(figure_type - 1)];
    }
    // How the motion is sampled for the figures (the program's numbers).
    analysis::Sampling_Rules Sampling() const {
        return {M.Cfg.Print_Phase_Samples_Per_Pixel, M.Cfg.Print_Even_Samples};
    }
    // Page and frame geometry, the boxes and the progress step.
    virtual void Print_Layout();
    // Restart of the motion, pre-run for the scales, view step of 20
    // substeps per sample.
    virtual void Print_Prepare();
    // Whether the custom maxima of Options, when chosen, scale the printed
    // figures (else the pre-run's maxima always do).
    bool Custom_Scales_Print() const { return M.Cfg.Print_Custom_Scales; }
    virtual void Print_Header();
    virtual void Print_Caption();
    virtual void Print_Values();
    virtual std::string Values_Line() const;
    // The page's font for the header, the caption or the values line about
    // to be printed (`text`): Arial 15, Times New Roman 12 and 8.
    enum class Print_Line { Header, Caption, Values };
    virtual void Set_Line_Font(Print_Line line, const std::string& text);
    // The figure routines on the given sheet.
    virtual std::unique_ptr<Print_Figures> Make_Figures(plat::Surface& page);
    // What the data rows are made of (samples, trailer, the drive's rule).
    virtual analysis::Motion_Request Make_Motion_Request() const;
    // Asked before the data file is written; false writes nothing.
    virtual bool Confirm_Write() { return true; }
    virtual std::string Write_Info_Text() const;
    // Its advice up to the columns' energies, which a program words as it
    // lays them out: "deflection angle, angular velocity," ends it.
    static std::string Write_Info_Opening();

    // The common steps the hooks use.
    void Print_Setup_Dialog();
    void Print_Show_Caption();
    // x of a text of printed width w (printer pixels) centred over the frame,
    // else on the page, else 0.
    int32_t Centred_X(double w) const;
    void Write_Data_File();
    void Set_Progress_Idle();
    void Set_Progress_Working();
    void Progress_Box(int32_t k);
    void Update_Harmonics_Box();
    // "Draw Harmonics" ticked where it can be, for a steady motion.
    bool Harmonics_Drawn() const;
    // Enables or disables what must wait while a job runs.
    void Set_Job_Controls(bool running);

    model::Model_Module& M;
    Shared_State& S;
    const Targets& targets_;
    Print_Rules rules_;
    std::unique_ptr<plat::Print_Device> device_;
    std::unique_ptr<Print_Figures> figures_;
    analysis::Print_Geometry g_;
    analysis::Print_Scales scales_;
    int32_t periods_ = 10;
    int32_t stretch_count_ = 0;
    int32_t plot_top_saved_ = 0;
    int progress_step_ = 0;
    std::string width_text_, height_text_, margin_text_;
    std::string header_text_;
    plat::Loop_Guard job_;
    bool built_ = false;
    bool checking_ = false;       // a box's message is showing
    bool layout_waiting_ = false;  // an activation came while a job ran

private:
    // What printing may change of the shared motion: that of the window the
    // print window stands over is kept as that window left it.
    struct Kept_Motion {
        Motion_State Motion;
        Run_Counters Counters;
        Checkpoint Restore_Point;
        Step_Constants Steps;
        Scale_Limits Limits;
        Integer Ring_Full = 0;
        Flag Steady_State = 0;
    };
    std::optional<Kept_Motion> kept_;
    bool steady_cleared_ = false;  // the window's own rule cleared the steady state kept
    bool away_ = false;            // another window is the active one
    Kept_Motion Take_Motion() const;
    void Put_Motion(const Kept_Motion& k);
    // Kept before anything of it changes (once until it is put back), and
    // put back when the print window is left.
    void Keep_Motion();
    void Put_Back_Motion();
    // A job's pause for the events that wait: meanwhile the shared motion is
    // the window behind's, which a window activated then finds and moves as
    // its own, and the job goes on with its own afterwards.
    void Serve_Events();

    void Build();
    void Reset_State();
    // Ends the sheet's document: true when it was handed over, false when
    // the sheet stays with its figures (its name cancelled, its file failed).
    bool Eject_Sheet();
    // The sheet was handed over or dropped: a fresh one starts.
    void Sheet_Gone();
    // False, with the reason shown, when the sheet is finished and waits
    // only for its file.
    bool Sheet_Takes_Figures();
    // The program's end that waited for a job or an ejection goes on.
    void Resume_End();
    bool ejecting_ = false;
    bool end_waiting_ = false;
    bool Job_Stopped_Or_Failed();
    void Printer_Failed(const std::string& error);
    void End_Job_Controls();
    void Show_Layout_Texts(const analysis::Box_Texts& t);
    int Size_Key(plat::Text_Box* box, int key) const;
};

}  // namespace views
