// The program's end with an edited example set, over the program's
// Program_Fixture: a test binary includes this once and instantiates the
// suite with its fixture. The questions on the way out are real boxes,
// answered with real keys and clicks as a user gives them; only the file box
// is the test's own (it returns a name, or nothing for Cancel).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "examples_dialog.hpp"
#include "events.hpp"
#include "form.hpp"
#include "harmonics_window.hpp"
#include "options_dialog.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_fixture.hpp"
#include "program_windows.hpp"
#include "settings_dialog.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"

namespace program_tests {

// What the user does with a box: a button, Esc, or the window's close
// request.
enum class Box_Act { Yes, No, OK, Cancel, Esc, Close };

// One box the user expects (a piece of its text or its title) and what the
// user does with it. An optional step is passed over when the box is
// another (the exit question of the programs that ask one).
struct Box_Step {
    std::string Box;
    Box_Act Act;
    bool Optional = false;
};

// Answers the message and input boxes as they come up, step by step. A box
// the steps do not expect is recorded and left by its Cancel, No or OK, so
// that a test fails instead of waiting.
class Box_User {
public:
    explicit Box_User(std::vector<Box_Step> steps) : steps_(steps.begin(), steps.end()) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start(1);
    }
    bool Done() const { return steps_.empty(); }
    std::vector<std::string> Seen;        // every box met, in order, once an action
    std::vector<std::string> Unexpected;  // boxes no step expected

private:
    static std::string Text_Of(QWidget* w) {
        QString t;
        if (auto* m = qobject_cast<QMessageBox*>(w)) t = m->windowTitle() + " | " + m->text();
        else if (auto* i = qobject_cast<QInputDialog*>(w)) t = i->windowTitle() + " | " + i->labelText();
        t.remove(QChar(0x200B));  // the breaks a long word may take
        return t.toStdString();
    }
    static void Press_Esc(QWidget* box) {
        box->activateWindow();
        plat::Do_Events();
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != box) target = box;
        QTest::keyClick(target, Qt::Key_Escape);
    }
    static QAbstractButton* Button(QWidget* box, Box_Act act) {
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            switch (act) {
                case Box_Act::Yes: return m->button(QMessageBox::Yes);
                case Box_Act::No: return m->button(QMessageBox::No);
                case Box_Act::OK: return m->button(QMessageBox::Ok);
                case Box_Act::Cancel: return m->button(QMessageBox::Cancel);
                default: return nullptr;
            }
        }
        auto* buttons = box->findChild<QDialogButtonBox*>();
        if (!buttons) return nullptr;
        if (act == Box_Act::OK) return buttons->button(QDialogButtonBox::Ok);
        if (act == Box_Act::Cancel) return buttons->button(QDialogButtonBox::Cancel);
        return nullptr;
    }
    static void Do(QWidget* box, Box_Act act) {
        if (act == Box_Act::Esc) return Press_Esc(box);
        if (act == Box_Act::Close) {
            box->close();
            return;
        }
        if (QAbstractButton* b = Button(box, act)) b->click();
        else ADD_FAILURE() << "no such button on " << Text_Of(box);
    }
    void Look() {
        if (busy_) return;
        QWidget* box = QApplication::activeModalWidget();
        if (!qobject_cast<QMessageBox*>(box) && !qobject_cast<QInputDialog*>(box)) return;
        busy_ = true;
        const std::string text = Text_Of(box);
        Seen.push_back(text);
        while (!steps_.empty() && steps_.front().Optional && text.find(steps_.front().Box) == std::string::npos)
            steps_.pop_front();
        if (!steps_.empty() && text.find(steps_.front().Box) != std::string::npos) {
            const Box_Act act = steps_.front().Act;
            steps_.pop_front();
            Do(box, act);
        } else {
            Unexpected.push_back(text);
            steps_.clear();
            for (Box_Act way : {Box_Act::Cancel, Box_Act::No, Box_Act::OK})
                if (QAbstractButton* b = Button(box, way)) {
                    b->click();
                    break;
                }
        }
        busy_ = false;
    }

    std::deque<Box_Step> steps_;
    QTimer timer_;
    bool busy_ = false;
};

