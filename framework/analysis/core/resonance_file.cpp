/*
 * Builds the resonance data file's text from the sweep arrays in Shared_State and writes it, and
 * supplies the window's messages for saving. Every line passes through To_File_Chars and ends in
 * CRLF. Each data row is assembled from rounded values laid into zones by Zoned. Write_Sweep_Data
 * hands the whole text to Safe_Write and turns a returned error into a message.
 */
#include "resonance_file.hpp"

#include <cstddef>
#include <vector>

#include "numbers.hpp"

namespace analysis {

namespace {

// Rounded by the pattern as the window shows it, kept as a single, then
// written in the plain form.
std::string rounded(double x, const char* pattern) {
    // The value is formatted with '.' and read back, so it carries exactly the decimals the
    // pattern keeps: 12.34567 with "#0.0" becomes 12.3 before plain writes it.
    const float v = static_cast<float>(num::read_plain(num::Format(x, pattern, '.')));
    return num::plain(v);
}

double at(const std::vector<Single>& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? static_cast<double>(a[static_cast<std::size_t>(i)])
                                                             : 0.0;
}

}  // namespace

std::string Sweep_Data_Text(const Shared_State& S, const Resonance_Format& format) {
    std::string out;
    const auto line = [&out](const std::string& text) {
        out += To_File_Chars(text);
        out += CRLF;
    };
    line("Quality factor = " + S.Q_Text);
    line("Amplitude of the axis = " + S.Ampl_Text);
    line(Zoned({"Frequency", "Amplit. Up", "Ampl. Down", "Phase Lag Up", "Phase Lag Dw"}));
    const int pixels = S.Sweep_Pixels;
    const double left = S.Sweep_Left;
    // The frequency advance per pixel. With no pixels it is 0, and the loop then writes only row
    // 0, at Sweep_Left.
    const double pixel_step =
        pixels > 0 ? (static_cast<double>(S.Sweep_Right) - static_cast<double>(S.Sweep_Left)) / pixels : 0.0;
    // Writes Sweep_Pixels + 1 rows, both ends of the window included, as many as Clear_Curves
    // gives each array.
    for (int i = 0; i <= pixels; ++i) {
        std::vector<std::string> row;
        row.push_back(rounded(left + i * pixel_step, "#0.000"));
        row.push_back(rounded(at(S.Ampl_Up, i), "#0.0"));
        row.push_back(rounded(at(S.Ampl_Down[1], i), "#0.0"));
        if (format.Both_Down_Sides) row.push_back(rounded(at(S.Ampl_Down[0], i), "#0.0"));
        row.push_back(rounded(at(S.Lag_Up, i), "#0.0##"));
        row.push_back(rounded(at(S.Lag_Down, i), "#0.0##"));
        line(Zoned(row));
    }
    return out;
}

std::optional<File_Message> Write_Sweep_Data(const std::string& data_path, const Shared_State& S,
                                             const Resonance_Format& format) {
    const std::optional<File_Error> e = Safe_Write(data_path, Sweep_Data_Text(S, format));
    // No error means there is nothing for the window to show.
    if (!e) return std::nullopt;
    return File_Message{e->Description + " (Error " + num::plain(static_cast<double>(e->Number)) +
                            ").  You can try to save data once more.",
                        "Save data", model::Msg_Icon::Exclamation};
}

File_Message Sweep_No_Curves_Message() {
    return {"To store data in a file, you should first draw curves "
            "for some values of the quality factor and the amplitude "
            "of constrained motion of the pendulum axis.",
            "Save data", model::Msg_Icon::Information};
}

}  // namespace analysis
