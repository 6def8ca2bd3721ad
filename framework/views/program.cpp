#include "program.hpp"

#include <stdexcept>

namespace views {
namespace {
const Program* g_program = nullptr;
}

const Program& Current_Program() {
    if (!g_program) throw std::logic_error("no program is running");
    return *g_program;
}

void Set_Current_Program(const Program* program) { g_program = program; }

}  // namespace views
