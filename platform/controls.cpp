/*
 * Wraps Qt widgets as the program's controls: each is placed in twips converted to pixels, goes
 * into a Form's client area when its parent is a Form, and is shown at once. Each reports events
 * through std::function callbacks that run only when set. Labels can shrink their font to fit
 * their width or a room beside them, and the ends of one axis fit together at one size, shortening
 * their spelling if need be. Scroll bars accept a reversed range, and a menu check mark changes
 * only when the window sets it.
 */
#include "controls.hpp"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace plat {

// A Form's controls go into its Client() widget; any other parent, or none, is used as it is.
QWidget* Container_Of(QWidget* parent) {
    if (auto* f = qobject_cast<Form*>(parent)) return f->Client();
    return parent;
}

void Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips_To_Pixels(left), Twips_To_Pixels(top), Twips_To_Pixels(width), Twips_To_Pixels(height));
}

// Window, Base and Button together colour plain widgets, edit fields and buttons;
// autoFillBackground makes the Window colour actually painted.
void Set_Back_Color(QWidget* w, Color c) {
    QPalette p = w->palette();
    const QColor q = To_QColor(c);
    p.setColor(QPalette::Window, q);
    p.setColor(QPalette::Base, q);
    p.setColor(QPalette::Button, q);
    Grey_Disabled_Text(p);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Set_Fore_Color(QWidget* w, Color c) {
    QPalette p = w->palette();
    // Set in both the Active and Inactive groups, so the colour holds while the window is not
    // active.
    const QColor q = To_QColor(c);
    // The colour of enabled text; disabled text stays grey.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(g, r, q);
    Grey_Disabled_Text(p);
    w->setPalette(p);
}

namespace {
constexpr const char* SKIPS_CHECKS = "plat_skips_checks";
}  // namespace

void Set_Skips_Checks(QWidget* w, bool skips) { w->setProperty(SKIPS_CHECKS, skips); }
bool Skips_Checks(const QWidget* w) { return w && w->property(SKIPS_CHECKS).toBool(); }

namespace {
Qt::Alignment Qt_Align(Align a) {
    switch (a) {
        case Align::Left: return Qt::AlignLeft;
        case Align::Right: return Qt::AlignRight;
        case Align::Center: return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// A control created after its window was shown must be shown by itself.
void Init(QWidget* w, int left, int top, int width, int height) {
    Place(w, left, top, width, height);
    w->show();
}
}  // namespace

// ------------------------------------------------------------ Command_Button

Command_Button::Command_Button(QWidget* parent, const std::string& caption, int left, int top, int width,
                               int height)
    : Control<QPushButton>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    Set_Caption(caption);
    // Mouse tracking delivers moves with no button pressed, so hovering reaches the button;
    // without autoDefault it does not become the default button when it takes the focus.
    setMouseTracking(true);
    setAutoDefault(false);
    // clicked covers the mouse, Space and click(); On_Click is read at each click, so it may be
    // set after construction.
    connect(this, &QPushButton::clicked, this, [this] {
        if (On_Click) On_Click();
    });
}

void Command_Button::Set_Caption(const std::string& caption) { setText(QString::fromStdString(caption)); }
std::string Command_Button::Caption() const { return text().toStdString(); }

// --------------------------------------------------------------------- Label

Label::Label(QWidget* parent, const std::string& text, int left, int top, int width, int height)
    : Control<QLabel>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    setWordWrap(true);
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    Set_Text(text);
}

namespace {
// The three font floors: width fitting, fitting into a room, and fitting a room inside a frame or
// an axis end.
constexpr double SMALLEST_POINTS = 5;
// A label with room beside it keeps a font one can read: it takes more of
// the room instead.
constexpr double SMALLEST_POINTS_IN_ROOM = 6;
// An axis's end, in a frame beside its graph, stays as easy to read as the
// graph's other numbers.
constexpr double SMALLEST_POINTS_IN_FRAME = 7;
}  // namespace

// Shared through a shared_ptr by every label joined in one Fit_Axis_Ends call; QPointer lets a
// deleted label drop out, and Shorter maps a spelling to a shorter one.
struct Label::Axis_Ends {
    std::vector<QPointer<Label>> Ends;
    std::function<std::string(const std::string&)> Shorter;
    void Fit();
};

void Label::Set_Text(const std::string& text) {
    // An axis end keeps the caller's text in written_ and refits the whole group, which may show a
    // shorter spelling and sets every end's font.
    if (axis_) {
        written_ = text;
        axis_->Fit();
        return;
    }
    setText(QString::fromStdString(text));
    if (room_)
        Fit_Room();
    else if (fit_)
        Fit_Font();
}

void Label::Set_Fit_Width(bool fit) {
    if (room_) {
        // Leaving room fitting puts the label back in its box, unless a layout moved it since
        // fitting, and restores its own background fill.
        if (geometry() == fitted_) setGeometry(box_);
        setAutoFillBackground(opaque_);
    }
    // Fitted before: its own font again, not one stepped down.
    if (fit_ && font() == stepped_font_) setFont(fit_font_);
    fit_ = fit;
    room_ = false;
    frame_ = nullptr;
    fit_font_ = font();
    if (fit_) Fit_Font();
}

void Label::Set_Fit_Room(int left, int right, const QWidget* frame) {
    // Resets through Set_Fit_Width first, which also takes the base font, then turns room fitting
    // on.
    Set_Fit_Width(true);
    room_ = true;
    room_left_ = Twips_To_Pixels(left);
    room_right_ = Twips_To_Pixels(right);
    frame_ = frame;
    // fitted_ equal to geometry() tells Measure_Room the label has not moved; opaque_ keeps its
    // own fill for Place_In_Room and for leaving room fitting.
    box_ = fitted_ = geometry();
    opaque_ = autoFillBackground();
    if (axis_)
        axis_->Fit();
    else
        Fit_Room();
}

int Label::Text_Pixels(const QFont& f) const {
    // Rounded up, so 57.2 pixels of text count as 58 and the text never measures narrower than it
    // draws.
    return static_cast<int>(std::ceil(QFontMetricsF(f).horizontalAdvance(text())));
}

QFont Label::Stepped_Font(double smallest, int room, bool exact) const {
    QFont f = fit_font_;
    double points = f.pointSizeF();
    const auto width = [&] { return exact ? Text_Pixels(f) : QFontMetrics(f).horizontalAdvance(text()); };
    // Half-point steps down from fit_font_, measured anew each time, until the text fits or the
    // floor is reached. A 9-point base with floor 6 that first fits at 7.5 returns 7.5; a text
    // that never fits returns 6.
    while (points > smallest && width() > room) {
        points = std::max(smallest, points - 0.5);
        f.setPointSizeF(points);
    }
    return f;
}

QFont Label::Step_Font(double smallest, int room, bool exact) {
    const QFont f = Stepped_Font(smallest, room, exact);
    if (f != font()) setFont(f);
    stepped_font_ = f;
    return f;
}

// The room is the contents width less the margin on both sides.
void Label::Fit_Font() { Step_Font(SMALLEST_POINTS, contentsRect().width() - 2 * margin()); }

Label::Room Label::Measure_Room() {
    // Placed anew since (a window's layout moved it): that is its box now.
    if (geometry() != fitted_) box_ = geometry();
    Room r;
    // Pixels the label needs beside its text: frame, contents margins and
    // margin on either side.
    r.Sides = width() - contentsRect().width() + 2 * margin();
    r.Left = room_left_;
    r.Right = room_right_;
    const QWidget* parent = parentWidget();
    r.Framed = frame_ && parent;
    if (r.Framed) {
        // The frame's inside in the parent's pixels, wherever the frame
        // stands now.
        const QWidget* top = window();
        const QRect inside =
            frame_->contentsRect().translated(frame_->mapTo(top, QPoint(0, 0)) - parent->mapTo(top, QPoint(0, 0)));
        r.Left = std::max(r.Left, inside.left());
        r.Right = std::min(r.Right, inside.right() + 1);
    }
    const Qt::Alignment a = alignment();
    const int box_left = box_.x(), box_right = box_.x() + box_.width(), middle = box_left + box_.width() / 2;
    // Left-aligned text grows rightward to Right, right-aligned text leftward to Left, and centred
    // text both ways by the nearer side. For a box at x 100 with width 50, Left 20 and Right 300,
    // Widest is 200, 130 or 2·min(105, 175) = 210.
    r.Widest = r.Right - box_left;
    if (a & Qt::AlignRight) r.Widest = box_right - r.Left;
    if (a & Qt::AlignHCenter) r.Widest = 2 * std::min(middle - r.Left, r.Right - middle);
    // A box that reaches into the frame's border holds no more text than the
    // inside does.
    if (!r.Framed) r.Widest = std::max(r.Widest, box_.width());
    return r;
}

void Label::Fit_Room() {
    const Room r = Measure_Room();
    const double smallest = r.Framed ? SMALLEST_POINTS_IN_FRAME : SMALLEST_POINTS_IN_ROOM;
    Place_In_Room(r, Step_Font(smallest, r.Widest - r.Sides, true));
}

void Label::Place_In_Room(const Room& room, const QFont& f) {
    if (f != font()) setFont(f);
    stepped_font_ = f;
    const int needed = Text_Pixels(f) + room.Sides;
    const Qt::Alignment a = alignment();
    const int box_right = box_.x() + box_.width(), middle = box_.x() + box_.width() / 2;
    // Never narrower than its box; keep_edge then holds the aligned edge: a right-aligned label
    // with box 100..150 needing 120 pixels moves its left to 30, a centred one keeps its middle, a
    // left-aligned one its left.
    const int w = std::max(box_.width(), needed);
    QRect r = box_;
    r.setWidth(w);
    const auto keep_edge = [&] {
        if (a & Qt::AlignRight) r.moveLeft(box_right - w);
        if (a & Qt::AlignHCenter) r.moveLeft(middle - w / 2);
    };
    const QWidget* parent = parentWidget();
    if (needed <= room.Widest) {
        keep_edge();
    } else if (room.Framed) {
        // Whole at the smallest font, beside the picture still: out over the
        // frame's margin rather than over the graph.
        keep_edge();
        // Framed implies a parent; the clamp keeps the label inside the parent, at 0 when it is
        // wider than the parent.
        r.moveLeft(std::clamp(r.left(), 0, std::max(0, parent->width() - w)));
    } else {
        // Whole at the smallest font: from the room's far end on.
        r.moveLeft(a & Qt::AlignRight ? room.Left : a & Qt::AlignHCenter ? middle - w / 2 : room.Right - w);
        if (parent) r.moveLeft(std::clamp(r.left(), 0, std::max(0, parent->width() - w)));
    }
    // Beyond its box it covers what it overlaps with its parent's colour.
    setAutoFillBackground(opaque_ || r != box_);
    if (r != geometry()) setGeometry(r);
    fitted_ = r;
    if (r != box_) raise();
}

void Label::Axis_Ends::Fit() {
    std::vector<Label*> ends;
    for (const QPointer<Label>& l : Ends)
        if (l) ends.push_back(l);
    std::vector<Room> rooms;
    for (Label* l : ends) {
        // Each end starts again from its written text and is measured once; the rooms stay fixed
        // while spellings shorten.
        l->setText(QString::fromStdString(l->written_));
        rooms.push_back(l->Measure_Room());
    }
    // The largest font in which every end fits, spelling by spelling.
    double points = std::numeric_limits<double>::infinity();
    for (;;) {
        points = std::numeric_limits<double>::infinity();
        bool all_fit = true;
        for (size_t i = 0; i < ends.size(); ++i) {
            const int room = rooms[i].Widest - rooms[i].Sides;
            const QFont f = ends[i]->Stepped_Font(SMALLEST_POINTS_IN_FRAME, room, true);
            points = std::min(points, f.pointSizeF());
            // points is the smallest stepped size over all ends; the loop stops once each fits at
            // its own stepped size, when there is no Shorter, or when Shorter changes no text.
            all_fit = all_fit && ends[i]->Text_Pixels(f) <= room;
        }
        if (all_fit || !Shorter) break;
        bool shorter = false;
        for (Label* l : ends) {
            const QString t = QString::fromStdString(Shorter(l->text().toStdString()));
            shorter = shorter || t != l->text();
            l->setText(t);
        }
        if (!shorter) break;
    }
    for (size_t i = 0; i < ends.size(); ++i) {
        QFont f = ends[i]->fit_font_;
        // Every end gets the common size but never grows past its own base: ends stepping to 9 and
        // 7.5 both show 7.5, and one whose base is 7 keeps 7.
        f.setPointSizeF(std::min(points, f.pointSizeF()));
        ends[i]->Place_In_Room(rooms[i], f);
    }
}

void Fit_Axis_Ends(std::initializer_list<Label*> ends, std::function<std::string(const std::string&)> shorter) {
    auto axis = std::make_shared<Label::Axis_Ends>();
    axis->Shorter = std::move(shorter);
    for (Label* l : ends) {
        // A number on one line, however close its room.
        l->setWordWrap(false);
        // written_ takes the current text so that a later Set_Text on any end refits the whole
        // group.
        l->written_ = l->Text();
        l->axis_ = axis;
        axis->Ends.emplace_back(l);
    }
    axis->Fit();
}

std::string Label::Text() const { return text().toStdString(); }
void Label::Set_Alignment(Align a) { setAlignment(Qt_Align(a) | Qt::AlignTop); }
void Label::Set_Transparent(bool transparent) { setAutoFillBackground(!transparent); }

void Label::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs the left button released inside the label, so pressing and dragging out
    // cancels it; a handled click does not reach QLabel.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && On_Click) {
        On_Click();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && On_Dbl_Click) {
        On_Dbl_Click();
        return;
    }
    QLabel::mouseDoubleClickEvent(e);
}

