#include "form.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace plat {

int Twips_To_Pixels(int twips) {
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / TWIPS_PER_PIXEL));
}

int Pixels_To_Twips(int pixels) { return pixels * TWIPS_PER_PIXEL; }

QColor To_QColor(Color c) {
    if (c == SYSTEM_DESKTOP_COLOR) return QColor(128, 128, 128);
    if (c & 0x80000000u) return QColor(192, 192, 192);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

Color From_QColor(const QColor& c) {
    return static_cast<Color>(c.red()) | (static_cast<Color>(c.green()) << 8) |
           (static_cast<Color>(c.blue()) << 16);
}

namespace {
// The first grey of a preference list that stands far enough from every
// background; without one, the grey farthest from the first background.
QColor Grey_Apart_From(std::initializer_list<QColor> backs) {
    constexpr int MIN_DISTANCE = 64;
    for (int g : {128, 96, 160, 64, 192, 32, 224}) {
        bool apart = true;
        for (const QColor& b : backs) apart = apart && std::abs(g - qGray(b.rgb())) >= MIN_DISTANCE;
        if (apart) return QColor(g, g, g);
    }
    const int l = qGray(backs.begin()->rgb());
    const int g = l >= 128 ? l - 96 : l + 96;
    return QColor(g, g, g);
}
}  // namespace

void Grey_Disabled_Text(QPalette& p) {
    const auto back = [&p](QPalette::ColorRole r) { return p.color(QPalette::Disabled, r); };
    p.setColor(QPalette::Disabled, QPalette::WindowText, Grey_Apart_From({back(QPalette::Window)}));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               Grey_Apart_From({back(QPalette::Button), back(QPalette::Window)}));
    p.setColor(QPalette::Disabled, QPalette::Text, Grey_Apart_From({back(QPalette::Base)}));
}

