// Top-level windows of a program and what they share: twips, colours and
// fonts, the window itself (plat::Form) with its load, activation and unload
// steps, the hourglass pointer and pop-up menus.
//
// Activation follows the program's own windows only. A form becomes "current"
// when the program shows it (Show, Show_Modal), when an owned dialog closes
// and its owner is active again, or when the user clicks another of the
// program's visible forms. Message boxes, file dialogs, the help box and other
// applications are no forms: going to one of them and back changes nothing,
// so a view does not restart because a warning was shown.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>
#include <functional>
#include <string>

#include "kinds.hpp"

class QEventLoop;
class QMenu;
class QMenuBar;
class QShortcut;

namespace plat {

// Windows are laid out in twips; Qt scales logical pixels on dense screens.
constexpr int TWIPS_PER_PIXEL = 15;
// Nearest pixel, halves to even.
int Twips_To_Pixels(int twips);
int Pixels_To_Twips(int pixels);

// 0x00BBGGRR to QColor. The desktop's system colour is a fixed mid grey;
// other system colours are the grey of a button face.
QColor To_QColor(Color c);
Color From_QColor(const QColor& c);

// Disabled text is grey, and a grey that stands apart from what it is drawn
// on: the window colour for captions (labels, check boxes, menu titles), the
// button face and the window colour for button captions, the box colour for
// the text of boxes and lists. Called whenever a palette's colours change.
void Grey_Disabled_Text(QPalette& p);

// A font by the name the window gives (Times New Roman, Arial): fontconfig
// puts the Liberation fonts in their place.
QFont Make_Font(const std::string& name, double points, bool bold = false, bool italic = false,
                bool underline = false);

// Hourglass pointer over the whole program while busy; Set_Busy(false) brings
// the normal pointer back however often busy was set.
void Set_Busy(bool busy);
bool Is_Busy();

// Why a form is asked whether it may unload.
enum class Unload_Reason { Close_Box, Code };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Geometry in twips. Width and height are the window's size; the menu bar,
    // when there is one, takes the top of it. A shown window that these move
    // stays within its screen's free area (Within_Free_Area); a hidden one is
    // brought there when it is shown.
    void Set_Geometry_Twips(int left, int top, int width, int height);
    void Set_Left(int twips);
    void Set_Top(int twips);
    void Set_Width(int twips);
    void Set_Height(int twips);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // The area below the menu bar, where controls stand, in twips.
    int Scale_Width() const;
    int Scale_Height() const;

    // Makes the form a dialog: a fixed-size window with a title bar, a close
    // box only when `close_box`, no minimise or maximise button. Each show
    // centres it over its owner (the form current before, when none is
    // given), on the owner's screen and kept within it.
    void Set_Dialog(bool close_box = true);
    bool Is_Dialog() const { return dialog_; }

    void Set_Caption(const std::string& caption);
    std::string Caption() const;
    void Set_Back_Color(Color c);
    // Centres the window on its screen's free area; one larger than that area
    // keeps its top-left corner and title bar in it.
    void Center_On_Screen();

    // The widget that holds the form's controls (below the menu bar).
    // Controls created with the form as their parent go here.
    QWidget* Client() const { return client_; }
    // The form's menu bar, created at first use.
    QMenuBar* Menu_Bar();

    // Loads the form when it is not loaded, shows it and makes it the current
    // form. An owner is made current again when this form hides.
    void Show(Form* owner = nullptr);
    // Shows the form modally and returns when it hides. The owner (by default
    // the form current before) becomes current again after the modal form
    // hides, once, when control is back at the caller.
    void Show_Modal(Form* owner = nullptr);
    void Hide();
    // Asks Query_Unload; when allowed, hides the form and forgets its state:
    // its next Show runs Load again. False when the form refused.
    bool Unload(Unload_Reason reason = Unload_Reason::Code);
    // Runs Load when the form is not loaded (first use of a control, say).
    // A form that is no dialog and sets no smallest size of its own then
    // keeps the size it loaded with as its smallest, as far as its screen
    // holds it (Smallest_Within_Free_Area).
    void Ensure_Loaded();
    // The smallest size (twips) of a window that lays its controls out again
    // when resized; its screen may make it smaller still, down to what fits.
    void Set_Smallest_Size(int width, int height);