using Folder_Texts = std::map<std::string, std::string>;

// Every file of the folder, whole.
inline Folder_Texts Folder_Files(const std::filesystem::path& dir) {
    Folder_Texts files;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()].assign(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The custom set with one example more, made in the Examples window and not
// saved; the window hidden again, as the user leaves it.
inline void Edit_Custom_Set(views::Examples_Dialog& examples) {
    plat::Dialog_Script script;
    examples.Show();
    examples.Custom_Click();
    script.Answer(plat::Msg_Answer::No);  // the initial conditions as they are
    script.Answer_Input("Mine");
    examples.Create_Click();
    examples.Set_Comment_Text("Kept on the way out");
    examples.OK_Click();  // ends the comment
    examples.Cancel_Click();
}

// The file box as the test answers it, one answer a call.
inline void Answer_File_Boxes(views::Examples_Dialog& examples, std::deque<std::optional<std::string>>& answers) {
    examples.File_Box = [&answers](bool, const std::string&) -> std::optional<std::string> {
        if (answers.empty()) {
            ADD_FAILURE() << "a file box no case expected";
            return std::nullopt;
        }
        std::optional<std::string> a = answers.front();
        answers.pop_front();
        return a;
    };
}

// The enabled items of a window's menus that may end the program: "&Quit",
// and the exits (some leave only the window).
inline std::vector<QAction*> Quit_Items(QWidget* form) {
    std::vector<QAction*> items;
    for (QAction* a : form->findChildren<QAction*>())
        if ((a->text() == "&Quit" || a->text() == "E&xit" || a->text() == "&Exit") && a->isEnabled())
            items.push_back(a);
    return items;
}

template <class Fixture>
struct Quit_Cases : Fixture {};

TYPED_TEST_SUITE_P(Quit_Cases);

namespace quit_texts {
inline const std::string EXIT = "Exit |";  // the exit question's title
inline const std::string SAVE = "Do you want to save the updated set of examples in a file?";
inline const std::string DIFFERENT = "in a different file";
inline const std::string NAME = "Type in the box below a name for the new set of examples";
inline const std::string FAILED = "You can try to save examples in another file.";
}  // namespace quit_texts

// Quit with an edited custom set, then Cancel or Esc at any question on the
// way out: the program goes on, with the set as it was in memory (still
// marked unsaved, the same records) and every file of its folder as it was.
// Esc on a question that has only Yes and No answers nothing: the question
// waits. Afterwards the way out still saves the set and ends.
TYPED_TEST_P(Quit_Cases, CancelOnTheWayOutKeepsTheEditedSet) {
    using namespace quit_texts;
    const std::string stem = this->program.Examples().File_Stem;
    const std::string f1 = stem + "1.dat", f2 = stem + "2.dat", f3 = stem + "3.dat";
    Example_Folder folder("quit_" + stem, {f1.c_str(), f2.c_str(), f3.c_str()});
    views::Program_Windows windows(this->m, this->program);
    ASSERT_TRUE(windows.Has(views::Window_Id::Examples));
    int ended = 0;
    this->ui.On_End_Program = [&] { ++ended; };
    views::Examples_Dialog& examples = windows.Examples();
    Edit_Custom_Set(examples);
    ASSERT_TRUE(examples.Set_Changed());
    ASSERT_EQ(examples.Set().Path, f3);
    const analysis::Example_Set before = examples.Set();
    const Folder_Texts files = Folder_Files(folder.dir);

    // Whether the program asks before it ends (quadrel, dravik, lenvar).
    bool asks = false;
    {
        std::deque<std::optional<std::string>> file_boxes = {std::nullopt};
        Answer_File_Boxes(examples, file_boxes);
        Box_User user({{EXIT, Box_Act::Cancel, true}, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::Yes}});
        this->m.Quit_Program();
        asks = !user.Seen.empty() && user.Seen.front().rfind(EXIT, 0) == 0;
    }
    ASSERT_EQ(ended, 0);
    const Box_Step exit_ok{EXIT, Box_Act::OK, true};
    const std::string elsewhere = (folder.dir / "elsewhere.dat").string();
    const std::string no_folder = (folder.dir / "no such folder" / "mine.dat").string();
    struct Case {
        std::string name;
        bool needs_exit_question;
        std::vector<Box_Step> steps;
        std::deque<std::optional<std::string>> file_boxes;
    };
    const std::vector<Case> cases = {
        {"Cancel in the exit question", true, {{EXIT, Box_Act::Cancel}}, {}},
        {"Esc in the exit question", true, {{EXIT, Box_Act::Esc}}, {}},
        {"Cancel in the Save Examples As box",
         false,
         {exit_ok, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::Yes}},
         {std::nullopt}},
        {"Esc and the close request on both questions, then Cancel in the file box",
         false,
         {exit_ok,
          {SAVE, Box_Act::Esc},
          {SAVE, Box_Act::Close},
          {SAVE, Box_Act::Yes},
          {DIFFERENT, Box_Act::Esc},
          {DIFFERENT, Box_Act::Close},
          {DIFFERENT, Box_Act::Yes}},
         {std::nullopt}},
        {"Esc in the name box of the set written over",
         false,
         {exit_ok, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::No}, {NAME, Box_Act::Esc}},
         {}},
        {"Cancel in the name box of the set written over",
         false,
         {exit_ok, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::No}, {NAME, Box_Act::Cancel}},
         {}},
        {"Esc in the name box of a new file",
         false,
         {exit_ok, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::Yes}, {NAME, Box_Act::Esc}},
         {elsewhere}},
        {"A failed write, then Cancel in the file box",
         false,
         {exit_ok, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::Yes}, {NAME, Box_Act::OK}, {FAILED, Box_Act::OK}},
         {no_folder, std::nullopt}},
    };
    for (const Case& c : cases) {
        if (c.needs_exit_question && !asks) continue;
        SCOPED_TRACE(c.name);
        std::deque<std::optional<std::string>> file_boxes = c.file_boxes;
        Answer_File_Boxes(examples, file_boxes);
        {
            Box_User user(c.steps);
            this->m.Quit_Program();
            EXPECT_TRUE(user.Done()) << "a question the user expected did not come";
            for (const std::string& u : user.Unexpected) ADD_FAILURE() << "unexpected: " << u;
        }
        EXPECT_TRUE(file_boxes.empty());
        EXPECT_EQ(ended, 0) << "the program ended";
        EXPECT_TRUE(examples.Set_Changed());
        EXPECT_EQ(examples.Set(), before);
        EXPECT_TRUE(Folder_Files(folder.dir) == files) << "a file was written";
    }

    // The way out still saves the set, written over its own file, and ends.
    std::deque<std::optional<std::string>> none;
    Answer_File_Boxes(examples, none);
    {
        Box_User user({exit_ok, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::No}, {NAME, Box_Act::OK}});
        this->m.Quit_Program();
        EXPECT_TRUE(user.Done());
        EXPECT_TRUE(user.Unexpected.empty());
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(examples.Set_Changed());
    const std::string written = Folder_Files(folder.dir)[f3];
    EXPECT_NE(written, files.at(f3));
    EXPECT_NE(written.find("\" Mine\""), std::string::npos);
    EXPECT_NE(written.find("\"Kept on the way out\""), std::string::npos);
    this->ui.On_End_Program = nullptr;
}

