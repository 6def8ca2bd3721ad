// The sweep of a program with a frequency scan: its engine on a small window
// without a screen, and its window run tick by tick.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "dialogs.hpp"
#include "numbers.hpp"
#include "param_rows.hpp"
#include "plots_view.hpp"
#include "settings_dialog.hpp"
#include "program_fixture.hpp"
#include "sweep.hpp"
#include "sweep_window.hpp"
#include "temp_names.hpp"

namespace sweep_tests {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = PI / 180;

// What the engine draws and says, without a screen.
struct Recorder : analysis::Sweep_Canvas {
    struct Line {
        double F1, Deg1, F2, Deg2;
    };
    std::map<analysis::Sweep_Label, std::string> Labels;
    std::vector<Line> Lines;
    int Beeps = 0, Stops = 0;
    void Ampl_Line(double f1, double d1, double f2, double d2, Color, int) override { Lines.push_back({f1, d1, f2, d2}); }
    void Show_Label(analysis::Sweep_Label which, const std::string& text) override { Labels[which] = text; }
    void Jump_Beep() override { ++Beeps; }
    void Sweeping_Stopped() override { ++Stops; }
};

// The engine with a program's rules on a window of eight columns, 1.3 to
// 2.1, a tenth each. `Program` names the Model and the Rules, and clears
// what its state holds beyond the angle and velocity for a pendulum at rest.
template <class Program>
struct Engine : ::testing::Test {
    Engine() {
        m.Init_Defaults();
        m.Set_Colors();
        S.Sweep_Left = 1.3f;
        S.Sweep_Right = 2.1f;
        S.Sweep_Pixels = 8;
        e.Half_W = e.Half_H = e.H = 100;
        e.Uniform_Rate = 0.01;
        e.Prepare(c);
    }
    // A scan starting at column k in the direction dir.
    void Start(int k, int dir) {
        e.Set_Freq(1.3 + 0.1 * k);
        e.Start_Sweep(dir);
        ASSERT_EQ(e.Pixel_Index, k);
        c = Recorder{};
    }
    // A period end at rest, steady against the rest state, whose last turn
    // reached `turn` radians.
    void Rest_Period_End(double turn) {
        S.Period_Count = 0;
        S.Angle = 0;
        S.Velocity = 0;
        Program::At_Rest(S);
        S.Turn_Amplitude = static_cast<Single>(turn);
        e.Period_Point(c);
    }
    test_guards::Separator_Guard separator_{'.'};
    Shared_State S;
    typename Program::Model m{S};
    typename Program::Rules rules;
    analysis::Sweep_Engine e{m, rules};
    Recorder c;
};

// A program's sweep window, loaded with the settings of the moment; its loop
// runs one step a tick, as fast as it can, and stops at the end of a scan.
template <class Program, class Model, class Sweep>
struct Window : program_tests::Program_Fixture<Program, Model> {
    Sweep& Open() {
        window = this->program.Make_Sweep(this->m, this->targets);
        window->Show();
        auto& w = static_cast<Sweep&>(*window);
        w.Event_Interval_Ms = 0;
        w.Check_Display->Set_Checked(false);
        w.On_Sweep_End = [&w] { w.Stop_Loop(); };
        if (Unpaced) w.Step_Pace_Us = 0;
        return w;
    }
    // Runs the loop until it stops (a scan at its end), at most `steps` steps.
    static void Run(Sweep& w, long steps) {
        w.Go_Click();
        for (long n = 0; w.Running() && n < steps; ++n) w.Loop_Tick();
        if (w.Running()) w.Go_Click();
    }
    // A whole scan of the window up from 1.35 (the start spun down twenty
    // steps) to its end, then down to its other end.
    void Scan_Up_And_Down(Sweep& w) {
        for (int i = 0; i < 20; ++i) w.Spin_Start(-1);
        ASSERT_NEAR(this->S.Drive_Freq, 1.35, 1e-9);
        w.Up_Click();
        Run(w, 5000000);
        ASSERT_FALSE(w.Engine().Sweeping);
        w.Down_Click();
        Run(w, 5000000);
        ASSERT_FALSE(w.Engine().Sweeping);
    }
    // Each column k of the window up to `last`, with its frequency and the
    // amplitudes recorded up and down there: f(k, W, up, down).
    template <class F>
    void Each_Column(int last, F&& f) const {
        const Shared_State& st = this->S;
        const double step = (static_cast<double>(st.Sweep_Right) - st.Sweep_Left) / st.Sweep_Pixels;
        for (int k = 0; k <= last; ++k) {
            const size_t c = static_cast<size_t>(k);
            f(k, st.Sweep_Left + k * step, st.Ampl_Up[c], st.Ampl_Down[1][c]);
        }
    }
    // A window of four columns, 1.9 .. 2.1 (0.05 a column), scanned up from
    // 1.95 to its end.
    Sweep& Scan_Small_Window() {
        this->S.Sweep_Pixels = 4;
        Sweep& w = Open();
        this->S.Sweep_Pixels = 4;
        for (int i = 0; i < 6; ++i) w.Spin_Left(+1);
        w.Spin_Start(-1);
        w.Up_Click();
        Run(w, 2000000);
        return w;
    }
    // The data file of that window with the curves set here, byte for byte
    // (a point under the comma too), through a temporary file that does not
    // stay; Cancel in the name box writes nothing, and a folder as the
    // target fails with its message, keeping the file and the curves.
    void Expect_Small_Window_Data_File(Sweep& w, const plat::Dialog_Script& script, const std::string& name);
    // Whether the window's own pace of the steps is taken away.
    bool Unpaced = false;
    std::unique_ptr<views::Sweep_Window> window;
};

// A velocity typed in the settings, a scan that carries the frequency away
// from the one it was typed at, and a view restarted once the window is
// left: the view runs the velocity the settings hold, in units of the
// natural frequency, and its panel shows that one.
template <class Program, class Model>
void Expect_Restart_After_Scan_Runs_The_Typed_Velocity(program_tests::Program_Fixture<Program, Model>& f) {
    Shared_State& S = f.S;
    S.Velocity0_Text = " 0.5";
    ASSERT_TRUE(f.m.Apply_Settings());
    const double typed_at = S.Drive_Freq;
    S.Form_Code = "Pl";
    std::unique_ptr<views::Sweep_Window> w = f.program.Make_Sweep(f.m, f.targets);
    ASSERT_NE(w, nullptr);
    w->Show();
    // A uniform scan to the farther end of the window.
    w->Mode_Click(false);
    w->Engine().Uniform_Rate = 0.02;
    w->Step_Pace_Us = 0;
    w->On_Sweep_End = [&w] { w->Stop_Loop(); };
    if (S.Drive_Freq - S.Sweep_Left > S.Sweep_Right - S.Drive_Freq)
        w->Down_Click();
    else
        w->Up_Click();
    w->Go_Click();
    for (long n = 0; w->Running() && n < 1000000; ++n) w->Loop_Tick();
    ASSERT_FALSE(w->Running());
    ASSERT_GT(std::fabs(S.Drive_Freq - typed_at), 0.2);
    w->Close_Click();
    EXPECT_EQ(S.Velocity0_Text, " 0.5");

    auto view = f.program.Make_Plots(f.m, f.targets);
    view->Show();
    view->Restart_Click();
    EXPECT_NEAR(S.Velocity * S.Drive_Freq, 0.5, 1e-12);
    for (const views::Live_View::Param_Label& p : view->Param_Labels())
        if (p.Row.Value == views::Param_Value::Velocity) {
            EXPECT_NEAR(num::read_plain(p.Value->Text()), 0.5, 1e-9);
        }
}

// Each end of the window spun as far as it goes, a uniform scan from beside
// it to it, and the window closed: the ends, and the frequency the model runs
// after the scan, lie within `low` .. `high`, the frequencies the program's
// Settings admit, and Settings' OK takes the settings the scan left, the
// model at the frequency they name.
template <class Program, class Model>
void Expect_Scans_Stay_Within_The_Settings(program_tests::Program_Fixture<Program, Model>& f, double low,
                                           double high) {
    Shared_State& S = f.S;
    for (int dir : {+1, -1}) {
        SCOPED_TRACE(dir > 0 ? "up to the right end" : "down to the left end");
        std::unique_ptr<views::Sweep_Window> w = f.program.Make_Sweep(f.m, f.targets);
        ASSERT_NE(w, nullptr);
        w->Show();
        w->Mode_Click(false);
        w->Step_Pace_Us = 0;
        w->On_Sweep_End = [&w] { w->Stop_Loop(); };
        for (int i = 0; i < 500; ++i) {
            if (dir > 0)
                w->Spin_Right(+1);
            else
                w->Spin_Left(-1);
        }
        EXPECT_GE(static_cast<double>(S.Sweep_Left), low);
        EXPECT_LE(static_cast<double>(S.Sweep_Right), high);
        for (int i = 0; i < 1000; ++i) w->Spin_Start(dir);
        w->Engine().Uniform_Rate = 0.02;
        if (dir > 0)
            w->Up_Click();
        else
            w->Down_Click();
        w->Go_Click();
        for (long n = 0; w->Running() && n < 1000000; ++n) w->Loop_Tick();
        ASSERT_FALSE(w->Running());
        const double reached = S.Drive_Freq;
        EXPECT_NEAR(reached, dir > 0 ? S.Sweep_Right : S.Sweep_Left, 0.05);
        w->Close_Click();
        EXPECT_GE(S.Drive_Freq, low);
        EXPECT_LE(S.Drive_Freq, high);

        // A new initial angle, so that OK takes every setting again.
        plat::Dialog_Script script;
        std::unique_ptr<views::Settings_Dialog> settings = f.program.Make_Settings(f.m);
        settings->Show();
        const std::vector<views::Setting_Row>& rows = settings->Layout().Rows;
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k].Text == &Shared_State::Angle0_Text) settings->Box(static_cast<int>(k))->Set_Text(" 10");
        settings->OK_Click();
        for (const plat::Shown_Dialog& d : script.Shown) ADD_FAILURE() << d.Title << ": " << d.Text;
        EXPECT_FALSE(settings->isVisible());
        EXPECT_NEAR(S.Drive_Freq, reached, 1e-3);
        EXPECT_DOUBLE_EQ(S.Angle0, 10 * PI / 180);
    }
}

