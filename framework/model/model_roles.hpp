// The roles of the models, written once for every program that takes them
// (torvik takes all of them as they are, adding only its name and its about
// text). A program's class derives from Model_Roles<itself> and is final, so
// a role here calls the program's own version of another role
// (self().Pendulum_Accel_Skip in spirel is spirel's) without a virtual call in
// the integrators' inner loops. The windows reach the roles through the
// virtual interface Model_Module.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "model_module.hpp"
#include "numbers.hpp"
#include "period_clock.hpp"

namespace model {

// The settings the model accepts (in the units of the setting texts). Below
// the lowest frequency and quality factor the equation's coefficients blow
// up; the other bounds are far beyond anything the slides reach, yet keep
// the motion within what the integrators with their substeps follow and the
// labels can show.
constexpr double MIN_FREQ = 0.01;
constexpr double MAX_FREQ = 32;
constexpr double MIN_Q = 0.1;
constexpr double MAX_Q = 1e6;
constexpr double MAX_AMPL_DEG = 1000;   // |drive amplitude|, degrees
constexpr double MAX_ANGLE_DEG = 3600;  // |initial angle|, degrees
// |initial velocity|, natural units, as Settings admits it typed; the model
// takes the program's Max_Velocity, which states of its runs reach.
constexpr double MAX_VELOCITY = 100;

inline bool Freq_Usable(double f) { return f >= MIN_FREQ && f <= MAX_FREQ; }
inline bool Q_Usable(double q) { return q >= MIN_Q && q <= MAX_Q; }
inline bool Ampl_Usable(double a) { return std::fabs(a) <= MAX_AMPL_DEG; }
inline bool Angle_Usable(double a, double limit = MAX_ANGLE_DEG) { return std::fabs(a) <= limit; }
inline bool Velocity_Usable(double v, double limit) { return std::fabs(v) <= limit; }

constexpr Color rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

template <class Program>
class Model_Roles : public Model_Module {
public:
    using Model_Module::Model_Module;

    void Init_Defaults() override;
    bool Apply_Settings() override;
    // Angular acceleration at the current Drive_Factor, of the view steps
    // and of the skip; a program whose equation differs hides them with its
    // own.
    double Pendulum_Accel(const double& angle, const double& velocity) const;
    double Pendulum_Accel_Skip(const double& angle, const double& velocity) const;
    // One step of the skip integrator on the given pair.
    void Step_RK4(double& angle, double& velocity);
    void Step_Motion(const Motion_Ref& m, const RK4_Coeffs& c, Half_Step_Clock* clock = nullptr) override;
    void Step_Period() override;
    void Push_Checkpoint() override;
    void Restore_Checkpoint() override;
    void Auto_Scale(const Integer& n) override;
    void Set_Colors() override;
    void Show_About() override;
    void Quit_Program() override;
    void Table_View_Period(Long steps) override;

    // The drive's kind, known to the steps at compile time: a program with
    // another kind hides it with its own. Only a continuous drive is a
    // function of the phase alone, which a table along the phase may stand
    // for.
    static constexpr Drive_Kind DRIVE = Drive_Kind::Continuous;
    Drive_Kind Drive() const override { return Program::DRIVE; }
    // The drive rule after a half step at a phase: a continuous drive's
    // factor follows; a held drive's level and no drive stay.
    void Drive_At(double phase) {
        if constexpr (Program::DRIVE == Drive_Kind::Continuous) S.Drive_Factor = self().Drive_Factor_At(phase);
    }

    // Twice the mechanical energy in units of weight times length (4 at rest
    // in the inverted position), as the scale pre-run finds its largest: at
    // the angle x, the velocity v and, for a program whose PHASE_ENERGY is
    // true (a moving pivot adds its own velocity), the drive phase tau.
    static constexpr bool PHASE_ENERGY = false;
    Single Scale_Energy(double x, double v, double /*tau*/) const {
        const double wv = S.Drive_Freq * v;
        return static_cast<Single>(wv * wv + 2 * (1 - std::cos(x)));
    }

