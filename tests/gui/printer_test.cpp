// The system printer with no printer installed: each ejected sheet becomes a
// PDF file at 1440 dots per inch under the name the user chooses.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <QRegularExpression>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "dialogs.hpp"
#include "print_dialog.hpp"
#include "printer.hpp"
#include "support/file_targets.hpp"
#include "support/pdf_sheet.hpp"
#include "support/temp_names.hpp"
#include "test_guards.hpp"
#include "torvik_model.hpp"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) { return pdf_sheet::File_Bytes(path); }

// Pages of a PDF file: its page objects ("/Type /Page", not "/Pages").
int Pdf_Pages(const std::string& pdf) {
    const QRegularExpression page(R"(/Type\s*/Page(?![s\w]))");
    int n = 0;
    for (auto it = page.globalMatch(QByteArray::fromStdString(pdf)); it.hasNext(); it.next()) ++n;
    return n;
}

// A folder of its own for the sheets and for the printer's temporary files
// (TMPDIR), so that anything left behind shows.
struct PdfPrinter : ::testing::Test {
    PdfPrinter() {
        std::string pattern = (fs::temp_directory_path() / "printer_test_XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        fs::create_directory(dir / "tmp");
        const char* old = std::getenv("TMPDIR");
        old_tmpdir = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
        views::Use_Package_Files(printer);
        m.Init_Defaults();
        m.Set_Colors();
    }
    ~PdfPrinter() override {
        if (old_tmpdir) setenv("TMPDIR", old_tmpdir->c_str(), 1);
        else unsetenv("TMPDIR");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void SetUp() override {
        if (!printer.To_File()) GTEST_SKIP() << "a printer is installed: the sheets go to it";
    }
    // Draws a frame with a diagonal on the current sheet.
    void Figure(int32_t top) {
        plat::Surface& p = printer.Page();
        p.Box(1440, top, 1440 + 5000, top + 3000, 0, false);
        p.Line(1440, top, 1440 + 5000, top + 3000, 0);
    }
    size_t Temporary_Files() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir / "tmp"), {}));
    }
    test_guards::Separator_Guard separator_{'.'};
    fs::path dir;
    std::optional<std::string> old_tmpdir;
    plat::Printer printer;
    plat::Dialog_Script script;
    // The motion the print window's tests print.
    Shared_State S;
    model::Torvik_Model m{S};
    views::Targets targets;
};

TEST_F(PdfPrinter, EachEjectedSheetIsAPdfWithOnePagePerNewPage) {
    EXPECT_EQ(printer.Twips_Per_Pixel_X(), 1.0);  // 1440 dots per inch
    EXPECT_EQ(printer.Twips_Per_Pixel_Y(), 1.0);
    EXPECT_GT(printer.Paper_Width_Twips(), 10000);

    // Two figures on one sheet, then a second sheet of the same document.
    Figure(1440);
    Figure(6000);
    ASSERT_FALSE(printer.New_Page());
    Figure(1440);
    script.Answer_Input((dir / "two.pdf").string());
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    const std::string two = Bytes(dir / "two.pdf");
    EXPECT_EQ(two.rfind("%PDF", 0), 0u);
    EXPECT_EQ(Pdf_Pages(two), 2);
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.back().What, plat::Shown_Dialog::Kind::Input);
    EXPECT_EQ(script.Shown.back().Title, "Print Job");

    // A page ended with nothing after it adds no blank sheet.
    Figure(1440);
    ASSERT_FALSE(printer.New_Page());
    script.Answer_Input((dir / "one.pdf").string());
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "one.pdf")), 1);
    EXPECT_EQ(Temporary_Files(), 0u);
    EXPECT_EQ(printer.Failure(), "");
}

