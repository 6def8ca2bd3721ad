// Message boxes, the input box and the beep, and the program's answers to the
// model's requests (Qt_Ui_Services).
//
// Every dialog here can be scripted: while a Dialog_Script exists, no dialog
// appears; each one is recorded and takes its answer from the script, so tests
// run the windows' warnings and questions without a human.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kinds.hpp"

namespace plat {

Msg_Answer Msg_Box(const std::string& text, const std::string& title = "", Msg_Icon icon = Msg_Icon::None,
                   Msg_Buttons buttons = Msg_Buttons::OK);

// The old numeric style: buttons in the low bits (0 OK, 1 OK/Cancel,
// 3 Yes/No/Cancel, 4 Yes/No; any other code shows OK), icon in 16 (stop),
// 32 (question), 48 (exclamation), 64 (information). Style 43 is a question
// with an OK button.
struct Msg_Style {
    Msg_Icon Icon;
    Msg_Buttons Buttons;
};
Msg_Style Decode_Msg_Style(int style);
Msg_Answer Msg_Box(const std::string& text, const std::string& title, int style);

// A message box with OK and Help: Help runs on_help (another box over this
// one) and the box stays open until OK.
void Msg_Box_With_Help(const std::string& text, const std::string& title, Msg_Icon icon,
                       const std::function<void()>& on_help);
// The same with the given buttons besides Help: the answer as Msg_Box gives it.
Msg_Answer Msg_Box_With_Help(const std::string& text, const std::string& title, Msg_Icon icon, Msg_Buttons buttons,
                             const std::function<void()>& on_help);

// The input box: the text typed, or nothing when cancelled.
std::optional<std::string> Input_Box(const std::string& prompt, const std::string& title,
                                     const std::string& default_text = "");

void Beep();

// What a scripted run saw.
struct Shown_Dialog {
    enum class Kind { Message, Input, Help_Text };
    Kind What = Kind::Message;
    std::string Text;  // message, prompt or help text
    std::string Title;
    Msg_Icon Icon = Msg_Icon::None;
    Msg_Buttons Buttons = Msg_Buttons::OK;
};

// Installs itself for its lifetime (one at a time). Unanswered message boxes
// take their default button (OK or Yes); unanswered input boxes return their
// default text.
class Dialog_Script {
public:
    Dialog_Script();
    ~Dialog_Script();
    Dialog_Script(const Dialog_Script&) = delete;
    Dialog_Script& operator=(const Dialog_Script&) = delete;

    static Dialog_Script* Active();

    void Answer(Msg_Answer a) { answers_.push_back(a); }
    void Answer_Input(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }

    std::vector<Shown_Dialog> Shown;
    int Beeps = 0;
    // Boxes with a Help button: this many presses of Help before OK.
    int Help_Presses = 0;

    // Used by the dialogs.
    Msg_Answer Next_Answer(Msg_Buttons buttons);
    std::optional<std::string> Next_Input(const std::string& default_text);

private:
    std::deque<Msg_Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    Dialog_Script* previous_;
};

// The windowing side of the model's requests.
class Qt_Ui_Services : public Ui_Services {
public:
    Msg_Answer Message_Box(const std::string& text, const std::string& title, Msg_Icon icon,
                           Msg_Buttons buttons) override;
    bool Unload_Examples() override;
    bool Finish_Sheet() override;
    // Stops every guarded loop and leaves all event loops; with no event loop
    // running yet, ends the process.
    void End_Program() override;

    std::function<bool()> On_Unload_Examples;  // empty: no examples to offer
    std::function<bool()> On_Finish_Sheet;     // empty: no sheet to keep
    std::function<void()> On_End_Program;      // set: runs instead of ending
};

}  // namespace plat
