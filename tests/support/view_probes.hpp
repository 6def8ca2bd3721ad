// A program's Plots and Energy views with their layout and scales in reach:
// the graphs laid out on a given width for a given number of periods.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>

#include "phase_view.hpp"
#include "program_fixture.hpp"

namespace program_tests {

template <class Plots>
struct Plots_Probe : Plots {
    using Plots::Plots;
    // Lays the graphs out on `width` pixels for the periods of `text`.
    void Use_Width(int width, const char* text) {
        this->available_width_ = width;
        this->periods_text_ = text;
        this->Plots_Layout();
        this->Plots_Draw_Axes();
    }
    int Velocity_Half_Height() const { return this->velocity_half_height_; }
    int Angle_Y() const { return this->prev_angle_y_; }
};

template <class Energy>
struct Energy_Probe : Energy {
    using Energy::Energy;
    // Lays the graphs out on `width` pixels for the periods of `text`.
    void Use_Width(int width, const char* text) {
        this->available_width_ = width;
        this->periods_text_ = text;
        this->Energy_Layout();
        this->Energy_Draw_Axes();
    }
    float Velocity_Scale() const { return this->velocity_scale_; }
    float Well_Scale() const { return this->well_scale_; }
    int Graph_Half_Height() const { return this->graph_half_height_; }
    // How often the wells `wells(angle)` gives (heights in pixels) miss
    // their colour c within half a pixel either way (a unit of height is
    // about two), every 7th column inside the picture's edges.
    template <class Wells>
    int Well_Misses(Wells&& wells, Color c) const {
        const int e = this->Energy_Half_Height();
        int misses = 0;
        for (int x = -e + 4; x < e - 4; x += 7) {
            const double angle = x / static_cast<double>(this->well_scale_);
            for (double u : wells(angle)) {
                if (u > e) continue;
                bool hit = false;
                for (double dy : {-0.5, 0.0, 0.5}) hit = hit || this->Pic_Well->Point(x, u + dy) == c;
                misses += !hit;
            }
        }
        return misses;
    }
};

// Columns x0..x1 of a graph where colour c stands within `band` pixels of
// height y.
inline int Column_Hits(const plat::Picture* p, int x0, int x1, int y, Color c, int band = 0) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
        bool hit = false;
        for (int dy = -band; dy <= band; ++dy) hit = hit || p->Point(x, y + dy) == c;
        n += hit;
    }
    return n;
}

// Where a curve over Plots' graphs passes: columns x0..x1 of the angle's
// graph (or the velocity's) at `side` times a level, hit in at least so many
// columns.
struct Curve_Mark {
    bool velocity;
    int x0, x1, side, at_least;
};

// Each mark of a curve of colour c about `level`, within `band` pixels.
template <class Plots>
void Expect_Curve_Marks(const Plots& plots, Color c, int level, std::initializer_list<Curve_Mark> marks, int band = 0) {
    for (const Curve_Mark& k : marks)
        EXPECT_GE(Column_Hits(k.velocity ? plots.P_Vel : plots.P_Ang, k.x0, k.x1, k.side * level, c, band), k.at_least)
            << (k.velocity ? "velocity " : "angle ") << k.x0 << ".." << k.x1 << " at " << k.side * level;
}

