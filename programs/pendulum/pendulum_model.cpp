#include "pendulum_model.hpp"

namespace model {

const Program_Config& Pendulum_Config() {
    static const Program_Config config = [] {
        Program_Config c;
        c.Name = "pendulum";
        c.Steps_Per_Period = 1000;
        c.Back_Depth = 0;
        c.Skip_Default = 10;
        c.Max_Freq = 1;
        // Its starts come from Settings and its own examples only.
        c.Max_Velocity = MAX_VELOCITY;
        return c;
    }();
    return config;
}

void Pendulum_Model::Init_Defaults() {
    if (num::read_plain(num::Format(1.2, "#.#")) != 1.2) S.Comma_Decimal = TRUE_FLAG;
    S.Pi = 4 * std::atan(1.0);
    S.Two_Pi = 2 * S.Pi;
    S.Arc_Start = static_cast<Single>(S.Pi / 2);
    S.Arc_End = static_cast<Single>(4 * S.Pi / 3);
    S.Bob_Ratio = 0.75f;
    S.Counter_Rod_Ratio = 0.35f;
    S.Wrap_Limit = S.Pi;
    S.Angle_Zero = 0;
    S.Step_Density = static_cast<Integer>(Cfg.Step_Density_Default);
    // No drive: the unit frequency and no amplitude, whatever reads them.
    S.Drive_Freq = 1;
    S.Inv_Freq_Sq = 1;
    S.Drive_Ampl = 0;
    S.Drive_Factor = 0;
    S.Freq_Text = " " + num::Format(1, "0.0");
    S.Ampl_Text = " " + num::Format(0, "##0.0#");

    S.Friction_On = TRUE_FLAG;
    S.Q_Text = " " + num::Format(18.12, "#0.0#");
    S.Angle0_Text = " " + num::Format(0, "#0.0");
    S.Velocity0_Text = " " + num::Format(2.5, "#0.0#");

    S.Auto_Scale_On = TRUE_FLAG;
    S.Full_Mode = 2;
    S.Speed = 20;
    S.Dark_Back = TRUE_FLAG;
    // The title window makes the lines thin right after this.
    S.Thin_Lines = FALSE_FLAG;

    Apply_Settings();

    S.Skip_Count_Text = " 10";
    S.Skip_Periods = static_cast<Integer>(num::cint(num::read_plain(S.Skip_Count_Text)));
}

void Pendulum_Model::Set_Frequency(double /*freq*/, double inv_q, bool friction, bool /*squared_first*/) {
    S.Drive_Freq = 1;
    S.Inv_Freq_Sq = 1;
    S.Inv_Q = friction ? inv_q : 0;
    S.Damping = S.Inv_Q;
}

bool Pendulum_Model::Apply_Settings() {
    // Everything is read and checked before anything changes; Q only counts
    // with friction.
    const bool friction = S.Friction_On == TRUE_FLAG;
    const std::optional<double> q = friction ? num::read_locale(S.Q_Text) : std::optional<double>(1);
    const std::optional<double> angle0 = num::read_locale(S.Angle0_Text);
    const std::optional<double> vel0 = num::read_locale(S.Velocity0_Text);
    if (!q || !angle0 || !vel0) return false;
    if (!Q_Usable(*q) || !Angle_Usable(*angle0) || !Velocity_Usable(*vel0, Cfg.Max_Velocity)) return false;

    Set_Frequency(1, 1 / *q, friction);
    S.Angle0 = S.Pi / 180 * *angle0;
    S.Velocity0 = *vel0;
    S.Angle = S.Angle0;
    S.Velocity = S.Velocity0;
    Push_Checkpoint();

    S.Steps_Per_Period = static_cast<Integer>(Cfg.Steps_Per_Period);
    S.Skip_Dt = 1.0 / Cfg.Steps_Per_Period;
    const RK4_Coeffs skip = Make_Coeffs(S.Two_Pi * S.Skip_Dt);
    S.Skip_Step = skip.h;
    S.Skip_Half_Step = skip.half;
    S.Skip_Step_Sq4 = skip.sq4;
    S.Skip_Step_Sq2 = skip.sq2;
    S.Skip_Step_Sixth = skip.sixth;

    Compute_Extremes();

    S.Tick_Count = 0;
    // The callers that restart the motion reset the period count.
    Restart_Counts(*this);
    return true;
}

void Restart_Counts(Model_Module& model) {
    Shared_State& S = model.S;
    S.Revolution_Count = 0;
    S.Osc_Count = 0;
    S.Time_Periods = 0;
    S.Angle = S.Angle0;
    model.Start_In_Frame();
    S.Velocity = S.Velocity0;
    model.Push_Checkpoint();
}

// The live motion and its counters in locals, so that a period of steps
// keeps them in registers instead of reading and writing the state at every
// step.
struct Pendulum_Model::Counted_Run {
    double x, v, p, t, osc;
    LongLong rev, held;
    Swing swing;
};

Pendulum_Model::Counted_Run Pendulum_Model::Begin_Counted() const {
    return {S.Angle,     S.Velocity,         S.Skip_Phase,   S.Time_Periods,
            S.Osc_Count, S.Revolution_Count, S.Edge_Turns, S.Swing};
}

void Pendulum_Model::End_Counted(const Counted_Run& r) {
    S.Angle = r.x;
    S.Velocity = r.v;
    S.Skip_Phase = r.p;
    S.Time_Periods = r.t;
    S.Osc_Count = r.osc;
    S.Revolution_Count = r.rev;
    S.Edge_Turns = r.held;
    S.Swing = r.swing;
}

void Pendulum_Model::Counted_Steps(Counted_Run& r, int n) {
    // The substeps are a matter of the damping alone, the same for every
    // step of the run.
    const int sub = Step_Substeps(S.Skip_Step);
    const RK4_Coeffs c = Skip_Coeffs();
    const auto accel = Skip_Accel();
    const auto f = [&accel](double xx, double vv) { return accel(xx, vv, 0.0); };
    const double dt = S.Skip_Dt, pi = S.Pi;
    for (int i = 0; i < n; ++i) {
        RK4_Substeps(r.x, r.v, r.p, c, sub, f, [](double) {});
        r.t += dt;
        Wrap_Counting_Turns(r.x, pi, r.rev, r.held);
        if (Reverses(r.swing, r.x, r.v)) r.osc += 0.5;
    }
}

void Pendulum_Model::Step_RK4_Counted() {
    Counted_Run r = Begin_Counted();
    Counted_Steps(r, 1);
    End_Counted(r);
}

void Pendulum_Model::Step_Period() {
    // The swing goes on from period to period, as in a run step by step.
    Counted_Run r = Begin_Counted();
    Counted_Steps(r, S.Steps_Per_Period);
    End_Counted(r);
    Count_Period(S, Period_Ring::None);
}

void Pendulum_Model::Push_Checkpoint() {
    S.Saved_Angle = S.Angle;
    S.Saved_Velocity = S.Velocity;
    S.Saved_Osc_Count = S.Osc_Count;
    S.Saved_Revolution_Count = S.Revolution_Count;
    S.Saved_Edge_Turns = S.Edge_Turns;
    S.Saved_Swing = S.Swing;
    S.Saved_Period_Count = S.Period_Count;
    S.Saved_Elapsed_Periods = S.Elapsed_Periods;
    // The summed time steps drift by rounding; a period boundary is a whole
    // number of periods.
    S.Time_Periods = S.Period_Count;
}

void Pendulum_Model::Restore_Checkpoint() {
    Restore_Motion();
    S.Osc_Count = S.Saved_Osc_Count;
    S.Revolution_Count = S.Saved_Revolution_Count;
    S.Time_Periods = S.Period_Count;
    S.Period_Count = S.Saved_Period_Count;
    S.Elapsed_Periods = S.Saved_Elapsed_Periods;
}

void Pendulum_Model::Restore_Motion() {
    S.Angle = S.Saved_Angle;
    S.Velocity = S.Saved_Velocity;
    S.Tick_Count = 0;
    S.Swing = S.Saved_Swing;
    S.Edge_Turns = S.Saved_Edge_Turns;
}

void Pendulum_Model::Auto_Scale(const Integer& n) {
    // The extremes keep their sign: the graphs of a swing to one side only
    // may use it. Magnitudes are compared in single precision.
    double x = S.Saved_Angle, v = S.Saved_Velocity;
    Single max_angle = static_cast<Single>(x), max_velocity = static_cast<Single>(v);
    Single max_energy = static_cast<Single>(Pendulum_Energy(x, v));
    const Single pi = static_cast<Single>(S.Pi);
    const Long steps = static_cast<Long>(n) * S.Steps_Per_Period;
    for (Long i = 0; i < steps; ++i) {
        Step_RK4(x, v);
        if (x > S.Pi) {
            x -= S.Two_Pi;
            max_angle = pi;
        }
        if (x < -S.Pi) {
            x += S.Two_Pi;
            max_angle = pi;
        }
        const Single xs = static_cast<Single>(x), vs = static_cast<Single>(v);
        if (std::fabs(xs) > std::fabs(max_angle)) max_angle = xs;
        if (std::fabs(vs) > std::fabs(max_velocity)) max_velocity = vs;
        const Single e = static_cast<Single>(Pendulum_Energy(x, v));
        if (e > max_energy) max_energy = e;
    }
    S.Auto_Max_Angle = max_angle;
    S.Auto_Max_Velocity = max_velocity;
    S.Max_Energy = max_energy;
    S.Max_Energy_Raw = max_energy;
}

void Pendulum_Model::Compute_Extremes() {
    S.Start_Energy = static_cast<Single>(Pendulum_Energy(S.Angle0, S.Velocity0));
    // Near the separatrix with little friction a scan of 2 T0 may stop short
    // of the top; at the inverted position at rest it would see nothing.
    const bool separatrix = std::fabs(S.Start_Energy - 4) < 0.03f && S.Inv_Q < 0.03;
    const bool inverted = std::fabs(std::fabs(S.Angle0) - S.Pi) < 1e-4 && std::fabs(S.Velocity0) < 1e-4;
    if (separatrix || inverted) {
        S.Extremes_Known = FALSE_FLAG;
        S.Max_Angle_Init = static_cast<Single>(S.Pi);
        S.Max_Angle_Init_Deg = 180;
        S.Max_Velocity_Init = std::sqrt(S.Start_Energy);
        return;
    }
    S.Extremes_Known = TRUE_FLAG;
    S.Saved_Angle = S.Angle0;
    S.Saved_Velocity = S.Velocity0;
    Auto_Scale(2);
    S.Max_Angle_Init = S.Auto_Max_Angle;
    if (std::fabs(S.Angle0) > std::fabs(S.Max_Angle_Init)) S.Max_Angle_Init = static_cast<Single>(S.Angle0);
    S.Max_Velocity_Init = S.Auto_Max_Velocity;
    if (std::fabs(S.Velocity0) > std::fabs(S.Max_Velocity_Init))
        S.Max_Velocity_Init = static_cast<Single>(S.Velocity0);
    S.Max_Angle_Init_Deg = static_cast<Single>(S.Max_Angle_Init * 180 / S.Pi);
}

void Pendulum_Model::Set_Colors() {
    // The slots that pendulum does not name keep the framework's colours.
    Model_Roles::Set_Colors();
    const Color white = rgb(255, 255, 255), black = 0, yellow = rgb(255, 255, 0), navy = rgb(0, 0, 128),
                red = rgb(255, 0, 0), green = rgb(0, 255, 0), maroon = rgb(128, 0, 0), cyan = rgb(0, 255, 255),
                silver = rgb(192, 192, 192), grey = rgb(128, 128, 128), teal = rgb(0, 128, 128),
                olive = rgb(128, 128, 0);
    const bool dark = S.Dark_Back == TRUE_FLAG;
    S.Curve_Color = dark ? white : black;
    S.Curve_Color2 = dark ? yellow : navy;
    S.Axis_Dot_Color = red;
    // No drive: the views draw the pivot cross in this colour.
    S.Drive_Color = dark ? green : navy;
    S.Rod_Color = dark ? white : black;
    S.Support_Color = dark ? silver : grey;
    S.Bob_Color = dark ? yellow : maroon;
    S.Picture_Back_Color = dark ? black : white;
    S.Mark_Color = dark ? yellow : navy;
    S.Tick_Color = dark ? cyan : maroon;
    S.Init_Mark_Color = red;
    S.Graph_Back_Color = dark ? rgb(0, 0, 15) : white;
    S.Axis_Color = dark ? rgb(140, 140, 140) : grey;
    S.Grid_Color2 = dark ? rgb(120, 120, 120) : SYSTEM_DESKTOP_COLOR;
    S.Grid_Color = rgb(160, 160, 160);
    S.Trajectory_Color = dark ? rgb(0, 128, 0) : teal;
    S.Extra_Color1 = dark ? cyan : black;
    S.Extra_Color2 = dark ? white : black;
    S.Extra_Color3 = dark ? rgb(128, 160, 128) : olive;
    S.Extra_Color5 = dark ? cyan : teal;
}

std::string Pendulum_Model::About_Text() const {
    return "This program is a part of the educational software package Brennick "
           "(version 3.0, 2004) developed by Renquist, professor of Marwickton.\n\n"
           "The program allows you to simulate and study free (or natural) oscillations "
           "and rotations of a pendulum with a rigid rod in the field of gravity. "
           "The simulations are based on an adequate mathematical model of the physical system.";
}

void Pendulum_Model::Show_About() {
    if (!Ui) return;
    Ui->Message_Box(About_Text(), "About the program 'Free oscillations of the pendulum'", Msg_Icon::Information,
                    Msg_Buttons::OK);
}

void Pendulum_Model::Quit_Program() {
    // No question and no example set; the printed sheet is kept first.
    End_Keeping_Work(Ui);
}

template class Model_Roles<Pendulum_Model>;

}  // namespace model
