// The launcher's window: hover focus and highlight, quitting and the close
// box, the dial's timer, and starting the programs from the launcher's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "envelope.hpp"
#include "support/window_bounds.hpp"

namespace fs = std::filesystem;

namespace {

// Creates a new, uniquely named directory under the system temporary folder; mkdtemp needs the
// trailing six X's and replaces them in place, so the pattern is kept in a writable string.
fs::path Make_Folder(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "_XXXXXX")).string();
    return ::mkdtemp(pattern.data());
}

// An executable shell script that leaves `marker` behind when it runs.
void Write_Stand_In(const fs::path& file, const fs::path& marker) {
    // The marker's path is single-quoted in the script, so the file appears only if this very copy
    // runs; that is how a test tells two same-named programs apart.
    std::ofstream(file) << "#!/bin/sh\necho started > '" << marker.string() << "'\n";
    // owner_all gives the owner read, write and execute, which is what lets the file be started as
    // a program.
    fs::permissions(file, fs::perms::owner_all);
}

// Each test gets its own temporary folder as the launcher's folder, a dialog script that records
// every box shown, and a shown window; `script` is declared before `window`, so it is built before
// the window and outlives it.
struct Launcher : ::testing::Test {
    Launcher() {
        launcher::Set_Launcher_Folder(folder.string());
        // Quitting only bumps this counter, so a test can count how many of the quit paths
        // actually asked to end.
        window.Ui().On_End_Program = [this] { ++ended; };
        window.Show();
    }
    // Undoes what tests change: the launcher folder, the working directory (one test moves it) and
    // the folder itself; the error_code overload keeps a failed removal from throwing in a
    // destructor.
    ~Launcher() override {
        launcher::Set_Launcher_Folder({});
        QDir::setCurrent(QString::fromStdString(cwd.string()));
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    plat::Color Caption_Color(int i) const {
        return plat::From_QColor(window.Button(i)->palette().color(QPalette::ButtonText));
    }
    plat::Color Title_Color(int i) const {
        return plat::From_QColor(window.Title_Label(i)->palette().color(QPalette::WindowText));
    }
    // sendEvent delivers the move synchronously at local point (3, 3), so the hover handling has
    // finished when this returns.
    static void Move_Over(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    static void Press_Key(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &press);
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const plat::Shown_Dialog& d : script.Shown) out.push_back(d.Text);
        return out;
    }

    // Taken at construction, before any test moves the working directory, so the destructor can
    // restore it.
    fs::path cwd = fs::current_path();
    fs::path folder = Make_Folder("launcher_test");
    plat::Dialog_Script script;
    launcher::Envelope window;
    int ended = 0;
};

// The window's buttons, titles and dial lie inside it at its opening size,
// at its smallest and larger.
TEST_F(Launcher, EveryControlLiesInsideTheWindow) { program_tests::Expect_Inside_At_Sizes(window, "launcher"); }

TEST_F(Launcher, StartsWithTheDialRunningAndNoWarning) {
    EXPECT_EQ(window.Caption(), "Veltrane");
    EXPECT_TRUE(window.Timer_Osc().Enabled());
    EXPECT_EQ(window.Timer_Osc().Interval(), 30);
    EXPECT_TRUE(script.Shown.empty());
    EXPECT_EQ(window.Button(0)->Caption(), "&1");
    EXPECT_EQ(window.Button(6)->Caption(), "&7");
    EXPECT_EQ(window.Button(7)->Caption(), "&Quit");
    EXPECT_EQ(window.Title_Label(4)->Text(), "Pendulum with the Vertically Driven Pivot");
    EXPECT_EQ(window.Title_Label(7)->Text(), "Quit the Program");
    // The needle stands at its start, white on black, inside the picture.
    EXPECT_EQ(window.Dial_Picture().Needle().Angle, 2.0f);
    // Element 0 of the corners at the start angle 2.0 is the needle's tip; its pixel must be
    // white.
    const auto tip = launcher::Needle_Corners(window.Dial_Picture().Geometry(), 2.0f)[0];
    EXPECT_EQ(window.Pic_Osc()->Point(tip.X, tip.Y), 0xFFFFFFu);
    // The point mirrored across the vertical axis is black, so the white comes from the needle and
    // not from the background.
    EXPECT_EQ(window.Pic_Osc()->Point(-tip.X, tip.Y), 0u);
}

