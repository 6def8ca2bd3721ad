// Controls of the forms: thin subclasses of Qt widgets placed in twips, with
// the callbacks the windows use (Click, Change, Scroll, GotFocus, LostFocus,
// KeyPress), and the menu helpers.
//
// A control created with a Form as its parent goes into the form's client
// area, below the menu bar; inside a Frame or Panel, positions are relative
// to it. Enabled, Visible and focus are Qt's own (setEnabled, setVisible,
// setFocus).
//
// GotFocus and LostFocus follow the focus between the controls of a window
// only: a message box or another application taking the activation does not
// call them, so a LostFocus that shows a warning does not call itself again.
// Nor does the focus moving to a control that skips checks (Cancel).
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "form.hpp"

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;

namespace plat {

// The widget that holds controls for a parent: a form's client area, else the
// parent itself.
QWidget* Container_Of(QWidget* parent);
// Places a control in twips within its parent.
void Place(QWidget* w, int left, int top, int width, int height);
// Background and text colours of any control; a background makes it opaque.
void Set_Back_Color(QWidget* w, Color c);
void Set_Fore_Color(QWidget* w, Color c);

// A control that the focus may move to without the LostFocus check of the
// control it leaves (a dialog's Cancel): a value that a box refuses never
// stands in its way.
void Set_Skips_Checks(QWidget* w, bool skips = true);
bool Skips_Checks(const QWidget* w);

// Focus, key and mouse-move callbacks shared by the controls.
template <class Base>
class Control : public Base {
public:
    using Base::Base;
    std::function<void()> On_Got_Focus;
    std::function<void()> On_Lost_Focus;
    // Any key pressed while the control has the focus (Qt key code); true
    // when the handler used the key up.
    std::function<bool(int key, Qt::KeyboardModifiers mods)> On_Key_Down;
    // The mouse moved over the control (control's own pixel coordinates).
    std::function<void(int x, int y)> On_Mouse_Move;

protected:
    static bool Between_Controls(const QFocusEvent* e) {
        return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
    }
    void focusInEvent(QFocusEvent* e) override {
        Base::focusInEvent(e);
        if (On_Got_Focus && Between_Controls(e)) On_Got_Focus();
    }
    void focusOutEvent(QFocusEvent* e) override {
        Base::focusOutEvent(e);
        if (On_Lost_Focus && Between_Controls(e) && !Skips_Checks(QApplication::focusWidget())) On_Lost_Focus();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (On_Key_Down && On_Key_Down(e->key(), e->modifiers())) return;
        Base::keyPressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Base::mouseMoveEvent(e);
        if (On_Mouse_Move) {
            On_Mouse_Move(e->position().toPoint().x(), e->position().toPoint().y());
            // The move was the control's own: the panels and frames around
            // it do not answer it as well.
            e->accept();
        }
    }
};

// Command button; the caption takes access keys ("&1", "E&xit").
class Command_Button : public Control<QPushButton> {
public:
    Command_Button(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    void Set_Caption(const std::string& caption);
    std::string Caption() const;
    void Set_Caption_Color(Color c) { Set_Fore_Color(this, c); }
    std::function<void()> On_Click;
};

// Esc anywhere in `window`, wherever the focus stands, runs `action`: what
// the window's Cancel or Close does, or its way out. A window has one such
// action; a later one takes the place of the earlier. An open menu or a
// message box takes Esc for itself first.
void On_Esc(QWidget* window, std::function<void()> action);
// Esc anywhere in the button's window does what a click on the button does
// (a dialog's Cancel or Close), as long as the button is enabled and shown.
// The focus moves to the button first, as with a click.
void Click_On_Esc(Command_Button* button);
// Esc pressed while the button itself has the focus does what a click does
// (the live views' Exit): elsewhere in the window Esc keeps its own meaning.
void Click_On_Focused_Esc(Command_Button* button);

enum class Align { Left, Right, Center };

// Label: wraps its text at word boundaries; transparent until it is given a
// background colour.
class Label : public Control<QLabel> {
public:
    Label(QWidget* parent, const std::string& text, int left, int top, int width, int height);
    void Set_Text(const std::string& text);
    std::string Text() const;
    void Set_Alignment(Align a);
    // Transparent shows the parent through the label; opaque fills it with its
    // background colour.
    void Set_Transparent(bool transparent);
    // A number that may outgrow its label (a counter of a long run, the
    // maximum of an automatic scale) is shown whole: the label's font (as
    // set when this is called) steps down until the text fits its width,
    // never below 5 points, and comes back once the text fits again.
    void Set_Fit_Width(bool fit);
    // The same for a label with room beside it (twips of its parent, from
    // `left` to `right`): a text wider than the label first widens it, the
    // label keeping the edge its alignment names (its right edge aligned
    // right, its middle centred, else its left edge), as far as the room
    // goes; only a text wider than the room steps the font down, never below
    // 6 points. A text that font still leaves wider than the room takes the
    // width it needs from the room's far end on, over what lies beyond the
    // kept edge, on the parent's background. The label takes its box (as it
    // stands when this is called, or where it is placed later) and font back
    // once its text fits again.
    //
    // With `frame` (a group box round the label, or beside it on the same
    // form: an axis's end beside the picture it labels) the room ends where
    // the frame's inside does, clear of its border and caption as the style
    // draws them, even where the label's own box reaches into the border;
    // such a label steps its font down as far as 7 points, still easy to
    // read, before it gives up the frame, and a text wider still keeps the
    // edge its alignment names (the side of the picture) and reaches out
    // beyond the frame.
    void Set_Fit_Room(int left, int right, const QWidget* frame = nullptr);
    std::function<void()> On_Click;
    std::function<void()> On_Dbl_Click;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend void Fit_Axis_Ends(std::initializer_list<Label*>, std::function<std::string(const std::string&)>);
    struct Axis_Ends;
    // Where a fitted text may stand (pixels of the parent): the widest it
    // may be beside the edge its alignment keeps, whether a frame bounds it,
    // and the pixels the label takes beside its text.
    struct Room {
        int Left = 0, Right = 0, Widest = 0, Sides = 0;
        bool Framed = false;
    };
    // The label's own font stepped down by half points, never below
    // `smallest`, until the text takes no more than `room` pixels (as
    // `Text_Pixels` measures them where `exact`, else as the font metrics
    // round them).
    QFont Stepped_Font(double smallest, int room, bool exact = false) const;
    // The same, shown.
    QFont Step_Font(double smallest, int room, bool exact = false);
    void Fit_Font();
    void Fit_Room();
    Room Measure_Room();
    // The label placed in its room for its text in font `f`, shown in it.
    void Place_In_Room(const Room& room, const QFont& f);
    // The pixels the text takes in font `f`, rounded up.
    int Text_Pixels(const QFont& f) const;
    bool fit_ = false;
    QFont fit_font_, stepped_font_;
    // The room of Set_Fit_Room in the parent's pixels, the frame it keeps
    // within, the label's box and where the last fit put it.
    bool room_ = false, opaque_ = false;
    int room_left_ = 0, room_right_ = 0;
    QPointer<const QWidget> frame_;
    QRect box_, fitted_;
    // An end of an axis (Fit_Axis_Ends): the ends it is shown alike with,
    // and its text as it was set, before any shorter spelling.
    std::shared_ptr<Axis_Ends> axis_;
    std::string written_;
};

// The ends of one axis beside the graph they label (the top and foot of a
// time graph's scale, the two ends of a phase plane's axis), each placed in
// its room with Set_Fit_Room and a frame, shown alike: in one font, the
// largest (up to their own) in which every end's text fits its room, never
// below 7 points. Where some end does not fit even at 7 points, every end
// shows its shorter spelling (`shorter` writes a text's number one step
// shorter, the same value, or returns the text where it has none), step by
// step until all fit or none grows shorter; an end that still does not fit
// reaches out beyond the frame at 7 points. Each text stays on one line.
// Setting any end's text fits them all again; Text() is what the end shows.
void Fit_Axis_Ends(std::initializer_list<Label*> ends, std::function<std::string(const std::string&)> shorter);

// Frame with a caption: a group of controls. It is opaque in its
// parent's background colour, so a frame shown over other controls hides them.
class Frame : public Control<QGroupBox> {
public:
    Frame(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    void Set_Caption(const std::string& caption) { setTitle(QString::fromStdString(caption)); }
};

// Panel without caption: a coloured area that holds controls.
class Panel : public Control<QFrame> {
public:
    enum class Border { None, Flat, Raised, Sunken };
    Panel(QWidget* parent, int left, int top, int width, int height, Border border = Border::None);
    void Set_Border(Border b);
};

class Check_Box : public Control<QCheckBox> {
public:
    Check_Box(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    bool Checked() const { return isChecked(); }
    // Runs On_Click when the value changes, as a click does.
    void Set_Checked(bool on) { setChecked(on); }
    std::function<void(bool checked)> On_Click;
};

// Option buttons of one parent form one group.
class Option_Button : public Control<QRadioButton> {
public:
    Option_Button(QWidget* parent, const std::string& caption, int left, int top, int width, int height);
    bool Checked() const { return isChecked(); }
    void Set_Checked(bool on) { setChecked(on); }
    // The button became the chosen one.
    std::function<void()> On_Click;
};

class Text_Box : public Control<QLineEdit> {
public:
    Text_Box(QWidget* parent, const std::string& text, int left, int top, int width, int height);
    // The box shows the text from its start, the caret in front of it; a
    // box whose whole text was selected keeps the new text selected. A text
    // set while the box handles a key the user typed in it (a change refused
    // and the old text put back) keeps the caret where that key found it, so
    // the user types on where he was.
    void Set_Text(const std::string& text);
    std::string Text() const;
    // Caret position and selection, in characters.
    int Sel_Start() const;
    int Sel_Length() const;
    void Set_Sel_Start(int pos);
    void Set_Selection(int start, int length);
    void Set_Alignment(Align a);

