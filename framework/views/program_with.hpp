// A program that names its own windows instead of writing a factory for each.
// Program_With<Own> is the Program whose identity, model and windows a small
// struct Own of the program names:
//   Name                          the program's name;
//   Model                         its model module, built on the shared state;
// and, each only where the program has its own version:
//   Syst, Plots, Phase, Energy    the live views,
//   Spectr, FFT, Sweep            the analysis windows,
//   Print_Set, Sweep_Rules        the print window and the sweep's rules,
//   Settings, Options             the dialogs, built on the program's
//                                 Settings() and Options();
//   Picture                       the pendulum picture of every window, built
//                                 on the program's Dial() of the window's dial
//                                 parameters, and on Picture_Params(window)
//                                 where Own gives the window's own geometry;
//   View_Rules(rules)             what the live views count and show otherwise
//                                 (it changes the framework's rules);
//   Param_Rows(panel, rows)       what a live view's panel shows otherwise (it
//                                 changes the driven pendulum's rows).
// A window Own does not name is the framework's; a view or an analysis window
// it names No_Window the program does not have, and the menus leave its items
// out. Each window is
// built as the framework builds its own: a view or an analysis window on the
// model, the program and the targets, the print window on the model and the
// targets, a dialog on the model and its rules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "energy_view.hpp"
#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "options_dialog.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "program.hpp"
#include "settings_dialog.hpp"
#include "sweep.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"

namespace views {

// Stands for a window that the program does not have.
struct No_Window {};

template <class Own>
class Program_With : public Program {
public:
    std::string Name() const override { return Own::Name; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<typename Own::Model>(state);
    }

    Live_View_Rules Live_Views() const override {
        Live_View_Rules rules = Program::Live_Views();
        if constexpr (requires { Own::View_Rules(rules); }) Own::View_Rules(rules);
        return rules;
    }
    std::vector<Param_Row> Param_Rows(Param_Panel panel) const override {
        std::vector<Param_Row> rows = Program::Param_Rows(panel);
        if constexpr (requires { Own::Param_Rows(panel, rows); }) Own::Param_Rows(panel, rows);
        return rows;
    }

    std::unique_ptr<Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                            std::function<void()> copy,
                                                            const Dial_Params& params) const override {
        if constexpr (requires { Own::Picture_Params(params.Window); })
            return std::make_unique<typename Own::Picture>(state, hidden, std::move(copy), Dial(params),
                                                           Own::Picture_Params(params.Window));
        else if constexpr (requires { typename Own::Picture; })
            return std::make_unique<typename Own::Picture>(state, hidden, std::move(copy), Dial(params));
        else
            return Program::Make_Pendulum_Picture(state, hidden, std::move(copy), params);
    }

    std::unique_ptr<Syst_View> Make_Syst(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Syst; }) return Window<typename Own::Syst>(model, targets);
        else return Program::Make_Syst(model, targets);
    }
    std::unique_ptr<Plots_View> Make_Plots(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Plots; }) return Window<typename Own::Plots>(model, targets);
        else return Program::Make_Plots(model, targets);
    }
    std::unique_ptr<Phase_View> Make_Phase(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Phase; }) return Window<typename Own::Phase>(model, targets);
        else return Program::Make_Phase(model, targets);
    }
    std::unique_ptr<Energy_View> Make_Energy(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Energy; }) return Window<typename Own::Energy>(model, targets);
        else return Program::Make_Energy(model, targets);
    }
    std::unique_ptr<Spectr_Window> Make_Spectr(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Spectr; }) return Window<typename Own::Spectr>(model, targets);
        else return Program::Make_Spectr(model, targets);
    }
    std::unique_ptr<FFT_Window> Make_FFT(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::FFT; }) return Window<typename Own::FFT>(model, targets);
        else return Program::Make_FFT(model, targets);
    }
    std::unique_ptr<Sweep_Window> Make_Sweep(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Sweep; }) return Window<typename Own::Sweep>(model, targets);
        else return Program::Make_Sweep(model, targets);
    }

    std::unique_ptr<Print_Set> Make_Print_Set(model::Model_Module& model, const Targets& targets) const override {
        if constexpr (requires { typename Own::Print_Set; })
            return std::make_unique<typename Own::Print_Set>(model, targets);
        else
            return Program::Make_Print_Set(model, targets);
    }
    std::unique_ptr<analysis::Sweep_Rules> Make_Sweep_Rules() const override {
        if constexpr (requires { typename Own::Sweep_Rules; }) return std::make_unique<typename Own::Sweep_Rules>();
        else return Program::Make_Sweep_Rules();
    }
    std::unique_ptr<Settings_Dialog> Make_Settings(model::Model_Module& model) const override {
        if constexpr (requires { typename Own::Settings; })
            return std::make_unique<typename Own::Settings>(model, Settings());
        else
            return Program::Make_Settings(model);
    }
    std::unique_ptr<Options_Dialog> Make_Options(model::Model_Module& model) const override {
        if constexpr (requires { typename Own::Options; })
            return std::make_unique<typename Own::Options>(model, Options());
        else
            return Program::Make_Options(model);
    }

private:
    // A view or an analysis window of the program's class, or none.
    template <class Window_Class>
    auto Window(model::Model_Module& model, const Targets& targets) const {
        if constexpr (std::is_same_v<Window_Class, No_Window>) return nullptr;
        else return std::make_unique<Window_Class>(model, *this, targets);
    }
};

}  // namespace views
