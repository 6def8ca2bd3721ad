// lenvar: the pendulum whose length is modulated. It runs on the framework's
// windows with its model (angle and angular momentum), its rotor picture, its
// texts and the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title, settings with the resonance-zone advice, options, examples and
//     help (lenvar_dialogs.cpp);
//   - the rotor picture and Syst (lenvar_syst.cpp);
//   - Plots and Energy (lenvar_views.cpp);
//   - Phase (lenvar_phase.cpp).
#pragma once

#include "lenvar_model.hpp"
#include "program.hpp"

namespace lenvar {

class Lenvar_Program : public views::Program {
public:
    // --- identity and model
    std::string Name() const override { return "lenvar"; }
    std::unique_ptr<model::Model_Module> Make_Model(Shared_State& state) const override {
        return std::make_unique<model::Lenvar_Model>(state);
    }

    // --- title, settings, options, examples and help (lenvar_dialogs.cpp)
    views::Title_Texts Title() const override;
    views::Example_Texts Examples() const override {
        return {"pnd_cs", "Choose one of the listed examples and click OK button", 13};
    }
    std::string Physics_Document() const override { return "Kestrand.pdf"; }

    // --- the rotor picture and Syst (lenvar_syst.cpp)

    // --- Plots and Energy (lenvar_views.cpp)
    // The length's modulation and its rate over the graphs, the energies of
    // the rotor with a sliding bob and the wells of the longest and the
    // shortest rod.
    views::Live_View_Rules Live_Views() const override;
    std::vector<views::Param_Row> Param_Rows(views::Param_Panel panel) const override;
    std::unique_ptr<views::Plots_View> Make_Plots(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
    std::unique_ptr<views::Energy_View> Make_Energy(model::Model_Module& model,
                                                    const views::Targets& targets) const override;

    // --- Phase (lenvar_phase.cpp)
    // The Phase view with the length's modulation over the time graphs, the
    // bob's trajectory window and the magnified band of the phase plane.
    std::unique_ptr<views::Phase_View> Make_Phase(model::Model_Module& model,
                                                  const views::Targets& targets) const override;
};

}  // namespace lenvar
