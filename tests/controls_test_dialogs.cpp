// Message boxes, the input box, the model's requests and documents, all
// answered by a script; the names of printed sheets.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "help.hpp"
#include "printer.hpp"

namespace {

using model::Msg_Answer;
using model::Msg_Buttons;
using model::Msg_Icon;

TEST(Dialogs, ScriptAnswersAndRecordsMessageBoxes) {
    plat::Dialog_Script script;
    script.Answer(Msg_Answer::No);
    EXPECT_EQ(plat::Msg_Box("Save the examples?", "Examples", Msg_Icon::Question, Msg_Buttons::Yes_No_Cancel),
              Msg_Answer::No);
    // Unanswered boxes take their default button.
    EXPECT_EQ(plat::Msg_Box("Again?", "", Msg_Icon::Question, Msg_Buttons::Yes_No), Msg_Answer::Yes);
    EXPECT_EQ(plat::Msg_Box("You ought to input a digit !", "WARNING !", 43), Msg_Answer::OK);

    ASSERT_EQ(script.Shown.size(), 3u);
    EXPECT_EQ(script.Shown[0].Text, "Save the examples?");
    EXPECT_EQ(script.Shown[0].Title, "Examples");
    EXPECT_EQ(script.Shown[0].Buttons, Msg_Buttons::Yes_No_Cancel);
    EXPECT_EQ(script.Shown[2].Icon, Msg_Icon::Question);
    EXPECT_EQ(script.Shown[2].Buttons, Msg_Buttons::OK);

    script.Answer_Input(std::nullopt);
    EXPECT_EQ(plat::Input_Box("Name of the set:", "Save", "set1"), std::nullopt);
    EXPECT_EQ(plat::Input_Box("Name of the set:", "Save", "set1"), "set1");
    EXPECT_EQ(script.Shown.back().What, plat::Shown_Dialog::Kind::Input);

    plat::Beep();
    EXPECT_EQ(script.Beeps, 1);
}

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
        const plat::Msg_Style s = plat::Decode_Msg_Style(c.style);
        EXPECT_EQ(s.Icon, c.icon) << c.style;
        EXPECT_EQ(s.Buttons, c.buttons) << c.style;
    }
}

TEST(Dialogs, UiServicesForTheModel) {
    plat::Dialog_Script script;
    script.Answer(Msg_Answer::Cancel);
    plat::Qt_Ui_Services ui;
    model::Ui_Services& services = ui;
    EXPECT_EQ(services.Message_Box("Quit?", "torvik", Msg_Icon::Question, Msg_Buttons::OK_Cancel),
              Msg_Answer::Cancel);
    EXPECT_EQ(script.Shown.size(), 1u);

    int unloads = 0, ends = 0;
    services.Unload_Examples();  // nothing installed: nothing happens
    ui.On_Unload_Examples = [&] { ++unloads; };
    ui.On_End_Program = [&] { ++ends; };
    services.Unload_Examples();
    services.End_Program();
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(ends, 1);
}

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
    plat::Dialog_Script script;

private:
    plat::Document_Opener previous_;
};

TEST_F(Document_Test, MissingDocumentIsReportedByItsAbsolutePath) {
    const QString expected = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("no_such_manual.pdf");
    EXPECT_EQ(plat::Document_Path("no_such_manual.pdf"), expected);
    EXPECT_FALSE(plat::Open_Document("no_such_manual.pdf"));
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_NE(script.Shown[0].Text.find(QDir::toNativeSeparators(expected).toStdString()), std::string::npos);
    EXPECT_NE(script.Shown[0].Text.find("not found"), std::string::npos);
}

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
    plat::Printer printer;
    std::vector<std::string> questions;
    printer.Ask_File_Name = [&](const std::string& suggested) {
        questions.push_back(suggested);
        return std::optional<std::string>(asked);
    };
    printer.Print_To_File(chosen);
    ASSERT_TRUE(printer.To_File());
    const auto eject_a_sheet = [&printer] {
        printer.Page().Line(100, 100, 2000, 2000, 0);
        EXPECT_FALSE(printer.New_Page());
        return printer.End_Doc();
    };
    EXPECT_FALSE(eject_a_sheet());
    EXPECT_TRUE(questions.empty());
    EXPECT_GT(QFileInfo(QString::fromStdString(chosen)).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(asked)));
    // The next sheet is named by the user, beside the chosen one.
    EXPECT_FALSE(eject_a_sheet());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(QFileInfo(QString::fromStdString(questions[0])).absolutePath(), dir.path());
    EXPECT_GT(QFileInfo(QString::fromStdString(asked)).size(), 0);
}

}  // namespace
