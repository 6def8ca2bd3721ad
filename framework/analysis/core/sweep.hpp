// The resonance sweep without a screen: the backbone of the free pendulum,
// the theoretical resonance and lag curves, the grids of the pictures, the
// steady and jump rules, and the loop step that records the curves.
//
// The drive frequency W is moved slowly across a window [Sweep_Left,
// Sweep_Right]. In steady mode a drive period whose end state repeats the
// previous one within 0.003 (angle and stored velocity) is recorded: the
// amplitude (|angle| at the last reversal, degrees) and the phase lag (the
// drive phase, in units of pi, at which the angle first becomes non-negative
// in the period), the angle measured from the zero of the graphs' frame
// (0, or an equilibrium off the vertical); then W moves by one pixel of the
// frequency axis. In
// uniform mode W moves by a fixed rate after every period. A change of the
// recorded amplitude by more than 7 degrees is a jump of the nonlinear
// resonance (hysteresis between sweeping up and down).
//
// The backbone is the frequency of free oscillations against their
// amplitude, in units of the natural frequency: 1 at small amplitude, 0.847
// at 90 degrees, falling to 0 at 180. The theory is the linear oscillator's
// resonance curve, a = A / sqrt((1 - w^2)^2 + (w/Q)^2), bent by the backbone's
// shift at each amplitude.
//
// What other programs change (drive rule, expected amplitude, backbone,
// theory, velocity units, presets, data columns) is a virtual of Sweep_Rules;
// the engine and the window call only those.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model_module.hpp"
#include "resonance_file.hpp"
#include "shared_state.hpp"