TEST_F(PdfPrinter, TheNameIsAskedWithASuggestionBesideTheLastSheet) {
    std::vector<std::string> suggested;
    printer.Ask_File_Name = [&](const std::string& s) {
        suggested.push_back(s);
        return std::optional<std::string>((dir / ("sheet" + std::to_string(suggested.size()) + ".pdf")).string());
    };
    {
        const test_guards::Directory_Guard cwd(dir / "tmp");
        Figure(1440);
        ASSERT_EQ(printer.End_Doc(), std::nullopt);
    }
    Figure(1440);
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    ASSERT_EQ(suggested.size(), 2u);
    // First in the current folder, then in the folder of the last sheet.
    EXPECT_EQ(fs::path(suggested[0]).parent_path(), fs::canonical(dir / "tmp"));
    EXPECT_EQ(fs::path(suggested[1]).parent_path(), fs::canonical(dir));
    for (const std::string& s : suggested)
        EXPECT_TRUE(QRegularExpression(R"(^Pendulum sheet \d+\.pdf$)")
                        .match(QString::fromStdString(fs::path(s).filename().string()))
                        .hasMatch())
            << s;
    EXPECT_TRUE(fs::exists(dir / "sheet1.pdf"));
    EXPECT_TRUE(fs::exists(dir / "sheet2.pdf"));
}

TEST_F(PdfPrinter, ACancelledNameOrAFailedSaveKeepsTheSheet) {
    // Cancel in the name box: nothing written, the sheet kept as it was; a
    // figure drawn next goes on the same page, and the named sheet holds
    // both (a pen of 1 and one of 2 printer pixels: 3 and 6 twips).
    printer.Page().Draw_Width = 1;
    Figure(1440);
    ASSERT_FALSE(printer.New_Page());
    script.Answer_Input(std::nullopt);
    EXPECT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // only tmp
    EXPECT_EQ(Temporary_Files(), 1u);
    printer.Page().Draw_Width = 2;
    Figure(6000);
    printer.Page().Draw_Width = 1;
    script.Answer_Input((dir / "both.pdf").string());
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    const std::string both = Bytes(dir / "both.pdf");
    EXPECT_EQ(Pdf_Pages(both), 1);
    const std::vector<double> widths = pdf_sheet::Line_Widths(both);
    EXPECT_NE(std::find(widths.begin(), widths.end(), 3.0), widths.end());
    EXPECT_NE(std::find(widths.begin(), widths.end(), 6.0), widths.end());
    EXPECT_EQ(Temporary_Files(), 0u);

    // A name that is a folder: the error, the folder as it was, and the
    // finished sheet kept for another name, which then gets it.
    fs::create_directory(dir / "busy.pdf");
    std::ofstream(dir / "busy.pdf" / "keep") << "kept";
    Figure(1440);
    script.Answer_Input((dir / "busy.pdf").string());
    EXPECT_TRUE(printer.End_Doc().has_value());
    EXPECT_TRUE(fs::is_directory(dir / "busy.pdf"));
    EXPECT_EQ(Bytes(dir / "busy.pdf" / "keep"), "kept");
    EXPECT_EQ(Temporary_Files(), 1u);
    script.Answer_Input((dir / "elsewhere.pdf").string());
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "elsewhere.pdf")), 1);
    EXPECT_EQ(Temporary_Files(), 0u);

    // A sheet dropped after a failed save leaves nothing behind.
    Figure(1440);
    script.Answer_Input((dir / "busy.pdf").string());
    EXPECT_TRUE(printer.End_Doc().has_value());
    printer.Abort_Doc();
    EXPECT_EQ(Temporary_Files(), 0u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 4);  // tmp, busy, both, elsewhere
}

