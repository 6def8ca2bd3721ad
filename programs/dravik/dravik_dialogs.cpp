// dravik's title, Settings, Options, Examples and help texts: the framework's
// windows with the vertically shaken pivot's numbers, codes and wording.
#include "dravik_dialogs.hpp"

#include <cmath>
#include <tuple>

#include "dravik_program.hpp"
#include "examples_dialog.hpp"
#include "help_texts.hpp"
#include "model_roles.hpp"
#include "numbers.hpp"
#include "settings_dialog.hpp"

namespace dravik {

// ---- title ------------------------------------------------------------------

namespace {

int rnd(double v) { return num::cint(v); }

// The title's own pendulum on a pivot shaken up and down: the pivot stands
// at -0.268 sin(tau) rod lengths, and
//   x'' = -(1/1.63^2 + 0.268 sin tau) sin x - 0.02 x',
// released from 20 degrees at rest, one step every 30 ms. The rails stand
// left and right of the dial; the pivot's cross slides between them.
class Dravik_Title_Pendulum final : public views::Title_Pendulum {
public:
    using Title_Pendulum::Title_Pendulum;

    static constexpr double Title_Restoring = 0.3763784862057285;  // 1/1.63^2
    static constexpr double Title_Friction = 0.02;

    int Tick_Interval() const override { return 30; }
    double Start_X() const override { return 20 * S.Pi / 180; }
    double Start_V() const override { return 0; }

    void Setup(plat::Surface& pic) override {
        Title_Pendulum::Setup(pic);
        Pivot = rnd(R / 12.0 + 1);
        Pivot_Inner = rnd(Pivot / 3.0);
        old_ = {};
    }

    double Title_Accel(double x, double v) const override {
        return -(Title_Restoring + Drive_Coef * S.Drive_Factor) * std::sin(x) - Title_Friction * v;
    }

    void Title_Draw_Rails(plat::Surface& pic) override {
        pic.Box(Rail[0] - 1, -O - 1, Rail[1], O + 1, S.Support_Color, true);
        pic.Box(Rail[2] - 1, -O - 1, Rail[3], O + 1, S.Support_Color, true);
        pic.Box(Rail[0] - 1, -O - 1, Rail[1], O + 1, S.Mark_Color, false);
        pic.Box(Rail[2] - 1, -O - 1, Rail[3], O + 1, S.Mark_Color, false);
    }

    void Title_Draw_Dial(plat::Surface& pic) override {
        old_ = {};
        first_ = true;
        Title_Pendulum::Title_Draw_Dial(pic);
    }

    // The pivot's cross, the rod through it, the bob and the markers on the
    // rails, erased where the last frame drew them and drawn at the pivot's
    // height now.
    void Title_Draw_Frame(plat::Surface& pic) override {
        const Color back = S.Picture_Back_Color;
        pic.Draw_Width = 1;
        if (!first_) Draw_Parts(pic, old_, back, back, back, S.Support_Color);
        Parts now;
        now.P = rnd(-O * S.Drive_Factor);
        const double s = std::sin(X), c = std::cos(X);
        const int q = Pivot;
        // The bob's side points at X from the downward vertical.
        now.Rx1 = rnd(q * s), now.Ry1 = rnd(now.P - q * c);
        now.Rx2 = rnd(L * s), now.Ry2 = rnd(now.P - L * c);
        now.Kx1 = rnd(-q * s), now.Ky1 = rnd(now.P + q * c);
        now.Kx2 = rnd(-0.5 * L * s), now.Ky2 = rnd(now.P + 0.5 * L * c);
        now.Bx = rnd(B * s), now.By = rnd(now.P - B * c);
        Draw_Parts(pic, now, S.Drive_Color, S.Rod_Color, S.Rod_Color, S.Rod_Color);
        old_ = now;
        first_ = false;
    }

private:
    struct Parts {
        int P = 0;  // the pivot's height
        int Rx1 = 0, Ry1 = 0, Rx2 = 0, Ry2 = 0;  // the rod to the bob's side
        int Kx1 = 0, Ky1 = 0, Kx2 = 0, Ky2 = 0;  // the short end beyond the pivot
        int Bx = 0, By = 0;                      // the bob's centre
    };