// Every way to the program's end (the Quit items of every window, the
// title's quit button, Esc on it, and the close requests of the windows that
// quit) offers the edited set before anything ends, and a Cancel on the way
// keeps the program running with the set.
TYPED_TEST_P(Quit_Cases, EveryWayOutOffersTheEditedSet) {
    using namespace quit_texts;
    const std::string stem = this->program.Examples().File_Stem;
    const std::string f1 = stem + "1.dat", f2 = stem + "2.dat", f3 = stem + "3.dat";
    Example_Folder folder("quit_ways_" + stem, {f1.c_str(), f2.c_str(), f3.c_str()});
    views::Program_Windows windows(this->m, this->program);
    int ended = 0;
    this->ui.On_End_Program = [&] { ++ended; };
    views::Examples_Dialog& examples = windows.Examples();
    Edit_Custom_Set(examples);
    const analysis::Example_Set before = examples.Set();
    const Folder_Texts files = Folder_Files(folder.dir);

    views::Title_Window& title = windows.Title();
    title.Show();  // built at its first showing
    ASSERT_GT(title.Sections(), 0);
    QAbstractButton* quit_button = title.Button(title.Sections() - 1);
    struct Way {
        std::string name;
        plat::Form* form;  // shown first
        std::function<void()> go;
        bool must_ask;  // false: a close request that may only leave its window
    };
    std::vector<Way> ways = {
        {"the title's quit button", &title, [&] { quit_button->click(); }, true},
        {"Esc on the title's quit button", &title,
         [&] {
             quit_button->setFocus();
             QTest::keyClick(quit_button, Qt::Key_Escape);
         },
         true},
    };
    std::vector<std::pair<std::string, plat::Form*>> forms = {
        {"Title", &title},          {"Syst", &windows.Syst()},         {"Plots", &windows.Plots()},
        {"Energy", &windows.Energy()}, {"Phase", &windows.Phase()},    {"Settings", &windows.Settings()},
        {"Options", &windows.Options()}};
    if (windows.Has(views::Window_Id::Spectr)) forms.push_back({"Spectr", &windows.Spectr()});
    if (plat::Form* own = windows.Extra("Spectr")) forms.push_back({"own Spectr", own});
    if (windows.Has(views::Window_Id::Sweep)) forms.push_back({"Sweep", &windows.Sweep()});
    // The windows whose close request, and those whose "&Quit", is the
    // program's end in every program (and Energy's "E&xit"). Elsewhere an
    // item may only leave its window, or do nothing: then the program goes
    // on, which the case checks as well.
    const std::set<std::string> closing_quits = {"Title", "Settings", "Plots", "Energy", "Phase"};
    const std::set<std::string> quit_items = {"Title", "Syst", "Plots", "Phase"};
    for (const auto& [name, form] : forms) {
        form->Show();  // its menus are built at the first showing
        for (QAction* a : Quit_Items(form))
            ways.push_back({name + "'s " + a->text().toStdString(), form, [a] { a->trigger(); },
                            (a->text() == "&Quit" && quit_items.count(name) > 0) ||
                                (a->text() == "E&xit" && name == "Energy")});
        form->Hide();
        plat::Form* f = form;
        ways.push_back({name + "'s close request", form,
                        [f] {
                            QCloseEvent e;
                            QCoreApplication::sendEvent(f, &e);
                        },
                        closing_quits.count(name) > 0});
    }
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        w.form->Show();
        std::deque<std::optional<std::string>> file_boxes = {std::nullopt};
        Answer_File_Boxes(examples, file_boxes);
        {
            Box_User user({{EXIT, Box_Act::OK, true}, {SAVE, Box_Act::Yes}, {DIFFERENT, Box_Act::Yes}});
            w.go();
            plat::Do_Events();
            if (w.must_ask) {
                EXPECT_TRUE(user.Done()) << "the set was not offered";
            }
            for (const std::string& u : user.Unexpected) ADD_FAILURE() << "unexpected: " << u;
        }
        EXPECT_EQ(ended, 0) << "the program ended";
        EXPECT_TRUE(examples.Set_Changed());
        EXPECT_EQ(examples.Set(), before);
        EXPECT_TRUE(Folder_Files(folder.dir) == files);
        w.form->Hide();
    }
    for (const auto& [name, form] : forms) form->Hide();
    this->ui.On_End_Program = nullptr;
}

REGISTER_TYPED_TEST_SUITE_P(Quit_Cases, CancelOnTheWayOutKeepsTheEditedSet, EveryWayOutOffersTheEditedSet);

}  // namespace program_tests
