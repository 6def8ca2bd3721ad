// The printed sheet at the program's end, typed over the program's
// Program_Fixture: a test binary includes this once and instantiates the
// suite with its fixture. The program runs with its own windows and the
// system printer, which with no printer installed keeps each sheet in a
// temporary file until it is saved under a name; the program's Quit is
// answered as a user answers it.
#pragma once

#include <gtest/gtest.h>

#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>

#include "dialogs.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "printer.hpp"
#include "program_windows.hpp"
#include "support/file_targets.hpp"
#include "support/pdf_sheet.hpp"
#include "test_guards.hpp"

namespace program_tests {

template <class Fixture>
struct Sheet_Cases : Fixture {
    // A folder for the saved sheets and one for the printer's temporary
    // files (TMPDIR), so that a sheet left behind shows.
    Sheet_Cases() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sheet_cases_XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        std::filesystem::create_directory(dir / "tmp");
        const char* old = std::getenv("TMPDIR");
        old_tmpdir = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TMPDIR", (dir / "tmp").c_str(), 1);
    }
    ~Sheet_Cases() override {
        if (old_tmpdir) setenv("TMPDIR", old_tmpdir->c_str(), 1);
        else unsetenv("TMPDIR");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // One figure printed from Plots through the print window, which is closed
    // again: the sheet holds it.
    static void Print_A_Figure(views::Program_Windows& windows, views::Print_Set& print) {
        windows.Plots().Show();
        windows.Links().Print();
        ASSERT_TRUE(print.isVisible());
        print.Go_Click();
        ASSERT_FALSE(print.Geometry().Page_Empty);
        print.Close_Click();
    }
    size_t Temporary_Files() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir / "tmp"), {}));
    }
    std::filesystem::path dir;
    std::optional<std::string> old_tmpdir;
};

TYPED_TEST_SUITE_P(Sheet_Cases);

// A figure printed, the print window closed, then Quit: the sheet is never
// lost on the way out. With a file named in the printer dialog it is
// written there; otherwise the program asks, and Cancel (at the question or
// in the name box) keeps the program and the sheet, Yes saves it, No drops
// it. A Quit while a figure is being printed stops the job first. No
// temporary file is left once the sheet is saved or dropped.
TYPED_TEST_P(Sheet_Cases, TheProgramsEndKeepsThePrintedSheet) {
    namespace fs = std::filesystem;
    int ended = 0;
    bool job_at_end = false;
    views::Program_Windows windows(this->m, this->program);
    if (!windows.Has(views::Window_Id::Print)) return;
    views::Print_Set& print = windows.Print();
    this->ui.On_End_Program = [&] {
        ++ended;
        job_at_end = print.Job_Running();
    };
    plat::Dialog_Script script;
    // The questions of the program's own Quit, with nothing to keep.
    this->m.Quit_Program();
    ASSERT_EQ(ended, 1);
    const size_t exit_questions = script.Shown.size();
    const auto quit = [&](std::vector<plat::Msg_Answer> answers, std::vector<std::optional<std::string>> names) {
        script.Shown.clear();
        for (size_t i = 0; i < exit_questions; ++i) script.Answer(plat::Msg_Answer::OK);
        for (plat::Msg_Answer a : answers) script.Answer(a);
        for (auto& n : names) script.Answer_Input(n);
        ended = 0;
        this->m.Quit_Program();
        plat::Do_Events();
    };
    const auto asked = [&] {
        for (const plat::Shown_Dialog& d : script.Shown)
            if (d.Title == "Print Job" && d.Buttons == plat::Msg_Buttons::Yes_No_Cancel) return true;
        return false;
    };
    const auto print_a_figure = [&] { this->Print_A_Figure(windows, print); };
    const auto expect_kept = [&](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(print.Geometry().Page_Empty);
        EXPECT_EQ(this->Temporary_Files(), 1u);
        // Shown again, the window can still eject it.
        windows.Links().Print();
        EXPECT_TRUE(print.Command_Eject->isEnabled());
        print.Close_Click();
    };
    const auto expect_saved = [&](const fs::path& file) {
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(print.Geometry().Page_Empty);
        const std::string pdf = pdf_sheet::File_Bytes(file);
        EXPECT_EQ(pdf.rfind("%PDF", 0), 0u) << file;
        EXPECT_EQ(this->Temporary_Files(), 0u);
    };

    print_a_figure();
    quit({plat::Msg_Answer::Cancel}, {});
    EXPECT_TRUE(asked());
    expect_kept("Cancel at the question");
    quit({plat::Msg_Answer::Yes}, {std::nullopt});
    expect_kept("Cancel in the name box");
    const fs::path saved = this->dir / "saved.pdf";
    quit({plat::Msg_Answer::Yes}, {saved.string()});
    expect_saved(saved);

    // No: the sheet is dropped and the program ends.
    print_a_figure();
    quit({plat::Msg_Answer::No}, {});
    EXPECT_TRUE(asked());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(this->Temporary_Files(), 0u);

    // A file named in the printer dialog: written there, nothing asked.
    auto* printer = dynamic_cast<plat::Printer*>(&print.Device());
    ASSERT_NE(printer, nullptr);
    if (printer->To_File()) {
        const fs::path named = this->dir / "named.pdf";
        printer->Print_To_File(named.string());
        print_a_figure();
        quit({}, {});
        EXPECT_FALSE(asked());
        expect_saved(named);
    }

    // Quit while a figure is being printed: the job stops first, then the
    // sheet with the figure as far as it was drawn is saved.
    const fs::path during = this->dir / "during.pdf";
    windows.Plots().Show();
    windows.Links().Print();
    bool quit_in_job = false;
    // Quit once two periods are drawn.
    std::function<void()> quit_later = [&] {
        if (print.Job_Running() && std::atoi(print.Label_Time->Text().c_str()) < 2) {
            QTimer::singleShot(1, &print, quit_later);
            return;
        }
        quit_in_job = print.Job_Running();
        quit({plat::Msg_Answer::Yes}, {during.string()});
    };
    QTimer::singleShot(0, &print, quit_later);
    print.Go_Click();
    plat::Do_Events();
    EXPECT_TRUE(quit_in_job);
    EXPECT_FALSE(job_at_end);
    EXPECT_TRUE(asked());
    expect_saved(during);
}

