/*
 * Sets up the Qt application, the program's model built from a fresh State, and its UI services,
 * then shows the title window and runs the event loop.
 */
#include "app.hpp"

#include <QApplication>

#include "dialogs.hpp"
#include "program_windows.hpp"
#include "title_window.hpp"

namespace views {

int Run_Program(const Program& program, int argc, char** argv) {
    QApplication app(argc, argv);
    Set_Current_Program(&program);
    model::Install_Model(program.Make_Model(State()));
    model::Model_Module& m = model::Model();
    plat::Qt_Ui_Services ui;
    m.Ui = &ui;
    int code = 0;
    {
        Program_Windows windows(m, program);
        windows.Title().Show();
        code = app.exec();
    }
    // The services live in this frame, so the model must not keep pointing at them once it
    // returns.
    m.Ui = nullptr;
    return code;
}

}  // namespace views