void On_Esc(QWidget* window, std::function<void()> action) {
    // Two shortcuts of one key in one window would leave Esc to neither.
    static const char* const NAME = "Esc_Action";
    for (QShortcut* old : window->findChildren<QShortcut*>(NAME, Qt::FindDirectChildrenOnly)) delete old;
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    esc->setObjectName(NAME);
    esc->setContext(Qt::WindowShortcut);
    // WindowShortcut makes Esc work wherever the focus is in the window; the window as context
    // ends the connection with it.
    QObject::connect(esc, &QShortcut::activated, window, [action = std::move(action)] { action(); });
}

void Click_On_Esc(Command_Button* button) {
    On_Esc(button->window(), [button] {
        // Ignored while the button is disabled or hidden; otherwise the button takes the focus
        // before it is clicked.
        if (!button->isEnabled() || !button->isVisible()) return;
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    });
}

void Click_On_Focused_Esc(Command_Button* button) {
    // Works through the On_Key_Down hook: true consumes Esc after the click, false lets every
    // other key go on.
    button->On_Key_Down = [button](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Escape) return false;
        button->click();
        return true;
    };
}

// ------------------------------------------------------------- Frame, Panel

Frame::Frame(QWidget* parent, const std::string& caption, int left, int top, int width, int height)
    : Control<QGroupBox>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    // A frame covers what it stands over (a frame shown over other controls).
    setAutoFillBackground(true);
    Set_Caption(caption);
}

