/*
 * Maps user units to pixels through an origin and a span per axis, taken from the pixel size (and
 * again on resize) or from Scale.
 */
#include "surface.hpp"

namespace plat {

void Surface::Scale_Pixels() {
    pixel_scale_ = true;
    left_ = 0;
    top_ = 0;
    // A zero-pixel surface keeps a span of 1.
    width_ = Pixel_Width() > 0 ? Pixel_Width() : 1;
    height_ = Pixel_Height() > 0 ? Pixel_Height() : 1;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    pixel_scale_ = false;
    left_ = x1;
    top_ = y1;
    // A zero span would divide by zero in every mapping.
    width_ = x2 != x1 ? x2 - x1 : 1;
    height_ = y2 != y1 ? y2 - y1 : 1;
}

void Surface::Size_Changed() {
    if (pixel_scale_) Scale_Pixels();
}

double Surface::User_X(double px) const {
    const double f = X_Factor();
    // A zero factor (no pixels) maps to the left edge.
    return f != 0 ? left_ + px / f : left_;
}
double Surface::User_Y(double py) const {
    const double f = Y_Factor();
    return f != 0 ? top_ + py / f : top_;
}

}  // namespace plat
