/*
 * Computes pendulum's analysis results with no screen: exact periods from the complete elliptic
 * integral K, the spectrum of one free swing, the phase portrait's runs and its period table, and
 * the tutorial's examples. Every numerical motion goes through Free_Step, one Runge-Kutta step of
 * angle'' = -sin(angle) whose coefficients come from the step in phase, 2 pi dt with dt in T0.
 * Spectr_Analyse fills cosine and sine tables, samples one period and folds it into odd-harmonic
 * coefficients; Spectr_Scale and the Spectr_Sum functions then read these back at every tenth
 * sample. A Portrait_Run is driven step by step and column by column in the order
 * Portrait_Run_Time shows, and Build_Period_Table reads a layout's file before it falls back to
 * computing.
 */
#include "pendulum_analysis.hpp"

#include <cctype>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <system_error>

#include "numbers.hpp"
#include "rk4.hpp"

namespace pendulum {

namespace {

constexpr double PI = std::numbers::pi;

// K(m) by the arithmetic-geometric mean.
double Elliptic_K(double m) {
    // K(m) = pi / (2 AGM(1, sqrt(1 - m))); the mean converges quadratically, so the 40-pass cap
    // only bounds the loop. For m = 0 both start at 1, no pass runs and K = pi/2.
    double a = 1, b = std::sqrt(1 - m);
    for (int i = 0; i < 40 && std::fabs(a - b) > 1e-16 * a; ++i) {
        const double an = (a + b) / 2;
        b = std::sqrt(a * b);
        a = an;
    }
    return PI / (2 * a);
}

// One step of the frictionless pendulum; there is no drive to refresh. The
// period table is computed in single precision, the rest in double.
template <class T>
inline void Free_Step(T& x, T& v, const model::RK4_Coeffs_Of<T>& c) {
    // RK4_Step needs a phase, but the force ignores it and the refresh callback does nothing, so
    // the step depends only on x, v and the coefficients.
    T phase = 0;
    model::RK4_Step(
        x, v, phase, c, [](T xx, T) { return -std::sin(xx); }, [](T) {});
}

// Returns -1, 0 or 1; the stop tests compare the sign before a step with the angle after it to
// catch a crossing of zero.
int Sign(double x) { return (x > 0) - (x < 0); }

}  // namespace

double Exact_Period(double amplitude) {
    // For a = pi/2: m = 0.5, K is about 1.854, so T/T0 is about 1.180.
    const double s = std::sin(amplitude / 2);
    return 2 * Elliptic_K(s * s) / PI;
}

double Exact_Revolution(double energy_level) {
    // k^2 = 4 / level stays below 1 only for levels above 4; at level 8, k^2 = 0.5 and one turn
    // takes sqrt(0.5) x 1.854 / pi, about 0.417 T0.
    const double k2 = 4 / energy_level;
    return std::sqrt(k2) * Elliptic_K(k2) / PI;
}

// --- Spectr

double Spectr_Compute_Period(double amplitude_deg) {
    // The finer step serves the near-top amplitudes, where the quarter period grows long.
    const double dt = amplitude_deg > 179.8 ? 2e-5 : 5e-5;
    const model::RK4_Coeffs c = model::Make_Coeffs(2 * PI * dt);
    double x = amplitude_deg * PI / 180, v = 0, t = 0;
    // A step count, so that the time carries no summed rounding.
    long n = 0;
    // Stops on the first step that takes the angle below zero, so t overshoots the quarter period
    // by less than one dt; the 20 T0 cap bounds the search.
    while (x >= 0 && t <= 20) {
        Free_Step(x, v, c);
        ++n;
        t = n * dt;
    }
    return 4 * t;
}

// A 90 degree swing (T about 1.18) shows 4 periods; T = 2.5 shows 3.
int Spectr_Periods_Shown(double period) { return period > 3 ? 2 : period > 2 ? 3 : 4; }

Spectr_Analysis Spectr_Analyse(double amplitude_deg, int graph_width) {
    Spectr_Analysis a;
    a.Amplitude_Deg = amplitude_deg;
    a.Amplitude = amplitude_deg * PI / 180;
    // From v^2 / 2 = 1 - cos a at the bottom; 90 degrees gives sqrt(2), about 1.414.
    a.Max_Speed = std::sqrt(2 * (1 - std::cos(a.Amplitude)));
    a.Period = Spectr_Compute_Period(amplitude_deg);
    a.Np = Spectr_Periods_Shown(a.Period);
    // At least 1, so M is never 0; a width of 600 with Np = 4 gives Pp = 150 and M = 1500.
    a.Pp = std::max(1, graph_width / a.Np);
    a.M = 10 * a.Pp;

    for (int i = 0; i < SPECTR_HARMONICS; ++i) {
        const int n = 2 * i + 1;
        // Sample 0 keeps the fill values cos 0 = 1 and sin 0 = 0; sample M closes the period.
        a.Cos[i].assign(static_cast<size_t>(a.M) + 1, 1.0f);
        a.Sin[i].assign(static_cast<size_t>(a.M) + 1, 0.0f);
        for (int j = 1; j <= a.M; ++j) {
            const double arg = 2 * PI * n * j / a.M;
            a.Cos[i][j] = static_cast<float>(std::cos(arg));
            a.Sin[i][j] = static_cast<float>(std::sin(arg));
        }
    }

    // One period from the turning point in M steps.
    a.Angle.assign(static_cast<size_t>(a.M) + 1, 0.0f);
    a.Velocity.assign(static_cast<size_t>(a.M) + 1, 0.0f);
    double x = a.Amplitude, v = 0;
    a.Angle[0] = static_cast<float>(x);
    // The phase step 2 pi T / M makes M steps cover exactly the measured period.
    const model::RK4_Coeffs c = model::Make_Coeffs(2 * PI * a.Period / a.M);
    for (int j = 1; j <= a.M; ++j) {
        Free_Step(x, v, c);
        a.Angle[j] = static_cast<float>(x);
        a.Velocity[j] = static_cast<float>(v);
    }

    // Half-wave symmetry: only odd harmonics, and half a period suffices.
    const int half = num::nint(a.M / 2.0);
    for (int i = 0; i < SPECTR_HARMONICS; ++i) {
        // A start at rest at the turning point makes the angle even in time and the velocity odd,
        // hence cosines for the angle and sines for the velocity.
        double sa = 0, sv = a.Velocity[0];
        for (int j = 1; j <= half; ++j) {
            sa += a.Angle[j] * a.Cos[i][j];
            sv += a.Velocity[j] * a.Sin[i][j];
        }
        a.A[i] = 4.0 / a.M * sa;
        a.B[i] = 4.0 / a.M * sv;
        a.Degrees[i] = static_cast<float>(180 * a.A[i] / PI);
    }
    return a;
}

Spectr_Scales Spectr_Scale(const Spectr_Analysis& a, int ha, int hv) {
    Spectr_Scales s;
    // Pixels per radian so that the amplitude fills ha; ha = 100 at a = pi/2 gives about 63.7.
    s.Angle = static_cast<float>(ha / a.Amplitude);
    s.Velocity = static_cast<float>(hv / a.Max_Speed);
    // Each of the first four harmonics that exceeds the amplitude resets the scale to fit it, a
    // later one overriding an earlier one.
    for (int i = 0; i < 4; ++i) {
        if (std::fabs(a.A[i]) > a.Amplitude) s.Angle = static_cast<float>(ha / std::fabs(a.A[i]));
        if (std::fabs(a.B[i]) > a.Max_Speed) s.Velocity = static_cast<float>(hv / std::fabs(a.B[i]));
    }
    return s;
}

int Spectr_Sum_Angle_Px(const Spectr_Analysis& a, int s, int j, float scale) {
    int sum = 0;
    // Sample 10 j is column j because M = 10 Pp; j = Pp reads sample M.
    for (int k = 0; k <= s && k < SPECTR_HARMONICS; ++k)
        sum = num::nint(sum + a.A[k] * scale * a.Cos[k][static_cast<size_t>(10 * j)]);
    return sum;
}

int Spectr_Sum_Velocity_Px(const Spectr_Analysis& a, int s, int j, float scale) {
    int sum = 0;
    for (int k = 0; k <= s && k < SPECTR_HARMONICS; ++k)
        sum = num::nint(sum + a.B[k] * scale * a.Sin[k][static_cast<size_t>(10 * j)]);
    return sum;
}

std::string Spectr_Draw_Caption(int i) {
    // Only the first two need their own suffixes; i = 2..10 give harmonics 5..21 with "-th".
    if (i == 0) return "&Draw 1-st";
    if (i == 1) return "&Draw 3-rd";
    return "&Draw " + std::to_string(2 * i + 1) + "-th";
}

std::string Spectr_Add_Caption(int i) { return "&Add up to " + std::to_string(2 * i + 1); }

std::string Spectr_Up_To_Caption(int i) { return "up to " + std::to_string(2 * i + 1); }

std::array<std::string, 3> Spectr_Info_Lines(const Spectr_Analysis& a) {
    const auto& d = a.Degrees;
    // Harmonics 1, 3, 5 in the left column and 7, 9, 11 in the right; only the first six of the
    // eleven are listed.
    return {"1--- " + num::Format(d[0], "#0.00") + " 7--- " + num::Format(d[3], "0.00"),
            "3--- " + num::Format(d[1], "#0.00") + " 9--- " + num::Format(d[4], "0.00"),
            "5--- " + num::Format(d[2], "#0.00") + " 11-- " + num::Format(d[5], "0.00")};
}

std::optional<double> Spectr_Read_Amplitude(const std::string& text, double lo, double hi) {
    const std::optional<double> v = num::read_locale(text);
    // Refuses unreadable text, NaN or infinity, and values outside lo..hi; both ends are admitted.
    if (!v || !std::isfinite(*v) || *v < lo || *v > hi) return std::nullopt;
    return v;
}

// --- Portrait

Energy_Amplitude Amplitude_Of_Energy(float energy_level) {
    Energy_Amplitude r;
    // The potential is zero at the lowest point, so 4E/Em = v^2 there and the speed is the square
    // root of the level.
    r.Start_Speed = std::sqrt(static_cast<double>(energy_level));
    // a is cos(amplitude), and pi/2 - atan(a / sqrt(1 - a^2)) is acos(a): level 1 gives a = 0.5
    // and 60 degrees, level 2 gives a = 0 and 90 degrees.
    const float a = 1 - 0.5f * energy_level;
    if (a * a < 1) {
        r.Amplitude = PI / 2 - std::atan(a / std::sqrt(1 - a * a));
        r.Amplitude_Deg = static_cast<float>(r.Amplitude * 180 / PI);
    } else {
        r.Amplitude = PI;
        r.Amplitude_Deg = 180;
    }
    return r;
}

Portrait_Run::Portrait_Run(float energy_level, bool clockwise, int px_per_t0) {
    const Energy_Amplitude e = Amplitude_Of_Energy(energy_level);
    Energy_Level = energy_level;
    Amplitude_Deg = e.Amplitude_Deg;
    // Clockwise only flips the start speed's sign; Step reads that sign to pick which crossing
    // ends the run.
    Start_Speed = clockwise ? -std::fabs(e.Start_Speed) : e.Start_Speed;
    Velocity = Start_Speed;
    // 96 steps per column and px_per_t0 columns per T0: at 100 columns per T0, Dt = 1/9600 T0 and
    // the phase step is 2 pi / 9600.
    Dt = 1.0 / (STEPS_PER_COLUMN * px_per_t0);
    h_ = 2 * PI * Dt;
}

bool Portrait_Run::Step() {
    // The angle starts at 0, so s is 0 on the first step and the start cannot end the run; a
    // positive run ends when a step carries the angle from negative to positive, after a full
    // swing or a full turn. Done stays set once set.
    const int s = Sign(Angle);
    Free_Step(Angle, Velocity, model::Make_Coeffs(h_));
    Time += Dt;
    if ((Start_Speed > 0 && s < 0 && Angle > 0) || (s > 0 && Start_Speed < 0 && Angle < 0)) Done = true;
    return Done;
}

int Portrait_Run::Column_Done() {
    int turns = 0;
    // Each wrap moves the angle by one whole turn and reports its direction; an angle of exactly
    // pi or -pi is kept.
    if (Angle > PI) {
        Angle -= 2 * PI;
        turns = 1;
    }
    if (Angle < -PI) {
        Angle += 2 * PI;
        turns = -1;
    }
    // However long a run near the separatrix creeps towards the top, it
    // ends only with its own period.
    if (Column < std::numeric_limits<int>::max()) ++Column;
    return turns;
}

double Portrait_Run_Time(float energy_level, int px_per_t0, bool clockwise, int max_periods) {
    Portrait_Run run(energy_level, clockwise, px_per_t0);
    // Kept in long long so the product cannot overflow; 1000 periods at 100 columns per T0 allow
    // 100000 columns.
    const long long columns = static_cast<long long>(max_periods) * px_per_t0;
    for (long long c = 0; !run.Done && c < columns; ++c) {
        // The inner loop stops mid-column as soon as Step reports the end, so the time is a whole
        // number of steps, not of columns.
        for (int i = 0; i < Portrait_Run::STEPS_PER_COLUMN && !run.Step(); ++i) {
        }
        // No wrap after the end, so the final angle is left as the last step made it.
        if (!run.Done) run.Column_Done();
    }
    return run.Time;
}

std::string Portrait_Row(float energy_level, float amplitude_deg) {
    // Level 1 shows E/Em = 0.250 and the amplitude 60 as "060".
    return " " + num::Format(energy_level / 4, "0.000") + "    " + num::Format(amplitude_deg, "000");
}

std::string Portrait_Row(float energy_level, float amplitude_deg, double period) {
    return Portrait_Row(energy_level, amplitude_deg) + "    " + num::Format(period, "0.0000");
}

std::vector<int> Compute_Period_Table(int h, int px_per_t0) {
    std::vector<int> table(static_cast<size_t>(h) + 1);
    const float dt = 0.0033333334f;
    const float step = 2 * static_cast<float>(PI) * dt;
    const model::RK4_Coeffs_Of<float> c = model::Make_Coeffs(step);
    const float two_pi = 2 * static_cast<float>(PI);
    for (int i = 0; i <= h; ++i) {
        // Row i's level 4E/Em = 6 (i + 1) / h: with h = 231, row 0 is about 0.026 and row 231
        // about 6.026.
        const float e = static_cast<float>(4 * i + 4) * (1.5f / static_cast<float>(h));
        float x = 0, v = std::sqrt(e), t = 0;
        for (;;) {
            const int s = Sign(x);
            Free_Step(x, v, c);
            t += dt;
            // Ends on the return through zero from below (one oscillation), beyond 2 pi (one
            // revolution, as nothing wraps here) or after 3 T0, the cap for runs near the
            // separatrix.
            if ((s < 0 && x > 0) || x > two_pi || t > 3) break;
        }
        table[static_cast<size_t>(i)] = num::nint(static_cast<double>(t) * px_per_t0);
    }
    return table;
}

std::string Period_Table_Name(int h) {
    if (h == 231) return "p800.dat";
    if (h == 289) return "p1024.dat";
    return {};
}

std::optional<std::vector<int>> Read_Period_Table(const std::filesystem::path& file, int h, int px_per_t0) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    // A few characters a row; anything much larger is no table.
    if (ec || size > 16 * (static_cast<std::uintmax_t>(h) + 1) + 64) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<int> table;
    std::string line;
    // The 3 T0 cap of Compute_Period_Table in pixels, plus one for rounding.
    const int most = 3 * px_per_t0 + 1;
    while (std::getline(in, line)) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        size_t k = 0;
        while (k < line.size() && line[k] == ' ') ++k;
        if (k == line.size()) continue;  // blank lines
        const std::string digits = line.substr(k);
        // Six digits at most, so stoi cannot overflow.
        if (digits.size() > 6) return std::nullopt;
        for (char ch : digits)
            if (!std::isdigit(static_cast<unsigned char>(ch))) return std::nullopt;
        const int value = std::stoi(digits);
        if (value < 1 || value > most) return std::nullopt;
        // Fails as soon as a row beyond h + 1 appears.
        if (table.size() > static_cast<size_t>(h)) return std::nullopt;
        table.push_back(value);
    }
    if (table.size() != static_cast<size_t>(h) + 1) return std::nullopt;
    return table;
}

