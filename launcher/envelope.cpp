/*
 * Runs the launcher window: a numbered button and a shadowed title for each program, with the
 * hovered or focused program's info shown under a swinging dial. Clicking an entry starts that
 * program as a separate process, or ends the launcher for Quit. Build lays out the widgets, and
 * Load then sets up the dial and the timer that steps it. Highlight_Button and Unhighlight_Button
 * share focused_, so a new highlight clears the previous one. The timer is switched on by use and
 * visibility, and off by minimising, launching or ending.
 */
#include "envelope.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace launcher {

// Index i here belongs to button i. The last entry has a null File and belongs to the quit button.
// Title labels each button, and Info fills the text under the dial.
const std::array<Program_Entry, PROGRAM_BUTTONS + 1> PROGRAMS = {{
    {"pendulum", "Oscillations and Rotations of a Rigid Pendulum",
     "Natural swinging of a rigid pendulum after an initial "
     "excitation is simulated. If the initial excitation "
     "is strong enough, the pendulum executes revolutions. "},
    {"torvik", "Pendulum Driven by a Sinusoidal Force",
     "Forced oscillations and revolutions of a rigid pendulum "
     "driven by a sinusoidal external torque. "},
    {"quadrel", "Pendulum Driven by a Square-wave Force",
     "Forced oscillations and revolutions of a rigid pendulum "
     "driven by a square-wave external torque. "},
    {"latvane", "Pendulum with the Horizontally Driven Pivot",
     "Oscillations and revolutions of a rigid pendulum "
     "excited kinematically by a horizontal sinusoidal "
     "motion of the pivot. "},
    {"dravik", "Pendulum with the Vertically Driven Pivot",
     "Oscillations and revolutions of a rigid pendulum "
     "excited kinematically by a vertical sinusoidal  "
     "motion of the pivot. "},
    {"lenvar", "Pendulum with the Modulated Length",
     "Oscillations and revolutions of a rigid pendulum "
     "excited by sinusoidal modulation "
     "\n"
     "of its length (model "
     "\n"
     "of a swing). "},
    {"spirel", "Combined Pendulum with Spring and Gravity",
     "Natural and forced oscillations of a combined rigid pendulum subjected "
     "simultaneously to a spring and gravity restoring forces."},
    {nullptr, "Quit the Program", "\n\nExit the program."},
}};

namespace {

// Colours keep blue in the high byte and red in the low, as RED = 0x0000FF and BLUE = 0xFF0000
// show.
constexpr plat::Color GREY = 0xC0C0C0, WHITE = 0xFFFFFF, BLACK = 0, YELLOW = 0x00FFFF, RED = 0x0000FF,
                      BLUE = 0xFF0000;
// The dial steps every 30 ms, about 33 times a second.
constexpr int TICK_MS = 30;

// The buttons stand 600 twips apart in the frame, each with its title to the
// right; a title is white over a black shadow 45 twips below and right.
constexpr int BUTTON_LEFT = 840, BUTTON_TOP = 360, BUTTON_PITCH = 600, BUTTON_WIDTH = 975, BUTTON_HEIGHT = 495;
constexpr int TITLE_LEFT = 2280, TITLE_WIDTH = 5460, TITLE_HEIGHT = 435, SHADOW = 45;

// Makes one unwrapped, centred label in colour c. The parent widget owns it.
plat::Label* Heading(QWidget* parent, const std::string& text, const QFont& font, plat::Color c, int left, int top,
                     int width, int height) {
    auto* l = new plat::Label(parent, text, left, top, width, height);
    l->setFont(font);
    l->setWordWrap(false);
    l->Set_Alignment(plat::Align::Center);
    plat::Set_Fore_Color(l, c);
    return l;
}

// A heading: white text over its black shadow.
void Shadowed(QWidget* parent, const std::string& text, const QFont& font, int top, int height) {
    // The shadow is created first so that the white heading, made later as a sibling, is stacked
    // over it.
    Heading(parent, text, font, BLACK, 600 + SHADOW, top + SHADOW, 10692, height);
    Heading(parent, text, font, WHITE, 600, top, 10692, height);
}

// A bar across the full heading width. The white bar at 1500 over the black one at 1530 forms a
// ridge under the headings.
QWidget* Rule(QWidget* parent, plat::Color c, int top, int height) {
    auto* w = new QWidget(parent);
    plat::Set_Back_Color(w, c);
    plat::Place(w, 600, top, 10692, height);
    return w;
}

}  // namespace

Envelope::Envelope() {
    timer_.On_Tick = [this] { Tick(); };
}

Envelope::~Envelope() = default;

