// What the angle and velocity axes of a program's Plots, Energy and Phase
// read at their ends on the smallest custom scale Options take (half a
// degree), on one degree and on a usual scale, and on the automatic scale
// of a pendulum at rest, swinging a fraction of a degree or started a
// hundredth or a ten-thousandth of a degree off the bottom: the view's own
// number where it reads other than 0 (whole degrees from one degree up), the
// value at the graph's edge where it would read 0; and how those numbers
// stand on screen, under the decimal point and the decimal comma: inside
// their frames, the ends of one axis in one size that is easy to read, in
// one spelling.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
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

// One scale of the table: the custom angle (degrees; the custom velocity 1)
// or the automatic scale, the start angle (the other settings at rest), and
// what each view reads, "top / zero / foot" on an angle axis ("right end /
// centre" on Phase, whose angle axis has no label at its left end) and "top
// / foot" on a velocity axis; each view first skips `Skip` drive periods
// where that is not 0.
struct Axis_Case {
    const char* What;
    bool Custom;
    double Custom_Deg;
    const char* Angle0;
    const char* Plots;
    const char* Energy;
    const char* Phase;
    const char* Plots_Velocity;
    const char* Phase_Velocity;
    int Skip = 0;
};

// Each case on a fresh Plots, Energy and Phase, from `at_rest` (no drive,
// no start) with the case's start angle, typed and read with the decimal
// point and again with the decimal comma; Phase reads its labels right end
// first ("right / left" where a program labels both ends). Every end and
// zero stands inside its graph's frame (Expect_Inside_Frame), and the ends
// of each axis stand in one font of 7 points at least.
template <class Fixture>
void Expect_Axis_Ends(Fixture& f, const Typed& at_rest, std::initializer_list<Axis_Case> cases) {
    Shared_State& S = f.S;
    const auto axis = [](std::initializer_list<const plat::Label*> labels) {
        std::string t;
        for (const plat::Label* l : labels) t += (t.empty() ? "" : " / ") + l->Text();
        return t;
    };
    const auto inside = [](std::initializer_list<const plat::Label*> labels, const QWidget* window, const char* what) {
        for (const plat::Label* l : labels) Expect_Inside_Frame(l, window, what);
    };
    const auto alike = [](std::initializer_list<const plat::Label*> ends, const char* what) {
        const double points = (*ends.begin())->font().pointSizeF();
        for (const plat::Label* l : ends) {
            EXPECT_GE(l->font().pointSizeF(), 7) << what << " '" << l->Text() << "'";
            EXPECT_EQ(l->font().pointSizeF(), points) << what << " '" << l->Text() << "'";
        }
    };
    const auto skip = [&S](views::Live_View& view, int periods) {
        if (periods == 0) return;
        S.Skip_Periods = periods;
        view.Command_Skip->click();
    };
    for (const char separator : {'.', ','}) {
        test_guards::Separator_Guard guard{separator};
        std::deque<std::string> texts;
        const auto local = [&](const char* t) -> const char* {
            if (!t) return nullptr;
            std::string s = t;
            std::replace(s.begin(), s.end(), '.', separator);
            return texts.emplace_back(s).c_str();
        };
        for (const Axis_Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (separator == ',' ? ", decimal comma" : ""));
            // Every setting as the user of the separator types it, those the
            // case leaves as they stand.
            const auto typed = [&](const char* t, const std::string& held) { return local(t ? t : held.c_str()); };
            const Typed start{typed(at_rest.Freq, S.Freq_Text), typed(at_rest.Ampl, S.Ampl_Text),
                              typed(at_rest.Debalance, S.Debalance_Text), typed(at_rest.Q, S.Q_Text),
                              local(c.Angle0), typed(at_rest.Velocity0, S.Velocity0_Text), at_rest.Friction};
            f.Accept(start);
            S.Auto_Scale_On = c.Custom ? FALSE_FLAG : TRUE_FLAG;
            S.Custom_Max_Angle = static_cast<Single>(c.Custom_Deg * S.Pi / 180);
            S.Custom_Max_Velocity = 1;
            S.Form_Code = "St";
            auto plots = f.program.Make_Plots(f.m, f.targets);
            plots->Show();
            skip(*plots, c.Skip);
            EXPECT_EQ(axis({plots->Label_Ang, plots->Label_Zero, plots->Label_AngN}), local(c.Plots)) << "Plots";
            EXPECT_EQ(axis({plots->Label_Vel, plots->Label_Vel_Neg}), local(c.Plots_Velocity)) << "Plots velocity";
            inside({plots->Label_Ang, plots->Label_Zero, plots->Label_AngN, plots->Label_Vel, plots->Label_Vel_Neg},
                   plots.get(), "Plots");
            alike({plots->Label_Ang, plots->Label_AngN}, "Plots");
            alike({plots->Label_Vel, plots->Label_Vel_Neg}, "Plots velocity");
            plots->Hide();
            S.Form_Code = "St";
            auto energy = f.program.Make_Energy(f.m, f.targets);
            energy->Show();
            skip(*energy, c.Skip);
            EXPECT_EQ(axis({energy->Label_Max_Ang, energy->Label_Zero, energy->Label_Min_Ang}), local(c.Energy))
                << "Energy";
            inside({energy->Label_Max_Ang, energy->Label_Zero, energy->Label_Min_Ang}, energy.get(), "Energy");
            alike({energy->Label_Max_Ang, energy->Label_Min_Ang}, "Energy");
            energy->Hide();
            S.Form_Code = "St";
            auto phase = f.program.Make_Phase(f.m, f.targets);
            phase->Show();
            skip(*phase, c.Skip);
            EXPECT_EQ(axis({phase->Label_Ang, phase->Label_Zero}), local(c.Phase)) << "Phase";
            EXPECT_EQ(axis({phase->Label_Vel, phase->Label_Vel_Neg}), local(c.Phase_Velocity)) << "Phase velocity";
            inside({phase->Label_Ang, phase->Label_Zero, phase->Label_Vel, phase->Label_Vel_Neg}, phase.get(), "Phase");
            // The angle axis's "0" at its centre, or its left end where a
            // program names both ends.
            alike({phase->Label_Ang, phase->Label_Zero}, "Phase");
            alike({phase->Label_Vel, phase->Label_Vel_Neg}, "Phase velocity");
            phase->Hide();
        }
    }
}

