// What the angle axes of a program's Plots, Energy and Phase read at their
// ends on the smallest custom scale Options take (half a degree), on one
// degree and on a usual scale, and on the automatic scale of a pendulum at
// rest or swinging a fraction of a degree: whole degrees from one degree up,
// the angle of the graph's edge where whole degrees would read 0.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "energy_view.hpp"
#include "extreme_labels.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "program_fixture.hpp"

namespace program_tests {

// One scale of the table: the custom angle (degrees) or the automatic scale,
// the start angle (the other settings at rest), and what each view reads,
// "top / zero / foot" ("right end / centre" on Phase, whose angle axis has
// no label at its left end).
struct Axis_Case {
    const char* What;
    bool Custom;
    double Custom_Deg;
    const char* Angle0;
    const char* Plots;
    const char* Energy;
    const char* Phase;
};

// Each case on a fresh Plots, Energy and Phase, from `at_rest` (no drive,
// no start) with the case's start angle; Phase reads its labels right end
// first ("right / left" where a program labels both ends).
template <class Fixture>
void Expect_Angle_Axis_Ends(Fixture& f, const Typed& at_rest, std::initializer_list<Axis_Case> cases) {
    Shared_State& S = f.S;
    const auto axis = [](std::initializer_list<const plat::Label*> labels) {
        std::string t;
        for (const plat::Label* l : labels) t += (t.empty() ? "" : " / ") + l->Text();
        return t;
    };
    for (const Axis_Case& c : cases) {
        SCOPED_TRACE(c.What);
        Typed start = at_rest;
        start.Angle0 = c.Angle0;
        f.Accept(start);
        S.Auto_Scale_On = c.Custom ? FALSE_FLAG : TRUE_FLAG;
        S.Custom_Max_Angle = static_cast<Single>(c.Custom_Deg * S.Pi / 180);
        S.Custom_Max_Velocity = 1;
        S.Form_Code = "St";
        auto plots = f.program.Make_Plots(f.m, f.targets);
        plots->Show();
        EXPECT_EQ(axis({plots->Label_Ang, plots->Label_Zero, plots->Label_AngN}), c.Plots) << "Plots";
        plots->Hide();
        S.Form_Code = "St";
        auto energy = f.program.Make_Energy(f.m, f.targets);
        energy->Show();
        EXPECT_EQ(axis({energy->Label_Max_Ang, energy->Label_Zero, energy->Label_Min_Ang}), c.Energy) << "Energy";
        energy->Hide();
        S.Form_Code = "St";
        auto phase = f.program.Make_Phase(f.m, f.targets);
        phase->Show();
        EXPECT_EQ(axis({phase->Label_Ang, phase->Label_Zero}), c.Phase) << "Phase";
        phase->Hide();
    }
}

// The printed angle figure (1) and phase diagram (4) of a pendulum at rest
// (`at_rest`), through the program's print window on a recorded sheet, on
// the smallest custom scale Options take and on the automatic one: their
// angle axes print `custom` or `automatic` at the top end and its negation
// at the foot (the phase diagram at its right and left ends), never 0. A
// program whose figures keep the pre-run's scales prints its floor on both.
template <class Print_Set, class Fixture>
void Expect_Printed_Angle_Ends(Fixture& f, const Typed& at_rest, const std::string& custom,
                               const std::string& automatic) {
    plat::Dialog_Script script;
    for (const bool is_custom : {true, false}) {
        SCOPED_TRACE(is_custom ? "custom scales" : "automatic scales");
        Rest_On_Small_Scales(f, at_rest, is_custom);
        const std::string end = is_custom ? custom : automatic;
        auto printer = std::make_unique<test_printers::Sheet_Printer>();
        const plat::Recording_Surface& sheet = printer->Sheet;
        Print_Set print(f.m, f.targets, std::move(printer));
        print.Show();
        print.Text_Scal->Set_Text("1");
        print.Scale_Lost_Focus();
        for (const int figure : {analysis::FIG_ANGLE, analysis::FIG_PHASE}) {
            SCOPED_TRACE(figure);
            print.Figure_Option_Click(figure);
            const size_t from = sheet.Ops.size();
            print.Go_Click();
            std::vector<std::string> numbers;
            for (size_t i = from; i < sheet.Ops.size(); ++i) {
                const plat::Drawn& d = sheet.Ops[i];
                if (d.kind == plat::Drawn::Text && Numbers_Only(d.text)) numbers.push_back(d.text);
            }
            const auto printed = [&numbers](const std::string& t) {
                return std::find(numbers.begin(), numbers.end(), t) != numbers.end();
            };
            std::string all;
            for (const std::string& t : numbers) all += " '" + t + "'";
            EXPECT_TRUE(printed(end)) << end << " among" << all;
            EXPECT_TRUE(printed("-" + end)) << "-" << end << " among" << all;
            EXPECT_FALSE(printed("0.0"));
            print.Eject_Click();
        }
        print.Hide();
    }
}

}  // namespace program_tests
