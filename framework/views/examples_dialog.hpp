// Examples: sets of demonstration examples, always shown modal. Each example
// holds the five setting texts and the friction and display settings; O&K
// copies them into the shared state, applies them and marks the change with
// Form_Code "Ex", so the calling view starts again from the example's initial
// conditions. Three sets come with the program (basic, extended, custom);
// the custom set, or any set opened from a file, can be edited: create an
// example from the current settings, rename it and edit its comment, move it,
// remove it, and save the set.
//
// A set is read completely before it replaces the list; a missing, foreign or
// damaged file changes nothing. Its setting texts are kept as they were read
// (and saved so), and so are its integers: an example whose text is no
// number, or lies beyond what its setting takes, or whose integer lies
// outside its values, is refused when O&K applies it, with the message the
// program's Settings gives for that value where that message names the
// limit O&K applies, else as corrupted example data; the dialog stays open
// with the other examples, and nothing in the shared state changes. A set that was
// edited is never replaced before the user was asked, and stays when its
// saving failed or was cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "controls.hpp"
#include "example_file.hpp"
#include "form.hpp"
#include "model_module.hpp"
#include "program.hpp"
#include "settings_rows.hpp"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace views {

// "&Create New Example" refused: the state lies beyond what an example holds.
inline constexpr const char* EXAMPLE_OUT_OF_RANGE =
    "The current values lie beyond the range that an example can hold.  No new example was created.";

class Examples_Dialog : public plat::Form {
public:
    // settings: the program's Settings rows, whose range messages name a
    // setting text an example cannot start from.
    explicit Examples_Dialog(model::Model_Module& model, const Example_Texts& texts = {},
                             const analysis::Example_Format& format = analysis::Torvik_Example_Format(),
                             Settings_Layout settings = Driven_Settings());
    ~Examples_Dialog() override;

    // Commands, as the controls and menus run them.
    void OK_Click();
    void Cancel_Click();
    void List_Click();
    void List_Dbl_Click();
    void Basic_Click();     // Option_Basic, "&Basic Set of Examples"
    void Extended_Click();  // Option_Extended, "Extended &Set"
    void Custom_Click();    // Option_Custom, "Custom (&User defined) Set"
    void Open_Click();
    void Save_Click();
    void Save_As_Click();
    void Create_Click();
    void Edit_Click();
    void Up_Click();
    void Down_Click();
    void Remove_Click();
    void Help_Click();
    // Before every change of set and on closing: with unsaved edits, asks
    // whether to save them. False when the user wanted them saved and they
    // were not (the save failed or its file box was cancelled): the caller
    // then keeps the set.
    bool Examples_Ask_Save();
    // The program is about to end: unsaved edits are offered for saving.
    // False when the user cancelled on the way or the save failed: the
    // program then goes on with the set as it was.
    bool Unload_For_Quit();

    const analysis::Example_Set& Set() const { return set_; }
    bool Set_Changed() const { return changed_; }
    bool Custom_Mode() const { return custom_; }
    bool Editing_Comment() const;
    std::string Comment_Text() const;              // the comment box's text
    void Set_Comment_Text(const std::string& text);  // typing into it

    // Runs before O&K applies an example: stops a running view.
    std::function<void()> On_Before_Apply;
    // The file box: the chosen file, or nothing when cancelled. By default
    // the desktop's open or save box; tests replace it.
    std::function<std::optional<std::string>(bool save, const std::string& preset)> File_Box;

    plat::List_Box* List1 = nullptr;
    plat::Label* Label_Comment = nullptr;
    plat::Label* Label_Examples = nullptr;
    plat::Label* Label_Title = nullptr;
    plat::Label* Label_ComTitle = nullptr;
    plat::Option_Button* Option_Basic = nullptr;
    plat::Option_Button* Option_Extended = nullptr;
    plat::Option_Button* Option_Custom = nullptr;
    plat::Command_Button* Command_OK = nullptr;
    plat::Command_Button* Command_Cancel = nullptr;
    QPlainTextEdit* Text_Comment = nullptr;
    QMenu* Mnu_Edit = nullptr;

