// The picture box: a widget that shows an image of its own. Drawing goes to
// the image (never antialiased, so pixels are exact and XOR twice restores
// them) and the widget shows it. A persistent picture (Auto_Redraw) keeps what
// was drawn until Cls; a transient one draws over its persistent background,
// and Cls returns to that background.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "surface.hpp"

class QPainter;

namespace plat {

class Picture : public QWidget, public Surface {
public:
    explicit Picture(QWidget* parent = nullptr);

    int Pixel_Width() const override { return shown_.width(); }
    int Pixel_Height() const override { return shown_.height(); }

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

    // Size and place in twips (15 twips per pixel) within the parent.
    void Set_Twips_Geometry(int left, int top, int width, int height);
    // Sets the background colour and clears to it.
    void Set_Back_Color(Color c);

    // What the widget shows.
    const QImage& Image() const { return shown_; }
    // Copies the whole of `src` onto this picture at (0, 0) and puts it on the
    // screen at once, even inside a loop that serves no events.
    void Copy_From(const Picture& src);

    // Mouse events in user units: button 1 left, 2 right, 4 middle.
    std::function<void(int button, double x, double y)> On_Mouse_Down;
    std::function<void(int button, double x, double y)> On_Mouse_Move;
    std::function<void(int button, double x, double y)> On_Mouse_Up;
    std::function<void()> On_Double_Click;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Runs a drawing operation on the shown image and, when persistent, on
    // the background too.
    void Draw(const std::function<void(QPainter&)>& op);
    void Prepare(QPainter& p, Color c) const;
    QFont Qt_Font() const;
    void Text_At(const std::string& text, bool new_line);
    void Fit_Images(QSize size);

    QImage shown_;
    QImage background_;
};

}  // namespace plat