    // Pendulum_Accel_Skip as a function of the drive factor too, with the
    // settings taken once: the tabled runs keep the factor in a register. A
    // program whose equation differs hides it with its own (the same
    // arithmetic as its Pendulum_Accel_Skip).
    auto Skip_Accel() const {
        return [w2 = S.Inv_Freq_Sq, a = S.Drive_Ampl, d = S.Damping](double x, double v, double drive) {
            return -w2 * (std::sin(x) - a * drive) - d * v;
        };
    }

    // Step_Period, Auto_Scale and the view steps of tabled periods take the
    // drive values from tables (see Drive_Table); off, they compute them. The
    // results are the same.
    bool Drive_Table_On = true;

protected:
    // n skip steps of the pair, each with its drive values from the table
    // when there is one (else computed, in substeps where the step needs
    // them), and after() after each step.
    template <class After>
    void Skip_Loop(double& x, double& v, Long n, const double* drive, After&& after);

    // A skip run on the live state, held in locals for speed: the inner steps
    // count half-oscillations and revolutions and wrap the angle. The swing
    // goes on from the state's, from period to period as in a run step by
    // step.
    struct Skip_Run {
        double x, v;
        double osc;
        LongLong right, left, held;
        Swing swing;
    };
    Skip_Run Begin_Skip() const {
        return {S.Angle, S.Velocity, S.Osc_Count, S.Rev_Right, S.Rev_Left, S.Edge_Turns, S.Swing};
    }
    // What each skip step counts once it has moved the run: a reversal is
    // half an oscillation (Reverses), each turn the wrap takes off a
    // revolution (none that rounding alone makes at an edge, Counted_Turns).
    static void Count_Skip_Step(Skip_Run& r, const Wrap_Frame& frame) {
        if (Reverses(r.swing, r.x, r.v)) r.osc += 0.5;
        const double turns = Wrap(r.x, frame, Wrap_Edge::Half_Open);
        Count_Turns(Counted_Turns(turns, r.x, frame, r.held), r.right, r.left);
    }
    // n steps; with a drive table (from Skip_Drive_Table, the run starting at
    // Skip_Phase 0) its values stand for the computed ones.
    void Skip_Steps(Skip_Run& r, int n, const double* drive = nullptr);
    // Back to the live state, and the period ends in the counter and the ring.
    void End_Skip(const Skip_Run& r);

    // The pre-run of Auto_Scale on copies of the restore point: the largest
    // angle, velocity and energy, starting from a floor for the two maxima.
    struct Scale_Run {
        double x, v;
        Single a, b, e;
        double tau = 0;  // the drive phase, kept only for PHASE_ENERGY
    };
    Scale_Run Begin_Scale(Single floor_value);
    void Scale_Steps(Scale_Run& r, Long n, const double* drive = nullptr);
    void End_Scale(const Scale_Run& r);

    // The drive values along the phase from 0 by steps of 2 half: entries 2k
    // and 2k+1 of Drive are Drive_Factor after the first and the second half
    // of step k, Phase[k] the phase after step k, both made by the very
    // arithmetic of the step. A loop whose every period starts the drive at
    // phase 0 with the same step reads these instead of computing the same
    // values again. Built (and extended) on demand, anew when the step
    // changes.
    struct Drive_Table {
        double Half = 0;
        std::vector<double> Drive, Phase;
    };
    static constexpr Long MAX_TABLE_STEPS = 12000;
    const double* Extend_Table(Drive_Table& t, double half, Long steps);
    // The table of the skip integrator, for every period of Step_Period and
    // every pre-run of Auto_Scale; nothing (compute them) beyond
    // MAX_TABLE_STEPS, while the tables are off, or when the step is divided
    // into substeps.
    const double* Skip_Drive_Table(Long steps);
    // Skip_Phase after the first `steps` steps of the table.
    double Table_Phase(Long steps) const { return skip_table_.Phase[static_cast<size_t>(steps - 1)]; }
    // The drive values of a step of half step `half` at the given phase from
    // the view table, when the table has that half step and the phase is 0 or
    // where the last tabled step ended; else nothing.
    const double* View_Drive(double phase, double half, int substeps);

    Program& self() { return static_cast<Program&>(*this); }
    const Program& self() const { return static_cast<const Program&>(*this); }
    // The about box's text: two paragraphs separated by an empty line. Each
    // program words its own; the framework has none.
    virtual std::string About_Text() const { return {}; }