    // A typed character before it reaches the box: the code of the key (its
    // character, 8 backspace, 13 Enter, 27 Esc). Return it to let it pass,
    // 0 to drop it, or another code to type that instead.
    std::function<int(int key_ascii)> On_Key_Press;
    // The text changed, by typing or by the program.
    std::function<void()> On_Change;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // While the box handles a typed key: the caret where the key found it.
    int typing_caret_ = -1;
};

// Scroll bar (slide). Min may exceed Max: Min stands at the left (or top)
// end and Max at the right (or bottom) end either way, so a slide from 50 at
// the left to 0 at the right has Min 50 and Max 0. Change runs when the value
// changes (a click, a key, the end of a drag, or the program); Scroll runs
// while the thumb is dragged, with Value following the thumb.
class Scroll_Bar : public Control<QScrollBar> {
public:
    Scroll_Bar(QWidget* parent, Qt::Orientation o, int left, int top, int width, int height);
    void Set_Range(int min, int max);
    void Set_Min(int min) { Set_Range(min, max_); }
    void Set_Max(int max) { Set_Range(min_, max); }
    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const;
    // Clamped into the range; Change runs when the value changes.
    void Set_Value(int v);
    void Set_Small_Change(int n) { setSingleStep(n); }
    void Set_Large_Change(int n) { setPageStep(n); }
    std::function<void()> On_Change;
    std::function<void()> On_Scroll;

private:
    int To_Qt(int v) const;
    int From_Qt(int q) const;
    int min_ = 0;
    int max_ = 32767;
};

// Two small arrow buttons one above the other. They never take the focus,
// so the box they serve keeps it.
class Spin_Button : public Control<QWidget> {
public:
    Spin_Button(QWidget* parent, int left, int top, int width, int height);
    std::function<void()> On_Up;
    std::function<void()> On_Down;
    QToolButton* Up_Button() const { return up_; }
    QToolButton* Down_Button() const { return down_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Arrange();
    QToolButton* up_;
    QToolButton* down_;
};

class List_Box : public Control<QListWidget> {
public:
    List_Box(QWidget* parent, int left, int top, int width, int height);
    void Add_Item(const std::string& text);
    void Remove_Item(int index);
    void Clear() { clear(); }
    int List_Count() const { return count(); }
    std::string Item_Text(int index) const;
    // The selected row, -1 for none. Setting it runs On_Click, as choosing
    // a row does.
    int List_Index() const { return currentRow(); }
    void Set_List_Index(int index) { setCurrentRow(index); }
    std::function<void()> On_Click;
    std::function<void()> On_Dbl_Click;
};

// Menus. Captions take access keys. A check mark changes only when the
// window sets it (Set_Checked), not by itself when the item is chosen.
QMenu* Add_Menu(QMenuBar* bar, const std::string& caption);
QMenu* Add_Submenu(QMenu* menu, const std::string& caption);
QAction* Add_Item(QMenu* menu, const std::string& caption, std::function<void()> on_click = {});
void Add_Separator(QMenu* menu);
// An item of the menu bar that is itself a command (no drop-down).
QAction* Add_Bar_Command(QMenuBar* bar, const std::string& caption, std::function<void()> on_click = {});
void Set_Checked(QAction* item, bool checked);
// Hides or shows a whole menu of the bar.
void Set_Menu_Visible(QMenu* menu, bool visible);

}  // namespace plat