Panel::Panel(QWidget* parent, int left, int top, int width, int height, Border border)
    : Control<QFrame>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    Set_Border(border);
}

void Panel::Set_Border(Border b) {
    switch (b) {
        case Border::None: setFrameStyle(QFrame::NoFrame); break;
        case Border::Flat: setFrameStyle(QFrame::Box | QFrame::Plain); break;
        case Border::Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        case Border::Sunken: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
}

// ------------------------------------------------------- Check and option

Check_Box::Check_Box(QWidget* parent, const std::string& caption, int left, int top, int width, int height)
    : Control<QCheckBox>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    setText(QString::fromStdString(caption));
    connect(this, &QCheckBox::toggled, this, [this](bool on) {
        // toggled fires on setChecked too, so On_Click(on) also runs when code changes the box.
        if (On_Click) On_Click(on);
    });
}

Option_Button::Option_Button(QWidget* parent, const std::string& caption, int left, int top, int width,
                             int height)
    : Control<QRadioButton>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    setText(QString::fromStdString(caption));
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // Only the button turned on reports, so switching within a group gives one call, not two.
        if (on && On_Click) On_Click();
    });
}

// ------------------------------------------------------------------ Text_Box

Text_Box::Text_Box(QWidget* parent, const std::string& text, int left, int top, int width, int height)
    : Control<QLineEdit>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    Set_Text(text);
    // textChanged fires on Set_Text as well as on typing.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (On_Change) On_Change();
    });
}

