// pendulum's dial and its Syst.
//
// The dial hangs angle 0 straight down; besides the initial-angle mark it
// marks in magenta the amplitude the free motion reaches from its start, on
// the side of its sign, when the pendulum swings (a revolving start or one
// at rest has none).
//
// Syst steps the shared motion 48 steps a tick (8 drawn groups of 6), 100
// ticks a period T0; each period end pushes the restore point. The time is
// shown in T0 and one revolution counter counts both directions. Its
// activation puts the pendulum at the restore point at once, without a
// glide.
#pragma once

#include "pendulum_picture.hpp"
#include "syst_view.hpp"

namespace pendulum {

constexpr Color MAGENTA = 0xFF00FF;

class Free_Picture final : public views::Pendulum_Picture {
public:
    using Pendulum_Picture::Pendulum_Picture;
    // Whether the dial marks the amplitude of the free motion.
    static bool Amplitude_Marked(const Shared_State& S);

protected:
    void Paint_Dial() override;
};

class Pendulum_Syst : public views::Syst_View {
public:
    using Syst_View::Syst_View;

    static constexpr int Ticks_Per_Period = 100;
    static constexpr int Groups_Per_Tick = 8;
    static constexpr int Steps_Per_Group = 6;

    // One timer tick, or one Step.
    void Tick() override;
    // "Reset Timer": the time and the period count to 0, the counters and
    // the restore point kept.
    void Timer_Click();
    // "Reset Counters": oscillations and revolutions, and their saved copies.
    void Counter_Click();

    plat::Command_Button* Command_Timer = nullptr;
    plat::Command_Button* Command_Counter = nullptr;
    plat::Label* Label_MaxAng = nullptr;
    plat::Label* Label_MaxVel = nullptr;

protected:
    void Load() override;
    void Activate() override;
    void Reset() override;
    void Restart_Drawing() override;
    void Show_Params() override;
    void Set_Step() override;
    void Skip_Extras() override;
    void On_Paused() override;
    void Show_Revs() override;
    std::string Heading() const override;
    std::string Paused_Time_Text() const override;
    double Glide_Step() const override { return 0.01; }
    bool Glide_Scales_With_Distance() const override { return true; }
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;
    // The menus of pendulum's Syst: the tutorial and the phase portrait
    // among the views, the explanation, the problems and pendulum's help.
    void Build_Menus() override;
    void Fill_Context_Menu() override;

private:
    // Options over the running pendulum: it stops where it is (the caption
    // as it stood, no return to the period's start; coming back restores).
    void Options_Over_Motion();
    void Advance();
    void Count_Tick();
    void Show_Turn(double angle);
    void Show_Time();
    // The time, the half oscillations, and the revolutions where there are.
    void Show_Counts();
};

}  // namespace pendulum
