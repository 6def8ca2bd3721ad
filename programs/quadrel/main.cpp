// quadrel: the pendulum under a square-wave torque.
#include "app.hpp"
#include "quadrel_program.hpp"

int main(int argc, char** argv) {
    static const quadrel::Quadrel_Program program;
    return views::Run_Program(program, argc, argv);
}