    void Draw_Parts(plat::Surface& pic, const Parts& f, Color cross, Color rod, Color bob, Color marker) {
        const int q = Pivot, p = f.P;
        pic.Line(-Arm, p, 1 - q, p, cross);
        pic.Line(q + 1, p, Arm + 1, p, cross);
        pic.Line(0, p + q, 0, p + Arm, cross);
        pic.Line(0, p - q, 0, p - Arm, cross);
        pic.Circle(0, p, q, cross);
        pic.Circle(0, p, Pivot_Inner, rod);
        pic.Line(f.Rx1, f.Ry1, f.Rx2, f.Ry2, rod);
        pic.Line(f.Kx1, f.Ky1, f.Kx2, f.Ky2, rod);
        pic.Circle(f.Bx, f.By, Bob, bob);
        pic.Circle(f.Bx, f.By, Bob + 1, bob);
        // Inside the rails' outlines, which a marker must not wear away.
        pic.Line(Rail[0], p, Rail[1] - 1, p, marker);
        pic.Line(Rail[2], p, Rail[3] - 1, p, marker);
    }

    Parts old_;
    bool first_ = true;
};

}  // namespace

views::Title_Texts Dravik_Program::Title() const {
    return views::Parametric_Title_Texts(" Pendulum with Oscillating Pivot",
                                         "Rigid Pendulum with Oscillating Suspension Point");
}

std::unique_ptr<views::Title_Pendulum> Dravik_Program::Make_Title_Pendulum(model::Model_Module& model) const {
    return std::make_unique<Dravik_Title_Pendulum>(model);
}

// ---- Settings -----------------------------------------------------------------

views::Settings_Layout Dravik_Program::Settings() const {
    using F = views::Settings_Dialog::Field;
    views::Settings_Layout l = views::Moving_Axis_Settings("vertical");
    l.Modal = true;
    l.Info_Menu = false;
    views::Setting_Row& freq = l.Rows[F::Freq];
    views::Setting_Row& ampl = l.Rows[F::Ampl];
    views::Setting_Row& q = l.Rows[F::Qual];
    views::Setting_Row& angle = l.Rows[F::Angle];
    views::Setting_Row& vel = l.Rows[F::Vel];

    // The frequency up to 50; the slide covers 0.1 .. 32 and stays where it
    // stands for a frequency beyond. Without gravity the frequency means
    // nothing (the time unit is the pivot's period).
    const std::string freq_range =
        "Admissible values of the axis frequency lie in the range 0.1 - 50 units of natural frequency.";
    freq.Max = model::Dravik_Config().Max_Freq;
    freq.Below_Text = freq_range;
    freq.Above_Text = freq_range;
    freq.Slide_End = 32;
    freq.Slide_Stays_Beyond = true;
    freq.Needs_Flag = &Shared_State::Gravity_On;
    freq.Off_Text = "No gravity";

    // The amplitude b/l: 0 .. 60 percent on the slide, anything above 60
    // taken as 60 without a message.
    ampl.Slide = {0, 30000, 500, "##0.0###"};
    ampl.Rule = views::Setting_Rule::Clamped;
    ampl.Min = 0;
    ampl.Max = 60;
    ampl.Slide_End = 60;

    // Any angle, folded into [-360, 360].
    angle.Wrap_Degrees = 360;
    angle.Pending_Pattern = "##0.0##########";

    // Properties: amplitude, gravity, frequency, friction, Q; then the
    // axis's start above the initial angle and velocity.
    ampl.Top = 300;
    freq.Top = 1620;
    q.Top = 3000;
    angle.Top = 700;
    vel.Top = 1600;
    l.Properties_Height = 3960;
    l.Initial_Height = 2580;
    views::Setting_Check& friction = l.Checks[0];
    friction.Top = 2580;
    l.Checks.push_back({&Shared_State::Gravity_On, 0, 1200, "Gravitation", {}});
    l.Checks.push_back({&Shared_State::Axis_Up, 1, 280, "Axis Initial Position -- Up", {}, false, 3780});
    return l;
}

// ---- Options --------------------------------------------------------------------

views::Options_Rules Dravik_Program::Options() const { return views::Parametric_Options_Rules(); }

void Dravik_Options::Build_Extras(QWidget* client, int top) {
    std::tie(Option_Ordinary, Option_Inverted) =
        Build_Two_Choices(client, top, "Zero Point of the Dial", "In Lower Position (Ordinary)",
                          "In Inverted Position (for Dravik's Pendulum)");
    Option_Ordinary->On_Click = [this] { inverted_ = FALSE_FLAG; };
    Option_Inverted->On_Click = [this] { inverted_ = TRUE_FLAG; };
}

void Dravik_Options::Activate_Extras() {
    inverted_ = S.Inverted_Dial;
    (inverted_ == TRUE_FLAG ? Option_Inverted : Option_Ordinary)->Set_Checked(true);
}

bool Dravik_Options::Commit_Extras() {
    S.Inverted_Dial = inverted_;
    // The motion's frame follows the dial at once (Frame).
    S.Angle_Zero = inverted_ != FALSE_FLAG ? S.Pi : 0;
    return true;
}

// ---- Examples -------------------------------------------------------------------

namespace {

class Dravik_Examples final : public views::Parametric_Examples_Dialog {
public:
    Dravik_Examples(model::Model_Module& model, const views::Example_Texts& texts, views::Settings_Layout settings)
        : Parametric_Examples_Dialog(model, texts, Dravik_Example_Format(), std::move(settings)) {}

protected:
    // The current angle about the dial's zero, within the angle range.
    model::Wrap_Frame Example_Angle_Frame() const override { return {S.Angle_Zero, S.Wrap_Limit}; }
};

}  // namespace

std::unique_ptr<views::Examples_Dialog> Dravik_Program::Make_Examples(model::Model_Module& model) const {
    return std::make_unique<Dravik_Examples>(model, Examples(), Settings());
}

// ---- help texts -------------------------------------------------------------------

namespace {

class Dravik_Help_Texts final : public views::Parametric_Help_Texts {
public:
    std::string Options() const override {
        return Options_Opening() +
               "dial and the angle axes count from the lower or from the inverted position of the pendulum. The "
               "choices take effect when you click 'OK'.";
    }
    std::string Properties() const override {
        return "To change the properties of the system (the amplitude and frequency of the vertical oscillations "
               "of the axis, gravity, friction and the quality factor) and the initial conditions (the position "
               "of the axis, the deflection angle and angular velocity at t = 0), click the button <Input> or "
               "the menu item 'Settings': a panel with input boxes and scroll bars opens.\n\n"
               "Instead, you can choose one of the prepared examples with the menu item 'Examples'.";
    }
    std::string Spectr_Explain() const override {
        return "This screen allows you to plot separate harmonic components of the steady periodic motion of the "
               "pendulum whose axis oscillates vertically. <Draw> draws the next harmonic, <Skip> skips one, and "
               "<Add> draws the sum of the harmonics so far; the spin button sets the highest harmonic, and the "
               "buttons of the second row draw all of them at once or their sum.\n\n"
               "      In parametric resonance the motion repeats after two periods of the axis: its main "
               "harmonic has half the frequency of the axis. <Go> starts the simulation, so that you can compare "
               "the whole periodic motion with its harmonics or with their sum.";
    }
};

}  // namespace

std::unique_ptr<views::Help_Texts> Dravik_Program::Make_Help_Texts() const {
    return std::make_unique<Dravik_Help_Texts>();
}

}  // namespace dravik