void Text_Box::Set_Text(const std::string& text) {
    // A box whose whole text the user has selected (the focus came by Tab)
    // keeps it selected, so typing replaces the new text as it would have
    // replaced the old.
    const bool all_selected = hasFocus() && hasSelectedText() && selectedText() == this->text();
    setText(QString::fromStdString(text));
    const int length = static_cast<int>(this->text().size());
    // A fully selected text stays fully selected, with the caret at its start. During a key press
    // the caret returns to where the key found it, cut to the new length (5 in a new two-character
    // text gives 2). Otherwise the caret goes to 0.
    if (all_selected)
        setSelection(length, -length);
    else if (typing_caret_ >= 0 && hasFocus())
        setCursorPosition(std::min(typing_caret_, length));
    else
        // A number longer than its box shows from its first digit, with the
        // caret in front of it.
        setCursorPosition(0);
}
std::string Text_Box::Text() const { return text().toStdString(); }

int Text_Box::Sel_Start() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
int Text_Box::Sel_Length() const { return static_cast<int>(selectedText().size()); }
void Text_Box::Set_Sel_Start(int pos) { setCursorPosition(pos); }
void Text_Box::Set_Selection(int start, int length) { setSelection(start, length); }
void Text_Box::Set_Alignment(Align a) { setAlignment(Qt_Align(a) | Qt::AlignVCenter); }