void Envelope::Build() {
    Set_Caption("Veltrane");
    Set_Geometry_Twips(0, 0, 11880, 8115);
    Set_Back_Color(GREY);
    QWidget* c = Client();
    // Mouse tracking lets moves arrive with no button held. The filter then restarts the dial on
    // any move over the client or frame.
    c->setMouseTracking(true);
    c->installEventFilter(this);

    Shadowed(c, "Quenlar", plat::Make_Font("Times New Roman", 18), 60, 480);
    Shadowed(c, "VELTRANE  ", plat::Make_Font("Arial", 21, true), 480, 600);
    Shadowed(c, "Part I    CORVESSA  (version 2.0)", plat::Make_Font("Times New Roman", 14, true), 1050, 420);
    Rule(c, WHITE, 1500, 30);
    Rule(c, BLACK, 1530, 30);

    auto* frame = new plat::Panel(c, 600, 1680, 10692, 5535, plat::Panel::Border::Sunken);
    plat::Set_Back_Color(frame, GREY);
    frame->setMouseTracking(true);
    frame->installEventFilter(this);

    const QFont title_font = plat::Make_Font("Times New Roman", 14);
    const QFont button_font = plat::Make_Font("Times New Roman", 12, true);
    // Runs one more time than there are program buttons, so buttons_, shadows_ and titles_ must
    // each hold PROGRAM_BUTTONS + 1 entries.
    for (int i = 0; i <= PROGRAM_BUTTONS; ++i) {
        const size_t k = static_cast<size_t>(i);
        const int top = BUTTON_TOP + i * BUTTON_PITCH;
        // Button i is captioned i + 1; for example, the first reads "&1".
        const std::string caption = i == QUIT_BUTTON ? "&Quit" : "&" + std::to_string(i + 1);
        auto* b = new plat::Command_Button(frame, caption, BUTTON_LEFT, top, BUTTON_WIDTH, BUTTON_HEIGHT);
        b->setFont(button_font);
        b->Set_Caption_Color(BLUE);
        b->setMouseTracking(true);
        b->On_Click = [this, i] { Click(i); };
        // Focus decides the highlight, so keyboard moves between buttons light their entries too.
        b->On_Got_Focus = [this, i] { Highlight_Button(i); };
        b->On_Lost_Focus = [this, i] { Unhighlight_Button(i); };
        b->On_Mouse_Move = [this, i](int, int) { Hover(i); };
        if (i == QUIT_BUTTON)
            b->On_Key_Down = [this](int key, Qt::KeyboardModifiers) {
                if (key != Qt::Key_Escape) return false;
                End_Launcher();
                return true;
            };
        buttons_[k] = b;

        // (495 - 435) / 2 = 30, so each title sits 30 twips below its button's top, centred on it.
        const int title_top = top + (BUTTON_HEIGHT - TITLE_HEIGHT) / 2;
        auto* shadow = new plat::Label(frame, PROGRAMS[k].Title, TITLE_LEFT + SHADOW, title_top + SHADOW,
                                       TITLE_WIDTH, TITLE_HEIGHT);
        auto* title = new plat::Label(frame, PROGRAMS[k].Title, TITLE_LEFT, title_top, TITLE_WIDTH, TITLE_HEIGHT);
        for (plat::Label* l : {shadow, title}) {
            l->setFont(title_font);
            l->setWordWrap(false);
        }
        plat::Set_Fore_Color(shadow, BLACK);
        plat::Set_Fore_Color(title, WHITE);
        title->setMouseTracking(true);
        title->On_Mouse_Move = [this, i](int, int) { Hover(i); };
        // A click on a title acts as a click on its button. Shadows are not clickable, except
        // Quit's below.
        title->On_Click = [this, i] { Click(i); };
        // Quit's shadow answers a click too.
        if (i == QUIT_BUTTON) shadow->On_Click = [this] { End_Launcher(); };
        shadows_[k] = shadow;
        titles_[k] = title;
    }

    // The panel at the right: the dial over the info text.
    auto* panel = new plat::Panel(frame, 7800, 240, 2760, 4980, plat::Panel::Border::Raised);
    plat::Set_Back_Color(panel, GREY);
    pic_ = new plat::Picture(panel);
    pic_->Set_Twips_Geometry(120, 120, 2520, 2520);
    info_ = new plat::Label(panel, "", 120, 2760, 2520, 2100);
    info_->setFont(plat::Make_Font("Times New Roman", 10.5));
    info_->Set_Alignment(plat::Align::Center);
    // Replaces the centring set just above with top alignment, so the info text starts right under
    // the dial.
    info_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    plat::Set_Fore_Color(info_, BLACK);
}

