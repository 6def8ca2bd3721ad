// Options: how the views show the motion (dark or white background, thin or
// thick curves), what a graph view does when its plot area is used up, the
// separatrix and the Poincare points with their history in the phase
// pictures, and automatic or custom scales. The flags take effect when a view
// next activates: opening the dialog writes "Op", so the graph views start
// again from the initial conditions after it closes, whether by OK or Cancel.
//
// The custom maxima are kept as texts: the committed ones (OK) and the edited
// ones (as last confirmed by a box or a slide). OK first checks a box typed
// into since (OK from the menu leaves the focus in it), so that it commits
// what the boxes show, and commits only values within the slides' ranges;
// Cancel takes back the scale mode, the Poincare points, the line width and
// the separatrix, and keeps the other choices.
#pragma once

#include <utility>
#include <vector>

#include "controls.hpp"
#include "form.hpp"
#include "model_module.hpp"
#include "program.hpp"

namespace views {

// What the dialog stores, to tell a visit that changed nothing from one that
// changed something: the flags (a program's own among them), the graphs'
// angle range, the custom maxima and the model's parameters, which an option
// of a program's own may change (lenvar's direction of modulation). A choice
// that acts at once and that Cancel keeps (the background, the history, the
// plot-full mode) is a change like one that OK stores.
struct Stored_Options {
    Display_Options Flags;
    Angle_Frame Frame;
    Single Custom_Max_Angle = 0;
    Single Custom_Max_Velocity = 0;
    Model_Params Params;

    static Stored_Options Of(const Shared_State& S);
    // Everything `later` holds is as it stands here. The custom maxima count
    // only with custom scales: with automatic ones the dialog fills them
    // from the automatic scales when it opens, and nothing reads them.
    bool Same_As(const Stored_Options& later) const;
};

class Options_Dialog : public plat::Form {
public:
    explicit Options_Dialog(model::Model_Module& model, const Options_Rules& rules = {});

    void OK_Click();
    virtual void Cancel_Click();
    // The extended angle range on or off: the graphs wrap at 2 pi or pi from
    // now on, and the ring of Poincare points starts afresh. Cancel keeps it.
    void Extended_Click(bool ticked);
    virtual void Options_Show_Help();
    // The checks of the custom boxes when they lose the focus: false when a
    // range message was shown (the box then holds the value it was brought
    // to, which is what OK stores).
    bool Max_Angle_Lost_Focus();
    virtual bool Max_Velocity_Lost_Focus();
    int Key_Filter(plat::Text_Box* box, int key);

    // The dialog's choice of a flag: its pending copy with
    // Options_Rules::Pending_Copies, else the shared flag itself.
    Flag Choice(Flag Shared_State::*setting) const;

    const std::string& Committed_Angle_Text() const { return committed_angle_; }
    const std::string& Committed_Velocity_Text() const { return committed_velocity_; }
    const std::string& Edited_Angle_Text() const { return edited_angle_; }
    const std::string& Edited_Velocity_Text() const { return edited_velocity_; }

    plat::Check_Box* Check_Dark = nullptr;
    plat::Check_Box* Check_Thin = nullptr;
    plat::Option_Button* Option_Go = nullptr;
    plat::Option_Button* Option_Erase = nullptr;
    plat::Option_Button* Option_Pause = nullptr;
    plat::Check_Box* Check_Separatrix = nullptr;
    plat::Check_Box* Check_Poincare = nullptr;
    plat::Check_Box* Check_History = nullptr;
    plat::Option_Button* Option_Auto = nullptr;
    plat::Option_Button* Option_Custom = nullptr;
    plat::Label* Label2 = nullptr;
    plat::Label* Label3 = nullptr;
    plat::Text_Box* Max_Angle = nullptr;
    plat::Text_Box* Max_Velocity = nullptr;
    plat::Scroll_Bar* Max_Angle_Scroll = nullptr;
    plat::Scroll_Bar* Max_Vel_Scroll = nullptr;
    plat::Check_Box* Check_Extended = nullptr;  // with Options_Rules::Extended_Angle_Box
    plat::Command_Button* Command_OK = nullptr;
    plat::Command_Button* Command_Help = nullptr;
    plat::Command_Button* Command_Cancel = nullptr;

protected:
    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    // A program with more options adds its controls in a band of
    // Extras_Height twips kept free above "Confirm", from `top` on (the
    // dialog is built before); Activate_Extras sets them when the dialog
    // opens, Commit_Extras stores them at OK, before anything else is
    // stored: false when the model refused them, and OK then stores nothing
    // and stays open.
    virtual int Extras_Height() const { return 0; }
    virtual void Build_Extras(QWidget* /*client*/, int /*top*/) {}
    virtual void Activate_Extras() {}
    virtual bool Commit_Extras() { return true; }
    // Restarts the run from the stored settings (an option of the program's
    // own that changes the motion). When the model cannot take them, the
    // value that stops it is named as the Settings' OK names it, from the
    // program's rows `settings`, and the model is left as it was: false.
    bool Restart_From_Settings(const Settings_Layout& settings);
    // Extras of two choices: a frame under `caption` with the option
    // `first` above the option `second`, in a band TWO_CHOICES_HEIGHT high.
    static constexpr int TWO_CHOICES_HEIGHT = 1020;
    static std::pair<plat::Option_Button*, plat::Option_Button*> Build_Two_Choices(QWidget* client, int top,
                                                                                   const char* caption,
                                                                                   const char* first,
                                                                                   const char* second);
    Flag& Choice_Ref(Flag Shared_State::*setting);
    // The velocity slide at activation, from the committed maximum.
    virtual void Activate_Velocity_Scroll();
    // Maxima a box accepts without a message (degrees, natural units).
    virtual bool Angle_In_Range(double x) const;
    virtual bool Velocity_In_Range(double x) const;
    void Options_Enable_Custom() { Set_Custom_Enabled(true); }
    void Options_Disable_Custom() { Set_Custom_Enabled(false); }
    void Set_Custom_Enabled(bool on);
    void Angle_Scroll_Changed();
    void Velocity_Scroll_Changed();
    void Box_Color(plat::Text_Box* box, bool white);

    model::Model_Module& M;
    Shared_State& S;
    const Options_Rules rules_;
    std::string committed_angle_, committed_velocity_;
    std::string edited_angle_, edited_velocity_;
    Flag saved_auto_ = 0, saved_poincare_ = 0, saved_thin_ = 0, saved_separatrix_ = 0;
    // The pending copies (Options_Rules::Pending_Copies).
    struct Pending_Flag {
        Flag Shared_State::*Setting;
        Flag Value;
    };
    std::vector<Pending_Flag> pending_;
    bool warning_ = false;  // a range message is showing

private:
    void Build();
};

}  // namespace views
