// The system printer with no printer installed: each ejected sheet becomes a
// PDF file at 1440 dots per inch under the name the user chooses.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QRegularExpression>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "dialogs.hpp"
#include "print_dialog.hpp"
#include "printer.hpp"
#include "support/pdf_sheet.hpp"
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

TEST_F(PdfPrinter, CancelDropsTheSheetAndAFailedSaveChangesNothing) {
    // Cancel in the name box: nothing written, nothing left behind.
    Figure(1440);
    script.Answer_Input(std::nullopt);
    EXPECT_EQ(printer.End_Doc(), std::nullopt);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 1);  // only tmp
    EXPECT_EQ(Temporary_Files(), 0u);

    // A name that is a folder: the error, and the folder as it was.
    fs::create_directory(dir / "busy.pdf");
    std::ofstream(dir / "busy.pdf" / "keep") << "kept";
    Figure(1440);
    script.Answer_Input((dir / "busy.pdf").string());
    EXPECT_TRUE(printer.End_Doc().has_value());
    EXPECT_TRUE(fs::is_directory(dir / "busy.pdf"));
    EXPECT_EQ(Bytes(dir / "busy.pdf" / "keep"), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);  // tmp and busy.pdf
    EXPECT_EQ(Temporary_Files(), 0u);
}

TEST_F(PdfPrinter, ASaveCutShortKeepsTheOldFile) {
    // The save fails half-way (the file size limit is reached while the
    // sheet is copied to its place, as on a full disk): the error, and the
    // old file as it was.
    std::ofstream(dir / "old.pdf") << "old";
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    const test_guards::On_Exit restore([old_limit, old_handler] {
        ::setrlimit(RLIMIT_FSIZE, &old_limit);
        std::signal(SIGXFSZ, old_handler);
    });
    printer.Ask_File_Name = [&](const std::string&) {
        const rlimit small{200, old_limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
        return std::optional<std::string>((dir / "old.pdf").string());
    };
    Figure(1440);
    const std::optional<std::string> error = printer.End_Doc();
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(Bytes(dir / "old.pdf"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);  // tmp and old.pdf
    EXPECT_EQ(Temporary_Files(), 0u);
}

// The print window on the system printer: two figures go on one sheet, and
// Eject makes one PDF of one page.
TEST_F(PdfPrinter, ThePrintWindowStacksFiguresOnOneSheet) {
    Shared_State S;
    model::Torvik_Model m{S};
    m.Init_Defaults();
    m.Set_Colors();
    views::Targets targets;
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
    Shared_State S;
    model::Torvik_Model m{S};
    m.Init_Defaults();
    m.Set_Colors();
    views::Targets targets;
    pdf_sheet::Expect_Phase_Marks<views::Print_Set>(m, targets, 10, 5);
}

}  // namespace
