// Envelope: the launcher's one window. It names the package part, animates
// the needle of its dial, and offers seven buttons that start the seven
// programs of the package and one that quits. No menus, no help.
//
// Focus follows the mouse: hovering over a button or its title focuses the
// button, which turns its caption red and its title yellow and shows its info
// text below the dial. The dial runs on a 30 ms timer while the window is
// active and not minimised; starting a program minimises the window, and a
// program that cannot be started is named in a "not found" box, after which
// the window comes back and the dial runs on.
#pragma once

#include <array>
#include <string>

#include "controls.hpp"
#include "dialogs.hpp"
#include "events.hpp"
#include "form.hpp"
#include "launcher_dial.hpp"
#include "picture.hpp"
#include "program_start.hpp"

namespace launcher {

constexpr int PROGRAM_BUTTONS = 7;
constexpr int QUIT_BUTTON = 7;  // index of Quit among the eight buttons

struct Program_Entry {
    const char* File;   // the executable beside the launcher
    const char* Title;  // the label beside its button
    const char* Info;   // the text shown while its button has the focus
};
// The seven programs in the order of their buttons, then Quit (no file).
extern const std::array<Program_Entry, PROGRAM_BUTTONS + 1> PROGRAMS;

class Envelope : public plat::Form {
public:
    Envelope();
    ~Envelope() override;

    // Button i (0..6 the programs, 7 Quit), its white title and its shadow.
    plat::Command_Button* Button(int i) const { return buttons_[static_cast<size_t>(i)]; }
    plat::Label* Title_Label(int i) const { return titles_[static_cast<size_t>(i)]; }
    plat::Label* Shadow_Label(int i) const { return shadows_[static_cast<size_t>(i)]; }
    plat::Label* Info_Label() const { return info_; }
    plat::Picture* Pic_Osc() const { return pic_; }
    plat::Timer& Timer_Osc() { return timer_; }
    Dial& Dial_Picture() { return dial_; }
    int Focused_Button() const { return focused_; }

    // Ending the launcher goes through these services; tests set
    // On_End_Program to see it.
    plat::Qt_Ui_Services& Ui() { return ui_; }
    // How a program is started (Start_Detached unless a test replaces it).
    Process_Starter Start_Process = Start_Detached;

    // Starts the program of button n (0..6).
    void Launch_Program(int n);
    // Hovering over button i or its title.
    void Hover(int i);
    // One tick of the dial.
    void Tick();
    void End_Launcher();

protected:
    void Load() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build();
    void Highlight_Button(int i);
    void Unhighlight_Button(int i);
    void Click(int i);

    plat::Qt_Ui_Services ui_;
    plat::Timer timer_;
    Dial dial_;
    plat::Picture* pic_ = nullptr;
    plat::Label* info_ = nullptr;
    std::array<plat::Command_Button*, PROGRAM_BUTTONS + 1> buttons_{};
    std::array<plat::Label*, PROGRAM_BUTTONS + 1> titles_{};
    std::array<plat::Label*, PROGRAM_BUTTONS + 1> shadows_{};
    int focused_ = -1;
};

}  // namespace launcher
