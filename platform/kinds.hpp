// The platform's own kinds, free of Qt: colours and the kinds of message box,
// and the abstract services through which Qt-free code asks the windowing side
// for a message box or the end of the program.
//
// The model names these too (its Color and its Msg_* are these types), so it
// can ask for a message without knowing the windows, and the windowing layer
// needs nothing of the model.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// A colour as 0x00BBGGRR; values with the top bit set name a system colour.
using Color = uint32_t;
// The desktop's system colour.
constexpr Color SYSTEM_DESKTOP_COLOR = 0x80000001u;

enum class Msg_Icon { None, Information, Exclamation, Question, Stop };
enum class Msg_Buttons { OK, OK_Cancel, Yes_No, Yes_No_Cancel };
enum class Msg_Answer { OK, Cancel, Yes, No };

// What Qt-free code asks of the windowing side: a message box and the end of
// the program. The windows install their implementation; headless runs have
// none.
class Ui_Services {
public:
    virtual ~Ui_Services() = default;
    virtual Msg_Answer Message_Box(const std::string& text, const std::string& title, Msg_Icon icon,
                                   Msg_Buttons buttons) = 0;
    // Before the program ends: offers a changed example set for saving.
    // False when the user cancelled on the way (or the save failed): the
    // program then goes on, with the set as it was in memory.
    virtual bool Unload_Examples() = 0;
    // Before the program ends: the printed sheet that still holds figures is
    // written where the printer dialog named a file, sent to the printer, or
    // offered for saving. False when the user cancelled on the way (or the
    // write failed): the program goes on, with the sheet kept.
    virtual bool Finish_Sheet() { return true; }
    // Ends the program at once.
    virtual void End_Program() = 0;
};

}  // namespace plat