    bool Is_Loaded() const { return loaded_; }
    bool Is_Modal_Running() const { return modal_loop_ != nullptr; }

    // F1 over the form runs this (the window's own help text), in place of
    // any help set before.
    void Set_Help(std::function<void()> help);
    // What F1 over the form does (nothing before a help was set).
    void Help() const;

protected:
    // Called at the first show and again at the first show after an Unload.
    virtual void Load() {}
    // The form became the current form / stopped being it.
    virtual void Activate() {}
    virtual void Deactivate() {}
    // False cancels the unload (and so the close box).
    virtual bool Query_Unload(Unload_Reason /*reason*/) { return true; }
    // After an allowed unload: release what the next Load builds again.
    virtual void Unloaded() {}

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class Activation;
    void Place_Children();
    void Set_Size(int width, int height);
    void Place_Over(QWidget* owner);
    QRect Free_Area() const;
    QMargins Frame_Margins() const;
    void Keep_In_Free_Area();
    void Fit_Smallest_Size();

    QWidget* client_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    QEventLoop* modal_loop_ = nullptr;
    Form* owner_ = nullptr;
    bool loaded_ = false;
    bool loading_ = false;
    bool dialog_ = false;
    // The smallest size the window asks for (pixels, no frame); empty until
    // it loads or sets one. Its screen may bound it further.
    QSize smallest_;
    std::function<void()> help_;
    QShortcut* help_key_ = nullptr;  // F1, made by the first Set_Help
};

// Where a window whose frame is `frame` stands when it is asked to stand at
// `at` (its frame's top-left corner): moved as little as needed to lie within
// the screen's free area (the screen without its panels); a frame wider or
// taller than that area keeps its top-left corner, and so its title bar and
// menu, in it. An invalid area (no screen) moves nothing.
QPoint Within_Free_Area(const QPoint& at, const QSize& frame, const QRect& free_area);
// The smallest size of a window that asks for `wanted` (no frame): as asked
// where its frame, `margins` around it, fits the free area; else no larger
// than what fits, so the user can bring the whole window onto the screen.
QSize Smallest_Within_Free_Area(const QSize& wanted, const QMargins& margins, const QRect& free_area);
// Where a window of `size` (frame included) stands centred over `owner`
// (a null owner: the screen), kept within the screen's free area by
// Within_Free_Area.
QPoint Centred_Over(const QRect& owner, const QSize& size, const QRect& screen);
// Centres a top-level window (a form, a message box, an input box) over its
// owner and keeps it on the owner's screen.
void Place_Window_Over(QWidget* window, QWidget* owner);

// The program's current form and the Activate/Deactivate calls between forms.
class Activation {
public:
    // A window became active: a plat::Form becomes current (the previous one
    // is deactivated first); any other window (message box, file dialog, help
    // box) changes nothing. Returning to the current form changes nothing.
    // Form::Show calls it; tests call it to stand in for the window manager.
    static void Window_Activated(QWidget* window);
    // The current form, or null while none of the program's forms is.
    static Form* Current();

private:
    friend class Form;
    static void Form_Hidden(Form* f);
    static void Form_Destroyed(Form* f);
};

// Pops up a menu at the mouse (or at a global position) without blocking:
// the item's action runs when it is chosen.
void Popup_Menu(QMenu* menu);
void Popup_Menu(QMenu* menu, const QPoint& global_pos);
// Releasing the right mouse button over the widget runs the handler with the
// global position (the window's context menu, for a form, panel, picture or
// label).
void On_Right_Release(QWidget* w, std::function<void(const QPoint& global_pos)> handler);
void On_Right_Release(QWidget* w, QMenu* menu);
// The mouse moved over the widget's own background, not over a control of
// its own (the widget's pixel coordinates); the widget tracks the mouse.
void On_Mouse_Move(QWidget* w, std::function<void(int x, int y)> handler);

}  // namespace plat
