// Settings: the properties of the system (drive amplitude and frequency,
// friction and quality factor) and the initial conditions (angle and angular
// velocity), each a box with a slide. OK stores the texts and restarts the
// model only when something changed; the views then start again by their
// resume rule.
//
// The boxes keep the last accepted text (the pending text); a value that
// fails its range check never becomes pending, and OK checks every box again
// before it applies anything, so the model never sees a frequency or a Q it
// cannot take.
#pragma once

#include <array>
#include <functional>

#include "controls.hpp"
#include "form.hpp"
#include "model_module.hpp"

namespace views {

class Settings_Dialog : public plat::Form {
public:
    explicit Settings_Dialog(model::Model_Module& model);

    enum Field { Freq = 0, Ampl = 1, Qual = 2, Angle = 3, Vel = 4 };
    // The help topics: 0 general, 1 frequency, 2 amplitude, 3 Q, 4 angle,
    // 5 velocity, 6 friction.
    int Help_Topic() const { return topic_; }
    const std::string& Pending(Field f) const { return stash_[f]; }
    plat::Text_Box* Box(Field f) const { return boxes_[f]; }
    plat::Scroll_Bar* Slide(Field f) const { return slides_[f]; }
    bool Friction_Value() const { return friction_ != 0; }

    // The checks a box runs when it loses the focus; false when the value is
    // refused (the focus then goes back to the box).
    bool Check(Field f, bool on_ok = false);
    void Friction_Click(bool ticked);
    void OK_Click();
    void Cancel_Click();
    void Help_Click();
    void Info_Click();

    // Runs before OK applies a change: stops a view that was started while
    // the dialog stood open without blocking.
    std::function<void()> On_Before_Apply;

    plat::Check_Box* Check3D1 = nullptr;
    plat::Label* Label_Quality = nullptr;
    plat::Command_Button* Command_OK = nullptr;
    plat::Command_Button* Command_Help = nullptr;
    plat::Command_Button* Command_Cancel = nullptr;

protected:
    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;

private:
    void Build();
    bool Check_Value(Field f, bool on_ok);
    void Set_Slide(Field f, int value);
    void Slide_Changed(Field f);
    int Key_Filter(Field f, int key);
    void Got_Focus(Field f);
    void Show_Quality(bool friction);
    void Whiten(Field f, bool white);

    model::Model_Module& M;
    Shared_State& S;
    std::array<plat::Text_Box*, 5> boxes_{};
    std::array<plat::Scroll_Bar*, 5> slides_{};
    std::array<std::string, 5> stash_{};
    // What each box showed after its last check (or after activation): OK
    // checks again only a box typed into since.
    std::array<std::string, 5> checked_{};
    int friction_ = 0;
    int topic_ = 0;
    bool programmatic_ = false;  // a slide set by the dialog itself
    bool checking_ = false;      // a refused value's message is showing
};

}  // namespace views
