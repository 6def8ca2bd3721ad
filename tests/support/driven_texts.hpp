// The texts the driven pendulums' windows show as their own (torvik and
// quadrel): one table a program, each row where it stands, what is shown and
// what the program writes there.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QFontMetrics>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "energy_view.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"
#include "window_texts.hpp"

namespace program_tests {

struct Text_Row {
    std::string where, shown, own;
};

inline void Expect_Rows(const std::vector<Text_Row>& rows) {
    for (const Text_Row& r : rows) EXPECT_EQ(r.shown, r.own) << r.where;
}

// The mouse moved over `w` as the window system sends it: a control that
// does not answer a move leaves it to what contains it.
inline void Move_Over(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// The rows of the live views and the sweep window of a driven pendulum.
template <class Fixture>
std::vector<Text_Row> Driven_View_Texts(Fixture& f) {
    std::vector<Text_Row> rows;

    auto syst = f.program.Make_Syst(f.m, f.targets);
    syst->Show();
    Move_Over(syst->Command_Go);
    rows.push_back({"Syst's hint over Go", syst->Label_Hot->Text(), "Click to start or to resume the simulation"});
    Move_Over(syst->Client());
    rows.push_back({"Syst's hint over its own background", syst->Label_Hot->Text(), ""});
    // Reset writes the count of oscillations in Syst's form, a bare 0 in the
    // graph views.
    syst->Command_Rest->On_Click();
    rows.push_back({"Syst's oscillations after Reset", syst->Label_Osc->Text(), "0.0"});
    syst->Hide();
    auto plots = f.program.Make_Plots(f.m, f.targets);
    auto energy = f.program.Make_Energy(f.m, f.targets);
    auto phase = f.program.Make_Phase(f.m, f.targets);
    const std::pair<const char*, views::Live_View*> graphs[] = {
        {"Plots", plots.get()}, {"Energy", energy.get()}, {"Phase", phase.get()}};
    for (const auto& [name, view] : graphs) {
        view->Show();
        view->Command_Rest->On_Click();
        rows.push_back({std::string(name) + "'s oscillations after Reset", view->Label_Osc->Text(), "0"});
        view->Hide();
    }

    // The sweep's parameters: the amplitude's value stands apart from its
    // caption by at least a blank, whether or not its text begins with one.
    views::Sweep_Window sweep(f.m, f.program, f.targets);
    sweep.Show();
    const QFontMetrics caption(sweep.Label14->font()), value(sweep.Label_Amplitude->font());
    const std::string text = sweep.Label_Amplitude->Text();
    const int caption_end = sweep.Label14->x() + caption.horizontalAdvance(sweep.Label14->text());
    const size_t digits = text.find_first_not_of(' ');
    const int value_start = sweep.Label_Amplitude->x() +
                            value.horizontalAdvance(QString::fromStdString(text.substr(0, digits)));
    rows.push_back({"Sweep, the amplitude beside its caption",
                    value_start - caption_end >= value.horizontalAdvance(QChar(' ')) ? "apart" : "joined", "apart"});
    sweep.Hide();

    // The title's menu bar ends with an item without a caption or an action
    // before "&Quit".
    views::Title_Window title(f.m, f.program, f.targets);
    title.Show();
    const QList<QAction*> bar = title.Menu_Bar()->actions();
    QAction* before_quit = bar.size() >= 2 ? bar[bar.size() - 2] : nullptr;
    rows.push_back({"Title, the menu bar's end", Items(bar.mid(std::max<qsizetype>(0, bar.size() - 3))),
                    "&Help||&Quit"});
    rows.push_back({"Title, the item before \"&Quit\"", Box_Of(before_quit), "nothing"});
    title.Hide();
    return rows;
}

}  // namespace program_tests