namespace analysis {

constexpr double STEADY_TOLERANCE = 0.003;  // angle and velocity, single precision
constexpr double JUMP_DEGREES = 7;
constexpr int MIN_AMPL_AXIS_DEG = 10;       // the amplitude axis never collapses to 0

// ---- Backbone -------------------------------------------------------------

// Duration in natural periods of one free oscillation of amplitude a
// (radians), integrated in single precision with 300 steps per natural
// period; ends when the angle goes from negative to positive, goes over pi,
// or after 3.5 periods.
double Backbone_Period(double amplitude);
// Backbone_Freq for an amplitude picture of H pixel rows whose top is
// axis_deg degrees: entry 0 is 1, entries 1..H-2 are 1/Backbone_Period of
// the row's amplitude, entry H-1 stays 0.
std::vector<Single> Sweep_Backbone(int H, int axis_deg);

// ---- Theory ---------------------------------------------------------------

// The linear oscillator's frequency at which the forced amplitude is a under
// the static deflection A with g = 1/Q: the lower (below the peak) or the
// upper root of w^4 - 2 m w^2 + 1 - (A/a)^2 = 0, m = 1 - g^2/2. Nothing when
// the root is not real and positive.
std::optional<double> Theory_Omega(double A, double g, double a, bool upper);
// Phase lag of the linear oscillator at w, in units of pi (0..1).
double Theory_Lag(double w, double g);

// One vertex of the theory polylines: x frequency, the row on the amplitude
// picture, the lag on the lag picture.
struct Theory_Point {
    double Freq = 0;
    int Row = 0;
    double Lag = 0;
};

// torvik's theory: the start dot at the row of the static deflection, the
// lower branch up to the peak row + 1, the upper branch down to row 1; each
// frequency shifted by Backbone_Freq[row] - 1. Rows without a real solution
// are skipped; only rows with a computed backbone entry (1..size-2) are used.
std::vector<Theory_Point> Torvik_Theory(double A, double g, double px_per_rad, const std::vector<Single>& backbone);

// ---- Grids and redraw -----------------------------------------------------

// Frequencies of the dotted grid lines: Left + 0.1, then every 0.2 (window
// wider than 0.8) or 0.1 while <= Right - 0.01.
std::vector<double> Freq_Grid(double left, double right);
// The step of the amplitude grid in degrees: 10, 20 or 30 (axis below 70,
// below 120, else); the smallest axis, 10 degrees, which the step of 10
// would leave without a line, is marked every 2 degrees. An axis so wide
// that steps of 30 would draw more than a dozen lines (a rotor turning far
// beyond a turn) steps by 60, 90, 180 or 360, then by 1, 2 or 5 times a
// power of ten, the first that draws a dozen at most, so that its numbers
// stand apart.
constexpr int AMPL_GRID_LINES = 12;
int Ampl_Grid_Step(int axis_deg);
// Amplitude grid lines in degrees: every step while <= axis - step/6.
std::vector<int> Ampl_Grid(int axis_deg);
// Top of the amplitude axis for an expected amplitude E (radians): E in
// degrees rounded to tens, between 10 and cap (cap <= 0: no cap).
int Ampl_Axis_From(double expected, int cap);
// Top of the amplitude axis for the angle label (degrees): the label
// rounded to tens, at least 10 and within what an int holds.
int Ampl_Axis_Of_Label(double label_deg);

struct Curve_Segment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
// The redraw of a recorded curve: for each neighbouring pair i, i+1 whose
// `test` values are both positive, one segment, or a step (vertical at x(i),
// then horizontal to x(i+1)) when the `test` values differ by `threshold`
// or more (after `scale`). y = value x scale, x(i) = left + i pixel_step.
std::vector<Curve_Segment> Redraw_Segments(const std::vector<Single>& values, const std::vector<Single>& test,
                                           double left, double pixel_step, double scale, double threshold);

// The separatrix of the free pendulum on the phase plane in stored velocity:
// the offsets 2 cos(x/2) scale / W (pixels) at the columns -hw .. hw + 1, x
// running from shift - max_angle by max_angle/hw (shift: where a plane
// measured from an angle other than 0 starts its curve). Nothing when the
// first offset lies beyond the plane's velocity range max_velocity x scale.
struct Separatrix_Dot {
    int Column = 0;
    double Offset = 0;  // the dots stand at +-Offset
};
std::vector<Separatrix_Dot> Sweep_Separatrix(double max_angle, double vel_scale, double drive_freq,
                                             double max_velocity, int half_w, double shift = 0);

// The small-amplitude backbone of the free pendulum, 1 - a^2/16 for the
// amplitude a = i / px_per_rad of every row i = 1 .. H from (1, 0); three
// times that from (3, 0) for the subresonance.
std::vector<Theory_Point> Analytic_Backbone(int H, double px_per_rad, bool subresonance);
// The same curve times `factor` from (factor, 0): the drive frequency at
// which a resonance of that order of the free oscillation stands (2 for the
// principal parametric resonance).
std::vector<Theory_Point> Analytic_Backbone(int H, double px_per_rad, double factor);

// ---- Rules ----------------------------------------------------------------

// The motion repeats its reference within the tolerance (single precision).
bool Is_Steady(double angle, double velocity, Single ref_angle, Single ref_velocity,
               double tolerance = STEADY_TOLERANCE);
bool Is_Jump(double previous_deg, double current_deg);

class Sweep_Engine;

// The phase-plane scales and labels Sweep_Prepare sets.
struct Sweep_Scales {
    int Ampl_Axis_Deg = 10;
    double Phase_Angle_Scale = 1;
    double Phase_Vel_Scale = 1;
    std::string Label_VelMax, Label_VelMin, Label_AngMax, Label_AngMin;
    std::string Label_Zero = "0";  // the angle at the plane's centre
};
// The plane's angle labels, plain numbers (a blank before one that is not
// negative): +-label_deg whole degrees about `zero` (0, or 180 on an
// upside-down dial), or, where whole degrees read 0, the plane's edge
// end_deg as the time graphs name it (analysis::Angle_Axis_Texts).
void Sweep_Angle_Labels(Sweep_Scales& sc, int64_t label_deg, double end_deg, int zero = 0);
// The plane's velocity labels, +-`natural`, the velocity at its edge in
// natural units: in tenths, or where tenths read 0 to its first decimal
// that is not 0 (analysis::Axis_End_Texts).
void Sweep_Velocity_Labels(Sweep_Scales& sc, double natural);

// What a program changes in its sweep. torvik's versions are the defaults.
// The window's own texts and buttons.
struct Sweep_Texts {
    std::string Caption = "Scanning across nonlinear resonance";
    std::string Label_Line = "Frequency:       Period:        Amplitude:";  // above the numbers of the curves
    bool Excite = false;  // the "V" button that excites the subresonance
    // The "Subresonance" check box; without it "V" is always enabled.
    bool Subresonance = true;
    std::string Curves_Caption = "Amplitude and phase lag vs frequency";
    std::string Quality_Caption = "Q:";
};

// How the sweep records a drive period (torvik's rules by default).
struct Sweep_Recording {
    // Steady when the period's end state repeats the one this many drive
    // periods back (1: the previous period end); a ring holding fewer
    // periods is compared with the rest state (0, 0).
    int Steady_Periods_Back = 1;
    double Steady_Tolerance = STEADY_TOLERANCE;
    // Lowest amplitude a steady period records, in degrees (0: none). A
    // period recorded at it (a pendulum at rest) is shown as 0 and the motion
    // gets Floor_Nudge_Angle, so that a parametric instability can grow.
    Single Ampl_Floor_Deg = 0;
    double Floor_Nudge_Angle = 0;
    // Jump labels by the scan's direction alone ("Up: ", "Down: "), or by the
    // scan's direction and whether the amplitude rose or fell (four labels
    // showing the frequency).
    bool Jump_Labels_By_Change = false;
    // The turning angles as dots (steady: at each recorded column; uniform:
    // at every turn); without them a uniform scan draws a line each period.
    bool Turning_Dots = true;
    // Ampl_Down keeps both sides' turning angles ([0] positive, [1]
    // negative), or the recorded amplitude alone in [1].
    bool Down_Both_Sides = true;
    bool Records_Lag = true;
    // The stored velocity follows each frequency step of the steady mode as
    // it does in the uniform mode.
    bool Steady_Velocity_Follows = true;
    // The amplitude is the swing from the downward vertical, whatever angle
    // the phase plane is measured from.
    bool Swing_From_Bottom = false;
    const char* Uniform_Ampl_Pattern = "##0.0#";
};

class Sweep_Rules {
public:
    virtual ~Sweep_Rules() = default;

