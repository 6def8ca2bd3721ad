// torvik: the pendulum under a sinusoidal torque.
#include <cstdio>
#include <memory>

#include "torvik_model.hpp"

int main() {
    model::Install_Model(std::make_unique<model::Torvik_Model>(State()));
    model::Model_Module& m = model::Model();
    m.S.Speed = 20;
    m.Init_Defaults();
    m.S.Steady_State = FALSE_FLAG;
    m.Apply_Settings();
    std::printf("torvik: W = %g, A = %g rad, Q = %g\n", m.S.Drive_Freq, m.S.Drive_Ampl, 1 / m.S.Inv_Q);
    return 0;
}
