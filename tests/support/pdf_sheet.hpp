// A printed sheet read back from the PDF file the system printer writes when
// no printer is installed: its pages' drawing (inflated where compressed),
// the pen widths it sets, and the circles and dots it draws, in the
// device's pixels. One figure of a program's print window can be printed so
// on a PDF "printer" of any resolution, standing in for a printer of that
// many dots per inch.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "dialogs.hpp"
#include "model_module.hpp"
#include "print_layout.hpp"
#include "printer.hpp"
#include "targets.hpp"

namespace pdf_sheet {

inline std::string File_Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The content streams of a PDF file, in the order they stand (inflated where
// compressed), one after another.
inline std::string Content(const std::string& pdf) {
    std::string content;
    for (size_t at = pdf.find("stream"); at != std::string::npos; at = pdf.find("stream", at)) {
        const size_t dict = pdf.rfind("<<", at);
        size_t begin = at + 6;
        if (pdf.compare(begin, 2, "\r\n") == 0) begin += 2;
        else if (pdf.compare(begin, 1, "\n") == 0) begin += 1;
        else {
            at = begin;  // "endstream"
            continue;
        }
        const size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos || dict == std::string::npos) break;
        QByteArray data = QByteArray::fromStdString(pdf.substr(begin, end - begin));
        if (pdf.substr(dict, at - dict).find("FlateDecode") != std::string::npos) {
            // zlib data: qUncompress wants the size it may reach in front.
            QByteArray sized(4, 0);
            sized[1] = 0x10;  // 1 MiB
            data = qUncompress(sized + data);
        }
        content += data.toStdString() + "\n";
        at = end + 9;
    }
    return content;
}

// The line widths the pages set ("w" operators), in the order they stand.
inline std::vector<double> Line_Widths(const std::string& pdf) {
    const std::string content = Content(pdf);
    std::vector<double> widths;
    const QRegularExpression op(R"((?<![\w.])(\d+(?:\.\d+)?)\s+w\b)");
    for (auto it = op.globalMatch(QString::fromLatin1(content.data(), static_cast<qsizetype>(content.size())));
         it.hasNext();)
        widths.push_back(it.next().captured(1).toDouble());
    return widths;
}

// A circle (a closed path of four curves from its rightmost point) or a dot
// (a segment of no length, as wide as its pen) on the sheet.
struct Mark {
    enum Kind { Circle, Dot } kind = Circle;
    double x = 0, y = 0;
    double r = 0;      // a circle's radius
    double width = 0;  // the pen's width
};

// The circles and dots the pages draw, in the order they stand, read by
// following the drawing operators with the pen width in force.
inline std::vector<Mark> Marks(const std::string& pdf) {
    std::istringstream in(Content(pdf));
    std::vector<Mark> marks;
    std::vector<double> operands, width_stack;
    double width = 1;
    // The current subpath: its start and the ends of its pieces.
    struct Piece {
        char op;
        double x, y;
    };
    std::vector<Piece> path;
    const auto close_path = [&] {
        if (path.size() == 5 && path[0].op == 'm' && path[1].op == 'c' && path[2].op == 'c' && path[3].op == 'c' &&
            path[4].op == 'c')
            marks.push_back({Mark::Circle, (path[0].x + path[2].x) / 2, path[0].y, (path[0].x - path[2].x) / 2, width});
        else if (path.size() == 2 && path[0].op == 'm' && path[1].op == 'l' &&
                 std::hypot(path[1].x - path[0].x, path[1].y - path[0].y) < 0.01)
            marks.push_back({Mark::Dot, path[0].x, path[0].y, 0, width});
        path.clear();
    };
    for (std::string token; in >> token;) {
        // Numbers as PDF writes them, whatever the locale's separator.
        double value = 0;
        const char* end = token.data() + token.size();
        if (const auto [at, ec] = std::from_chars(token.data(), end, value); ec == std::errc() && at == end) {
            operands.push_back(value);
            continue;
        }
        const size_t n = operands.size();
        if (token == "w" && n >= 1) width = operands[n - 1];
        else if (token == "q") width_stack.push_back(width);
        else if (token == "Q" && !width_stack.empty()) {
            width = width_stack.back();
            width_stack.pop_back();
        } else if (token == "m" && n >= 2) {
            close_path();
            path.push_back({'m', operands[n - 2], operands[n - 1]});
        } else if (token == "l" && n >= 2) path.push_back({'l', operands[n - 2], operands[n - 1]});
        else if (token == "c" && n >= 6) path.push_back({'c', operands[n - 2], operands[n - 1]});
        else if (token == "S" || token == "s" || token == "f" || token == "f*" || token == "B" || token == "B*" ||
                 token == "b" || token == "b*" || token == "n")
            close_path();
        operands.clear();
    }
    return marks;
}

// One figure of a program's print window (class Print_Set) printed on the
// system printer's PDF file at `dpi` dots per inch, standing in for a
// printer of that resolution, the sheet ejected and read back. `prepare`
// runs on the shown window before Go. Nothing when a printer is installed
// (the sheet would go to it).
template <class Print_Set, class Prepare>
std::optional<std::string> Printed_Pdf(model::Model_Module& m, const views::Targets& targets, int dpi,
                                       int figure_type, Prepare prepare) {
    namespace fs = std::filesystem;
    auto device = std::make_unique<plat::Printer>(dpi);
    if (!device->To_File()) return std::nullopt;
    std::string pattern = (fs::temp_directory_path() / "pdf_sheet_XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    plat::Dialog_Script script;
    std::string pdf;
    {
        Print_Set dlg(m, targets, std::move(device));
        dlg.Show();
        dlg.Figure_Option_Click(figure_type);
        prepare(dlg);
        dlg.Go_Click();
        script.Answer_Input((dir / "sheet.pdf").string());
        dlg.Eject_Click();
        dlg.Hide();
        pdf = File_Bytes(dir / "sheet.pdf");
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u) << "no sheet was written";
    return pdf;
}

template <class Print_Set>
std::optional<std::string> Printed_Pdf(model::Model_Module& m, const views::Targets& targets, int dpi,
                                       int figure_type) {
    return Printed_Pdf<Print_Set>(m, targets, dpi, figure_type, [](Print_Set&) {});
}

// The radii of the circles among `marks`, each once, rounded to a hundredth
// of a pixel, from the smallest.
inline std::vector<double> Circle_Radii(const std::vector<Mark>& marks) {
    std::vector<double> radii;
    for (const Mark& k : marks) {
        if (k.kind != Mark::Circle) continue;
        const double r = std::round(k.r * 100) / 100;
        if (std::find(radii.begin(), radii.end(), r) == radii.end()) radii.push_back(r);
    }
    std::sort(radii.begin(), radii.end());
    return radii;
}

// Printers of 300 and 600 dots per inch, and the PDF file at 1440, with the
// device pixels a printer pixel of a mark or a pen takes on each: one on a
// printer, three on the PDF file (as on paper at 480 dots per inch).
struct Device_Case {
    int Dpi;
    double Pixels;
};
inline constexpr Device_Case DEVICES[] = {{1440, 3}, {600, 1}, {300, 1}};

// The phase diagram of a program's print window (class Print_Set) with its
// Poincare points (no history) on each device: its marks are the two rings
// of radius `outer` and `inner` printer pixels, its dots (the separatrix)
// single pixels of the thin pen, each sized as a printer of that
// resolution, or one of 480 for the PDF file, has them.
template <class Print_Set>
void Expect_Phase_Marks(model::Model_Module& m, const views::Targets& targets, double outer, double inner) {
    m.S.Poincare_On = -1;
    m.S.History_On = 0;
    for (const Device_Case& d : DEVICES) {
        SCOPED_TRACE(d.Dpi);
        const std::optional<std::string> pdf = Printed_Pdf<Print_Set>(m, targets, d.Dpi, analysis::FIG_PHASE);
        if (!pdf) GTEST_SKIP() << "a printer is installed: the sheets go to it";
        const std::vector<Mark> marks = Marks(*pdf);
        EXPECT_EQ(Circle_Radii(marks), (std::vector<double>{inner * d.Pixels, outer * d.Pixels}));
        int dots = 0;
        for (const Mark& k : marks) {
            dots += k.kind == Mark::Dot;
            EXPECT_EQ(k.width, d.Pixels) << (k.kind == Mark::Circle ? "circle" : "dot");
        }
        EXPECT_GT(dots, 0);
    }
}

// A circle of the bob's printed path: `Of_Rod` of the rod's length R (in
// printer pixels, as the path is drawn) and `Pixels` printer pixels more.
struct Path_Circle {
    double Of_Rod, Pixels;
};
// The path of the bob (figure 6) of a program's print window on each
// device: besides the circle of the rod's reach (the largest), the circles
// that mark the bob's start and periods, the axis and the pivot's ends,
// their fixed part sized as a printer of that resolution, or one of 480 for
// the PDF file, has it, the part that is a share of the rod as drawn.
template <class Print_Set>
void Expect_Path_Marks(model::Model_Module& m, const views::Targets& targets, const std::vector<Path_Circle>& circles) {
    for (const Device_Case& d : DEVICES) {
        SCOPED_TRACE(d.Dpi);
        const std::optional<std::string> pdf = Printed_Pdf<Print_Set>(m, targets, d.Dpi, analysis::FIG_TRAJECTORY,
                                                                      [](Print_Set& dlg) {
                                                                          dlg.Text_Scal->Set_Text("2");
                                                                          dlg.Scale_Lost_Focus();
                                                                      });
        if (!pdf) GTEST_SKIP() << "a printer is installed: the sheets go to it";
        const std::vector<double> radii = Circle_Radii(Marks(*pdf));
        ASSERT_FALSE(radii.empty());
        const double R = radii.back();
        std::vector<double> expected{R};
        for (const Path_Circle& c : circles) {
            const double r = std::round((c.Of_Rod * R + c.Pixels * d.Pixels) * 100) / 100;
            if (std::find(expected.begin(), expected.end(), r) == expected.end()) expected.push_back(r);
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(radii.size(), expected.size());
        for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], expected[i], 0.02) << i;
    }
}

}  // namespace pdf_sheet