// A limit on the size of the files the process writes, as a full disk
// would stop them: set while a sheet is saved (Around), lifted again after.
struct File_Size_Limit {
    File_Size_Limit() {
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        old_handler = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~File_Size_Limit() {
        Lift();
        std::signal(SIGXFSZ, old_handler);
    }
    void Set(rlim_t bytes) const {
        const rlimit small{bytes, old_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    void Lift() const { ::setrlimit(RLIMIT_FSIZE, &old_limit); }
    // The printer's save, cut short at 200 bytes.
    plat::Printer::Save_Function Around(plat::Printer::Save_Function save) const {
        return [this, save](const std::string& from, const std::string& to) {
            Set(200);
            const std::optional<std::string> error = save(from, to);
            Lift();
            return error;
        };
    }
    rlimit old_limit{};
    void (*old_handler)(int) = nullptr;
};

TEST_F(PdfPrinter, ASaveCutShortKeepsTheOldFileAndTheSheet) {
    // The save fails half-way (the file size limit is reached while the
    // sheet is copied to its place, as on a full disk): "Disk full", the old
    // file as it was, and the sheet kept for another name.
    std::ofstream(dir / "old.pdf") << "old";
    const File_Size_Limit limit;
    const plat::Printer::Save_Function save = printer.Save_File;
    printer.Save_File = limit.Around(save);
    printer.Ask_File_Name = [&](const std::string&) { return std::optional<std::string>((dir / "old.pdf").string()); };
    Figure(1440);
    const std::optional<std::string> error = printer.End_Doc();
    EXPECT_EQ(error, "Disk full");
    EXPECT_EQ(Bytes(dir / "old.pdf"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);  // tmp and old.pdf
    EXPECT_EQ(Temporary_Files(), 1u);
    printer.Save_File = save;
    printer.Ask_File_Name = [&](const std::string&) { return std::optional<std::string>((dir / "new.pdf").string()); };
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "new.pdf")), 1);
    EXPECT_EQ(Temporary_Files(), 0u);
}

// The print window keeps a sheet with figures until it is saved: Eject is
// enabled when the window is shown again, a cancelled name or a failed save
// leaves the sheet with its figures ("More" goes on over it), a failure says
// its cause, a finished sheet takes no further figure, and after a save the
// next sheet starts afresh.
TEST_F(PdfPrinter, ThePrintWindowKeepsTheSheetUntilItIsSaved) {
    views::Print_Set dlg(m, targets, std::make_unique<plat::Printer>());
    plat::Form behind;
    behind.Show();
    dlg.Show();
    const test_guards::On_Exit hide([&dlg] { dlg.Hide(); });
    const auto last_message = [&] { return script.Shown.empty() ? std::string() : script.Shown.back().Text; };
    dlg.Go_Click();
    ASSERT_FALSE(dlg.Geometry().Page_Empty);
    dlg.Close_Click();
    dlg.Show();
    EXPECT_TRUE(dlg.Command_Eject->isEnabled());

    // Cancel in the name box: nothing said, nothing written, the sheet kept.
    script.Answer_Input(std::nullopt);
    dlg.Eject_Click();
    EXPECT_FALSE(dlg.Geometry().Page_Empty);
    EXPECT_TRUE(dlg.Command_Eject->isEnabled());
    EXPECT_EQ(script.Shown.back().What, plat::Shown_Dialog::Kind::Input);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // only tmp
    EXPECT_EQ(Temporary_Files(), 1u);
    // A figure and More go on on the same sheet.
    dlg.Figure_Option_Click(2);
    dlg.Go_Click();
    ASSERT_TRUE(dlg.Command_More->isEnabled());
    dlg.More_Click();
    EXPECT_EQ(dlg.Stretch_Count(), 2);

    // A name in a folder that is not there: the cause, and the sheet kept.
    script.Answer_Input((dir / "none" / "sheet.pdf").string());
    dlg.Eject_Click();
    EXPECT_EQ(last_message().substr(0, last_message().find('\n')), "Path not found");
    EXPECT_FALSE(dlg.Geometry().Page_Empty);
    EXPECT_TRUE(dlg.Command_Eject->isEnabled());
    EXPECT_EQ(Temporary_Files(), 1u);
    // The sheet is finished: Go says so and prints nothing on it.
    const int32_t page_y = dlg.Geometry().Page_Y;
    dlg.Figure_Option_Click(1);
    script.Shown.clear();
    dlg.Go_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Print Job");
    EXPECT_EQ(dlg.Geometry().Page_Y, page_y);

    // Saved elsewhere: one page with both figures, and a fresh sheet.
    script.Answer_Input((dir / "sheet.pdf").string());
    dlg.Eject_Click();
    EXPECT_TRUE(dlg.Geometry().Page_Empty);
    EXPECT_FALSE(dlg.Command_Eject->isEnabled());
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "sheet.pdf")), 1);
    EXPECT_EQ(Temporary_Files(), 0u);
    // The next sheet prints and saves as the first did.
    dlg.Go_Click();
    EXPECT_TRUE(dlg.Command_Eject->isEnabled());
    script.Answer_Input((dir / "next.pdf").string());
    dlg.Eject_Click();
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "next.pdf")), 1);
    EXPECT_EQ(Temporary_Files(), 0u);
}

