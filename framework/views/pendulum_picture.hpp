// The pendulum in its dial, as every live view shows it: a circular scale of
// ticks and marks, the rod with its counter-rod and the bob, the pivot with
// four spokes, and a mark that swings with the external torque.
//
// The picture is drawn on a hidden persistent surface and copied to the
// visible one in a single operation, so the animation does not flicker; only
// the moving parts are erased and drawn again each frame. Each window has its
// own copy with its own dial radius, pivot and bob sizes and its torque mark
// (Dial_Params); a
// program whose pendulum looks different overrides Paint_Dial and
// Paint_Frame, which Draw_Dial and Draw_Pendulum run.
//
// While a glide is under way the picture is held at the angle the glide has
// reached: every frame, the dial's too, shows the pendulum there, whatever
// the motion's angle, until the glide lets it go.
#pragma once

#include <functional>
#include <optional>

#include "shared_state.hpp"
#include "surface.hpp"

namespace views {

// The windows that show the pendulum, so that a program whose picture
// differs by window can tell them apart.
enum class Dial_Window { Syst, Plots, Energy, Phase, Spectr, Sweep };

// Sizes of one window's copy. Lengths are pixels of the hidden picture.
struct Dial_Params {
    double Radius_Divisor = 3.1;  // R = 2 halfH / divisor
    double Pivot_Divisor = 15;    // a = R / divisor + Pivot_Add
    double Pivot_Add = 1;
    int Rod_Start_Add = 1;        // rod start = a + Rod_Start_Add
    double Bob_Mul = 0.14;        // bob radius = R x Bob_Mul / Bob_Div
    double Bob_Div = 1;
    bool Initial_Mark = true;     // the initial-angle mark on the dial
    bool Initial_Mark_Rod = false;  // drawn in Rod_Color instead of Init_Mark_Color
    bool Zero_Mark = true;        // the dial ends with the zero mark as the last torque mark
    // The torque mark of a held drive: solid in Drive_Color, the old one
    // erased in the background (else both drawn by XOR in Drive_Mark_Color).
    bool Held_Mark = false;
    double Amplitude_Mark_Add = 0;  // the amplitude marks stand this far (radians) beyond the amplitude
    Dial_Window Window = Dial_Window::Syst;  // the window whose copy this is
    double Inner_Divisor = 3;     // the pivot's inner circle = a / divisor
    bool operator==(const Dial_Params&) const = default;
};

// The parameters of the windows that show the pendulum.
Dial_Params Syst_Dial();
Dial_Params Energy_Dial();
Dial_Params Phase_Dial();
Dial_Params Plots_Dial();
Dial_Params Sweep_Dial();
Dial_Params Spectr_Dial();

// Rounded geometry of one copy.
struct Dial_Geometry {
    int Half_W = 0, Half_H = 0;
    int R = 0, R1 = 0, R2 = 0, R3 = 0;
    int A = 0;          // pivot circle radius
    int Spoke_End = 0;
    int Rod_Start = 0;
    int Bob = 0;        // bob radius
    int Arc = 0;        // radius of the highlight arc on the bob
};

Dial_Geometry Make_Geometry(const Dial_Params& p, int half_w, int half_h);

class Pendulum_Picture {
public:
    // `hidden` is the persistent drawing surface; `copy` puts it on the
    // visible picture.
    Pendulum_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy, Dial_Params params);
    virtual ~Pendulum_Picture() = default;

    // The load step of the window: the scale with the origin at the centre,
    // x from -halfW to halfW and y from -halfH (bottom) to halfH (top), and
    // the geometry from it.
    virtual void Setup_Scale();
    const Dial_Geometry& Geometry() const { return g_; }

    // Clears the picture, draws the dial and the marks of the current
    // settings, then one frame.
    void Draw_Dial();
    // One frame at the current Angle and Drive_Factor, erasing the last one,
    // then the copy to the visible picture.
    void Draw_Pendulum();
    // A glide holds the picture at the angle it has reached, and lets it go
    // at its end.
    void Hold_At(double angle) { held_ = angle; }
    void Let_Go() { held_.reset(); }
    // The angle the picture is held at; none while it follows the motion.
    std::optional<double> Held_Angle() const { return held_; }
    // The zero mark drawn and taken as the last torque mark (the end of the
    // dial, or of a restart for windows whose dial leaves it out).
    void Draw_Zero_Mark();

protected:
    // What Draw_Dial and Draw_Pendulum draw, at the shared Angle (the held
    // angle stands there while they run).
    virtual void Paint_Dial();
    virtual void Paint_Frame();

    Shared_State& S;
    plat::Surface& Pic;
    std::function<void()> Copy;
    Dial_Params Params;
    Dial_Geometry g_;

    // The remembered previous frame.
    struct Frame {
        int Sx = 0, Sy = 0;  // rod start
        int Tx = 0, Ty = 0;  // rod tip
        int Bx = 0, By = 0;  // bob centre
        int Kx = 0, Ky = 0;  // counter-rod end
    } old_;
    int old_mark_[4] = {0, 0, 0, 0};  // the last torque mark's ends
    bool mark_shown_ = false;         // the last torque mark stands on the picture

    // A line along the direction phi (from the downward vertical, positive to
    // the right) from radius r1 to r2.
    void Radial(double phi, double r1, double r2, Color c);
    // The torque mark of a new frame (ends x1, y1, x2, y2): the last one
    // taken away and the new one drawn (by XOR, or solid for a held mark).
    virtual void Draw_Torque_Mark(const int mark[4]);
    // The angle of the dial's two amplitude marks, at plus and minus.
    virtual double Amplitude_Mark_Angle() const { return S.Drive_Ampl + Params.Amplitude_Mark_Add; }

private:
    // Runs a painting with the held angle standing for the motion's.
    template <class Paint>
    void At_Held_Angle(const Paint& paint);
    std::optional<double> held_;
};

}  // namespace views
