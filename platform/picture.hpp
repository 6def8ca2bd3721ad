// The picture box: a widget that shows an image of its own. Drawing goes to
// the image (never antialiased, so pixels are exact and XOR twice restores
// them) and the widget shows it. A persistent picture (Auto_Redraw) keeps what
// was drawn until Cls; a transient one draws over its persistent background,
// and Cls returns to that background.
//
// Drawing is cheap enough for many shapes per timer tick: the shapes of a
// tick share one painter, kept open on the image until it is shown, read back
// as a whole or changed otherwise; a persistent picture draws once, its
// shown image standing for its background until that is needed; the widget's screen is brought up to
// date through the event loop, for the part that changed; and a copy between
// two pictures copies only what changed on either since the last copy. A
// thin solid shape, or a wide line, drawn again where it was drawn before
// (the moving parts of an animation come back to the same pixels) sets the
// pixels the painter set the first time, remembered, without the painter.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "surface.hpp"

class QPainter;
class QTimer;

namespace plat {

// How often a progress bar is put on the screen at most: about a frame of
// the display, faster than the eye follows it.
constexpr int PROGRESS_INTERVAL_MS = 16;

class Picture final : public QWidget, public Surface {
public:
    explicit Picture(QWidget* parent = nullptr);
    ~Picture() override;

    int Pixel_Width() const override { return shown_.width(); }
    int Pixel_Height() const override { return shown_.height(); }

    using Surface::Line;
    void Line(double x1, double y1, double x2, double y2, Color c) override;
    void Polyline(const double (*points)[2], int n, Color c) override;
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

    // What the widget shows, with all drawing done.
    const QImage& Image() const;
    // Copies the whole of `src` onto this picture at (0, 0); the screen
    // follows when events are next served. Between the same two pictures
    // only what changed on either since their last copy is copied.
    void Copy_From(const Picture& src);

    // A progress bar: what is drawn is put on the screen at most every `ms`
    // milliseconds (0, the default: whenever events are served), the last
    // drawing always by a later serving of events.
    void Set_Screen_Interval(int ms);
    // For a loop that serves no events: puts the picture on the screen now
    // when the interval has passed since it last was, or when `at_end`.
    void Show_If_Due(bool at_end = false);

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
    // the background too; `touched` holds every pixel it may change.
    template <class Op>
    void Draw(const QRect& touched, const Op& op);
    // A shape of a solid pen (a thin one, or a wide line): from the pixels
    // remembered for `key` when it was drawn before, else drawn by `op`.
    struct Shape_Key {
        int Kind = 0;
        int P[6] = {0, 0, 0, 0, 0, 0};
        bool Xor = false;
        bool operator==(const Shape_Key&) const = default;
    };
    struct Shape_Hash {
        size_t operator()(const Shape_Key& k) const;
    };
    // The pixels a shape sets, as offsets into the image; empty until the
    // shape is drawn a second time, so a shape drawn once costs no more.
    struct Stamp {
        bool Made = false;
        std::vector<std::int32_t> Pixels;
    };
    // A thin chain of segments (a spring, drawn and erased frame after
    // frame): its points.
    struct Chain_Key {
        std::vector<int> Points;  // x and y of each point
        bool operator==(const Chain_Key&) const = default;
    };
    struct Chain_Hash {
        size_t operator()(const Chain_Key& k) const;
    };
    template <class Op>
    void Draw_Thin(const Shape_Key& key, const QRect& touched, Color c, const Op& op);
    template <class Map, class Op>
    void Draw_Stamped(Map& stamps, const typename Map::key_type& key, const QRect& touched, Color c, const Op& op);
    bool Thin() const { return Draw_Width <= 1 && Style == Draw_Style::Solid; }
    void Make_Stamp(Stamp& stamp, const QRect& touched, const std::function<void(QPainter&)>& op);
    void Set_Pixels(QImage& image, const std::vector<std::int32_t>& pixels, Color c) const;
    void Prepare(QPainter& p, Color c) const;
    // A circle or arc about (cx, cy) of `radius`, in real pixels, too far or
    // too large for whole pixels: drawn by `op` where it may touch the
    // picture, and true; false for one that whole pixels hold.
    template <class Op>
    bool Far_Circle(double cx, double cy, double radius, const Op& op);
    QFont Qt_Font() const;
    void Text_At(const std::string& text, bool new_line);
    void Fit_Images(QSize size);
    // The open painter on an image, opened on first use.
    QPainter& Painter_On(std::unique_ptr<QPainter>& painter, QImage& image);
    // Finishes the drawing: the images may then be shown, shared or changed.
    void End_Painters() const;
    // Persistent drawing goes to the shown image alone, which then stands
    // for the background too, unless transient drawing is on it: then the
    // painter on the background is returned, to draw on as well. Transient
    // drawing first takes the background from the shown image.
    QPainter* Before_Drawing();
    void Take_Background();
    // `r` changed on the image: remembered for the next copy and scheduled
    // for the screen.
    void Changed(const QRect& r);
    void Schedule_Update(const QRect& r);
    void Request_Paint(const QRect& r);
    // Forgets what was copied: the next copy from or to this one is whole.
    void Everything_Changed();

    QImage shown_;
    QImage background_;
    // The background is the shown image: all drawing on it since the two
    // last were the same was persistent.
    bool background_in_shown_ = false;
    // The shown image holds transient drawing over the background.
    bool transient_shown_ = false;
    // Declared after the images, so they end before the images go.
    mutable std::unique_ptr<QPainter> shown_painter_;
    mutable std::unique_ptr<QPainter> background_painter_;
    // What changed since the last copy with `copy_partner_` (both ways).
    mutable QRect changed_;
    mutable const Picture* copy_partner_ = nullptr;
    // The pen of the last shape.
    struct Pen_Key {
        Color C = 0;
        int Width = 0;
        Draw_Style Style = Draw_Style::Solid;
        bool operator==(const Pen_Key&) const = default;
    };
    mutable Pen_Key pen_key_;
    mutable QPen pen_;
    mutable bool pen_made_ = false;
    // The remembered shapes of the current image size, and the blank image
    // of that size they are drawn on to learn their pixels.
    std::unordered_map<Shape_Key, Stamp, Shape_Hash> stamps_;
    std::unordered_map<Chain_Key, Stamp, Chain_Hash> chain_stamps_;
    QImage scratch_;
    // Progress bars: the pacing of the screen.
    int screen_interval_ms_ = 0;
    QElapsedTimer since_shown_;
    QRect pending_;
    // What was asked to be painted and is not yet.
    QRect to_paint_;
    std::unique_ptr<QTimer> pace_timer_;
};

}  // namespace plat