// The print window on the system printer: two figures go on one sheet, and
// Eject makes one PDF of one page.
TEST_F(PdfPrinter, ThePrintWindowStacksFiguresOnOneSheet) {
    auto device = std::make_unique<plat::Printer>();
    plat::Printer* pdf = device.get();
    views::Print_Set dlg(m, targets, std::move(device));
    dlg.Show();
    const test_guards::On_Exit hide([&dlg] { dlg.Hide(); });
    dlg.Go_Click();
    const int32_t after_first = dlg.Geometry().Page_Y;
    dlg.Figure_Option_Click(2);
    dlg.Go_Click();
    EXPECT_GT(dlg.Geometry().Page_Y, after_first);
    script.Answer_Input((dir / "window.pdf").string());
    dlg.Eject_Click();
    EXPECT_TRUE(dlg.Geometry().Page_Empty);
    const std::string pdf_bytes = Bytes(dir / "window.pdf");
    EXPECT_EQ(pdf_bytes.rfind("%PDF", 0), 0u);
    EXPECT_EQ(Pdf_Pages(pdf_bytes), 1);
    EXPECT_EQ(pdf->Failure(), "");
}

// The sheet saved over an old file when the disk fills up: the message says
// so, the old file stays as it was, and so does the sheet, which a second
// Eject saves elsewhere.
TEST_F(PdfPrinter, AFullDiskSaysSoAndKeepsTheSheet) {
    views::Print_Set dlg(m, targets, std::make_unique<plat::Printer>());
    dlg.Show();
    const test_guards::On_Exit hide([&dlg] { dlg.Hide(); });
    auto* printer = dynamic_cast<plat::Printer*>(&dlg.Device());
    ASSERT_NE(printer, nullptr);
    const plat::Printer::Save_Function save = printer->Save_File;
    const File_Size_Limit limit;
    printer->Save_File = limit.Around(save);
    std::ofstream(dir / "old.pdf") << "old";
    dlg.Go_Click();
    script.Answer_Input((dir / "old.pdf").string());
    dlg.Eject_Click();
    ASSERT_FALSE(script.Shown.empty());
    EXPECT_EQ(script.Shown.back().Text,
              "Disk full\nThere was a problem printing to your system printer!\n"
              "The sheet is kept: Eject saves it under another name.");
    EXPECT_EQ(Bytes(dir / "old.pdf"), "old");
    EXPECT_FALSE(dlg.Geometry().Page_Empty);
    EXPECT_TRUE(dlg.Command_Eject->isEnabled());
    printer->Save_File = save;
    script.Answer_Input((dir / "new.pdf").string());
    dlg.Eject_Click();
    EXPECT_TRUE(dlg.Geometry().Page_Empty);
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "new.pdf")), 1);
    EXPECT_EQ(Temporary_Files(), 0u);
}

