// The five printed figures of the print window, their axes and their legend.
//
// A figure integrates the motion while it draws: each sample is one
// Step_Anim_Block of the program's model (20 view steps of 2 pi / (20 S)),
// so a time graph advances one printer pixel per sample and S samples make one
// drive period. Ordinates grow downwards from the frame's top T:
//   angle     T + H - (Angle - zero) * Angle_Scale  (zero: the graphs' zero angle)
//   velocity  T + H - Velocity * Velocity_Scale  (the stored dAngle/dphase)
//   drive     T + H - Drive_Display * Angle_Scale  (the torque as its static
//             deflection, on the angle scale)
//   energy    T + 2H - e * Energy_Scale  (zero at the frame's foot)
// Everything is black; widths are printer pixels. The routines keep no state
// of their own, so a second stretch ("More") goes on with the motion where
// the last one stopped, over the same frame.
//
// A program whose figures differ overrides the routines it changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model_module.hpp"
#include "surface.hpp"

namespace views {

// The frame on the sheet and the scales, as the print window computed them.
struct Print_Frame {
    int32_t L = 0, T = 0;  // left and top edges, printer pixels
    int32_t H = 0;         // half the height
    int32_t W = 0;         // width
    int32_t S = 1;         // samples per drive period
    int32_t N = 1;         // drive periods of one stretch
    int32_t Period_Twips = 0;
    int32_t Twips_X = 1, Twips_Y = 1;  // rounded twips per printer pixel
    int32_t Page_Width = 0;            // twips
    float Angle_Scale = 0, Velocity_Scale = 0, Energy_Scale = 0;
    int Figure_Type = 1;
    bool Harmonics = false;     // "Draw Harmonics" ticked and the motion is steady
    bool Path_Marks = false;    // "Marks on Spatial Path" ticked (the bob's path)
    int32_t Stretch_Count = 0;  // stretches already drawn into this frame
};

class Print_Figures {
public:
    Print_Figures(model::Model_Module& model, plat::Surface& page);
    virtual ~Print_Figures() = default;
    Print_Figures(const Print_Figures&) = delete;
    Print_Figures& operator=(const Print_Figures&) = delete;

    Print_Frame F;
    // Before drive period k (1..N) of a stretch: serve events and show the
    // drive periods drawn so far; false stops the figure.
    std::function<bool(int32_t k)> On_Period_Start;
    // After drive period k: one more box of the progress bar.
    std::function<void(int32_t k)> On_Period_Done;

    // The figure routine of F.Figure_Type; false when it was stopped.
    bool Draw_Figure();

    virtual void Angle_Plot();
    virtual void Velocity_Plot();
    virtual void AngVel_Plot();
    void Phase_Plot();
    virtual void Energy_Plot();
    // The path of the bob in space (figure 6), where a program draws it.
    // "More" draws no second stretch of it.
    virtual void Trajectory_Plot() {}
    // Frame, zero and quarter lines, period separators and number labels.
    virtual void Axes();
    // The legend line of the figures with several curves, at page_y (twips)
    // above the frame still to come; returns where the frame goes.
    virtual int32_t Legend(int32_t page_y);

protected:
    // How a program draws the phase diagram (torvik's values).
    struct Phase_Rules {
        bool Separatrix_Last = false;  // over the trajectory instead of under it
        // A separatrix whose first point lies beyond the frame is left out
        // whole (else that point is drawn).
        bool Separatrix_Whole_Or_None = false;
        int32_t Dots_Above = 0;   // over more periods, single dots of the thin pen (0: never)
        int32_t Edges_Below = 0;  // the wrap's edge segments only under so many periods (0: always)
        bool Same_Pixel_Segments = false;  // a segment also where both ends are one pixel
        bool Separatrix = true;            // the free pendulum's separatrix at all
        // History marks only for ring states inside the frame's maxima.
        bool History_Within_Frame = false;
        // The rings of the start, the history and the sections (the free
        // pendulum's diagram is its trajectory alone).
        bool Marks = true;
    };
    virtual Phase_Rules Phase_Plot_Rules() const { return {}; }
    // The free pendulum's separatrix, +-2 cos(x/2) in natural units, across
    // the frame's angles about the graphs' zero.
    void Phase_Separatrix(const Phase_Rules& rules);

