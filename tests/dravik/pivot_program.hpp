// dravik with every pendulum picture on a vertically moving pivot, its
// stroke downward at the start, drawn as `Pivot` says.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "dravik_program.hpp"
#include "moving_pivot_picture.hpp"

namespace dravik_tests {

struct Pivot_Program : dravik::Dravik_Program {
    Pivot_Program() {
        Pivot.Axis = views::Pivot_Axis::Vertical;
        Pivot.Pivot_Sign = -1;
    }
    std::unique_ptr<views::Pendulum_Picture> Make_Pendulum_Picture(Shared_State& state, plat::Surface& hidden,
                                                                   std::function<void()> copy,
                                                                   const views::Dial_Params& params) const override {
        return std::make_unique<views::Moving_Pivot_Picture>(state, hidden, std::move(copy), Dial(params), Pivot);
    }
    views::Pivot_Params Pivot;
};

}  // namespace dravik_tests
