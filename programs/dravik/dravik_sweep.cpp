#include "dravik_sweep.hpp"

#include <QLabel>
#include <vector>

#include "dravik_program.hpp"
#include "live_view.hpp"

namespace dravik {

void Dravik_Sweep::Arrange() {
    Parametric_Sweep::Arrange();
    // The scan's controls in "Frequency Variation:" (the frame of the modes),
    // the run's in "Simulation:" below the current values; the speed of the
    // picture takes the place the run's controls leave under the phase plane.
    QWidget* phase = Command_Erase->parentWidget();
    Frame_Variation = dynamic_cast<plat::Frame*>(Option_Uniform->parentWidget());
    Frame_Variation->Set_Caption("Frequency Variation:");
    std::vector<QLabel*> speed_labels;
    for (QLabel* l : Frame_Variation->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) speed_labels.push_back(l);
    Frame_Simulation = new plat::Frame(Frame_Curves, "Simulation:", 2400, 6060, 5040, 1140);

    // A control keeps whether it was hidden (the excitation's "V").
    const auto move = [](QWidget* w, QWidget* parent, int left, int top, int width, int height) {
        const bool hidden = w->isHidden();
        w->setParent(parent);
        plat::Place(w, left, top, width, height);
        w->setVisible(!hidden);
    };
    move(Command_Down, Frame_Variation, 120, 240, 900, 400);
    move(Command_Sweep, Frame_Variation, 1080, 240, 1300, 400);
    move(Command_Up, Frame_Variation, 2440, 240, 900, 400);
    plat::Place(Option_Uniform, 120, 700, 2600, 280);
    plat::Place(Spin_Uniform_Button, 2760, 660, 240, 400);
    plat::Place(Option_Steady, 120, 1000, 2600, 280);

    move(Command_Go, Frame_Simulation, 120, 360, 1100, 420);
    move(Command_Erase, Frame_Simulation, 1320, 360, 1100, 420);
    move(Check_Display, Frame_Simulation, 2540, 420, 1900, 300);
    move(Command_Excite, Frame_Simulation, 4500, 360, 420, 420);
    plat::Place(Command_Clear, 120, 6660, 1200, 420);

    for (QLabel* l : speed_labels) {
        const bool slow = l->text() == "Slow down";
        move(l, phase, slow ? 120 : 3120, 6720, 1000, 260);
    }
    move(Speed_Scroll, phase, 1140, 6720, 1900, 260);
    plat::On_Right_Release(Frame_Variation, Mnu_Context);
    plat::On_Right_Release(Frame_Simulation, Mnu_Context);
}

void Dravik_Sweep::Load() {
    Parametric_Sweep::Load();
    // Each step stands for the old busy delay, so the scan keeps the pace it
    // was made for.
    Step_Pace_Us = SWEEP_DELAY_ROOTS * views::BUSY_ROOT_MICROSECONDS;
}

}  // namespace dravik
