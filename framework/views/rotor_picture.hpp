// The pendulum as a rotor, for a program whose bob slides along its rod: a
// rod through a fixed axis with a hub, a short counter-rod on the other side
// of the axis, and a bob at the fraction Length x Bob_Scale of the rod,
// inside the dial of ticks and marks. The rod keeps its length R; only the
// bob moves along it as the length is modulated, so a change of the depth
// needs no new dial.
//
// Only the rod, the counter-rod and the bob are erased and drawn again each
// frame, the hub's spokes and circle repair what the erasing touched, and
// the finished frame is copied to the visible picture at once.
#pragma once

#include <functional>

#include "pendulum_picture.hpp"

namespace views {

// What differs between the windows' copies.
struct Rotor_Params {
    double Bob_Mul = 0.14;       // bob radius CInt(Bob_Mul R)
    double Hub_Add = 2;          // hub radius CInt(R/20 + Hub_Add)
    bool Initial_Mark_Always = false;  // the initial-angle mark also at angle 0
    bool operator==(const Rotor_Params&) const = default;
};

// Pixel geometry of one copy, all integers.
struct Rotor_Geometry {
    int Half_W = 0, Half_H = 0;
    int R = 0;        // the rod's length, CInt(0.75 h)
    int Tick = 0;     // CInt(1.17 R)
    int Mark = 0;     // CInt(1.35 R)
    int Bob = 0;      // bob radius
    int Arc = 0;      // highlight arc radius CInt(0.75 bob)
    int Counter = 0;  // counter-rod end CInt(R/4)
    int Spoke = 0;    // spokes' end CInt(R/5)
    int Hub = 0;      // hub radius
};

Rotor_Geometry Make_Rotor_Geometry(const Rotor_Params& p, int half_w, int half_h);

// The fraction of the rod at which the bob stands (single precision): at
// the largest length 1 + m with Bob_Scale = 0.82/(1 + m) it is 0.82.
inline float Rotor_Bob_Factor(double length, double bob_scale) {
    return static_cast<float>(length) * static_cast<float>(bob_scale);
}

// The hub's four spokes from radius `hub` out to `spoke` and its circle, in
// `c`: drawn last in a frame, they mend what the erasing touched.
void Draw_Hub(plat::Surface& pic, int hub, int spoke, Color c);

class Rotor_Picture : public Pendulum_Picture {
public:
    // `dial` names the window (and keeps what the framework reads of it).
    Rotor_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy, Dial_Params dial,
                  Rotor_Params rotor);

    void Setup_Scale() override;

    const Rotor_Params& Rotor_Parameters() const { return rp_; }
    const Rotor_Geometry& Rotor() const { return rg_; }

    // What one frame drew, in picture coordinates.
    struct Rotor_Frame {
        int Ex = 0, Ey = 0;  // rod end
        int Bx = 0, By = 0;  // bob centre
        int Px = 0, Py = 0;  // hub point: where the rod leaves the hub
        int Kx = 0, Ky = 0;  // counter point (the counter-rod runs from -P to -K)
    };
    const Rotor_Frame& Last_Frame() const { return last_; }
    // The fraction of the rod at which the last frame drew the bob.
    float Bob_Factor() const { return bob_factor_; }
    // The frame the current state gives, without drawing it.
    Rotor_Frame Make_Frame() const;

    // A window's own drawing inside the two routines: On_Dial at the end of
    // the static scene, before the first frame; On_Frame after every frame
    // is drawn and before the copy (Last_Frame is then this frame, and
    // Previous_Frame the one before it).
    std::function<void()> On_Dial;
    std::function<void()> On_Frame;
    const Rotor_Frame& Previous_Frame() const { return prev_; }

protected:
    // Clears the picture: ticks, marks, the initial-angle mark and the hub,
    // then one frame.
    void Paint_Dial() override;
    // One frame at the current Angle and Length, erasing the last one, then
    // the copy to the visible picture.
    void Paint_Frame() override;

private:
    Rotor_Params rp_;
    Rotor_Geometry rg_;
    Rotor_Frame last_, prev_;
    float bob_factor_ = 0;
    bool fresh_ = true;  // the picture was just cleared: no frame stands on it
    void Sync_Dial_Geometry();
};

}  // namespace views
