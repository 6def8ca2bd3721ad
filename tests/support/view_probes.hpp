// A program's Plots and Energy views with their layout and scales in reach:
// the graphs laid out on a given width for a given number of periods.
#pragma once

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
};

}  // namespace program_tests
