// Controls, menus, timers and guarded loops.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

#include "controls.hpp"
#include "events.hpp"
#include "form.hpp"

namespace {

TEST(Timer, TicksNeverReenter) {
    plat::Timer outer, other;
    int other_ticks = 0;
    other.On_Tick = [&] { ++other_ticks; };
    other.Set_Interval(1);
    other.Set_Enabled(true);

    bool fired_inside = true;
    int ticks_seen_inside = -1;
    outer.On_Tick = [&] {
        EXPECT_TRUE(plat::Timer::Tick_Running());
        fired_inside = other.Fire();
        QThread::msleep(5);  // the other timer is due now
        plat::Do_Events();
        ticks_seen_inside = other_ticks;
    };
    EXPECT_TRUE(outer.Fire());
    EXPECT_FALSE(fired_inside);
    EXPECT_EQ(ticks_seen_inside, 0);
    EXPECT_FALSE(plat::Timer::Tick_Running());

    // Outside any tick the other timer runs again, by its own clock too.
    EXPECT_TRUE(other.Fire());
    QThread::msleep(5);
    plat::Do_Events();
    EXPECT_GE(other_ticks, 2);
}

TEST(Loop_Guard, SecondStartRefusedAndStopRequests) {
    plat::Loop_Guard guard;
    {
        auto run = guard.Start();
        ASSERT_TRUE(run);
        EXPECT_FALSE(guard.Start());
        EXPECT_TRUE(plat::Loop_Guard::Any_Running());
        plat::Loop_Guard::Stop_All();
        EXPECT_TRUE(guard.Stop_Requested());
    }
    EXPECT_FALSE(guard.Running());
    EXPECT_FALSE(guard.Stop_Requested());
    guard.Request_Stop();  // no loop running: nothing to stop
    auto again = guard.Start();
    EXPECT_TRUE(again);
    EXPECT_FALSE(guard.Stop_Requested());
}

TEST(Scroll_Bar, MinMayExceedMax) {
    struct Case {
        int min, max, set, value, qt;  // qt: position from the left end
    };
    plat::Form f;
    for (const Case& c : {Case{50, 0, 20, 20, 30}, Case{50, 0, 80, 50, 0}, Case{50, 0, -5, 0, 50},
                          Case{-18000, 18000, 100, 100, 18100}, Case{10, 32000, 5, 10, 0}}) {
        plat::Scroll_Bar sb(&f, Qt::Horizontal, 0, 0, 3000, 255);
        sb.Set_Range(c.min, c.max);
        sb.Set_Value(c.set);
        EXPECT_EQ(sb.Value(), c.value) << c.min << ".." << c.max << " set " << c.set;
        EXPECT_EQ(sb.value(), c.qt) << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST(Scroll_Bar, ChangeAndScrollEvents) {
    plat::Form f;
    plat::Scroll_Bar speed(&f, Qt::Horizontal, 0, 0, 3000, 255);
    speed.Set_Range(50, 0);
    speed.Set_Large_Change(5);
    int changes = 0, scrolls = 0;
    speed.On_Change = [&] { ++changes; };
    speed.On_Scroll = [&] { ++scrolls; };

    speed.Set_Value(20);
    EXPECT_EQ(changes, 1);
    speed.Set_Value(20);
    EXPECT_EQ(changes, 1);

    // A click right of the thumb moves towards Max.
    speed.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(speed.Value(), 15);
    EXPECT_EQ(changes, 2);

    // Dragging: Scroll follows the thumb, Change comes at the release.
    speed.setSliderDown(true);
    speed.setSliderPosition(40);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(speed.Value(), 10);
    EXPECT_EQ(changes, 2);
    speed.setSliderDown(false);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(speed.Value(), 10);

    // A narrower range keeps the value inside it and reports the change.
    speed.Set_Range(5, 0);
    EXPECT_EQ(speed.Value(), 5);
    EXPECT_EQ(changes, 4);
}

TEST(Spin_Button, UpAndDownHaveTheirOwnCallbacks) {
    plat::Form f;
    plat::Spin_Button spin(&f, 0, 0, 255, 375);
    int up = 0, down = 0;
    spin.On_Up = [&] { ++up; };
    spin.On_Down = [&] { ++down; };
    spin.Up_Button()->click();
    spin.Up_Button()->click();
    spin.Down_Button()->click();
    EXPECT_EQ(up, 2);
    EXPECT_EQ(down, 1);
    EXPECT_EQ(spin.Up_Button()->focusPolicy(), Qt::NoFocus);
    EXPECT_LT(spin.Up_Button()->y(), spin.Down_Button()->y());
}

TEST(Text_Box, KeyFilterDropsAndReplacesKeys) {
    plat::Form f;
    plat::Text_Box box(&f, "", 0, 0, 1500, 300);
    std::vector<int> seen;
    box.On_Key_Press = [&](int k) {
        seen.push_back(k);
        if ((k >= '0' && k <= '9') || k == 8) return k;
        if (k == ',') return static_cast<int>('.');
        return 0;
    };
    int changes = 0;
    box.On_Change = [&] { ++changes; };

    QTest::keyClicks(&box, "1a2,5x");
    EXPECT_EQ(box.Text(), "12.5");
    EXPECT_EQ(changes, 4);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Text(), "12.");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Left);  // types nothing: passes unfiltered
    EXPECT_EQ(box.Sel_Start(), 2);
    EXPECT_EQ(seen, (std::vector<int>{'1', 'a', '2', ',', '5', 'x', 8, 13}));

    box.Set_Selection(1, 2);
    EXPECT_EQ(box.Sel_Start(), 1);
    EXPECT_EQ(box.Sel_Length(), 2);
}

// A number longer than its box, set by the program, shows from its first
// character: the caret stands in front of it. A box whose whole text the
// user selected (the focus came by Tab) keeps the new text selected, so
// typing replaces it.
TEST(Text_Box, TextSetByTheProgramShowsItsStart) {
    plat::Form f;
    plat::Text_Box box(&f, "", 0, 0, 900, 300);
    plat::Text_Box other(&f, "", 0, 600, 900, 300);
    f.Show();
    plat::Do_Events();
    ASSERT_TRUE(f.isActiveWindow());
    for (const char* text : {"-113.5698864", " 839684.5464", "-0.79233826"}) {
        box.Set_Text(text);
        EXPECT_EQ(box.Sel_Start(), 0) << text;
        EXPECT_EQ(box.Sel_Length(), 0) << text;
    }
    // The focus in the box with the caret at the end: the new text shows
    // from its start all the same.
    box.setFocus(Qt::MouseFocusReason);
    box.end(false);
    box.Set_Text("123456789.123456");
    EXPECT_EQ(box.Sel_Start(), 0);
    EXPECT_EQ(box.Sel_Length(), 0);

    other.setFocus(Qt::TabFocusReason);
    ASSERT_EQ(other.Sel_Length(), 0);  // empty: nothing to select
    other.Set_Text("42");
    other.selectAll();
    other.Set_Text("987654321.987654");
    EXPECT_EQ(other.Sel_Length(), 16);
    EXPECT_EQ(other.cursorPosition(), 0);
    QTest::keyClicks(&other, "7");
    EXPECT_EQ(other.Text(), "7");
}

// A text the box's own handlers set while the user types in it (a change
// refused and the old text put back, a key that rewrites the text) keeps the
// caret where the key found it, within the new text: the user types on from
// there, and a digit after a refused one is refused as well.
TEST(Text_Box, TextPutBackWhileTypingKeepsTheCaret) {
    plat::Form f;
    plat::Text_Box box(&f, "", 0, 0, 900, 300);
    f.Show();
    plat::Do_Events();
    ASSERT_TRUE(f.isActiveWindow());
    box.setFocus(Qt::MouseFocusReason);
    std::string kept = "14";
    box.Set_Text(kept);
    box.On_Change = [&] {
        if (box.Text().size() < 3)
            kept = box.Text();
        else
            box.Set_Text(kept);
    };
    box.On_Key_Press = [&](int k) {
        if (k != 'x') return k;
        box.Set_Text("9");
        return 0;
    };
    struct Typing {
        int caret;
        const char* keys;
        const char* text;
        int caret_after;
    };
    for (const Typing& c : {Typing{2, "32", "14", 2}, Typing{1, "5", "14", 1}, Typing{0, "7", "14", 0},
                            Typing{2, "x", "9", 1}}) {
        SCOPED_TRACE(c.keys);
        box.Set_Text("14");
        box.Set_Sel_Start(c.caret);
        QTest::keyClicks(&box, c.keys);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.Sel_Start(), c.caret_after);
    }
    // Set by the program between keys, the text shows its start again.
    box.end(false);
    box.Set_Text("12");
    EXPECT_EQ(box.Sel_Start(), 0);
}