// One start of the printed table: the scales (the smallest custom ones
// Options take, or the automatic ones), the start angle (the other settings
// at rest), and the number each axis prints at its upper (right) end; the
// lower (left) end prints it negated.
struct Printed_Case {
    const char* What;
    bool Custom;
    const char* Angle0;
    std::string Angle, Velocity;
};

// The printed angle figure (1), velocity figure (2) and phase diagram (4)
// from `at_rest` with each case's start, through the program's print window
// on a recorded sheet: the angle axes print the case's angle at their
// upper end and its negation at their lower one, the velocity axes its
// velocity, and no end reads 0. A program whose figures keep the pre-run's
// scales prints its own on both kinds of scale.
template <class Print_Set, class Fixture>
void Expect_Printed_Axis_Ends(Fixture& f, const Typed& at_rest, std::initializer_list<Printed_Case> cases) {
    plat::Dialog_Script script;
    for (const Printed_Case& c : cases) {
        SCOPED_TRACE(c.What);
        Typed start = at_rest;
        start.Angle0 = c.Angle0;
        Rest_On_Small_Scales(f, start, c.Custom);
        auto printer = std::make_unique<test_printers::Sheet_Printer>();
        const plat::Recording_Surface& sheet = printer->Sheet;
        Print_Set print(f.m, f.targets, std::move(printer));
        print.Show();
        print.Text_Scal->Set_Text("1");
        print.Scale_Lost_Focus();
        for (const int figure : {analysis::FIG_ANGLE, analysis::FIG_VELOCITY, analysis::FIG_PHASE}) {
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
            std::vector<std::string> ends;
            if (figure != analysis::FIG_VELOCITY) ends.push_back(c.Angle);
            if (figure != analysis::FIG_ANGLE) ends.push_back(c.Velocity);
            for (const std::string& end : ends) {
                EXPECT_TRUE(printed(end)) << end << " among" << all;
                EXPECT_TRUE(printed("-" + end)) << "-" << end << " among" << all;
            }
            EXPECT_FALSE(printed("0.0"));
            EXPECT_FALSE(printed("0.00"));
            print.Eject_Click();
        }
        print.Hide();
    }
}

}  // namespace program_tests
