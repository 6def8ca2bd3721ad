#include "picture.hpp"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "form.hpp"
#include "rounding.hpp"

namespace plat {
namespace {

int px(double v) { return num::nint(v); }

int mouse_button(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_ = QImage(1, 1, QImage::Format_RGB32);
    shown_.fill(To_QColor(Back_Color));
    background_ = shown_;
    Scale_Pixels();
}

void Picture::Set_Twips_Geometry(int left, int top, int width, int height) {
    setGeometry(left / 15, top / 15, width / 15, height / 15);
    // A hidden picture gets no resize event until shown: size its images now.
    Fit_Images(QSize(width / 15, height / 15));
}

void Picture::Set_Back_Color(Color c) {
    Back_Color = c;
    background_.fill(To_QColor(Back_Color));
    Cls();
}

void Picture::Fit_Images(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    if (size == shown_.size()) return;
    auto grow = [&](QImage& img) {
        QImage next(size, QImage::Format_RGB32);
        next.fill(To_QColor(Back_Color));
        QPainter p(&next);
        p.drawImage(0, 0, img);
        p.end();
        img = next;
    };
    grow(shown_);
    grow(background_);
    Size_Changed();
}

void Picture::resizeEvent(QResizeEvent*) { Fit_Images(size()); }

void Picture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), shown_, event->rect());
}

void Picture::Prepare(QPainter& p, Color c) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QPen pen(To_QColor(c));
    pen.setWidth(Draw_Width > 1 ? Draw_Width : 1);
    pen.setCapStyle(Draw_Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (Draw_Width <= 1) {
        if (Style == Draw_Style::Dash) pen.setStyle(Qt::DashLine);
        if (Style == Draw_Style::Dot) pen.setStyle(Qt::DotLine);
    }
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (Mode == Draw_Mode::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

void Picture::Draw(const std::function<void(QPainter&)>& op) {
    {
        QPainter p(&shown_);
        op(p);
    }
    if (Auto_Redraw) {
        QPainter p(&background_);
        op(p);
    }
    update();
}

void Picture::Line(double x1, double y1, double x2, double y2, Color c) {
    const QPoint a(px(Pixel_X(x1)), px(Pixel_Y(y1))), b(px(Pixel_X(x2)), px(Pixel_Y(y2)));
    Draw([&](QPainter& p) {
        Prepare(p, c);
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    });
    Current_X = x2;
    Current_Y = y2;
}

void Picture::Box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    const int ax = px(Pixel_X(x1)), ay = px(Pixel_Y(y1)), bx = px(Pixel_X(x2)), by = px(Pixel_Y(y2));
    const QPoint tl(std::min(ax, bx), std::min(ay, by)), br(std::max(ax, bx), std::max(ay, by));
    Draw([&](QPainter& p) {
        Prepare(p, c);
        if (filled) {
            p.fillRect(QRect(tl, br), To_QColor(c));
        } else if (tl.x() == br.x() || tl.y() == br.y()) {
            p.drawLine(tl, br);
        } else {
            p.drawRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y());
        }
    });
    Current_X = x2;
    Current_Y = y2;
}

void Picture::Circle(double x, double y, double r, Color c) {
    const QPoint centre(px(Pixel_X(x)), px(Pixel_Y(y)));
    const int radius = px(std::fabs(r * X_Factor()));
    Draw([&](QPainter& p) {
        Prepare(p, c);
        if (Fill_Solid) p.setBrush(To_QColor(Fill_Color));
        p.drawEllipse(centre, radius, radius);
    });
    Current_X = x;
    Current_Y = y;
}