void Envelope::Load() {
    timer_.Set_Interval(TICK_MS);
    Build();
    // The busy state covers the dial's setup and first drawing, and is cleared before the dial
    // starts ticking.
    plat::Set_Busy(true);
    pic_->Auto_Redraw = true;
    pic_->Set_Back_Color(dial_.Colors().Back);
    // Depends on Build having created pic_; the picture's back colour is taken from the dial's
    // colours first.
    dial_.Setup(*pic_);
    Center_On_Screen();
    dial_.Draw_Dial(*pic_);
    // The programs' files are named from the launcher's folder.
    QDir::setCurrent(QString::fromStdString(Launcher_Folder()));
    plat::Set_Busy(false);
    timer_.Set_Enabled(true);
    // Warns when the window, 11880 twips wide, is wider than the screen's usable area. With no
    // primary screen the check is skipped.
    if (const QScreen* s = QGuiApplication::primaryScreen(); s && width() > s->availableGeometry().width())
        plat::Msg_Box("To run this program properly you should use a high resolution screen mode "
                      "(800 x 600 or higher)!",
                      "Warning!", plat::Msg_Icon::Exclamation);
}

void Envelope::Tick() {
    dial_.Tick(*pic_);
}

void Envelope::Click(int i) {
    if (i == QUIT_BUTTON)
        End_Launcher();
    else
        Launch_Program(i);
}

// The dial is stopped and the window minimised before the start is tried. On success the launcher
// stays minimised. On failure it shows a message, restores itself and restarts the dial. A
// Start_Process that is not set counts as a failure.
void Envelope::Launch_Program(int n) {
    const Program_Entry& program = PROGRAMS[static_cast<size_t>(n)];
    timer_.Set_Enabled(false);
    plat::Set_Busy(true);
    showMinimized();
    const bool started = Start_Process && Start_Process(Program_Path(program.File));
    plat::Set_Busy(false);
    if (started) return;
    plat::Msg_Box(std::string("File  ") + program.File + "  not found!", "Veltrane", plat::Msg_Icon::Exclamation);
    showNormal();
    timer_.Set_Enabled(true);
}

void Envelope::Hover(int i) {
    // A mouse move counts as use, so it restarts the dial even if the window had been left
    // inactive.
    timer_.Set_Enabled(true);
    Button(i)->setFocus(Qt::MouseFocusReason);
    // The window may not hold the keyboard focus (another application is
    // active): the highlight follows the mouse all the same.
    Highlight_Button(i);
}

void Envelope::Highlight_Button(int i) {
    // Unlights the previous entry first, so at most one is lit. Highlighting the entry already lit
    // only sets its colours and info again.
    if (focused_ >= 0 && focused_ != i) Unhighlight_Button(focused_);
    timer_.Set_Enabled(true);
    const size_t k = static_cast<size_t>(i);
    buttons_[k]->Set_Caption_Color(RED);
    plat::Set_Fore_Color(titles_[k], YELLOW);
    info_->Set_Text(PROGRAMS[k].Info);
    focused_ = i;
}

void Envelope::Unhighlight_Button(int i) {
    const size_t k = static_cast<size_t>(i);
    buttons_[k]->Set_Caption_Color(BLUE);
    plat::Set_Fore_Color(titles_[k], WHITE);
    // focused_ is reset only when the entry being unlit is the one recorded as lit.
    if (focused_ == i) focused_ = -1;
}

void Envelope::End_Launcher() {
    // The dial is stopped before the program ends, so no tick runs during shutdown.
    timer_.Set_Enabled(false);
    ui_.End_Program();
}

bool Envelope::Query_Unload(plat::Unload_Reason reason) {
    // Only a close from the close box asks for confirmation; any other reason ends at once. Cancel
    // keeps the window open by returning false.
    if (reason == plat::Unload_Reason::Close_Box &&
        plat::Msg_Box("Do you really mean to exit the program?", "Oscillations", plat::Msg_Icon::Question,
                      plat::Msg_Buttons::OK_Cancel) != plat::Msg_Answer::OK)
        return false;
    End_Launcher();
    return true;
}

void Envelope::changeEvent(QEvent* e) {
    plat::Form::changeEvent(e);
    // The dial runs only while it can be seen and the launcher is in front.
    if (e->type() == QEvent::WindowStateChange)
        timer_.Set_Enabled(!(windowState() & Qt::WindowMinimized));
    else if (e->type() == QEvent::ActivationChange)
        timer_.Set_Enabled(isActiveWindow() && !(windowState() & Qt::WindowMinimized));
}

bool Envelope::eventFilter(QObject* watched, QEvent* e) {
    // Moving the mouse over the window or clicking it runs the dial.
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)
        if (!(windowState() & Qt::WindowMinimized)) timer_.Set_Enabled(true);
    // The event is passed on to the base filter whatever was done here.
    return plat::Form::eventFilter(watched, e);
}

}  // namespace launcher
