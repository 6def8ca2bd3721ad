/*
 * Prints the parametric pendulums' figures and sets up their print window. Drive_Print_Scale
 * shrinks the drive curve in steps as the amplitude grows. Draw_Trajectory_Frame sizes and draws
 * the circle of the bob's path. The print set changes the base rules in its constructor, computes
 * the drive scale after the base preparation, and builds the parameter line and the motion
 * request.
 */
#include "parametric_print.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "numbers.hpp"

namespace views {

float Drive_Print_Scale(double ampl, int32_t half_height) {
    // The checks run in rising order, so the last one passed decides. For example, A 1.5 with H
    // 1000 takes 0.25 and gives 375.
    double k = 1;
    if (ampl >= 0.5) k = 0.5;
    if (ampl >= 1) k = 0.25;
    if (ampl >= 2) k = 0.125;
    if (ampl >= 4) k = 0.0625;
    return static_cast<float>(k * ampl * half_height);
}

Parametric_Print_Figures::Trajectory_Frame Parametric_Print_Figures::Draw_Trajectory_Frame(double cross) {
    constexpr Color BLACK = 0, WHITE = 0xFFFFFF;
    // R is the smaller of the height and the half width, divided by 1 + |A|. For example, H 3000,
    // W 4000 and A 0.5 give 2000 / 1.5 = 1333.
    const int32_t R = num::nint(std::min<double>(F.H, F.W / 2.0) / (1 + std::fabs(S.Drive_Ampl)));
    // The centre sits at the frame's foot, so the path uses the frame's full height above it.
    const int32_t xc = num::nint(F.L + F.W / 2.0), yc = F.T + F.H;
    P.Draw_Width = 1;
    P.Style = plat::Draw_Style::Solid;
    // Fill stays off while the cross and the circle are drawn, so the circle is only an outline.
    P.Fill_Solid = false;
    const int32_t c = num::nint(cross * R);
    P.Line(xc - c, yc, xc + c, yc);
    P.Line(xc, yc - c, xc, yc + c);
    P.Circle(xc, yc, R, BLACK);
    P.Fill_Solid = true;
    P.Fill_Color = WHITE;
    return {R, xc, yc};
}

Parametric_Print_Set::Parametric_Print_Set(model::Model_Module& model, const Targets& targets,
                                           std::unique_ptr<plat::Print_Device> device)
    : Print_Set(model, targets, std::move(device)) {
    rules_.Options_Show_Time = true;
    rules_.Trajectory_Figure = true;
    rules_.Skip_Without_Values = 300;
    rules_.Figure_Clears_Ring = false;
}

void Parametric_Print_Set::Print_Prepare() {
    Print_Set::Print_Prepare();
    // This runs after the base preparation, because it reads g_.Half_Height.
    drive_scale_ = Drive_Print_Scale(S.Drive_Ampl, g_.Half_Height);
}

std::string Parametric_Print_Set::Parametric_Values_Line(const std::string& drive) const {
    const std::string head = S.Friction_On != 0 ? "(quality " + S.Q_Text : std::string("(no friction");
    const std::string middle = S.Gravity_On != 0 ? drive : std::string(",  no gravity,  axis amplitude ");
    return head + middle + S.Ampl_Text + ",  initial defl. " + S.Angle0_Text + " degr.,  init. ang. velocity " +
           S.Velocity0_Text + ")";
}

analysis::Motion_Request Parametric_Print_Set::Parametric_Motion_Request(const std::string& title) const {
    analysis::Motion_Request r = Print_Set::Make_Motion_Request();
    r.Title = title;
    r.Row_Frame = model::Wrap_Frame{0, S.Pi};
    return r;
}

}  // namespace views
