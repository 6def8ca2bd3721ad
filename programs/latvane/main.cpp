// latvane: the pendulum on a horizontally oscillating pivot.
#include "app.hpp"
#include "latvane_program.hpp"

int main(int argc, char** argv) {
    static const latvane::Latvane_Program program;
    return views::Run_Program(program, argc, argv);
}
