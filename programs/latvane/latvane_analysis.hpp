// latvane's analysis windows and printing. They measure the deflection from
// the equilibrium angle (the graphs' zero) and draw the pivot's motion where
// torvik draws the torque:
//   - Spectr analyses the angle's harmonics whatever the motion, has no mean
//     velocity, lets the angle trace run on unwrapped, and dots the pivot's
//     position and velocity at 1.5 times the picture's pivot amplitude;
//   - FFT samples 8..64 drive periods, 20 steps a sample, and draws its
//     time graph and spectrum each in one colour;
//   - printing draws the pivot's position (figures 1 and 3, the latter with
//     the opposite sign) and velocity (figure 2) at Pivot_Scale, the phase
//     diagram once per printer pixel, and asks before it writes the data
//     file.
#pragma once

#include <cstdint>
#include <memory>

#include "fft_window.hpp"
#include "harmonics_window.hpp"
#include "print_dialog.hpp"
#include "print_figures.hpp"

namespace latvane {

// Printer pixels per unit of the pivot's curve for a pivot amplitude b/l and
// a frame of half height H: k b/l H, with k 1.2 below b/l = 0.5, then 1/2,
// 1/4 from 1, 1/8 from 2 and 1/16 from 4, so a large swing stays inside the
// frame.
float Pivot_Scale(double ampl, int32_t half_height);

class Latvane_Spectr : public views::Spectr_Window {
public:
    Latvane_Spectr(model::Model_Module& model, const views::Program& program, const views::Targets& targets);

protected:
    void Load() override;
    void Activate() override;
    Dot_Heights Drive_Dots() override;
};

class Latvane_FFT : public views::FFT_Window {
public:
    Latvane_FFT(model::Model_Module& model, const views::Program& program, const views::Targets& targets);
};

class Latvane_Print_Figures : public views::Print_Figures {
public:
    Latvane_Print_Figures(model::Model_Module& model, plat::Surface& page, float pivot_scale)
        : Print_Figures(model, page), pivot_scale_(pivot_scale) {}


protected:
    // Over 20 periods the trajectory is single dots without the wrap's edge
    // segments; the separatrix is drawn over it, whole or not at all.
    Phase_Rules Phase_Plot_Rules() const override { return {true, true, 20, 20, true}; }
    int32_t Drive_Y() const override;
    float Kinetic_Energy() const override;
    bool Harmonic_Drawn(const float* ampl, int i, float threshold) const override;

private:
    float pivot_scale_;
};

class Latvane_Print_Set : public views::Print_Set {
public:
    Latvane_Print_Set(model::Model_Module& model, const views::Targets& targets,
                      std::unique_ptr<plat::Print_Device> device = {});

    float Pivot_Scale() const { return pivot_scale_; }

protected:
    std::string Default_Header() const override;
    void Print_Prepare() override;
    std::string Values_Line() const override;
    std::unique_ptr<views::Print_Figures> Make_Figures(plat::Surface& page) override;
    analysis::Motion_Request Make_Motion_Request() const override;
    bool Confirm_Write() override;
    std::string Write_Info_Text() const override;

private:
    float pivot_scale_ = 0;
};

}  // namespace latvane
