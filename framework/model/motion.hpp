// What an integrator hands to the model's step: the motion it advances, and
// optionally a clock that sets a held drive itself between half steps.
#pragma once

struct Shared_State;

namespace model {

// The motion one step advances: the live state's fields, or an analysis
// window's own copy of them. A model stepped in angle and angular momentum
// keeps the momentum here as well; the others leave it null. The step takes
// it by reference: a copy of these four words made for a call costs the step
// a stall of the processor far longer than the copy itself.
struct Motion_Ref {
    double& Angle;
    double& Velocity;
    double& Phase;
    double* Momentum = nullptr;
};

// Called after each half step, in place of the model's own drive rule, by an
// integrator that switches a held drive by its own count (the FFT sampler).
struct Half_Step_Clock {
    virtual ~Half_Step_Clock() = default;
    virtual void After_Half_Step(Shared_State& S) = 0;
};

}  // namespace model
