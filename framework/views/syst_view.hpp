// Syst: the pendulum moving in its dial, with the parameters of the system,
// the initial conditions and the counters of time, oscillations and
// revolutions, without graphs. A tick is 20 view steps (2 pi/64 of drive
// phase) in five blocks of four, each block drawn; 64 ticks make a period.
#pragma once

#include "live_view.hpp"

namespace views {

class Syst_View : public Live_View {
public:
    Syst_View(model::Model_Module& model, const Program& program, const Targets& targets);

    static constexpr int Ticks_Per_Period = 64;
    static constexpr int Steps_Per_Block = 4;
    static constexpr int Blocks_Per_Tick = 5;

    void Tick() override;
    // Exit and Input (with the menu items, labels and keys that stand for
    // them): a running view pauses through Go first where the program's
    // rules say so; every other way out only stops it.
    void Exit_Click();
    void Change_Click();
    // "&Options": leaves for the Options dialog, the Go caption reading "&Go".
    void Options_Click();

    plat::Label* Label_Frequency = nullptr;
    plat::Label* Label_Amplitude = nullptr;
    plat::Label* Label_Quality = nullptr;
    plat::Label* Label1 = nullptr;  // the quality row's caption
    plat::Label* Label_Angle = nullptr;
    plat::Label* Label_Velocity = nullptr;
    plat::Label* Label_Hot = nullptr;
    plat::Label* Label_Heading = nullptr;  // the line above the panel
    plat::Label* Label_Skip_Unit = nullptr;  // what the skip box counts
    plat::Label* Label_Up = nullptr;         // the dial's caption above it
    plat::Label* Label_Zero = nullptr;       // the dial's caption below it

protected:
    // The line above the panel, naming the motion and its drive.
    virtual std::string Heading() const { return program_.Live_Views().Syst_Heading; }
    // The hint over the outer frame.
    virtual std::string Frame_Hint() const { return "To change properties or init. cond. click <Change> button"; }
    // Where the parameter panel's rows stand (a program with more rows packs
    // them closer).
    virtual Param_Geometry Syst_Param_Geometry() const {
        return {120, 3300, 300, 260, 3600, 1500, 360,
                {{{300, 380}, {1100, 1180}, {2020, 1980}}, {{300, 380}, {1040, 1120}}}};
    }
    std::string Own_Code() const override { return "Sy"; }
    std::vector<std::string> Restart_Codes() const override { return {"St"}; }
    double Glide_Step() const override { return 0.02; }
    bool Glide_Scales_With_Distance() const override { return true; }
    std::string Paused_Time_Text() const override;
    // A pause shows the pendulum where the motion stopped.
    void On_Paused() override { picture_->Draw_Pendulum(); }
    std::string Go_Caption() const override { return "&Go"; }
    Dial_Params Dial() const override { return Syst_Dial(); }

    void Set_Step() override;
    void Reset() override;
    void Restart_Drawing() override;
    void Show_Params() override;

    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void changeEvent(QEvent* e) override;

    // Counts a tick: the 64th ends the drive period.
    void Count_Tick();
    // The heading followed on its line by a formula written in pieces, each a
    // label of its own in the heading's font (a Greek letter among them).
    std::vector<plat::Label*> Build_Formula(const std::vector<std::string>& parts);
    // A key pressed on Go (a modifier is none) flips the running flag and the
    // caption, "&Go" now stopped or "&Pause" now set, without starting the
    // animation: the click that may follow acts on the new flag.
    void Go_Key_Flip(int key);

    // The menu bar, and the items of the context menu.
    virtual void Build_Menus();
    virtual void Fill_Context_Menu();
    // The menus of a program whose tutorial lives in the title window:
    // "&Tutorial" does nothing here, the physics help sits under "Help on
    // &Controls", and Plots takes the restored angle as the one shown, without
    // a glide. The context menu then has no Skip and restarts with "Restart".
    void Build_Tutorial_Menus();
    void Fill_Short_Context_Menu();
    // The context menu: "Start / Pause", "Step", "Skip" where `skip` is set,
    // the restart under `restart`, "Examples", "Input", "Options", "Exit".
    void Fill_Context_Items(bool skip, const char* restart);
    // The load starts the motion again from the initial conditions (else the
    // activation that follows resumes at the restore point).
    virtual bool Load_Resets() const { return true; }

private:
    void Build();
    void Advance();
    void Pause_To_Leave();
    void Hint(QWidget* w, std::function<std::string()> text);
};

}  // namespace views