TEST(Focus, LostFocusOnlyBetweenControls) {
    plat::Form f;
    plat::Text_Box first(&f, "", 0, 0, 1500, 300);
    plat::Text_Box second(&f, "", 0, 600, 1500, 300);
    int got = 0, lost = 0;
    first.On_Got_Focus = [&] { ++got; };
    first.On_Lost_Focus = [&] { ++lost; };
    f.Show();
    plat::Do_Events();
    ASSERT_TRUE(f.isActiveWindow());
    second.setFocus(Qt::TabFocusReason);
    lost = 0;
    first.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(got, 1);

    // A message box taking the activation and giving it back is no focus move.
    QMessageBox box(QMessageBox::Warning, "Warning !", "text");
    box.show();
    QApplication::setActiveWindow(&box);
    box.hide();
    QApplication::setActiveWindow(&f);
    EXPECT_TRUE(first.hasFocus());
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 0);

    second.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
    f.Hide();
}

TEST(Menus, BarCommandsCheckMarksAndRightRelease) {
    plat::Form f;
    QMenuBar* bar = f.Menu_Bar();
    int quits = 0, steady = 0;
    QAction* quit = plat::Add_Bar_Command(bar, "&Quit", [&] { ++quits; });
    QMenu* options = plat::Add_Menu(bar, "&Options");
    QAction* item = plat::Add_Item(options, "&Steady State", [&] { ++steady; });
    plat::Add_Separator(options);

    EXPECT_EQ(quit->menu(), nullptr);
    EXPECT_TRUE(bar->actions().contains(quit));
    quit->trigger();
    EXPECT_EQ(quits, 1);

    // The window sets check marks; choosing the item does not flip one.
    plat::Set_Checked(item, true);
    item->trigger();
    EXPECT_EQ(steady, 1);
    EXPECT_TRUE(item->isChecked());

    plat::Panel panel(&f, 0, 0, 3000, 3000);
    int pops = 0;
    plat::On_Right_Release(&panel, [&](const QPoint&) { ++pops; });
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&panel, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(pops, 1);
}

