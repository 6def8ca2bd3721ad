// A program's Plots and Energy views with their layout and scales in reach:
// the graphs laid out on a given width for a given number of periods.
#pragma once

#include <array>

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

}  // namespace program_tests