// Eject onto a name that is no place for the sheet: the message says why,
// the name stays as it was with nothing left beside it, and the sheet stays
// with Eject enabled. A device is written in place, as every file of the
// package is: a full one says so and keeps the sheet, one that takes
// anything takes it, and each stays a device.
TEST_F(PdfPrinter, EjectOntoWhatIsNoFileSaysWhyAndKeepsTheSheet) {
    views::Print_Set dlg(m, targets, std::make_unique<plat::Printer>());
    dlg.Show();
    const test_guards::On_Exit hide([&dlg] { dlg.Hide(); });
    const fs::path folder = dir / "targets";
    fs::create_directory(folder);
    dlg.Go_Click();
    const auto eject_onto = [&](const fs::path& target) {
        script.Shown.clear();
        script.Answer_Input(target.string());
        dlg.Eject_Click();
        return script.Shown.back().Text;
    };
    const auto expect_kept = [&] {
        EXPECT_FALSE(dlg.Geometry().Page_Empty);
        EXPECT_TRUE(dlg.Command_Eject->isEnabled());
        EXPECT_EQ(Temporary_Files(), 1u);
    };
    const std::string failed = "\nThere was a problem printing to your system printer!\n"
                               "The sheet is kept: Eject saves it under another name.";
    for (const file_targets::Target& t : file_targets::Refused()) {
        SCOPED_TRACE(t.Name);
        const fs::path target = folder / t.File;
        ASSERT_TRUE(t.Make(target));
        const std::string before = file_targets::Look(target);
        const std::vector<std::string> names = file_targets::Names(folder);
        EXPECT_EQ(eject_onto(target), t.Cause + failed);
        EXPECT_EQ(file_targets::Look(target), before);
        EXPECT_EQ(file_targets::Names(folder), names);
        expect_kept();
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
    if (!file_targets::Make_Device(folder / "full", 1, 7) || !file_targets::Make_Device(folder / "null", 1, 3)) {
        GTEST_SKIP() << "no device can be made here";
    }
    const std::string full = file_targets::Look(folder / "full"), null = file_targets::Look(folder / "null");
    EXPECT_EQ(eject_onto(folder / "full"), "Disk full" + failed);
    expect_kept();
    EXPECT_EQ(file_targets::Look(folder / "full"), full);
    script.Shown.clear();
    script.Answer_Input((folder / "null").string());
    dlg.Eject_Click();
    EXPECT_TRUE(script.Shown.size() == 1 && script.Shown[0].What == plat::Shown_Dialog::Kind::Input);
    EXPECT_TRUE(dlg.Geometry().Page_Empty);
    EXPECT_EQ(Temporary_Files(), 0u);
    EXPECT_EQ(file_targets::Look(folder / "null"), null);
    EXPECT_EQ(file_targets::Names(folder), (std::vector<std::string>{"full", "null"}));
}

// Eject saves the sheet under any name the folder takes, however long (255
// bytes of 3-byte characters too), and leaves nothing beside it.
TEST_F(PdfPrinter, EjectSavesTheSheetUnderAnyNameTheFolderTakes) {
    if (::pathconf(dir.c_str(), _PC_NAME_MAX) != 255) GTEST_SKIP() << "the folder's names are not limited to 255 bytes";
    views::Print_Set dlg(m, targets, std::make_unique<plat::Printer>());
    dlg.Show();
    const test_guards::On_Exit hide([&dlg] { dlg.Hide(); });
    std::string euros;
    for (int i = 0; i < 83; ++i) euros += "\xE2\x82\xAC";
    const fs::path folder = dir / "sheets";
    for (const std::string& name : {std::string(244, 's') + ".pdf", std::string(246, 's') + ".pdf",
                                    std::string(251, 's') + ".pdf", euros + "xx.pdf"}) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        fs::create_directory(folder);
        dlg.Go_Click();
        script.Answer_Input((folder / name).string());
        dlg.Eject_Click();
        EXPECT_TRUE(dlg.Geometry().Page_Empty);
        EXPECT_EQ(Pdf_Pages(Bytes(folder / name)), 1);
        EXPECT_EQ(file_targets::Names(folder), std::vector<std::string>{name});
        EXPECT_EQ(Temporary_Files(), 0u);
        fs::remove_all(folder);
    }
}

