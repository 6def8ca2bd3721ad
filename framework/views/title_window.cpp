/*
 * Builds and runs the title window: doubled captions, a grey panel of numbered section buttons
 * with shadowed labels, and a raised frame holding the animated title pendulum and the info text
 * of the highlighted section. Load builds the widgets once, sets the model's defaults and sizes
 * the pendulum. Activate restarts the pendulum and starts the timer, whose ticks step, draw and
 * count it. Hovering over or focusing a section highlights it through eventFilter and
 * Section_Focus. Clicks, menus and keys go through Go_To_Section, which stops the timer and hides
 * the window before running a target from Targets.
 */
#include "title_window.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "dialogs.hpp"
#include "help.hpp"

namespace views {
namespace {

constexpr Color SILVER = 0xC0C0C0, GREY = 0x808080, DARK = 0x404040, WHITE = 0xFFFFFF, BLACK = 0, YELLOW = 0x00FFFF,
                RED = 0x0000FF, BLUE = 0xFF0000;

void Set_Text_Color(QWidget* w, Color c, QPalette::ColorRole role = QPalette::WindowText) {
    QPalette p = w->palette();
    p.setColor(role, plat::To_QColor(c));
    w->setPalette(p);
}

// A plain QWidget paints its Window colour only when auto-fill is on, and the bars and lines rely
// on that.
void Set_Fill(QWidget* w, Color c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, plat::To_QColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(plat::Twips_To_Pixels(left), plat::Twips_To_Pixels(top), plat::Twips_To_Pixels(width),
                   plat::Twips_To_Pixels(height));
}

// The background stays translucent so that a black copy placed under the white one shows through
// as its shadow.
QLabel* Make_Label(QWidget* parent, const std::string& text, const QFont& font, Color color, int left, int top,
                   int width, int height, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(QString::fromStdString(text), parent);
    l->setFont(font);
    l->setAlignment(align);
    Set_Text_Color(l, color);
    l->setAttribute(Qt::WA_TranslucentBackground);
    Place(l, left, top, width, height);
    return l;
}

}  // namespace

Title_Window::Title_Window(model::Model_Module& model, const Program& program, const Targets& targets)
    : M(model), S(model.S), program_(program), targets_(targets), texts_(program.Title()) {
    // The program supplies the pendulum, so a program can swing its title differently. Each timer
    // tick runs Tick.
    pendulum_ = program_.Make_Title_Pendulum(M);
    timer_.On_Tick = [this] { Tick(); };
}

Title_Window::~Title_Window() = default;

void Title_Window::Build() {
    Set_Caption(texts_.Caption);
    Set_Geometry_Twips(0, 0, 11895, 8280);
    Set_Back_Color(SILVER);
    QWidget* c = Client();

    // The captions stand twice, a black copy slightly below and right of the white.
    const QFont package_font = plat::Make_Font("Times New Roman", 12, true);
    const QFont system_font = plat::Make_Font("Times New Roman", texts_.System_Font_Size, texts_.System_Bold);
    // The black copies are made first and offset 44 twips right and down, so the white copies made
    // after them stand on top.
    Make_Label(c, texts_.Package, package_font, BLACK, 344, 104, 11200, 360, Qt::AlignCenter);
    Make_Label(c, texts_.Package, package_font, WHITE, 300, 60, 11200, 360, Qt::AlignCenter);
    Make_Label(c, texts_.System, system_font, BLACK, 344, 464, 11200, 560, Qt::AlignCenter);
    Make_Label(c, texts_.System, system_font, WHITE, 300, 420, 11200, 560, Qt::AlignCenter);
    auto* white_line = new QWidget(c);
    Set_Fill(white_line, WHITE);
    Place(white_line, 900, 1050, 10000, 45);
    auto* black_line = new QWidget(c);
    Set_Fill(black_line, BLACK);
    Place(black_line, 900, 1095, 10000, 30);

    // The grey panel with its shadow bars.
    auto* shadow_right = new QWidget(c);
    Set_Fill(shadow_right, DARK);
    Place(shadow_right, 11400, 1440, 120, 6120);
    auto* shadow_bottom = new QWidget(c);
    Set_Fill(shadow_bottom, DARK);
    Place(shadow_bottom, 480, 7440, 11040, 120);
    auto* panel = new QWidget(c);
    Set_Fill(panel, GREY);
    Place(panel, 360, 1320, 11040, 6120);

    const QFont caption_font = plat::Make_Font("Times New Roman", 16, true);
    const int n = Sections();
    // Six sections stand 960 twips apart; a longer list shares the same height.
    const int pitch = n <= 6 ? 960 : 4800 / (n - 1);
    for (int i = 0; i < n; ++i) {
        // texts_.Sections must hold at least Sections() entries.
        const size_t k = static_cast<size_t>(i);
        const int top = 240 + i * pitch;
        // Only the caption is fixed here; the last button's action is still its section's Target.
        const std::string caption = i == n - 1 ? "E&xit" : "&" + std::to_string(i + 1);
        auto* b = new QPushButton(QString::fromLatin1(caption.c_str()), panel);
        b->setFont(plat::Make_Font("Times New Roman", 12, true));
        Place(b, 300, top, 840, 600);
        Set_Text_Color(b, BLUE, QPalette::ButtonText);
        // The button and both of its labels report focus, hover and clicks to eventFilter.
        b->installEventFilter(this);
        b->setMouseTracking(true);
        QObject::connect(b, &QPushButton::clicked, b, [this, i] { Section_Click(i); });
        buttons_.push_back(b);
        const std::string& label = texts_.Sections[k].Label;
        // This uses the same shadow scheme as the captions. Index k in buttons_, black_ and white_
        // always names the same section.
        black_.push_back(Make_Label(panel, label, caption_font, BLACK, 1404, top + 44, 4800, 600));
        white_.push_back(Make_Label(panel, label, caption_font, WHITE, 1360, top, 4800, 600));
        for (QLabel* l : {black_[k], white_[k]}) {
            l->installEventFilter(this);
            l->setMouseTracking(true);
        }
    }

    // The raised panel with the animation and the info text.
    auto* raised = new QFrame(panel);
    raised->setFrameStyle(QFrame::Panel | QFrame::Raised);
    raised->setLineWidth(3);
    Set_Fill(raised, SILVER);
    Place(raised, 6360, 240, 4440, 5640);
    // The pendulum draws here. Setup in Load reads this picture's size, so it must come after
    // Build.
    pic_ = new plat::Picture(raised);
    pic_->Set_Twips_Geometry(180, 180, 4080, 3960);
    info_ = new QLabel(raised);
    info_->setFont(plat::Make_Font("Times New Roman", 10.5));
    info_->setWordWrap(true);
    info_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Set_Text_Color(info_, BLACK);
    Place(info_, 180, 4320, 4080, 1200);

    Build_Menus();
}

void Title_Window::Build_Menus() {
    QMenuBar* bar = Menu_Bar();
    // An empty function gives an item that does nothing, as with the blank bar item below.
    auto add = [](QMenu* m, const char* text, std::function<void()> f) {
        QAction* a = m->addAction(QString::fromLatin1(text));
        QObject::connect(a, &QAction::triggered, a, [f = std::move(f)] {
            if (f) f();
        });
        return a;
    };
    auto bar_item = [&](const char* text, std::function<void()> f) {
        QAction* a = bar->addAction(QString::fromLatin1(text));
        QObject::connect(a, &QAction::triggered, a, [f = std::move(f)] {
            if (f) f();
        });
    };
    const Program_Menus menus = program_.Menus();
    // When there are demo examples, they take the Tutorial item's place.
    if (texts_.Demo_Examples_Menu)
        bar_item("&Demo Examples", [this] { Go_To_Section(Title_Target::Demo_Examples); });
    else if (menus.Tutorial)
        bar_item("&Tutorial", [this] {
            // The tutorial opens the program's named window when there is one, else the physics
            // help, else nothing.
            if (!texts_.Tutorial_Window.empty())
                Go_To_Section(Title_Target::Extra_Window, texts_.Tutorial_Window);
            else if (targets_.Help_Physics)
                targets_.Help_Physics();
        });
    QMenu* view = bar->addMenu("&View");
    add(view, texts_.Syst_View_Item.c_str(), [this] { Go_To_Section(Title_Target::Syst); });
    add(view, "Plots of Time &Dependence", [this] { Go_To_Section(Title_Target::Plots); });
    add(view, "Phase &Trajectory", [this] { Go_To_Section(Title_Target::Phase); });
    add(view, "&Energy Transformations", [this] { Go_To_Section(Title_Target::Energy); });
    // The target and the name are copied into the action, one item per extra view.
    for (const Title_Section& item : texts_.View_Extras) {
        const Title_Target target = item.Target;
        const std::string extra = item.Extra;
        add(view, item.Label.c_str(), [this, target, extra] { Go_To_Section(target, extra); });
    }
    // A program without the sweep has no item for it.
    if (targets_.Sweep && texts_.Sweep_Menu) {
        view->addSeparator();
        add(view, "&Nonlinear Resonance", [this] { Go_To_Section(Title_Target::Sweep); });
    }
    // Opening a dialog stops the animation unless the title keeps running under dialogs.
    bar_item("&Settings", [this] { Open_Dialog(targets_.Settings_Modal); });
    bar_item("&Options", [this] { Open_Dialog(targets_.Options_Modal); });
    QMenu* help = bar->addMenu("&Help");
    add(help, "&General Instructions", [this] {
        if (targets_.Help_General) targets_.Help_General();
    });
    add(help, "&Screen Configuration", [this] {
        if (targets_.Help_Screen_Config) targets_.Help_Screen_Config();
    });
    help->addSeparator();
    // The program's own help for the title, where it has one, is F1's too.
    const auto physics = [this] {
        if (texts_.Physics_Help)
            texts_.Physics_Help();
        else if (targets_.Help_Physics)
            targets_.Help_Physics();
    };
    if (menus.Physics_Help) {
        add(help, "&Help on Physics", physics);
        help->addSeparator();
    }
    // Else F1 opened the program's help file, which is not shipped.
    if (texts_.Physics_Help)
        Set_Help(physics);
    else
        Set_Help([] { plat::Help_Not_Available(); });
    add(help, "A&bout...", [this] { M.Show_About(); });
    // An item with an empty function, so clicking it does nothing.
    if (texts_.Blank_Menu_Item) bar_item("", {});
    bar_item("&Quit", [this] { M.Quit_Program(); });
}

void Title_Window::Load() {
    S.Form_Code = "Tl";
    // Every file name the program uses is relative to its own folder.
    if (!texts_.Keep_Current_Directory) QDir::setCurrent(QCoreApplication::applicationDirPath());
    plat::Set_Busy(true);
    // The interval comes from the pendulum: 50 ms unless it paces itself otherwise.
    timer_.Set_Interval(pendulum_->Tick_Interval());
    Build();
    Center_On_Screen();
    S.Speed = 20;
    // Defaults come first, then the stored settings. Thin lines are forced after both when the
    // program asks for them.
    M.Init_Defaults();
    S.Steady_State = FALSE_FLAG;
    M.Apply_Settings();
    if (texts_.Thin_Lines_At_Load) S.Thin_Lines = TRUE_FLAG;
    pic_->Auto_Redraw = false;
    // The sizes depend on pic_, which exists only after Build.
    pendulum_->Setup(*pic_);
    buttons_[0]->setFocus();
    // Highlighted directly as well, so section 0 and its info show at once. A later FocusIn for
    // the same button changes nothing more.
    Section_Focus(0, true);
    plat::Set_Busy(false);
}

void Title_Window::Activate() {
    S.Form_Code = "Tl";
    // Each activation starts the decorative pendulum afresh and redraws the whole dial.
    pendulum_->Restart();
    Paint();
    timer_.Set_Enabled(true);
}

void Title_Window::Deactivate() {
    // A title that runs under other windows stops only when it is no longer
    // shown (its own step writes the drive phase the views start from).
    if (!texts_.Runs_Under_Dialogs || !isVisible()) timer_.Set_Enabled(false);
}

void Title_Window::Open_Dialog(const std::function<void()>& show) {
    if (!texts_.Runs_Under_Dialogs) timer_.Set_Enabled(false);
    if (show) show();
}

void Title_Window::Paint() {
    // The colours are recomputed before the dial uses S's colours.
    M.Set_Colors();
    pic_->Set_Back_Color(S.Picture_Back_Color);
    pendulum_->Title_Draw_Dial(*pic_);
}

void Title_Window::Tick() {
    // The tick is counted after the step and the drawing, the order Title_Count_Tick expects.
    pendulum_->Title_Step();
    pendulum_->Title_Draw_Frame(*pic_);
    pendulum_->Title_Count_Tick();
}

bool Title_Window::Query_Unload(plat::Unload_Reason) {
    // Closing the title quits the whole program.
    M.Quit_Program();
    return false;
}

void Title_Window::Leave_For(const std::function<void()>& target) {
    // The timer stops first. With no target, the window stays shown.
    timer_.Set_Enabled(false);
    if (!target) return;
    Hide();
    target();
}

void Title_Window::Section_Click(int i) {
    const Title_Section& section = texts_.Sections[static_cast<size_t>(i)];
    Go_To_Section(section.Target, section.Extra);
}

void Title_Window::Go_To_Section(Title_Target target, const std::string& extra) {
    switch (target) {
        case Title_Target::Demo_Examples:
            timer_.Set_Enabled(false);
            // With no examples target, the window stays shown. Otherwise Open_Examples is set
            // before the window hides and the target runs.
            if (!targets_.Examples_From_Title) return;
            S.Open_Examples = TRUE_FLAG;
            Hide();
            targets_.Examples_From_Title();
            break;
        case Title_Target::Syst: Leave_For(targets_.Syst); break;
        case Title_Target::Plots: Leave_For(targets_.Plots); break;
        case Title_Target::Phase: Leave_For(targets_.Phase); break;
        case Title_Target::Energy: Leave_For(targets_.Energy); break;
        case Title_Target::Sweep: Leave_For(targets_.Sweep); break;
        case Title_Target::Spectr: Leave_For(targets_.Spectr); break;
        case Title_Target::Extra_Window: {
            // An unknown name gives an empty target, which Leave_For treats like a missing window.
            const auto it = targets_.Extra.find(extra);
            Leave_For(it == targets_.Extra.end() ? std::function<void()>{} : it->second);
            break;
        }
        case Title_Target::Quit: M.Quit_Program(); break;
    }
}

void Title_Window::Section_Focus(int i, bool in) {
    // One section is highlighted at a time, whatever order the focus events
    // come in.
    if (in && focused_ >= 0 && focused_ != i) Section_Focus(focused_, false);
    const size_t k = static_cast<size_t>(i);
    // For example, when focus moves from section 2 to section 4, section 2 returns to blue and
    // white, section 4 turns red and yellow, and the info shows section 4's text. Losing focus
    // keeps focused_ and the info text.
    Set_Text_Color(buttons_[k], in ? RED : BLUE, QPalette::ButtonText);
    Set_Text_Color(white_[k], in ? YELLOW : WHITE);
    if (in) {
        focused_ = i;
        info_->setText(QString::fromStdString(texts_.Sections[k].Info));
    }
}

bool Title_Window::eventFilter(QObject* watched, QEvent* event) {
    // Only sections whose button and labels stand already (the filter may see
    // events while the window is built).
    for (size_t k = 0; k < white_.size(); ++k) {
        const int i = static_cast<int>(k);
        // For each section, buttons_ and black_ grow before white_, so any k below white_.size()
        // is valid in all three.
        const bool is_button = watched == buttons_[k];
        const bool is_label = watched == white_[k] || watched == black_[k];
        if (!is_button && !is_label) continue;
        switch (event->type()) {
            case QEvent::FocusIn:
                if (is_button) Section_Focus(i, true);
                break;
            case QEvent::FocusOut:
                if (is_button) Section_Focus(i, false);
                break;
            case QEvent::MouseMove:
            case QEvent::Enter:
                // Hover only moves the focus; the highlight follows from the FocusIn the button
                // then receives.
                buttons_[k]->setFocus();
                break;
            case QEvent::MouseButtonRelease:
                // The labels act as part of the button on a left-button release. The button itself
                // clicks through its clicked signal.
                if (is_label && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Section_Click(i);
                break;
            case QEvent::KeyPress:
                // Escape on the last section's button quits the program, and the event is
                // consumed.
                if (is_button && i == Sections() - 1 && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                    M.Quit_Program();
                    return true;
                }
                break;
            default:
                break;
        }
    }
    // All other events, and events from every other widget, go to the base filter.
    return plat::Form::eventFilter(watched, event);
}

}  // namespace views
