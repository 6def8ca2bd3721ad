// The model roles that every program of the package offers under the same
// names. A framework procedure always calls the version of the program it runs
// in, through this interface: each program installs its own module at start
// (Install_Model) and overrides only the roles that differ in it.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "angle_frame.hpp"
#include "drive.hpp"
#include "kinds.hpp"
#include "motion.hpp"
#include "rk4.hpp"
#include "shared_state.hpp"
#include "swing.hpp"

namespace model {

// The largest |initial velocity| (natural units) the driven pendulums take,
// far more than Settings lets anyone type: a torque or a pivot driven hard at
// a low frequency swings the pendulum to thousands of natural units within a
// period (torvik at 0.01 and 1000 degrees to about 4000; the square wave's
// velocity drifts on, to about 5000 at the period ends after 50000 periods).
// It stops there: every window lays out its numbers to stay whole for states
// up to this size and no further.
constexpr double MAX_START_VELOCITY = 1e4;

// Constants that differ between programs. The framework reads them here
// instead of writing the numbers of one program into its windows.
struct Program_Config {
    const char* Name = "";  // each program's config names it
    int Steps_Per_Period = 300;     // skip integrator steps per drive period
    int Back_Depth = 16;            // earlier period-boundary states kept
    int Step_Density_Default = 128; // integration steps per drawing unit
    int Step_Density_Min = 32;
    int Step_Density_Max = 256;
    int Skip_Default = 10;          // drive periods skipped by default
    int Skip_Min = 2;
    int Skip_Max = 200;
    double Max_Freq = 32;           // the highest drive frequency Apply_Settings takes
    double Max_Angle_Deg = 3600;    // the largest |initial angle|, degrees, Apply_Settings takes
    // The largest |initial velocity|, natural units, Apply_Settings takes:
    // wide enough for the states the program's runs reach at the settings it
    // admits, so that an example made from a running state, or the current
    // values set as initial, start the motion again.
    double Max_Velocity = MAX_START_VELOCITY;
    double Detect_Tolerance = 1e-4; // period detection: repeat within this
    double Scale_Floor_Parts = 5000; // the pre-run's smallest scale: pi over this

    // The print window and the FFT window.
    int Print_Mark_Radius = 10;              // phase diagram marks, printer pixels
    int Print_Phase_Samples_Per_Pixel = 20;  // phase diagram: samples per period per pixel of width
    bool Print_Even_Samples = false;         // samples per period made even (a drive switching at half period)
    bool Print_Custom_Scales = true;         // the custom maxima of Options, when chosen, scale the figures
    int FFT_Substeps = 80;                   // FFT: Runge-Kutta steps per sample
    int FFT_Width = 512;                     // FFT: graph width at load, pixels
    bool Gravity_Switch = false;             // Gravity_On can switch gravity off (Set_Frequency)
    bool Dark_Green_Drive = false;           // light scheme: drive and initial mark in dark green
};

// The print window of a motion drawn in detail (a shaken pivot, the square
// wave): smaller marks, the phase diagram once per printer pixel, and the
// pre-run's maxima always (no custom maxima).
inline void Set_Fine_Print(Program_Config& c) {
    c.Print_Mark_Radius = 7;
    c.Print_Phase_Samples_Per_Pixel = 1;
    c.Print_Custom_Scales = false;
}

// What the model asks of the windowing side: a message box and the end of the
// program. The kinds and the services are the platform's; the windows install
// their implementation, headless runs have none.
using Msg_Icon = plat::Msg_Icon;
using Msg_Buttons = plat::Msg_Buttons;
using Msg_Answer = plat::Msg_Answer;
using Ui_Services = plat::Ui_Services;
// The program's end once the user has said so: the changed example set and
// the printed sheet are offered first, and a Cancel on the way keeps the
// program running with both as they were.
void End_Keeping_Work(Ui_Services* ui);

// The stiffness of an equation as the substep rule takes it (see
// Model_Module::Stiffness): the squared angular frequency and the damping
// rate, per radian of drive phase.
struct Step_Bound {
    double Freq_Sq = 0, Damping = 0;
};
// The substeps of a step h for that stiffness (see Model_Module::Substeps).
int Substeps_For(double h, const Step_Bound& bound);

class Model_Module {
public:
    Model_Module(Shared_State& state, const Program_Config& config) : S(state), Cfg(config) {}
    virtual ~Model_Module() = default;
    Model_Module(const Model_Module&) = delete;
    Model_Module& operator=(const Model_Module&) = delete;

    Shared_State& S;
    const Program_Config& Cfg;
    Ui_Services* Ui = nullptr;

