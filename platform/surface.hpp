// A drawing surface as the windows use it: a user scale over a grid of
// pixels, lines, boxes, circles and arcs, points, text at a current position,
// a pen mode (copy or XOR) and a background that Cls returns to.
//
// The interface has no Qt in it: the picture box on screen implements it over
// an image, and a recording double implements it for headless tests of the
// drawing routines.
#pragma once

#include <string>

#include "kinds.hpp"

namespace plat {

enum class Draw_Mode { Copy, Xor };
enum class Draw_Style { Solid, Dash, Dot };

struct Font_Spec {
    std::string Name = "Arial";
    double Size = 8.25;  // points
    bool Bold = false;
    bool Italic = false;
};

class Surface {
public:
    virtual ~Surface() = default;

    // Drawing state, read by every primitive.
    Color Fore_Color = 0;
    Color Back_Color = 0xFFFFFF;
    Color Fill_Color = 0;
    bool Fill_Solid = false;  // circles filled with Fill_Color, else transparent
    int Draw_Width = 1;       // pixels
    Draw_Style Style = Draw_Style::Solid;
    Draw_Mode Mode = Draw_Mode::Copy;
    double Current_X = 0;
    double Current_Y = 0;
    Font_Spec Font;
    // Persistent picture: what is drawn stays, and Cls clears to Back_Color.
    // Otherwise drawing is transient over the persistent background, and Cls
    // returns to that background.
    bool Auto_Redraw = false;

    // Size of the surface in pixels.
    virtual int Pixel_Width() const = 0;
    virtual int Pixel_Height() const = 0;

    // Pixel scale: the origin at the top left, one unit per pixel, y down.
    void Scale_Pixels();
    // User scale: (x1, y1) is the top-left corner and (x2, y2) the bottom-right;
    // either axis may run either way and the two need not be uniform.
    void Scale(double x1, double y1, double x2, double y2);
    double Scale_Left() const { return left_; }
    double Scale_Top() const { return top_; }
    double Scale_Width() const { return width_; }
    double Scale_Height() const { return height_; }

    // User units to pixel coordinates (real) and back; inline, as every
    // point of every shape goes through them.
    double Pixel_X(double x) const { return (x - left_) * X_Factor(); }
    double Pixel_Y(double y) const { return (y - top_) * Y_Factor(); }
    double User_X(double px) const;
    double User_Y(double py) const;
    // Pixels per unit along x (negative when x runs right to left).
    double X_Factor() const { return Pixel_Width() / width_; }
    double Y_Factor() const { return Pixel_Height() / height_; }

    // A segment from (x1, y1) to (x2, y2), both ends drawn; Current_X/Y move
    // to the end.
    virtual void Line(double x1, double y1, double x2, double y2, Color c) = 0;
    void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, Fore_Color); }
    // The segments between successive points of the n given, each exactly as
    // Line draws it; Current_X/Y move to the last point. A surface may draw
    // them in one pass (the picture remembers a thin chain's pixels).
    virtual void Polyline(const double (*points)[2], int n, Color c) {
        for (int i = 1; i < n; ++i) Line(points[i - 1][0], points[i - 1][1], points[i][0], points[i][1], c);
    }
    // The box with corners (x1, y1) and (x2, y2), in either order: its outline,
    // or filled with c.
    virtual void Box(double x1, double y1, double x2, double y2, Color c, bool filled) = 0;
    // A circle of radius r in x units; filled with Fill_Color when Fill_Solid.
    virtual void Circle(double x, double y, double r, Color c) = 0;
    // An arc from angle `start` to `end` (radians), counter-clockwise as seen.
    virtual void Arc(double x, double y, double r, Color c, double start, double end) = 0;
    virtual void PSet(double x, double y, Color c) = 0;
    // The colour of the pixel under (x, y); Back_Color outside the surface.
    virtual Color Point(double x, double y) const = 0;
    // Writes text with its top-left corner at the current position, then
    // moves to the start of the next line.
    virtual void Print(const std::string& text) = 0;
    // Writes text at the current position and leaves the position after it.
    virtual void Print_Inline(const std::string& text) = 0;
    virtual double Text_Width(const std::string& text) const = 0;
    virtual double Text_Height(const std::string& text) const = 0;
    // A mark's size given in pixels (a circle's radius that is no part of
    // the drawing's scale), in x units: as many pixels as given; on a device
    // whose pixels are too fine to read (a PDF sheet), as wide as so many
    // pixels of a pen there.
    virtual double Mark_Size(double pixels) const { return pixels; }
    virtual void Cls() = 0;

private:
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    bool pixel_scale_ = true;

protected:
    // The pixel size changed: a pixel scale follows it.
    void Size_Changed();
};

}  // namespace plat