    virtual Sweep_Texts Texts() const { return {}; }

    // After the sweep has set a new frequency: what else in the model follows
    // the frequency (an equilibrium that depends on it).
    virtual void Frequency_Set(Shared_State& /*S*/) const {}
    // The friction the sweep applies with each frequency: always (torvik), or
    // as the settings say, so that the other views find the damping their
    // panels show.
    virtual bool Friction_As_Set() const { return false; }
    // The frame of the phase plane and of its wrap: the graphs' frame, or one
    // a program narrows to its plane.
    virtual model::Wrap_Frame Phase_Frame(const model::Model_Module& m) const {
        return m.Frame(model::Frame_Use::Graph);
    }
    virtual Sweep_Recording Recording() const { return {}; }

    // Load values of the window.
    virtual double Load_Left() const { return 0.3; }
    virtual double Load_Right() const { return 1.3; }
    virtual double Uniform_Rate_Factor() const { return 0.01; }  // x Anim_Step at load
    virtual int Redraw_Every_Default() const { return 15; }
    virtual int Redraw_Every_Max() const { return 25; }
    virtual int Redraw_Every_Large_Change() const { return 2; }
    // Lowest left end that Spin_Left down still moves from: half a step of
    // margin above 0.1, since a sum of single-precision tenths may lie just
    // above 0.1 and one more step would reach a frequency of 0.
    virtual double Left_Floor() const { return 0.15; }
    virtual int Steps_Per_Period(bool subresonance) const { return subresonance ? 800 : 1600; }

    // One Runge-Kutta step on the live state (the model's view step). The
    // engine starts the drive at each period and enters each tick's unit of
    // a held drive itself.
    virtual void Runge_Step(model::Model_Module& m) const { m.View_Step(); }

    // Expected amplitude (radians) that sets the scales.
    virtual double Expected_Ampl(const Shared_State& S, bool subresonance) const;
    // Top of the amplitude axis for E, degrees (torvik caps at 180).
    virtual int Axis_Cap() const { return 180; }
    // The phase plane's velocity: in natural-frequency units (Velocity x W,
    // torvik's), or the stored velocity itself (a plane whose trajectories
    // keep their size as W moves), labelled in natural units.
    virtual bool Stored_Velocity_Plane() const { return false; }
    // Velocity on the phase plane in its units.
    double Phase_Velocity(const Shared_State& S, double velocity) const {
        return Stored_Velocity_Plane() ? velocity : velocity * S.Drive_Freq;
    }
    // A velocity of the phase plane in units of the natural frequency, as
    // the labels name it.
    double Natural_Velocity(const Shared_State& S, double plane_velocity) const {
        return Stored_Velocity_Plane() ? plane_velocity * S.Drive_Freq : plane_velocity;
    }
    // The velocity scale and its labels before the pre-run, from E: 2.1
    // natural units at the edge, or on the stored plane E natural units at
    // the window's middle frequency.
    void Initial_Velocity_Scale(const Sweep_Engine& e, Sweep_Scales& sc) const;

    // How the pre-run of Prepare_Scales widens the scales (torvik's values).
    struct Scale_Widening {
        float Subres_Angle_Factor = 1.25f;  // the pre-run's angle grown in subresonance
        bool Angle_Capped_At_Pi = true;     // ... and no wider than half a turn
        bool Widens_Axis = true;            // a wider pre-run widens the amplitude axis too
        bool Custom_Axis_Capped = true;     // the custom maximum's axis no higher than 180 degrees
        bool Labels_Capped = true;          // labels above 180 degrees show the half turn
    };
    virtual Scale_Widening Widening() const { return {}; }

