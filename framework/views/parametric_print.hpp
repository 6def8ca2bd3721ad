// The print window of the parametrically pumped pendulums (a pivot shaken
// vertically, a length modulated): the time in the options, the bob's path as
// a sixth figure, 300 periods skipped before a figure without values, the
// ring kept, the drive's curve at Drive_Print_Scale, the parameter line and
// the data rows' frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "print_dialog.hpp"
#include "print_figures.hpp"

namespace views {

// Printer pixels of the drive's curve (the pivot's height, the length's
// modulation) for a relative amplitude A (signed) and a frame of half height
// H: A H, halved from 0.5, a quarter from 1, an eighth from 2 and a
// sixteenth from 4 (the last threshold reached decides: 0.5 itself takes
// the half); a negative A keeps A H, so its curve is the mirror image at
// full size.
float Drive_Print_Scale(double ampl, int32_t half_height);

// The figures of a parametric program, with the drive curve's scale the
// print window worked out.
class Parametric_Print_Figures : public Print_Figures {
public:
    Parametric_Print_Figures(model::Model_Module& model, plat::Surface& page, float drive_scale)
        : Print_Figures(model, page), drive_scale_(drive_scale) {}

    // The bob's path (figure 6) has no axes.
    void Axes() override {
        if (F.Figure_Type == analysis::FIG_TRAJECTORY) return;
        Print_Figures::Axes();
    }

protected:
    // Where the bob's path is drawn: the rod's mean length in printer pixels
    // with room for |A| of it beyond, about the axis at the middle of the
    // frame's foot.
    struct Trajectory_Frame {
        int32_t R, Xc, Yc;
    };
    // That frame's circle and the axis's cross (`cross` of R each way), then
    // a white fill for the marks to come.
    Trajectory_Frame Draw_Trajectory_Frame(double cross);

    float drive_scale_;
};

class Parametric_Print_Set : public Print_Set {
public:
    Parametric_Print_Set(model::Model_Module& model, const Targets& targets,
                         std::unique_ptr<plat::Print_Device> device);

    float Drive_Scale() const { return drive_scale_; }

protected:
    // The base's preparation, then the drive curve's scale.
    void Print_Prepare() override;
    // "(quality Q" or "(no friction", then `drive` followed by the amplitude
    // with gravity (",  no gravity,  axis amplitude " without), the initial
    // angle and velocity.
    std::string Parametric_Values_Line(const std::string& drive) const;
    // The base's request with `title`; the rows give the angle within one
    // turn about the lower position.
    analysis::Motion_Request Parametric_Motion_Request(const std::string& title) const;

    float drive_scale_ = 0;
};

}  // namespace views
