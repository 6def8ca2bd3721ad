// Fuzz target for the example set reader: any bytes, read as a set file,
// must give either a set or a message, never a crash, and a failed read must
// leave the set it was given untouched. A set that was read writes back to
// bytes that read again to the same number of examples.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "example_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool comma = (data[0] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const analysis::Example_Format& format = analysis::Torvik_Example_Format();

    analysis::Example_Set set;
    set.Title = "untouched";
    const analysis::Example_Set before = set;
    const analysis::Example_Result r = analysis::Examples_Parse(bytes, "fuzz.dat", format, comma, set);
    if (!r.ok()) {
        if (!(set == before) || r.Message.Text.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = analysis::Examples_Format_File(set, format, comma);
    analysis::Example_Set again;
    if (!analysis::Examples_Parse(written, "fuzz.dat", format, comma, again).ok()) __builtin_trap();
    if (again.Records.size() != set.Records.size()) __builtin_trap();
    return 0;
}
