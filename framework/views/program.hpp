// What a program brings to the framework: its model module and its own
// versions of the window procedures that differ in it. One executable runs
// one program; the framework's windows always call the running program's
// versions through this interface.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "model_module.hpp"
#include "pendulum_picture.hpp"
#include "title_pendulum.hpp"

namespace analysis {
class Sweep_Rules;
}

namespace views {

class Print_Set;
class Spectr_Window;
class FFT_Window;
class Sweep_Window;
class Syst_View;
class Plots_View;
class Phase_View;
class Energy_View;
class Options_Dialog;
class Examples_Dialog;
class Help_Texts;
struct Targets;

// Menu items a program may leave out (Title and Phase).
struct Program_Menus {
    bool Tutorial = true;      // the "&Tutorial" item of the menu bar
    bool Physics_Help = true;  // "&Help on Physics" in the "&Help" menu
};

// The texts of the title window.
struct Title_Texts {
    std::string Caption;        // the window's caption
    std::string Package;        // the package's title line
    std::string System;         // the line naming the simulated system
    std::array<std::string, 6> Sections;  // the six section labels
    std::array<std::string, 6> Info;      // the info text of each section
};

class Program {
public:
    virtual ~Program() = default;
    virtual std::string Name() const = 0;
    virtual std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const = 0;
    virtual Title_Texts Title() const = 0;
    virtual std::unique_ptr<Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const {
        return std::make_unique<Title_Pendulum>(model);
    }
    // The pendulum picture of one window (its dial parameters given).
    virtual std::unique_ptr<Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                    std::function<void()> copy,
                                                                    const Dial_Params& params) const {
        return std::make_unique<Pendulum_Picture>(state, hidden, std::move(copy), params);
    }
    // The print window, whose figures, page and data rows a program may
    // change (torvik's window by default).
    virtual std::unique_ptr<Print_Set> Make_Print_Set(model::Model_Module& model, const Targets& targets) const;
    // What the program changes in the resonance sweep (torvik's rules by default).
    virtual std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const;
    // The analysis windows, whose drive and counting a program may change
    // (the framework's windows by default).
    virtual std::unique_ptr<Spectr_Window> Make_Spectr(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<FFT_Window> Make_FFT(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Sweep_Window> Make_Sweep(model::Model_Module& model, const Targets& targets) const;
    // The live views, whose counting and drawing of the drive a program may
    // change (the framework's views by default).
    virtual std::unique_ptr<Syst_View> Make_Syst(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Plots_View> Make_Plots(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Phase_View> Make_Phase(model::Model_Module& model, const Targets& targets) const;
    virtual std::unique_ptr<Energy_View> Make_Energy(model::Model_Module& model, const Targets& targets) const;
    virtual Program_Menus Menus() const { return {}; }
    // The dialogs whose checks, files and texts a program may change.
    virtual std::unique_ptr<Options_Dialog> Make_Options(model::Model_Module& model) const;
    virtual std::unique_ptr<Examples_Dialog> Make_Examples(model::Model_Module& model) const;
    // The texts of the help boxes (torvik's by default).
    virtual std::unique_ptr<Help_Texts> Make_Help_Texts() const;
};

// The running program and its model (set once by Run_Program, or by tests).
const Program& Current_Program();
void Set_Current_Program(const Program* program);

}  // namespace views
