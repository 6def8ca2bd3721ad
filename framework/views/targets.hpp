// Where the windows' buttons and menus lead. The program fills it once with
// its windows; a target the program does not have (yet) stays empty and its
// commands do nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace views {

struct Targets {
    std::function<void()> Title;
    std::function<void()> Examples_From_Title;  // the demo examples, through Phase
    std::function<void()> Syst, Plots, Phase, Energy, Sweep, Spectr;
    std::function<void()> FFT;  // the FFT spectrum, shown over the calling view
    std::function<void()> Settings_Modal, Settings_Modeless;
    std::function<void()> Options_Modal, Options_Modeless;
    std::function<void()> Examples;
    std::function<void()> Print;
    std::function<void()> Help_Physics, Help_General, Help_Screen_Config, Help_Controls, Help_Options,
        Help_Properties;
    std::function<void()> Help_Spectr_Explain, Help_Spectr_Controls;
    // The windows a program adds, by name.
    std::map<std::string, std::function<void()>> Extra;
};

// Runs a target when it exists.
inline void Go_To(const std::function<void()>& target) {
    if (target) target();
}

}  // namespace views
