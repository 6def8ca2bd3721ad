// dravik: the pendulum on a vertically oscillating pivot.
#include "app.hpp"
#include "dravik_program.hpp"

int main(int argc, char** argv) {
    static const dravik::Dravik_Program program;
    return views::Run_Program(program, argc, argv);
}
