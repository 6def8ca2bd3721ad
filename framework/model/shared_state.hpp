// The program-wide state of one simulation program.
//
// Every window and the model module read and write these fields in place:
// windows never read each other's controls, they meet here, through showing
// and hiding each other, and through the window code Form_Code. Each record
// gathers the fields of one concern; Shared_State derives from all of them so
// that a field is reached by its own name (S.Angle, S.Drive_Freq).
//
// Widths follow the program's rules: Integer fields are 16-bit, Single fields
// 32-bit floats (their rounding shows in results), flags are 16-bit with -1 for
// true and 0 for false. Counters that grow with the length of a run are wider:
// the completed periods 32-bit, the periods elapsed that a user reads as the
// time 64-bit; the revolution counters and the whole degrees
// at the ends of the angle axes 64-bit, since a fast start at a low frequency
// turns a million times a period (32 bits in a few long skips) and an angle
// that is never wrapped (spirel) passes 16 bits of degrees within a few
// hundred periods of resonance. None of these is stored in a file.
//
// Every field is zero or empty when the process starts; Init_Defaults and the
// title window's load step fill the defaults.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "kinds.hpp"
#include "swing.hpp"

using Integer = int16_t;
using Long = int32_t;
using LongLong = int64_t;
using Single = float;
using Flag = int16_t;  // -1 true, 0 false

constexpr Flag TRUE_FLAG = -1;
constexpr Flag FALSE_FLAG = 0;
inline Flag to_flag(bool b) { return b ? TRUE_FLAG : FALSE_FLAG; }

// Largest back history that any program keeps (dravik and lenvar keep 32).
constexpr int MAX_BACK_DEPTH = 32;
// The ring of period-boundary samples (the Poincare history).
constexpr int RING_SIZE = 1024;
constexpr int HARMONICS = 16;

// The model settings as the user typed them, or as their writer formatted them
// (one leading blank before a non-negative number).
struct Setting_Texts {
    std::string Angle0_Text;     // initial angle, degrees
    std::string Velocity0_Text;  // initial velocity, units of the natural frequency
    std::string Freq_Text;       // drive frequency / natural frequency
    std::string Ampl_Text;       // drive amplitude as a static deflection, degrees
    std::string Q_Text;          // quality factor
    std::string Skip_Count_Text; // drive periods to skip, as the skip boxes show it
    std::string Debalance_Text;  // the debalance frequency K of a torsion rotor (spirel)
};

// Numbers derived from Setting_Texts by Apply_Settings, and the friction switch.
struct Model_Params {
    Flag Friction_On = 0;
    double Drive_Freq = 0;   // W
    double Inv_Freq_Sq = 0;  // 1/W^2
    double Drive_Ampl = 0;   // A, radians
    double Inv_Q = 0;        // 1/Q, kept while friction is off
    double Damping = 0;      // 1/(Q W) with friction, else 0
    double Angle0 = 0;       // radians
    double Velocity0 = 0;    // per radian of drive phase
    // The stable off-vertical equilibrium under a fast horizontal pivot
    // motion (latvane), radians; 0 when there is none or no such drive.
    double Equil_Angle = 0;
    // A vertically driven pivot (dravik): gravity present, and the pivot
    // starting at its highest point (the amplitude negated).
    Flag Gravity_On = 0;
    Flag Axis_Up = 0;
    // A pendulum of modulated length (lenvar): the modulation period in
    // natural periods, its direction (+1: longest at the start, -1:
    // shortest) and the bob's drawn distance factor 0.82 / (1 + m).
    double Period_Ratio = 0;
    Integer Mod_Sign = 0;
    Single Bob_Scale = 0;
    // A rotor on a torsion spring with a debalance (spirel): the amplitude in
    // degrees, the debalance frequency K and the gravity ratio G = K |K|; the
    // frequency of small oscillations about the stable equilibrium
    // (Equil_Angle) and the potential every energy is measured from; the
    // single well's frequency 1 + G and its root, kept while G > -1.
    double Ampl_Deg = 0;
    double Debalance_Freq = 0;
    double Gravity_Ratio = 0;
    double Equil_Freq = 0;
    double Energy_Ref = 0;
    Single Single_Well_Freq_Sq = 0;
    Single Single_Well_Freq = 0;
    // The free pendulum (no drive): the energy measure 4E/Em of the initial
    // state, v^2 + 2 (1 - cos angle), 4 on the separatrix.
    Single Start_Energy = 0;

