// dravik's Syst: the pendulum on its vertically shaken pivot with the
// parameters, the initial conditions and the counters, without graphs.
//
// The animation is a loop of ticks. A tick is up to three frames of 40 view
// steps (2 pi/2560 each, 64 frames a drive period), each step followed by the
// busy delay that sets the speed, each frame drawn and followed by a yield;
// then the angle is brought back within a half turn of the dial's zero.
// During a first drive period (after a start from the initial conditions, and
// after the period counter runs round) a tick is one frame and the angle is
// left unwrapped.
//
// The loop runs from the event loop: each timer event is one frame of the
// current tick, the yield being the return to the event loop, so a second Go,
// leaving the window or quitting find no loop to re-enter. The busy delay is
// waited as time (Live_View::Owe_Delay), slower as Speed grows.
#pragma once

#include "syst_view.hpp"

namespace dravik {

class Dravik_Syst : public views::Syst_View {
public:
    using Syst_View::Syst_View;

    static constexpr int Frame_Steps = 40;
    static constexpr int Frames_Per_Tick = 3;
    // The busy delay after each step: square roots per unit of Speed.
    static constexpr int Delay_Roots = 50;

    // One whole tick (Step and the tests).
    void Tick() override;
    // The window's own return to the restore point: the counters, the
    // period count included, as the last period end saved them.
    void Syst_Restore_Checkpoint();

    // The heading's formula, z(t) = b cos(omega t).
    plat::Label* Label_Formula[4] = {nullptr, nullptr, nullptr, nullptr};

protected:
    void Load() override;
    void Activate() override;
    void Set_Step() override;
    void Show_Params() override;
    void On_Paused() override { picture_->Draw_Pendulum(); }
    std::string Heading() const override;
    bool Load_Resets() const override { return false; }

    void Timer_Tick() override { Syst_Pass(); }
    void Start_Animation() override;
    // The loop has no timer of its own: only the busy delay paces it.
    int Base_Interval() const override { return 1; }
    void Restore_Point() override { Syst_Restore_Checkpoint(); }
    // The turning angles are sorted by the absolute angle, whatever the
    // dial's zero and the angle range.
    model::Wrap_Frame Turn_Frame() const override { return {0, S.Pi}; }
    std::vector<views::Param_Row> Panel_Rows(views::Param_Panel panel) const override;

    void Build_Menus() override;
    void Fill_Context_Menu() override;

private:
    // The next frame of the current tick; true when it ended the tick.
    bool Syst_Pass();
    void Syst_Advance();
    void Build_Heading();
    void Go_Key_Down(int key);
    // The dial's zero follows the inverted dial here too.
    void Set_Angle_Zero();
    int pass_ = 0;  // frames done in the current tick
};

}  // namespace dravik