    // Phase-plane scales, amplitude axis and their labels from E (steps
    // after the expected amplitude in Sweep_Prepare; may run Auto_Scale).
    virtual Sweep_Scales Prepare_Scales(Sweep_Engine& e) const;

    // Backbone: whether the integrated table is used, and the polyline drawn
    // on the amplitude picture (x frequency, y row; Lag unused).
    virtual bool Has_Backbone_Table() const { return true; }
    virtual std::vector<Theory_Point> Backbone_Polyline(int H, double px_per_rad, const std::vector<Single>& table,
                                                        bool subresonance) const;
    // The theory polyline.
    virtual std::vector<Theory_Point> Theory(const Shared_State& S, double px_per_rad,
                                             const std::vector<Single>& table) const {
        return Torvik_Theory(S.Drive_Ampl, S.Inv_Q, px_per_rad, table);
    }

    // Limits applied on activation (amplitude 0, Q too high for the scales).
    virtual void Activation_Limits(Shared_State& S) const;
    // The drive amplitude as the frame "Parameters:" names and shows it
    // (torvik: the torque in degrees of static deflection).
    virtual std::string Amplitude_Caption() const { return "Ampl.:"; }
    virtual std::string Amplitude_Label(const Shared_State& S) const;
    // A number as the activation writes it into the kept frequency text and
    // the window's quality and amplitude labels: after a blank, or (quadrel)
    // followed by one.
    virtual std::string Activation_Text(const std::string& number) const { return " " + number; }
    // The mark straight down under the pivot after each reset of the
    // measurement (a picture whose pivot moves has none).
    virtual bool Zero_Mark_Shown() const { return true; }
    // Writes the setting texts (and Drive_Ampl etc.) of the subresonance
    // preset, on or off; Apply_Settings follows.
    virtual void Subresonance_Preset(Shared_State& S, bool on) const;
    // Columns of the data file.
    virtual Resonance_Format Data_Format() const { return Torvik_Resonance_Format(); }
    // The frequency reached is kept in the settings' frequency text, or, in a
    // program whose text holds another quantity (a period ratio), in a text
    // of the window only (Freq_Label_Text). Without gravity, when the model
    // runs none of the window's frequencies, the window's text holds it and
    // the settings stay as they were.
    virtual bool Freq_Text_Held() const { return false; }
    // Such a program's settings name the frequency the model runs all the
    // same, in their own quantity: called whenever the window has kept the
    // frequency reached, the model at it.
    virtual void Settings_Follow_Freq(Shared_State& /*S*/) const {}
    // The drive frequency a value of the settings' frequency row stands for:
    // the value itself, or the frequency of a period ratio.
    virtual double Setting_Freq(double value) const { return value; }
};

// Where the engine draws. Amplitudes are in degrees, lags in units of pi,
// frequencies as they are; phase-plane points in pixels from the centre.
// Up_Right ... Down_Left: a jump by the scan's direction (right: rising
// frequency) and the amplitude's (up: rising).
enum class Sweep_Label {
    Pos, Neg, Ampl, Up, Down, Poinc_Angle, Poinc_Vel, Freq, Period, Up_Right, Down_Right, Up_Left, Down_Left
};

class Sweep_Canvas {
public:
    virtual ~Sweep_Canvas() = default;
    virtual void Draw_Pendulum() {}
    // A trajectory dot (kept off pixels of the Poincare circles) or segment.
    virtual void Phase_Dot(int /*x*/, int /*y*/, Color /*c*/) {}
    virtual void Phase_Segment(int /*x0*/, int /*y0*/, int /*x1*/, int /*y1*/, Color /*c*/) {}
    virtual void Poincare_Circle(int /*x*/, int /*y*/) {}
    virtual void Ampl_Line(double /*f1*/, double /*deg1*/, double /*f2*/, double /*deg2*/, Color /*c*/,
                           int /*width*/) {}
    virtual void Ampl_Dot(double /*f*/, double /*deg*/, Color /*c*/, int /*width*/) {}
    virtual void Lag_Line(double /*f1*/, double /*l1*/, double /*f2*/, double /*l2*/, Color /*c*/, int /*width*/) {}
    // The frequency marker moves from old_f to new_f.
    virtual void Move_Marker(double /*old_f*/, double /*new_f*/) {}
    virtual void Show_Label(Sweep_Label /*which*/, const std::string& /*text*/) {}
    virtual void Jump_Beep() {}
    // Sweeping stopped by itself (end of the window).
    virtual void Sweeping_Stopped() {}
};

// The window state of the sweep and its loop step.
class Sweep_Engine {
public:
    Sweep_Engine(model::Model_Module& model, const Sweep_Rules& rules)
        : M(model), S(model.S), R(rules), Rec(rules.Recording()),
          Held_Drive(model.Drive() == model::Drive_Kind::Held) {}

