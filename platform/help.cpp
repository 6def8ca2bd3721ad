/*
 * Shows help texts in one reused non-modal box, or records them in the active dialog script
 * instead. It also resolves document names against the executable's folder and opens them through
 * a replaceable opener, which defaults to the desktop's file handler. Open_Document checks that
 * the file exists before calling the opener, and reports each failure in a message box.
 */
#include "help.hpp"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

#include "dialogs.hpp"

namespace plat {

namespace {
bool Desktop_Open(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

Document_Opener g_opener = Desktop_Open;

class Help_Box : public QDialog {
public:
    Help_Box() {
        // Closing deletes the box; the QPointer then turns null, so the next call builds a fresh
        // one.
        setAttribute(Qt::WA_DeleteOnClose);
        resize(560, 420);
        text_ = new QPlainTextEdit(this);
        text_->setReadOnly(true);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text_);
        layout->addWidget(buttons);
    }
    void Set(const std::string& title, const std::string& text) {
        setWindowTitle(QString::fromStdString(title));
        text_->setPlainText(QString::fromStdString(text));
    }

private:
    QPlainTextEdit* text_;
};

QPointer<Help_Box> g_help_box;
}  // namespace

void Show_Help_Text(const std::string& title, const std::string& text) {
    if (auto* script = Dialog_Script::Active()) {
        // A scripted run records the call and opens no window.
        script->Shown.push_back({Shown_Dialog::Kind::Help_Text, text, title, Msg_Icon::None, Msg_Buttons::OK});
        return;
    }
    // Reuses a box that is already open; raise and activateWindow bring it to the front.
    if (!g_help_box) g_help_box = new Help_Box();
    g_help_box->Set(title, text);
    g_help_box->show();
    g_help_box->raise();
    g_help_box->activateWindow();
}

void Help_Not_Available() { Msg_Box("The help file is not available.", "Help", Msg_Icon::Information); }

QString Document_Path(const std::string& file_name) {
    const QString name = QString::fromStdString(file_name);
    // absoluteFilePath keeps an absolute name as it is; cleanPath folds "docs/../a.pdf" into
    // "<dir>/a.pdf".
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(name));
}

bool Open_Document(const std::string& file_name) {
    const QString path = Document_Path(file_name);
    const std::string shown = QDir::toNativeSeparators(path).toStdString();
    if (!QFileInfo(path).isFile()) {
        Msg_Box("The document " + shown + " was not found.", "Document", Msg_Icon::Exclamation);
        return false;
    }
    // An empty opener counts as a failure to open.
    if (!g_opener || !g_opener(path)) {
        Msg_Box("The document " + shown + " could not be opened.", "Document", Msg_Icon::Exclamation);
        return false;
    }
    return true;
}

Document_Opener Set_Document_Opener(Document_Opener opener) {
    Document_Opener old = std::move(g_opener);
    // Passing an empty opener restores Desktop_Open rather than leaving none.
    g_opener = opener ? std::move(opener) : Document_Opener(Desktop_Open);
    return old;
}

}  // namespace plat
