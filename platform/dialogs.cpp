#include "dialogs.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <QPushButton>
#include <QMessageBox>
#include <QThread>
#include <cstdlib>

#include "events.hpp"

namespace plat {

namespace {
Dialog_Script* g_script = nullptr;

QMessageBox::StandardButtons Qt_Buttons(Msg_Buttons b) {
    switch (b) {
        case Msg_Buttons::OK: return QMessageBox::Ok;
        case Msg_Buttons::OK_Cancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Msg_Buttons::Yes_No: return QMessageBox::Yes | QMessageBox::No;
        case Msg_Buttons::Yes_No_Cancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon Qt_Icon(Msg_Icon i) {
    switch (i) {
        case Msg_Icon::None: return QMessageBox::NoIcon;
        case Msg_Icon::Information: return QMessageBox::Information;
        case Msg_Icon::Exclamation: return QMessageBox::Warning;
        case Msg_Icon::Question: return QMessageBox::Question;
        case Msg_Icon::Stop: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// A word too long for a line (a file's path) may break every few characters,
// so that a box wraps it within its width instead of growing past the screen.
QString Breakable(const QString& text) {
    constexpr int LONG_WORD = 40, PIECE = 20;
    constexpr QChar ZERO_WIDTH_SPACE(0x200B);
    QString out;
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        out += c;
        if (run >= LONG_WORD && run % PIECE == 0) out += ZERO_WIDTH_SPACE;
    }
    return out;
}

// A long prompt wraps at word boundaries within a box of a fixed width, never
// wider than the screen, and the box grows downwards to show it all.
void Fit_Input_Box(QInputDialog& box) {
    constexpr int BOX_WIDTH = 440, SCREEN_MARGIN = 32;
    for (QLabel* l : box.findChildren<QLabel*>()) l->setWordWrap(true);
    QWidget* owner = box.parentWidget();
    QScreen* s = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const int room = s ? s->availableGeometry().width() - SCREEN_MARGIN : BOX_WIDTH;
    const int width = std::max(1, std::min(BOX_WIDTH, room));
    box.setFixedWidth(width);
    // The dialog's layout sizes the box to its contents when it shows (a
    // short prompt gave a box too narrow for its title): the text field's
    // minimum width holds the box at its width.
    if (auto* edit = box.findChild<QLineEdit*>()) {
        const int margins = box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &box) +
                            box.style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &box);
        edit->setMinimumWidth(std::max(1, width - margins));
    }
    box.adjustSize();
}

// A message box. A question asked with Yes and No only is answered by one of
// them: Esc and the window's close request pick neither (No may mean "write
// over the file"), and the title bar offers no close button. Boxes with a
// Cancel, or a lone OK (also beside Help), take Esc and the close request as
// that button.
class Message_Box : public QMessageBox {
public:
    Message_Box(Msg_Icon icon, const std::string& title, const std::string& text, Msg_Buttons buttons)
        : QMessageBox(Qt_Icon(icon), QString::fromStdString(title), Breakable(QString::fromStdString(text)),
                      Qt_Buttons(buttons), QApplication::activeWindow()),
          answer_only_(buttons == Msg_Buttons::Yes_No) {
        setTextFormat(Qt::PlainText);
        // A lone OK stays the way out when a Help button stands beside it.
        if (buttons == Msg_Buttons::OK) setEscapeButton(QMessageBox::Ok);
        if (answer_only_)
            setWindowFlags((windowFlags() & ~Qt::WindowCloseButtonHint) | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (answer_only_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (answer_only_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    const bool answer_only_;
};

// The answer of a closed box: the button pressed; Esc or the close box give
// Cancel where there is one, else OK. A Yes/No box ends otherwise only when
// the program's end leaves every event loop: No then, which the ending
// program no longer acts on.
Msg_Answer Answer_Of(int result, Msg_Buttons buttons) {
    switch (result) {
        case QMessageBox::Ok: return Msg_Answer::OK;
        case QMessageBox::Yes: return Msg_Answer::Yes;
        case QMessageBox::No: return Msg_Answer::No;
        default:
            if (buttons == Msg_Buttons::Yes_No) return Msg_Answer::No;
            if (buttons == Msg_Buttons::OK) return Msg_Answer::OK;
            return Msg_Answer::Cancel;
    }
}

Msg_Answer Default_Answer(Msg_Buttons b) {
    return (b == Msg_Buttons::Yes_No || b == Msg_Buttons::Yes_No_Cancel) ? Msg_Answer::Yes : Msg_Answer::OK;
}
}  // namespace

Msg_Answer Msg_Box(const std::string& text, const std::string& title, Msg_Icon icon, Msg_Buttons buttons) {
    if (g_script) {
        g_script->Shown.push_back({Shown_Dialog::Kind::Message, text, title, icon, buttons});
        return g_script->Next_Answer(buttons);
    }
    Message_Box box(icon, title, text, buttons);
    return Answer_Of(box.exec(), buttons);
}

Msg_Answer Msg_Box_With_Help(const std::string& text, const std::string& title, Msg_Icon icon, Msg_Buttons buttons,
                             const std::function<void()>& on_help) {
    if (g_script) {
        g_script->Shown.push_back({Shown_Dialog::Kind::Message, text, title, icon, buttons});
        for (; g_script->Help_Presses > 0; --g_script->Help_Presses)
            if (on_help) on_help();
        return g_script->Next_Answer(buttons);
    }
    Message_Box box(icon, title, text, buttons);
    QPushButton* help = box.addButton(QMessageBox::Help);
    // Help does not close the box: its own handler only.
    help->disconnect();
    QObject::connect(help, &QAbstractButton::clicked, &box, [on_help] {
        if (on_help) on_help();
    });
    return Answer_Of(box.exec(), buttons);
}

void Msg_Box_With_Help(const std::string& text, const std::string& title, Msg_Icon icon,
                       const std::function<void()>& on_help) {
    if (g_script) {
        g_script->Shown.push_back({Shown_Dialog::Kind::Message, text, title, icon, Msg_Buttons::OK});
        for (; g_script->Help_Presses > 0; --g_script->Help_Presses)
            if (on_help) on_help();
        return;
    }
    Message_Box box(icon, title, text, Msg_Buttons::OK);
    QPushButton* help = box.addButton(QMessageBox::Help);
    // Help does not close the box: its own handler only.
    help->disconnect();
    QObject::connect(help, &QAbstractButton::clicked, &box, [on_help] {
        if (on_help) on_help();
    });
    box.exec();
}

Msg_Style Decode_Msg_Style(int style) {
    Msg_Style s{Msg_Icon::None, Msg_Buttons::OK};
    switch (style & 0x0F) {
        case 1: s.Buttons = Msg_Buttons::OK_Cancel; break;
        case 3: s.Buttons = Msg_Buttons::Yes_No_Cancel; break;
        case 4: s.Buttons = Msg_Buttons::Yes_No; break;
        default: break;
    }
    switch (style & 0x70) {
        case 16: s.Icon = Msg_Icon::Stop; break;
        case 32: s.Icon = Msg_Icon::Question; break;
        case 48: s.Icon = Msg_Icon::Exclamation; break;
        case 64: s.Icon = Msg_Icon::Information; break;
        default: break;
    }
    return s;
}

Msg_Answer Msg_Box(const std::string& text, const std::string& title, int style) {
    const Msg_Style s = Decode_Msg_Style(style);
    return Msg_Box(text, title, s.Icon, s.Buttons);
}

std::optional<std::string> Input_Box(const std::string& prompt, const std::string& title,
                                     const std::string& default_text) {
    if (g_script) {
        g_script->Shown.push_back({Shown_Dialog::Kind::Input, prompt, title, Msg_Icon::None, Msg_Buttons::OK_Cancel});
        return g_script->Next_Input(default_text);
    }
    QInputDialog box(QApplication::activeWindow());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(QString::fromStdString(title));
    box.setLabelText(QString::fromStdString(prompt));
    box.setTextValue(QString::fromStdString(default_text));
    Fit_Input_Box(box);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

void Beep() {
    if (g_script) {
        ++g_script->Beeps;
        return;
    }
    QApplication::beep();
}

Dialog_Script::Dialog_Script() : previous_(g_script) { g_script = this; }
Dialog_Script::~Dialog_Script() { g_script = previous_; }
Dialog_Script* Dialog_Script::Active() { return g_script; }

Msg_Answer Dialog_Script::Next_Answer(Msg_Buttons buttons) {
    if (answers_.empty()) return Default_Answer(buttons);
    const Msg_Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<std::string> Dialog_Script::Next_Input(const std::string& default_text) {
    if (inputs_.empty()) return default_text;
    auto t = std::move(inputs_.front());
    inputs_.pop_front();
    return t;
}

Msg_Answer Qt_Ui_Services::Message_Box(const std::string& text, const std::string& title, Msg_Icon icon,
                                       Msg_Buttons buttons) {
    return Msg_Box(text, title, icon, buttons);
}

bool Qt_Ui_Services::Unload_Examples() { return !On_Unload_Examples || On_Unload_Examples(); }

bool Qt_Ui_Services::Finish_Sheet() { return !On_Finish_Sheet || On_Finish_Sheet(); }

void Qt_Ui_Services::End_Program() {
    if (On_End_Program) {
        On_End_Program();
        return;
    }
    Loop_Guard::Stop_All();
    // exit() leaves every nested event loop (modal forms, message boxes) too.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        std::exit(0);
}

}  // namespace plat