    bool operator==(const Model_Params&) const = default;
};

// The state the live views integrate and draw.
struct Motion_State {
    double Angle = 0;         // radians from the downward vertical
    double Velocity = 0;      // d(angle)/d(drive phase)
    double Drive_Factor = 0;  // the drive's current factor (sin of the phase in torvik)
    double Drive_Phase = 0;   // drive phase of the views, radians
    Single Slow_Angle = 0;    // the angle averaged over a fast pivot motion, from Equil_Angle
    // A pendulum of modulated length (lenvar) integrates the angle with the
    // angular momentum L = l^2 d(angle)/d(phase); the length l = 1 + A cos
    // phase and its square follow the live motion.
    double Ang_Momentum = 0;
    double Length = 0;
    double Length_Sq = 0;
    // A model without a drive counts time in periods of small oscillations
    // (pendulum).
    double Time_Periods = 0;
};

// Counters the views show and keep per drive period.
struct Run_Counters {
    double Osc_Count = 0;     // +0.5 at each reversal of the velocity (exact at any count)
    // The swing the half oscillations are counted by (model::Swing_Step):
    // every path that runs the motion goes on with it, and it is set where
    // the motion starts and kept and restored with the counters.
    model::Swing Swing;
    Integer Tick_Count = 0;   // ticks or columns done in the current period
    // Completed periods: the index into the ring (1023 -> 0) of a driven
    // program; a model without a drive counts on without wrapping, so the
    // counter is 32-bit.
    Long Period_Count = 0;
    // The time a user reads: drive periods since the start or the last reset,
    // never wrapping (period_clock.hpp advances it with the ring index).
    LongLong Elapsed_Periods = 0;
    Integer Plot_Periods = 0; // periods drawn on the current plot
    LongLong Rev_Right = 0;   // revolutions through +pi
    LongLong Rev_Left = 0;    // revolutions through -pi
    // Turns the wrap took off while the angle stayed at an edge of its
    // frame, which the revolution counters take once it has left the edge
    // (model::Counted_Turns); reset and restored with the counters.
    LongLong Edge_Turns = 0;
    Long Restored_Periods = 0; // periods since the last restore (dravik)
    LongLong Revolution_Count = 0; // revolutions in both directions together (pendulum)
};

// The restore point at the last drive-period boundary and the history of
// earlier boundary states. Back arrays are indexed from 1 (the state before the
// restore point) to the program's back depth (the oldest); index 0 is unused.
struct Checkpoint {
    double Saved_Angle = 0;
    double Saved_Velocity = 0;
    double Saved_Osc_Count = 0;
    Long Saved_Period_Count = 0;
    LongLong Saved_Elapsed_Periods = 0;
    LongLong Saved_Revolution_Count = 0;
    LongLong Saved_Rev_Right = 0;
    LongLong Saved_Rev_Left = 0;
    LongLong Saved_Edge_Turns = 0;
    model::Swing Saved_Swing;
    std::array<double, MAX_BACK_DEPTH + 1> Back_Angle{};
    std::array<double, MAX_BACK_DEPTH + 1> Back_Velocity{};
};

// The ring of period-boundary samples and the results of period detection.
struct Period_Samples {
    std::array<Single, RING_SIZE> Ring_Angle{};
    std::array<Single, RING_SIZE> Ring_Velocity{};
    Integer Ring_Full = 0;       // 1023 once the sweep's counter wrapped, else 0
    // A window that keeps its own place in the ring (lenvar's Syst) writes
    // here; a new setting starts it at 0.
    Integer Ring_Index = 0;
    Flag Steady_State = 0;       // the motion repeats a stored boundary state
    Integer Steady_Period = 0;   // drive periods of the steady motion, -1 unknown
    // The start of the analysed steady period: the restore point as it
    // stood, exactly, so that the motion the harmonics window leaves behind
    // goes on from where it was.
    double Spectr_Start_Angle = 0;
    double Spectr_Start_Velocity = 0;
    Flag Periodic_No_Rev = 0;    // steady motion without revolutions
};