std::vector<int> Build_Period_Table(const std::filesystem::path& folder, int h, int px_per_t0) {
    const std::string name = Period_Table_Name(h);
    if (!name.empty()) {
        std::error_code ec;
        // An error opening or stepping through the folder ends the search and falls through to
        // computing.
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string found = it->path().filename().string();
            if (found.size() != name.size()) continue;
            bool same = true;
            for (size_t k = 0; k < name.size() && same; ++k)
                same = std::tolower(static_cast<unsigned char>(found[k])) == name[k];
            if (!same) continue;
            if (auto table = Read_Period_Table(it->path(), h, px_per_t0)) return *table;
        }
    }
    return Compute_Period_Table(h, px_per_t0);
}

// --- Tutor

Tutor_Example Tutor_Item_Example(int item) {
    using num::Format;
    // Any item other than 1..4 gives item 5.
    switch (item) {
        case 1:
            // Fields in order: title, help context, Q text, friction, start velocity text, start
            // angle text, parabola. Item 1 starts at the bottom at speed 2.7 with friction.
            return {" 1. About the Physical System", 1, " " + Format(18.12, "#0.0#"), true,
                    " " + Format(2.7, "#0.0#"), " " + Format(0, "##0.0"), false};
        case 2:
            return {" 2. Small Oscillations of the Pendulum", 3, Format(18.12, "##0.0"), true, Format(0, "#0.0"),
                    Format(35, "##0.0"), true};
        case 3:
            return {" 3. Oscillations at Large Amplitudes", 2, " " + Format(40, "##0.0"), true,
                    " " + Format(0, "0.0"), " " + Format(155, "##0.0"), true};
        case 4:
            // Starts at rest 0.001 degrees below the top, without friction; the "##" in the
            // pattern keep the thousandths visible.
            return {" 4. Limiting Motion of the Pendulum", 9, " " + Format(10, "#0.0"), false,
                    " " + Format(0, "0.0"), " " + Format(179.999, "##0.0##"), false};
        default:
            return {" 5. Revolutions of the Pendulum", 2, " " + Format(100, "##0.0"), true,
                    " " + Format(2.3, "#0.0"), " " + Format(0, "##0.0"), false};
    }
}

std::string Tutor_Turning_Text(double degrees) {
    const double d = std::fabs(degrees);
    // Whole degrees from 100 up, one decimal from 10, one or two below 10.
    return num::Format(degrees, d >= 100 ? "###" : d >= 10 ? "#0.0" : "0.0#");
}

}  // namespace pendulum
