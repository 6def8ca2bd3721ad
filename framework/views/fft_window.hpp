// FFT: a long sample of the motion and its discrete Fourier spectrum. A run
// integrates the motion again from the restore point on the window's own
// copy of the state, sampling 2048 values of the angular velocity (or of the
// angle) over a chosen number of drive periods, and draws them against time;
// the transform's magnitudes are drawn as bars or as a line over a chosen
// frequency range. The harmonics of the strongest lines can be laid over the
// samples, and the inverse transform drawn over them.
//
// A run serves pending events after every sample. It is never nested: the
// spins, Close, leaving the window and a new activation stop it (an
// activation then starts a fresh run once the old one has ended), and a run
// that was stopped shows no spectrum.
//
// A program whose drive differs overrides the start of a run and the
// integration of one sample; its own step count and picture width are
// numbers of the model's Program_Config, and its limits, texts and colours
// its FFT_Rules, set by its window's constructor. The angle is sampled from
// the graphs' zero (Frame(Graph).Zero) and wraps about it.
#pragma once

#include <string>
#include <vector>

#include "controls.hpp"
#include "events.hpp"
#include "fft.hpp"
#include "form.hpp"
#include "picture.hpp"
#include "program.hpp"
#include "targets.hpp"

namespace views {

// What a program changes in the FFT window.
struct FFT_Rules {
    int Min_Periods = 2;   // the sample length spin's lower end (its upper end is 64)
    int Initial_Range = 6;  // the frequency range at load, in drive frequencies
    // The sample length's label: head, the number of periods, " periods".
    std::string Periods_Head = " Sample length ";
    // The scale factor's label after a spin (the load writes " Spectrum
    // Scale Factor = 1").
    std::string Scale_Head = " Spectrum scale factor = ";
    std::string Harmonics_Caption = "Draw harmonics";
    // The time graph always in Curve_Color2 and the spectrum always in
    // Curve_Color, whatever is analysed; else the angle takes Curve_Color
    // and the velocity Curve_Color2 in both.
    bool One_Colour_Each = false;
    // A window narrower than this (twips) is widened to Min_Width + 1.
    int Width_Floor = 8445;
    // Every activation samples again; else only one whose restore point
    // starts from another velocity than the last run.
    bool Compute_Every_Activation = false;
    // Runge-Kutta steps a sample (0: the model's FFT_Substeps).
    int Substeps = 0;
    // The sampled angle runs on through any number of turns: it is never
    // wrapped, so the angle's spectrum stays offered after every run.
    bool Angle_Runs_On = false;
};

// The rules of the programs whose pivot is shaken: at least 8 periods, a
// range of 4 drive frequencies at load, their labels' heads, "Show harmonics",
// one colour each for the time graph and the spectrum, and a window held
// just above its narrowest.
FFT_Rules Moving_Pivot_FFT_Rules();

class FFT_Window : public plat::Form {
public:
    FFT_Window(model::Model_Module& model, const Program& program, const Targets& targets);
    ~FFT_Window() override;

    // Sizes held by the window, in twips.
    static constexpr int Held_Height = 7100;
    static constexpr int Min_Width = 8445;

    // Commands, as the buttons, boxes and spins run them.
    void Velocity_Click();   // "Plot Velocity": a new run
    void Calculate_Click();  // "Plot Spectrum"
    void Inverse_Click();    // "Inverse FFT"
    void Exit_Click();       // "Close"
    void Bars_Click(bool on);
    void Harmonics_Click(bool on);
    void Angle_Click(bool on);
    void Periods_Up();
    void Periods_Down();
    void Frequency_Up();
    void Frequency_Down();
    void Scale_Up();
    void Scale_Down();

    const analysis::FFT_Layout& Layout() const { return L; }
    const FFT_Rules& Rules() const { return rules_; }
    int Half_Height() const { return half_height_; }
    int Scale_Factor() const { return scale_factor_; }
    bool Bars_On() const { return bars_on_; }
    bool Angle_Mode() const { return angle_mode_; }
    bool Harmonics_On() const { return harmonics_on_; }
    bool Run_Going() const { return guard_.Running(); }
    // A finished run's transform is held (the spectrum buttons work).
    bool Has_Spectrum() const { return have_spectrum_; }
    const analysis::FFT_Motion& Motion() const { return motion_; }
    const std::vector<double>& Real_In() const { return real_in_; }
    const std::vector<double>& Real_Out() const { return real_out_; }
    const std::vector<double>& Imag_Out() const { return imag_out_; }
    // Runs started and runs finished since the program started.
    int Runs_Started() const { return runs_started_; }
    int Runs_Finished() const { return runs_finished_; }
    // Called after every sample of a run, once events were served (tests act
    // in the middle of a run through it).
    std::function<void(int sample)> On_Sample;

    plat::Picture* PicVelocity = nullptr;
    plat::Picture* PicSpectrum = nullptr;
    plat::Command_Button* CmdVelocity = nullptr;
    plat::Command_Button* CmdCalculate = nullptr;
    plat::Command_Button* CmdInverse = nullptr;
    plat::Command_Button* CmdExit = nullptr;
    plat::Check_Box* CheckAngle = nullptr;
    plat::Check_Box* CheckHarmonics = nullptr;
    plat::Check_Box* Check = nullptr;
    plat::Spin_Button* SpinButtonPeriods = nullptr;
    plat::Spin_Button* SpinFrequency = nullptr;
    plat::Spin_Button* SpinButtonScale = nullptr;
    plat::Label* LabelPeriods = nullptr;
    plat::Label* LabelFrequency = nullptr;
    plat::Label* LabelScale = nullptr;
    plat::Frame* Frame1 = nullptr;
    plat::Label* Label_Time = nullptr;
    plat::Label* Label_Frequency_Axis = nullptr;

protected:
    // The constants of the load step; the steps per sample and the picture
    // width are the program's numbers.
    analysis::FFT_Layout Initial_Layout() const;

    void Load() override;
    void Activate() override;
    void Deactivate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void resizeEvent(QResizeEvent* e) override;

    model::Model_Module& M;
    Shared_State& S;
    const Program& program_;
    const Targets& targets_;
    FFT_Rules rules_;
    analysis::FFT_Layout L;
    analysis::FFT_Motion motion_;

private:
    void Build();
    void Set_Colors();
    void Set_Sampling();
    void Draw_Grid(bool clear);
    void Compute();
    bool Run_Once();
    void Draw_Spectrum();
    void Inverse();
    void Apply_Resize();
    void Spectrum_Changed();
    void Stop_Run(bool restart);
    void Mode_Captions();
    void Set_Check_Quiet(plat::Check_Box* box, bool on);
    std::string Periods_Caption() const;

    plat::Loop_Guard guard_;
    std::vector<double> real_in_, imag_in_, real_out_, imag_out_;
    std::vector<Single> magnitude_;
    int half_height_ = 75;
    int scale_factor_ = 1;
    bool bars_on_ = true;
    bool angle_mode_ = false;
    bool harmonics_on_ = false;
    bool have_spectrum_ = false;
    bool restart_pending_ = false;
    bool resize_pending_ = false;
    bool adjusting_ = false;
    int laid_out_width_ = 0;  // window width of the last layout, twips
    int runs_started_ = 0, runs_finished_ = 0;
};

}  // namespace views
