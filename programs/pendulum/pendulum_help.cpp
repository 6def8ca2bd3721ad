// pendulum's help boxes and their texts.
#include "pendulum_help.hpp"

#include "controls.hpp"
#include "dialogs.hpp"
#include "form.hpp"

namespace pendulum {

namespace {

using plat::Msg_Icon;

// Shown by Help_General under the title "General Instructions", returned by
// Pendulum_Help_Texts::General, and found by Help_Text(Help_General).
const char* const GENERAL =
    "If you have used any Windows application programs earlier, you already know how to work with this program. "
    "Everything is done with the mouse or with the keyboard.\n\n"
    "With the mouse: click a command button to perform its action, choose an item of the menu bar or of a "
    "pop-up menu (the right mouse button over a window), and drag the slide of a scroll bar (or click its "
    "arrows) to change a value smoothly.\n\n"
    "With the keyboard: Tab and Shift+Tab move the focus between the controls, Enter or the Space bar presses "
    "the button that has the focus, Alt together with the underlined letter opens a menu or presses a button, "
    "and the arrow keys move a scroll bar that has the focus. Esc on the Exit button returns to the Title page.";

// Shown by Help_Screen_Config and by the fixed "&Screen Configuration" item that Fill_Help_Menu
// adds to every Help menu.
const char* const SCREEN_CONFIG =
    "Clicking on the 'View' item in the menu, you can choose one of the configurations of the screen:\n\n"
    "Physical System -- the image of the pendulum alone, with its parameters, the initial conditions, the "
    "extremes of the motion and the counters of time, oscillations and revolutions;\n"
    "Plots of Time Dependence -- the graphs of the angle and the angular velocity versus time beside the "
    "moving pendulum;\n"
    "Phase Trajectory -- the trajectory of the representative point in the phase plane added to the graphs;\n"
    "Energy Transformations -- the potential well and the graphs of kinetic and potential energy, the fullest "
    "set of graphs.\n\n"
    "The Phase Portrait with the period versus energy and the Spectrum of oscillations are windows of their own.";

// Shown by Help_Controls, which is the default Controls entry of Help_Menu. Windows with other
// buttons name their own box, such as Help_Spectr_Controls or Help_Tutor_Controls.
const char* const CONTROLS =
    "Command buttons perform the following functions:     \n"
    "Start, Pause and Go -- start, interrupt and resume the simulation;\n"
    "Step -- advance the paused simulation by one time step;\n"
    "Restart -- return to the initial conditions and start the simulation again;\n"
    "Input -- open the panel of properties and initial conditions;\n"
    "Options -- open the panel of display options;\n"
    "Skip -- compute the motion for the indicated number of periods without animation;\n"
    "Reset Timer and Reset Counters -- set the time or the counters of oscillations and revolutions to zero;\n"
    "Erase -- clear the graphs and go on;\n"
    "Exit -- return to the Title page.";

// Shown by Help_Properties through the menu item whose caption comes from Help_Menu::Properties,
// and returned by Pendulum_Help_Texts::Properties.
const char* const PROPERTIES =
    "To change the properties of the system (for the rigid pendulum the only property is the quality factor Q "
    "which characterizes viscous friction) or the initial conditions, click the button <Input> or choose "
    "'Settings' in the menu. In the panel that opens you can switch friction on or off, type Q, the initial "
    "deflection angle in degrees and the initial angular velocity in units of the frequency of small natural "
    "oscillations, or set them with the scroll bars. OK commits the new values, and the simulation starts "
    "again from the new initial state; Cancel keeps the old values.";

// Shown by Help_Options and by the fixed "Choosing &Options" menu item.
const char* const OPTIONS =
    "If you click on the button <Options> or choose the item 'Options' in the menu, a panel opens in which you "
    "can choose:\n\n"
    "what happens when all the space for the plots is used: the plotting goes on over the old graphs, the "
    "graphs are erased and plotting goes on, or the simulation pauses;\n"
    "the background of the pictures: dark or white;\n"
    "the width of the plot lines: thin or thick;\n"
    "the scales of the graphs: automatic, found from the motion itself, or custom, given by the maximal "
    "deflection angle and the maximal angular velocity that you type or set with the scroll bars.";

// Reached only through Help_Printing, Pendulum_Help_Texts::Printing and Help_Text. Fill_Help_Menu
// adds no item for it.
const char* const PRINTING =
    " You can make a hard copy of the plots by using your system printer.  Choose the kind of plot in the "
    "print window, set its width and height and its margin from the top of the sheet, and click Go: the plot "
    "is computed and drawn on the sheet. More adds the next plot below it on the same sheet while there is "
    "space; the sheet is printed when you eject it. The data of the motion can also be written to a text file "
    "for use in other programs.";

// The physics of the pendulum: the help file's page of the title and of the
// physical system (context 1).
const char* const PHYSICS_PAGE =
    "A physical pendulum is any rigid body which is able to turn freely in the field of gravity about a "
    "horizontal axis that does not pass through its centre of mass. The force of gravity creates a restoring "
    "torque proportional to the sine of the deflection angle.\n\n"
    "Small oscillations are nearly harmonic: their period T0 does not depend on the amplitude, and T0 is the "
    "unit of time in this program. At large amplitudes the period grows, becoming infinite as the amplitude "
    "approaches 180 degrees. With a larger energy the pendulum does not oscillate but revolves about its axis.";

// The explanation of the physical system's view: the physics, then what the
// view shows.
const std::string SYST_EXPLAIN =
    std::string(PHYSICS_PAGE) +
    "\n\n"
    "The view shows the quality factor, the initial conditions, the maximal deflection angle and angular "
    "velocity reached from them, the time in periods of small oscillations and the numbers of oscillations and "
    "revolutions; the extreme angles of the last swings are shown under the dial.";

// The explanation of help context 2. Help_Page(2) returns it, so the Help button of both
// Help_Plots_Free and Help_Energy_Free shows this text.
const char* const PLOTS_FREE =
    "If the energy of the pendulum is less than the energy of the inverted position, the pendulum oscillates: "
    "the graph of the angle is periodic, nearly sinusoidal at small amplitudes and flattened at its crests at "
    "large ones, while the graph of the angular velocity becomes more peaked. Without friction the amplitude "
    "stays constant. If the energy is larger, the pendulum revolves: the angle grows without limit (it is shown "
    "folded into -180 .. 180 degrees) and the angular velocity changes periodically without changing its sign.";

// The explanation of context 3 and, through Help_Page(3), its help page as well.
const char* const PLOTS_FRICTION =
    "During small oscillations, the viscous friction causes exponential damping: the amplitude of the angle and "
    "of the angular velocity decreases by a factor of e = 2.72 during Q/pi periods. A pendulum that revolves at "
    "the start loses energy with every turn until it can no longer pass the inverted position; from then on it "
    "oscillates with a decreasing amplitude. With a very low Q (below 0.5) the pendulum creeps to the "
    "equilibrium without oscillating.";

// Context 4, PHASE_HELP_CONTEXT. The explanation box and the page it opens with its Help button
// show this same text.
const char* const PHASE_EXPLAIN =
    "The phase diagram, or the trajectory of the representative point in the phase plane, shows the angular "
    "velocity against the angle. Oscillations without friction are closed curves around the equilibrium "
    "point, nearly ellipses at small amplitudes; revolutions are open wavy curves running above or below them. "
    "The separatrix, which passes through the inverted positions, divides the two kinds of motion. With "
    "friction the trajectory winds in a spiral towards the equilibrium.";

// Its explanation box uses context 2. No case of Help_Page returns this text, so the Help button
// of that box shows PLOTS_FREE instead.
const char* const ENERGY_FREE =
    "Without friction, mutual transformations of the pendulum's potential and kinetic energy occur while the "
    "total energy stays constant. At the extreme deflections all the energy is potential; passing the "
    "equilibrium it is all kinetic. The representative point moves along the horizontal line of the total "
    "energy inside the potential well; when this line lies above the top of the well, the pendulum revolves.";

// The explanation and page of context 6.
const char* const ENERGY_FRICTION =
    "At the points of maximum deflection from the equilibrium position the whole energy of the pendulum is "
    "potential. With viscous friction the total energy is gradually dissipated: its graph descends in steps, "
    "the steepest where the velocity is largest, and the representative point sinks to the bottom of the "
    "potential well.";

// The explanation and page of context 7.
const char* const PORTRAIT_EXPLAIN =
    "The family of the phase trajectories which correspond to various values of the total energy of the "
    "pendulum without friction forms its phase portrait. Closed curves are oscillations, open curves are "
    "revolutions; the separatrix (energy equal to that of the inverted position) divides them. The curve T(E) "
    "shows how the period of oscillations grows with the energy, without limit at the separatrix, and how the "
    "period of revolutions falls above it.";

// Serves context 8 (SPECTR_HELP_CONTEXT) as both explanation and page, and is also returned by
// Pendulum_Help_Texts::Spectr_Explain.
const char* const SPECTR_EXPLAIN =
    "At large amplitudes oscillations of the pendulum are non-sinusoidal.  Their spectrum contains, besides the "
    "fundamental frequency, its odd harmonics (3, 5, 7, ...), whose amplitudes grow with the amplitude of "
    "oscillations; the fundamental frequency itself decreases as the period grows.";

// Shown by Help_Spectr_Controls and returned by Pendulum_Help_Texts::Spectr_Controls.
const char* const SPECTR_CONTROLS =
    "Command buttons perform the following functions:     \n"
    "OK -- compute the period and the harmonics of the oscillations of the amplitude typed;\n"
    "Change -- stop the animation and type another amplitude;\n"
    "Draw -- draw the next harmonic of the angle and of the angular velocity;\n"
    "Add -- draw the sum of the harmonics up to the one the button names;\n"
    "Skip -- pass over the next harmonic;\n"
    "Draw all, Add all -- draw every harmonic, or their sum, up to the one chosen beside them;\n"
    "Go -- start the animation of the pendulum and its graphs, or pause and resume it (the button then reads "
    "Pause);\n"
    "Erase -- clear the graphs and begin again from the first harmonic;\n"
    "Exit -- return to the Title page.";

// Shown only by Help_Tutor_Controls or fetched through Help_Text. Pendulum_Help_Texts has no
// getter for it.
const char* const TUTOR_CONTROLS =
    "Command buttons perform the following functions: \n"
    "1, 2, 3, 4, 5 -- open the item of the contents beside the button;\n"
    "Go -- start the example of the item, or pause and resume it (the button then reads Pause);\n"
    "Back, More -- go to the previous or the next item of the tutorial;\n"
    "Contents -- return to the contents of the tutorial;\n"
    "Exit -- return to the Title page.";

// Shown only by Help_Portrait_Controls or fetched through Help_Text.
const char* const PORTRAIT_CONTROLS =
    "Command buttons perform the following functions:     \n"
    "Go -- launch the pendulum with the energy typed and draw one period of its motion, or pause and resume "
    "it (the button then reads Pause);\n"
    "Erase -- clear the pictures before the next curve;\n"
    "Clear -- empty the list of energies, amplitudes and periods;\n"
    "Remove -- remove the row chosen in the list;\n"
    "Exit -- return to the Title page.";

// Shows a box with no icon and only an OK button. Every instruction box uses the default title
// except General, and Show_Help_Context passes "Help".
void Instructions(const char* text, const char* title = "Instructions") {
    plat::Msg_Box(text, title, Msg_Icon::None, plat::Msg_Buttons::OK);
}

// Each explanation has the fixed title "Context Explanation". The Help button runs a lambda that
// copies `context` and calls Show_Help_Context. That function opens an instruction box, which has
// no Help button, so the boxes nest at most one level deep.
void Explanation(const char* text, int context) {
    plat::Msg_Box_With_Help(text, "Context Explanation", Msg_Icon::None, [context] { Show_Help_Context(context); });
}

// Gives the framework's windows eight of the texts through the views::Help_Texts interface. Each
// getter builds a new std::string from its constant. The tutor, portrait and explanation texts
// other than Spectr_Explain are not offered here.
class Pendulum_Help_Texts final : public views::Help_Texts {
public:
    Pendulum_Help_Texts() : Help_Texts("Pendulum.pdf") {}
    std::string General() const override { return GENERAL; }
    std::string Controls() const override { return CONTROLS; }
    std::string Screen_Config() const override { return SCREEN_CONFIG; }
    std::string Options() const override { return OPTIONS; }
    std::string Properties() const override { return PROPERTIES; }
    std::string Printing() const override { return PRINTING; }
    std::string Spectr_Explain() const override { return SPECTR_EXPLAIN; }
    std::string Spectr_Controls() const override { return SPECTR_CONTROLS; }
};

}  // namespace

// Each call makes a new instance, and the caller owns it through the unique_ptr.
std::unique_ptr<views::Help_Texts> Make_Pendulum_Help_Texts() { return std::make_unique<Pendulum_Help_Texts>(); }

// Each instruction box shows one fixed constant. Only General overrides the default "Instructions"
// title.
void Help_General() { Instructions(GENERAL, "General Instructions"); }
void Help_Screen_Config() { Instructions(SCREEN_CONFIG); }
void Help_Controls() { Instructions(CONTROLS); }
void Help_Properties() { Instructions(PROPERTIES); }
void Help_Options() { Instructions(OPTIONS); }
void Help_Printing() { Instructions(PRINTING); }
void Help_Spectr_Controls() { Instructions(SPECTR_CONTROLS); }
void Help_Tutor_Controls() { Instructions(TUTOR_CONTROLS); }
void Help_Portrait_Controls() { Instructions(PORTRAIT_CONTROLS); }

// SYST_EXPLAIN is a namespace-scope std::string that lives as long as the program, so its c_str()
// pointer stays valid while the box is shown. Its context 1 page shows the physics part alone.
void Help_Syst_Explain() { Explanation(SYST_EXPLAIN.c_str(), 1); }
void Help_Plots_Free() { Explanation(PLOTS_FREE, 2); }
void Help_Plots_Friction() { Explanation(PLOTS_FRICTION, 3); }
void Help_Phase_Explain() { Explanation(PHASE_EXPLAIN, 4); }
void Help_Energy_Free() { Explanation(ENERGY_FREE, 2); }
void Help_Energy_Friction() { Explanation(ENERGY_FRICTION, 6); }
void Help_Portrait_Explain() { Explanation(PORTRAIT_EXPLAIN, 7); }
void Help_Spectr_Explain() { Explanation(SPECTR_EXPLAIN, 8); }

// Maps a help context to its page text, copied into a new string. Contexts 5 and 10
// (PROBLEMS_HELP_CONTEXT), and any other value without a case, return an empty string.
// Show_Help_Context and callers of this function read that empty string as "no page".
std::string Help_Page(int context) {
    switch (context) {
        case SYST_HELP_CONTEXT: return PHYSICS_PAGE;
        case 2: return PLOTS_FREE;
        case 3: return PLOTS_FRICTION;
        case PHASE_HELP_CONTEXT: return PHASE_EXPLAIN;
        case 6: return ENERGY_FRICTION;
        case 7: return PORTRAIT_EXPLAIN;
        case SPECTR_HELP_CONTEXT: return SPECTR_EXPLAIN;
        default: return {};
    }
}

void Show_Help_Context(int context) {
    // The page of each context as the program's own box; the box shown over
    // an explanation is an instruction box, so Help never opens another Help.
    const std::string text = Help_Page(context);
    // For example, Show_Help_Context(10) finds no page and shows the information message about the
    // help file instead of a blank box.
    if (!text.empty())
        Instructions(text.c_str(), "Help");
    else
        plat::Msg_Box("The help file Pendulum.hlp is not available.", "Help", Msg_Icon::Information,
                      plat::Msg_Buttons::OK);
}

// Lets a window show the text of a box in its own way. It is given a box function such as
// Help_Phase_Explain and returns PHASE_EXPLAIN. Every one of the 17 Help_ box functions declared
// in the header appears once in the table. Any other pointer, including null, gives an empty
// string.
std::string Help_Text(void (*box)()) {
    struct Entry {
        void (*Box)();
        const char* Text;
    };
    // The function-local static table is built on the first call. Its Text pointers refer to
    // constants and to SYST_EXPLAIN, which all last for the whole program, so the returned copies
    // are always taken from live storage.
    static const Entry entries[] = {
        {Help_General, GENERAL},           {Help_Screen_Config, SCREEN_CONFIG},
        {Help_Controls, CONTROLS},         {Help_Properties, PROPERTIES},
        {Help_Options, OPTIONS},           {Help_Printing, PRINTING},
        {Help_Spectr_Controls, SPECTR_CONTROLS}, {Help_Tutor_Controls, TUTOR_CONTROLS},
        {Help_Portrait_Controls, PORTRAIT_CONTROLS}, {Help_Syst_Explain, SYST_EXPLAIN.c_str()},
        {Help_Plots_Free, PLOTS_FREE},     {Help_Plots_Friction, PLOTS_FRICTION},
        {Help_Phase_Explain, PHASE_EXPLAIN}, {Help_Energy_Free, ENERGY_FREE},
        {Help_Energy_Friction, ENERGY_FRICTION}, {Help_Portrait_Explain, PORTRAIT_EXPLAIN},
        {Help_Spectr_Explain, SPECTR_EXPLAIN},
    };
    // A linear search that compares function addresses. The first match wins, and since no box
    // appears twice that match is the only one.
    for (const Entry& e : entries)
        if (e.Box == box) return e.Text;
    return {};
}

// Builds the menu in a fixed order: general, screen configuration, controls, properties, options,
// physics, then a separator and About. Captions come from `menu` only for general, properties and
// About. Printing gets no item here.
void Fill_Help_Menu(plat::Form& form, QMenu* help, const Help_Menu& menu, std::function<void()> about) {
    plat::Add_Item(help, menu.General, [] { Help_General(); });
    plat::Add_Item(help, "&Screen Configuration", [] { Help_Screen_Config(); });
    // The caption is fixed, but the action is the window's own controls box, which defaults to
    // Help_Controls.
    plat::Add_Item(help, "On-Screen &Controls", menu.Controls);
    plat::Add_Item(help, menu.Properties, [] { Help_Properties(); });
    plat::Add_Item(help, "Choosing &Options", [] { Help_Options(); });
    plat::Add_Item(help, "&Help on Physics", menu.Physics);
    plat::Add_Separator(help);
    // `about` is moved into the last item, so the caller's function object is consumed.
    plat::Add_Item(help, menu.About, std::move(about));
    // The same Physics function serves both the menu item and the form's help, which the header
    // says F1 triggers. The menu entry and F1 therefore always open the same help.
    form.Set_Help(menu.Physics);
}

}  // namespace pendulum
