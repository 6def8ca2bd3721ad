// pendulum: free oscillations and revolutions of a pendulum.
#include "app.hpp"
#include "pendulum_program.hpp"

int main(int argc, char** argv) {
    static const pendulum::Pendulum_Program program;
    return views::Run_Program(program, argc, argv);
}