// The colour of a picture's pixel that stands farthest from `back`, inside `r`.
QColor Farthest_From(const QImage& img, const QRect& r, const QColor& back) {
    QColor best = back;
    int best_d = -1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            const int d = std::abs(qGray(c.rgb()) - qGray(back.rgb()));
            if (d > best_d) {
                best_d = d;
                best = c;
            }
        }
    return best;
}

// Disabled captions are drawn grey, far enough from what they stand on to be
// read: on the silver of the windows, on the white of a box, on a dark
// colour given to a control, and in a menu bar.
TEST(Disabled_Text, GreyAndReadableOnItsBackground) {
    struct Case {
        const char* what;
        plat::Color back;  // of the form, or of the control itself
        bool on_control;
    };
    for (const Case& c : {Case{"silver form", 0xC0C0C0, false}, Case{"white form", 0xFFFFFF, false},
                          Case{"desktop grey form", 0x80000001u, false}, Case{"dark label", 0x0F0000, true},
                          Case{"light yellow label", 0x0080FFFF, true}}) {
        plat::Form f;
        f.Set_Geometry_Twips(0, 0, 6000, 4500);
        if (!c.on_control) f.Set_Back_Color(c.back);
        QMenuBar* bar = f.Menu_Bar();
        QMenu* greyed = plat::Add_Menu(bar, "Spectru&m");
        plat::Add_Item(greyed, "Harmonics");
        greyed->setEnabled(false);
        plat::Label label(&f, "Scale of the angle", 60, 60, 3000, 300);
        plat::Check_Box check(&f, "Print Legend", 60, 600, 3000, 300);
        for (QWidget* w : std::initializer_list<QWidget*>{&label, &check}) {
            w->setFont(plat::Make_Font("Arial", 12, true));
            if (c.on_control) plat::Set_Back_Color(w, c.back);
            w->setEnabled(false);
        }
        // A text colour of the window's own does not colour disabled text.
        plat::Set_Fore_Color(&check, 0x000000);
        f.Show();
        plat::Do_Events();
        const QImage img = f.grab().toImage();
        const QColor back = plat::To_QColor(c.back);
        auto check_text = [&](const char* part, const QRect& r) {
            const QColor ink = Farthest_From(img, r, img.pixelColor(r.topLeft()));
            SCOPED_TRACE(std::string(c.what) + ": " + part);
            EXPECT_GE(std::abs(qGray(ink.rgb()) - qGray(back.rgb())), 48) << ink.name().toStdString();
            // Grey, not the black of enabled text, and no colour cast.
            EXPECT_GE(qGray(ink.rgb()), 48) << ink.name().toStdString();
            EXPECT_LE(std::max({ink.red(), ink.green(), ink.blue()}) - std::min({ink.red(), ink.green(), ink.blue()}),
                      16)
                << ink.name().toStdString();
        };
        const QPoint client = f.Client()->pos();
        check_text("label", label.geometry().translated(client));
        // The check box's caption, right of its box.
        QRect cr = check.geometry().translated(client);
        cr.setLeft(cr.left() + 24);
        check_text("check box", cr);
        check_text("menu title", bar->actionGeometry(greyed->menuAction()).translated(bar->pos()));
        f.Hide();
    }
}