    // Substeps(h), worked out again only when h or the program's stiffness
    // have changed since the last step: a loop of steps of one size asks the
    // same question at every step.
    int Step_Substeps(double h) {
        const Step_Bound b = self().Stiffness();
        if (h != substeps_.H || b.Freq_Sq != substeps_.Bound.Freq_Sq || b.Damping != substeps_.Bound.Damping ||
            substeps_.N == 0)
            substeps_ = {h, b, Substeps_For(h, b)};
        return substeps_.N;
    }

private:
    struct Substeps_Memo {
        double H = 0;
        Step_Bound Bound;
        int N = 0;
    };
    Substeps_Memo substeps_;
    Drive_Table skip_table_, view_table_;
    Long view_next_ = 0;  // the view table's step after the last one read
};

template <class Program>
void Model_Roles<Program>::Init_Defaults() {
    S.Pi = 4 * std::atan(1.0);
    S.Two_Pi = 2 * S.Pi;
    S.Arc_Start = static_cast<Single>(S.Pi / 2);
    S.Arc_End = static_cast<Single>(4 * S.Pi / 3);
    S.Wrap_Limit = S.Pi;
    S.Steps_Per_Period = static_cast<Integer>(Cfg.Steps_Per_Period);
    const RK4_Coeffs skip = Make_Coeffs(S.Two_Pi / Cfg.Steps_Per_Period);
    S.Skip_Step = skip.h;
    S.Skip_Half_Step = skip.half;
    S.Skip_Step_Sq4 = skip.sq4;
    S.Skip_Step_Sq2 = skip.sq2;
    S.Skip_Step_Sixth = skip.sixth;
    S.Step_Density = static_cast<Integer>(Cfg.Step_Density_Default);

    S.Friction_On = TRUE_FLAG;
    // The decimal separator: 1.2 written in the user's way and read back the
    // locale-independent way.
    if (num::read_plain(num::Format(1.2, "#.#")) != 1.2) S.Comma_Decimal = TRUE_FLAG;
    S.Thin_Lines = TRUE_FLAG;
    S.Dark_Back = TRUE_FLAG;

    S.Freq_Text = " " + num::Format(0.8, "0.0");
    S.Ampl_Text = " " + num::Format(10, "##0.0#");
    S.Q_Text = " " + num::Format(10, "##0.0#");
    S.Angle0_Text = " " + num::Format(0, "##0.0#");
    S.Velocity0_Text = " " + num::Format(0, "##0.0#");

    S.Auto_Scale_On = TRUE_FLAG;
    S.Poincare_On = TRUE_FLAG;
    S.Separatrix_On = TRUE_FLAG;
    S.History_On = TRUE_FLAG;
    S.Full_Mode = 2;

    self().Apply_Settings();

    S.Custom_Max_Angle =
        static_cast<Single>(num::read_locale(" " + num::Format(90, "##0.0")).value_or(90) * S.Pi / 180);
    S.Custom_Max_Velocity = static_cast<Single>(num::read_locale(" " + num::Format(1, "##0.0#")).value_or(1));

    S.Skip_Count_Text = " " + std::to_string(Cfg.Skip_Default);
    S.Skip_Periods = num::cint(num::read_plain(S.Skip_Count_Text));
}

template <class Program>
bool Model_Roles<Program>::Apply_Settings() {
    // Everything is read and checked before anything changes.
    const std::optional<double> ampl = num::read_locale(S.Ampl_Text);
    const std::optional<double> freq = num::read_locale(S.Freq_Text);
    const std::optional<double> q = num::read_locale(S.Q_Text);
    const std::optional<double> angle0 = num::read_locale(S.Angle0_Text);
    const std::optional<double> vel0 = num::read_locale(S.Velocity0_Text);
    if (!ampl || !freq || !q || !angle0 || !vel0) return false;
    if (!(*freq >= MIN_FREQ && *freq <= Cfg.Max_Freq) || !Q_Usable(*q) || !Ampl_Usable(*ampl) ||
        !Angle_Usable(*angle0, Cfg.Max_Angle_Deg) || !Velocity_Usable(*vel0, Cfg.Max_Velocity))
        return false;

    S.Drive_Ampl = *ampl * S.Pi / 180;
    self().Set_Frequency(*freq, 1 / *q, S.Friction_On == TRUE_FLAG);
    S.Angle0 = S.Pi / 180 * *angle0;
    S.Velocity0 = *vel0 / S.Drive_Freq;
    Start_Drive();
    S.Osc_Count = 0;
    S.Tick_Count = 0;
    S.Rev_Right = 0;
    S.Rev_Left = 0;
    Reset_Periods(S);
    S.Ring_Full = 0;
    S.Steady_State = FALSE_FLAG;
    S.Angle = S.Angle0;
    Start_In_Frame();
    S.Velocity = S.Velocity0;
    S.Saved_Angle = S.Angle;
    S.Last_Shown_Angle = 0;
    S.Ring_Angle[0] = static_cast<Single>(S.Angle);
    S.Ring_Velocity[0] = static_cast<Single>(S.Velocity0);
    self().Push_Checkpoint();
    S.Steady_Period = -1;
    S.Fourier_Done = FALSE_FLAG;
    return true;
}

template <class Program>
double Model_Roles<Program>::Pendulum_Accel(const double& angle, const double& velocity) const {
    return -S.Inv_Freq_Sq * (std::sin(angle) - S.Drive_Ampl * S.Drive_Factor) - S.Damping * velocity;
}

template <class Program>
double Model_Roles<Program>::Pendulum_Accel_Skip(const double& angle, const double& velocity) const {
    return -S.Inv_Freq_Sq * (std::sin(angle) - S.Drive_Ampl * S.Drive_Factor) - S.Damping * velocity;
}

template <class Program>
void Model_Roles<Program>::Step_RK4(double& angle, double& velocity) {
    // Local copies: the pair may be fields of the state that the drive rule
    // writes into, and copies let the step stay in registers.
    double x = angle, v = velocity, p = S.Skip_Phase;
    RK4_Substeps(
        x, v, p, Skip_Coeffs(), Step_Substeps(S.Skip_Step),
        [this](double xx, double vv) { return self().Pendulum_Accel_Skip(xx, vv); },
        [this](double phase) { self().Drive_At(phase); });
    angle = x;
    velocity = v;
    S.Skip_Phase = p;
}

template <class Program>
void Model_Roles<Program>::Step_Motion(const Motion_Ref& m, const RK4_Coeffs& c, Half_Step_Clock* clock) {
    // Local copies: the motion may be fields of the state that the drive
    // rule writes into, and copies let the step stay in registers.
    double x = m.Angle, v = m.Velocity, p = m.Phase;
    const int sub = Step_Substeps(c.h);
    const auto accel = [this](double xx, double vv) { return self().Pendulum_Accel(xx, vv); };
    if (clock)
        RK4_Substeps(x, v, p, c, sub, accel, [this, clock](double) { clock->After_Half_Step(S); });
    else if (const double* drive = View_Drive(p, c.half, sub))
        RK4_Step(x, v, p, c, accel, [&](double) { S.Drive_Factor = *drive++; });
    else
        RK4_Substeps(x, v, p, c, sub, accel, [this](double phase) { self().Drive_At(phase); });
    m.Angle = x;
    m.Velocity = v;
    m.Phase = p;
}

template <class Program>
const double* Model_Roles<Program>::Extend_Table(Drive_Table& t, double half, Long steps) {
    if (t.Half != half || t.Phase.empty()) {
        t.Half = half;
        t.Drive.clear();
        t.Phase.clear();
    }
    const double kept = S.Drive_Factor;
    // The phase advances exactly as in the step: by h/2 twice.
    double p = t.Phase.empty() ? 0 : t.Phase.back();
    while (static_cast<Long>(t.Phase.size()) < steps) {
        p += half;
        self().Drive_At(p);
        t.Drive.push_back(S.Drive_Factor);
        p += half;
        self().Drive_At(p);
        t.Drive.push_back(S.Drive_Factor);
        t.Phase.push_back(p);
    }
    S.Drive_Factor = kept;
    return t.Drive.data();
}

template <class Program>
const double* Model_Roles<Program>::Skip_Drive_Table(Long steps) {
    if (Program::DRIVE != Drive_Kind::Continuous || !Drive_Table_On || steps < 1 || steps > MAX_TABLE_STEPS ||
        Substeps(S.Skip_Step) != 1)
        return nullptr;
    return Extend_Table(skip_table_, S.Skip_Half_Step, steps);
}

template <class Program>
void Model_Roles<Program>::Table_View_Period(Long steps) {
    if (Program::DRIVE == Drive_Kind::Continuous && Drive_Table_On && steps >= 1 && steps <= MAX_TABLE_STEPS)
        Extend_Table(view_table_, S.Anim_Half_Step, steps);
}

template <class Program>
const double* Model_Roles<Program>::View_Drive(double phase, double half, int substeps) {
    if (!Drive_Table_On || substeps != 1 || view_table_.Half != half) return nullptr;
    // A phase equal to the table's is followed by the table's phases, and the
    // drive at those is the table's.
    const auto size = static_cast<Long>(view_table_.Phase.size());
    Long at = 0;
    if (phase != 0) {
        at = view_next_;
        if (at < 1 || at > size || phase != view_table_.Phase[static_cast<size_t>(at - 1)]) return nullptr;
    }
    if (at >= size) return nullptr;
    view_next_ = at + 1;
    return view_table_.Drive.data() + 2 * static_cast<size_t>(at);
}

template <class Program>
template <class After>
[[gnu::always_inline]] inline void Model_Roles<Program>::Skip_Loop(double& x, double& v, Long n, const double* drive,
                                                                   After&& after) {
    const int sub = drive ? 1 : Step_Substeps(S.Skip_Step);
    const RK4_Coeffs c = Skip_Coeffs();
    const auto accel = self().Skip_Accel();
    // The drive factor and the phase live in registers through the run and
    // go back to the state at its end: the steps then read no settings and
    // write no state.
    double factor = S.Drive_Factor;
    const auto f = [&](double xx, double vv) { return accel(xx, vv, factor); };
    if (drive) {
        for (Long i = 0; i < n; ++i) {
            double p = 0;
            RK4_Step(x, v, p, c, f, [&](double) { factor = *drive++; });
            after();
        }
    } else {
        double p = S.Skip_Phase;
        for (Long i = 0; i < n; ++i) {
            RK4_Substeps(x, v, p, c, sub, f, [&](double phase) {
                if constexpr (Program::DRIVE == Drive_Kind::Continuous) factor = self().Drive_Factor_At(phase);
            });
            after();
        }
        S.Skip_Phase = p;
    }
    S.Drive_Factor = factor;
}

template <class Program>
void Model_Roles<Program>::Skip_Steps(Skip_Run& r, int n, const double* drive) {
    const Wrap_Frame frame = self().Frame(Frame_Use::Motion);
    Skip_Loop(r.x, r.v, n, drive, [&] { Count_Skip_Step(r, frame); });
}

template <class Program>
void Model_Roles<Program>::End_Skip(const Skip_Run& r) {
    S.Angle = r.x;
    S.Velocity = r.v;
    S.Osc_Count = r.osc;
    S.Rev_Right = r.right;
    S.Rev_Left = r.left;
    S.Edge_Turns = r.held;
    S.Swing = r.swing;
    End_Period(S);
}

template <class Program>
void Model_Roles<Program>::Step_Period() {
    if constexpr (Program::DRIVE == Drive_Kind::Held) {
        S.Skip_Phase = 0;
        Skip_Run r = Begin_Skip();
        // The half period by whole steps: the switch never moves by a step
        // with the rounding of an accumulated phase.
        const int half = num::nint(S.Steps_Per_Period / 2.0);
        const Held_Drive held = self().Held();
        for (const double level : {held.First, held.Second}) {
            S.Drive_Factor = level;
            Skip_Steps(r, half);
        }
        End_Skip(r);
        return;
    }
    const double* drive = Skip_Drive_Table(S.Steps_Per_Period);
    S.Skip_Phase = 0;
    S.Drive_Factor = self().Start_Factor();
    Skip_Run r = Begin_Skip();
    Skip_Steps(r, S.Steps_Per_Period, drive);
    if (drive) S.Skip_Phase = Table_Phase(S.Steps_Per_Period);
    End_Skip(r);
}

template <class Program>
void Model_Roles<Program>::Push_Checkpoint() {
    for (int n = Cfg.Back_Depth; n >= 2; --n) {
        S.Back_Angle[static_cast<size_t>(n)] = S.Back_Angle[static_cast<size_t>(n - 1)];
        S.Back_Velocity[static_cast<size_t>(n)] = S.Back_Velocity[static_cast<size_t>(n - 1)];
    }
    S.Back_Angle[1] = S.Saved_Angle;
    S.Back_Velocity[1] = S.Saved_Velocity;
    S.Saved_Angle = S.Angle;
    S.Saved_Velocity = S.Velocity;
    S.Saved_Period_Count = S.Period_Count;
    S.Saved_Elapsed_Periods = S.Elapsed_Periods;
    S.Saved_Osc_Count = S.Osc_Count;
    S.Saved_Rev_Right = S.Rev_Right;
    S.Saved_Rev_Left = S.Rev_Left;
    S.Saved_Edge_Turns = S.Edge_Turns;
    S.Saved_Swing = S.Swing;
}

template <class Program>
void Model_Roles<Program>::Restore_Checkpoint() {
    S.Angle = S.Saved_Angle;
    S.Velocity = S.Saved_Velocity;
    S.Period_Count = S.Saved_Period_Count;
    S.Elapsed_Periods = S.Saved_Elapsed_Periods;
    S.Osc_Count = S.Saved_Osc_Count;
    S.Rev_Right = S.Saved_Rev_Right;
    S.Rev_Left = S.Saved_Rev_Left;
    S.Edge_Turns = S.Saved_Edge_Turns;
    S.Swing = S.Saved_Swing;
    S.Tick_Count = 0;
    S.Drive_Phase = 2 * S.Pi * S.Period_Count;
}

template <class Program>
typename Model_Roles<Program>::Scale_Run Model_Roles<Program>::Begin_Scale(Single floor_value) {
    S.Skip_Phase = 0;
    S.Drive_Factor = self().Start_Factor();
    S.Angle_Label_Deg = 0;
    return {S.Saved_Angle, S.Saved_Velocity, floor_value, floor_value, 0, 0};
}

template <class Program>
void Model_Roles<Program>::Scale_Steps(Scale_Run& r, Long n, const double* drive) {
    const Wrap_Frame frame = self().Frame(this->Scale_Frame_Use());
    // A wrap shows the frame's whole width: its limit names the scale.
    const Integer wrapped_label = num::cint(frame.Limit * 180 / S.Pi);
    // The drive phase after each step, by the step's own additions, for an
    // energy that depends on it.
    double tau = r.tau;
    const double half = S.Skip_Half_Step;
    Skip_Loop(r.x, r.v, n, drive, [&] {
        if (Wrap(r.x, frame, Wrap_Edge::Half_Open) != 0) S.Angle_Label_Deg = wrapped_label;
        // The angle's extent is measured from the frame's zero (an
        // equilibrium off the vertical), the energy at the absolute angle.
        const double dev = std::fabs(r.x - frame.Zero);
        if (dev > r.a) r.a = static_cast<Single>(dev);
        if (std::fabs(r.v) > r.b) r.b = static_cast<Single>(std::fabs(r.v));
        if constexpr (Program::PHASE_ENERGY) {
            tau += half;
            tau += half;
        }
        const Single energy = self().Scale_Energy(r.x, r.v, tau);
        if (energy > r.e) r.e = energy;
    });
    r.tau = tau;
}

template <class Program>
void Model_Roles<Program>::End_Scale(const Scale_Run& r) {
    S.Auto_Max_Angle = r.a;
    S.Auto_Max_Velocity = r.b;
    S.Max_Energy = 1.05f * r.e;
    S.Max_Energy_Raw = r.e;
    if (S.Angle_Label_Deg == 0) S.Angle_Label_Deg = num::nint64(static_cast<double>(r.a) * 180 / S.Pi);
}

template <class Program>
void Model_Roles<Program>::Auto_Scale(const Integer& n) {
    // A motion at rest still gets a scale of a small width.
    Scale_Run r = Begin_Scale(static_cast<Single>(S.Pi / Cfg.Scale_Floor_Parts));
    if constexpr (Program::DRIVE == Drive_Kind::Held) {
        const int half = num::nint(S.Steps_Per_Period / 2.0);
        const Held_Drive held = self().Held();
        for (Long period = 0; period < n; ++period) {
            for (const double level : {held.First, held.Second}) {
                S.Drive_Factor = level;
                Scale_Steps(r, half);
            }
        }
        End_Scale(r);
        return;
    }
    const Long steps = static_cast<Long>(n) * S.Steps_Per_Period;
    const double* drive = Skip_Drive_Table(steps);
    Scale_Steps(r, steps, drive);
    if (drive) S.Skip_Phase = Table_Phase(steps);
    End_Scale(r);
}

template <class Program>
void Model_Roles<Program>::Set_Colors() {
    const Color white = rgb(255, 255, 255), black = 0, yellow = rgb(255, 255, 0), navy = rgb(0, 0, 128),
                red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255), maroon = rgb(128, 0, 0),
                cyan = rgb(0, 255, 255), olive = rgb(128, 128, 0), magenta = rgb(255, 0, 255),
                silver = rgb(192, 192, 192), grey = rgb(128, 128, 128);
    if (S.Dark_Back == TRUE_FLAG) {
        S.Curve_Color = white;
        S.Curve_Color2 = yellow;
        S.Axis_Dot_Color = red;
        S.Drive_Color = green;
        S.Rod_Color = white;
        S.Support_Color = blue;
        S.Bob_Color = yellow;
        S.Bob_Color2 = cyan;
        S.Picture_Back_Color = black;
        S.Mark_Color = yellow;
        S.Tick_Color = cyan;
        S.Init_Mark_Color = red;
        S.Graph_Back_Color = rgb(0, 0, 15);
        S.Axis_Color = rgb(140, 140, 140);
        S.Grid_Color2 = rgb(120, 120, 120);
        S.Grid_Color = rgb(160, 160, 160);
        S.Drive_Color2 = green;
        S.Trajectory_Color = cyan;
        S.Time_Label_Color = silver;
        S.Extra_Color1 = yellow;
        S.Extra_Color2 = white;
        S.Extra_Color3 = olive;
        S.Extra_Color4 = magenta;
        S.Extra_Color5 = cyan;
        S.Drive_Mark_Color = green;
    } else {
        S.Curve_Color = black;
        S.Curve_Color2 = navy;
        S.Axis_Dot_Color = red;
        S.Drive_Color = navy;
        S.Rod_Color = black;
        S.Support_Color = yellow;
        S.Bob_Color = maroon;
        S.Bob_Color2 = navy;
        S.Picture_Back_Color = white;
        S.Mark_Color = navy;
        S.Tick_Color = maroon;
        S.Init_Mark_Color = rgb(0, 128, 0);
        S.Graph_Back_Color = white;
        S.Axis_Color = grey;
        S.Grid_Color2 = SYSTEM_DESKTOP_COLOR;
        S.Grid_Color = rgb(140, 140, 140);
        S.Drive_Color2 = maroon;
        S.Trajectory_Color = black;
        S.Time_Label_Color = grey;
        S.Extra_Color1 = black;
        S.Extra_Color2 = black;
        S.Extra_Color3 = olive;
        S.Extra_Color4 = red;
        S.Extra_Color5 = magenta;
        S.Drive_Mark_Color = white;
        if (Cfg.Dark_Green_Drive) {
            S.Drive_Color = rgb(0, 128, 0);
            S.Init_Mark_Color = rgb(0, 128, 0);
        }
    }
}

template <class Program>
void Model_Roles<Program>::Show_About() {
    if (Ui) Ui->Message_Box(About_Text(), "About the program", Msg_Icon::Information, Msg_Buttons::OK);
}

template <class Program>
void Model_Roles<Program>::Quit_Program() {
    End_Keeping_Work(Ui);
}

}  // namespace model
