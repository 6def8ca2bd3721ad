/*
 * Supplies the wording of every help box and shows it in modal message boxes. Installed() holds
 * one Help_Texts for the whole process. It is created on first use as Driven_Help_Texts with the
 * default manual, and Install_Help_Texts replaces it. Each Help_* procedure reads the installed
 * object through Current_Help_Texts at the moment it runs, so texts installed before a box opens
 * are the ones it shows. The base paragraphs splice in virtual fragments (Own_Work and
 * Restart_Line, and in Parametric_Help_Texts the drive wordings). A derived class can therefore
 * change a phrase without repeating the whole paragraph. Only Help_Physics asks a question, and on
 * Yes it opens the document that the installed texts name.
 */
#include "help_texts.hpp"

#include "dialogs.hpp"
#include "help.hpp"
#include "program.hpp"

namespace views {

// Hands the program's own Physics_Document to the driven texts, so the physics box offers that
// program's manual instead of the constructor's default name.
std::unique_ptr<Help_Texts> Program::Make_Help_Texts() const {
    return std::make_unique<Driven_Help_Texts>(Physics_Document());
}

namespace {

// A function-local static is built on the first call and lives until the program ends. Returning a
// reference lets Install_Help_Texts assign into the same slot that Current_Help_Texts reads.
std::unique_ptr<Help_Texts>& Installed() {
    static std::unique_ptr<Help_Texts> texts = std::make_unique<Driven_Help_Texts>();
    return texts;
}

// Every box except the physics one goes through here, with the information icon and only an OK
// button; the answer is not looked at.
void Info_Box(const std::string& text, const std::string& title) {
    plat::Msg_Box(text, title, model::Msg_Icon::Information, model::Msg_Buttons::OK);
}

}  // namespace

// The reference points into the installed object, which is destroyed when a later
// Install_Help_Texts assigns a new one, so a caller must not hold it across an install.
const Help_Texts& Current_Help_Texts() { return *Installed(); }

void Install_Help_Texts(std::unique_ptr<Help_Texts> texts) {
    // A null pointer is ignored, so the slot never becomes empty and Current_Help_Texts always has
    // an object to dereference.
    if (texts) Installed() = std::move(texts);
}

// Own_Work is spliced mid-sentence, so an override must read on after "experimental work " and
// before ", please read the Manual." The base gives "...experimental work on your own, please read
// the Manual."
std::string Help_Texts::General() const {
    return "If you have used any Windows application programs earlier, you will have no difficulty in running "
           "this one: it is controlled with the mouse (command buttons, menu items and the slides of scroll bars) "
           "or with the keyboard (Tab and Shift+Tab move between the controls).\n\n"
           "On your first acquaintance with the program you may take the 'Tutorial' or browse the 'Examples' of "
           "the menu, which show the most interesting kinds of motion without typing any data. The set of "
           "examples changes with the basic or extended set chosen under 'Options' of the examples window. "
           "Before you begin experimental work " +
           Own_Work() + ", please read the Manual.";
}

// Restart_Line becomes the second instruction line and brings its own trailing newline, so an
// override must end with "\n" or the Change line runs onto it.
std::string Help_Texts::Controls() const {
    return "Command buttons perform the following functions:     \n\n"
           "Start, Pause, Go -- begin, pause and resume the simulation;\n" +
           Restart_Line() +
           "Change -- open the control panel for the properties of the system;\n"
           "Erase -- remove the old plots before going on;\n"
           "Options -- open the panel of options;\n"
           "Exit -- return to the starting page;\n"
           "Skip Over -- skip the simulation over several periods of the external action,\n"
           "      the number of periods being typed into the box beside the button;\n"
           "Time Scale -- the number of periods shown on the plots;\n"
           "Animation -- speed the animation up or slow it down.";
}

// Names four views in the View menu; a program with a different set of views overrides this text.
std::string Help_Texts::Screen_Config() const {
    return "Clicking on the 'View' item in the menu, you can choose one of four screen configurations, which "
           "differ in the amount of information shown simultaneously:\n\n"
           "1. The image of the physical system only;\n"
           "2. The image of the system with the plots of the angle and angular velocity\n"
           "      against time;\n"
           "3. The image of the system with the phase diagram;\n"
           "4. The image of the system with the plots of energy transformations.";
}

std::string Help_Texts::Options() const {
    return "If you click on the button <Options> or on the item 'Options' in the menu, a panel opens in which "
           "you choose the mode of simulation and display: whether the simulation pauses when the plot area is "
           "full and waits for your command, or goes on drawing over the old plots or after erasing them; a dark "
           "or a white background; thin or thick lines; whether the Poincare sections of the phase trajectory "
           "are shown and whether their history is displayed after a restart; an automatic scale of the plots, "
           "or a 'Custom Scale' with the largest values of the angle and angular velocity to display.";
}

std::string Help_Texts::Properties() const {
    return "To change the properties of the system (the quality factor, driving amplitude and frequency) and "
           "the initial conditions (the deflection angle and angular velocity at t = 0), click the button "
           "<Input> or the menu item 'Settings': a panel with input boxes and scroll bars opens.\n\n"
           "Instead, you can choose one of the prepared examples with the menu item 'Examples'.";
}

std::string Help_Texts::Printing() const {
    return "You can make a hard copy of the plots by using your system printer.  Choose the plot you want, its "
           "width and height, the time interval as a whole number of periods and the period it starts with, a "
           "caption and a heading, and whether the legend and the values of the parameters are printed.\n\n"
           "If you tick the box 'Write to ASCII file', the data are written to a text file instead of being "
           "printed, so that you can process them with other software (ORIGIN, PSYPLOT and the like).";
}

// Shown in the spectrum window's explanation box, next to Spectr_Controls, which lists the same
// buttons one per line.
std::string Help_Texts::Spectr_Explain() const {
    return "This window plots the separate harmonic components of the steady periodic motion. <Draw> draws the "
           "next harmonic, <Skip> skips one, and <Add> draws the sum of the harmonics so far. The spin button "
           "sets the highest harmonic, up to 16; the buttons of the second row draw all of them at once or "
           "their sum.\n\n"
           "      <Go> starts the simulation, so that you can compare the whole periodic motion with its "
           "harmonics or with their sum.";
}

std::string Help_Texts::Spectr_Controls() const {
    return "Command buttons perform the following functions:     \n\n"
           "Draw -- draw the next harmonic of the steady motion;\n"
           "Add -- draw the sum of the harmonics up to the next one;\n"
           "Skip -- skip the next harmonic;\n"
           "Draw all -- draw every harmonic up to the chosen one;\n"
           "Add all -- draw the sum of all harmonics up to the chosen one;\n"
           "Go, Pause -- start and pause the simulation;\n"
           "Erase -- remove the plots and begin again;\n"
           "Exit -- leave the window;\n"
           "Animation -- speed the animation up or slow it down.";
}

// Ends with a question because Help_Physics shows this text with Yes and No buttons; an override
// has to keep a closing question for those buttons to make sense.
std::string Help_Texts::Physics() const {
    return "A brief description of the program and of the physics of the forced pendulum is given in the "
           "Manual 'Forced Oscillations of a Pendulum', attached to the program as the PDF file "
           "'Pendulum.pdf'. To read or print it you need the 'Adobe Acrobat Reader' program (or another PDF "
           "viewer).\n\n"
           "Yes, I want to open the Manual now:";
}

std::string Help_Texts::Examples_Help() const {
    return "Select an example in the list and click 'Ok', or double-click the example to start it at once.\n\n"
           "The program has three sets of examples: 1. the basic set with the most important and typical "
           "situations; 2. the extended set with unusual and more complicated cases; 3. the custom set, which "
           "you change through the menu 'Edit' by adding or removing examples.\n\n"
           "To create an example, first set the parameters and the initial conditions, then choose 'Create New "
           "Example', give it a short name and a description, and click 'Ok'. Examples can be moved up and "
           "down in the list.\n\n"
           "Further sets are saved with 'Save As ... ' and loaded with 'Open Examples'.";
}

// Each box fetches the texts anew on every call, so an install made after the menus were wired
// still reaches the boxes.
void Help_General() { Info_Box(Current_Help_Texts().General(), "General Instructions"); }
void Help_Controls() { Info_Box(Current_Help_Texts().Controls(), "Instructions"); }
void Help_Screen_Config() { Info_Box(Current_Help_Texts().Screen_Config(), "Instructions"); }
void Help_Options() { Info_Box(Current_Help_Texts().Options(), "Instructions"); }
void Help_Properties() { Info_Box(Current_Help_Texts().Properties(), "Instructions"); }
void Help_Printing() { Info_Box(Current_Help_Texts().Printing(), "Instructions"); }
void Help_Spectr_Explain() { Info_Box(Current_Help_Texts().Spectr_Explain(), "Explanation"); }
void Help_Spectr_Controls() { Info_Box(Current_Help_Texts().Spectr_Controls(), "Instructions"); }
void Examples_Show_Help() { Info_Box(Current_Help_Texts().Examples_Help(), "Examples"); }

void Help_Physics() {
    // The texts are fetched once, so the question and the document that is opened come from the
    // same installed object.
    const Help_Texts& t = Current_Help_Texts();
    // Only an explicit Yes opens the document; No or any other answer leaves the box with no
    // further action.
    if (plat::Msg_Box(t.Physics(), "Theoretical background", model::Msg_Icon::Information,
                      model::Msg_Buttons::Yes_No) == model::Msg_Answer::Yes)
        plat::Open_Document(t.Physics_Document());
}

// The paper's file name appears twice, here in the wording and in the constructor's "Kestrand.pdf"
// that Help_Physics opens, and the two must be changed together.
std::string Parametric_Help_Texts::Physics() const {
    return "A description and investigation of the simulated physical system can be found in the paper "
           "'The Pendulum on a Vibrating Pivot: Parametric Resonance, Dynamic Stability and Chaos' attached "
           "to this program as a PDF file 'Kestrand.pdf'. To read it or to print out a hard copy (25 pages), "
           "you should use the 'Adobe Acrobat Reader' program. \n\n"
           "Yes, I want to open the Manual now:";
}
// Overrides General completely, so Own_Work plays no part here; a program's wording comes through
// Demo_Motions and Drive_Settings instead.
std::string Parametric_Help_Texts::General() const {
    return "If you have used any Windows application programs earlier, you will have no difficulty in "
           "running this one: it is controlled with the mouse (command buttons, menu items and the slides of "
           "scroll bars) or with the keyboard (Tab and Shift+Tab move between the controls, Enter presses "
           "the chosen button, and the underlined letter with Alt opens a menu).\n\n"
           "Begin with the 'Demo Examples' of the title page: they show " +
           Demo_Motions() + " without typing any data. Then change " + Drive_Settings() +
           ", the friction and the initial conditions with 'Settings', and the way the motion is shown with "
           "'Options'. A click with the right mouse button in a view opens a menu of its commands.\n\n"
           "Before you begin experimental work on your own, please read the paper that 'Help on Physics' "
           "opens.";
}
// Static, so it can be called without an object but cannot be overridden; whatever follows its
// closing "whether the " is appended by the caller.
std::string Parametric_Help_Texts::Options_Opening() {
    return "If you click on the button <Options> or on the item 'Options' in the menu, a panel opens in which "
           "you choose the mode of simulation and display: whether the simulation pauses when the plot area "
           "is full and waits for your command, or goes on drawing over the old plots or after erasing them; "
           "a dark or a white background; thin or thick lines; whether the separatrix, the Poincare sections "
           "of the phase trajectory and their history are shown; an automatic scale of the plots, or a "
           "'Custom Scale' with the largest values of the angle and angular velocity to display; an "
           "'Extended Angle' of two turns either way; and whether the ";
}

// Restart_Line is not used here, and the leading blank line of Driven_Help_Texts does not apply,
// because this class derives from Help_Texts directly.
std::string Parametric_Help_Texts::Controls() const {
    return "Command buttons perform the following functions:     \n\n"
           "Start, Pause, Go -- begin, pause and resume the simulation;\n"
           "Step -- advance the paused simulation by one step;\n"
           "Restart -- return to the initial conditions and begin again;\n"
           "Input -- open the control panel for the properties of the system and the initial "
           "conditions;\n"
           "Erase -- remove the old plots before going on;\n"
           "Options -- open the panel of options;\n"
           "Exit -- return to the title page;\n"
           "Skip over -- skip the simulation over several " + Skip_Periods() + ",\n"
           "      the number of periods being typed into the box beside the button;\n"
           "Time Scale -- the number of " + Scale_Periods() + " shown on the plots;\n"
           "Animation -- speed the animation up or slow it down.";
}

}  // namespace views
