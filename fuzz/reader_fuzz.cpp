// Fuzz target for every file a user can hand to a program: the example sets
// in each program's layout and pendulum's period table. The environment
// variable READER names the reader (see READERS below); the first byte of an
// input is the decimal-separator switch, the rest the file.
//
// Any bytes must give either a result or a message, never a crash. A failed
// example read leaves the set it was given untouched and says why. A set that
// was read writes back to bytes that read again to the same title and
// records, apart from what the layout cannot hold: double quotes in the
// title, a name or a comment (written as apostrophes) and blanks around a
// setting text that stands unquoted. A setting text is kept as it was read,
// whether it is a number or not, and so is any 16-bit integer, whether its
// field's values hold it or not. A period table that was read holds H + 1 periods
// within the graph and reads again, written one to a line, to itself.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dravik_examples.hpp"
#include "example_file.hpp"
#include "latvane_examples.hpp"
#include "lenvar_examples.hpp"
#include "pendulum_analysis.hpp"
#include "spirel_examples.hpp"

namespace {

using analysis::Example_Format;
using analysis::Example_Record;

// ---- the example set reader -------------------------------------------------

void Fail(const char* what) {
    std::fprintf(stderr, "reader_fuzz: %s\n", what);
    std::abort();
}

// What a set holds after a write and a read: the title, names and comments
// without double quotes, the setting texts written unquoted (no comma or
// line break in them as the file holds them, with "." for the locale's
// separator, and no quote first) without surrounding blanks.
analysis::Example_Set As_Written(analysis::Example_Set set, const Example_Format& format, bool comma) {
    const auto trim = [](std::string& t) {
        const std::size_t b = t.find_first_not_of(" \t");
        const std::size_t e = t.find_last_not_of(" \t");
        t = b == std::string::npos ? std::string() : t.substr(b, e - b + 1);
    };
    analysis::Examples_Fix_Quotes(set.Title);
    for (Example_Record& r : set.Records) {
        analysis::Examples_Fix_Quotes(r.Name);
        analysis::Examples_Fix_Quotes(r.Comment);
        for (std::string* t : analysis::Setting_Texts_Of(r, format)) {
            std::string filed = *t;
            if (const std::size_t at = filed.find(','); comma && at != std::string::npos) filed[at] = '.';
            const std::size_t first = filed.find_first_not_of(" \t");
            const bool quoted = filed.find_first_of(",\r\n") != std::string::npos ||
                                (first != std::string::npos && filed[first] == '"');
            if (!quoted) trim(*t);
        }
    }
    return set;
}

template <const Example_Format& (*Format)()>
void Example_Input(std::string_view bytes, bool comma) {
    const Example_Format& format = Format();
    analysis::Example_Set set;
    set.Title = "untouched";
    const analysis::Example_Set before = set;
    const analysis::Example_Result r = analysis::Examples_Parse(bytes, "fuzz.dat", format, comma, set);
    if (!r.ok()) {
        if (!(set == before)) Fail("a failed read changed the set");
        if (r.Message.Text.empty()) Fail("a failed read gave no message");
        return;
    }
    const std::string written = analysis::Examples_Format_File(set, format, comma);
    analysis::Example_Set again;
    const analysis::Example_Result r2 = analysis::Examples_Parse(written, "fuzz.dat", format, comma, again);
    if (!r2.ok()) {
        std::fprintf(stderr, "%s\n", r2.Message.Text.c_str());
        Fail("a set written back does not read again");
    }
    if (!(again == As_Written(set, format, comma))) Fail("a set written back reads again to other records");
}

// ---- pendulum's period table ----------------------------------------------------

// The portrait's layout: H = 231 energy rows, 160 columns per T0.
constexpr int TABLE_ROWS = 231, PX_PER_T0 = 160;

// The reader takes a path: the bytes go to a file in memory.
std::string Memory_File(std::string_view bytes) {
    static const int fd = memfd_create("p800.dat", 0);
    if (fd < 0) Fail("no memory file");
    if (ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        Fail("cannot write the memory file");
    return "/proc/self/fd/" + std::to_string(fd);
}

void Period_Table_Input(std::string_view bytes, bool) {
    const auto table = pendulum::Read_Period_Table(Memory_File(bytes), TABLE_ROWS, PX_PER_T0);
    if (!table) return;
    if (table->size() != TABLE_ROWS + 1) Fail("a table of another length was read");
    std::string written;
    for (const int period : *table) {
        if (period < 1 || period > 3 * PX_PER_T0 + 1) Fail("a period outside the graph was read");
        written += std::to_string(period) + "\r\n";
    }
    const auto again = pendulum::Read_Period_Table(Memory_File(written), TABLE_ROWS, PX_PER_T0);
    if (!again || *again != *table) Fail("a table written back reads again to other periods");
}

struct Reader {
    const char* Name;
    void (*Input)(std::string_view bytes, bool comma);
};

// torvik's layout is quadrel's too.
constexpr Reader READERS[] = {
    {"torvik", Example_Input<analysis::Torvik_Example_Format>},
    {"latvane", Example_Input<latvane::Latvane_Example_Format>},
    {"dravik", Example_Input<dravik::Dravik_Example_Format>},
    {"lenvar", Example_Input<lenvar::Lenvar_Example_Format>},
    {"spirel", Example_Input<spirel::Spirel_Example_Format>},
    {"pendulum", Period_Table_Input},
};

const Reader* g_reader = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("READER");
    for (const Reader& r : READERS)
        if (name && std::strcmp(name, r.Name) == 0) g_reader = &r;
    if (!g_reader) {
        std::fprintf(stderr, "reader_fuzz: set READER to one of:");
        for (const Reader& r : READERS) std::fprintf(stderr, " %s", r.Name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool comma = (data[0] & 1) != 0;
    g_reader->Input(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), comma);
    return 0;
}
