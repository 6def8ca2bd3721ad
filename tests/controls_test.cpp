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

}  // namespace
