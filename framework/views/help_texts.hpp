// The program's help boxes: modal message boxes, one per topic, called from
// the help menus of the windows. They keep no state and change nothing: the
// calling menu decides whether a running view pauses first.
//
// The texts are the running program's: a program whose wording differs
// installs its own Help_Texts (overriding only the texts that differ); the
// box procedures below always show the installed ones.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace views {

class Help_Texts {
public:
    explicit Help_Texts(std::string physics_document = "Pendulum.pdf")
        : physics_document_(std::move(physics_document)) {}
    virtual ~Help_Texts() = default;
    virtual std::string General() const;
    virtual std::string Controls() const;
    // The wording in which programs' General and Controls differ.
    virtual std::string Own_Work() const { return "on your own"; }
    virtual std::string Restart_Line() const {
        return "Reset -- return to the initial values and go on with the simulation;\n";
    }
    virtual std::string Screen_Config() const;
    virtual std::string Options() const;
    virtual std::string Properties() const;
    virtual std::string Printing() const;
    virtual std::string Spectr_Explain() const;
    virtual std::string Spectr_Controls() const;
    virtual std::string Physics() const;
    virtual std::string Examples_Help() const;
    // The manual that the physics box offers to open, beside the program.
    std::string Physics_Document() const { return physics_document_; }

private:
    std::string physics_document_;
};

// The driven pendulum's own texts (torvik's and quadrel's): its
// command-button instructions open with a blank line.
class Driven_Help_Texts : public Help_Texts {
public:
    using Help_Texts::Help_Texts;
    std::string Controls() const override { return "\n" + Help_Texts::Controls(); }
};

// The texts shared by the parametric programs (the pendulum on a shaken
// pivot and the pendulum of modulated length): the paper beside them and the
// general and command-button instructions, which name each program's own
// drive through the words below (the shaken pivot's by default).
class Parametric_Help_Texts : public Help_Texts {
public:
    Parametric_Help_Texts() : Help_Texts("Kestrand.pdf") {}
    std::string Physics() const override;
    std::string General() const override;
    std::string Controls() const override;

protected:
    // The options both describe, up to the program's own choice: "and
    // whether the " follows, then the choice and when the choices take effect.
    static std::string Options_Opening();
    // What the demo examples show, and the drive's settings that Settings
    // changes beside friction and the initial conditions.
    virtual std::string Demo_Motions() const {
        return "the parametric resonance, the inverted pendulum held upright by a fast vibration of its axis, "
               "rotations and chaotic motion";
    }
    virtual std::string Drive_Settings() const { return "the amplitude and frequency of the axis"; }
    // The periods that Skip over passes and that the time scale counts.
    virtual std::string Skip_Periods() const { return "periods of the axis oscillations"; }
    virtual std::string Scale_Periods() const { return "periods of the axis"; }
};

// The running program's texts (torvik's, Driven_Help_Texts, until a program
// installs its own).
const Help_Texts& Current_Help_Texts();
void Install_Help_Texts(std::unique_ptr<Help_Texts> texts);

// The boxes.
void Help_General();          // "General Instructions"
void Help_Controls();         // "Instructions"
void Help_Screen_Config();    // "Instructions"
void Help_Options();          // "Instructions"
void Help_Properties();       // "Instructions"
void Help_Printing();         // "Instructions"
void Help_Spectr_Explain();   // "Explanation"
void Help_Spectr_Controls();  // "Instructions"
void Examples_Show_Help();    // "Examples"
// "Theoretical background", Yes and No: Yes opens the manual with the
// desktop's viewer (a missing manual is reported); No does nothing.
void Help_Physics();

}  // namespace views
