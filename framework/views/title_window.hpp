// The title window: the program's first window and its home page. Its load
// step prepares the whole program (the program's folder as the current
// directory, the defaults, the model numbers); it shows the program's title,
// the decorative pendulum, one button per section of the program's list with
// its caption and info text, and the menus that lead to the views.
#pragma once

#include <QPushButton>
#include <string>
#include <vector>
#include <functional>
#include <memory>

#include "events.hpp"
#include "form.hpp"
#include "picture.hpp"
#include "program.hpp"
#include "targets.hpp"

class QLabel;
class QMenu;

namespace views {

class Title_Window : public plat::Form {
public:
    Title_Window(model::Model_Module& model, const Program& program, const Targets& targets);
    ~Title_Window() override;

    // The section buttons in the order of the program's list (the driven
    // pendulum's: 0 demo examples, 1 physical system, 2 plots, 3 phase
    // trajectory, 4 nonlinear resonance, 5 quit).
    int Sections() const { return static_cast<int>(texts_.Sections.size()); }
    QPushButton* Button(int i) const { return buttons_[static_cast<size_t>(i)]; }
    QLabel* Info_Label() const { return info_; }
    QLabel* White_Label(int i) const { return white_[static_cast<size_t>(i)]; }
    plat::Picture* Pic_Osc() const { return pic_; }
    Title_Pendulum& Pendulum() { return *pendulum_; }
    plat::Timer& Timer_Osc() { return timer_; }
    int Focused_Section() const { return focused_; }

    // One tick of the decorative pendulum: a step and a frame.
    void Tick();
    // The dial and the first frame in the current colours.
    void Paint();
    // A section button's click.
    void Section_Click(int i);
    // Leads where a section leads (extra: the added window's name).
    void Go_To_Section(Title_Target target, const std::string& extra = {});

protected:
    void Load() override;
    void Activate() override;
    void Deactivate() override;
    bool Query_Unload(plat::Unload_Reason reason) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Build_Menus();
    void Section_Focus(int i, bool in);
    void Leave_For(const std::function<void()>& target);
    // Shows a modal dialog of the menu bar over the title; the title stops
    // its pendulum first unless the program keeps it swinging.
    void Open_Dialog(const std::function<void()>& show);

    model::Model_Module& M;
    Shared_State& S;
    const Program& program_;
    const Targets& targets_;
    Title_Texts texts_;
    std::unique_ptr<Title_Pendulum> pendulum_;
    plat::Timer timer_;
    plat::Picture* pic_ = nullptr;
    QLabel* info_ = nullptr;
    std::vector<QPushButton*> buttons_;
    std::vector<QLabel*> white_;
    std::vector<QLabel*> black_;
    int focused_ = -1;
};

}  // namespace views