TEST_F(Launcher, HoveringFocusesAButtonHighlightsItAndShowsItsInfo) {
    // Over the fifth button itself and over its title: the same.
    for (QWidget* target : {static_cast<QWidget*>(window.Button(4)), static_cast<QWidget*>(window.Title_Label(4))}) {
        // Hovering title 0 first puts focus back on button 0, so both passes of the loop start
        // from the same state.
        Move_Over(window.Title_Label(0));
        ASSERT_EQ(window.Focused_Button(), 0);
        Move_Over(target);
        EXPECT_EQ(window.Focused_Button(), 4);
        EXPECT_EQ(Caption_Color(4), 0x0000FFu);  // red
        EXPECT_EQ(Title_Color(4), 0x00FFFFu);    // yellow
        EXPECT_EQ(window.Info_Label()->Text(),
                  "Oscillations and revolutions of a rigid pendulum excited kinematically by a vertical "
                  "sinusoidal  motion of the pivot. ");
        // The one before lost its highlight.
        EXPECT_EQ(Caption_Color(0), 0xFF0000u);  // blue
        EXPECT_EQ(Title_Color(0), 0xFFFFFFu);    // white
    }
    // Leaving it for Quit restores blue and white, and shows Quit's text.
    Move_Over(window.Button(7));
    EXPECT_EQ(Caption_Color(4), 0xFF0000u);
    EXPECT_EQ(Title_Color(4), 0xFFFFFFu);
    EXPECT_EQ(window.Info_Label()->Text(), "\n\nExit the program.");
}

// Esc acts only on the Quit button, and it ends the program just as a click on Quit does; neither
// asks a question. Only the close box asks.
TEST_F(Launcher, QuitAndEscOnQuitEndAtOnceTheCloseBoxAsks) {
    Press_Key(window.Button(4), Qt::Key_Escape);  // Esc on a program button: nothing
    EXPECT_EQ(ended, 0);
    Press_Key(window.Button(7), Qt::Key_Escape);
    EXPECT_EQ(ended, 1);
    window.Button(7)->click();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(script.Shown.empty());  // no question on either way

    // The answer is queued before close() because the question is asked during the close; with
    // Cancel the window stays up and `ended` stays at 2.
    script.Answer(plat::Msg_Answer::Cancel);
    window.close();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Text, "Do you really mean to exit the program?");
    EXPECT_EQ(script.Shown[0].Title, "Oscillations");
    EXPECT_EQ(script.Shown[0].Icon, plat::Msg_Icon::Question);
    EXPECT_EQ(script.Shown[0].Buttons, plat::Msg_Buttons::OK_Cancel);

    script.Answer(plat::Msg_Answer::OK);
    window.close();
    EXPECT_EQ(ended, 3);
}

TEST_F(Launcher, MinimisingStopsTheDialAndRestoringGoesOnWhereItStopped) {
    // Ten ticks move the needle down from its start of 2.0, so the angle can be compared after
    // minimising and restoring.
    for (int i = 0; i < 10; ++i) window.Timer_Osc().Fire();
    const float angle = window.Dial_Picture().Needle().Angle;
    EXPECT_LT(angle, 2.0f);
    window.showMinimized();
    EXPECT_FALSE(window.Timer_Osc().Enabled());
    window.showNormal();
    EXPECT_TRUE(window.Timer_Osc().Enabled());
    EXPECT_EQ(window.Dial_Picture().Needle().Angle, angle);
    window.Timer_Osc().Fire();
    EXPECT_LT(window.Dial_Picture().Needle().Angle, angle);
}

