/*
 * Lets the user pick a set of example records (basic, extended or custom), read each example's
 * comment, and load one into the shared state with O&K. In a custom set the user can also edit,
 * reorder, remove and create examples, then save the set to a file. Load builds the widgets once
 * and reads set file 1. Read_Set replaces set_ and refills the list, and a list click shows the
 * comment of the chosen record. Several flags are shared by all handlers: changed_ marks unsaved
 * edits, custom_ the mode, comment_pending_ a new example still waiting for its comment,
 * edit_index_ the example whose comment is shown, and syncing_ mutes option clicks made by code.
 * While the comment editor is visible the dialog is in an editing mode, and most commands first
 * leave it through OK_Click.
 */
#include "examples_dialog.hpp"

#include <QFileDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <cmath>
#include <filesystem>
#include <utility>

#include "dialogs.hpp"
#include "help_texts.hpp"
#include "numbers.hpp"
#include "program.hpp"
#include "settings_dialog.hpp"

namespace views {

std::unique_ptr<Examples_Dialog> Program::Make_Examples(model::Model_Module& model) const {
    return std::make_unique<Examples_Dialog>(model, Examples(), analysis::Torvik_Example_Format(), Settings());
}
namespace {

using analysis::Example_Record;
using model::Msg_Answer;
using model::Msg_Buttons;
using model::Msg_Icon;

constexpr Color LIGHT_YELLOW = 0x0080FFFF, SILVER = 0xC0C0C0;
const char* const FILTER = "Data files (*.dat);;All files (*)";

// Strips only leading spaces, not tabs; a string made only of spaces gives an empty string.
std::string trim_left(const std::string& s) {
    const size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

// A name as the list shows it: one blank, the answer without its leading
// blanks, no double quotes.
std::string List_Name(const std::string& answer) {
    // For example, the answer "  Pendulum" becomes " Pendulum".
    std::string name = " " + trim_left(answer);
    analysis::Examples_Fix_Quotes(name);
    return name;
}

// The error_code overload reports a failed query as "not found" instead of throwing.
bool File_Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Returns nullopt when the box is cancelled or returns no file, otherwise the first selected path.
// The save box accepts a new name, while the open box needs an existing file; a name typed without
// a suffix gets ".dat".
std::optional<std::string> Desktop_File_Box(QWidget* parent, bool save, const std::string& preset) {
    QFileDialog box(parent, save ? "Save Examples As" : "Open Examples", QString::fromStdString(preset), FILTER);
    box.setDefaultSuffix("dat");
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!preset.empty()) box.selectFile(QString::fromStdString(preset));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().front().toStdString();
}

Msg_Answer Ask(const std::string& text, const std::string& title = "Examples") {
    return plat::Msg_Box(text, title, Msg_Icon::Question, Msg_Buttons::Yes_No);
}

void Inform(const std::string& text) { plat::Msg_Box(text, "Examples", Msg_Icon::Information); }

}  // namespace

Examples_Dialog::Examples_Dialog(model::Model_Module& model, const Example_Texts& texts,
                                 const analysis::Example_Format& format, Settings_Layout settings)
    : M(model), S(model.S), texts_(texts), format_(format), settings_(std::move(settings)) {
    // File_Box is a replaceable member, and every file choice in the dialog goes through it; the
    // constructor installs the Qt dialog as its default.
    File_Box = [this](bool save, const std::string& preset) { return Desktop_File_Box(this, save, preset); };
}

Examples_Dialog::~Examples_Dialog() = default;

void Examples_Dialog::Build() {
    // Build runs only once, so a second Load reuses the same widgets.
    if (built_) return;
    built_ = true;
    Set_Caption(" Examples");
    Set_Geometry_Twips(0, 0, 8400, 6300);
    Set_Back_Color(SILVER);
    Set_Dialog(true);
    QWidget* c = Client();

    Label_Title = new plat::Label(c, texts_.Title_Text, 120, 60, 8000, 300);
    Label_Title->setFont(plat::Make_Font("Arial", 10, true));
    Label_Examples = new plat::Label(c, "", 120, 420, 3600, 300);
    List1 = new plat::List_Box(c, 120, 720, 3600, 3600);
    plat::Set_Back_Color(List1, LIGHT_YELLOW);
    List1->On_Click = [this] { List_Click(); };
    List1->On_Dbl_Click = [this] { List_Dbl_Click(); };

    Label_ComTitle = new plat::Label(c, "Comment:", 3900, 420, 4200, 300);
    auto* picture_comment = new plat::Panel(c, 3900, 720, 4260, 3600, plat::Panel::Border::Sunken);
    plat::Set_Back_Color(picture_comment, 0xFFFFFF);
    Label_Comment = new plat::Label(picture_comment, "", 60, 60, 4140, 3480);
    Label_Comment->setWordWrap(true);
    Text_Comment = new QPlainTextEdit(plat::Container_Of(picture_comment));
    plat::Place(Text_Comment, 30, 30, 4200, 3540);
    Text_Comment->hide();
    // A size of zero or less keeps the default fonts of both comment widgets.
    if (const int size = texts_.Comment_Font_Size; size > 0) {
        const QFont f = plat::Make_Font("Times New Roman", size);
        Label_Comment->setFont(f);
        Text_Comment->setFont(f);
    }

    auto* frame = new plat::Frame(c, "Set of examples:", 120, 4440, 5200, 720);
    Option_Basic = new plat::Option_Button(frame, "Basic set", 120, 300, 1500, 300);
    Option_Extended = new plat::Option_Button(frame, "Extended", 1800, 300, 1500, 300);
    Option_Custom = new plat::Option_Button(frame, "Custom", 3480, 300, 1500, 300);
    // Set_Option checks options from code with syncing_ raised. Without this guard, that check
    // would run the handler again and reread a set.
    Option_Basic->On_Click = [this] {
        if (!syncing_) Basic_Click();
    };
    Option_Extended->On_Click = [this] {
        if (!syncing_) Extended_Click();
    };
    Option_Custom->On_Click = [this] {
        if (!syncing_) Custom_Click();
    };

    Command_OK = new plat::Command_Button(c, "O&K", 5520, 4560, 1200, 420);
    Command_Cancel = new plat::Command_Button(c, "&Cancel", 6900, 4560, 1200, 420);
    Command_OK->On_Click = [this] { OK_Click(); };
    Command_Cancel->On_Click = [this] { Cancel_Click(); };
    plat::Set_Skips_Checks(Command_Cancel);
    // Esc is Cancel: nothing applied, a comment being typed dropped.
    plat::Click_On_Esc(Command_Cancel);

    QMenuBar* bar = Menu_Bar();
    QMenu* file = plat::Add_Menu(bar, "&File");
    plat::Add_Item(file, "&Open Examples ...", [this] { Open_Click(); });
    plat::Add_Item(file, "&Save Examples", [this] { Save_Click(); });
    plat::Add_Item(file, "Save Examples &As ...", [this] { Save_As_Click(); });
    Mnu_Edit = plat::Add_Menu(bar, "&Edit");
    Mnu_Edit_Action = Mnu_Edit->menuAction();
    plat::Add_Item(Mnu_Edit, "Edit &Name and Comment", [this] { Edit_Click(); });
    plat::Add_Item(Mnu_Edit, "Move Example &Up", [this] { Up_Click(); });
    plat::Add_Item(Mnu_Edit, "Move Example &Down", [this] { Down_Click(); });
    plat::Add_Item(Mnu_Edit, "&Remove Example", [this] { Remove_Click(); });
    plat::Add_Item(Mnu_Edit, "&Create New Example", [this] { Create_Click(); });
    QMenu* options = plat::Add_Menu(bar, "&Options");
    // Opening the menu finishes a comment being typed, as O&K does.
    connect(options, &QMenu::aboutToShow, this, [this] {
        if (Editing_Comment()) OK_Click();
    });
    // The menu items call the handlers directly. They bypass syncing_, so they act exactly as a
    // click on the matching option.
    plat::Add_Item(options, "&Basic Set of Examples", [this] { Basic_Click(); });
    plat::Add_Item(options, "Extended &Set", [this] { Extended_Click(); });
    plat::Add_Item(options, "Custom (&User defined) Set", [this] { Custom_Click(); });
    plat::Add_Bar_Command(bar, "&Help", [this] { Help_Click(); });
    plat::Add_Bar_Command(bar, "E&xit", [this] { Cancel_Click(); });
    Set_Help([this] { Help_Click(); });
}

// When the basic file exists but Read_Set fails, Read_Set has already shown its message and then
// either offered a file box or hidden the dialog, so Load simply returns. When the file is
// missing, Yes opens the file box in custom mode and No unloads the dialog.
void Examples_Dialog::Load() {
    Build();
    changed_ = false;
    const std::string basic = Set_File(1);
    if (File_Exists(basic)) {
        if (Read_Set(basic)) {
            custom_ = false;
            Set_Option(Option_Basic);
            Set_Caption_Text("Basic Set of Examples");
        }
        return;
    }
    if (Ask("File " + basic + " (with the examples data) not found." + "Will you try to find it yourself?") ==
        Msg_Answer::Yes) {
        custom_ = true;
        Open_From_Box();
    } else {
        Unload(plat::Unload_Reason::Code);
    }
}

void Examples_Dialog::Activate() {
    // The Edit menu is enabled only in custom mode. Activate also clears comment_pending_.
    if (Mnu_Edit_Action) Mnu_Edit_Action->setEnabled(custom_);
    comment_pending_ = false;
}

bool Examples_Dialog::Query_Unload(plat::Unload_Reason reason) {
    // Only an unload made by code goes through. Every other request returns false below, so the
    // form stays loaded.
    if (reason == plat::Unload_Reason::Code) return true;
    // The close box never unloads: it asks about unsaved edits and stays, or
    // acts as Cancel.
    if (changed_)
        Examples_Ask_Save();
    else
        Cancel_Click();
    return false;
}

// Returns true when the dialog is not loaded, has no edits, or the save question ended without a
// cancel. It returns false when the user cancels the save box.
bool Examples_Dialog::Unload_For_Quit() {
    // The dialog stays loaded: the program ends with it, and one that goes
    // on after a later Cancel still holds the set as it was.
    return !Is_Loaded() || !changed_ || Examples_Ask_Save();
}

// Editing mode is defined by the comment editor being visible.
bool Examples_Dialog::Editing_Comment() const { return Text_Comment && !Text_Comment->isHidden(); }

std::string Examples_Dialog::Comment_Text() const {
    return Text_Comment ? Text_Comment->toPlainText().toStdString() : std::string();
}

void Examples_Dialog::Set_Comment_Text(const std::string& text) {
    if (Text_Comment) Text_Comment->setPlainText(QString::fromStdString(text));
}

// ------------------------------------------------------------ reading sets

bool Examples_Dialog::Read_Set(const std::string& path) {
    // The file is read into a local set, so any failure leaves set_, the list and changed_ exactly
    // as they were.
    analysis::Example_Set read;
    const analysis::Example_Result r = analysis::Examples_Read_File(path, Format(), Comma(), read);
    switch (r.Status) {
        case analysis::Example_Status::Ok: break;
        // A foreign file is reported and then offered again through the file box, which may read
        // another file recursively. A damaged file is reported and the dialog is hidden.
        case analysis::Example_Status::Foreign:
            plat::Msg_Box(r.Message.Text, r.Message.Title, r.Message.Icon);
            Open_From_Box();
            return false;
        case analysis::Example_Status::Damaged:
            plat::Msg_Box(r.Message.Text, r.Message.Title, r.Message.Icon);
            Hide_Dialog();
            return false;
        default: plat::Msg_Box(r.Message.Text, r.Message.Title, r.Message.Icon); return false;
    }
    set_ = std::move(read);
    changed_ = false;
    Fill_List();
    Select(set_.Records.empty() ? -1 : 0);
    // A long title takes the smaller font, with a beep.
    QFont f = plat::Make_Font("Arial", 10, true);
    // The title's width is measured in twips at Arial 10 bold. When Examples_Caption_Font_Size
    // returns a size other than 10, the caption takes that size and a beep marks the change.
    const int width = plat::Pixels_To_Twips(QFontMetrics(f).horizontalAdvance(QString::fromStdString(set_.Title)));
    const int size = analysis::Examples_Caption_Font_Size(width);
    if (size != 10) plat::Beep();
    f.setPointSizeF(size);
    Label_Examples->setFont(f);
    Set_Caption_Text(analysis::Examples_List_Caption(set_));
    return true;
}

void Examples_Dialog::Fill_List() {
    // Signals stay blocked while the list is rebuilt, so List_Click never sees indices that point
    // into the old set.
    List1->blockSignals(true);
    List1->Clear();
    for (const Example_Record& r : set_.Records) List1->Add_Item(r.Name);
    List1->blockSignals(false);
}

void Examples_Dialog::Select(int index) {
    // An index of -1, or any index out of range, clears the selection without a click event. It
    // also resets edit_index_ and empties the comment label.
    if (index < 0 || index >= List1->List_Count()) {
        List1->blockSignals(true);
        List1->Set_List_Index(-1);
        List1->blockSignals(false);
        edit_index_ = -1;
        Label_Comment->Set_Text("");
        return;
    }
    // When the index is already selected, List_Click is called directly so the comment is
    // refreshed all the same.
    if (List1->List_Index() == index)
        List_Click();
    else
        List1->Set_List_Index(index);
}

void Examples_Dialog::Set_Caption_Text(const std::string& text) { Label_Examples->Set_Text(text); }

// Records the option as option_now_, which is the one that Back_To_Shown_Option and the refused
// changes restore.
void Examples_Dialog::Set_Option(plat::Option_Button* which) {
    syncing_ = true;
    which->Set_Checked(true);
    syncing_ = false;
    option_now_ = which;
}

void Examples_Dialog::Back_To_Shown_Option(plat::Option_Button* clicked) {
    if (option_now_) {
        Set_Option(option_now_);
        return;
    }
    syncing_ = true;
    // Qt does not let code uncheck an auto-exclusive button with setChecked(false). Auto-exclusion
    // is therefore switched off around the uncheck, so that no option stays checked when none was
    // ever shown.
    clicked->setAutoExclusive(false);
    clicked->Set_Checked(false);
    clicked->setAutoExclusive(true);
    syncing_ = false;
}

void Examples_Dialog::Open_From_Box() {
    // The box opens at the current set's path. Cancel leaves the set and the menus as they were.
    const std::optional<std::string> path = File_Box(false, set_.Path);
    if (!path) return;
    Read_Set(*path);
    if (Mnu_Edit_Action) Mnu_Edit_Action->setEnabled(true);
}

void Examples_Dialog::Hide_Dialog() {
    // Hides the dialog only when it is running modally or is visible.
    if (Is_Modal_Running() || isVisible()) Hide();
}

// ------------------------------------------------------------- the list

void Examples_Dialog::List_Click() {
    // While a comment is being typed, clicking another example only moves the selection back to
    // the example being edited.
    if (Editing_Comment()) {
        // The example whose comment is being typed stays selected.
        if (List1->List_Index() != edit_index_) List1->Set_List_Index(edit_index_);
        return;
    }
    // An index of -1 sets edit_index_ but leaves the comment label unchanged.
    edit_index_ = List1->List_Index();
    if (edit_index_ >= 0 && edit_index_ < static_cast<int>(set_.Records.size()))
        Label_Comment->Set_Text(set_.Records[edit_index_].Comment);
}

void Examples_Dialog::List_Dbl_Click() {
    // A double click selects the example and then applies it at once.
    List_Click();
    OK_Click();
}

// ------------------------------------------------------ O&K and Cancel

void Examples_Dialog::OK_Click() {
    plat::Set_Busy(true);
    // In editing mode O&K only commits the comment and applies nothing.
    if (Editing_Comment()) {
        Finish_Comment();
        plat::Set_Busy(false);
        return;
    }
    const int i = List1->List_Index();
    // With no valid selection there is nothing to apply, and the corrupted-file message is shown.
    if (i < 0 || i >= static_cast<int>(set_.Records.size())) {
        plat::Set_Busy(false);
        plat::Msg_Box(Corrupted_Message("Subscript out of range"), "Examples", Msg_Icon::Exclamation);
        return;
    }
    // An example of the set that cannot start is refused here, alone.
    if (const std::optional<analysis::Example_Fault> fault =
            analysis::Examples_Check_Record(set_.Records[i], format_, Comma())) {
        plat::Set_Busy(false);
        Refuse_Example(*fault);
        return;
    }
    // The On_Before_Apply hook runs before S is copied, so whatever it changes is kept even when
    // the model refuses the example.
    if (On_Before_Apply) On_Before_Apply();
    // Nothing changes unless the model takes the example.
    const Shared_State before = S;
    Apply_Record(set_.Records[i]);
    if (!M.Apply_Settings()) {
        S = before;
        plat::Set_Busy(false);
        Refuse_Example({analysis::file_errors::Invalid_Value(), nullptr, std::nullopt});
        return;
    }
    // The "Ex" form code matches one of the restart codes of the energy view.
    S.Form_Code = "Ex";
    Hide();
    plat::Set_Busy(false);
}

// Looks for a Settings row that names the faulty field and rejects the value, so that its own
// range message can be shown. For example, with field Max 10 and v = 12, a row whose admitted Max
// is also 10 shows its message. A row whose Max is 20 falls through to the generic corrupted-file
// message with the error description.
void Examples_Dialog::Refuse_Example(const analysis::Example_Fault& fault) {
    if (fault.Text && fault.Value) {
        const double v = *fault.Value;
        const analysis::Example_Text_Field& field = *fault.Text;
        for (const Setting_Row& row : settings_.Rows) {
            // Rows for other settings, and rows that admit the value, are passed over.
            if (row.Text != field.Setting || Row_Admits(row, v)) continue;
            // A row that brings such a value to its limit silently, or that
            // wraps angles, has no message for it.
            if (row.Rule == Setting_Rule::Clamped && !row.Clamp_Warns) break;
            // Its message names the row's limit on the value's side: where
            // an example takes more than Settings (a velocity a run reached),
            // that limit is not why O&K refuses.
            const Setting_Range admitted = Admitted_Range(row);
            if (v > field.Max ? admitted.Max != field.Max : admitted.Min != field.Min) break;
            const std::string& text = Row_Range_Text(row, v);
            if (text.empty()) break;
            plat::Msg_Box(text, row.Warning_Title, Msg_Icon::Exclamation);
            return;
        }
    }
    plat::Msg_Box(Corrupted_Message(fault.Error.Description), "Examples", Msg_Icon::Exclamation);
}

void Examples_Dialog::Apply_Record(const Example_Record& r) {
    analysis::Apply_Example(format_, r, S);
    // Every applied example also turns the Poincare points on.
    S.Poincare_On = TRUE_FLAG;
}

void Examples_Dialog::Cancel_Click() {
    // Cancel while editing only drops the typed comment, and the dialog stays open.
    if (Editing_Comment()) {
        Drop_Comment();
        return;
    }
    Hide();
}

void Examples_Dialog::Finish_Comment() {
    std::string text = Comment_Text();
    analysis::Examples_Fix_Quotes(text);
    // A pending comment belongs to the newly created record, which is always the last one; any
    // other comment belongs to edit_index_.
    const int i = comment_pending_ ? static_cast<int>(set_.Records.size()) - 1 : edit_index_;
    // A pending comment is stored even when its text is unchanged. changed_ is set here only for
    // existing examples, because Create_Click has already set it for new ones.
    if (comment_pending_ || text != old_comment_) {
        if (!comment_pending_) changed_ = true;
        comment_pending_ = false;
        if (i >= 0 && i < static_cast<int>(set_.Records.size())) set_.Records[i].Comment = text;
        Label_Comment->Set_Text(text);
    }
    Text_Comment->hide();
    Label_Comment->show();
}

void Examples_Dialog::Drop_Comment() {
    // Dropping the comment of a new example also removes its record and its list row, and the last
    // remaining example becomes selected.
    if (comment_pending_) {
        // The new example goes again; its record with it.
        comment_pending_ = false;
        const int last = static_cast<int>(set_.Records.size()) - 1;
        if (last >= 0) {
            set_.Records.pop_back();
            List1->blockSignals(true);
            List1->Remove_Item(last);
            List1->blockSignals(false);
        }
        Text_Comment->hide();
        Label_Comment->show();
        Select(set_.Records.empty() ? -1 : static_cast<int>(set_.Records.size()) - 1);
        return;
    }
    // For an existing example only the editor closes, and its stored comment stays as it was.
    Text_Comment->hide();
    Label_Comment->show();
}

void Examples_Dialog::Open_Comment_Box(const std::string& text, bool select_all) {
    // The label's current text is kept in old_comment_, so Finish_Comment can tell whether the
    // comment was actually changed.
    old_comment_ = Label_Comment->Text();
    Label_Comment->hide();
    Text_Comment->setPlainText(QString::fromStdString(text));
    // select_all is used for the prompt text, so the first key the user types replaces it.
    if (select_all) Text_Comment->selectAll();
    Text_Comment->show();
    Text_Comment->setFocus();
}

// --------------------------------------------------------- choosing sets

void Examples_Dialog::Choose_Fixed_Set(int which) {
    // which is 1 for the basic set and 2 for the extended set.
    plat::Option_Button* option = which == 1 ? Option_Basic : Option_Extended;
    if (Editing_Comment()) {
        // Refused while a comment is being typed: the option goes back.
        Set_Option(option_now_ ? option_now_ : Option_Custom);
        if (!option_now_) {
            syncing_ = true;
            option->setAutoExclusive(false);
            option->Set_Checked(false);
            option->setAutoExclusive(true);
            syncing_ = false;
        }
        return;
    }
    // A false result means the save was cancelled. The set stays as it is and the previous option
    // is checked again.
    if (!Examples_Ask_Save()) {
        if (option_now_) Set_Option(option_now_);
        return;
    }
    // The current path is kept so a change can be detected: when a foreign file makes Read_Set
    // open the file box, the set that ends up read is a different one.
    const std::string shown = set_.Path;
    if (!Read_Set(Set_File(which))) {
        // The list shows the set it showed, or one the user opened from the
        // file box instead (the user's own, as Open makes it): the options
        // say which, not the set that could not be read.
        if (set_.Path != shown) custom_ = true;
        Back_To_Shown_Option(option);
        return;
    }
    Set_Option(option);
    custom_ = false;
    // The fixed sets cannot be edited, so their Edit menu is disabled.
    if (Mnu_Edit_Action) Mnu_Edit_Action->setEnabled(false);
    Set_Caption_Text(which == 1 ? "Basic Set of Examples" : "Extended Set of Examples");
}

void Examples_Dialog::Basic_Click() { Choose_Fixed_Set(1); }
void Examples_Dialog::Extended_Click() { Choose_Fixed_Set(2); }

// Returns false only when the custom file exists but cannot be read. When the dialog is already in
// custom mode, this only refreshes the menu, the option and the caption.
bool Examples_Dialog::Enter_Custom_Mode() {
    if (!custom_) {
        const std::string file = Set_File(3);
        if (File_Exists(file)) {
            if (!Read_Set(file)) {
                Back_To_Shown_Option(Option_Custom);
                return false;
            }
        } else if (set_.Records.size() == 1) {
            // A single example does not make a custom set: begin an empty one.
            set_.Records.clear();
            set_.Path = file;
            Fill_List();
            Select(-1);
        } else if (set_.Path.empty()) {
            set_.Path = file;
        }
        custom_ = true;
    }
    if (Mnu_Edit_Action) Mnu_Edit_Action->setEnabled(true);
    Set_Option(Option_Custom);
    Set_Caption_Text("Custom Set of Examples");
    return true;
}

void Examples_Dialog::Custom_Click() {
    // Unlike the fixed sets, Custom first commits a comment being typed and then goes on.
    if (Editing_Comment()) OK_Click();
    if (!Examples_Ask_Save()) {
        if (option_now_) Set_Option(option_now_);
        return;
    }
    Enter_Custom_Mode();
}

void Examples_Dialog::Open_Click() {
    if (Editing_Comment()) OK_Click();
    if (!Examples_Ask_Save()) return;
    // custom_ is set before the box opens, so a set opened through Open counts as the user's own.
    custom_ = true;
    Open_From_Box();
}

// ---------------------------------------------------------------- saving

bool Examples_Dialog::Write_Set(const std::string& path) {
    // The name is asked before anything is written, and the current title is shown as the default.
    const std::optional<std::string> answer =
        plat::Input_Box("Type in the box below a name for the new set of examples: ", "Save Examples", set_.Title);
    // Cancel (or Esc) in the name box cancels the save: nothing is written
    // and the set stays as it is, still unsaved. An empty name keeps the
    // title.
    if (!answer) return false;
    // A copy is saved, so set_ takes the new title and path only after the write succeeds.
    analysis::Example_Set out = set_;
    out.Title = analysis::Examples_New_Title(*answer, set_.Title);
    const analysis::Example_Result r = analysis::Examples_Save(out, path, Format(), Comma());
    if (!r.ok()) {
        plat::Msg_Box(r.Message.Text, r.Message.Title, r.Message.Icon);
        // When the write fails, the Save As box is offered. It calls Write_Set again, so this
        // repeats until a write succeeds or the user cancels.
        return Save_As_Box();
    }
    set_.Title = out.Title;
    set_.Path = path;
    changed_ = false;
    return true;
}

bool Examples_Dialog::Save_As_Box() {
    const std::optional<std::string> path = File_Box(true, set_.Path);
    if (!path) return false;
    return Write_Set(*path);
}

// Saving needs unsaved edits. A set without a path goes to Save As, and a No to overwriting also
// goes to Save As.
void Examples_Dialog::Save_Click() {
    if (Editing_Comment()) OK_Click();
    if (!changed_) {
        Inform("To save examples in a file, you should first create "
               "a new custom set of examples by choosing menu item <Edit>. ");
        return;
    }
    if (set_.Path.empty()) {
        Save_As_Click();
        return;
    }
    if (Ask("You have changed the custom set of examples called <<" + set_.Title +
            ">>, which is stored in the file <" + set_.Path +
            ">. Do you want to save the new set by overwriting this file? ") == Msg_Answer::Yes)
        Write_Set(set_.Path);
    else
        Save_As_Click();
}

void Examples_Dialog::Save_As_Click() {
    if (Editing_Comment()) OK_Click();
    if (!changed_) {
        Inform("To save examples in a file, you should first create "
               "a new custom set of examples (click menu item <Edit>). ");
        return;
    }
    Save_As_Box();
}

// Returns true when the caller may go on: there were no edits, the user answered No, or the save
// succeeded. It returns false when a save box or a name box was cancelled.
bool Examples_Dialog::Examples_Ask_Save() {
    if (!changed_) return true;
    if (Ask("You have changed the custom set of examples called <<" + set_.Title +
            ">>, which is stored in the file <" + set_.Path +
            ">.  Do you want to save the updated set of examples in a file? ") == Msg_Answer::No) {
        return true;  // nothing saved: a set read next replaces the edited one
    }
    // The shipped sets are not overwritten from here.
    if (set_.Path.empty() || set_.Path == Set_File(1) || set_.Path == Set_File(2))
        return Save_As_Box();
    if (Ask("Do you want to save the updated set of examples in a different file (not overwriting the old "
            "file <" +
            set_.Path + ">) ?") == Msg_Answer::Yes)
        return Save_As_Box();
    return Write_Set(set_.Path);
}

// --------------------------------------------------------------- editing

Example_Record Examples_Dialog::Record_From_State() const { return analysis::Example_From_State(format_, S); }

void Examples_Dialog::Create_Click() {
    if (Editing_Comment()) OK_Click();
    std::string angle0 = S.Angle0_Text, velocity0 = S.Velocity0_Text;
    if (Ask("Would you like to replace the initial conditons with the current values?", "Create new example") ==
        Msg_Answer::Yes) {
        // The current angle once into its frame ([-pi, pi] about 0 unless the
        // program's dial counts otherwise); the motion itself is not touched.
        double angle = S.Angle;
        model::Wrap(angle, Example_Angle_Frame(), model::Wrap_Edge::Open);
        // Both stand as formatted, in every program: no blank before them.
        angle0 = num::Format(angle * 180 / S.Pi, Angle_Pattern());
        velocity0 = num::Format(S.Velocity * S.Drive_Freq, Velocity_Pattern());
    }
    // An example that O&K would refuse is not made, and the settings stay
    // as they were.
    Example_Record candidate = analysis::Example_From_State(format_, S);
    candidate.Angle0_Text = angle0;
    candidate.Velocity0_Text = velocity0;
    if (analysis::Examples_Check_Record(candidate, format_, Comma())) {
        plat::Msg_Box(EXAMPLE_OUT_OF_RANGE, "Examples", Msg_Icon::Exclamation);
        return;
    }
    // From here on S keeps the new initial-condition texts, even when the name box is then
    // cancelled.
    S.Angle0_Text = angle0;
    S.Velocity0_Text = velocity0;
    Text_Comment->clear();
    const std::optional<std::string> answer =
        plat::Input_Box("You can add to the list a new example to store the current values of the system properties "
                        "and the conditions of the simulation.  Type in the box below the Name of the new Example "
                        "and then type the text of your Comment: ",
                        "Examples", "New Example");
    // A cancelled box or an empty name creates no example. Enter_Custom_Mode may read the custom
    // file, and the new record is then appended to that set.
    if (!answer || answer->empty()) return;
    if (!Enter_Custom_Mode()) return;
    changed_ = true;
    comment_pending_ = true;
    // The record is built after the texts in S were updated, so it carries them.
    Example_Record r = Record_From_State();
    r.Name = List_Name(*answer);
    set_.Records.push_back(r);
    // Both the add and the selection run with signals blocked, so List_Click does not fire.
    // edit_index_ and the empty label are therefore set by hand.
    List1->blockSignals(true);
    List1->Add_Item(r.Name);
    List1->blockSignals(false);
    const int last = static_cast<int>(set_.Records.size()) - 1;
    List1->blockSignals(true);
    List1->Set_List_Index(last);
    List1->blockSignals(false);
    edit_index_ = last;
    Label_Comment->Set_Text("");
    Open_Comment_Box("Type your Comment to the new Example here:", true);
}

// The name changes only when the answer is non-empty and differs. The comment editor then opens on
// the current comment, with nothing selected.
void Examples_Dialog::Edit_Click() {
    if (Editing_Comment()) OK_Click();
    const int i = List1->List_Index();
    if (i < 0 || i >= static_cast<int>(set_.Records.size())) return;
    const std::optional<std::string> answer = plat::Input_Box(
        "Edit the Name of the Selected Example and then Edit the Text of the Comment: ", "Examples",
        set_.Records[i].Name);
    if (answer && !answer->empty() && *answer != set_.Records[i].Name) {
        changed_ = true;
        set_.Records[i].Name = List_Name(*answer);
        List1->item(i)->setText(QString::fromStdString(set_.Records[i].Name));
    }
    edit_index_ = i;
    comment_pending_ = false;
    Open_Comment_Box(Label_Comment->Text(), false);
}

// Both list rows are rewritten, and Select moves the selection and the comment to the record's new
// place at j.
void Examples_Dialog::Swap(int i, int j) {
    std::swap(set_.Records[i], set_.Records[j]);
    List1->item(i)->setText(QString::fromStdString(set_.Records[i].Name));
    List1->item(j)->setText(QString::fromStdString(set_.Records[j].Name));
    changed_ = true;
    Select(j);
}

void Examples_Dialog::Up_Click() {
    if (Editing_Comment()) OK_Click();
    const int i = List1->List_Index();
    // At the top of the list (i = 0) Up does nothing; likewise Down does nothing on the last row.
    if (i <= 0 || i >= static_cast<int>(set_.Records.size())) return;
    Swap(i, i - 1);
}

void Examples_Dialog::Down_Click() {
    if (Editing_Comment()) OK_Click();
    const int i = List1->List_Index();
    if (i < 0 || i + 1 >= static_cast<int>(set_.Records.size())) return;
    Swap(i, i + 1);
}

void Examples_Dialog::Remove_Click() {
    if (Editing_Comment()) OK_Click();
    const int i = List1->List_Index();
    if (i < 0 || i >= static_cast<int>(set_.Records.size())) return;
    if (plat::Msg_Box("Do you really intend to remove the item \n\n<" + set_.Records[i].Name + ">?",
                      "Examples - Confirm", Msg_Icon::Question, Msg_Buttons::OK_Cancel) != Msg_Answer::OK)
        return;
    // After a removal the first example is selected, not a neighbour of the removed one.
    set_.Records.erase(set_.Records.begin() + i);
    List1->blockSignals(true);
    List1->Remove_Item(i);
    List1->blockSignals(false);
    changed_ = true;
    Select(set_.Records.empty() ? -1 : 0);
}

void Examples_Dialog::Help_Click() {
    // Help commits a comment being typed before it shows the help text.
    if (Editing_Comment()) OK_Click();
    Examples_Show_Help();
}

}  // namespace views