// A label with room beside it widens to its number, keeping the edge its
// alignment names, within the room; a number wider than the room steps the
// font down (not below 6 points), and one wider still reaches past the kept
// edge from the room's far end; a short number gives the box and font back.
TEST(Label, WidensIntoItsRoomBeforeItsFontSteps) {
    plat::Form f;
    f.Set_Geometry_Twips(0, 0, 9000, 3000);
    struct Case {
        plat::Align align;
        const char* text;
        int left, right;  // pixels the label spans after the fit
        bool smaller, overhangs;
    };
    // Box 1500..2100 twips (100..140 px) in a room 300..3300 twips (20..220 px).
    constexpr int box_left = 100, box_right = 140, room_left = 20, room_right = 220;
    const std::string long_number(30, '8');
    const Case cases[] = {
        {plat::Align::Right, "-1.5", box_left, box_right, false, false},
        {plat::Align::Right, "-17841.1", -1, box_right, false, false},
        {plat::Align::Left, "-17841.1", box_left, -1, false, false},
        {plat::Align::Center, "-17841.1", -1, -1, false, false},
        {plat::Align::Right, "-11516451681151645.25", -1, box_right, true, false},
        {plat::Align::Right, long_number.c_str(), room_left, -1, true, true},
        {plat::Align::Left, long_number.c_str(), -1, room_right, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plat::Label l(&f, "", 1500, 300, 600, 240);
        l.setFont(plat::Make_Font("Arial", 9));
        l.Set_Alignment(c.align);
        l.Set_Fit_Room(300, 3300);
        l.Set_Text(c.text);
        const QFontMetrics fm(l.font());
        EXPECT_LE(fm.horizontalAdvance(l.text()), l.contentsRect().width());
        EXPECT_GE(l.font().pointSizeF(), 6);
        EXPECT_EQ(l.font().pointSizeF() < 9, c.smaller);
        if (c.left >= 0) {
            EXPECT_EQ(l.x(), c.left);
        }
        if (c.right >= 0) {
            EXPECT_EQ(l.x() + l.width(), c.right);
        }
        bool over = l.x() < room_left || l.x() + l.width() > room_right;
        if (c.align == plat::Align::Right) over = over || l.x() + l.width() > box_right;
        if (c.align == plat::Align::Left) over = over || l.x() < box_left;
        EXPECT_EQ(over, c.overhangs);
        if (c.align == plat::Align::Center) {
            EXPECT_NEAR(l.x() + l.width() / 2.0, (box_left + box_right) / 2.0, 1);
        }
        // A short number again: its box and its font.
        l.Set_Text("0");
        EXPECT_EQ(l.geometry(), QRect(box_left, 20, 40, 16));
        EXPECT_EQ(l.font().pointSizeF(), 9);
    }
}

// A label in a frame's margin whose box starts in the frame's border, right
// aligned beside the graph it labels (on the form beside the frame, or in
// the frame itself): its text stays within the frame's inside, the font
// stepping down as far as 7 points; a text wider even then keeps its edge
// beside the graph and reaches out over the frame instead; a short number
// keeps its box and font. Inside the frame it can reach no further out than
// the frame's edge.
// A form with a graph's frame on it, shown.
struct Framed_Form {
    Framed_Form() {
        f.Set_Geometry_Twips(0, 0, 9000, 3000);
        f.Show();
    }
    plat::Form f;
    plat::Frame* frame = new plat::Frame(&f, "Graph", 600, 150, 4000, 2000);
};

TEST(Label, KeepsItsTextWithinItsFrame) {
    Framed_Form form;
    plat::Form& f = form.f;
    plat::Frame* frame = form.frame;
    struct Case {
        const char* text;
        bool smaller, within;
    };
    const Case cases[] = {
        {"1.0", false, true}, {"-0.05", true, true}, {"-0.0005", true, false}, {"-10000000.0", true, false}};
    for (const bool in_frame : {false, true}) {
        // The frame's inside and the label's box (615..1050 twips of the
        // form, 15..450 of the frame), in the label's parent.
        const QRect inside = in_frame ? frame->contentsRect() : frame->contentsRect().translated(frame->pos());
        const QRect box = in_frame ? QRect(1, 20, 29, 15) : QRect(41, 30, 29, 15);
        ASSERT_LT(box.left(), inside.left());
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + (in_frame ? " in the frame" : " beside it"));
            plat::Label l(in_frame ? static_cast<QWidget*>(frame) : &f, "", in_frame ? 15 : 615, in_frame ? 300 : 450,
                          435, 220);
            l.setFont(plat::Make_Font("Arial", 9));
            l.Set_Alignment(plat::Align::Right);
            l.Set_Fit_Room(0, 1050, frame);
            l.Set_Text(c.text);
            const int advance = QFontMetrics(l.font()).horizontalAdvance(l.text());
            EXPECT_LE(advance, l.contentsRect().width());
            if (c.within || !in_frame) {
                EXPECT_EQ(l.x() + l.width(), box.right() + 1);
            } else {
                EXPECT_EQ(l.x(), 0);  // as far out as the frame lets it
            }
            EXPECT_GE(l.font().pointSizeF(), 7);
            EXPECT_EQ(l.font().pointSizeF() < 9, c.smaller);
            EXPECT_EQ(l.x() + l.width() - advance >= inside.left(), c.within);
            if (!c.within) {
                EXPECT_EQ(l.font().pointSizeF(), 7);
            }
            l.Set_Text("0");
            EXPECT_EQ(l.geometry(), box);
            EXPECT_EQ(l.font().pointSizeF(), 9);
        }
    }
}

