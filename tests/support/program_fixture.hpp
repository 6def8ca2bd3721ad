// One program with its model on the defaults and colours, the windows'
// services and the targets its windows open, under the decimal point '.':
// the ground every window and dialog test of a program stands on.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "dialogs.hpp"
#include "example_file.hpp"
#include "examples_dialog.hpp"
#include "form.hpp"
#include "model_fixture.hpp"
#include "picture.hpp"
#include "print_layout.hpp"
#include "recording_surface.hpp"
#include "sheet_printer.hpp"
#include "targets.hpp"
#include "test_guards.hpp"

namespace program_tests {

// What `base` holds, as its own class T; none (and `base` dropped) when it
// holds another.
template <class T, class B>
std::unique_ptr<T> Own_As(std::unique_ptr<B> base) {
    T* own = dynamic_cast<T*>(base.get());
    if (own) base.release();
    return std::unique_ptr<T>(own);
}

template <class Program, class Model>
struct Program_Fixture : ::testing::Test {
    // `speed`, when given, is the pace the state holds before the defaults
    // are read; `form_code`, when given, the window last shown.
    explicit Program_Fixture(std::optional<int> speed = std::nullopt, const char* form_code = "Tl") {
        m.Ui = &ui;
        if (speed) S.Speed = static_cast<Integer>(*speed);
        m.Init_Defaults();
        m.Set_Colors();
        if (form_code) S.Form_Code = form_code;
    }
    ~Program_Fixture() override { m.Ui = nullptr; }
    // The settings a user types and accepts: frequency, amplitude and the
    // initial state, with or without friction.
    void Settings(const char* freq, const char* ampl, const char* angle0, const char* vel0, bool friction = true) {
        Type_Settings(S, m, freq, ampl, angle0, vel0, friction);
    }
    void Accept(const Typed& t) { program_tests::Accept(S, m, t); }
    // The shipped example of that name chosen in the Examples window as a
    // user chooses it (its set, its row, O&K), from the sets beside the test
    // binary: the settings applied and the window code "Ex".
    void Choose_Shipped_Example(const std::string& name) {
        const QString here = QDir::currentPath();
        QDir::setCurrent(QCoreApplication::applicationDirPath());
        auto examples = program.Make_Examples(m);
        examples->Show();
        bool chosen = false;
        for (auto set : {&views::Examples_Dialog::Basic_Click, &views::Examples_Dialog::Extended_Click}) {
            (examples.get()->*set)();
            const auto& records = examples->Set().Records;
            for (size_t i = 0; i < records.size() && !chosen; ++i) {
                if (records[i].Name != name) continue;
                examples->List1->Set_List_Index(static_cast<int>(i));
                examples->OK_Click();
                chosen = true;
            }
            if (chosen) break;
        }
        QDir::setCurrent(here);
        EXPECT_TRUE(chosen) << "no shipped example" << name;
        EXPECT_EQ(S.Form_Code, "Ex") << name;
    }
    // The program's Syst, as its own class T, shown.
    template <class T>
    std::unique_ptr<T> Syst_As() {
        auto s = Own_As<T>(program.Make_Syst(m, targets));
        EXPECT_NE(s, nullptr);
        if (s) s->Show();
        return s;
    }
    // The program's pendulum picture for `dial` on `hidden`, as its own
    // class T, its scale set.
    template <class T, class Surface, class Dial>
    std::unique_ptr<T> Picture_As(Surface& hidden, const Dial& dial) {
        auto p = Own_As<T>(program.Make_Pendulum_Picture(S, hidden, [] {}, dial));
        if (p) p->Setup_Scale();
        return p;
    }
    // The view shown again after another of the program's windows wrote `code`.
    void Come_Back(plat::Form& view, const char* code) {
        plat::Form other;
        other.Show();
        S.Form_Code = code;
        view.Show();
    }