TEST_F(Launcher, EachButtonStartsItsProgramByAbsolutePathAndMinimises) {
    std::vector<std::string> started;
    bool minimised_at_start = false, timer_at_start = true;
    // Records each start and the window's state at that moment, which proves it was minimised and
    // its timer stopped before the program started; returning true reports success, so no box
    // appears.
    window.Start_Process = [&](const std::string& path) {
        started.push_back(path);
        minimised_at_start = window.isMinimized();
        timer_at_start = window.Timer_Osc().Enabled();
        return true;
    };
    const char* names[] = {"pendulum", "torvik", "quadrel", "latvane", "dravik", "lenvar", "spirel"};
    for (int i = 0; i < 7; ++i) {
        // Each click minimises the window, so it is restored before the next button is clicked.
        window.showNormal();
        window.Button(i)->click();
        ASSERT_EQ(started.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(started.back(), (folder / names[i]).string());
        EXPECT_TRUE(minimised_at_start) << names[i];
        EXPECT_FALSE(timer_at_start) << names[i];
        EXPECT_TRUE(window.isMinimized()) << names[i];
    }
    // A click on a program's title starts it too.
    window.showNormal();
    // The title starts its program on a button release, so only a release event is sent here.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), window.Title_Label(2)->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.Title_Label(2), &release);
    EXPECT_EQ(started.back(), (folder / "quadrel").string());
    EXPECT_TRUE(script.Shown.empty());
}

TEST_F(Launcher, AProgramThatCannotStartGetsItsOwnNotFoundBox) {
    // Nothing in the folder but a torvik that is no executable.
    std::ofstream(folder / "torvik") << "not a program\n";
    // Read and write only, with no execute bit: torvik exists but cannot be started, and it gets
    // the same not-found box as the six missing files. Note the two spaces around the name in that
    // text.
    fs::permissions(folder / "torvik", fs::perms::owner_read | fs::perms::owner_write);
    const char* names[] = {"pendulum", "torvik", "quadrel", "latvane", "dravik", "lenvar", "spirel"};
    for (int i = 0; i < 7; ++i) {
        script.Shown.clear();
        window.Button(i)->click();
        ASSERT_EQ(script.Shown.size(), 1u) << names[i];
        EXPECT_EQ(script.Shown[0].Text, std::string("File  ") + names[i] + "  not found!");
        EXPECT_EQ(script.Shown[0].Title, "Veltrane");
        EXPECT_EQ(script.Shown[0].Icon, plat::Msg_Icon::Exclamation);
        // The window is back and its dial runs again.
        EXPECT_FALSE(window.isMinimized()) << names[i];
        EXPECT_TRUE(window.Timer_Osc().Enabled()) << names[i];
    }
}

TEST_F(Launcher, TheProgramBesideTheLauncherStartsNotOneOnThePath) {
    // A torvik earlier on PATH, and one beside the launcher.
    const fs::path on_path = Make_Folder("launcher_path");
    Write_Stand_In(on_path / "torvik", on_path / "ran");
    Write_Stand_In(folder / "torvik", folder / "ran");
    const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The PATH folder is put first, so a lookup by bare name would find its torvik before any
    // other.
    setenv("PATH", (on_path.string() + ":" + old_path).c_str(), 1);
    // The launcher's own folder is not the current directory either.
    QDir::setCurrent(QString::fromStdString(on_path.string()));

    window.Button(1)->click();

    // The program runs as a separate process, so the test polls for its marker every 20 ms, for up
    // to 10 seconds.
    QElapsedTimer waited;
    waited.start();
    while (!fs::exists(folder / "ran") && waited.elapsed() < 10000) QThread::msleep(20);
    // PATH is restored before the checks, so later tests see the original value.
    setenv("PATH", old_path.c_str(), 1);
    EXPECT_TRUE(fs::exists(folder / "ran"));
    EXPECT_FALSE(fs::exists(on_path / "ran"));
    EXPECT_TRUE(script.Shown.empty());
    EXPECT_TRUE(window.isMinimized());
    std::error_code ec;
    // The fixture removes only its own folder, so the extra PATH folder is removed here.
    fs::remove_all(on_path, ec);
}

}  // namespace