    // Fills the constants and the default settings, then Apply_Settings.
    virtual void Init_Defaults() = 0;
    // Parses Setting_Texts into Model_Params and restarts the motion from the
    // initial conditions. False when a text is no number or out of the model's
    // range; the model is then left as it was.
    virtual bool Apply_Settings() = 0;
    // One step c of the motion m, in the model's equal substeps when the step
    // needs them. The drive follows the model's rule after each half step,
    // or the clock's where one is given. Every integrator outside the skip
    // (the views, the FFT sampler, the sweep, the harmonics, printing)
    // advances the model through here.
    virtual void Step_Motion(const Motion_Ref& m, const RK4_Coeffs& c, Half_Step_Clock* clock = nullptr) = 0;
    // One drive period of the skip integrator on the live state.
    virtual void Step_Period() = 0;
    // Anim_Block_Steps steps of the view integrator (printing).
    void Step_Anim_Block() {
        for (int i = 0; i < S.Anim_Block_Steps; ++i) View_Step();
    }
    virtual void Push_Checkpoint() = 0;
    virtual void Restore_Checkpoint() = 0;
    // Pre-run of n drive periods from the restore point, into Scale_Limits.
    virtual void Auto_Scale(const Integer& n) = 0;
    // The same pre-run with the angle measured in the frame of `use`: the
    // Phase view and its FFT show a frame that a program may widen (the
    // extended angle range), and their scales then reach as far.
    void Auto_Scale_In(Frame_Use use, const Integer& n);
    virtual void Set_Colors() = 0;
    virtual void Show_About() = 0;
    virtual void Quit_Program() = 0;

    // One step of the view integrator on Angle, Velocity and Drive_Phase.
    void View_Step() { Step_Motion({S.Angle, S.Velocity, S.Drive_Phase}, Anim_Coeffs()); }
    // A loop whose every period of `steps` view steps starts the drive at
    // phase 0 with the current view step asks for the drive values of a
    // period to be tabled once; the view steps along such a period then read
    // them (the same values as computed). A drive not given by the phase
    // alone has no table.
    virtual void Table_View_Period(Long /*steps*/) {}
    // The drive. A continuous drive's factor is Drive_Factor_At(phase),
    // refreshed by the steps after each half step; a held drive's level is
    // set by whoever counts the units of a period (Enter_Drive_Unit, or the
    // levels of Held()); no drive leaves the factor at 0.
    virtual Drive_Kind Drive() const { return Drive_Kind::Continuous; }
    virtual double Drive_Factor_At(double phase) const { return std::sin(phase); }
    virtual Held_Drive Held() const { return {}; }
    // The factor at the start of a period.
    double Start_Factor() const {
        switch (Drive()) {
            case Drive_Kind::Held: return Held().First;
            case Drive_Kind::Continuous: return Drive_Factor_At(0);
            case Drive_Kind::None: break;
        }
        return 0;
    }
    // The drive starts again at a period boundary: every view restart, reset
    // and resume calls it before the motion goes on (a held drive starts with
    // its first level).
    void Start_Drive() {
        S.Drive_Phase = 0;
        S.Drive_Factor = Start_Factor();
    }
    // A period boundary within a motion that goes on (after a skip): a held
    // drive starts its first level; a continuous one keeps the factor the
    // steps left, which the next step refreshes anyway.
    void Drive_Boundary() {
        if (Drive() == Drive_Kind::Held) S.Drive_Factor = Held().First;
    }
    // Unit k (1..n) of a period of n units begins: a held drive takes its
    // level; the others follow the phase.
    void Enter_Drive_Unit(int64_t k, int64_t n) {
        if (Drive() == Drive_Kind::Held) S.Drive_Factor = Held().Unit(k, n);
    }
    // What the graphs draw as the drive.
    virtual double Drive_Display() const { return S.Drive_Ampl * S.Drive_Factor; }

    // Gravity switched off (where the program can): the pendulum has no
    // natural frequency, and the model's stands at 1 whatever is set.
    bool Gravity_Off() const { return Cfg.Gravity_Switch && S.Gravity_On == FALSE_FLAG; }

    // The drive frequency W (in natural frequencies) with 1/Q, and the
    // coefficients of the equation that follow from them: 1/W^2 and the
    // damping (1/Q)/W, or none without friction. Every place that changes
    // the frequency or Q sets them here. The settings divide 1 by W twice,
    // the sweep by W^2 (squared_first): the two may differ in the last bit,
    // and each keeps its own.
    virtual void Set_Frequency(double freq, double inv_q, bool friction, bool squared_first = false) {
        if (Gravity_Off()) {
            // Without gravity the pendulum moves in the drive's field alone:
            // the frequency is 1 and only the damping 1/Q remains.
            S.Drive_Freq = 1;
            S.Inv_Q = inv_q;
            S.Inv_Freq_Sq = 0;
            S.Damping = friction ? inv_q : 0;
            return;
        }
        S.Drive_Freq = freq;
        S.Inv_Q = inv_q;
        S.Inv_Freq_Sq = squared_first ? 1 / (freq * freq) : 1 / freq / freq;
        S.Damping = friction ? inv_q / freq : 0;
    }

    // The initial velocity as the settings give it at the frequency the
    // model runs: the text holds it in natural frequencies, the state per
    // radian of drive phase. Wherever the frequency moves without new
    // settings (the sweep, Phase's frequency spin), a restart then runs the
    // velocity the settings show. A text the locale reader refuses leaves it
    // as it was.
    void Initial_Velocity_From_Text();

