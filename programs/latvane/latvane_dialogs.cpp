// latvane's title, Settings, Options, Examples and help texts: torvik's
// windows with the moving axis's numbers and wording.
#include <cmath>
#include <limits>

#include "examples_dialog.hpp"
#include "help_texts.hpp"
#include "latvane_program.hpp"
#include "numbers.hpp"
#include "options_dialog.hpp"

namespace latvane {

// ---- title ------------------------------------------------------------------

namespace {

// torvik's decorative pendulum, ticking every 40 ms, with a pivot circle a
// twelfth of the dial radius and a bob of 0.15 of it.
class Latvane_Title_Pendulum final : public views::Title_Pendulum {
public:
    using Title_Pendulum::Title_Pendulum;
    int Tick_Interval() const override { return 40; }
    // The base Setup runs first and the sizes are derived after it; Pivot_Inner and Arc read the
    // already rounded Pivot and Bob, so these four lines keep their order. With R = 120: Pivot =
    // nint(11) = 11, Pivot_Inner = nint(3.67) = 4, Bob = 18, Arc = nint(11.7) = 12.
    void Setup(plat::Surface& pic) override {
        Title_Pendulum::Setup(pic);
        Pivot = num::nint(R / 12.0 + 1);
        Pivot_Inner = num::nint(Pivot / 3.0);
        Bob = num::nint(0.15 * R);
        Arc = num::nint(0.65 * Bob);
    }
};

}  // namespace

views::Title_Texts Latvane_Program::Title() const {
    views::Title_Texts t;
    t.System = "Pendulum with a Horizontally Oscillating Axis";
    // The texts go to the sections by position, so their order must follow the order of
    // t.Sections: tutorial, parameters, time graphs, phase, resonance, exit.
    const char* const info[] = {
        "Tutorial explains the simulated physical system and illustrates its behavior in typical situations.",
        "In this section the parameters of the pendulum and its motion are shown on the screen (without any "
        "graphs).",
        "Here the graphs of the angle and angular velocity versus time are plotted on the screen simultaneously "
        "with the simulation of motion.",
        "Here the phase trajectory is added to the graphs of time dependency of the angle and angular velocity.",
        "Here the resonance curves (amplitude and phase lag versus frequency) are obtained by slow sweeping across "
        "the nonlinear resonance.",
        "Exit the program.",
    };
    // The loop stops at the shorter of the two lists: a section without a text keeps its default
    // Info, and a text without a section is dropped.
    for (size_t i = 0; i < t.Sections.size() && i < std::size(info); ++i) t.Sections[i].Info = info[i];
    return t;
}

// Each call makes a new pendulum bound to the given model; the caller owns it through the returned
// pointer.
std::unique_ptr<views::Title_Pendulum> Latvane_Program::Make_Title_Pendulum(model::Model_Module& model) const {
    return std::make_unique<Latvane_Title_Pendulum>(model);
}

// ---- Settings and Options -----------------------------------------------------

views::Settings_Layout Latvane_Program::Settings() const {
    // Rows are matched by the member pointer they edit, so only the amplitude row is marked,
    // wherever it stands in the layout.
    views::Settings_Layout l = views::Moving_Axis_Settings("horizontal");
    for (views::Setting_Row& r : l.Rows)
        if (r.Text == &Shared_State::Ampl_Text) r.Stores_Blank = true;
    return l;
}

views::Options_Rules Latvane_Program::Options() const {
    // Starts from the default rules and turns on only these three switches; every other option
    // keeps the framework's default.
    views::Options_Rules r;
    r.Auto_Velocity_Slide_Max = true;
    r.Strict_Velocity_Range = true;
    r.Extended_Angle_Box = true;
    return r;
}

// ---- Examples -------------------------------------------------------------------

namespace {

class Latvane_Examples final : public views::Examples_Dialog {
public:
    // The layout is taken by value and moved into the base. The record format is latvane's, so
    // sets written by torvik read through the same dialog.
    Latvane_Examples(model::Model_Module& model, const views::Example_Texts& texts, views::Settings_Layout settings)
        : Examples_Dialog(model, texts, Latvane_Example_Format(), std::move(settings)) {}

protected:
    // The record's own Poincare flag (torvik switches the sections on).
    void Apply_Record(const analysis::Example_Record& r) override { analysis::Apply_Example(Format(), r, S); }
    // The angle is written with at least one decimal place; the trailing # places appear only when
    // the value has those digits.
    std::string Angle_Pattern() const override { return "##0.0#########"; }
    // The velocity keeps at least two decimal places, one more than the angle, with the same
    // optional trailing places.
    std::string Velocity_Pattern() const override { return "#0.00#########"; }
    // The error first, then what it means for the example, on a line of its
    // own so the two read apart.
    std::string Corrupted_Message(const std::string& error) const override {
        return error + "\n" + analysis::CORRUPTED_EXAMPLE;
    }
};

}  // namespace

// Settings() is called afresh, so the dialog gets the layout with the amplitude row already marked
// by the loop above.
std::unique_ptr<views::Examples_Dialog> Latvane_Program::Make_Examples(model::Model_Module& model) const {
    return std::make_unique<Latvane_Examples>(model, Examples(), Settings());
}

// ---- help texts -------------------------------------------------------------------

namespace {

// Every override returns fixed text; a member that is not overridden keeps the framework's
// wording.
class Latvane_Help_Texts final : public views::Help_Texts {
public:
    std::string Own_Work() const override { return "of your own"; }
    // Ends in a newline, so the help text that follows starts on a line of its own.
    std::string Restart_Line() const override {
        return "Restart -- restore the initial values and resume the simulation; \n";
    }
    // The options named here are those the Options panel offers; if a switch is added to or
    // removed from that panel, this text must change with it.
    std::string Options() const override {
        return "If you click on the button <Options> or on the item 'Options' in the menu, a panel opens in which "
               "you choose the mode of simulation and display: whether the simulation pauses when the plot area "
               "is full and waits for your command, or goes on drawing over the old plots or after erasing them; "
               "a dark or a white background; thin or thick lines; whether the Poincare sections of the phase "
               "trajectory are shown and whether their history is restored after a restart; an automatic scale "
               "of the plots, or a 'Custom Scale' with the largest values of the angle and angular velocity to "
               "display.";
    }
    // Describes the modulation both ways, as a period and depth and as the axis's frequency and
    // amplitude, so the wording matches the Settings panel's captions.
    std::string Properties() const override {
        return "To change the properties of the system (the quality factor, the period and depth of modulation, "
               "that is, the frequency and the amplitude of the oscillations of the axis) and the initial "
               "conditions (the deflection angle and angular velocity at t = 0), click the button <Change> or "
               "the menu item 'Settings': a panel with input boxes and scroll bars opens.\n\n"
               "Instead, you can choose one of the prepared examples with the menu item 'Examples'.";
    }
    // Explains the buttons of the Spectr window; its wording should follow the captions those
    // buttons carry.
    std::string Spectr_Explain() const override {
        return "This window plots the separate harmonic components of the steady periodic motion of the pendulum "
               "whose axis oscillates horizontally. <Draw> draws the next harmonic, <Skip> skips one, and <Add> "
               "draws the sum of the harmonics so far. The spin button sets the highest harmonic, up to 21; the "
               "buttons of the second row draw all of them at once or their sum.\n\n"
               "      <Go> starts the simulation, so that you can compare the running simulation with the "
               "harmonics or with their sum.";
    }
    // The paragraphs are split by blank lines ("\n\n"), which the help window shows as separate
    // blocks.
    std::string Examples_Help() const override {
        return "Select an example in the list and click 'Ok', or double-click the example to start it at "
               "once.\n\n"
               "The program has three sets of examples: 1. the basic set with the most important and typical "
               "situations; 2. the extended set with unusual and more complicated cases; 3. the custom set, which "
               "you change through the menu 'Edit' by adding or removing examples.\n\n"
               "To create an example, first set the parameters and the initial conditions, then choose 'Create "
               "New Example', give it a short name and a description, and click 'Ok'. Examples can be moved up "
               "and down in the list. It is also possible to edit names and descriptions of existing "
               "examples. \n\n"
               "Further sets are saved with 'Save As ... ' and loaded with 'Open Examples'.";
    }
};

}  // namespace

// Each call returns a new, stateless object; the caller owns it through the returned pointer.
std::unique_ptr<views::Help_Texts> Latvane_Program::Make_Help_Texts() const {
    return std::make_unique<Latvane_Help_Texts>();
}

}  // namespace latvane
