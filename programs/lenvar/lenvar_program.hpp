// lenvar: the pendulum whose length is modulated. It runs on the framework's
// windows with its model (angle and angular momentum), its rotor picture, its
// texts and the versions of the windows that differ.
//
// Layout of this class, so that each part has one place:
//   - identity and model;
//   - title, settings with the resonance-zone advice, options, examples and
//     help (lenvar_dialogs.cpp);
//   - the rotor picture and Syst (lenvar_syst.cpp).
#pragma once

#include "lenvar_model.hpp"
#include "program.hpp"
#include "rotor_picture.hpp"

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
    // Every window shows the rotor, each with its own bob and hub sizes; the
    // title its own demonstration rotor.
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override;
    static views::Rotor_Params Rotor(views::Dial_Window window);
    std::unique_ptr<views::Title_Pendulum> Make_Title_Pendulum(model::Model_Module& model) const override;
    // Syst on the framework's timer (lenvar_syst.hpp).
    std::unique_ptr<views::Syst_View> Make_Syst(model::Model_Module& model,
                                                const views::Targets& targets) const override;
};

}  // namespace lenvar
