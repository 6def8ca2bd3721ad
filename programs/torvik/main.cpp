// torvik: the pendulum under a sinusoidal torque.
#include "app.hpp"
#include "torvik_program.hpp"

int main(int argc, char** argv) {
    static const torvik::Torvik_Program program;
    return views::Run_Program(program, argc, argv);
}