    test_guards::Separator_Guard separator_{'.'};
    Program program;
    Shared_State S;
    Model m{S};
    plat::Qt_Ui_Services ui;
    views::Targets targets;
};

// The program's dialogs, with the messages they show caught by a script.
template <class Program, class Model>
struct Dialogs_Fixture : Program_Fixture<Program, Model> {
    Dialogs_Fixture() : Program_Fixture<Program, Model>(std::nullopt, nullptr) {}
    // Whether a message with this text and title was shown.
    bool Shown(const std::string& text, const std::string& title) const {
        return std::any_of(script.Shown.begin(), script.Shown.end(),
                           [&](const plat::Shown_Dialog& d) { return d.Text == text && d.Title == title; });
    }
    // The program's Examples window, shown.
    auto Open_Examples() {
        auto examples = this->program.Make_Examples(this->m);
        examples->Show();
        return examples;
    }
    // An example made in the Examples window from the state as it stands,
    // named `name` and its comment ended: the set's new last record.
    template <class Examples>
    analysis::Example_Record Create_Example(Examples& examples, const char* name) {
        script.Answer(plat::Msg_Answer::Yes);
        script.Answer_Input(name);
        examples.Create_Click();
        examples.OK_Click();  // ends the comment
        return examples.Set().Records.back();
    }
    // The set saved under the title "Mine" ("Save" asks first) and read back
    // from `file`; none when it does not read.
    template <class Examples>
    analysis::Example_Set Save_Mine(Examples& examples, const char* file, const analysis::Example_Format& format) {
        script.Answer(plat::Msg_Answer::Yes);
        script.Answer_Input("Mine");
        examples.Save_Click();
        analysis::Example_Set back;
        if (!analysis::Examples_Read_File(file, format, false, back).ok()) ADD_FAILURE() << file << " does not read";
        return back;
    }
    // An example made from the state a run reached, the set saved to `file`
    // ("Save" asks first) and read back with the program's own format: the
    // whole set comes back, the new example last, and chosen it starts at
    // the velocity the run had reached.
    template <class Examples>
    void Expect_Run_Kept(Examples& examples, const char* file, const analysis::Example_Format& format) {
        const Shared_State& state = this->S;
        const double velocity = state.Velocity * state.Drive_Freq;
        Create_Example(examples, "Run");
        const analysis::Example_Set back = Save_Mine(examples, file, format);
        ASSERT_EQ(back.Records.size(), examples.Set().Records.size());
        EXPECT_EQ(back.Records.back().Name, " Run");
        Choose_Last(examples);
        EXPECT_EQ(state.Form_Code, "Ex");
        EXPECT_NEAR(state.Velocity0 * state.Drive_Freq, velocity, 1e-6);
    }
    // The set's last example chosen with OK.
    template <class Examples>
    static void Choose_Last(Examples& examples) {
        examples.List1->Set_List_Index(static_cast<int>(examples.Set().Records.size()) - 1);
        examples.OK_Click();
    }
    plat::Dialog_Script script;
};

// A program's Print dialog over `Base` (a fixture of that program), printing
// to a recorded sheet.
template <class Base, class Print_Set>
struct Print_Dialog : Base {
    Print_Dialog() {
        auto printer = std::make_unique<test_printers::Sheet_Printer>();
        sheet = &printer->Sheet;
        dlg = std::make_unique<Print_Set>(this->m, this->targets, std::move(printer));
    }
    ~Print_Dialog() override { dlg->Hide(); }
    // Shown, its sizes in pixels.
    void Open() {
        dlg->Show();
        dlg->Unit_Click(analysis::UNIT_PIXEL);
    }
    // A width in pixels for so many periods, as typed and left.
    void Width(const char* pixels, const char* periods) {
        dlg->Text_Scal->Set_Text(periods);
        dlg->Scale_Lost_Focus();
        dlg->Text_Width->Set_Text(pixels);
        dlg->Size_Lost_Focus(analysis::Size_Box::Width);
    }
    // The line of parameter values on the sheet, or none.
    std::string Printed_Values() const {
        for (const plat::Drawn& d : sheet->Ops)
            if (d.kind == plat::Drawn::Text && d.text.rfind("(", 0) == 0) return d.text;
        return std::string();
    }
    // The data file a printing run writes, whole: the name box answered with
    // `path` (what stood there removed first) through the base's script of
    // the dialogs; the file goes after.
    std::string Written_File(const std::string& path) {
        std::filesystem::remove(path);
        dlg->Check_Write->Set_Checked(true);
        this->script.Answer_Input(path);
        dlg->Go_Click();
        std::string text;
        {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::filesystem::remove(path);
        return text;
    }
    // The same file line by line.
    std::vector<std::string> Written_Rows(const std::string& path) {
        std::istringstream in(Written_File(path));
        std::vector<std::string> rows;
        for (std::string line; std::getline(in, line);) rows.push_back(line);
        return rows;
    }
    // Nothing of the write at `path` was left beside it: no file whose name
    // runs on from the file's own and a point.
    static void Expect_No_Temporary_Of(const std::string& path) {
        const std::filesystem::path file(path);
        const std::string name = file.filename().string() + ".";
        for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
            EXPECT_EQ(e.path().filename().string().find(name), std::string::npos) << e.path();
    }
    plat::Recording_Surface* sheet = nullptr;
    std::unique_ptr<Print_Set> dlg;
};

// The item of a window's menus with this caption, run; a failure when the
// window has none.
inline void Run_Menu_Item(QWidget* form, const QString& text) {
    for (QAction* a : form->findChildren<QAction*>())
        if (a->text() == text) return a->trigger();
    ADD_FAILURE() << "no menu item " << text.toStdString();
}

// How many pixels of a picture have colour c.
inline int Pixels_Of(const plat::Picture* p, Color c) {
    const QImage& img = p->Image();
    const QColor q = plat::To_QColor(c);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == q;
    return n;
}

// A fresh folder holding copies of shipped files from beside the test
// binary, the current directory while it lives; removed with what is in it.
struct Example_Folder {
    Example_Folder(const std::string& prefix, std::initializer_list<const char*> files) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / (prefix + "_XXXXXX")).string();
        dir = ::mkdtemp(pattern.data());
        const fs::path bin = QCoreApplication::applicationDirPath().toStdString();
        for (const char* f : files) fs::copy_file(bin / f, dir / f);
        cwd = std::make_unique<test_guards::Directory_Guard>(dir);
    }
    ~Example_Folder() {
        cwd.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    Example_Folder(const Example_Folder&) = delete;
    Example_Folder& operator=(const Example_Folder&) = delete;
    std::filesystem::path dir;
    std::unique_ptr<test_guards::Directory_Guard> cwd;
};

}  // namespace program_tests
