// pendulum's time graphs (Plots) and energy view (Energy): the framework's
// views for a pendulum without a drive. Every activation starts the motion
// again from the initial state; after new settings the number of periods of
// small oscillations shown follows the damping. The scales come from the
// extremes of the motion found from the restore point over one T0, or are a
// half turn by the separatrix's velocity 2 where they are not known (the
// limiting motion). A revolution is wrapped once per column and counted in
// one counter, both directions together. There is no Poincare section, no
// history and no period detection.
//
// The example menus of Syst, Plots, Energy and Phase load a fixed
// demonstration into the settings after its explanation; each window adds
// its menu with Add_Example_Menu.
#pragma once

#include <cmath>
#include <functional>

#include "energy_view.hpp"
#include "live_view_rules.hpp"
#include "param_rows.hpp"
#include "pendulum_view_rules.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"

class QMenuBar;
class QMenu;

namespace pendulum {

// Plots' and Energy's part of the live views' rules: 96 view steps a
// column in two advances of 6 groups, the units of the boxes, thick curves;
// and, for every view, the pop-up menus without "Skip", the skip and periods
// boxes that bring a number to the nearer limit, and Restart without "Start".
void Fill_View_Rules(views::Live_View_Rules& r);

// The caption of the frame round the pendulum in Plots and Energy.
inline constexpr const char* PENDULUM_FRAME_CAPTION = "Free Pendulum";

// The parameter rows of Plots' and Energy's panels: Q (or " No friction"),
// the initial angle and velocity, each the setting as typed.
std::vector<views::Param_Row> Graph_Param_Rows(views::Param_Panel panel);

// How a window runs its example entries.
struct Example_Hooks {
    std::function<void()> Pause;         // before the box
    std::function<void()> Before_Apply;  // after OK, before the settings change
    std::function<void()> Restart;       // after the settings are applied
    std::function<void()> Menu_Opened;   // when the menu opens (nothing when empty)
};
// Writes the entry's settings (friction, Q, angle and velocity texts,
// automatic scales) and applies them; false, with nothing changed, when the
// model refuses them.
bool Apply_Example(model::Model_Module& model, const Example_Entry& e);
// Shows the explanation (OK, Cancel); on OK applies the entry and restarts
// the window. Cancel changes nothing. True when the example was applied.
bool Run_Example(model::Model_Module& model, const Example_Entry& e, const Example_Hooks& hooks);
// The "&Examples" menu of a window, placed before its "&Help" menu (at the
// end without one, so a window that builds its menus in order adds it where
// it stands).
QMenu* Add_Example_Menu(QMenuBar* bar, Example_Window w, model::Model_Module& model, const Example_Hooks& hooks);

// A counter's caption in the views' words ("Current time:",
// "Oscillations:", "Revolutions:"), as wide as its words need: the labels
// after it on its row move along by what it grows.
void Name_Counter(plat::Label* caption, const char* text);

// The view's "Explain" in its pop-up menu, before "Input": `explain` shows
// the view's explanation; without one the entry stands there disabled.
void Add_Context_Explain(QMenu* menu, std::function<void()> explain);

// Syst's and Phase's restart: the motion back at its initial state with
// every count at zero (the angle it leaves kept as the one shown last), and
// the restore point there.
void Restart_Motion(model::Model_Module& model);

// What both graph views share: one revolution counter, no ring of period
// samples, the counters and the panel's extremes.
template <class Base>
class Free_Graph_View : public Base {
public:
    using Base::Base;

    // Erase draws again from the last period boundary and, unless a full
    // plot is to pause the view (full mode 2), runs on even from a pause.
    void Erase_Click() override;

protected:
    using Base::S;
    void Reset() override;
    // The turning angle in its label: "###" from 100 degrees, "#0.0" above
    // 10, else "0.0#"; a positive angle to the right, any other to the left.
    void Show_Turning_Angle() override;
    void Restore_Point() override;
    void Wrap_Turn_Labels(double turns) override;
    void Show_Revs() override;
    void Hide_Revs() override { Show_Revs(); }
    std::string Paused_Time_Text() const override;
    // The period end counts T0 without wrapping and pushes the restore point.
    void Free_Period_End();
    // The panel's maximal deflection and velocity and the revolution count.
    void Show_Extremes();
    // The scales' extremes, written into the shared state.
    Graph_Extremes Take_Extremes();
    // The activation: start again from the initial state; after new settings
    // take `start_periods` and show "Start".
    void Free_Activate(int start_periods);
    // The row of the extremes (their captions given) at `left`, `top`
    // (twips) in `parent`, and the counters in the views' words.
    void Add_Extreme_Labels(QWidget* parent, int left, int top, const char* angle_caption,
                            const char* velocity_caption);
    // pendulum's entries in the framework's menu bar: "&Tutorial" opens the
    // tutorial; the phase portrait and the spectrum among the views; the
    // explanation by friction (`friction_box`, `free_box`) and the problems
    // before "&Help"; the program's help menu (Fill_Help_Menu), whose help
    // on physics, and F1, show the explanation.
    void Free_Menus(const char* portrait_caption, void (*friction_box)(), void (*free_box)());
    // The view's "&Examples": opening it pauses the view, the box enables
    // Go, and an applied example starts again through the activation with
    // the focus on Go.
    void Free_Example_Menu(Example_Window w);
    // Opening "&View" or "&Examples": a running view pauses as Go pauses it
    // (Step at hand), and Go reads "Go".
    void Menu_Pause();
    void View_Menu_Opened() override { Menu_Pause(); }
    // Energy's captions of the help entries (else Plots').
    virtual bool Energy_Help_Captions() const { return false; }

