/*
 * Creates the title window, the system view and the settings dialog, then fills targets_ with
 * calls that show them, so each window reaches another only through targets_.
 */
#include "windows.hpp"

#include "settings_dialog.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"

namespace views {

Program_Windows::Program_Windows(model::Model_Module& model, const Program& program) : M(model) {
    title_ = std::make_unique<Title_Window>(M, program, targets_);
    syst_ = std::make_unique<Syst_View>(M, program, targets_);
    settings_ = std::make_unique<Settings_Dialog>(M);

    // The windows hold targets_ by reference, so these assignments reach them even though they are
    // made after the windows were built.
    targets_.Title = [this] { title_->Show(); };
    targets_.Syst = [this] { syst_->Show(); };
    targets_.Settings_Modal = [this] { settings_->Show_Modal(); };
    targets_.Settings_Modeless = [this] { settings_->Show(plat::Activation::Current()); };
    settings_->On_Before_Apply = [this] { Pause_Views(); };
}

Program_Windows::~Program_Windows() = default;

void Program_Windows::Pause_Views() { syst_->Pause(); }

}  // namespace views
