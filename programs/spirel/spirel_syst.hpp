// spirel's picture: the rotor (two balls, their sizes by the debalance) or a
// one-sided needle, the pointer at the spring's far end, and the spiral
// spring of 31 segments between that end and the hub; angle 0 points up.
// Each window has its own copy with its own radii; the title its own
// demonstration rotor on a lightly damped spring.
//
// Syst animates the rotor on the framework's timer without wrapping its
// angle or counting revolutions: a tick is one block of 20 steps in the
// first drive period after a start and three blocks after it, each step
// followed by the animation's busy delay (waited as time).
#pragma once

#include "pendulum_picture.hpp"
#include "syst_view.hpp"
#include "title_pendulum.hpp"

namespace spirel {

// The sizes of one copy, pixels (the ball centre factor a fraction of R).
struct Spring_Geometry {
    int R = 0, Rt = 0, Rm = 0, Ra = 0, P = 0, Rh = 0, Nb = 0, Nw = 0;
    double F = 0.7;
    int B1 = 0, B2 = 0, Arc1 = 0, Arc2 = 0;
    int So = 0, Si = 0;
    float Step = 0;
    bool Title_Balls = false;  // one circle per ball
};

// The window's sizes at half height cy and debalance frequency k.
Spring_Geometry Window_Geometry(views::Dial_Window window, int cy, double k);
Spring_Geometry Title_Geometry(int cy);

constexpr int SPRING_SEGMENTS = 31;

// The moving parts of the picture with their last drawn points: each
// routine erases its own last figure, draws the new one and keeps it.
class Spring_Rotor {
public:
    Spring_Geometry G;
    // Nothing drawn yet: the first frame erases nothing visible.
    void Forget() {
        const Spring_Geometry g = G;
        *this = Spring_Rotor{};
        G = g;
    }
    void Draw_Needle(plat::Surface& pic, const Shared_State& S, double phi, double q, int zero_mark_end);
    void Draw_Rotor(plat::Surface& pic, const Shared_State& S, double phi, double q, int zero_mark_end);
    void Draw_Spring(plat::Surface& pic, const Shared_State& S, double phi, double q);
    // The spring's points as last drawn (the start, then the 31 ends).
    const int (&Spring_Points() const)[SPRING_SEGMENTS + 1][2] { return spring_; }

private:
    void Draw_Pointer(plat::Surface& pic, const Shared_State& S, double q);
    int needle_[3][2] = {};
    int rod_[2][2] = {};
    int ball_[2] = {};
    int pointer_[4][2] = {};
    int spring_[SPRING_SEGMENTS + 1][2] = {};
};

class Spirel_Picture final : public views::Pendulum_Picture {
public:
    Spirel_Picture(Shared_State& state, plat::Surface& hidden, std::function<void()> copy, views::Dial_Params params)
        : Pendulum_Picture(state, hidden, std::move(copy), params) {}
    void Setup_Scale() override;
    const Spring_Rotor& Parts() const { return parts_; }

protected:
    void Paint_Dial() override;
    void Paint_Frame() override;

private:
    Spring_Rotor parts_;
};

// The title's rotor: x'' = -1.3 (x - q) - 0.02 x', q = 25 degrees sin tau,
// 100 steps per drive period, one a tick of 40 ms.
class Spirel_Title_Rotor final : public views::Title_Pendulum {
public:
    using Title_Pendulum::Title_Pendulum;
    static constexpr int Title_Steps = 100;
    static constexpr double Demo_Ampl_Deg = 25;
    int Tick_Interval() const override { return 40; }
    void Setup(plat::Surface& pic) override;
    void Restart() override;
    double Start_V() const override { return 0; }
    double Title_Accel(double x, double v) const override;
    void Title_Count_Tick() override {
        if (++Tick_Count >= Title_Steps) Tick_Count = 0;
    }
    void Title_Draw_Dial(plat::Surface& pic) override;
    void Title_Draw_Frame(plat::Surface& pic) override;
    double Spring_End() const;

private:
    Spring_Rotor parts_;
};

class Spirel_Syst : public views::Syst_View {
public:
    using Syst_View::Syst_View;

    static constexpr int Frames_Per_Block = 5;
    static constexpr int Frame_Steps = 4;
    static constexpr int Blocks_After_First_Period = 3;
    // Square roots of the busy delay per step and unit of Speed.
    static constexpr int Delay_Roots = 80;

    // One timer tick, or one Step: one block while the period counter is 0,
    // else three.
    void Tick() override;
    // Blocks the last tick ran.
    int Last_Blocks() const { return last_blocks_; }

    plat::Label* Label_Nonlinear = nullptr;  // the debalance frequency's value

protected:
    void Load() override;
    void Show_Params() override;
    std::string Heading() const override;
    std::string Frame_Hint() const override { return "To change properties or init. cond. click <Input> button"; }
    Param_Geometry Syst_Param_Geometry() const override;
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;
    double Glide_Step() const override { return 0.01; }
    // A pause shows the rotor where it stopped.
    void On_Paused() override { picture_->Draw_Pendulum(); }
    // The Step button stays enabled while the rotor runs; only the context
    // menu's Step waits for a pause.
    void Start_Animation() override {
        Syst_View::Start_Animation();
        if (Command_Step) Command_Step->setEnabled(true);
    }
    // The rotor never wraps: there are no revolution counters to show.
    void Show_Revs() override { Hide_Revs(); }
    void Build_Menus() override;
    // The full menu, restarting under "Restart".
    void Fill_Context_Menu() override { Fill_Context_Items(true, "Restart"); }

private:
    void Syst_Advance();
    int last_blocks_ = 0;
};

}  // namespace spirel
