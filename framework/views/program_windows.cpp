#include "program_windows.hpp"

#include "dialogs.hpp"
#include "energy_view.hpp"
#include "examples_dialog.hpp"
#include "fft_window.hpp"
#include "help_texts.hpp"
#include "options_dialog.hpp"
#include "phase_view.hpp"
#include "plots_view.hpp"
#include "print_dialog.hpp"
#include "settings_dialog.hpp"
#include "harmonics_window.hpp"
#include "sweep_window.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"

namespace views {

Program_Windows::Program_Windows(model::Model_Module& model, const Program& program) : M(model) {
    Install_Help_Texts(program.Make_Help_Texts());
    title_ = std::make_unique<Title_Window>(M, program, targets_);
    syst_ = program.Make_Syst(M, targets_);
    settings_ = program.Make_Settings(M);
    phase_ = program.Make_Phase(M, targets_);

    targets_.Title = [this] { title_->Show(); };
    targets_.Syst = [this] { syst_->Show(); };
    targets_.Phase = [this] { phase_->Show(); };
    // The demo examples open over Phase, which shows them when it activates.
    targets_.Examples_From_Title = [this] { phase_->Show(); };
    targets_.Settings_Modal = [this] { settings_->Show_Modal(); };
    // A program whose Settings is always modal has it so from the views'
    // Change buttons as well.
    if (settings_->Layout().Modal)
        targets_.Settings_Modeless = [this] { settings_->Show_Modal(); };
    else
        targets_.Settings_Modeless = [this] { settings_->Show(plat::Activation::Current()); };
    settings_->On_Before_Apply = [this] { Pause_Views(); };

    // A window the program lacks leaves its target empty: the menus then
    // leave its items out and its commands do nothing.
    examples_ = program.Make_Examples(M);
    if (examples_) {
        targets_.Examples = [this] { examples_->Show_Modal(); };
        examples_->On_Before_Apply = [this] { Pause_Views(); };
        // Quitting offers the unsaved examples for saving first.
        if (auto* ui = dynamic_cast<plat::Qt_Ui_Services*>(M.Ui))
            ui->On_Unload_Examples = [this] { return examples_->Unload_For_Quit(); };
    }
    targets_.Help_General = [] { Help_General(); };
    targets_.Help_Controls = [] { Help_Controls(); };
    targets_.Help_Screen_Config = [] { Help_Screen_Config(); };
    targets_.Help_Options = [] { Help_Options(); };
    targets_.Help_Properties = [] { Help_Properties(); };
    targets_.Help_Physics = [] { Help_Physics(); };

    plots_ = program.Make_Plots(M, targets_);
    energy_ = program.Make_Energy(M, targets_);
    options_ = program.Make_Options(M);
    targets_.Plots = [this] { plots_->Show(); };
    targets_.Energy = [this] { energy_->Show(); };
    targets_.Options_Modal = [this] { options_->Show_Modal(); };
    // Energy keeps Options open beside it.
    targets_.Options_Modeless = [this] { options_->Show(energy_.get()); };

    sweep_ = program.Make_Sweep(M, targets_);
    if (sweep_) targets_.Sweep = [this] { sweep_->Show(); };

    spectr_ = program.Make_Spectr(M, targets_);
    fft_ = program.Make_FFT(M, targets_);
    if (spectr_) targets_.Spectr = [this] { spectr_->Show(); };
    if (fft_) targets_.FFT = [this] { fft_->Show(); };
    targets_.Help_Spectr_Explain = [] { Help_Spectr_Explain(); };
    targets_.Help_Spectr_Controls = [] { Help_Spectr_Controls(); };

    // Printing is modeless: the calling view has ended its run first.
    print_ = program.Make_Print_Set(M, targets_);
    if (print_) {
        targets_.Print = [this] { print_->Show(); };
        // The program's end sees to the printed sheet, as an open print job.
        if (auto* ui = dynamic_cast<plat::Qt_Ui_Services*>(M.Ui))
            ui->On_Finish_Sheet = [this] { return print_->Finish_Sheet(); };
    }

    extra_ = program.Make_Extra_Windows(M, targets_);
    for (Extra_Window& w : extra_) {
        plat::Form* form = w.Form.get();
        targets_.Extra[w.Name] = [form] { form->Show(); };
    }
    if (!spectr_) {
        Extra_Window own = program.Make_Own_Spectr(M, targets_);
        if (own.Form) {
            plat::Form* form = own.Form.get();
            targets_.Spectr = [form] { form->Show(); };
            extra_.push_back(std::move(own));
        }
    }
}

Program_Windows::~Program_Windows() {
    // The end of the program no longer finds the print window once it is gone.
    if (print_)
        if (auto* ui = dynamic_cast<plat::Qt_Ui_Services*>(M.Ui)) ui->On_Finish_Sheet = nullptr;
}

bool Program_Windows::Has(Window_Id id) const {
    switch (id) {
        case Window_Id::Examples: return examples_ != nullptr;
        case Window_Id::Sweep: return sweep_ != nullptr;
        case Window_Id::Spectr: return spectr_ != nullptr;
        case Window_Id::FFT: return fft_ != nullptr;
        case Window_Id::Print: return print_ != nullptr;
    }
    return false;
}

plat::Form* Program_Windows::Extra(const std::string& name) const {
    for (const Extra_Window& w : extra_)
        if (w.Name == name) return w.Form.get();
    return nullptr;
}

void Program_Windows::Pause_Views() {
    syst_->Pause();
    phase_->Pause();
    plots_->Pause();
    energy_->Pause();
    if (sweep_) sweep_->Stop_Loop();
    if (spectr_) spectr_->Pause();
    if (print_) print_->Job().Request_Stop();
    for (const Extra_Window& w : extra_)
        if (w.Pause) w.Pause();
}

}  // namespace views