QFont Make_Font(const std::string& name, double points, bool bold, bool italic, bool underline) {
    QFont f(QString::fromStdString(name));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

namespace {
bool g_busy = false;
QPointer<Form> g_current;
}  // namespace

void Set_Busy(bool busy) {
    if (busy == g_busy) return;
    g_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool Is_Busy() { return g_busy; }

// ---------------------------------------------------------------- Activation

void Activation::Window_Activated(QWidget* window) {
    auto* f = qobject_cast<Form*>(window);
    if (!f || f == g_current) return;
    Form* old = g_current;
    g_current = f;
    if (old) old->Deactivate();
    // A Deactivate that shows another form has already moved activation on.
    if (g_current == f) f->Activate();
}

Form* Activation::Current() { return g_current; }

void Activation::Form_Hidden(Form* f) {
    if (g_current != f) return;
    g_current = nullptr;
    f->Deactivate();
    // The owner of a closed dialog is active again once the handler that
    // closed the dialog has finished (a modal show does this itself on return).
    if (f->owner_ && !f->modal_loop_) {
        QPointer<Form> owner = f->owner_;
        QTimer::singleShot(0, owner, [owner] {
            if (owner && !g_current && owner->isVisible()) {
                // The keys go back to the owner too (its Alt+letter commands),
                // with or without a window manager to hand them over.
                owner->activateWindow();
                Window_Activated(owner);
            }
        });
    }
}

void Activation::Form_Destroyed(Form* f) {
    if (g_current == f) g_current = nullptr;
}

// ---------------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Message boxes and pop-up menus take the program's palette: its
    // disabled text is grey too.
    static bool application_greyed = false;
    if (!application_greyed) {
        application_greyed = true;
        QPalette app = QApplication::palette();
        Grey_Disabled_Text(app);
        QApplication::setPalette(app);
    }
    client_ = new QWidget(this);
    setAutoFillBackground(true);
    QPalette p = palette();
    Grey_Disabled_Text(p);
    setPalette(p);
}

Form::~Form() { Activation::Form_Destroyed(this); }

void Form::Set_Size(int width, int height) {
    if (dialog_)
        setFixedSize(width, height);
    else
        resize(width, height);
}

void Form::Set_Geometry_Twips(int left, int top, int width, int height) {
    Set_Size(Twips_To_Pixels(width), Twips_To_Pixels(height));
    move(Twips_To_Pixels(left), Twips_To_Pixels(top));
    Place_Children();
    if (isVisible()) Keep_In_Free_Area();
}

void Form::Set_Left(int twips) {
    move(Twips_To_Pixels(twips), pos().y());
    if (isVisible()) Keep_In_Free_Area();
}
void Form::Set_Top(int twips) {
    move(pos().x(), Twips_To_Pixels(twips));
    if (isVisible()) Keep_In_Free_Area();
}
// A hidden window gets its resize event only when shown; the client area is
// placed at once so that controls and Scale_Height see it.
void Form::Set_Width(int twips) {
    Set_Size(Twips_To_Pixels(twips), QWidget::height());
    Place_Children();
}
void Form::Set_Height(int twips) {
    Set_Size(QWidget::width(), Twips_To_Pixels(twips));
    Place_Children();
}

void Form::Set_Dialog(bool close_box) {
    dialog_ = true;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (close_box) flags |= Qt::WindowCloseButtonHint;
    const QSize s = size();
    setWindowFlags(flags);
    setFixedSize(s);
}

QPoint Within_Free_Area(const QPoint& at, const QSize& frame, const QRect& free_area) {
    if (!free_area.isValid()) return at;
    // The far edges first, the near ones last: where both cannot hold, the
    // top-left corner (the title bar) wins.
    const int x = std::max(free_area.left(), std::min(at.x(), free_area.right() + 1 - frame.width()));
    const int y = std::max(free_area.top(), std::min(at.y(), free_area.bottom() + 1 - frame.height()));
    return {x, y};
}

QSize Smallest_Within_Free_Area(const QSize& wanted, const QMargins& margins, const QRect& free_area) {
    if (!free_area.isValid()) return wanted;
    const QSize room = free_area.size().shrunkBy(margins);
    return wanted.boundedTo(room.expandedTo(QSize(1, 1)));
}

QPoint Centred_Over(const QRect& owner, const QSize& size, const QRect& screen) {
    const QRect around = owner.isValid() ? owner : screen;
    return Within_Free_Area({around.x() + (around.width() - size.width()) / 2,
                             around.y() + (around.height() - size.height()) / 2},
                            size, screen);
}

namespace {
// The frame a window system draws around a window (title bar, borders).
QMargins Margins_Of(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}
}  // namespace

void Place_Window_Over(QWidget* window, QWidget* owner) {
    if (owner) owner = owner->window();
    if (owner && !owner->isVisible()) owner = nullptr;
    QScreen* s = owner ? owner->screen() : window->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    // Before its first show a window knows no frame yet: the owner's frame
    // stands in for it. A window's position is that of its frame.
    QMargins m = Margins_Of(window);
    if (m.isNull() && owner) m = Margins_Of(owner);
    const QSize size = window->size().grownBy(m);
    window->move(Centred_Over(owner ? owner->frameGeometry() : QRect(), size, s->availableGeometry()));
}

QRect Form::Free_Area() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

QMargins Form::Frame_Margins() const {
    // Before its first show a window knows no frame yet: that of the window
    // it is shown from, or of the current form, stands in for it.
    const QMargins own = Margins_Of(this);
    if (!own.isNull()) return own;
    const Form* current = Activation::Current();
    for (const Form* other : {static_cast<const Form*>(owner_), current})
        if (other && other != this && other->isVisible()) return Margins_Of(other);
    return own;
}

void Form::Keep_In_Free_Area() {
    const QPoint at = Within_Free_Area(pos(), size().grownBy(Frame_Margins()), Free_Area());
    if (at != pos()) move(at);
}

void Form::Fit_Smallest_Size() {
    if (dialog_ || smallest_.isEmpty()) return;
    const QSize fit = Smallest_Within_Free_Area(smallest_, Frame_Margins(), Free_Area());
    if (fit != minimumSize()) setMinimumSize(fit);
}

void Form::Set_Smallest_Size(int width, int height) {
    smallest_ = QSize(Twips_To_Pixels(width), Twips_To_Pixels(height));
    Fit_Smallest_Size();
}

void Form::Place_Over(QWidget* owner) {
    if (owner == this) owner = nullptr;
    Place_Window_Over(this, owner);
    // The window system keeps a dialog above its owner.
    if (owner && owner->windowHandle()) {
        winId();
        if (windowHandle()) windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
}
int Form::Left() const { return Pixels_To_Twips(pos().x()); }
int Form::Top() const { return Pixels_To_Twips(pos().y()); }
int Form::Width() const { return Pixels_To_Twips(QWidget::width()); }
int Form::Height() const { return Pixels_To_Twips(QWidget::height()); }
int Form::Scale_Width() const { return Pixels_To_Twips(client_->width()); }
int Form::Scale_Height() const { return Pixels_To_Twips(client_->height()); }

void Form::Set_Caption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }
std::string Form::Caption() const { return windowTitle().toStdString(); }

void Form::Set_Back_Color(Color c) {
    QPalette p = palette();
    p.setColor(QPalette::Window, To_QColor(c));
    Grey_Disabled_Text(p);
    setPalette(p);
}

void Form::Center_On_Screen() {
    const QRect a = Free_Area();
    if (!a.isValid()) return;
    move(Centred_Over(QRect(), size().grownBy(Frame_Margins()), a));
}

QMenuBar* Form::Menu_Bar() {
    if (!menu_bar_) {
        menu_bar_ = new QMenuBar(this);
        menu_bar_->setNativeMenuBar(false);
        menu_bar_->installEventFilter(this);
        Place_Children();
    }
    return menu_bar_;
}

void Form::Place_Children() {
    int mh = 0;
    if (menu_bar_ && !menu_bar_->isHidden()) {
        mh = menu_bar_->heightForWidth(QWidget::width());
        if (mh <= 0) mh = menu_bar_->sizeHint().height();
        menu_bar_->setGeometry(0, 0, QWidget::width(), mh);
    }
    client_->setGeometry(0, mh, QWidget::width(), std::max(0, QWidget::height() - mh));
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    // The bar's height follows its items (it wraps when they do not fit).
    if (watched == menu_bar_ && (e->type() == QEvent::ActionAdded || e->type() == QEvent::ActionRemoved ||
                                 e->type() == QEvent::ActionChanged))
        QTimer::singleShot(0, this, [this] { Place_Children(); });
    return QWidget::eventFilter(watched, e);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Place_Children();
    if (isVisible()) Fit_Smallest_Size();
}

// The window system tells a shown window its frame, and the screen it stands
// on, by moving it: its smallest size follows both.
void Form::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (isVisible()) Fit_Smallest_Size();
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    Fit_Smallest_Size();
}