namespace {
// The character a key types, as the filter sees it; 0 for keys that type
// nothing (arrows, Delete, shortcuts), which pass unfiltered.
int Key_Ascii(const QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Escape: return 27;
        default: break;
    }
    const QString t = e->text();
    // Control characters and DEL type nothing; Ctrl and Meta chords yield 0 so shortcuts pass;
    // anything else gives its first UTF-16 unit, which may be above 127.
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return 0;
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    return t.at(0).unicode();
}
}  // namespace

void Text_Box::keyPressEvent(QKeyEvent* e) {
    if (On_Key_Down && On_Key_Down(e->key(), e->modifiers())) return;
    // The caret where the key found it, for the texts set while it is handled.
    struct Typing {
        int& caret;
        const int outer;
        Typing(int& c, int at) : caret(c), outer(c) { caret = at; }
        ~Typing() { caret = outer; }
    } typing(typing_caret_, Sel_Start());
    const int code = Key_Ascii(e);
    if (code != 0 && On_Key_Press) {
        // On_Key_Press returns 0 to swallow the key, the same code to let QLineEdit handle it, or
        // another code to type instead: 8 deletes backward and 32 or more is inserted, so mapping
        // '.' to ',' types a comma.
        const int typed = On_Key_Press(code);
        if (typed == 0) return;
        if (typed != code) {
            if (typed == 8)
                backspace();
            else if (typed >= 32)
                insert(QString(QChar(typed)));
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

// ---------------------------------------------------------------- Scroll_Bar

Scroll_Bar::Scroll_Bar(QWidget* parent, Qt::Orientation o, int left, int top, int width, int height)
    : Control<QScrollBar>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    setOrientation(o);
    setFocusPolicy(Qt::StrongFocus);
    // Change waits for the end of a drag; Scroll follows the thumb.
    setTracking(false);
    // Qt's range is always 0..|max − min|; To_Qt and From_Qt map values, so min may exceed max.
    setRange(0, std::abs(max_ - min_));
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (On_Change) On_Change();
    });
    connect(this, &QScrollBar::sliderMoved, this, [this] {
        if (On_Scroll) On_Scroll();
    });
}

// With min 10 and max 0, value 3 is Qt 7 and Qt 7 is value 3; with min 0 and max 10, 3 maps to 3.
int Scroll_Bar::To_Qt(int v) const { return min_ <= max_ ? v - min_ : min_ - v; }
int Scroll_Bar::From_Qt(int q) const { return min_ <= max_ ? min_ + q : min_ - q; }