// A program's views over its fixture: Plots and Energy made with their
// probes, shown and laid out, and what every program whose angle wraps
// answers alike.
template <class Program, class Model, class Plots, class Energy>
struct Views_Fixture : Program_Fixture<Program, Model> {
    using Program_Fixture<Program, Model>::Program_Fixture;
    // Plots shown and laid out on `width` pixels for the periods of `text`,
    // of this program or of `with`.
    std::unique_ptr<Plots_Probe<Plots>> Plots_On(int width, const char* text, const Program* with = nullptr) {
        auto plots = std::make_unique<Plots_Probe<Plots>>(this->m, with ? *with : this->program, this->targets);
        plots->Show();
        plots->Use_Width(width, text);
        return plots;
    }
    // Energy likewise.
    std::unique_ptr<Energy_Probe<Energy>> Energy_On(int width, const char* text) {
        auto energy = std::make_unique<Energy_Probe<Energy>>(this->m, this->program, this->targets);
        energy->Show();
        energy->Use_Width(width, text);
        return energy;
    }
    // With this time scale, freshly made Plots shows `plots` periods and
    // Energy `energy`.
    void Expect_Periods_Shown(int time_scale, int plots, int energy) {
        SCOPED_TRACE(testing::Message() << "time scale " << time_scale);
        this->S.Time_Scale = static_cast<Integer>(time_scale);
        auto p = this->program.Make_Plots(this->m, this->targets);
        auto e = this->program.Make_Energy(this->m, this->targets);
        p->Show();
        EXPECT_EQ(p->Periods_Shown(), plots);
        p->Hide();
        e->Show();
        EXPECT_EQ(e->Periods_Shown(), energy);
    }
    // The graphs' maxima as the user sets them, the automatic scales off.
    void Custom_Scales(double angle, double velocity) {
        this->S.Auto_Scale_On = FALSE_FLAG;
        this->S.Custom_Max_Angle = static_cast<Single>(angle);
        this->S.Custom_Max_Velocity = static_cast<Single>(velocity);
    }
    // A pendulum set turning over, with the extended range: Plots draws the
    // angle out to +-2 pi about the zero before it wraps by 4 pi, Energy's
    // well spans one turn and wraps at +-pi. `also` looks at Plots after its
    // period.
    template <class Also>
    void Expect_Turning_Wraps(Also&& also) {
        constexpr double PI = std::numbers::pi;
        this->S.Extended_Angle = TRUE_FLAG;
        this->S.Wrap_Limit = 2 * PI;
        auto plots = Plots_On(400, "2");
        plots->Restart_Click();
        double farthest = 0;
        for (int k = 0; k < plots->Columns_Per_Period(); ++k) {
            plots->Command_Step->On_Click();
            ASSERT_LE(std::fabs(this->S.Angle), 2 * PI) << k;
            farthest = std::max(farthest, std::fabs(this->S.Angle));
        }
        EXPECT_GT(farthest, 1.5 * PI);
        EXPECT_GT(this->S.Rev_Right, 0);
        also(*plots);
        plots->Hide();
        auto energy = Energy_On(400, "1");
        energy->Restart_Click();
        for (int k = 0; k < energy->Columns_Per_Period(); ++k) {
            energy->Step_Click();
            ASSERT_LE(std::fabs(this->S.Angle), PI) << k;
        }
        EXPECT_GT(this->S.Rev_Right, 0);
    }
    void Expect_Turning_Wraps() {
        Expect_Turning_Wraps([](Plots_Probe<Plots>&) {});
    }
    // A pendulum set turning, run from its start for `periods` periods in
    // Plots and in Phase, its angle shown within a half turn and over the
    // extended range: every wrap takes off one turn and counts one
    // revolution, so both count the turns of the one motion (the angle shown
    // plus the turns counted is the same angle), at least `turns` of them.
    void Expect_Every_Turn_Counted(int periods, double turns) {
        constexpr double PI = std::numbers::pi;
        for (const bool phase : {false, true}) {
            SCOPED_TRACE(phase ? "Phase" : "Plots");
            double turned[2] = {};
            for (const bool extended : {false, true}) {
                this->S.Extended_Angle = extended ? TRUE_FLAG : FALSE_FLAG;
                this->S.Wrap_Limit = extended ? 2 * PI : PI;
                std::unique_ptr<views::Live_View> view;
                if (phase) {
                    auto p = this->program.Make_Phase(this->m, this->targets);
                    p->Show();
                    p->Phase_Rest_Click();
                    view = std::move(p);
                } else {
                    view = Plots_On(400, "16");
                    view->Restart_Click();
                }
                while (this->S.Period_Count < periods) view->Step_Click();
                turned[extended] = this->S.Angle - this->S.Angle_Zero + 2 * PI * (this->S.Rev_Right - this->S.Rev_Left);
                view->Hide();
            }
            EXPECT_GT(turned[0], 2 * PI * turns);
            EXPECT_NEAR(turned[1], turned[0], 1e-6);
        }
        this->S.Extended_Angle = FALSE_FLAG;
        this->S.Wrap_Limit = PI;
    }
};

}  // namespace program_tests
