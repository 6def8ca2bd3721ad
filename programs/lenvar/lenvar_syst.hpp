// lenvar's rotor in the title window, and its Syst.
//
// The title's rotor is a demonstration of its own: a frictionless rotor whose
// bob slides along the rod as 1 + 0.115 sin(phase), 30 steps a modulation
// period, one step a tick. Without friction it may run away; a period that
// ends more than 5 radians from the bottom starts it again.
//
// Syst runs on the framework's timer: a tick is 20 view steps in five frames
// (64 ticks a modulation period); the step integrates the angle with the
// angular momentum, the length taken at the half steps.
#pragma once

#include "syst_view.hpp"
#include "title_pendulum.hpp"

namespace lenvar {

class Lenvar_Title_Rotor final : public views::Title_Pendulum {
public:
    using Title_Pendulum::Title_Pendulum;

    static constexpr int Title_Steps = 30;          // steps (and ticks) a modulation period
    static constexpr float Title_Restoring = 0.2236f;
    static constexpr float Title_Depth = 0.115f;
    static constexpr float Title_Bob = 0.64f;       // the bob at 0.64 l of the rod
    static constexpr float Start_Degrees = 30;
    static constexpr float Runaway = 5;             // radians from the bottom

    int Tick_Interval() const override { return 30; }
    double Start_X() const override { return Start_Degrees * S.Pi / 180; }
    double Start_V() const override { return 0; }
    void Setup(plat::Surface& pic) override;
    void Restart() override;
    void Title_Step() override;
    void Title_Count_Tick() override;
    void Title_Draw_Dial(plat::Surface& pic) override;
    void Title_Draw_Frame(plat::Surface& pic) override;

    // The rotor's own state, in single precision.
    float x = 0, Lm = 0, v = 0, l = 1, l2 = 1, phase = 0;
    // Sizes beyond the dial's: the axis circle, the cross's arms, the
    // counter-rod's end, the bob and its arc.
    int Axis = 0, Cross = 0, Counter = 0;

    // The bob's centre of the last frame.
    int Bob_X() const { return old_rotor_.Bx; }
    int Bob_Y() const { return old_rotor_.By; }

private:
    struct Rotor_Parts {
        int Rx1 = 0, Ry1 = 0, Rx2 = 0, Ry2 = 0;  // the rod, from the axis circle to its end
        int Kx1 = 0, Ky1 = 0, Kx2 = 0, Ky2 = 0;  // the counter-rod
        int Bx = 0, By = 0;                      // the bob's centre
    } old_rotor_;
    bool first_ = true;
    void Draw_Parts(plat::Surface& pic, const Rotor_Parts& f, Color rod, Color bob, Color arc);
};

class Lenvar_Syst : public views::Syst_View {
public:
    using Syst_View::Syst_View;

    static constexpr int Frames_Per_Tick = 5;
    static constexpr int Frame_Steps = 4;

    // One timer tick, or one Step.
    void Tick() override;

    // The heading's formula, L(t) = Lo(1 + m cos omega t).
    plat::Label* Label_Formula[3] = {nullptr, nullptr, nullptr};

protected:
    void Load() override;
    void Reset() override;
    void Show_Params() override;
    void On_Paused() override { picture_->Draw_Pendulum(); }
    void Skip_Extras() override;
    std::string Heading() const override;
    std::string Paused_Time_Text() const override;
    double Glide_Step() const override { return 0.01; }
    bool Glide_Scales_With_Distance() const override { return false; }
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;
    // The tutorial lives in the title window, as in dravik.
    void Build_Menus() override { Build_Tutorial_Menus(); }
    void Fill_Context_Menu() override { Fill_Short_Context_Menu(); }
    // The turning angles are sorted by the absolute angle, whatever the
    // angle range of the graphs.
    model::Wrap_Frame Turn_Frame() const override { return {0, S.Pi}; }

private:
    void Syst_Advance();
    void Syst_Count_Tick();
    void Show_Time();
};

}  // namespace lenvar
