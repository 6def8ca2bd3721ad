#include "app.hpp"

#include <QApplication>

#include "dialogs.hpp"
#include "settings_dialog.hpp"
#include "syst_view.hpp"
#include "title_window.hpp"

namespace views {

int Run_Program(const Program& program, int argc, char** argv) {
    QApplication app(argc, argv);
    Set_Current_Program(&program);
    model::Install_Model(program.Make_Model(State()));
    model::Model_Module& m = model::Model();
    plat::Qt_Ui_Services ui;
    m.Ui = &ui;

    // The program's windows, created once; they are shown and hidden.
    Targets targets;
    Title_Window title(m, program, targets);
    Syst_View syst(m, program, targets);
    Settings_Dialog settings(m);
    targets.Title = [&] { title.Show(); };
    targets.Syst = [&] { syst.Show(); };
    targets.Settings_Modal = [&] { settings.Show_Modal(); };
    targets.Settings_Modeless = [&] { settings.Show(&syst); };
    settings.On_Before_Apply = [&] { syst.Pause(); };

    title.Show();
    const int code = app.exec();
    m.Ui = nullptr;
    return code;
}

}  // namespace views
