// The windows of one program, created once and then shown and hidden, and
// the targets through which they reach each other.
#pragma once

#include <memory>
#include <vector>

#include "program.hpp"
#include "targets.hpp"

namespace views {

class Title_Window;
class Syst_View;
class Settings_Dialog;
class Phase_View;
class Examples_Dialog;
class Plots_View;
class Energy_View;
class Options_Dialog;
class Sweep_Window;
class Spectr_Window;
class FFT_Window;
class Print_Set;

// The windows a program may lack (its factory returned nullptr).
enum class Window_Id { Examples, Sweep, Spectr, FFT, Print };

class Program_Windows {
public:
    Program_Windows(model::Model_Module& model, const Program& program);
    ~Program_Windows();

    Targets& Links() { return targets_; }
    Title_Window& Title() { return *title_; }
    Syst_View& Syst() { return *syst_; }
    Settings_Dialog& Settings() { return *settings_; }
    Phase_View& Phase() { return *phase_; }
    Examples_Dialog& Examples() { return *examples_; }
    Plots_View& Plots() { return *plots_; }
    Energy_View& Energy() { return *energy_; }
    Options_Dialog& Options() { return *options_; }
    Sweep_Window& Sweep() { return *sweep_; }
    Spectr_Window& Spectr() { return *spectr_; }
    FFT_Window& FFT() { return *fft_; }
    Print_Set& Print() { return *print_; }
    bool Has(Window_Id id) const;
    // A window the program added, by name; nullptr when there is none.
    plat::Form* Extra(const std::string& name) const;

    // Stops whatever view runs (before settings change under it).
    void Pause_Views();

private:
    model::Model_Module& M;
    Targets targets_;
    std::unique_ptr<Title_Window> title_;
    std::unique_ptr<Syst_View> syst_;
    std::unique_ptr<Settings_Dialog> settings_;
    std::unique_ptr<Phase_View> phase_;
    std::unique_ptr<Examples_Dialog> examples_;
    std::unique_ptr<Plots_View> plots_;
    std::unique_ptr<Energy_View> energy_;
    std::unique_ptr<Options_Dialog> options_;
    std::unique_ptr<Sweep_Window> sweep_;
    std::unique_ptr<Spectr_Window> spectr_;
    std::unique_ptr<FFT_Window> fft_;
    std::unique_ptr<Print_Set> print_;
    std::vector<Extra_Window> extra_;
};

}  // namespace views
