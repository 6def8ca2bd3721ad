// A program's Phase view on a fixture of the program, loaded at speed 20,
// shown and run tick by tick.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <string>

#include "model_module.hpp"
#include "program_fixture.hpp"

namespace program_tests {

// However little room the angle graph of a Phase view gets, a period keeps
// two rows and three columns: `ticks` ticks from rest make one whole period
// and the state stays finite.
template <class Phase>
void Expect_Two_Rows_At_Least(Phase& phase, const Shared_State& S, int ticks) {
    phase.Set_Periods(24);
    phase.Available_Height = 3;
    phase.Phase_Layout();
    EXPECT_EQ(phase.Rows_Per_Period, 2);
    EXPECT_EQ(phase.Columns_Per_Period, 3);
    phase.Phase_Rest_Click();
    for (int i = 0; i < ticks; ++i) phase.Tick();
    EXPECT_EQ(S.Period_Count, 1);
    EXPECT_NEAR(S.Drive_Phase, 2 * std::numbers::pi, 1e-9);
    EXPECT_TRUE(std::isfinite(S.Angle));
}

// A spin of a setting text, pressed five times from two steps short of a
// limit of the program's Settings (the frequency by 0.01, Q by 0.1): it
// stops at the limit, `End`, beeps at each of the three presses refused
// there, and leaves a setting the model takes.
struct Text_Spin {
    std::string Shared_State::*Text;
    const char* From;
    int Dir;
    const char* End;
};
template <class Phase>
void Expect_Text_Spins_Stop(Phase& phase, Shared_State& S, model::Model_Module& m,
                            std::initializer_list<Text_Spin> spins) {
    for (const Text_Spin& t : spins) {
        SCOPED_TRACE(std::string(t.From) + (t.Dir > 0 ? " up" : " down"));
        plat::Dialog_Script script;
        phase.Freq_Step = 0.01;
        phase.Q_Step = 0.1;
        S.*t.Text = t.From;
        for (int k = 0; k < 5; ++k) {
            if (t.Text == &Shared_State::Q_Text)
                phase.Spin_Qual(t.Dir);
            else
                phase.Spin_Freq(t.Dir);
        }
        EXPECT_EQ(S.*t.Text, t.End);
        EXPECT_EQ(script.Beeps, 3);
        EXPECT_TRUE(m.Apply_Settings());
    }
}

// With the extended angle range the automatic scale covers the frame the
// phase plane shows: over `ticks` ticks of a pendulum turning over, every
// point of its trajectory stands within the plane (a pixel of rounding
// aside), and its widest reaches beyond a half turn's place, filling the
// plane.
template <class Phase>
void Expect_Turns_Within_The_Extended_Plane(Phase& phase, int ticks) {
    int widest = 0;
    for (int i = 0; i < ticks; ++i) {
        phase.Tick();
        widest = std::max(widest, std::abs(phase.Plane_X));
    }
    EXPECT_GT(widest / phase.Angle_Scale, std::numbers::pi) << "no point beyond a half turn";
    EXPECT_LE(widest, phase.Plane_Half_Width + 1);
    EXPECT_GT(widest, 3 * phase.Plane_Half_Width / 4);
}

// `Probe` is the program's view with its protected procedures in reach.
template <class Program, class Model, class Probe>
struct Phase_Fixture : Program_Fixture<Program, Model> {
    Phase_Fixture() : Program_Fixture<Program, Model>(20) {}
    // The view shown (again) after another window; `code`, when given, is
    // what that window wrote.
    void Show(const char* code = nullptr) {
        if (!phase) phase = std::make_unique<Probe>(this->m, this->program, this->targets);
        plat::Form other;
        other.Show();
        if (code) this->S.Form_Code = code;
        phase->Show();
    }
    // New settings, as the Settings dialog leaves them.
    void Settings_Left(const Typed& t) {
        this->Accept(t);
        this->S.Form_Code = "St";
    }
    // Ticks through n drive periods, at most Tick_Limit ticks each.
    void Run_Periods(int n) {
        for (int k = 0; k < n; ++k) {
            const Integer p = this->S.Period_Count;
            for (int i = 0; i < Tick_Limit && this->S.Period_Count == p; ++i) phase->Tick();
        }
    }
    void Run_Period() { Run_Periods(1); }
    static int Count(const plat::Picture* p, Color c) { return Pixels_Of(p, c); }
    // The pixels of the bob's path (colour c) in the trajectory window, each
    // checked to stand on the circle of radius r about the axis.
    int Path_On_Circle(Color c, int r) const {
        const plat::Picture* p = phase->Pic_Trace;
        const int hw = p->Pixel_Width() / 2, hh = p->Pixel_Height() / 2;
        int path = 0;
        for (int y = -hh; y <= hh; ++y)
            for (int x = -hw; x <= hw; ++x)
                if (p->Point(x, y) == c) {
                    ++path;
                    EXPECT_NEAR(std::hypot(x, y), r, 1.5) << x << " " << y;
                }
        return path;
    }
    int Tick_Limit = 10000;
    std::unique_ptr<Probe> phase;
};

}  // namespace program_tests
