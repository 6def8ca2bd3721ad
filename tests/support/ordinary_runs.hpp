// Runs of a model at ordinary settings (the defaults and the shipped
// examples), reduced to the exact bits of the state they end in. The
// integrators must give these same bits whatever is done to make them faster
// or to make them hold at extreme settings.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model_module.hpp"

namespace ordinary {

struct Setting {
    const char* Freq;
    const char* Ampl;
    const char* Q;
    const char* Angle;
    const char* Velocity;
    bool Friction;
};

inline uint64_t bits(double x) {
    uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// FNV-1a over the bits of every value the run leaves behind.
struct Digest {
    uint64_t h = 1469598103934665603ull;
    void add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    void add(double x) { add(bits(x)); }
};

// 200 drive periods of the skip integrator, a pre-run of 8 periods and 4,000
// view steps of 2 pi / 1280, from the initial state of the setting.
inline uint64_t Run(model::Model_Module& m, const Setting& s) {
    Shared_State& S = m.S;
    S.Freq_Text = s.Freq;
    S.Ampl_Text = s.Ampl;
    S.Q_Text = s.Q;
    S.Angle0_Text = s.Angle;
    S.Velocity0_Text = s.Velocity;
    S.Friction_On = s.Friction ? TRUE_FLAG : FALSE_FLAG;
    if (!m.Apply_Settings()) return 0;
    Digest d;
    for (int i = 0; i < 200; ++i) m.Step_Period();
    d.add(S.Angle);
    d.add(S.Velocity);
    d.add(S.Drive_Factor);
    d.add(S.Skip_Phase);
    d.add(static_cast<double>(S.Osc_Count));
    d.add(static_cast<uint64_t>(S.Rev_Right));
    d.add(static_cast<uint64_t>(S.Rev_Left));
    m.Push_Checkpoint();
    m.Auto_Scale(8);
    d.add(static_cast<double>(S.Auto_Max_Angle));
    d.add(static_cast<double>(S.Auto_Max_Velocity));
    d.add(static_cast<double>(S.Max_Energy_Raw));
    d.add(static_cast<uint64_t>(S.Angle_Label_Deg));
    m.Start_Drive();
    m.Set_Anim_Step(S.Two_Pi / 1280);
    for (int i = 0; i < 4000; ++i) m.View_Step();
    d.add(S.Angle);
    d.add(S.Velocity);
    d.add(S.Drive_Phase);
    return d.h;
}

}  // namespace ordinary
