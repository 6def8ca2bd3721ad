/*
 * Holds spirel's program settings and the rotor's physics. The equilibria come from Newton's
 * method on x + G sin x = target. Apply_Settings reads the debalance text, hands the rest to
 * Model_Roles, derives the gravity ratio G = K|K| and then calls Find_Equilibrium, so Energy,
 * which subtracts Energy_Ref, depends on a prior Apply_Settings. Auto_Scale pre-runs copies of the
 * saved state to size the graphs. Restored_Periods counts the periods stepped since the last apply
 * or restore. Spirel_Settings_Advice repeats the equilibrium arithmetic from raw texts for the
 * Settings dialog, without touching the shared state.
 */
#include "spirel_model.hpp"

#include <algorithm>
#include <cmath>

namespace model {

// Built once, on the first call, and shared by every model that takes the default config.
const Program_Config& Spirel_Config() {
    static const Program_Config config = [] {
        Program_Config c;
        c.Name = "spirel";
        c.Steps_Per_Period = 100;
        c.Back_Depth = 8;
        c.Skip_Default = 10;
        c.Max_Angle_Deg = MAX_INITIAL_ANGLE_DEG;
        c.Max_Velocity = MAX_INITIAL_VELOCITY;
        return c;
    }();
    return config;
}

namespace {
// Below this the derivative 1 + G cos x of the equilibrium equation is taken
// as vanished: the iteration stops where it stands.
constexpr double FLAT_DERIVATIVE = 1e-12;

// Keeps K's sign and squares its size: K = -2 gives G = -4, and K = 1.5 gives 2.25.
double Gravity_Of(double k) { return k < 0 ? -k * k : k * k; }
}  // namespace

// Newton's method on f(x) = g sin x + x - target, with f'(x) = g cos x + 1. Example: g = -4,
// target 0, start pi gives f = pi and f' = 5, so the first step lands at pi - pi/5 ≈ 2.513.
double Equilibrium_Root(double g, double target, double start, double tolerance) {
    double x = start;
    for (int i = 0; i < EQUILIBRIUM_ITERATIONS; ++i) {
        const double slope = g * std::cos(x) + 1;
        // Written as a negated comparison, so a NaN slope also stops the iteration.
        if (!(std::fabs(slope) > FLAT_DERIVATIVE)) break;
        const double next = x - (g * std::sin(x) + x - target) / slope;
        // A non-finite step is not taken: the last finite iterate is returned.
        if (!std::isfinite(next)) break;
        // The closeness test uses the old x, but the newer iterate is the one kept before
        // stopping.
        const bool close = std::fabs(x - next) <= tolerance;
        x = next;
        if (close) break;
    }
    return x;
}

void Spirel_Model::Find_Equilibrium() {
    const double g = S.Gravity_Ratio, a = S.Drive_Ampl;
    // Only a double well (g < -1) has an off-centre minimum; starting at pi lands on the positive
    // one. For g = -4 the root of x = 4 sin x is about 2.474 rad.
    S.Equil_Angle = g >= -1 ? 0 : Equilibrium_Root(g, 0, S.Pi, 1e-5);
    // For g = -4 and x ≈ 2.474, cos x ≈ -0.785, so 1 + g cos x ≈ 4.14 and Equil_Freq ≈ 2.03.
    S.Equil_Freq = std::sqrt(std::fabs(1 + g * std::cos(S.Equil_Angle)));
    // g exactly -1 takes the else branch and compares the outer well with the centre.
    if (g > -1) {
        // The single well with the spring end held at its extreme.
        S.Energy_Ref = Potential(Equilibrium_Root(g, a, a, 1e-5), a);
    } else {
        // Of the two wells (and the hump between them), the lower bottom.
        const double outer = Potential(Equilibrium_Root(g, a, S.Pi, 1e-5), a), middle = Potential(0, a);
        // The smaller of the two potentials, so energies measured from it are not negative at
        // either bottom.
        S.Energy_Ref = middle > outer ? outer : middle;
    }
}

// Spirel's own fields are set before the base defaults. The amplitude text is set after them, so
// 15 degrees is the text that stands when Apply_Settings derives the state.
void Spirel_Model::Init_Defaults() {
    S.Debalance_Text = " " + num::Format(0, "#0.0##");
    S.Equil_Freq = 1;
    S.Single_Well_Freq = 1;
    S.Single_Well_Freq_Sq = 1;
    S.Needle_One_Sided = FALSE_FLAG;
    Model_Roles::Init_Defaults();
    S.Ampl_Text = " " + num::Format(15, "##0.0#");
    // The result is not checked.
    Apply_Settings();
}

bool Spirel_Model::Apply_Settings() {
    // The debalance is read and checked with the other texts before
    // anything changes.
    const std::optional<double> k = num::read_locale(S.Debalance_Text);
    // An unreadable text, |K| above 10 or NaN returns false before any shared field changes.
    if (!k || !(std::fabs(*k) <= DEBALANCE_LIMIT)) return false;
    const std::optional<double> ampl = num::read_locale(S.Ampl_Text);
    // If the base settings fail, nothing of the debalance or amplitude is stored.
    if (!Model_Roles::Apply_Settings()) return false;
    S.Ampl_Deg = *ampl;
    S.Debalance_Freq = *k;
    S.Gravity_Ratio = Gravity_Of(*k);
    // Only a single well updates these, since 1 + G is then positive: K = 1 gives G = 1,
    // Single_Well_Freq_Sq = 2 and Single_Well_Freq ≈ 1.414. Otherwise the previous values remain.
    if (S.Gravity_Ratio > -1) {
        S.Single_Well_Freq_Sq = static_cast<Single>(1 + S.Gravity_Ratio);
        S.Single_Well_Freq = std::sqrt(S.Single_Well_Freq_Sq);
    }
    Find_Equilibrium();
    // The angle runs on: nothing counts turns or fills the sweep's ring.
    S.Restored_Periods = 0;
    return true;
}

void Spirel_Model::Step_Period() {
    Model_Roles::Step_Period();
    // Restored_Periods counts the periods since the last Apply_Settings or Restore_Checkpoint.
    ++S.Restored_Periods;
}

void Spirel_Model::Restore_Checkpoint() {
    Model_Roles::Restore_Checkpoint();
    // After a restore the count starts again from zero.
    S.Restored_Periods = 0;
}

// Integrates n periods with RK4 on local copies of the saved angle and velocity, so the shared
// motion is untouched. The pass tracks the widest angles, the fastest speed and the highest
// energy. Example: n = 2 runs 200 steps at 100 steps a period.
void Spirel_Model::Auto_Scale(const Integer& n) {
    // A pre-run from the restore point on copies; the shared motion stays.
    S.Skip_Phase = 0;
    S.Drive_Factor = 0;
    double x = S.Saved_Angle, v = S.Saved_Velocity;
    // Because top starts at -pi and bottom at pi, top never ends below -pi and bottom never above
    // pi. The speed never ends below 0.01.
    Single top = static_cast<Single>(-S.Pi), bottom = static_cast<Single>(S.Pi), speed = 0.01f, energy = 0;
    const Long steps = static_cast<Long>(n) * S.Steps_Per_Period;
    for (Long i = 0; i < steps; ++i) {
        Step_RK4(x, v);
        top = std::max(top, static_cast<Single>(x));
        bottom = std::min(bottom, static_cast<Single>(x));
        speed = std::max(speed, static_cast<Single>(std::fabs(v)));
        energy = std::max(energy, static_cast<Single>(Energy(x, v, S.Drive_Ampl * S.Drive_Factor)));
    }
    // An angle maximum of exactly 0 becomes 0.1, so the axis keeps a width.
    S.Auto_Max_Angle = top == 0 ? 0.1f : top;
    S.Min_Angle = bottom;
    S.Auto_Max_Velocity = speed == 0 ? 0.1f : speed;
    // A rotor resting in a well keeps a rounding residue of energy above the
    // well's bottom: below a millionth it is at rest, like an energy of 0, so
    // the energy graphs get the resting scale instead of a magnified residue.
    S.Max_Energy = energy < 1e-6f ? 0.1f : 1.05f * energy;
    S.Max_Energy_Raw = energy;
    // The angle labels show these extremes rounded to whole degrees.
    S.Angle_Label_Deg = num::nint64(180 / S.Pi * static_cast<double>(S.Auto_Max_Angle));
    S.Min_Angle_Deg = num::nint64(180 / S.Pi * static_cast<double>(S.Min_Angle));
    // The widest extent of the pre-run and the initial state.
    Single widest = S.Auto_Max_Angle;
    if (std::fabs(S.Min_Angle) > std::fabs(widest)) widest = std::fabs(S.Min_Angle);
    // When Angle0 is the widest, its sign is kept and not its absolute value.
    if (std::fabs(S.Angle0) > std::fabs(widest)) widest = static_cast<Single>(S.Angle0);
    S.Max_Angle_Init = widest;
    S.Max_Velocity_Init = S.Auto_Max_Velocity;
    if (std::fabs(S.Velocity0) > std::fabs(S.Max_Velocity_Init)) S.Max_Velocity_Init = static_cast<Single>(S.Velocity0);
    S.Max_Angle_Init_Deg = static_cast<Single>(S.Max_Angle_Init * 180 / S.Pi);
}

// The base colours are set first; only the drive mark is overridden afterwards.
void Spirel_Model::Set_Colors() {
    Model_Roles::Set_Colors();
    // The spiral spring, in either scheme.
    S.Drive_Mark_Color = rgb(192, 192, 192);
}

std::string Spirel_Model::About_Text() const {
    return "SPIREL  -  Forced Oscillations of the Torsion Pendulum\n"
           "Nonlinear Oscillations teaching package\n\n"
           "This program lets you simulate and investigate forced oscillations of a torsion pendulum "
           "with a debalance in the field of gravity.";
}

// Works only from the four texts, not from the shared state. Usable stays false and Text stays
// empty unless all four read as numbers and both Q and the frequency are positive.
Spirel_Advice Spirel_Settings_Advice(const std::string& debalance, const std::string& ampl_deg, const std::string& q_text,
                                     const std::string& freq) {
    Spirel_Advice r;
    const std::optional<double> k_in = num::read_locale(debalance), a_in = num::read_locale(ampl_deg),
                                q_in = num::read_locale(q_text), nu_in = num::read_locale(freq);
    if (!k_in || !a_in || !q_in || !nu_in || !(*q_in > 0) || !(*nu_in > 0)) return r;
    r.Usable = true;
    const double pi = 4 * std::atan(1.0), deg = 180 / pi;
    const auto k = static_cast<Single>(*k_in);
    const Single g = k < 0 ? -k * k : k * k;
    // Uses the same root finder as Find_Equilibrium, with a tighter tolerance of 1e-6.
    const Single x = g >= -1 ? 0.0f : static_cast<Single>(Equilibrium_Root(g, 0, pi, 1e-6));
    const Single we = std::sqrt(std::fabs(1 + g * std::cos(x)));
    const Single a = static_cast<Single>(*a_in * pi / 180), q = static_cast<Single>(*q_in),
                 nu = static_cast<Single>(*nu_in);
    r.Equil_Angle = x;
    r.Equil_Freq = we;
    std::string& t = r.Text;
    t = "For debalance = " + debalance + " the stable equilibrium position " + "of the rotor is located at the angle " +
        num::Format(x * deg, "#0.0#") + " degrees. The frequency of small natural oscillations about this " +
        "position equals " + num::Format(we, "0.0#") + " in units of " + "the natural frequency of the balanced rotor." +
        "\n\n";
    // For g exactly -1 neither branch runs, and the text covers only the equilibrium.
    if (g < -1) {
        // The double well: the second-order superharmonic resonance.
        const Single a1 = 4.0f / 3 * a / (we * we);
        const Single a2 = q * (-g / 4) * a1 * a1 * std::sin(x) / we;
        r.Drive_Advice = 0.5f * we;
        r.Principal = a1;
        r.Second = a2;
        t += "To oserve the second-order superharmonic resonance, set the drive frequency to " +
             num::Format(0.5 * we, "0.0##") + ". " +
             "The approximate (valid for small steady-state oscillations) theoretical " +
             "value for the principal harmonic amplitude is " + num::Format(a1 * deg, "#0.0") +
             " degrees, and the second harmonic amplitude should equal " + num::Format(a2 * deg, "#0.0") +
             " degrees (when Q = " + num::Format(q, "0.0#") + " and the drive amplitude equals " +
             num::Format(a * deg, "#0.0") + " degrees).";
    } else if (g > -1) {
        // The single well: the principal harmonic by a fixed point of the
        // amplitude-dependent frequency, then the third harmonic.
        Single l = 1 + g, amp = 0, prev = 0;
        // Alternates between the response amplitude at the current stiffness l and l corrected for
        // that amplitude. Example: g = 1, nu = 1, q = 10, a = 0.2618 starts with l = 2 and gives
        // amp ≈ 0.2605, then l ≈ 1.9915.
        for (int i = 0; i < EQUILIBRIUM_ITERATIONS; ++i) {
            const Single detune = l - nu * nu;
            amp = a / std::sqrt(detune * detune + nu * nu / (q * q));
            l = 1 + g - g * amp * amp / 8;
            // Stops once two amplitudes agree within 1e-5 or the amplitude stops being finite;
            // otherwise it ends after EQUILIBRIUM_ITERATIONS passes.
            if (std::fabs(amp - prev) <= 1e-5f || !std::isfinite(amp)) break;
            prev = amp;
        }
        const Single wn = std::sqrt(std::fabs(l));
        // The detuning at three times the drive frequency, which sets the size of the third
        // harmonic.
        const Single d9 = 9 * nu * nu - l;
        const Single d3 = std::sqrt(d9 * d9 + 9 * nu * nu / (q * q));
        const Single a3 = (-g / 24) * amp * amp * amp / d3;
        r.Principal = amp;
        r.Natural = wn;
        r.Third = a3;
        t += "The approximate (valid for small steady-state oscillations) theoretical value for the principal "
             "harmonic amplitude is " +
             num::Format(amp * deg, "#0.0") + " degrees (natural frequency " + num::Format(wn, "0.0#") +
             "), the third harmonic amplitude should be equal to " + num::Format(a3 * deg, "#0.0") + " degrees " +
             "(when the quality factor is Q = " + num::Format(q, "0.0#") + ", drive frequency equals " +
             num::Format(nu, "0.0#") +
             " units of natural frequency of the balanced rotor, and drive amplitude equals " +
             num::Format(a * deg, "#0.0") + " degrees).";
    }
    return r;
}

// Explicit instantiation, so Model_Roles' members for Spirel_Model are compiled here.
template class Model_Roles<Spirel_Model>;

}  // namespace model
