#include "lenvar_model.hpp"

#include <utility>

#include "parametric_defaults.hpp"

namespace model {

const Program_Config& Lenvar_Config() {
    static const Program_Config config = [] {
        Program_Config c = Parametric_Config("lenvar");
        c.Steps_Per_Period = 160;
        c.Skip_Default = 16;
        c.FFT_Substeps = 60;
        return c;
    }();
    return config;
}

double Lenvar_Energy(double x, double v, double ampl, double inv_freq_sq, double tau) {
    const double l = 1 + ampl * std::cos(tau);
    const double vl = v * l, u = ampl * std::sin(tau);
    return vl * vl + u * u + 2 * (1 + ampl - l * std::cos(x)) * inv_freq_sq;
}

void Lenvar_Model::Init_Defaults() {
    S.Gravity_On = TRUE_FLAG;
    S.Mod_Sign = 1;
    S.Extended_Angle = FALSE_FLAG;
    Model_Roles::Init_Defaults();
    Set_Parametric_Default_Texts(S, 0.5);
    Apply_Settings();
    S.Time_Scale = 8;
}

bool Lenvar_Model::Apply_Settings() {
    // Everything is read and checked before anything changes.
    const std::optional<double> depth = num::read_locale(S.Ampl_Text);
    const std::optional<double> ratio = num::read_locale(S.Freq_Text);
    const std::optional<double> q = num::read_locale(S.Q_Text);
    const std::optional<double> angle0 = num::read_locale(S.Angle0_Text);
    const std::optional<double> vel0 = num::read_locale(S.Velocity0_Text);
    if (!depth || !ratio || !q || !angle0 || !vel0) return false;
    if (!Depth_Usable(*depth) || !Period_Usable(*ratio) || !Q_Usable(*q) || !Angle_Usable(*angle0) ||
        !Velocity_Usable(*vel0, Cfg.Max_Velocity))
        return false;

    const double m = 0.01 * *depth;
    S.Bob_Scale = static_cast<Single>(0.82 / (1 + m));
    S.Period_Ratio = *ratio;
    S.Drive_Ampl = m * (S.Mod_Sign < 0 ? -1 : 1);
    Set_Frequency(1 / *ratio, 1 / *q, S.Friction_On == TRUE_FLAG);
    S.Angle0 = S.Pi / 180 * *angle0;
    S.Velocity0 = *vel0 / S.Drive_Freq;

    S.Osc_Count = 0;
    S.Rev_Right = 0;
    S.Rev_Left = 0;
    S.Angle = S.Angle0;
    Start_In_Frame();
    S.Velocity = S.Velocity0;
    Reset_Periods(S);
    S.Ring_Index = 0;
    S.Ring_Full = 0;
    S.Ring_Angle[0] = static_cast<Single>(S.Angle);
    S.Ring_Velocity[0] = static_cast<Single>(S.Velocity);
    S.Saved_Angle = S.Angle;
    S.Saved_Velocity = S.Velocity;
    S.Drive_Phase = 0;
    Boundary_State();
    S.Tick_Count = 0;
    S.Restored_Periods = 0;
    S.Periodic_No_Rev = TRUE_FLAG;
    S.Steady_State = FALSE_FLAG;
    S.Steady_Period = -1;
    Push_Checkpoint();
    S.Fourier_Done = FALSE_FLAG;
    return true;
}

void Lenvar_Model::Boundary_State() {
    S.Length = 1 + S.Drive_Ampl;
    S.Length_Sq = S.Length * S.Length;
    S.Ang_Momentum = S.Velocity * S.Length_Sq;
}

// n steps c of the pair (angle, momentum) from the phase p, where the length
// is len and its square len2; the three are left at the end of the steps.
// The length at the start of a step is the one the step before ended with.
namespace {

// The rates of the pair (angle, momentum) at the rod's length len and its
// square len2, as they stand at each call.
auto Rotor_Rates(double w2, double d, const double& len, const double& len2) {
    return [w2, d, &len, &len2](double xx, double ll) {
        const double r = ll / len2;
        return std::pair{r, -w2 * len * std::sin(xx) - d * r};
    };
}

}  // namespace

void Lenvar_Model::Step_Pair(double& x, double& L, double& p, double& len, double& len2, const RK4_Coeffs& c) {
    const double a = S.Drive_Ampl;
    double ln = len, ln2 = len2;
    const auto rates = Rotor_Rates(S.Inv_Freq_Sq, S.Damping, ln, ln2);
    const auto length = [&](double phase) {
        ln = 1 + a * std::cos(phase);
        ln2 = ln * ln;
    };
    const int n = Step_Substeps(c.h);
    const RK4_Coeffs sub = n <= 1 ? c : Make_Coeffs(c.h / n);
    for (int i = 0; i < std::max(n, 1); ++i) RK4_Step_First_Order(x, L, p, sub, rates, length);
    len = ln;
    len2 = ln2;
}

const double* Lenvar_Model::Period_Lengths(const RK4_Coeffs& c) {
    if (!Drive_Table_On || Step_Substeps(c.h) != 1 || S.Steps_Per_Period < 1 ||
        S.Steps_Per_Period > MAX_TABLE_STEPS)
        return nullptr;
    const auto steps = static_cast<size_t>(S.Steps_Per_Period);
    if (lengths_.Half != c.half || lengths_.Ampl != S.Drive_Ampl || lengths_.Length.size() != 2 * steps) {
        // The phase advances exactly as in the step: by h/2 twice.
        lengths_ = {c.half, S.Drive_Ampl, {}};
        double p = 0;
        for (size_t i = 0; i < 2 * steps; ++i) {
            p += c.half;
            lengths_.Length.push_back(Length_At(p));
        }
    }
    return lengths_.Length.data();
}

void Lenvar_Model::Step_Motion(const Motion_Ref& m, const RK4_Coeffs& c, Half_Step_Clock* /*clock*/) {
    const bool live = &m.Angle == &S.Angle;
    double* momentum = m.Momentum ? m.Momentum : (live ? &S.Ang_Momentum : nullptr);
    double x = m.Angle, p = m.Phase;
    double len = Length_At(p), len2 = len * len;
    double L = momentum ? *momentum : m.Velocity * len2;
    Step_Pair(x, L, p, len, len2, c);
    m.Angle = x;
    m.Phase = p;
    m.Velocity = L / len2;
    if (momentum) *momentum = L;
    if (live) {
        S.Length = len;
        S.Length_Sq = len2;
    }
}

void Lenvar_Model::Step_Period() {
    S.Skip_Phase = 0;
    Boundary_State();
    const Wrap_Frame frame = Frame(Frame_Use::Motion);
    const RK4_Coeffs c = Skip_Coeffs();
    // The period in locals: the skip run of the angle and the counts, the
    // momentum stepped in place of the velocity; each step starts from the
    // length the one before ended with (at phase 0, 1 + A).
    Skip_Run r = Begin_Skip();
    double p = 0, L = S.Ang_Momentum, len = S.Length, len2 = S.Length_Sq;
    const auto after = [&] {
        r.v = L / len2;
        Count_Skip_Step(r, frame);
    };
    if (const double* lengths = Period_Lengths(c)) {
        // Every period starts at phase 0 with the same steps: the lengths of
        // its half steps are the table's.
        const auto rates = Rotor_Rates(S.Inv_Freq_Sq, S.Damping, len, len2);
        for (int i = 0; i < S.Steps_Per_Period; ++i) {
            RK4_Step_First_Order(r.x, L, p, c, rates, [&](double) {
                len = *lengths++;
                len2 = len * len;
            });
            after();
        }
    } else {
        for (int i = 0; i < S.Steps_Per_Period; ++i) {
            Step_Pair(r.x, L, p, len, len2, c);
            after();
        }
    }
    End_Skip(r);
    S.Skip_Phase = p;
    S.Ang_Momentum = L;
    S.Length = Length_At(S.Skip_Phase);
    S.Length_Sq = S.Length * S.Length;
    ++S.Restored_Periods;
    // Every skipped period is a restore point of its own.
    Push_Checkpoint();
}

void Lenvar_Model::Restore_Checkpoint() {
    Model_Roles::Restore_Checkpoint();
    Boundary_State();
    S.Restored_Periods = 0;
}

void Lenvar_Model::Auto_Scale(const Integer& n) {
    const Wrap_Frame frame = Frame(Frame_Use::Motion);
    const RK4_Coeffs c = Skip_Coeffs();
    double x = S.Saved_Angle, v = S.Saved_Velocity, p = 0;
    double L = v * Length_At(0) * Length_At(0);
    const double floor_value = S.Pi / Cfg.Scale_Floor_Parts;
    double max_angle = floor_value, max_velocity = floor_value, max_energy = 0;
    const Long steps = static_cast<Long>(n) * S.Steps_Per_Period;
    for (Long i = 0; i < steps; ++i) {
        Step_Motion({x, v, p, &L}, c);
        Wrap(x, frame, Wrap_Edge::Half_Open);
        max_angle = std::max(max_angle, std::fabs(x));
        max_velocity = std::max(max_velocity, std::fabs(v));
        max_energy = std::max(max_energy, std::fabs(Lenvar_Energy(x, v, S.Drive_Ampl, S.Inv_Freq_Sq, p)));
    }
    S.Skip_Phase = p;
    S.Auto_Max_Angle = static_cast<Single>(max_angle);
    S.Auto_Max_Velocity = static_cast<Single>(max_velocity);
    S.Max_Energy = static_cast<Single>(max_energy);
    S.Max_Energy_Raw = S.Max_Energy;
    S.Max_Angle_Deg = static_cast<Single>(max_angle * 180 / S.Pi);
    S.Angle_Label_Deg = num::nint64(max_angle * 180 / S.Pi);
    // The live state stays at the restore point.
    S.Angle = S.Saved_Angle;
    S.Velocity = S.Saved_Velocity;
    S.Drive_Phase = 0;
    Boundary_State();
}

std::string Lenvar_Model::About_Text() const {
    return Parametric_About_Text("by sinusoidal modulation of its length. ");
}

void Lenvar_Model::Quit_Program() {
    Quit_After_Question(Ui, "You were investigating the motion of a rigid pendulum \n"
                            "excited by periodic modulation of its length. ");
}

template class Model_Roles<Lenvar_Model>;

}  // namespace model
