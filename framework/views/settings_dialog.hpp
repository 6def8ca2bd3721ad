// Settings: the properties of the system (for the driven pendulum: drive
// amplitude and frequency, friction and quality factor) and the initial
// conditions (angle and angular velocity), each a box with a slide, built
// from the program's rows (settings_rows.hpp). OK stores the texts and restarts the
// model only when something changed; the views then start again by their
// resume rule.
//
// The boxes keep the last accepted text (the pending text); a value that
// fails its range check never becomes pending, and OK checks again every box
// typed into or refused since, before it applies anything. Should the model
// still refuse the set (a text stored by another window beyond what it
// takes), nothing is stored: the box of that value is checked as when it
// loses the focus, with its range message, and the dialog stays open.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "controls.hpp"
#include "form.hpp"
#include "model_module.hpp"
#include "settings_rows.hpp"

namespace views {

// Whether a row's check takes v as it stands (within its range; an angle
// within the turn it wraps into), and the message of its range on the side
// v lies.
bool Row_Admits(const Setting_Row& row, double v);
const std::string& Row_Range_Text(const Setting_Row& row, double v);
// The first row whose value (none for a text that is no number) its check
// would not take as it stands: the rows that refuse come first, their
// ranges being the model's, while a row that brings a value to its limits
// may hold a narrower range. None when every value stands in its range.
struct Refused_Row {
    int Row;
    double Value;
};
std::optional<Refused_Row> First_Refused_Row(const std::vector<Setting_Row>& rows,
                                             const std::function<std::optional<double>(int)>& value);
// The model refused the stored settings (a window other than Settings
// changed what they restart): names the first stored text beyond its row's
// range with that row's message, or says that the set cannot be applied.
void Name_Refused_Settings(const Settings_Layout& layout, const Shared_State& S);

class Settings_Dialog : public plat::Form {
public:
    explicit Settings_Dialog(model::Model_Module& model, Settings_Layout layout = Driven_Settings());

    // Row indices of the driven pendulum's rows.
    enum Field { Freq = 0, Ampl = 1, Qual = 2, Angle = 3, Vel = 4 };
    int Rows() const { return static_cast<int>(rows_.size()); }
    // The help topics: 0 general, 1 + the row's index, then the check boxes
    // (the driven pendulum's: 1 frequency, 2 amplitude, 3 Q, 4 angle, 5
    // velocity, 6 friction).
    int Help_Topic() const { return topic_; }
    const std::string& Pending(int f) const { return stash_[static_cast<size_t>(f)]; }
    plat::Text_Box* Box(int f) const { return boxes_[static_cast<size_t>(f)]; }
    plat::Scroll_Bar* Slide(int f) const { return slides_[static_cast<size_t>(f)]; }
    bool Friction_Value() const { return Friction() != 0; }
    // The check boxes of the layout's Checks and their ticks (not yet applied).
    int Flags() const { return static_cast<int>(checks_.size()); }
    plat::Check_Box* Flag_Box(int k) const { return checks_[static_cast<size_t>(k)]; }
    bool Flag_Value(int k) const { return flags_[static_cast<size_t>(k)] != 0; }

    // The checks a box runs when it loses the focus; false when the value is
    // refused (the focus then goes back to the box).
    bool Check(int f, bool on_ok = false);
    void Flag_Click(int k, bool ticked);
    void Friction_Click(bool ticked);
    void OK_Click();
    void Cancel_Click();
    void Help_Click();
    // "Info": the driven pendulum's critical amplitude and Q; a program
    // with advice of its own shows that instead.
    virtual void Info_Click();

    const Settings_Layout& Layout() const { return layout_; }
    // The pending text of a setting (what OK would store); empty when the
    // dialog has no row for it.
    std::string Pending_Text(std::string Shared_State::*text) const;

    // Runs before OK applies a change: stops a view that was started while
    // the dialog stood open without blocking.
    std::function<void()> On_Before_Apply;

    plat::Check_Box* Check3D1 = nullptr;  // the friction box
    plat::Label* Label_Quality = nullptr;
    plat::Command_Button* Command_OK = nullptr;
    plat::Command_Button* Command_Help = nullptr;
    plat::Command_Button* Command_Cancel = nullptr;

protected:
    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;

    // A program's own panel beside the frames: Extras_Width twips are added
    // to the right of the dialog, Build_Extras fills them (left edge and
    // height of the dialog's client), Activate_Extras runs at the end of
    // every activation.
    virtual int Extras_Width() const { return 0; }
    virtual void Build_Extras(QWidget* /*client*/, int /*left*/, int /*height*/) {}
    virtual void Activate_Extras() {}
    // OK asks this after every box has passed its checks and before anything
    // is stored; false keeps the dialog open and stores nothing.
    virtual bool Accept_OK() { return true; }
    bool Pending_Friction() const { return Friction() != 0; }
    Shared_State& State() { return S; }

private:
    void Build();
    bool Check_Value(int f, bool on_ok);
    bool Refuse(int f, const std::string& text);
    // After the model refused the pending set: says which value stops it.
    void Show_Refused_Value();
    // The box as it stands counts as checked (and not refused).
    void Mark_Checked(size_t k);
    void Set_Slide(int f, int value);
    // Where the slide of row f stands for the value x: the value's own
    // position up to the row's Slide_End, the slide's end beyond it or
    // beyond the slide's range.
    int Slide_At(int f, double x) const;
    void Slide_Changed(int f);
    int Key_Filter(int f, int key);
    void Got_Focus(int f);
    void Show_Quality(bool friction);
    void Whiten(int f, bool white);
    const Setting_Row& Row(int f) const { return rows_[static_cast<size_t>(f)]; }
    // The row of a setting text; -1 when the program has none.
    int Row_Of(std::string Shared_State::*text) const;
    void Stash_From_State();
    // The check boxes and their ticks from the shared state.
    void Show_Flags();
    // The friction's tick: its box's, or the state's without one.
    int Friction() const;
    // Whether a row stands by the ticks of the dialog (a row needing a
    // flag whose box is unticked does not).
    bool Row_On(int f) const;
    // Rows needing a flag (that flag, or any when null): enabled with the
    // stored text, or disabled with their Off_Text, by the ticks of the dialog.
    void Show_Flag_Rows(Flag Shared_State::*which = nullptr);

    model::Model_Module& M;
    Shared_State& S;
    const Settings_Layout layout_;
    const std::vector<Setting_Row>& rows_ = layout_.Rows;
    int quality_ = -1;  // the row enabled by friction
    std::vector<plat::Text_Box*> boxes_;
    std::vector<plat::Scroll_Bar*> slides_;
    std::vector<std::string> stash_;
    // What each box showed after its last check (or after activation): OK
    // checks again only a box typed into since.
    std::vector<std::string> checked_;
    // Whether that check refused the box's value: OK checks it again, and
    // the refused text never becomes pending when the focus comes back.
    std::vector<char> refused_;
    std::vector<plat::Check_Box*> checks_;
    std::vector<int> flags_;
    int friction_check_ = -1;  // the check that enables the rows needing friction
    int topic_ = 0;
    bool programmatic_ = false;  // a slide set by the dialog itself
    bool checking_ = false;      // a refused value's message is showing
};

}  // namespace views
