// Forms: units, geometry, load/unload and activation between the program's
// own windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <ostream>
#include <string>
#include <vector>

#include "events.hpp"
#include "form.hpp"
#include "support/test_screens.hpp"

// Sizes and points as a failure names them.
static void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << "x" << s.height(); }
static void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << "," << p.y(); }

namespace {

TEST(Units, TwipsToPixelsAndColours) {
    struct Case {
        int twips;
        int pixels;
    };
    for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{22, 1}, Case{23, 2},
                          Case{11895, 793}, Case{-30, -2}}) {
        EXPECT_EQ(plat::Twips_To_Pixels(c.twips), c.pixels) << c.twips;
    }
    EXPECT_EQ(plat::Pixels_To_Twips(793), 11895);

    struct Colour_Case {
        plat::Color c;
        QColor q;
    };
    for (const Colour_Case& c : {Colour_Case{0x000000FFu, QColor(255, 0, 0)},
                                 Colour_Case{0x00FF0000u, QColor(0, 0, 255)},
                                 Colour_Case{0x0080FFFFu, QColor(255, 255, 128)},
                                 Colour_Case{0x80000001u, QColor(128, 128, 128)}}) {
        EXPECT_EQ(plat::To_QColor(c.c), c.q) << std::hex << c.c;
    }
    EXPECT_EQ(plat::From_QColor(QColor(255, 255, 128)), 0x0080FFFFu);
}