// Reads sliderPosition, so during a drag this is the thumb's value, not the last one reported by
// Change.
int Scroll_Bar::Value() const { return From_Qt(sliderPosition()); }

void Scroll_Bar::Set_Value(int v) {
    const int lo = std::min(min_, max_);
    const int hi = std::max(min_, max_);
    setValue(To_Qt(std::clamp(v, lo, hi)));
}

void Scroll_Bar::Set_Range(int min, int max) {
    const int old = Value();
    min_ = min;
    max_ = max;
    const int kept = std::clamp(old, std::min(min, max), std::max(min, max));
    {
        // Signals stay blocked while the range and value are reset; On_Change then fires once,
        // only if the value had to move: 50 in a new range 0..20 becomes 20 and reports once.
        const QSignalBlocker quiet(this);
        setRange(0, std::abs(max - min));
        setValue(To_Qt(kept));
    }
    if (kept != old && On_Change) On_Change();
}

// --------------------------------------------------------------- Spin_Button

Spin_Button::Spin_Button(QWidget* parent, int left, int top, int width, int height)
    : Control<QWidget>(Container_Of(parent)) {
    // The arrows exist before Init, whose show() can deliver the resize that calls Arrange.
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // Arrows take no focus and repeat while held, calling On_Up or On_Down each time.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    connect(up_, &QToolButton::clicked, this, [this] {
        if (On_Up) On_Up();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        if (On_Down) On_Down();
    });
    Init(this, left, top, width, height);
    Arrange();
}

void Spin_Button::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Arrange();
}

void Spin_Button::Arrange() {
    // The lower arrow takes the odd pixel: height 21 gives 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

// ------------------------------------------------------------------ List_Box

List_Box::List_Box(QWidget* parent, int left, int top, int width, int height)
    : Control<QListWidget>(Container_Of(parent)) {
    Init(this, left, top, width, height);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row −1, meaning no current row (as in an emptied list), is not reported; a row set by
        // code is.
        if (row >= 0 && On_Click) On_Click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] {
        if (On_Dbl_Click) On_Dbl_Click();
    });
}

void List_Box::Add_Item(const std::string& text) { addItem(QString::fromStdString(text)); }

void List_Box::Remove_Item(int index) { delete takeItem(index); }

std::string List_Box::Item_Text(int index) const {
    const QListWidgetItem* it = item(index);
    return it ? it->text().toStdString() : std::string();
}

// --------------------------------------------------------------------- Menus

namespace {
void Connect_Item(QAction* a, std::function<void()> on_click) {
    // Connected with the action as context, so the connection ends with it; undoing Qt's flip
    // leaves the mark as it was until the handler calls Set_Checked.
    QObject::connect(a, &QAction::triggered, a, [a, on_click = std::move(on_click)] {
        // Qt flips a check mark by itself; here the window decides.
        if (a->isCheckable()) a->setChecked(!a->isChecked());
        if (on_click) on_click();
    });
}
}  // namespace

QMenu* Add_Menu(QMenuBar* bar, const std::string& caption) { return bar->addMenu(QString::fromStdString(caption)); }

QMenu* Add_Submenu(QMenu* menu, const std::string& caption) {
    return menu->addMenu(QString::fromStdString(caption));
}

QAction* Add_Item(QMenu* menu, const std::string& caption, std::function<void()> on_click) {
    QAction* a = menu->addAction(QString::fromStdString(caption));
    Connect_Item(a, std::move(on_click));
    return a;
}

void Add_Separator(QMenu* menu) { menu->addSeparator(); }

QAction* Add_Bar_Command(QMenuBar* bar, const std::string& caption, std::function<void()> on_click) {
    QAction* a = bar->addAction(QString::fromStdString(caption));
    Connect_Item(a, std::move(on_click));
    return a;
}

void Set_Checked(QAction* item, bool checked) {
    item->setCheckable(true);
    item->setChecked(checked);
}

void Set_Menu_Visible(QMenu* menu, bool visible) { menu->menuAction()->setVisible(visible); }

}  // namespace plat
