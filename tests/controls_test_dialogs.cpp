// Message boxes, the input box, the model's requests and documents, all
// answered by a script; the names of printed sheets.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "events.hpp"
#include "form.hpp"
#include "help.hpp"
#include "printer.hpp"

namespace {

using plat::Msg_Answer;
using plat::Msg_Buttons;
using plat::Msg_Icon;

// While this Dialog_Script is alive, the boxes below are answered from its queue and recorded in
// Shown, in the order they appear.
TEST(Dialogs, ScriptAnswersAndRecordsMessageBoxes) {
    plat::Dialog_Script script;
    // One queued answer serves only the first box; the second box finds the queue empty and falls
    // back to its default button.
    script.Answer(Msg_Answer::No);
    EXPECT_EQ(plat::Msg_Box("Save the examples?", "Examples", Msg_Icon::Question, Msg_Buttons::Yes_No_Cancel),
              Msg_Answer::No);
    // Unanswered boxes take their default button.
    EXPECT_EQ(plat::Msg_Box("Again?", "", Msg_Icon::Question, Msg_Buttons::Yes_No), Msg_Answer::Yes);
    // The numeric style 43 is expected to decode to a Question icon with a lone OK button, as
    // Shown[2] confirms below.
    EXPECT_EQ(plat::Msg_Box("You ought to input a digit !", "WARNING !", 43), Msg_Answer::OK);

    ASSERT_EQ(script.Shown.size(), 3u);
    EXPECT_EQ(script.Shown[0].Text, "Save the examples?");
    EXPECT_EQ(script.Shown[0].Title, "Examples");
    EXPECT_EQ(script.Shown[0].Buttons, Msg_Buttons::Yes_No_Cancel);
    EXPECT_EQ(script.Shown[2].Icon, Msg_Icon::Question);
    EXPECT_EQ(script.Shown[2].Buttons, Msg_Buttons::OK);

    // A queued nullopt makes the next Input_Box return no answer, as Cancel would; the call after
    // it has nothing queued and returns its default text "set1".
    script.Answer_Input(std::nullopt);
    EXPECT_EQ(plat::Input_Box("Name of the set:", "Save", "set1"), std::nullopt);
    EXPECT_EQ(plat::Input_Box("Name of the set:", "Save", "set1"), "set1");
    EXPECT_EQ(script.Shown.back().What, plat::Shown_Dialog::Kind::Input);

    // Under the script a beep is only counted, not sounded.
    plat::Beep();
    EXPECT_EQ(script.Beeps, 1);
}

// The table pairs each numeric style with the icon and buttons it must decode to; the style is
// streamed into each failure, so a wrong entry names its number.
TEST(Dialogs, NumericStyles) {
    struct Case {
        int style;
        Msg_Icon icon;
        Msg_Buttons buttons;
    };
    for (const Case& c : {Case{0, Msg_Icon::None, Msg_Buttons::OK}, Case{43, Msg_Icon::Question, Msg_Buttons::OK},
                          Case{48, Msg_Icon::Exclamation, Msg_Buttons::OK},
                          Case{64, Msg_Icon::Information, Msg_Buttons::OK},
                          Case{36, Msg_Icon::Question, Msg_Buttons::Yes_No},
                          Case{35, Msg_Icon::Question, Msg_Buttons::Yes_No_Cancel},
                          Case{17, Msg_Icon::Stop, Msg_Buttons::OK_Cancel}}) {
        // Decode_Msg_Style is a pure mapping, so no script or window is needed here.
        const plat::Msg_Style s = plat::Decode_Msg_Style(c.style);
        EXPECT_EQ(s.Icon, c.icon) << c.style;
        EXPECT_EQ(s.Buttons, c.buttons) << c.style;
    }
}

TEST(Dialogs, UiServicesForTheModel) {
    plat::Dialog_Script script;
    script.Answer(Msg_Answer::Cancel);
    plat::Qt_Ui_Services ui;
    // Every call below goes through the Ui_Services interface, not the concrete class, so the
    // model's view of the services is what gets tested.
    plat::Ui_Services& services = ui;
    // The queued Cancel answers this box, and the script records it as the single shown box.
    EXPECT_EQ(services.Message_Box("Quit?", "torvik", Msg_Icon::Question, Msg_Buttons::OK_Cancel),
              Msg_Answer::Cancel);
    EXPECT_EQ(script.Shown.size(), 1u);

    int unloads = 0, ends = 0;
    // With neither callback set, both requests default to true.
    EXPECT_TRUE(services.Unload_Examples());  // nothing installed: nothing to offer
    EXPECT_TRUE(services.Finish_Sheet());
    // Once set, the callback's own result is returned, so false here must come back from
    // Unload_Examples.
    ui.On_Unload_Examples = [&] {
        ++unloads;
        return false;
    };
    ui.On_End_Program = [&] { ++ends; };
    EXPECT_FALSE(services.Unload_Examples());
    services.End_Program();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(ends, 1);
}

// SetUp replaces the document opener with one that records each path and reports success; it keeps
// the previous opener so TearDown can put it back, and later tests see the real one.
class Document_Test : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = plat::Set_Document_Opener([this](const QString& p) {
            opened.push_back(p);
            return true;
        });
    }
    void TearDown() override { plat::Set_Document_Opener(previous_); }
    std::vector<QString> opened;
    // Each test's boxes are answered and recorded by this script, so a "not found" message neither
    // blocks nor shows.
    plat::Dialog_Script script;