    model::Model_Module& M;
    Shared_State& S;
    const Sweep_Rules& R;
    const Sweep_Recording Rec;

    bool Sweeping = false;
    bool Steady_Mode = true;
    bool Subresonance_On = false;
    bool Show_Motion = true;
    int Sweep_Steps_Per_Period = 1600;
    // A held drive is switched by the steps counted here (decided once: the
    // loop's steps ask no more); others follow the phase.
    const bool Held_Drive;
    double Pixel_Step = 0;
    double Steady_Step = 0;
    double Uniform_Rate = 0;
    double Uniform_Step = 0;
    int Pixel_Index = 0;
    double Prev_Freq = 0;
    bool Lag_Pending = false;
    Single Period_Lag = 0;
    Single Sweep_Lag = 0;
    bool First_Point = true;
    Single Turn_Pos_Deg = 0;
    Single Turn_Neg_Deg = 0;
    double Expected_Ampl = 0;
    Sweep_Scales Scales;
    Single Px_Per_Deg = 1;
    Single Px_Per_Rad = 1;
    int Phase_X = 0, Phase_Y = 0;
    Color Sweep_Color = 0;
    Color Trace_Color = 0;
    std::vector<Single> Backbone_Freq;
    int Redraw_Every = 15;
    int Half_W = 100, Half_H = 100, H = 100;  // of the phase and amplitude pictures
    // The frequency's text where the rules hold it in the window.
    std::string Freq_Label_Text;

    // Keeps the text of the frequency reached where the rules keep it.
    void Keep_Freq_Text(const std::string& text);

    // Sweep_Set_Step: the view step of the sweep's periods.
    void Set_Step();
    // Sweep_Prepare (Freq_Text, scales, arrays, backbone); then Reset_Measure.
    void Prepare(Sweep_Canvas& c);
    // Empties the curve arrays (0..Sweep_Pixels) and Curves_Drawn.
    void Clear_Curves();
    // Sweep_Reset_Measure (the picture part is the window's).
    void Reset_Measure(Sweep_Canvas& c);
    // The pendulum released again from the initial state while the scan
    // goes on: put into the phase plane's frame as every start is (on an
    // edge, falling off it is no turn), and its release is no reversal.
    void Excite();
    // Starts sweeping up (+1) or down (-1) from the current frequency.
    void Start_Sweep(int direction);
    // The frequency moved to f: Inv_Freq_Sq and Damping follow (friction on).
    void Set_Freq(double f);
    // Pixel index of a frequency, inside 0..Sweep_Pixels.
    int Index_Of(double f) const;
    // Pixels per degree of the amplitude picture.
    void Set_Ampl_Scale();
    // The phase-plane point of the current state.
    void Phase_Point(int& x, int& y) const;
    // An angle as the sweep measures it: from the zero of the phase plane's
    // frame (an equilibrium off the vertical, or 0), about which it also wraps.
    double Graph_Angle(double angle) const;
    // The swing whose size is the amplitude and whose sign names the side.
    double Swing(double angle) const;

    // One turn of the loop: a Runge-Kutta step, the lag capture, the period
    // end, the phase plane, the pendulum and the reversal test.
    void Step(Sweep_Canvas& c);
    // The end of a drive period: the Poincare point and, when sweeping, the
    // steady test, recording and frequency step.
    void Period_Point(Sweep_Canvas& c);
    // Sweep_Plot_Phase, after every step: the trajectory's new point (a dot
    // with Poincare points on, else a segment), the angle measured from the
    // graphs' zero; an angle more than a half turn from it is brought back by
    // whole turns, which the revolution counters count, and the trajectory
    // goes on from the shifted point.
    void Plot_Phase(Sweep_Canvas& c);

private:
    void Steady_Point(Sweep_Canvas& c);
    void Uniform_Point(Sweep_Canvas& c);
    void Move_Freq(Sweep_Canvas& c, double step, bool velocity_follows);
    void Jump_Label(Sweep_Canvas& c, bool up, bool rise, double f);
    void Record_Down(int k);
    void Stop(Sweep_Canvas& c);
    void Show_Freq(Sweep_Canvas& c);
};

}  // namespace analysis