void Form::Ensure_Loaded() {
    if (loaded_) return;
    loaded_ = true;
    loading_ = true;
    Load();
    loading_ = false;
    // A window that lays its controls out once, at the size it opens with,
    // is not made smaller than that: narrowed, it would cut them off. A
    // window that lays them out again on a resize sets its own smallest
    // size; a dialog keeps its fixed size. Where the screen is smaller than
    // the window, the screen bounds it: the user must be able to bring the
    // whole window, title bar and menu first, onto the screen.
    if (!loaded_ || dialog_) return;
    if (smallest_.isEmpty()) smallest_ = minimumSize().isNull() ? size() : minimumSize();
    Fit_Smallest_Size();
}

void Form::Show(Form* owner) {
    if (owner && owner != this) owner_ = owner;
    else if (!isVisible()) owner_ = nullptr;
    Form* before = Activation::Current();
    Ensure_Loaded();
    if (!loaded_) return;  // the load step unloaded the form again
    Place_Children();
    if (!isVisible()) {
        if (dialog_) Place_Over(owner_ ? owner_ : before);
        else Keep_In_Free_Area();
        Fit_Smallest_Size();
    }
    show();
    raise();
    activateWindow();
    // A load step that shows its own form is activated when it has finished.
    if (!loading_ && isVisible()) Activation::Window_Activated(this);
}

