// spirel's harmonics window and printing. The rotor's angle is never
// wrapped, in the graphs, the printed figures or the data rows:
//   - Spectr samples one steady period with 1050 classical Runge-Kutta steps
//     of the spring's equation, shows a motion that stays on one side of 0
//     about its mean, pauses when its graphs are full while it is open,
//     "&Tutorial" offers the manual and "&Quit" goes back to the title;
//   - printing has five figures, the energy measured from the bottom of the
//     well, and a parameter line and data trailer naming the debalance.
#pragma once

#include <memory>
#include <string>

#include "harmonics_window.hpp"
#include "motion_file.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"
#include "spirel_model.hpp"

namespace spirel {

// ---- Qt-free arithmetic ------------------------------------------------------

// One steady period of n drive periods from Spectr_Start_Angle/Velocity into
// the samples: 1050 classical Runge-Kutta steps of x' = v, v' = a(x, v), the
// drive factor refreshed at each half step. Leaves the motion at the
// period's end and the view step at 2 pi n / 1050.
void Sample_Steady_Period(model::Model_Module& m, analysis::Spectr_Data& d, int n);

// A motion on one side of 0: both the pre-run's largest and smallest angle
// have the same sign.
bool One_Sided(const Shared_State& S);

// The graphs' scales: the framework's, and for a motion on one side the
// angle scale that fits the whole swing in 1/1.6 of the graph.
analysis::Spectr_Scales Spectr_Scales_Of(const Shared_State& S, int angle_half_height, int velocity_half_height);

// The parameter line under a printed figure.
std::string Print_Values_Line(const Shared_State& S);
// The parameter line of the data file's trailer.
std::string Data_Params_Line(const Shared_State& S);

// ---- windows -----------------------------------------------------------------

class Spirel_Spectr : public views::Spectr_Window {
public:
    Spirel_Spectr(model::Model_Module& model, const views::Program& program, const views::Targets& targets);

    plat::Label* Caption_Nonlinear = nullptr;
    plat::Label* Unit_Nonlinear = nullptr;
    plat::Label* Label_Nonlinear = nullptr;

protected:
    void Load() override;
    void Activate() override;
    void Sample_Period(int n) override;
    void Leave_Motion() override;
    void Quit_Click() override { Exit_Click(); }
    double Angle_Zero() const override;
    analysis::Spectr_Scales Compute_Scales() const override {
        return Spectr_Scales_Of(S, Angle_Half_Height(), Velocity_Half_Height());
    }

private:
    // Full_Mode as it was before the window held it at 2.
    bool mode_held_ = false;
    int saved_mode_ = 0;
};

class Spirel_Print_Figures : public views::Print_Figures {
public:
    using Print_Figures::Print_Figures;

protected:
    model::Wrap_Frame Figure_Frame() const override { return M.Frame(model::Frame_Use::Motion); }
    Phase_Rules Phase_Plot_Rules() const override;
    float Potential_Energy() const override;
};

class Spirel_Print_Set : public views::Print_Set {
public:
    using Print_Set::Print_Set;

protected:
    void Load() override;
    std::string Default_Header() const override { return "Sinusoidally driven torsion pendulum"; }
    std::string Figure_Caption(int figure_type) const override;
    std::string Values_Line() const override { return Print_Values_Line(S); }
    std::unique_ptr<views::Print_Figures> Make_Figures(plat::Surface& page) override {
        return std::make_unique<Spirel_Print_Figures>(M, page);
    }
    analysis::Motion_Request Make_Motion_Request() const override;
};

}  // namespace spirel
