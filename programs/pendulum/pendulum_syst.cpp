// pendulum's dial and Syst, and the title's free pendulum.
#include <cmath>

#include "numbers.hpp"
#include "pendulum_program.hpp"

namespace pendulum {

namespace {

int rnd(double v) { return num::cint(v); }

// The title's pendulum swings freely about a fixed pivot from 2.5 rad: no
// rails and no friction, its step in single precision, so the swing keeps
// its amplitude.
class Free_Title_Pendulum final : public views::Title_Pendulum {
public:
    using Title_Pendulum::Title_Pendulum;

    static constexpr int STEPS_PER_TICK = 10;

    int Tick_Interval() const override { return 30; }
    double Start_X() const override { return 2.5; }
    double Start_V() const override { return 0; }
    double Title_Accel(double x, double /*v*/) const override { return -std::sin(x); }
    double Title_Drive(double /*phase*/) const override { return 0; }

    void Setup(plat::Surface& pic) override {
        Title_Pendulum::Setup(pic);
        const int p = rnd(R / 10.0);
        Bob = rnd(R / 7.0);
        Arc = rnd(0.7 * Bob);
        L = R;
        B = rnd(S.Bob_Ratio * R);
        O = 0;
        Pivot = p;
        Pivot_Inner = rnd(p / 2.0);
        Arm = p;
        for (int& r : Rail) r = 0;
    }

    void Title_Step() override {
        const float h = static_cast<float>(S.Two_Pi / 100 / STEPS_PER_TICK);
        const float h2 = h / 2, sq4 = h2 * h2, sq2 = h * h2, h6 = h / 6;
        float x = static_cast<float>(X), v = static_cast<float>(V);
        for (int i = 0; i < STEPS_PER_TICK; ++i) {
            const float k1 = -std::sin(x);
            const float k2 = -std::sin(x + v * h2);
            const float k3 = -std::sin(x + v * h2 + k1 * sq4);
            const float k4 = -std::sin(x + v * h + k2 * sq2);
            x += (v + (k1 + k2 + k3) * h6) * h;
            v += (k1 + 2 * k2 + 2 * k3 + k4) * h6;
        }
        X = x;
        V = v;
    }

    void Title_Draw_Rails(plat::Surface& /*pic*/) override {}
};

}  // namespace

std::unique_ptr<views::Title_Pendulum> Pendulum_Program::Make_Title_Pendulum(model::Model_Module& model) const {
    return std::make_unique<Free_Title_Pendulum>(model);
}

}  // namespace pendulum
