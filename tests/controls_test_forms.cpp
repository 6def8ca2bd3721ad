// Forms: units, geometry, load/unload and activation between the program's
// own windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "events.hpp"
#include "form.hpp"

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
