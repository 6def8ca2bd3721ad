// The pendulum on a moving pivot, as the programs whose pivot is shaken show
// it in every window: the dial of ticks and marks, two rails that the pivot
// slides along, the pivot (a circle with an inner circle and four spokes),
// the rod drawn in two segments that stop at the pivot circle, and an
// unfilled double-circle bob with its highlight arc at three quarters of the
// rod.
//
// The pivot moves along one axis by A times the drive factor: sideways for a
// horizontally shaken pivot, up and down for a vertically shaken one (the
// rails then stand left and right of the dial). Everything is written in
// coordinates along the motion (u) and across it (v), so the two differ only
// in how (u, v) maps to the picture.
//
// The rod is shortened to L / (1 + b/l) - 1, so that the rod and the pivot's
// stroke together stay inside the dial. L, the rod, the bob and A are fixed by
// Draw_Dial; the frames in between keep them, whatever the amplitude does
// meanwhile. Only the moving parts are erased and drawn again each frame, on
// the hidden persistent picture that is then copied to the visible one.
#pragma once

#include <functional>

#include "pendulum_picture.hpp"

namespace views {

enum class Pivot_Axis { Horizontal, Vertical };

// What differs between the windows' copies.
struct Pivot_Params {
    double Radius_Divisor = 2.8;  // L = nint(2 h / divisor), h the half height
    double Pivot_Divisor = 15;    // pivot circle p = nint(L / divisor + 1)
    double Inner_Divisor = 3;     // inner circle nint(p / divisor)
    bool Abs_Ampl = false;        // the rod and the stroke from |b/l| (the sign kept in A otherwise)
    bool Initial_Mark = true;     // the initial-angle mark
    bool Equil_Mark = false;      // the mark of an off-vertical equilibrium (Equil_Angle)
    Pivot_Axis Axis = Pivot_Axis::Horizontal;
    int Pivot_Sign = 1;  // the pivot stands at Pivot_Sign x nint(A x Drive_Factor) along its axis
    int Pivot_Max = 0;   // the pivot circle at most this many pixels (0: no cap)
    // The half sizes of the picture by integer division (else rounded, halves
    // to even).
    bool Floor_Half = false;
    // With a positive amplitude the rails' outlines reach one pixel further
    // than their fill at the stroke's negative end (below a vertical pivot).
    bool Outline_Beyond = false;
    bool operator==(const Pivot_Params&) const = default;
};

// Pixel geometry of one copy, all integers.
struct Pivot_Geometry {
    int Half_W = 0, Half_H = 0;
    // From the picture's size (the load step).
    int L = 0;           // dial radius
    int Tick_Outer = 0;  // nint(7/6 L)
    int Mark_Outer = 0;  // nint(4/3 L)
    int Spoke = 0;       // spoke length s = nint(0.18 L)
    int Pivot = 0;       // pivot circle radius p
    int Inner = 0;       // inner pivot circle radius
    int Rail[4] = {0, 0, 0, 0};  // across the motion: nint(-1.27 L), nint(-1.08 L), nint(1.08 L), nint(1.27 L)
    int Cross_Spoke[4] = {0, 0, 0, 0};  // across the motion: -s to 1 - p and p + 1 to s + 1
    // From the amplitude (Draw_Dial).
    int Rod = 0;           // drawn rod length l_d = nint(L / (1 + b/l) - 1)
    int Bob_Distance = 0;  // nint(0.75 l_d)
    int Bob = 0;           // bob radius nint(0.14 L)
    int Arc = 0;           // highlight arc radius nint(0.75 bob)
    int A = 0;             // pivot stroke nint(b/l x l_d)
};

// The geometry that depends only on the picture's half sizes.
Pivot_Geometry Make_Pivot_Geometry(const Pivot_Params& p, int half_w, int half_h);
// The rod, the bob and the stroke for the amplitude b/l.
void Set_Pivot_Amplitude(Pivot_Geometry& g, const Pivot_Params& p, double ampl);


class Moving_Pivot_Picture : public Pendulum_Picture {
public:
    // `dial` names the window (and keeps what the framework reads of it);
    // `pivot` is the window's moving-pivot geometry.
    Moving_Pivot_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy, Dial_Params dial,
                         Pivot_Params pivot);

    void Setup_Scale() override;

    const Pivot_Params& Pivot_Parameters() const { return pp_; }
    const Pivot_Geometry& Pivot() const { return pg_; }

    // What one frame drew, in picture coordinates.
    struct Pivot_Frame {
        int Pivot = 0;                   // the pivot's offset along its axis
        int Cx1 = 0, Cy1 = 0, Cx2 = 0, Cy2 = 0;  // short segment: its far end to the pivot circle
        int Rx1 = 0, Ry1 = 0, Rx2 = 0, Ry2 = 0;  // long segment: the rod's end to the pivot circle
        int Bx = 0, By = 0;              // bob centre
    };
    const Pivot_Frame& Last_Frame() const { return last_; }
    // The pivot centre of the last frame, in picture coordinates.
    int Pivot_X() const { return pp_.Axis == Pivot_Axis::Horizontal ? last_.Pivot : 0; }
    int Pivot_Y() const { return pp_.Axis == Pivot_Axis::Horizontal ? 0 : last_.Pivot; }

    // A window's own drawing inside the two routines. On_Dial runs in
    // Draw_Dial once the rod, bob and stroke are set, before the rails; On_Frame
    // runs at the end of every Draw_Pendulum, after the pendulum is drawn and
    // before the copy to the visible picture (Last_Frame is then this frame).
    std::function<void()> On_Dial;
    std::function<void()> On_Frame;

protected:
    // Clears the picture; the dial, the equilibrium mark, the rails of the
    // current amplitude and the initial-angle mark; then one frame.
    void Paint_Dial() override;
    // One frame at the current Angle and Drive_Factor, erasing the last one,
    // then the copy to the visible picture.
    void Paint_Frame() override;

private:
    Pivot_Params pp_;
    Pivot_Geometry pg_;
    Pivot_Frame last_;
    bool fresh_ = true;  // the picture was just cleared: no frame stands on it

    // A segment given along (u) and across (v) the pivot's motion.
    void Line_UV(double u1, double v1, double u2, double v2, Color c);
    // A line along the direction phi (from the downward vertical, positive to
    // the right) from radius r1 to r2.
    void Radial_Mark(double phi, double r1, double r2, Color c);
    Pivot_Frame Make_Frame() const;
};

// The pivot's stroke A in pixels of a window's picture, signed like the
// amplitude unless the window takes its size, as its last dial set it (0 for
// a picture without a moving pivot): the pivot's curves of the graphs stand
// at 1.5 A.
int Pivot_Stroke_Px(const Pendulum_Picture& picture);

}  // namespace views
