// lenvar: the pendulum with a modulated length.
#include "app.hpp"
#include "lenvar_program.hpp"

int main(int argc, char** argv) {
    static const lenvar::Lenvar_Program program;
    return views::Run_Program(program, argc, argv);
}