private:
    plat::Document_Opener previous_;
};

// A relative name resolves against the executable's folder; a missing file makes Open_Document
// return false without calling the opener and reports one message naming the native-separator path
// and "not found".
TEST_F(Document_Test, MissingDocumentIsReportedByItsAbsolutePath) {
    const QString expected = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("no_such_manual.pdf");
    EXPECT_EQ(plat::Document_Path("no_such_manual.pdf"), expected);
    EXPECT_FALSE(plat::Open_Document("no_such_manual.pdf"));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_NE(script.Shown[0].Text.find(QDir::toNativeSeparators(expected).toStdString()), std::string::npos);
    EXPECT_NE(script.Shown[0].Text.find("not found"), std::string::npos);
}

// An existing file is passed to the opener exactly once, unchanged, and no message is shown.
TEST_F(Document_Test, ExistingDocumentOpensByAbsolutePath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("manual.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(plat::Open_Document(path.toStdString()));
    EXPECT_EQ(opened, (std::vector<QString>{path}));
    EXPECT_TRUE(script.Shown.empty());
}

// Both calls go through the script: the help text is recorded as a Help_Text box with its title,
// the missing help file as an ordinary message containing "not available".
TEST(Help, TextsAndMissingHelpFileAreShownInTheirBoxes) {
    plat::Dialog_Script script;
    plat::Show_Help_Text("Settings", "Driving amplitude: at most 40 degrees.");
    plat::Help_Not_Available();
    ASSERT_EQ(script.Shown.size(), 2u);
    EXPECT_EQ(script.Shown[0].What, plat::Shown_Dialog::Kind::Help_Text);
    EXPECT_EQ(script.Shown[0].Title, "Settings");
    EXPECT_EQ(script.Shown[1].What, plat::Shown_Dialog::Kind::Message);
    EXPECT_NE(script.Shown[1].Text.find("not available"), std::string::npos);
}

// A sheet ejected after a file name was chosen in the printer dialog goes to
// that file without a second question; the sheet after it is asked for.
TEST(Printer, EjectedSheetGoesToTheFileChosenInThePrinterDialog) {
    QTemporaryDir dir;
    const std::string chosen = dir.filePath("chosen.pdf").toStdString();
    const std::string asked = dir.filePath("asked.pdf").toStdString();
    // Print_To_File below names the target of the first sheet; the sheet after it must be asked
    // for through Ask_File_Name.
    plat::Printer printer;
    // The printer writes no file of its own accord: a plain copy stands in
    // for the program's safe write.
    printer.Save_File = [](const std::string& from, const std::string& to) -> std::optional<std::string> {
        // QFile::copy fails when the destination already exists, so the target is removed first;
        // returning nullopt means success, any string is the error text.
        QFile::remove(QString::fromStdString(to));
        if (QFile::copy(QString::fromStdString(from), QString::fromStdString(to))) return std::nullopt;
        return std::string("not copied");
    };
    std::vector<std::string> questions;
    // Each question is recorded with the suggested name, and it is always answered with the same
    // path.
    printer.Ask_File_Name = [&](const std::string& suggested) {
        questions.push_back(suggested);
        return std::optional<std::string>(asked);
    };
    printer.Print_To_File(chosen);
    ASSERT_TRUE(printer.To_File());
    // Each sheet draws one line so the file has content; New_Page is expected to give false, and
    // End_Doc's result is returned so each sheet can be checked for false.
    const auto eject_a_sheet = [&printer] {
        printer.Page().Line(100, 100, 2000, 2000, 0);
        EXPECT_FALSE(printer.New_Page());
        return printer.End_Doc();
    };
    // The first sheet goes straight to the chosen file: no question is asked, the chosen file has
    // bytes, and the asked file does not exist yet.
    EXPECT_FALSE(eject_a_sheet());
    EXPECT_TRUE(questions.empty());
    EXPECT_GT(QFileInfo(QString::fromStdString(chosen)).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(asked)));
    // The next sheet is named by the user, beside the chosen one.
    EXPECT_FALSE(eject_a_sheet());
    // Only the second sheet asks, suggesting a name in the chosen file's folder, and the asked
    // file now holds the sheet.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(QFileInfo(QString::fromStdString(questions[0])).absolutePath(), dir.path());
    EXPECT_GT(QFileInfo(QString::fromStdString(asked)).size(), 0);
}