// Runs the printer dialog as a user would. Each time the dialog is up,
// `on_dialog` sees its file box and how often the dialog has been up, and
// says whether to press OK; else the dialog is cancelled. Each message box
// over it is answered Yes or OK, its text kept in `messages`. A dialog left
// open is closed after a while, so the test fails instead of waiting.
bool Run_Printer_Dialog(plat::Printer& printer, const std::function<bool(QLineEdit*, int)>& on_dialog,
                        std::vector<std::string>* messages = nullptr) {
    int shown = 0;
    bool pressing = false;
    QTimer poll, stuck;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (messages) messages->push_back(box->text().remove(QChar(0x200B)).toStdString());
            QAbstractButton* answer = box->button(QMessageBox::Yes);
            if (!answer) answer = box->button(QMessageBox::Ok);
            if (answer) answer->click();
            else box->reject();
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog || pressing) return;
        QLineEdit* file = nullptr;
        for (QLineEdit* e : dialog->findChildren<QLineEdit*>())
            if (e->objectName() == "filename") file = e;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!file || !buttons || !on_dialog(file, ++shown)) {
            dialog->reject();
            return;
        }
        // Pressed from the event loop: the boxes it opens are answered here.
        pressing = true;
        QTimer::singleShot(0, dialog, [&pressing, ok = buttons->button(QDialogButtonBox::Ok)] {
            ok->click();
            pressing = false;
        });
    });
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    poll.start();
    stuck.start(5000);
    const bool accepted = printer.Setup_Dialog();
    EXPECT_GT(shown, 0) << "the printer dialog was not seen";
    return accepted;
}

// A file named in the printer dialog that the sheet could not be saved to
// is refused there, by the rule of the sheet's save, with its cause, and the
// dialog stays open; nothing at the name is opened, made or removed (a pipe
// would hold the program until something read it). A link to a file not
// there yet is accepted and kept, and the sheet goes where it points.
TEST(Printer, ThePrinterDialogRefusesAFileTheSheetCannotBeSavedTo) {
    plat::Printer printer;
    if (!printer.To_File()) GTEST_SKIP() << "a printer is installed: the sheets go to it";
    views::Use_Package_Files(printer);
    const temp_names::Fresh_Folder folder("printer_dialog_targets");
    const fs::path& dir = folder.Path;
    for (const file_targets::Target& t : file_targets::Refused()) {
        SCOPED_TRACE(t.Name);
        const fs::path target = dir / t.File;
        ASSERT_TRUE(t.Make(target));
        // A reader on a pipe, so that a writer's open would not wait for good.
        const int reader = ::open(target.c_str(), O_RDONLY | O_NONBLOCK);
        const test_guards::On_Exit close_reader([reader] {
            if (reader >= 0) ::close(reader);
        });
        const std::string before = file_targets::Look(target);
        const std::vector<std::string> names = file_targets::Names(dir);
        std::vector<std::string> messages;
        int shown = 0;
        const bool accepted = Run_Printer_Dialog(
            printer,
            [&](QLineEdit* file, int times) {
                shown = times;
                file->setText(QString::fromStdString(target.string()));
                return times == 1;
            },
            &messages);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(shown, 2);  // still open after the refusal
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::string(t.Cause) + "\n" + target.string() + "\nPlease choose a different file name.");
        EXPECT_EQ(file_targets::Look(target), before);
        EXPECT_EQ(file_targets::Names(dir), names);
        folder.Empty();
    }
    const fs::path link = dir / "link.pdf";
    fs::create_symlink("new.pdf", link);
    EXPECT_TRUE(Run_Printer_Dialog(printer, [&](QLineEdit* file, int) {
        file->setText(QString::fromStdString(link.string()));
        return true;
    }));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(file_targets::Names(dir), (std::vector<std::string>{"link.pdf"}));
    printer.Page().Line(1440, 1440, 6440, 4440, 0);
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Pdf_Pages(Bytes(dir / "new.pdf")), 1);
}