void Form::Show_Modal(Form* owner) {
    if (modal_loop_) return;
    QPointer<Form> own = owner ? owner : Activation::Current();
    if (own == this) own = nullptr;
    owner_ = own;
    Ensure_Loaded();
    if (!loaded_) return;
    if (!isVisible()) {
        if (dialog_) Place_Over(own);
        else Keep_In_Free_Area();
        Fit_Smallest_Size();
        setWindowModality(Qt::ApplicationModal);
    }
    Place_Children();
    show();
    raise();
    activateWindow();
    Activation::Window_Activated(this);
    if (isVisible()) {
        QEventLoop loop;
        modal_loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        modal_loop_ = nullptr;
    }
    if (!isVisible()) setWindowModality(Qt::NonModal);
    // The owner takes the keys back (its Alt+letter commands), with or
    // without a window manager to hand them over, unless the dialog led to
    // another window.
    if (own && own->isVisible() && (!Activation::Current() || Activation::Current() == own)) {
        own->activateWindow();
        Activation::Window_Activated(own);
    }
}

void Form::Hide() { hide(); }

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) return;  // minimised: still the program's window
    if (modal_loop_) modal_loop_->exit();
    Activation::Form_Hidden(this);
}

bool Form::Unload(Unload_Reason reason) {
    if (!Query_Unload(reason)) return false;
    hide();
    if (loaded_) {
        loaded_ = false;
        Unloaded();
    }
    return true;
}

void Form::Set_Help(std::function<void()> help) {
    help_ = std::move(help);
    // One F1 a form (two shortcuts of one key would both stay silent as
    // ambiguous): a later help replaces an earlier one.
    if (help_key_) return;
    help_key_ = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help_key_->setContext(Qt::WindowShortcut);
    QObject::connect(help_key_, &QShortcut::activated, this, [this] { Help(); });
}

void Form::Help() const {
    // Run from a copy: the help may set another.
    if (const std::function<void()> help = help_) help();
}

void Form::closeEvent(QCloseEvent* e) {
    // The program decides what a close means; Qt never closes (or quits) by
    // itself when the last window goes.
    e->ignore();
    Unload(Unload_Reason::Close_Box);
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // The window system reports activations in bursts (several shows before
    // the queue is served); only the window active when they settle counts.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isActiveWindow()) Activation::Window_Activated(this);
    });
}

// ----------------------------------------------------------------- Pop-ups

void Popup_Menu(QMenu* menu) { Popup_Menu(menu, QCursor::pos()); }

void Popup_Menu(QMenu* menu, const QPoint& global_pos) {
    if (menu) menu->popup(global_pos);
}

namespace {
class Right_Release_Filter : public QObject {
public:
    Right_Release_Filter(QObject* parent, std::function<void(const QPoint&)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override {
        if (e->type() != QEvent::MouseButtonRelease) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::RightButton) return false;
        if (handler_) handler_(me->globalPosition().toPoint());
        return true;
    }

private:
    std::function<void(const QPoint&)> handler_;
};
}  // namespace

namespace {
class Mouse_Move_Filter : public QObject {
public:
    Mouse_Move_Filter(QObject* parent, std::function<void(int, int)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* e) override {
        if (e->type() != QEvent::MouseMove) return false;
        const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
        if (handler_) handler_(p.x(), p.y());
        return false;
    }

private:
    std::function<void(int, int)> handler_;
};
}  // namespace

void On_Mouse_Move(QWidget* w, std::function<void(int x, int y)> handler) {
    w->setMouseTracking(true);
    w->installEventFilter(new Mouse_Move_Filter(w, std::move(handler)));
}

void On_Right_Release(QWidget* w, std::function<void(const QPoint& global_pos)> handler) {
    w->installEventFilter(new Right_Release_Filter(w, std::move(handler)));
}

void On_Right_Release(QWidget* w, QMenu* menu) {
    QPointer<QMenu> m = menu;
    On_Right_Release(w, [m](const QPoint& p) {
        if (m) Popup_Menu(m, p);
    });
}

}  // namespace plat