// The long prompt of the examples' new-example box.
constexpr const char* LONG_PROMPT =
    "You can add to the list a new example to store the current values of the system properties and the "
    "conditions of the simulation.  Type in the box below the Name of the new Example and then type the text "
    "of your Comment: ";

// Runs `look` on the modal box that `open` shows, once it is up, and then
// lets `answer` close it.
void With_Modal_Box(const std::function<void()>& open, const std::function<void(QWidget*)>& look,
                    const std::function<void(QWidget*)>& answer) {
    // The zero-delay timer is queued before open() and runs inside the modal box's own event loop;
    // seen shows that the callback actually found a box.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A fatal assertion inside the lambda only leaves the lambda, so seen stays false and the
        // EXPECT after open() reports it.
        ASSERT_NE(box, nullptr);
        seen = true;
        look(box);
        answer(box);
    });
    open();
    EXPECT_TRUE(seen);
}

// An input or message box lies within the screen, its buttons inside it.
void Expect_On_Screen(QWidget* box) {
    // The available geometry leaves out the screen areas reserved by the system, and frameGeometry
    // includes the title bar and borders.
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(box->frameGeometry())) << box->frameGeometry().width() << " wide on "
                                                         << screen.width();
    // Buttons may sit inside nested layout widgets, so each geometry is mapped from its parent
    // into the box's coordinates before the check.
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        EXPECT_TRUE(box->rect().contains(b->geometry().translated(b->parentWidget()->mapTo(box, QPoint()))))
            << b->text().toStdString();
}