// The two ends of one axis in the margin of the graph's frame, the foot's
// room narrower than the top's: both show one size, the largest in which
// both fit, never below 7 points; where one end does not fit even at 7
// points, both take their shorter spelling, as many steps as it takes, and
// stay on one line inside the frame. New texts fit the ends again from the
// texts as set.
TEST(Label, AxisEndsShowOneSizeAndSpelling) {
    Framed_Form form;
    plat::Form& f = form.f;
    plat::Frame* frame = form.frame;
    plat::Label top(&f, "", 615, 450, 735, 220), foot(&f, "", 615, 1500, 435, 220);
    for (plat::Label* l : {&top, &foot}) {
        l->setFont(plat::Make_Font("Arial", 9));
        l->Set_Alignment(plat::Align::Right);
    }
    top.Set_Fit_Room(0, 1350, frame);
    foot.Set_Fit_Room(0, 1050, frame);
    // Each step drops a leading 0, then writes tens of thousands as "T".
    const auto shorter = [](const std::string& t) {
        if (const size_t zero = t.find("0."); zero != std::string::npos && (zero == 0 || t[zero - 1] == '-'))
            return t.substr(0, zero) + t.substr(zero + 1);
        if (const size_t tens = t.find("0000"); tens != std::string::npos) return t.substr(0, tens) + "T";
        return t;
    };
    plat::Fit_Axis_Ends({&top, &foot}, shorter);
    const QRect inside = frame->contentsRect().translated(frame->pos());
    struct Case {
        const char *top, *foot;  // as set
        const char *top_shown, *foot_shown;
        double points;  // 0: below 9, at least 7
    };
    const Case cases[] = {
        {"1.0", "-1.0", "1.0", "-1.0", 9},
        {"0.05", "-0.05", "0.05", "-0.05", 0},     // the foot alone would step down
        {"0.0005", "-0.0005", ".0005", "-.0005", 7},
        {"100000", "-100000", "1T", "-1T", 9},     // the foot needs two steps
        {"2", "-2", "2", "-2", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.top) + " / " + c.foot);
        top.Set_Text(c.top);
        foot.Set_Text(c.foot);
        EXPECT_EQ(top.Text(), c.top_shown);
        EXPECT_EQ(foot.Text(), c.foot_shown);
        EXPECT_EQ(top.font().pointSizeF(), foot.font().pointSizeF());
        if (c.points > 0) {
            EXPECT_EQ(foot.font().pointSizeF(), c.points);
        } else {
            EXPECT_LT(foot.font().pointSizeF(), 9);
            EXPECT_GE(foot.font().pointSizeF(), 7);
        }
        for (const plat::Label* l : {&top, &foot}) {
            EXPECT_FALSE(l->wordWrap());
            const int advance = QFontMetrics(l->font()).horizontalAdvance(l->text());
            EXPECT_GE(l->x() + l->width() - advance, inside.left()) << l->Text();
        }
    }
}

}  // namespace