// Constants of the model and the step coefficients of the two integrators.
struct Step_Constants {
    Integer Step_Density = 0;  // integration steps per drawing unit of the views
    double Pi = 0;
    double Two_Pi = 0;
    // View integrator: h, h/2, h^2/2, h^2/4, h/6.
    double Anim_Step = 0;
    double Anim_Half_Step = 0;
    double Anim_Step_Sq2 = 0;
    double Anim_Step_Sq4 = 0;
    double Anim_Step_Sixth = 0;
    Single Arc_Start = 0;  // highlight arc on the bob
    Single Arc_End = 0;
    Integer Anim_Block_Steps = 0;  // steps of one Step_Anim_Block
    // Skip integrator.
    Integer Steps_Per_Period = 0;
    double Skip_Step = 0;
    double Skip_Half_Step = 0;
    double Skip_Step_Sq4 = 0;
    double Skip_Step_Sq2 = 0;
    double Skip_Step_Sixth = 0;
    double Skip_Phase = 0;  // drive phase inside Step_Period and Auto_Scale
    // A model timed in periods of small oscillations (pendulum): the time of
    // one skip step and of one view step, in those periods, and the drawn
    // bob's place and counter-rod as fractions of the drawn rod.
    double Skip_Dt = 0;
    double Anim_Dt = 0;
    Single Bob_Ratio = 0;
    Single Counter_Rod_Ratio = 0;
};

struct Angle_Frame {
    double Wrap_Limit = 0;  // where the phase trajectory and the FFT sampler wrap
    double Angle_Zero = 0;  // the middle of the graphs' angle frame

    bool operator==(const Angle_Frame&) const = default;
};

// Results of Auto_Scale and the custom scale of Options.
struct Scale_Limits {
    Single Auto_Max_Angle = 0;     // radians
    Single Auto_Max_Velocity = 0;  // per radian of phase
    Single Max_Energy = 0;         // 1.05 x the largest energy of the pre-run
    Single Max_Energy_Raw = 0;
    LongLong Angle_Label_Deg = 0;  // the frame's limit when the pre-run wrapped (180), else the largest angle
    Single Max_Angle_Deg = 0;      // the pre-run's largest angle in degrees, for captions (lenvar)
    Single Custom_Max_Angle = 0;   // radians
    Single Custom_Max_Velocity = 0;// units of the natural frequency
    // An angle that is never wrapped (spirel) has its own smallest value, and
    // the largest extents of the pre-run and the initial state together; the
    // free pendulum's extremes from its initial state, known when a pre-run
    // scanned it, else the separatrix's limiting case.
    Single Min_Angle = 0;          // radians
    LongLong Min_Angle_Deg = 0;
    Single Max_Angle_Init = 0;     // radians, with its sign
    Single Max_Velocity_Init = 0;
    Single Max_Angle_Init_Deg = 0;
    Flag Extremes_Known = 0;
};

// Flags of the Options dialog.
struct Display_Options {
    Integer Full_Mode = 0;  // 0 draw over, 1 erase and go on, 2 pause
    Flag Auto_Scale_On = 0;
    Flag Separatrix_On = 0;
    Flag Poincare_On = 0;
    Flag History_On = 0;
    Flag Dark_Back = 0;
    Flag Thin_Lines = 0;  // line width is 2 + Thin_Lines
    Flag Extended_Angle = 0;  // the angle frame +-2 pi instead of +-pi (dravik)
    Flag Inverted_Dial = 0;   // dial and angle axes from the upper position (dravik)
    Flag Needle_One_Sided = 0; // a one-sided needle instead of the two-sided rotor (spirel)