TEST(Dialogs, InputBoxWrapsItsPromptWithinTheScreen) {
    plat::Form owner;
    owner.Set_Geometry_Twips(0, 0, 9000, 6000);
    owner.Show();
    plat::Do_Events();
    std::optional<std::string> answer;
    With_Modal_Box([&] { answer = plat::Input_Box(LONG_PROMPT, "Examples", "New Example"); },
                   [&](QWidget* box) {
                       Expect_On_Screen(box);
                       // The prompt must wrap rather than widen the box: at most 440 pixels, with
                       // one label holding the whole text.
                       EXPECT_LE(box->width(), 440);
                       const QList<QLabel*> labels = box->findChildren<QLabel*>();
                       ASSERT_EQ(labels.size(), 1);
                       // The whole prompt shows, on several lines.
                       const QLabel* l = labels[0];
                       EXPECT_TRUE(l->wordWrap());
                       // A height of at least heightForWidth means no wrapped line is cut off, and
                       // three font lines show that the prompt really spans several lines.
                       EXPECT_GE(l->height(), l->heightForWidth(l->width()));
                       EXPECT_GE(l->height(), 3 * l->fontMetrics().height());
                   },
                   [](QWidget* box) {
                       // qobject_cast gives null if the modal box is not an input dialog, which
                       // the assertion catches before setTextValue.
                       auto* d = qobject_cast<QInputDialog*>(box);
                       ASSERT_NE(d, nullptr);
                       d->setTextValue("Chaos");
                       d->accept();
                   });
    EXPECT_EQ(answer, "Chaos");
    // Cancel gives no answer.
    With_Modal_Box([&] { answer = plat::Input_Box(LONG_PROMPT, "Examples", "New Example"); }, [](QWidget*) {},
                   [](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
    EXPECT_EQ(answer, std::nullopt);
    owner.Hide();
}

// A short prompt still gets a box wide enough for its whole title (the title
// bar also holds the window's buttons) and its whole prompt on one line.
TEST(Dialogs, InputBoxWithAShortPromptShowsItsWholeTitle) {
    plat::Form owner;
    owner.Set_Geometry_Twips(0, 0, 9000, 6000);
    owner.Show();
    plat::Do_Events();
    const QString title = "Write Data to ASCII file", prompt = "Type a name for the data file:";
    With_Modal_Box([&] { plat::Input_Box(prompt.toStdString(), title.toStdString(), "tors.dat"); },
                   [&](QWidget* box) {
                       Expect_On_Screen(box);
                       const QFont bold_title = [&] {
                           QFont f = box->font();
                           f.setBold(true);
                           return f;
                       }();
                       // The title is measured in bold, plus 150 pixels left for the title bar's
                       // own buttons.
                       EXPECT_GE(box->width(), QFontMetrics(bold_title).horizontalAdvance(title) + 150);
                       const QList<QLabel*> labels = box->findChildren<QLabel*>();
                       ASSERT_EQ(labels.size(), 1);
                       // The label is at least as wide as the prompt's one-line advance, so the
                       // short prompt does not wrap.
                       EXPECT_GE(labels[0]->width(), labels[0]->fontMetrics().horizontalAdvance(prompt));
                   },
                   [](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
    owner.Hide();
}

TEST(Dialogs, LongMessageWrapsWithinTheScreen) {
    // Three paragraphs' worth of words and a file name longer than the screen.
    std::string text = std::string(LONG_PROMPT) + LONG_PROMPT + LONG_PROMPT + "\n\nThe document /";
    // Thirty 19-character pieces make an unbroken 570-character path, which cannot wrap at a space
    // and must still fit the screen.
    for (int i = 0; i < 30; ++i) text += "folder_of_examples_";
    text += ".pdf was not found.";
    With_Modal_Box([&] { plat::Msg_Box(text, "Examples", Msg_Icon::Information, Msg_Buttons::OK_Cancel); },
                   [](QWidget* box) { Expect_On_Screen(box); },
                   [](QWidget* box) { qobject_cast<QDialog*>(box)->reject(); });
}

// Esc and the window's close request on a real box, as the user gives them:
// a question with Yes and No only keeps waiting for one of them (No may mean
// "write over the file"), and offers no close button; a box with Cancel
// takes both as Cancel, a lone OK (also beside Help) as OK.
TEST(Dialogs, EscOnAYesNoQuestionAnswersNothing) {
    plat::Form owner;
    owner.Set_Geometry_Twips(0, 0, 9000, 6000);
    owner.Show();
    plat::Do_Events();
    // Esc goes to the focused widget when it lies in the box, otherwise to the box itself, the way
    // a keyboard user's key would arrive.
    const auto press_esc = [](QWidget* box) {
        box->activateWindow();
        plat::Do_Events();
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != box) target = box;
        QTest::keyClick(target, Qt::Key_Escape);
    };
    // close() sends the same close event that the window's close button would.
    const auto request_close = [](QWidget* box) { box->close(); };
    struct Way {
        const char* name;
        std::function<void(QWidget*)> act;
    };
    const Way ways[] = {{"Esc", press_esc}, {"close request", request_close}};
    struct Case {
        const char* name;
        std::function<Msg_Answer()> ask;
        // nullopt marks a box that must ignore both Esc and the close request and stay open until
        // Yes is clicked.
        std::optional<Msg_Answer> answer;  // none: the box stays until Yes
    };
    const std::string q = "Do you want to save the updated set of examples in a different file?";
    const Case cases[] = {
        {"Yes/No", [&] { return plat::Msg_Box(q, "Examples", Msg_Icon::Question, Msg_Buttons::Yes_No); },
         std::nullopt},
        {"numeric style 36", [&] { return plat::Msg_Box(q, "Examples", 36); }, std::nullopt},
        {"Yes/No with Help",
         [&] { return plat::Msg_Box_With_Help(q, "Examples", Msg_Icon::Question, Msg_Buttons::Yes_No, [] {}); },
         std::nullopt},
        {"Yes/No/Cancel",
         [&] { return plat::Msg_Box(q, "Examples", Msg_Icon::Question, Msg_Buttons::Yes_No_Cancel); },
         Msg_Answer::Cancel},
        {"OK/Cancel", [&] { return plat::Msg_Box(q, "Exit", Msg_Icon::Information, Msg_Buttons::OK_Cancel); },
         Msg_Answer::Cancel},
        {"OK", [&] { return plat::Msg_Box(q, "Examples", Msg_Icon::Information); }, Msg_Answer::OK},
        {"OK with Help",
         [&] {
             // The result of this overload is not used; the case returns OK itself, so only
             // whether the box closes is checked.
             plat::Msg_Box_With_Help(q, "Context Explanation", Msg_Icon::None, [] {});
             return Msg_Answer::OK;
         },
         Msg_Answer::OK},
    };
    for (const Case& c : cases) {
        for (const Way& w : ways) {
            SCOPED_TRACE(std::string(c.name) + ", " + w.name);
            // close_button starts true, so a box that never appears cannot pass the
            // no-close-button check by default.
            bool seen = false, stayed = false, close_button = true;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                seen = true;
                // The flags are read before acting, since the act may close and hide the box.
                close_button = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
                w.act(box);
                plat::Do_Events();
                // Events are processed first so that a close caused by the act has taken effect
                // before visibility is read.
                stayed = box->isVisible();
                // A box that waits is answered as the user then must.
                if (!stayed) return;
                // A waiting box gets Yes; a box without Yes is ended with done so the call returns
                // and the stayed expectation reports the failure instead of hanging.
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->done(QMessageBox::Ok);  // a box that should have closed
            });
            const Msg_Answer a = c.ask();
            EXPECT_TRUE(seen);
            EXPECT_EQ(stayed, !c.answer);
            // Boxes that waited were answered by the Yes click, so Yes is the expected answer for
            // them.
            EXPECT_EQ(a, c.answer.value_or(Msg_Answer::Yes));
            if (!c.answer) EXPECT_FALSE(close_button);
        }
    }
    owner.Hide();
}

// Dialogs stand centred over their owner, moved only as far as needed to lie
// within the screen.
TEST(Dialogs, CentredOverTheOwnerWithinTheScreen) {
    // Worked cases on a 1280 by 1000 screen: an owner centred at (500,400) puts a 300 by 500 box
    // at (350,150); with no owner the screen centre gives (500,250); the right-edge owner's
    // centred x of 1250 is pulled back to 1280-300=980; the above-top owner's y of -350 is raised
    // to 0; a box taller than the screen keeps its top at 0.
    const QRect screen(0, 0, 1280, 1000);
    struct Case {
        const char* what;
        QRect owner;
        QSize size;
        QPoint at;
    };
    for (const Case& c : {Case{"centred", QRect(100, 100, 800, 600), QSize(300, 500), QPoint(350, 150)},
                          Case{"no owner", QRect(), QSize(280, 500), QPoint(500, 250)},
                          Case{"owner near the right edge", QRect(1000, 0, 800, 600), QSize(300, 500),
                               QPoint(980, 50)},
                          Case{"owner above the top", QRect(0, -400, 600, 600), QSize(300, 500), QPoint(150, 0)},
                          Case{"taller than the screen", QRect(100, 100, 800, 600), QSize(300, 1400),
                               QPoint(350, 0)}}) {
        EXPECT_EQ(plat::Centred_Over(c.owner, c.size, screen), c.at) << c.what;
    }
}

TEST(Dialogs, DialogFormsAreFixedAndOpenOverTheirOwner) {
    plat::Form owner, dialog;
    owner.Set_Geometry_Twips(1500, 1500, 9000, 6000);
    dialog.Set_Geometry_Twips(0, 0, 4320, 7350);
    // Set_Dialog(false) is expected to fix the size (minimum equal to maximum) and to drop the
    // minimize, maximize and close buttons.
    dialog.Set_Dialog(false);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                         Qt::WindowCloseButtonHint));
    // Setting the height moves both size limits along with it, so the dialog stays fixed at its
    // new size.
    dialog.Set_Height(6000);  // a fixed dialog still takes the sizes its window gives it
    EXPECT_EQ(dialog.Height(), 6000);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());

    owner.Show();
    dialog.Show();
    // Centres may differ by one pixel because an odd width or height has no exact middle.
    const QPoint centre = owner.frameGeometry().center(), mid = dialog.frameGeometry().center();
    EXPECT_LE(std::abs(mid.x() - centre.x()), 1);
    EXPECT_LE(std::abs(mid.y() - centre.y()), 1);
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
    dialog.Hide();
    owner.Hide();
}

}  // namespace
