// A surface that records what is drawn on it, for headless tests of drawing
// routines: every primitive becomes one entry with its coordinates in user
// units and the pen state it was drawn with.
#pragma once

#include <string>
#include <vector>

#include "surface.hpp"

namespace plat {

struct Drawn {
    enum Kind { Line, Box, Filled_Box, Circle, Arc, Dot, Text, Clear } kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // segment or box; centre in x1, y1
    double r = 0, start = 0, end = 0;       // circles and arcs
    Color color = 0;
    int width = 1;
    Draw_Mode mode = Draw_Mode::Copy;
    std::string text;
};

class Recording_Surface : public Surface {
public:
    Recording_Surface(int pixel_width, int pixel_height);

    int Pixel_Width() const override { return width_; }
    int Pixel_Height() const override { return height_; }

    using Surface::Line;
    void Line(double x1, double y1, double x2, double y2, Color c) override;
    void Box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void Circle(double x, double y, double r, Color c) override;
    void Arc(double x, double y, double r, Color c, double start, double end) override;
    void PSet(double x, double y, Color c) override;
    Color Point(double x, double y) const override;
    void Print(const std::string& text) override;
    void Print_Inline(const std::string& text) override;
    double Text_Width(const std::string& text) const override;
    double Text_Height(const std::string& text) const override;
    void Cls() override;

    std::vector<Drawn> Ops;
    int Copies = 0;  // times the surface was copied to a visible picture

private:
    Drawn Make(Drawn::Kind kind, Color c) const;
    int width_, height_;
};

}  // namespace plat
