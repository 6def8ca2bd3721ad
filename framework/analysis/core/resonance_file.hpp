// The resonance data file: the curves the sweep recorded, one row per pixel
// of the frequency axis, for plotting programs elsewhere. Never read back.
//
//   Quality factor = <Q_Text>
//   Amplitude of the axis = <Ampl_Text>
//   Frequency     Amplit. Up    Ampl. Down    Phase Lag Up  Phase Lag Dw
//   then for i = 0 .. Sweep_Pixels: the frequency, Ampl_Up[i],
//   Ampl_Down[1][i], (torvik: Ampl_Down[0][i],) Lag_Up[i], Lag_Down[i]
//
// Items stand in 14-column print zones; every value is rounded by its
// pattern and written in the plain form, "." whatever the locale.
#pragma once

#include <string>

#include "shared_state.hpp"
#include "text_file.hpp"

namespace analysis {

struct Resonance_Format {
    // torvik writes the down-sweep amplitude of both sides (six values a row);
    // the variants only the side of angles <= 0 (five).
    bool Both_Down_Sides = true;
};

inline Resonance_Format Torvik_Resonance_Format() { return {true}; }

// The file's text from the sweep results and the setting texts of S. Array
// elements missing from a short array count as unrecorded, i.e. 0.
std::string Sweep_Data_Text(const Shared_State& S, const Resonance_Format& format);

// Writes the file safely. On failure the old file stays and the message for
// the window is returned ("Save data", exclamation icon).
std::optional<File_Message> Write_Sweep_Data(const std::string& data_path, const Shared_State& S,
                                             const Resonance_Format& format);

// The message of "Store Data" before any curve was drawn (information icon).
File_Message Sweep_No_Curves_Message();

}  // namespace analysis