    // One sample j (1..S) of a drive period: a held drive takes the level of
    // unit j of S, then the view steps of the sample.
    void Step_Sample(int32_t j) {
        M.Enter_Drive_Unit(j, F.S);
        M.Step_Anim_Block();
    }
    // Before the start ordinates of the figures that draw the drive: every
    // stretch begins on a period boundary.
    void Start_Drive() { M.Drive_Boundary(); }
    // The mark radii of the phase diagram (history, start, Poincare points),
    // in printer pixels; drawn through the page's Mark_Size.
    int Mark_Radius() const { return M.Cfg.Print_Mark_Radius; }
    // The samples j (1..S) of a drive period after which the phase diagram
    // marks a Poincare point: the period's end, and a held drive's every
    // switch (the half period too).
    bool Poincare_Sample(int32_t j) const {
        if (M.Drive() == model::Drive_Kind::Held) return model::Held_Drive::Switch_After(j, F.S);
        return j == F.S;
    }

    bool Period_Start(int32_t k);
    void Period_Done(int32_t k);
    // The frame the figures measure and wrap the angle in: the graphs' frame,
    // or one that never wraps for a rotor whose angle runs on.
    virtual model::Wrap_Frame Figure_Frame() const { return M.Frame(model::Frame_Use::Graph); }
    // The angle from the figure frame's zero angle, and the velocity.
    int32_t Angle_Y(double angle) const;
    int32_t Velocity_Y(double velocity) const;
    // The drive curve's ordinate at the current state in the figure being
    // drawn (the torque as its static deflection on the angle scale).
    virtual int32_t Drive_Y() const;
    // The kinetic energy of the energy figure, twice in units of weight
    // times length: (Drive_Freq Velocity)^2.
    virtual float Kinetic_Energy() const;
    // The potential energy of the energy figure, in the same unit:
    // 2 (1 - cos Angle).
    virtual float Potential_Energy() const;
    // The angle the angle axis names at its ends, in degrees: the whole
    // degrees the print window stored (made positive by Axes), or the exact
    // extreme where a program's axis names it. Where that reads 0, Axes
    // names the frame's edge, as the angle scale puts it, instead.
    virtual double Angle_Label() const { return static_cast<double>(S.Angle_Label_Deg); }
    // The number under the separator of period i; `every` when each period
    // is numbered (else every second or fifth is).
    virtual std::string Period_Label(int32_t i, bool every) const;
    // Whether harmonic i (1..16) of the amplitudes `ampl` is drawn: its
    // amplitude exceeds the figure's threshold.
    virtual bool Harmonic_Drawn(const float* ampl, int i, float threshold) const { return ampl[i] > threshold; }
    int32_t Energy_Y(float e) const;
    int32_t Dx(int32_t twips) const { return twips / F.Twips_X; }
    int32_t Dy(int32_t twips) const { return twips / F.Twips_Y; }
    // The angle segment from (x, y_prev) to x + 1, leaving the frame at +-pi
    // and coming back at the opposite edge in the same column when the
    // pendulum passes the top (the shared Angle is wrapped).
    void Angle_Segment(int32_t x, int32_t& y_prev);
    // Harmonics i = 1..16 that Harmonic_Drawn chooses, across the frame from
    // its left edge, starting at phase 0.
    void Harmonic_Curves(const float* cos_coef, const float* sin_coef, const float* ampl, float threshold,
                         float scale);
    void Marks(int32_t x, int32_t y);
    void Label(int32_t x, int32_t y, const std::string& text);
    void Set_Font(const char* name, double size);

    model::Model_Module& M;
    Shared_State& S;
    plat::Surface& P;
    bool stopped_ = false;
};

}  // namespace views
