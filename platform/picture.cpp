#include "picture.hpp"
#include "vector_state.hpp"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "form.hpp"
#include "rounding.hpp"

namespace plat {
namespace {

int px(double v) { return num::nint(v); }

// Shapes are clipped to the picture widened by this many pixels on every
// side, in real pixel coordinates, before they are rounded to whole pixels:
// far more than any shape of a window reaches beyond it, far within the
// integers' range, so neither the painter nor the reckoning of what changed
// overflows, however far the user's coordinates run (an unbounded motion, a
// scale made for a state at rest).
constexpr double REACH = 1 << 20;

// The widened picture of `w` by `h` pixels.
struct Reach {
    double Left, Top, Right, Bottom;
    Reach(int w, int h) : Left(-REACH), Top(-REACH), Right(w + REACH), Bottom(h + REACH) {}
    bool Holds(double x, double y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    // A pixel coordinate within the widened picture, as a whole pixel; no
    // number gives 0.
    int X(double x) const { return px(std::isnan(x) ? x : std::clamp(x, Left, Right)); }
    int Y(double y) const { return px(std::isnan(y) ? y : std::clamp(y, Top, Bottom)); }
    // The part of the segment within the widened picture; false when none
    // is left or an end is no number. A segment wholly within is unchanged.
    bool Clip(double& x1, double& y1, double& x2, double& y2) const;
};

bool Reach::Clip(double& x1, double& y1, double& x2, double& y2) const {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
    if (Holds(x1, y1) && Holds(x2, y2)) return true;
    // An infinite end stands for a very far one in the same direction.
    constexpr double FAR = 1e15;
    for (double* v : {&x1, &y1, &x2, &y2}) *v = std::clamp(*v, -FAR, FAR);
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0, t1 = 1;
    // Keeps the parameters t in [t0, t1] with p t <= q.
    auto keep = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!keep(-dx, x1 - Left) || !keep(dx, Right - x1) || !keep(-dy, y1 - Top) || !keep(dy, Bottom - y1))
        return false;
    const double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    x1 = std::clamp(ax, Left, Right);
    y1 = std::clamp(ay, Top, Bottom);
    x2 = std::clamp(bx, Left, Right);
    y2 = std::clamp(by, Top, Bottom);
    return true;
}

int mouse_button(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

// The pixels a shape may touch: its corners widened by the pen and a margin
// for rounding.
QRect around(QPoint a, QPoint b, int pen) {
    const int pad = pen / 2 + 2;
    return QRect(QPoint(std::min(a.x(), b.x()) - pad, std::min(a.y(), b.y()) - pad),
                 QPoint(std::max(a.x(), b.x()) + pad, std::max(a.y(), b.y()) + pad));
}

// The rectangle bookkeeping of every shape, kept inline: `r` is no empty
// rectangle.
void unite(QRect& into, const QRect& r) {
    if (into.isEmpty()) {
        into = r;
        return;
    }
    into.setCoords(std::min(into.left(), r.left()), std::min(into.top(), r.top()), std::max(into.right(), r.right()),
                   std::max(into.bottom(), r.bottom()));
}

bool holds(const QRect& outer, const QRect& r) {
    return !outer.isEmpty() && r.left() >= outer.left() && r.right() <= outer.right() && r.top() >= outer.top() &&
           r.bottom() <= outer.bottom();
}

// The image's pixel for a colour, as the painter sets it.
QRgb opaque(Color c) {
    if (c & 0x80000000u) return To_QColor(c).rgb();  // the system colours
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

// Remembered shapes per picture, at most: far more than the positions an
// animation's moving parts come back to.
constexpr size_t MAX_STAMPS = 8192;
// The scratch image's blank pixel, and the colour a shape is drawn in there.
constexpr QRgb BLANK = 0xFF000000;
constexpr Color MARK = 0xFFFFFF;

}  // namespace

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_ = QImage(1, 1, QImage::Format_RGB32);
    shown_.fill(To_QColor(Back_Color));
    background_ = shown_;
    Scale_Pixels();
}

Picture::~Picture() = default;

void Picture::Set_Twips_Geometry(int left, int top, int width, int height) {
    setGeometry(left / 15, top / 15, width / 15, height / 15);
    // A hidden picture gets no resize event until shown: size its images now.
    Fit_Images(QSize(width / 15, height / 15));
}

void Picture::Set_Back_Color(Color c) {
    End_Painters();
    Back_Color = c;
    background_.fill(To_QColor(Back_Color));
    background_in_shown_ = false;
    Cls();
}

void Picture::Fit_Images(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    if (size == shown_.size()) return;
    Take_Background();
    End_Painters();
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
    stamps_.clear();
    chain_stamps_.clear();
    scratch_ = QImage();
    Everything_Changed();
    Size_Changed();
}

void Picture::resizeEvent(QResizeEvent*) { Fit_Images(size()); }

void Picture::paintEvent(QPaintEvent* event) {
    End_Painters();
    QPainter p(this);
    p.drawImage(event->rect().topLeft(), shown_, event->rect());
    since_shown_.start();
    to_paint_ = QRect();
}

QPainter& Picture::Painter_On(std::unique_ptr<QPainter>& painter, QImage& image) {
    if (!painter) {
        painter = std::make_unique<QPainter>(&image);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return *painter;
}

void Picture::End_Painters() const {
    shown_painter_.reset();
    background_painter_.reset();
}

QPainter* Picture::Before_Drawing() {
    if (!Auto_Redraw) {
        Take_Background();
        transient_shown_ = true;
        return nullptr;
    }
    // Over transient drawing the shown image is no background: the
    // persistent drawing goes to both.
    if (transient_shown_) return &Painter_On(background_painter_, background_);
    background_in_shown_ = true;
    return nullptr;
}

void Picture::Take_Background() {
    if (!background_in_shown_) return;
    End_Painters();
    background_ = shown_;
    background_in_shown_ = false;
}

const QImage& Picture::Image() const {
    End_Painters();
    return shown_;
}

void Picture::Everything_Changed() {
    changed_ = shown_.rect();
    copy_partner_ = nullptr;
    Schedule_Update(rect());
}

void Picture::Changed(const QRect& r) {
    if (!r.isEmpty()) unite(changed_, r);
    Schedule_Update(r);
}

void Picture::Schedule_Update(const QRect& r) {
    if (screen_interval_ms_ <= 0) {
        Request_Paint(r);
        return;
    }
    if (!r.isEmpty()) unite(pending_, r);
    if (!since_shown_.isValid() || since_shown_.elapsed() >= screen_interval_ms_) {
        Request_Paint(pending_);
        pending_ = QRect();
        return;
    }
    // Too soon: the drawing goes to the screen when the interval is over.
    if (!pace_timer_->isActive())
        pace_timer_->start(static_cast<int>(screen_interval_ms_ - since_shown_.elapsed()));
}

void Picture::Request_Paint(const QRect& r) {
    // Qt keeps the parts of a widget to paint as a region, which grows slow
    // with many small rectangles (a dot a step): one growing rectangle is
    // asked for instead, and only when it grows.
    if (r.isEmpty() || holds(to_paint_, r)) return;
    unite(to_paint_, r);
    update(to_paint_);
}

void Picture::Set_Screen_Interval(int ms) {
    screen_interval_ms_ = std::max(0, ms);
    if (!pace_timer_) {
        pace_timer_ = std::make_unique<QTimer>();
        pace_timer_->setSingleShot(true);
        QObject::connect(pace_timer_.get(), &QTimer::timeout, this, [this] {
            Request_Paint(pending_);
            pending_ = QRect();
        });
    }
}

void Picture::Show_If_Due(bool at_end) {
    if (at_end || !since_shown_.isValid() || since_shown_.elapsed() >= screen_interval_ms_) {
        pending_ = QRect();
        if (pace_timer_) pace_timer_->stop();
        repaint();
    }
}

void Picture::Prepare(QPainter& p, Color c) const {
    // The pen is made again only when it changes, and the painter keeps a
    // pen it has already.
    const Pen_Key key{c, Draw_Width, Draw_Width <= 1 ? Style : Draw_Style::Solid};
    if (!(key == pen_key_) || !pen_made_) {
        QPen pen(To_QColor(c));
        pen.setWidth(Draw_Width > 1 ? Draw_Width : 1);
        pen.setCapStyle(Draw_Width > 1 ? Qt::RoundCap : Qt::SquareCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (key.Style == Draw_Style::Dash) pen.setStyle(Qt::DashLine);
        if (key.Style == Draw_Style::Dot) pen.setStyle(Qt::DotLine);
        pen_ = pen;
        pen_key_ = key;
        pen_made_ = true;
    }
    p.setPen(pen_);
    p.setBrush(Qt::NoBrush);
    // The painter stays open between shapes: each sets its whole state.
    p.setCompositionMode(Mode == Draw_Mode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                : QPainter::CompositionMode_SourceOver);
}

template <class Op>
void Picture::Draw(const QRect& touched, const Op& op) {
    if (QPainter* background = Before_Drawing()) op(*background);
    op(Painter_On(shown_painter_, shown_));
    Clear_Wide_Vector_Halves();
    Changed(touched);
}

size_t Picture::Shape_Hash::operator()(const Shape_Key& k) const {
    size_t h = static_cast<size_t>(k.Kind) * 2 + (k.Xor ? 1 : 0);
    for (int v : k.P) h = h * 1000003u ^ static_cast<unsigned>(v);
    return h;
}

size_t Picture::Chain_Hash::operator()(const Chain_Key& k) const {
    size_t h = k.Points.size();
    for (int v : k.Points) h = h * 1000003u ^ static_cast<unsigned>(v);
    return h;
}

template <class Op>
void Picture::Draw_Thin(const Shape_Key& key, const QRect& touched, Color c, const Op& op) {
    Draw_Stamped(stamps_, key, touched, c, op);
}

template <class Map, class Op>
void Picture::Draw_Stamped(Map& stamps, const typename Map::key_type& key, const QRect& touched, Color c,
                           const Op& op) {
    if (stamps.size() >= MAX_STAMPS) stamps.clear();
    const auto [it, first] = stamps.try_emplace(key);
    if (first) {
        Draw(touched, [&](QPainter& p) { op(p, c); });
        return;
    }
    Stamp& stamp = it->second;
    if (!stamp.Made) Make_Stamp(stamp, touched, [&](QPainter& p) { op(p, MARK); });
    if (Before_Drawing()) Set_Pixels(background_, stamp.Pixels, c);
    Set_Pixels(shown_, stamp.Pixels, c);
    Changed(touched);
}

void Picture::Make_Stamp(Stamp& stamp, const QRect& touched, const std::function<void(QPainter&)>& op) {
    // The painter's pixels do not depend on the colour of an opaque pen, nor
    // on what is under them: the shape is drawn on a blank image of the same
    // size at the same place, and every pixel it changed is taken (under
    // XOR, every pixel it changed an odd number of times).
    if (scratch_.size() != shown_.size()) {
        scratch_ = QImage(shown_.size(), QImage::Format_RGB32);
        scratch_.fill(BLANK);
    }
    {
        QPainter p(&scratch_);
        p.setRenderHint(QPainter::Antialiasing, false);
        op(p);
    }
    const QRect scan = touched.adjusted(-4, -4, 4, 4) & scratch_.rect();
    const int stride = static_cast<int>(scratch_.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<QRgb*>(scratch_.bits());
    for (int y = scan.top(); y <= scan.bottom(); ++y)
        for (int x = scan.left(); x <= scan.right(); ++x) {
            QRgb& pixel = bits[y * stride + x];
            if (pixel == BLANK) continue;
            stamp.Pixels.push_back(y * stride + x);
            pixel = BLANK;
        }
    stamp.Made = true;
}

void Picture::Set_Pixels(QImage& image, const std::vector<std::int32_t>& pixels, Color c) const {
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const QRgb rgb = opaque(c);
    if (Mode == Draw_Mode::Xor) {
        // The painter's XOR keeps the opaque alpha of the image.
        const QRgb x = rgb & 0x00FFFFFF;
        for (std::int32_t i : pixels) bits[i] ^= x;
    } else {
        for (std::int32_t i : pixels) bits[i] = rgb;
    }
}

void Picture::Line(double x1, double y1, double x2, double y2, Color c) {
    double ax = Pixel_X(x1), ay = Pixel_Y(y1), bx = Pixel_X(x2), by = Pixel_Y(y2);
    Current_X = x2;
    Current_Y = y2;
    if (!Reach(shown_.width(), shown_.height()).Clip(ax, ay, bx, by)) return;
    const QPoint a(px(ax), px(ay)), b(px(bx), px(by));
    auto op = [&](QPainter& p, Color col) {
        Prepare(p, col);
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    };
    const QRect touched = around(a, b, Draw_Width);
    // A wide pen is always solid: its pixels, too, are the same wherever
    // the line is drawn again (the thick marks an animation redraws).
    if (Thin() || Draw_Width > 1)
        Draw_Thin({0, {a.x(), a.y(), b.x(), b.y(), Draw_Width, 0}, Mode == Draw_Mode::Xor}, touched, c, op);
    else
        Draw(touched, [&](QPainter& p) { op(p, c); });
}

void Picture::Polyline(const double (*points)[2], int n, Color c) {
    // Under XOR a pixel two segments share flips twice: segment by segment.
    if (Mode == Draw_Mode::Xor) {
        Surface::Polyline(points, n, c);
        return;
    }
    // The segments of Line, with one open painter and one changed rectangle
    // for them all: the same pixels.
    const Reach reach(shown_.width(), shown_.height());
    std::vector<std::pair<QPoint, QPoint>> segments;
    segments.reserve(static_cast<size_t>(std::max(n - 1, 0)));
    QRect touched;
    for (int i = 1; i < n; ++i) {
        double ax = Pixel_X(points[i - 1][0]), ay = Pixel_Y(points[i - 1][1]), bx = Pixel_X(points[i][0]),
               by = Pixel_Y(points[i][1]);
        Current_X = points[i][0];
        Current_Y = points[i][1];
        if (!reach.Clip(ax, ay, bx, by)) continue;
        const QPoint a(px(ax), px(ay)), b(px(bx), px(by));
        segments.emplace_back(a, b);
        unite(touched, around(a, b, Draw_Width));
    }
    if (segments.empty()) return;
    // A thin solid chain that no clipping broke (a spring an animation
    // erases and draws again, frame after frame, and a periodic motion draws
    // again period after period): its pixels are remembered as a line's are,
    // the pixels of its segments drawn one by one.
    bool chain = Thin() && static_cast<int>(segments.size()) == n - 1;
    for (size_t i = 0; chain && i < segments.size(); ++i)
        chain = segments[i].first != segments[i].second && (i == 0 || segments[i - 1].second == segments[i].first);
    const auto draw = [&](QPainter& p, Color col) {
        Prepare(p, col);
        for (const auto& [a, b] : segments) {
            if (a == b)
                p.drawPoint(a);
            else
                p.drawLine(a, b);
        }
    };
    if (chain) {
        Chain_Key key;
        key.Points.reserve(2 * segments.size() + 2);
        key.Points.push_back(segments.front().first.x());
        key.Points.push_back(segments.front().first.y());
        for (const auto& seg : segments) {
            key.Points.push_back(seg.second.x());
            key.Points.push_back(seg.second.y());
        }
        Draw_Stamped(chain_stamps_, key, touched, c, draw);
        return;
    }
    Draw(touched, [&](QPainter& p) { draw(p, c); });
}

void Picture::Box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    Current_X = x2;
    Current_Y = y2;
    // A box clipped to the widened picture shows the same within it.
    const double rx1 = Pixel_X(x1), ry1 = Pixel_Y(y1), rx2 = Pixel_X(x2), ry2 = Pixel_Y(y2);
    if (std::isnan(rx1) || std::isnan(ry1) || std::isnan(rx2) || std::isnan(ry2)) return;
    const Reach reach(shown_.width(), shown_.height());
    const int ax = reach.X(rx1), ay = reach.Y(ry1), bx = reach.X(rx2), by = reach.Y(ry2);
    const QPoint tl(std::min(ax, bx), std::min(ay, by)), br(std::max(ax, bx), std::max(ay, by));
    Draw(around(tl, br, Draw_Width), [&](QPainter& p) {
        Prepare(p, c);
        if (filled) {
            p.fillRect(QRect(tl, br), To_QColor(c));
        } else if (tl.x() == br.x() || tl.y() == br.y()) {
            p.drawLine(tl, br);
        } else {
            p.drawRect(tl.x(), tl.y(), br.x() - tl.x(), br.y() - tl.y());
        }
    });
}

template <class Op>
bool Picture::Far_Circle(double cx, double cy, double radius, const Op& op) {
    const Reach reach(shown_.width(), shown_.height());
    if (reach.Holds(cx, cy) && radius <= REACH) return false;
    // Beyond the reach of whole pixels: drawn in real coordinates over the
    // whole picture when it may come within it, else not at all.
    const double pad = Draw_Width / 2 + 2;
    if (std::isfinite(cx) && std::isfinite(cy) && std::isfinite(radius) && cx + radius >= -pad &&
        cx - radius <= shown_.width() + pad && cy + radius >= -pad && cy - radius <= shown_.height() + pad)
        Draw(shown_.rect(), op);
    return true;
}

void Picture::Circle(double x, double y, double r, Color c) {
    Current_X = x;
    Current_Y = y;
    const double cx = Pixel_X(x), cy = Pixel_Y(y), rad = std::fabs(r * X_Factor());
    if (std::isnan(rad) || Far_Circle(cx, cy, rad, [&](QPainter& p) {
            Prepare(p, c);
            if (Fill_Solid) p.setBrush(To_QColor(Fill_Color));
            p.drawEllipse(QPointF(cx, cy), rad, rad);
        }))
        return;

    const QPoint centre(px(cx), px(cy));
    const int radius = px(rad);
    const QPoint corner(radius, radius);
    auto op = [&](QPainter& p, Color col) {
        Prepare(p, col);
        if (Fill_Solid) p.setBrush(To_QColor(Fill_Color));
        p.drawEllipse(centre, radius, radius);
    };
    const QRect touched = around(centre - corner, centre + corner, Draw_Width);
    // A filled circle sets pixels of two colours: drawn by the painter.
    if (Thin() && !Fill_Solid)
        Draw_Thin({1, {centre.x(), centre.y(), radius, 0, 0, 0}, Mode == Draw_Mode::Xor}, touched, c, op);
    else
        Draw(touched, [&](QPainter& p) { op(p, c); });
}

void Picture::Arc(double x, double y, double r, Color c, double start, double end) {
    Current_X = x;
    Current_Y = y;
    double span = end - start;
    if (!std::isfinite(span) || !std::isfinite(start)) return;
    const double two_pi = 2 * M_PI;
    // Whole turns taken away at once from angles that large: a step of a
    // turn may be lost in their rounding.
    if (std::fabs(span) > 4 * two_pi) span = std::fmod(span, two_pi);
    if (std::fabs(start) > 4 * two_pi) start = std::fmod(start, two_pi);
    while (span < 0) span += two_pi;
    while (span > two_pi) span -= two_pi;
    const int a16 = num::nint(start * 180 / M_PI * 16), s16 = num::nint(span * 180 / M_PI * 16);
    const double cx = Pixel_X(x), cy = Pixel_Y(y), rad = std::fabs(r * X_Factor());
    if (std::isnan(rad) || Far_Circle(cx, cy, rad, [&](QPainter& p) {
            Prepare(p, c);
            p.drawArc(QRectF(cx - rad, cy - rad, 2 * rad, 2 * rad), a16, s16);
        }))
        return;
    const QPoint centre(px(cx), px(cy));
    const int radius = px(rad);
    const QPoint corner(radius, radius);
    auto op = [&](QPainter& p, Color col) {
        Prepare(p, col);
        p.drawArc(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), a16, s16);
    };
    const QRect touched = around(centre - corner, centre + corner, Draw_Width);
    if (Thin())
        Draw_Thin({2, {centre.x(), centre.y(), radius, a16, s16, 0}, Mode == Draw_Mode::Xor}, touched, c, op);
    else
        Draw(touched, [&](QPainter& p) { op(p, c); });
}

void Picture::PSet(double x, double y, Color c) {
    Current_X = x;
    Current_Y = y;
    const double ax = Pixel_X(x), ay = Pixel_Y(y);
    // A point beyond the widened picture sets no pixel of it.
    if (!Reach(shown_.width(), shown_.height()).Holds(ax, ay)) return;
    const QPoint a(px(ax), px(ay));
    Draw(around(a, a, Draw_Width + 2), [&](QPainter& p) {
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
    // Text far beyond the picture is written at the edge of its reach.
    const Reach reach(shown_.width(), shown_.height());
    const QPoint at(reach.X(Pixel_X(Current_X)), reach.Y(Pixel_Y(Current_Y)));
    // The whole band of the line of text, for any overhang of the glyphs.
    const int pad = fm.height();
    Draw(QRect(0, at.y() - pad, shown_.width(), fm.height() + 2 * pad), [&](QPainter& p) {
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
    End_Painters();
    if (Auto_Redraw) {
        background_.fill(To_QColor(Back_Color));
        background_in_shown_ = false;
    } else {
        Take_Background();
    }
    shown_ = background_;
    transient_shown_ = false;
    Current_X = Scale_Left();
    Current_Y = Scale_Top();
    Changed(shown_.rect());
}

void Picture::Copy_From(const Picture& src) {
    // Since the last copy between the two, each differs from the other only
    // where it was drawn on. The source's painter may stay open: drawing on
    // an image is done when the call returns, and reading shares nothing.
    QRect region = shown_.rect();
    if (src.copy_partner_ == this && copy_partner_ == &src && src.shown_.size() == shown_.size())
        region = (src.changed_ | changed_) & shown_.rect();
    region &= src.shown_.rect();
    if (!region.isEmpty()) {
        // Both images are opaque RGB32: the copy is the rows' bytes.
        auto copy = [&](QImage& dst) {
            const qsizetype from = src.shown_.bytesPerLine(), to = dst.bytesPerLine();
            const uchar* in = src.shown_.constBits() + region.top() * from + region.left() * 4;
            uchar* out = dst.bits() + region.top() * to + region.left() * 4;
            const size_t bytes = static_cast<size_t>(region.width()) * 4;
            for (int y = 0; y < region.height(); ++y) std::memcpy(out + y * to, in + y * from, bytes);
        };
        if (Before_Drawing()) copy(background_);
        copy(shown_);
        Schedule_Update(region);
    }
    changed_ = QRect();
    src.changed_ = QRect();
    copy_partner_ = &src;
    src.copy_partner_ = this;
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
