// The numbers every window of a program shows at the extremes it reaches:
// the settings at the ends Settings admit, starts at the widest angle and
// velocity its model takes (states its own long runs reach), and long skips.
// In every window each label that shows numbers shows them whole, inside
// its own box, in a font of 5 points at least, clear of the other labels,
// and never a number stopped at a 16- or 32-bit limit or one that is not
// finite; the Phase and Plots scale labels name the extents of the state.
#pragma once

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>

#include "energy_view.hpp"
#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "numbers.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_layout.hpp"
#include "recording_surface.hpp"
#include "sheet_printer.hpp"
#include "program_fixture.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"

namespace program_tests {

// A label's text made of numbers only (digits, signs, points, blanks and
// dashes between them), as opposed to a caption.
inline bool Numbers_Only(const std::string& t) {
    bool digit = false;
    for (const char c : t) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '.' && c != ',' && c != '-' && c != '+' && c != ' ')
            return false;
    }
    return digit;
}

// A number stopped at the end of a 16- or 32-bit integer.
inline bool Saturated(const std::string& t) {
    std::istringstream words(t);
    for (std::string w; words >> w;) {
        const double x = std::fabs(num::read_plain(w));
        for (const double limit : {32767.0, 32768.0, 2147483647.0, 2147483648.0})
            if (x == limit) return true;
    }
    return false;
}

// A number with a minus that reads zero ("-0", "-0.0", "-.0").
inline bool Minus_Zero(const std::string& t) {
    std::istringstream words(t);
    for (std::string w; words >> w;) {
        const std::string rest = w.size() > 1 && w[0] == '-' ? w.substr(1) : std::string();
        if (!rest.empty() && rest.find_first_not_of("0.,") == std::string::npos && rest.find('0') != std::string::npos)
            return true;
    }
    return false;
}

// Where a label's text stands in `window`: its first line, placed in the
// label's box by its alignment.
inline QRect Text_Box(const QLabel* l, const QWidget* window) {
    const QFontMetrics fm(l->font());
    const QRect c = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int w = std::min(fm.horizontalAdvance(l->text().section('\n', 0, 0)), c.width());
    int x = c.left();
    if (l->alignment() & Qt::AlignRight) x = c.right() + 1 - w;
    if (l->alignment() & Qt::AlignHCenter) x = c.left() + (c.width() - w) / 2;
    return QRect(l->mapTo(window, QPoint(x, c.top())), QSize(w, std::min(fm.height(), c.height())));
}

// Where an axis's end stands on screen: its text, as wide as its font
// measures it and placed by the label's alignment, from the top of its
// highest character to the foot of its lowest, within the frame of the
// graph it labels, clear of its left and right border (inside it from side
// to side), clear of every other frame and of every picture of the window
// (the graph beside it among them), above the frame's foot. A top end
// stands level with its graph's top, which in Energy starts in the band the
// frame's caption takes: the text's top is only held within the frame.
inline void Expect_Inside_Frame(const plat::Label* l, const QWidget* window, const std::string& what) {
    SCOPED_TRACE(what + " '" + l->Text() + "'");
    const QFontMetrics fm(l->font());
    const QRect ink = fm.tightBoundingRect(l->text());
    const QRect line = Text_Box(l, window);
    const int baseline = line.top() + fm.ascent();
    const QRect text(QPoint(line.left(), baseline + ink.top()), QPoint(line.right(), baseline + ink.bottom()));
    int holding = 0;
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) {
        if (!g->isVisibleTo(window)) continue;
        const QPoint at = g->mapTo(window, QPoint(0, 0));
        const QRect outer(at, g->size()), inside = g->contentsRect().translated(at);
        if (!text.intersects(outer)) continue;
        EXPECT_TRUE(text.top() >= outer.top() && text.bottom() <= inside.bottom() && text.left() >= inside.left() &&
                    text.right() <= inside.right())
            << "over the border of the frame '" << g->title().toStdString() << "'";
        ++holding;
    }
    EXPECT_GT(holding, 0) << "in no frame";
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (dynamic_cast<const plat::Picture*>(w) && w->isVisibleTo(window))
            EXPECT_FALSE(text.intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size()))) << "over a picture";
    }
}