void Picture::Arc(double x, double y, double r, Color c, double start, double end) {
    const QPoint centre(px(Pixel_X(x)), px(Pixel_Y(y)));
    const int radius = px(std::fabs(r * X_Factor()));
    double span = end - start;
    const double two_pi = 2 * M_PI;
    while (span < 0) span += two_pi;
    while (span > two_pi) span -= two_pi;
    const int a16 = num::nint(start * 180 / M_PI * 16), s16 = num::nint(span * 180 / M_PI * 16);
    Draw([&](QPainter& p) {
        Prepare(p, c);
        p.drawArc(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), a16, s16);
    });
    Current_X = x;
    Current_Y = y;
}

void Picture::PSet(double x, double y, Color c) {
    const QPoint a(px(Pixel_X(x)), px(Pixel_Y(y)));
    Draw([&](QPainter& p) {
        Prepare(p, c);
        if (Draw_Width <= 1) {
            p.drawPoint(a);
        } else {
            // A wide pen sets a round dot.
            p.setBrush(To_QColor(c));
            p.setPen(Qt::NoPen);
            const double rad = Draw_Width / 2.0;
            p.drawEllipse(QPointF(a) + QPointF(0.5, 0.5), rad, rad);
        }
    });
    Current_X = x;
    Current_Y = y;
}

Color Picture::Point(double x, double y) const {
    const int ix = px(Pixel_X(x)), iy = px(Pixel_Y(y));
    if (!shown_.valid(ix, iy)) return Back_Color;
    return From_QColor(QColor::fromRgb(shown_.pixel(ix, iy)));
}

QFont Picture::Qt_Font() const {
    QFont f(QString::fromStdString(Font.Name));
    // Points to pixels at 20 twips per point and 15 twips per pixel.
    f.setPixelSize(std::max(1, num::nint(Font.Size * 20 / 15)));
    f.setBold(Font.Bold);
    f.setItalic(Font.Italic);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

void Picture::Text_At(const std::string& text, bool new_line) {
    const QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const QFont f = Qt_Font();
    const QFontMetrics fm(f);
    const QPoint at(px(Pixel_X(Current_X)), px(Pixel_Y(Current_Y)));
    Draw([&](QPainter& p) {
        Prepare(p, Fore_Color);
        p.setFont(f);
        p.drawText(at.x(), at.y() + fm.ascent(), s);
    });
    if (new_line) {
        Current_X = Scale_Left();
        Current_Y = User_Y(at.y() + fm.height());
    } else {
        Current_X = User_X(at.x() + fm.horizontalAdvance(s));
    }
}

void Picture::Print(const std::string& text) { Text_At(text, true); }
void Picture::Print_Inline(const std::string& text) { Text_At(text, false); }

double Picture::Text_Width(const std::string& text) const {
    const QFontMetrics fm(Qt_Font());
    const int w = fm.horizontalAdvance(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    return std::fabs(w / X_Factor());
}

double Picture::Text_Height(const std::string&) const {
    const QFontMetrics fm(Qt_Font());
    return std::fabs(fm.height() / Y_Factor());
}

void Picture::Cls() {
    if (Auto_Redraw) background_.fill(To_QColor(Back_Color));
    shown_ = background_;
    Current_X = Scale_Left();
    Current_Y = Scale_Top();
    update();
}

void Picture::Copy_From(const Picture& src) {
    Draw([&](QPainter& p) { p.drawImage(0, 0, src.shown_); });
    repaint();
}

void Picture::mousePressEvent(QMouseEvent* e) {
    if (On_Mouse_Down) On_Mouse_Down(mouse_button(e->button()), User_X(e->position().x()), User_Y(e->position().y()));
}
void Picture::mouseMoveEvent(QMouseEvent* e) {
    if (On_Mouse_Move) On_Mouse_Move(mouse_button(e->buttons()), User_X(e->position().x()), User_Y(e->position().y()));
}
void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (On_Mouse_Up) On_Mouse_Up(mouse_button(e->button()), User_X(e->position().x()), User_Y(e->position().y()));
}
void Picture::mouseDoubleClickEvent(QMouseEvent*) {
    if (On_Double_Click) On_Double_Click();
}

}  // namespace plat