    // The program's three sets: 1 basic, 2 extended, 3 custom.
    std::string Set_File(int which) const { return texts_.File_Stem + std::to_string(which) + ".dat"; }
    const analysis::Example_Format& Format() const { return format_; }

protected:
    void Load() override;
    void Activate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;

    // What other programs change.
    // Copies an example's settings into the shared state (before
    // Apply_Settings).
    virtual void Apply_Record(const analysis::Example_Record& r);
    // The settings of the current state as a new example (its texts and
    // integers; name and comment are set by the caller).
    virtual analysis::Example_Record Record_From_State() const;
    // The forms of the current angle and velocity when an example takes them
    // as its initial conditions.
    virtual std::string Angle_Pattern() const { return "##0.0######"; }
    // The frame the current angle is brought into, once, before it becomes
    // an example's initial angle (about 0 by pi).
    virtual model::Wrap_Frame Example_Angle_Frame() const { return {0, S.Pi}; }
    virtual std::string Velocity_Pattern() const { return "#0.00######"; }
    // What O&K says of an example that cannot start, with the error's
    // description.
    virtual std::string Corrupted_Message(const std::string& error) const {
        return analysis::CORRUPTED_EXAMPLE + error;
    }

    model::Model_Module& M;
    Shared_State& S;
    const Example_Texts texts_;
    const analysis::Example_Format& format_;
    const Settings_Layout settings_;

private:
    void Build();
    bool Comma() const { return S.Comma_Decimal == TRUE_FLAG; }
    // Reads a set; only a complete, valid file replaces the current one.
    // Shows the messages of a failure; false then.
    bool Read_Set(const std::string& path);
    void Fill_List();
    void Select(int index);
    void Set_Caption_Text(const std::string& text);
    void Set_Option(plat::Option_Button* which);
    // After a click the dialog could not follow, the option of the set the
    // list still shows (or none, for a set opened from the file box).
    void Back_To_Shown_Option(plat::Option_Button* clicked);
    void Choose_Fixed_Set(int which);
    // The file box for opening, then reading the chosen file.
    void Open_From_Box();
    // Begins the custom set if it is not yet (for Custom and Create).
    bool Enter_Custom_Mode();
    // Writes the set to path after asking for its title; false when the name
    // box was cancelled, or on failure (reported, then the save-as box
    // offered).
    bool Write_Set(const std::string& path);
    // The save-as box, then Write_Set; false when cancelled or failed.
    bool Save_As_Box();
    // Why an example cannot start: a number beyond its setting's range with
    // the message that setting's row of Settings gives for it, anything else
    // as corrupted example data with the error's description.
    void Refuse_Example(const analysis::Example_Fault& fault);
    void Finish_Comment();  // O&K while the comment box is visible
    void Drop_Comment();    // Cancel while the comment box is visible
    void Open_Comment_Box(const std::string& text, bool select_all);
    void Swap(int i, int j);
    void Hide_Dialog();

    analysis::Example_Set set_;
    bool built_ = false;
    bool custom_ = false;
    bool changed_ = false;
    bool comment_pending_ = false;
    int edit_index_ = -1;
    std::string old_comment_;
    bool syncing_ = false;  // the dialog itself sets an option button
    plat::Option_Button* option_now_ = nullptr;
    QAction* Mnu_Edit_Action = nullptr;
};

// The examples of the parametrically excited pendulums (dravik, lenvar): an
// example with the extended range brings its history along, and the current
// angle and velocity are taken with one more digit.
class Parametric_Examples_Dialog : public Examples_Dialog {
public:
    using Examples_Dialog::Examples_Dialog;

protected:
    analysis::Example_Record Record_From_State() const override {
        if (S.Extended_Angle == TRUE_FLAG) S.History_On = TRUE_FLAG;
        return Examples_Dialog::Record_From_State();
    }
    std::string Angle_Pattern() const override { return "##0.0#######"; }
    std::string Velocity_Pattern() const override { return "#0.0########"; }
};

}  // namespace views
