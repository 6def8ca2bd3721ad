// spirel: the torsion pendulum with a debalance.
#include "app.hpp"
#include "spirel_program.hpp"

int main(int argc, char** argv) {
    static const spirel::Spirel_Program program;
    return views::Run_Program(program, argc, argv);
}