// Every label of `window` that shows numbers, checked; what it read.
inline void Expect_Numbers_Whole(const QWidget* window, const std::string& what) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (const QLabel* l : labels) {
        const std::string t = l->text().toStdString();
        if (!l->isVisibleTo(window) || !Numbers_Only(t)) continue;
        SCOPED_TRACE(what + " '" + t + "'");
        EXPECT_FALSE(Saturated(t));
        EXPECT_FALSE(Minus_Zero(t));
        EXPECT_GE(l->font().pointSizeF(), 5);
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width() - 2 * l->margin());
        // Clear of the text of every other label.
        const QRect text = Text_Box(l, window);
        for (const QLabel* o : labels)
            if (o != l && o->isVisibleTo(window) && !o->text().trimmed().isEmpty()) {
                EXPECT_FALSE(text.intersects(Text_Box(o, window))) << "over '" << o->text().toStdString() << "'";
            }
    }
}

// A scale label names `value` (degrees or natural units): within one unit,
// or 6 per cent of it (a program's fill of the graph); an angle axis whose
// pre-run wrapped names 180.
inline void Expect_Names(const plat::Label* l, double value, const std::string& what) {
    ASSERT_NE(l, nullptr);
    const double shown = std::fabs(num::read_plain(l->Text()));
    if (shown == 180) return;
    EXPECT_NEAR(shown, std::fabs(value), std::max(1.0, 0.06 * std::fabs(value))) << what << " '" << l->Text() << "'";
}

// A live view shown and run `ticks` ticks: every label that shows numbers
// shows them whole. The view stays shown for the caller's own checks.
template <class View>
void Run_Shown_Whole(View& v, int ticks, const std::string& what) {
    v.Show();
    for (int i = 0; i < ticks; ++i) v.Tick();
    Expect_Numbers_Whole(&v, what);
}

struct Extreme_Case {
    const char* What;
    Typed Settings;
    int Skip = 0;  // drive periods skipped in Phase before the windows are looked at
};

// Each case's settings accepted, Phase shown, skipped and run a few ticks,
// then every window of the program in turn.
template <class Fixture>
void Expect_Extreme_Labels(Fixture& f, std::initializer_list<Extreme_Case> cases) {
    Shared_State& S = f.S;
    for (const Extreme_Case& c : cases) {
        SCOPED_TRACE(c.What);
        f.Accept(c.Settings);
        S.Form_Code = "St";
        auto phase = f.program.Make_Phase(f.m, f.targets);
        phase->Show();
        for (int left = c.Skip; left > 0; left -= 200) {
            S.Skip_Periods = static_cast<Integer>(std::min(200, left));
            phase->Phase_Skip_Click();
        }
        for (int i = 0; i < 30; ++i) phase->Tick();
        const double w = S.Drive_Freq > 0 ? S.Drive_Freq : 1;
        Expect_Numbers_Whole(phase.get(), "Phase");
        Expect_Names(phase->Label_Ang, S.Auto_Max_Angle * 180 / S.Pi, "Phase angle");
        if (phase->Label_Zero->Text() != "0") Expect_Names(phase->Label_Zero, S.Min_Angle * 180 / S.Pi, "Phase left");
        Expect_Names(phase->Label_Vel, S.Auto_Max_Velocity * w, "Phase velocity");
        phase->Hide();
        S.Form_Code = "Ph";
        auto plots = f.program.Make_Plots(f.m, f.targets);
        Run_Shown_Whole(*plots, 30, "Plots");
        Expect_Names(plots->Label_Ang, S.Auto_Max_Angle * 180 / S.Pi, "Plots angle");
        Expect_Names(plots->Label_Vel, S.Auto_Max_Velocity * w, "Plots velocity");
        plots->Hide();
        auto energy = f.program.Make_Energy(f.m, f.targets);
        Run_Shown_Whole(*energy, 30, "Energy");
        energy->Hide();
        auto syst = f.program.Make_Syst(f.m, f.targets);
        Run_Shown_Whole(*syst, 30, "Syst");
        syst->Hide();
        if (auto fft = f.program.Make_FFT(f.m, f.targets)) {
            fft->Show();
            Expect_Numbers_Whole(fft.get(), "FFT");
            fft->Hide();
        }
        // The harmonics of the restore point, as if Phase had found it steady.
        S.Steady_State = TRUE_FLAG;
        S.Steady_Period = 1;
        S.Periodic_No_Rev = TRUE_FLAG;
        if (auto spectr = f.program.Make_Spectr(f.m, f.targets)) {
            spectr->Show();
            Expect_Numbers_Whole(spectr.get(), "Spectr");
            spectr->Hide();
        }
        if (auto sweep = f.program.Make_Sweep(f.m, f.targets)) {
            sweep->Show();
            Expect_Numbers_Whole(sweep.get(), "Sweep");
            sweep->Hide();
        }
    }
}

