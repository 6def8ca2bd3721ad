// The model roles that every program of the package offers under the same
// names. A framework procedure always calls the version of the program it runs
// in, through this interface: each program installs its own module at start
// (Install_Model) and overrides only the roles that differ in it.
#pragma once

#include <memory>
#include <string>

#include "rk4.hpp"
#include "shared_state.hpp"

namespace model {

// Constants that differ between programs. The framework reads them here
// instead of writing the numbers of one program into its windows.
struct Program_Config {
    const char* Name = "torvik";
    int Steps_Per_Period = 300;     // skip integrator steps per drive period
    int Back_Depth = 16;            // earlier period-boundary states kept
    int Step_Density_Default = 128; // integration steps per drawing unit
    int Step_Density_Min = 32;
    int Step_Density_Max = 256;
    int Skip_Default = 10;          // drive periods skipped by default
    int Skip_Min = 2;
    int Skip_Max = 200;
    double Detect_Tolerance = 1e-4; // period detection: repeat within this
};

// What the model asks of the windowing side: a message box and the end of the
// program. The windows install their implementation; headless runs have none.
enum class Msg_Icon { None, Information, Exclamation, Question, Stop };
enum class Msg_Buttons { OK, OK_Cancel, Yes_No, Yes_No_Cancel };
enum class Msg_Answer { OK, Cancel, Yes, No };

class Ui_Services {
public:
    virtual ~Ui_Services() = default;
    virtual Msg_Answer Message_Box(const std::string& text, const std::string& title, Msg_Icon icon,
                                   Msg_Buttons buttons) = 0;
    // Unloads the Examples window, which may ask to save a changed set.
    virtual void Unload_Examples() = 0;
    // Ends the program at once.
    virtual void End_Program() = 0;
};

class Model_Module {
public:
    Model_Module(Shared_State& state, const Program_Config& config) : S(state), Cfg(config) {}
    virtual ~Model_Module() = default;
    Model_Module(const Model_Module&) = delete;
    Model_Module& operator=(const Model_Module&) = delete;

    Shared_State& S;
    const Program_Config& Cfg;
    Ui_Services* Ui = nullptr;

    // Fills the constants and the default settings, then Apply_Settings.
    virtual void Init_Defaults() = 0;
    // Parses Setting_Texts into Model_Params and restarts the motion from the
    // initial conditions. False when a text is no number or out of the model's
    // range; the model is then left as it was.
    virtual bool Apply_Settings() = 0;
    // Angular acceleration at the current Drive_Factor.
    virtual double Pendulum_Accel(const double& angle, const double& velocity) const = 0;
    virtual double Pendulum_Accel_Skip(const double& angle, const double& velocity) const = 0;
    // One step of the skip integrator on the given pair.
    virtual void Step_RK4(double& angle, double& velocity) = 0;
    // One drive period of the skip integrator on the live state.
    virtual void Step_Period() = 0;
    // Anim_Block_Steps steps of the view integrator (printing).
    virtual void Step_Anim_Block() = 0;
    virtual void Push_Checkpoint() = 0;
    virtual void Restore_Checkpoint() = 0;
    // Pre-run of n drive periods from the restore point, into Scale_Limits.
    virtual void Auto_Scale(const Integer& n) = 0;
    virtual void Set_Colors() = 0;
    virtual void Show_About() = 0;
    virtual void Quit_Program() = 0;

    // One step of the view integrator on Angle, Velocity and Drive_Phase.
    virtual void View_Step() = 0;
    // The drive starts again at a period boundary: every view restart, reset
    // and resume calls it before the motion goes on (a square wave starts
    // with its positive half).
    virtual void Start_Drive() {
        S.Drive_Factor = 0;
        S.Drive_Phase = 0;
    }

    // Sets Anim_Step h and its derived coefficients.
    void Set_Anim_Step(double h);
    RK4_Coeffs Anim_Coeffs() const {
        return {S.Anim_Step, S.Anim_Half_Step, S.Anim_Step_Sq4, S.Anim_Step_Sq2, S.Anim_Step_Sixth};
    }
    RK4_Coeffs Skip_Coeffs() const {
        return {S.Skip_Step, S.Skip_Half_Step, S.Skip_Step_Sq4, S.Skip_Step_Sq2, S.Skip_Step_Sixth};
    }
};

// The running program's model module (one per process).
Model_Module& Model();
void Install_Model(std::unique_ptr<Model_Module> module);

// Sign as -1, 0 or 1.
inline int sign_of(double x) { return (x > 0) - (x < 0); }

}  // namespace model