// The program's end saving the sheet onto a name that is no place for it,
// named in the printer dialog or typed after Yes at the question: the
// message says why, the name stays as it was with nothing left beside it,
// the program goes on, and the sheet stays with Eject enabled, to be saved
// under another name.
TYPED_TEST_P(Sheet_Cases, TheProgramsEndRefusesWhatIsNoFileAndKeepsTheSheet) {
    namespace fs = std::filesystem;
    int ended = 0;
    views::Program_Windows windows(this->m, this->program);
    if (!windows.Has(views::Window_Id::Print)) return;
    views::Print_Set& print = windows.Print();
    this->ui.On_End_Program = [&] { ++ended; };
    plat::Dialog_Script script;
    // The questions of the program's own Quit, with nothing to keep.
    this->m.Quit_Program();
    ASSERT_EQ(ended, 1);
    const size_t exit_questions = script.Shown.size();
    // Quit, and the message of a failed save, if one was shown.
    const auto quit = [&](std::vector<plat::Msg_Answer> answers, std::optional<std::string> name) {
        script.Shown.clear();
        for (size_t i = 0; i < exit_questions; ++i) script.Answer(plat::Msg_Answer::OK);
        for (plat::Msg_Answer a : answers) script.Answer(a);
        if (name) script.Answer_Input(name);
        ended = 0;
        this->m.Quit_Program();
        plat::Do_Events();
        for (const plat::Shown_Dialog& d : script.Shown)
            if (d.Title == "Print Job" && d.Icon == plat::Msg_Icon::Exclamation) return d.Text;
        return std::string();
    };
    this->Print_A_Figure(windows, print);
    if (this->HasFatalFailure()) return;
    auto* printer = dynamic_cast<plat::Printer*>(&print.Device());
    ASSERT_NE(printer, nullptr);
    if (!printer->To_File()) return;
    const fs::path folder = this->dir / "targets";
    const std::string failed = "\nThere was a problem printing to your system printer!\n"
                               "The sheet is kept: Eject saves it under another name.";
    for (const file_targets::Target& t : file_targets::Refused()) {
        for (const bool named_in_dialog : {true, false}) {
            SCOPED_TRACE(std::string(t.Name) + (named_in_dialog ? ", named in the printer dialog" : ", typed"));
            fs::create_directory(folder);
            const fs::path target = folder / t.File;
            ASSERT_TRUE(t.Make(target));
            const std::string before = file_targets::Look(target);
            const std::vector<std::string> names = file_targets::Names(folder);
            std::string message;
            if (named_in_dialog) {
                printer->Print_To_File(target.string());
                message = quit({}, std::nullopt);
            } else {
                message = quit({plat::Msg_Answer::Yes}, target.string());
            }
            EXPECT_EQ(message, t.Cause + failed);
            EXPECT_EQ(ended, 0);
            EXPECT_EQ(file_targets::Look(target), before);
            EXPECT_EQ(file_targets::Names(folder), names);
            EXPECT_FALSE(print.Geometry().Page_Empty);
            EXPECT_EQ(this->Temporary_Files(), 1u);
            windows.Links().Print();
            EXPECT_TRUE(print.Command_Eject->isEnabled());
            print.Close_Click();
            fs::remove_all(folder);
        }
    }
    const fs::path saved = this->dir / "saved.pdf";
    EXPECT_EQ(quit({plat::Msg_Answer::Yes}, saved.string()), "");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pdf_sheet::File_Bytes(saved).rfind("%PDF", 0), 0u);
    EXPECT_EQ(this->Temporary_Files(), 0u);
}

REGISTER_TYPED_TEST_SUITE_P(Sheet_Cases, TheProgramsEndKeepsThePrintedSheet,
                            TheProgramsEndRefusesWhatIsNoFileAndKeepsTheSheet);

}  // namespace program_tests