// The pendulum at rest on the smallest custom scales Options admit, or on
// the automatic ones.
template <class Fixture>
void Rest_On_Small_Scales(Fixture& f, const Typed& at_rest, bool custom) {
    Shared_State& S = f.S;
    f.Accept(at_rest);
    S.Auto_Scale_On = custom ? FALSE_FLAG : TRUE_FLAG;
    S.Custom_Max_Angle = static_cast<Single>(0.5 * S.Pi / 180);
    S.Custom_Max_Velocity = 0.1f;
}

// Phase, Plots and Energy of a pendulum at rest (`at_rest`: no drive, no
// start), on the smallest custom scales Options admit (half a degree and a
// tenth of the natural frequency) and on the automatic scale, where the
// pre-run finds only its floor: every label that shows numbers shows them
// whole, none a minus before a zero.
template <class Fixture>
void Expect_Small_Scale_Labels(Fixture& f, const Typed& at_rest) {
    Shared_State& S = f.S;
    for (const bool custom : {true, false}) {
        SCOPED_TRACE(custom ? "custom scales" : "automatic scales");
        Rest_On_Small_Scales(f, at_rest, custom);
        S.Form_Code = "St";
        auto phase = f.program.Make_Phase(f.m, f.targets);
        Run_Shown_Whole(*phase, 6, "Phase");
        phase->Hide();
        S.Form_Code = "Ph";
        auto plots = f.program.Make_Plots(f.m, f.targets);
        Run_Shown_Whole(*plots, 6, "Plots");
        plots->Hide();
        auto energy = f.program.Make_Energy(f.m, f.targets);
        Run_Shown_Whole(*energy, 6, "Energy");
        energy->Hide();
    }
}

// Every printed figure of a pendulum at rest (`at_rest`), through the
// program's print window (class Print_Set) on a recorded sheet, on the
// smallest custom scales and on the automatic ones: every label that shows
// numbers (the axes' ends, the zeros, the periods) reads no minus before a
// zero.
template <class Print_Set, class Fixture>
void Expect_Printed_Small_Scale_Labels(Fixture& f, const Typed& at_rest) {
    plat::Dialog_Script script;
    for (const bool custom : {true, false}) {
        SCOPED_TRACE(custom ? "custom scales" : "automatic scales");
        Rest_On_Small_Scales(f, at_rest, custom);
        auto printer = std::make_unique<test_printers::Sheet_Printer>();
        const plat::Recording_Surface& sheet = printer->Sheet;
        Print_Set print(f.m, f.targets, std::move(printer));
        print.Show();
        print.Text_Scal->Set_Text("1");
        print.Scale_Lost_Focus();
        for (int figure = analysis::FIG_ANGLE; figure <= analysis::FIG_ENERGY; ++figure) {
            SCOPED_TRACE(figure);
            print.Figure_Option_Click(figure);
            const size_t from = sheet.Ops.size();
            print.Go_Click();
            int numbers = 0;
            for (size_t i = from; i < sheet.Ops.size(); ++i) {
                const plat::Drawn& d = sheet.Ops[i];
                if (d.kind != plat::Drawn::Text || !Numbers_Only(d.text)) continue;
                ++numbers;
                EXPECT_FALSE(Minus_Zero(d.text)) << "'" << d.text << "'";
            }
            EXPECT_GT(numbers, 0) << "no labels printed";
            print.Eject_Click();
        }
        print.Hide();
    }
}

}  // namespace program_tests