    bool operator==(const Display_Options&) const = default;
};

// Settings shared by all views.
struct View_Controls {
    Integer Skip_Periods = 0;  // 2..200
    Flag Comma_Decimal = 0;
    Integer Twips_X = 0;
    Integer Twips_Y = 0;
    Integer Speed = 0;         // 0..50; timer interval 2 Speed + 1 ms
    Integer Time_Scale = 0;    // drive periods last chosen for the graphs
    Integer Graph_Periods = 0; // drive periods along the time axes of the graph view laid out last
};

// Which window was active last and how a view resumes.
struct Navigation_State {
    Flag Open_Examples = 0;
    std::string Form_Code;     // "Tl", "Sy", "Pl", "Ph", "En", "Sp", "Rs", "Op", "St", "Ex"
    Single Last_Shown_Angle = 0;
    Integer Tutor_Item = 0;    // the tutorial's current item (pendulum)
};

// One colour per drawing role, 0x00BBGGRR; SYSTEM_DESKTOP_COLOR is the
// desktop's colour. The colour is the platform's own kind.
using Color = plat::Color;
using plat::SYSTEM_DESKTOP_COLOR;

struct Color_Set {
    Color Curve_Color = 0;
    Color Curve_Color2 = 0;
    Color Axis_Dot_Color = 0;
    Color Drive_Color = 0;
    Color Rod_Color = 0;
    Color Support_Color = 0;
    Color Bob_Color = 0;
    Color Bob_Color2 = 0;
    Color Picture_Back_Color = 0;
    Color Mark_Color = 0;
    Color Tick_Color = 0;
    Color Init_Mark_Color = 0;
    Color Graph_Back_Color = 0;
    Color Axis_Color = 0;
    Color Grid_Color2 = 0;
    Color Grid_Color = 0;
    Color Drive_Color2 = 0;
    Color Trajectory_Color = 0;
    Color Time_Label_Color = 0;
    Color Extra_Color1 = 0;
    Color Extra_Color2 = 0;
    Color Extra_Color3 = 0;
    Color Extra_Color4 = 0;
    Color Extra_Color5 = 0;
    Color Drive_Mark_Color = 0;
};

// Harmonics of the steady motion (index 0 of the cosine arrays: the mean).
struct Fourier_Results {
    std::array<Single, HARMONICS + 1> Angle_Cos_Coef{};
    std::array<Single, HARMONICS + 1> Angle_Sin_Coef{};   // from 1
    std::array<Single, HARMONICS + 1> Angle_Harm_Ampl{};  // from 1
    std::array<Single, HARMONICS + 1> Vel_Cos_Coef{};
    std::array<Single, HARMONICS + 1> Vel_Sin_Coef{};
    std::array<Single, HARMONICS + 1> Vel_Harm_Ampl{};
    Flag Fourier_Done = 0;
};

// The resonance-curve data of the sweep; arrays are sized by the sweep window
// to 0..Sweep_Pixels.
struct Sweep_Results {
    Single Turn_Amplitude = 0;
    Single Sweep_Amplitude = 0;
    std::vector<Single> Ampl_Up;
    std::array<std::vector<Single>, 2> Ampl_Down;
    std::vector<Single> Lag_Up;
    std::vector<Single> Lag_Down;
    Integer Sweep_Pixels = 0;
    Flag Curves_Drawn = 0;
    Single Sweep_Left = 0;
    Single Sweep_Right = 0;
    Single Jump_Up_Freq = 0;
    Single Jump_Down_Freq = 0;
};

struct Shared_State : Setting_Texts,
                      Model_Params,
                      Motion_State,
                      Run_Counters,
                      Checkpoint,
                      Period_Samples,
                      Step_Constants,
                      Angle_Frame,
                      Scale_Limits,
                      Display_Options,
                      View_Controls,
                      Navigation_State,
                      Color_Set,
                      Fourier_Results,
                      Sweep_Results {};

// The one instance of the running program. Tests make states of their own and
// hand them to a model module.
Shared_State& State();