// A folder of the test's own holding an older "curves.dat", the file a
// sweep's data are stored to; removed with what is in it.
struct Data_Target {
    explicit Data_Target(const std::string& name, const char* old_text = "old")
        : folder(name), dir(folder.Path.string()), path(dir + "/curves.dat") {
        std::ofstream(path) << old_text;
    }
    // The file's bytes as they stand.
    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // How many entries the folder holds: 1 when no temporary stayed behind.
    long Entries() const { return std::distance(std::filesystem::directory_iterator(dir), {}); }
    temp_names::Fresh_Folder folder;
    std::string dir, path;
};

template <class Program, class Model, class Sweep>
void Window<Program, Model, Sweep>::Expect_Small_Window_Data_File(Sweep& w, const plat::Dialog_Script& script,
                                                                  const std::string& name) {
    this->S.Ampl_Up = {0.1f, 0.3f, 97.46f, 95.1f, 0};
    this->S.Ampl_Down[1] = {0, 0, 96.04f, 94.96f, 93.3f};
    const Data_Target target(name);
    w.Ask_Data_Path = [&] { return std::optional<std::string>(target.path); };
    {
        test_guards::Separator_Guard comma{','};
        w.Store_Data_Click();
    }
    EXPECT_TRUE(script.Shown.empty());
    EXPECT_EQ(target.Bytes(),
              "Quality factor =  18.1\r\n"
              "Amplitude of the axis =  15.0\r\n"
              "Frequency     Amplit. Up    Ampl. Down    Phase Lag Up  Phase Lag Dw\r\n"
              " 1.9           .1            0             0             0\r\n"
              " 1.95          .3            0             0             0\r\n"
              " 2             97.5          96            0             0\r\n"
              " 2.05          95.1          95            0             0\r\n"
              " 2.1           0             93.3          0             0\r\n");
    EXPECT_EQ(target.Entries(), 1);
    const std::string written = target.Bytes();
    w.Ask_Data_Path = [] { return std::optional<std::string>(); };
    w.Store_Data_Click();
    EXPECT_TRUE(script.Shown.empty());
    EXPECT_EQ(target.Bytes(), written);
    w.Ask_Data_Path = [&] { return std::optional<std::string>(target.dir); };
    w.Store_Data_Click();
    ASSERT_EQ(script.Shown.size(), 1u);
    EXPECT_EQ(script.Shown[0].Title, "Save data");
    EXPECT_NE(script.Shown[0].Text.find("You can try to save data once more."), std::string::npos);
    EXPECT_EQ(target.Bytes(), written);
    EXPECT_EQ(target.Entries(), 1);
    EXPECT_EQ(this->S.Curves_Drawn, TRUE_FLAG);
}

}  // namespace sweep_tests
