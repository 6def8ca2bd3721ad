/*
 * Records each drawing call as one Drawn entry appended to Ops, stamped by Make with the pen width
 * and mode current at the call, so tests can inspect the drawing without a screen. Line and Box
 * move the current position to their second corner, and text advances it by a fixed character cell
 * turned into user units through the scale's factors. Point never reads the drawing back; it
 * answers Back_Color.
 */
#include "recording_surface.hpp"

#include <cmath>

namespace plat {

Recording_Surface::Recording_Surface(int pixel_width, int pixel_height) : width_(pixel_width), height_(pixel_height) {
    // Runs after width_ and height_ are set, as Scale_Pixels reads them through Pixel_Width and
    // Pixel_Height.
    Scale_Pixels();
}

Drawn Recording_Surface::Make(Drawn::Kind kind, Color c) const {
    Drawn d;
    d.kind = kind;
    d.color = c;
    d.width = Draw_Width;
    d.mode = Mode;
    return d;
}

void Recording_Surface::Line(double x1, double y1, double x2, double y2, Color c) {
    Drawn d = Make(Drawn::Line, c);
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    Ops.push_back(d);
    Current_X = x2, Current_Y = y2;
}

void Recording_Surface::Box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    Drawn d = Make(filled ? Drawn::Filled_Box : Drawn::Box, c);
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    Ops.push_back(d);
    Current_X = x2, Current_Y = y2;
}

void Recording_Surface::Circle(double x, double y, double r, Color c) {
    Drawn d = Make(Drawn::Circle, c);
    d.x1 = x, d.y1 = y, d.r = r;
    Ops.push_back(d);
}

void Recording_Surface::Arc(double x, double y, double r, Color c, double start, double end) {
    Drawn d = Make(Drawn::Arc, c);
    d.x1 = x, d.y1 = y, d.r = r, d.start = start, d.end = end;
    Ops.push_back(d);
}

void Recording_Surface::PSet(double x, double y, Color c) {
    Drawn d = Make(Drawn::Dot, c);
    d.x1 = x, d.y1 = y;
    Ops.push_back(d);
}

Color Recording_Surface::Point(double, double) const { return Back_Color; }

void Recording_Surface::Print(const std::string& text) {
    Print_Inline(text);
    // Back to the scale's left edge, one text height down.
    Current_X = Scale_Left();
    Current_Y += Text_Height(text);
}

void Recording_Surface::Print_Inline(const std::string& text) {
    Drawn d = Make(Drawn::Text, Fore_Color);
    d.x1 = Current_X, d.y1 = Current_Y, d.text = text;
    Ops.push_back(d);
    Current_X += Text_Width(text);
}

// A fixed cell of 7 by 15 pixels per character.
double Recording_Surface::Text_Width(const std::string& text) const {
    // At pixel scale "abc" gives 21; with Scale(0, 0, 100, 100) on 200 pixels it gives 10.5, and
    // fabs keeps it positive when x runs right to left.
    return std::fabs(7.0 * static_cast<double>(text.size()) / X_Factor());
}
double Recording_Surface::Text_Height(const std::string&) const { return std::fabs(15.0 / Y_Factor()); }

void Recording_Surface::Cls() {
    // The clear entry carries Back_Color, not the pen colour.
    Ops.push_back(Make(Drawn::Clear, Back_Color));
    Current_X = Scale_Left();
    Current_Y = Scale_Top();
}

}  // namespace plat