// A long name that the folder takes passes the printer dialog, and the
// sheet goes there.
TEST(Printer, ThePrinterDialogTakesALongNameTheFolderTakes) {
    plat::Printer printer;
    if (!printer.To_File()) GTEST_SKIP() << "a printer is installed: the sheets go to it";
    views::Use_Package_Files(printer);
    const temp_names::Fresh_Folder folder("printer_dialog_long_name");
    const fs::path chosen = folder.Path / (std::string(246, 'c') + ".pdf");
    std::vector<std::string> messages;
    EXPECT_TRUE(Run_Printer_Dialog(
        printer,
        [&](QLineEdit* file, int) {
            file->setText(QString::fromStdString(chosen.string()));
            return true;
        },
        &messages));
    EXPECT_EQ(messages, std::vector<std::string>{});
    printer.Page().Line(1440, 1440, 6440, 4440, 0);
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(Pdf_Pages(Bytes(chosen)), 1);
    EXPECT_EQ(file_targets::Names(folder.Path), std::vector<std::string>{chosen.filename().string()});
}

// The printer dialog offers the file chosen in it last, never the temporary
// file the last sheet was drawn into (a sheet accepted so would end up in
// the temporary folder).
TEST(Printer, ThePrinterDialogOffersTheFileChosenInItNotTheSheetsTemporaryFile) {
    plat::Printer printer;
    if (!printer.To_File()) GTEST_SKIP() << "a printer is installed: the sheets go to it";
    views::Use_Package_Files(printer);
    const temp_names::Fresh_Folder folder("printer_dialog_file");
    const fs::path& dir = folder.Path;
    const std::string chosen = (dir / "chosen.pdf").string();
    EXPECT_TRUE(Run_Printer_Dialog(printer, [&](QLineEdit* file, int) {
        file->setText(QString::fromStdString(chosen));
        return true;
    }));
    // Asked, the name would be cancelled (and the sheet kept).
    printer.Ask_File_Name = [](const std::string&) { return std::optional<std::string>(); };
    printer.Page().Line(1440, 1440, 6440, 4440, 0);
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(Pdf_Pages(Bytes(chosen)), 1);
    std::string offered;
    Run_Printer_Dialog(printer, [&](QLineEdit* file, int) {
        offered = file->text().toStdString();
        return false;
    });
    EXPECT_EQ(offered, chosen);
}

// The curves' widths on the PDF sheet: 1, 2 and 3 printer pixels are drawn
// as wide as on a printer of 480 dots per inch (3, 6 and 9 twips), so a
// reader tells them apart as on paper; dotted lines keep their widths too.
TEST_F(PdfPrinter, PenWidthsStandApartAsOnAPrinter) {
    plat::Surface& p = printer.Page();
    for (int w = 1; w <= 3; ++w) {
        p.Draw_Width = w;
        p.Line(1440, 1440 * w, 1440 + 5000, 1440 * w, 0);
    }
    p.Draw_Width = 1;
    script.Answer_Input((dir / "widths.pdf").string());
    ASSERT_EQ(printer.End_Doc(), std::nullopt);
    const std::vector<double> widths = pdf_sheet::Line_Widths(Bytes(dir / "widths.pdf"));
    EXPECT_EQ(widths, (std::vector<double>{3, 6, 9}));
}

// The marks of torvik's phase diagram (rings of radius 10 and 5 printer
// pixels at the start and the Poincare points) and the separatrix's dots on
// printers of 300 and 600 dots per inch, and on the PDF file as on paper at
// 480, like the pens: wide enough to read, the two rings apart.
TEST_F(PdfPrinter, PhaseMarksAndDotsAreSizedAsOnAPrinter) {
    pdf_sheet::Expect_Phase_Marks<views::Print_Set>(m, targets, 10, 5);
}

}  // namespace
