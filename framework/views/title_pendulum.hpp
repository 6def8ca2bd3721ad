// The decorative pendulum of the title window: a pendulum whose pivot slides
// sideways on rails as sin(tau). It has its own state and never touches the
// simulated Angle and Velocity; one step per tick (50 ms unless a program
// paces it otherwise), 40 steps per drive period (2 s). Its equation, in the
// title's own units:
//   x'' = -0.75 sin x + 0.268 sin(tau) cos x - 0.01 x'
// The step writes the shared Drive_Phase and Drive_Factor; every view resets
// them when it activates.
#pragma once

#include <cmath>

#include "model_module.hpp"
#include "surface.hpp"

namespace views {

class Title_Pendulum {
public:
    explicit Title_Pendulum(model::Model_Module& model) : M(model), S(model.S) {}
    virtual ~Title_Pendulum() = default;

    static constexpr int Steps_Per_Period = 40;
    static constexpr double Restoring = 0.75;
    static constexpr double Drive_Coef = 0.268;
    static constexpr double Friction = 0.01;
    static constexpr double Start_Velocity = -0.201;

    // The time between two ticks, ms.
    virtual int Tick_Interval() const { return 50; }
    // The picture's scale (origin at the centre, y up) and the geometry. A
    // program with other proportions adjusts the sizes after the base.
    virtual void Setup(plat::Surface& pic);
    // Back to the start (Start_X, Start_V), drive phase 0, and the view step
    // of 40 steps per period. A title that keeps more state of its own starts
    // it again too.
    virtual void Restart();
    // The decorative pendulum's start: angle 0 and velocity -0.201 unless a
    // program's title swings otherwise.
    virtual double Start_X() const { return 0; }
    virtual double Start_V() const { return Start_Velocity; }

    virtual double Title_Accel(double x, double v) const;
    // The title's own drive at a phase: the carriage's position on its rails
    // in units of its stroke. The title's drive, not the model's: a program
    // whose model is driven otherwise may still slide its title by sin.
    virtual double Title_Drive(double phase) const { return std::sin(phase); }
    virtual void Title_Step();
    // Counts the tick that has just been stepped and drawn: the counter
    // returns to 0 after a drive period. A title that runs away starts again
    // from here.
    virtual void Title_Count_Tick() {
        if (++Tick_Count >= Steps_Per_Period) Tick_Count = 0;
    }
    // The dial, the rails and the initial-angle mark, then the first frame.
    virtual void Title_Draw_Dial(plat::Surface& pic);
    // One frame: the moving parts erased at their old places and drawn anew.
    virtual void Title_Draw_Frame(plat::Surface& pic);
    // The rails of the dial, filled and outlined: above and below the pivot
    // for a carriage that slides sideways.
    virtual void Title_Draw_Rails(plat::Surface& pic);

    double X = 0, V = 0;  // the decorative pendulum's state
    int Half_W = 0, Half_H = 0;
    int R = 0, R1 = 0, R2 = 0, Arm = 0;
    int Rail[4] = {0, 0, 0, 0};  // -1.27R, -1.08R, 1.08R, 1.27R
    int L = 0, B = 0, Bob = 0, Arc = 0, O = 0;
    // The pivot circle and the circle inside it; the carriage's arms and the
    // rod stop at the pivot circle.
    int Pivot = 3, Pivot_Inner = 1;
    // Ticks since the last restart, back to 0 after each drive period.
    int Tick_Count = 0;

protected:
    // The dial's scale on a cleared picture: a tick every 10 degrees (but at
    // the two horizontal directions where `rails` run), a longer mark every
    // 30 and the thick mark at the bottom; the lines stay thick.
    void Title_Draw_Scale(plat::Surface& pic, bool rails);
    // A radial line at the angle phi from the bottom, from r1 to r2.
    static void Title_Radial(plat::Surface& pic, double phi, double r1, double r2, Color c) {
        const double s = std::sin(phi), co = std::cos(phi);
        pic.Line(r1 * s, -r1 * co, r2 * s, -r2 * co, c);
    }

    model::Model_Module& M;
    Shared_State& S;
    struct Frame {
        int P = 0;                 // pivot x
        int Kx1 = 0, Ky1 = 0, Kx2 = 0, Ky2 = 0;  // counter-rod
        int Rx1 = 0, Ry1 = 0, Rx2 = 0, Ry2 = 0;  // rod
        int Bx = 0, By = 0;        // bob centre
    } old_;
};

}  // namespace views