    // The angle frame of a use: the motion's turns about 0 by +-pi, the
    // graphs' and the Phase view's about Angle_Zero by +-Wrap_Limit.
    virtual Wrap_Frame Frame(Frame_Use use) const {
        if (use == Frame_Use::Motion) return {0, S.Pi};
        return {S.Angle_Zero, S.Wrap_Limit};
    }
    // The motion's start (the live angle as its counters begin) put into the
    // motion's frame before it runs: a start written beyond the frame (200
    // degrees, or below 0 on an inverted dial) is the same position within
    // it, and a change of frame is no motion, so no counter takes it for a
    // turn; a start on an edge of the frame (the top, written +180 or -180
    // degrees) has made no turn when it falls to either side
    // (Start_Edge_Turns); its swing begins there, at the initial velocity
    // (Start_Swing). Every path that starts the motion again (the settings,
    // an example, Restart, a reset of the counters) ends so.
    void Start_In_Frame() {
        const Wrap_Frame f = Frame(Frame_Use::Motion);
        Put_Start_In_Frame(S.Angle, f);
        S.Edge_Turns = Start_Edge_Turns(S.Angle, f);
        S.Swing = Start_Swing(S.Angle, S.Velocity0);
    }
    // Where a motion written to start at `angle` starts in the motion's
    // frame (Put_Start_In_Frame): every path that starts the motion from the
    // settings (the views, a printed figure, pendulum's tutorial) starts it
    // there.
    double Start_Angle(double angle) const {
        Put_Start_In_Frame(angle, Frame(Frame_Use::Motion));
        return angle;
    }
    // The motion's frame has changed under it (Options: the extended angle,
    // dravik's dial): the motion, its restore point and their history stand
    // at the same positions within the new frame, so no counter takes the
    // change for a turn, and one that now stands on an edge has made no turn
    // when it leaves it. A program whose start reads as the frame puts it
    // writes it anew.
    virtual void Frame_Changed() {
        const Wrap_Frame f = Frame(Frame_Use::Motion);
        Wrap(S.Angle, f, Wrap_Edge::Open);
        Wrap(S.Saved_Angle, f, Wrap_Edge::Open);
        for (double& a : S.Back_Angle) Wrap(a, f, Wrap_Edge::Open);
        S.Edge_Turns = Start_Edge_Turns(S.Angle, f);
        S.Saved_Edge_Turns = Start_Edge_Turns(S.Saved_Angle, f);
    }
    // A frame about `zero` by +-`limit` whose wraps take off turns of 2 pi,
    // each a revolution, however wide the limit (the extended angle range).
    Wrap_Frame Turning_Frame(double zero, double limit) const { return {zero, limit, true, S.Two_Pi}; }

    // The stiffest the equation gets at the current settings, per radian of
    // drive phase: the largest square of the angular frequency of its small
    // motions and the largest rate at which friction damps them. Without
    // more to it than gravity and friction, these are 1/W^2 and the damping;
    // an equation that stiffens further (a short rod, a spring beside
    // gravity, a shaken pivot) says by how much.
    virtual Step_Bound Stiffness() const { return {std::fabs(S.Inv_Freq_Sq), std::fabs(S.Damping)}; }

    // The equal substeps into which an integrator divides a step h of its own
    // at the current settings: 1 while the step is stable and makes at least
    // STEPS_PER_NATURAL_PERIOD steps per natural period, else as many as make
    // it so (a very low frequency, or heavy damping at a low frequency).
    int Substeps(double h) const { return Substeps_For(h, Stiffness()); }
    // The step in which a step h moves the angle: h, or its substep.
    double Substep(double h) const { return h / Substeps(h); }

    // Sets Anim_Step h and its derived coefficients.
    void Set_Anim_Step(double h);
    RK4_Coeffs Anim_Coeffs() const {
        return {S.Anim_Step, S.Anim_Half_Step, S.Anim_Step_Sq4, S.Anim_Step_Sq2, S.Anim_Step_Sixth};
    }
    RK4_Coeffs Skip_Coeffs() const {
        return {S.Skip_Step, S.Skip_Half_Step, S.Skip_Step_Sq4, S.Skip_Step_Sq2, S.Skip_Step_Sixth};
    }

protected:
    // The frame in which an Auto_Scale pre-run measures the angle: the
    // graphs', unless Auto_Scale_In names another.
    Frame_Use Scale_Frame_Use() const { return scale_use_; }

private:
    Frame_Use scale_use_ = Frame_Use::Graph;
};

// The running program's model module (one per process).
Model_Module& Model();
void Install_Model(std::unique_ptr<Model_Module> module);

// The substep rule: a step may cover at most 1/STEPS_PER_NATURAL_PERIOD of a
// natural period (with fewer the fourth-order step loses visibly: a free
// swing at frequency 0.01 sheds a few per cent of its energy per drive
// period at 20), and at most MAX_DAMPING_STEP damping times, well inside the
// step's stable range of 2.78 for a decaying motion.
constexpr double STEPS_PER_NATURAL_PERIOD = 32;
constexpr double MAX_DAMPING_STEP = 1;
constexpr int MAX_SUBSTEPS = 1 << 16;

}  // namespace model