// Records its load, activation and unload steps in a shared log.
class Probe_Form : public plat::Form {
public:
    Probe_Form(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    int Loads = 0;
    bool Allow_Close = true;
    bool Show_In_Load = false;

protected:
    void Load() override {
        ++Loads;
        log_.push_back("load " + name_);
        if (Show_In_Load) Show();
    }
    void Activate() override { log_.push_back("+" + name_); }
    void Deactivate() override { log_.push_back("-" + name_); }
    bool Query_Unload(plat::Unload_Reason) override { return Allow_Close; }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

using Log = std::vector<std::string>;

class Activation_Test : public ::testing::Test {
protected:
    Log log;
    Probe_Form a{log, "A"};
    Probe_Form b{log, "B"};
};

TEST_F(Activation_Test, ShowingAFormMovesActivationBetweenForms) {
    a.Show();
    b.Show();
    b.Show();  // already current
    plat::Do_Events();  // the window system's own activation reports
    EXPECT_EQ(log, (Log{"load A", "+A", "load B", "-A", "+B"}));
    EXPECT_EQ(plat::Activation::Current(), &b);

    log.clear();
    b.Hide();
    a.Show();
    EXPECT_EQ(log, (Log{"-B", "+A"}));
}

TEST_F(Activation_Test, MessageBoxAndReturnDoNotActivate) {
    a.Show();
    plat::Do_Events();
    log.clear();

    QMessageBox box(QMessageBox::Information, "Note", "text");
    box.show();
    plat::Activation::Window_Activated(&box);
    plat::Do_Events();
    box.hide();
    a.activateWindow();
    plat::Activation::Window_Activated(&a);
    plat::Do_Events();

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(plat::Activation::Current(), &a);
}

TEST_F(Activation_Test, ClosedDialogReactivatesItsOwnerOnce) {
    a.Show();
    log.clear();
    QTimer::singleShot(0, &b, [this] { b.Hide(); });
    b.Show_Modal();  // returns when b hides
    plat::Do_Events();
    plat::Do_Events();
    EXPECT_EQ(log, (Log{"load B", "-A", "+B", "-B", "+A"}));

    // A modeless dialog with an owner: the owner is active again once the
    // events are served.
    log.clear();
    b.Show(&a);
    b.Hide();
    EXPECT_EQ(plat::Activation::Current(), nullptr);
    plat::Do_Events();
    plat::Do_Events();
    EXPECT_EQ(log, (Log{"-A", "+B", "-B", "+A"}));
}

TEST_F(Activation_Test, LoadOnceUntilUnloadAndCancellableClose) {
    a.Show_In_Load = true;  // a load step that makes its form visible
    a.Show();
    EXPECT_EQ(log, (Log{"load A", "+A"}));
    a.Hide();
    a.Show();
    EXPECT_EQ(a.Loads, 1);

    a.Allow_Close = false;
    a.close();
    EXPECT_TRUE(a.isVisible());
    EXPECT_TRUE(a.Is_Loaded());

    a.Allow_Close = true;
    a.close();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(a.Is_Loaded());
    a.Show();
    EXPECT_EQ(a.Loads, 2);
}

TEST(Form, GeometryInTwipsWithMenuBarOnTop) {
    plat::Form f;
    f.Set_Geometry_Twips(150, 300, 11895, 8280);
    EXPECT_EQ(f.Left(), 150);
    EXPECT_EQ(f.Top(), 300);
    EXPECT_EQ(f.Width(), 11895);
    EXPECT_EQ(f.Height(), 8280);
    EXPECT_EQ(f.Scale_Height(), 8280);

    f.Menu_Bar()->addMenu("&Help");
    plat::Do_Events();
    EXPECT_EQ(f.Client()->y(), f.Menu_Bar()->height());
    EXPECT_EQ(f.Scale_Height(), 8280 - plat::Pixels_To_Twips(f.Menu_Bar()->height()));
    EXPECT_GT(f.Menu_Bar()->height(), 0);
}

}  // namespace

namespace {

// Where a window stands and how small it may be made, on screens whose free
// area holds it or not, starts at the origin or below a panel at the top or
// beside one at the left.
TEST(Screen_Fit, TopLeftCornerOnTheFreeAreaAndSmallestSizeWithinIt) {
    const QMargins frame(4, 23, 4, 4);  // a title bar and borders
    struct Case {
        const char* what;
        QRect free;
        QPoint at;      // asked for, the frame's top-left corner
        QSize size;     // the window without its frame
        QPoint placed;  // where its frame stands
        QSize smallest;
    };
    for (const Case& c : {
             Case{"fits", QRect(0, 0, 1024, 768), {100, 50}, {600, 400}, {100, 50}, {600, 400}},
             Case{"fits, beyond the far edges", QRect(0, 0, 1024, 768), {700, 600}, {600, 400}, {416, 341},
                  {600, 400}},
             Case{"fits, before the near edges", QRect(0, 0, 1024, 768), {-50, -10}, {600, 400}, {0, 0}, {600, 400}},
             Case{"wider", QRect(0, 0, 1024, 768), {-19, 10}, {1064, 500}, {0, 10}, {1016, 500}},
             Case{"taller", QRect(0, 0, 800, 600), {100, -13}, {600, 712}, {100, 0}, {600, 573}},
             Case{"wider and taller", QRect(0, 0, 800, 600), {-140, -70}, {1064, 712}, {0, 0}, {792, 573}},
             Case{"panel at the top", QRect(0, 30, 1024, 738), {-19, 0}, {1064, 712}, {0, 30}, {1016, 711}},
             Case{"panel at the left", QRect(60, 0, 964, 768), {-19, 10}, {1064, 712}, {60, 10}, {956, 712}},
             Case{"second screen", QRect(1024, 0, 800, 600), {900, 0}, {816, 624}, {1024, 0}, {792, 573}},
         }) {
        EXPECT_EQ(plat::Within_Free_Area(c.at, c.size.grownBy(frame), c.free), c.placed) << c.what;
        EXPECT_EQ(plat::Smallest_Within_Free_Area(c.size, frame, c.free), c.smallest) << c.what;
    }
    // No screen: nothing moves, nothing is bounded.
    EXPECT_EQ(plat::Within_Free_Area({-19, -5}, {1064, 712}, QRect()), QPoint(-19, -5));
    EXPECT_EQ(plat::Smallest_Within_Free_Area({1064, 712}, frame, QRect()), QSize(1064, 712));
}

// Windows shown on a screen of 800 x 600 away from the origin: opened
// centred, moved by code or shown as a dialog, each keeps its frame's
// top-left corner on the screen; a window that fits keeps its opening size
// as its smallest, a larger one may be made as small as the screen.
TEST(Screen_Fit, WindowsShownOnASmallScreen) {
    QScreen* small = test_screens::Small_Screen();
    if (!small) GTEST_SKIP() << "no small screen on this platform";
    const QRect free = small->availableGeometry();
    struct Case {
        const char* what;
        QSize size;
        bool dialog;
        bool fits;
    };
    for (const Case& c : {Case{"fits", {600, 400}, false, true}, Case{"wider", {1064, 500}, false, false},
                          Case{"taller", {600, 712}, false, false}, Case{"both", {1064, 712}, false, false},
                          Case{"dialog, both", {900, 700}, true, false}}) {
        plat::Form f;
        f.setScreen(small);
        f.Set_Geometry_Twips(0, 0, plat::Pixels_To_Twips(c.size.width()), plat::Pixels_To_Twips(c.size.height()));
        if (c.dialog) f.Set_Dialog();
        f.Ensure_Loaded();
        f.Center_On_Screen();
        f.Show();
        plat::Do_Events();
        const QMargins m(f.geometry().left() - f.frameGeometry().left(), f.geometry().top() - f.frameGeometry().top(),
                         f.frameGeometry().right() - f.geometry().right(),
                         f.frameGeometry().bottom() - f.geometry().bottom());
        EXPECT_EQ(f.size(), c.size) << c.what;
        EXPECT_TRUE(free.contains(f.frameGeometry().topLeft())) << c.what;
        EXPECT_EQ(free.contains(f.frameGeometry()), c.fits) << c.what;
        if (c.dialog) {
            EXPECT_EQ(f.minimumSize(), c.size) << c.what;
        } else {
            EXPECT_EQ(f.minimumSize(), c.size.boundedTo(free.size().shrunkBy(m))) << c.what;
            f.resize(1, 1);
            plat::Do_Events();
            EXPECT_TRUE(free.contains(f.frameGeometry())) << c.what << ", at its smallest";
            // Moved by code beyond the screen's edges: back with its top-left
            // corner on the screen.
            f.Set_Left(plat::Pixels_To_Twips(free.left() - 300));
            f.Set_Top(plat::Pixels_To_Twips(free.bottom() + 50));
            EXPECT_TRUE(free.contains(f.frameGeometry())) << c.what << ", moved";
        }
        f.Hide();
    }
    // A window's own smallest size, larger than the screen, is bounded too.
    plat::Form own;
    own.setScreen(small);
    own.Set_Geometry_Twips(0, 0, 15 * 1000, 15 * 700);
    own.Set_Smallest_Size(15 * 900, 15 * 650);
    own.Show();
    plat::Do_Events();
    EXPECT_LE(own.minimumSize().width(), free.width());
    EXPECT_LE(own.minimumSize().height(), free.height());
    EXPECT_GT(own.minimumSize().width(), free.width() - 10);
    own.Hide();
}

}  // namespace
