// A printer for the print windows' tests: A4 at 1440 dots per inch, every
// figure recorded on one sheet instead of printed.
#pragma once

#include <optional>
#include <string>

#include "print_device.hpp"
#include "recording_surface.hpp"

namespace test_printers {

class Sheet_Printer : public plat::Print_Device {
public:
    plat::Recording_Surface Sheet{11906, 16838};
    int32_t Paper_Width_Twips() const override { return 11906; }
    int32_t Paper_Height_Twips() const override { return 16838; }
    double Twips_Per_Pixel_X() const override { return 1; }
    double Twips_Per_Pixel_Y() const override { return 1; }
    plat::Surface& Page() override { return Sheet; }
    std::string Failure() const override { return {}; }
    std::optional<std::string> New_Page() override { return std::nullopt; }
    std::optional<std::string> End_Doc() override { return std::nullopt; }
    void Abort_Doc() override {}
    bool Setup_Dialog() override { return true; }
};

}  // namespace test_printers