    plat::Label* Label_MaxAngle = nullptr;
    plat::Label* Label_MaxVel = nullptr;
};

class Pendulum_Plots : public Free_Graph_View<views::Plots_View> {
public:
    using Free_Graph_View::Free_Graph_View;

protected:
    std::vector<std::string> Restart_Codes() const override { return {}; }
    int Max_Periods() const override { return 32; }
    int Spin_Max_Periods() const override { return 32; }
    // As Syst's glide.
    double Glide_Step() const override { return 0.01; }
    bool Glide_Scales_With_Distance() const override { return true; }
    void Period_End() override { Free_Period_End(); }
    void Plots_Scale_And_Labels() override;
    void Plots_Show_Params() override;
    void Load() override;
    void Activate() override;

private:
    // The legend of the two curves, with "Angle  Velocity" beside it.
    void Draw_Legend();
    plat::Picture* Pic_Legend = nullptr;
};

class Pendulum_Energy : public Free_Graph_View<views::Energy_View> {
public:
    using Free_Graph_View::Free_Graph_View;

protected:
    std::vector<std::string> Restart_Codes() const override { return {}; }
    void Energy_Period_End() override { Free_Period_End(); }
    void Energy_Scale_And_Labels() override;
    void Energy_Draw_Well() override;
    void Energy_Draw_History() override {}
    void Energy_Show_Params() override;
    bool Energy_Help_Captions() const override { return true; }
    // The quality factor, then the initial angle and velocity with their
    // units, one under another.
    Param_Place Panel_Place(views::Param_Panel panel, Param_Place own) const override;
    Color Potential_Color() const override { return S.Extra_Color2; }
    Color Kinetic_Color() const override { return S.Extra_Color3; }
    Color Well_Kinetic_Color() const override { return S.Extra_Color3; }
    Color Full_Color() const override { return S.Extra_Color5; }
    Color Phase_Trace_Color() const override { return S.Extra_Color1; }
    void Load() override;
    void Activate() override;

    using Free_Graph_View::S;
};

// The figures of the free motion: the phase diagram shows the trajectory
// alone, and the angle axis names the largest angle as the curve is scaled
// to it, not rounded to whole degrees.
class Pendulum_Print_Figures : public views::Print_Figures {
public:
    using Print_Figures::Print_Figures;

protected:
    Phase_Rules Phase_Plot_Rules() const override {
        Phase_Rules r;
        r.Separatrix = false;
        r.Marks = false;
        return r;
    }
    double Angle_Label() const override { return std::fabs(static_cast<double>(S.Max_Angle_Init_Deg)); }
};

// The print window: five figures over 1 to 36 periods of small
// oscillations from the initial state, scaled to the extremes found when the
// settings were applied, 20 integrator steps a printed point.
class Pendulum_Print_Set : public views::Print_Set {
public:
    Pendulum_Print_Set(model::Model_Module& model, const views::Targets& targets,
                       std::unique_ptr<plat::Print_Device> device = {});

protected:
    void Load() override;
    std::string Default_Header() const override { return "Free Oscillations and Rotations of a Pendulum"; }
    void Print_Prepare() override;
    void Set_Line_Font(Print_Line line, const std::string& text) override;
    void Print_Values() override;
    std::string Values_Line() const override;
    std::unique_ptr<views::Print_Figures> Make_Figures(plat::Surface& page) override;
    analysis::Motion_Request Make_Motion_Request() const override;
    std::string Write_Info_Text() const override;

private:
    // Sets the page's font at the first of `sizes` at which `text` fits
    // `limit` printer pixels (the last when none does).
    void Fit_Font(const char* face, const std::vector<double>& sizes, const std::string& text, double limit);
};

}  // namespace pendulum
