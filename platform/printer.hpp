// The system printer on Qt. With a printer installed, the pages go to it;
// with none, each document becomes a PDF file at 1440 dots per inch (one
// printer pixel is one twip), which the user names when the document ends.
// The document is drawn into a temporary file first, so a cancelled name
// or a failed save never touches an existing file; the sheet then stays
// with the printer (as it was, or finished when its file failed) until it
// is saved or dropped, and its temporary file goes with it.
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>

#include "print_device.hpp"

class QPainter;
class QPrintDialog;
class QPrinter;
class QTemporaryFile;

namespace plat {

class Printer;

// A size the figures give in printer pixels (a pen's width, a mark's
// radius), in pixels of a device of that many dots per inch. On a printer
// of 300 to 600 dots per inch a pixel is a dot a reader sees: the sizes
// stand as given. On a finer device (the PDF file's 1440) the pens would
// all be hairlines and the marks specks, so there a pixel is as wide as on
// a printer of 480 dots per inch.
constexpr int PDF_DOTS_PER_INCH = 1440;
constexpr int FINEST_READABLE_DPI = 600;
constexpr double PEN_DPI = 480;
double Readable_Pixels(double pixels, int dots_per_inch);
// The width of a pen the figures give in printer pixels (1, 2 or 3 for
// their thin, middle and thick curves), so that the three stand apart.
double Pen_Width_Pixels(int draw_width, int dots_per_inch);

// The drawing surface over the printer's current sheet.
class Printer_Page : public Surface {
public:
    explicit Printer_Page(Printer& printer) : printer_(printer) { Scale_Pixels(); }

    int Pixel_Width() const override;
    int Pixel_Height() const override;

    using Surface::Line;
    void Line(double x1, double y1, double x2, double y2, Color c) override;
    void Box(double x1, double y1, double x2, double y2, Color c, bool filled) override;
    void Circle(double x, double y, double r, Color c) override;
    void Arc(double x, double y, double r, Color c, double start, double end) override;
    void PSet(double x, double y, Color c) override;
    Color Point(double x, double y) const override;
    void Print(const std::string& text) override;
    void Print_Inline(const std::string& text) override;
    double Text_Width(const std::string& text) const override;
    double Text_Height(const std::string& text) const override;
    // A mark's size, readable as the pens are (Readable_Pixels).
    double Mark_Size(double pixels) const override;
    // A printed sheet cannot be cleared: only the position returns home.
    void Cls() override;

private:
    QFont Qt_Font() const;
    QPainter* Pen(Color c);
    void Text_At(const std::string& text, bool new_line);
    Printer& printer_;
};

class Printer : public Print_Device {
public:
    // The default printer, or the PDF file when the system has none, at
    // `pdf_dots_per_inch` (1440; a test stands in a printer of another
    // resolution with it).
    explicit Printer(int pdf_dots_per_inch = PDF_DOTS_PER_INCH);
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    int32_t Paper_Width_Twips() const override;
    int32_t Paper_Height_Twips() const override;
    double Twips_Per_Pixel_X() const override;
    double Twips_Per_Pixel_Y() const override;
    Surface& Page() override { return page_; }
    std::string Failure() const override { return failure_; }
    std::optional<std::string> New_Page() override;
    std::optional<std::string> End_Doc() override;
    void Abort_Doc() override;
    bool Holds_Doc() const override { return painter_ != nullptr || finished_; }
    bool Doc_Finished() const override { return finished_; }
    bool Asks_Name() const override { return to_file_ && chosen_name_.empty(); }
    bool Setup_Dialog() override;

    // True while the documents go to PDF files.
    bool To_File() const { return to_file_; }
    // The documents go to PDF files, the next one under this name (chosen
    // in the printer dialog), so its ejection asks no name again. Later
    // documents are asked for, beside it.
    void Print_To_File(const std::string& name);
    // Asks the name of the file of a finished document (default: a save
    // dialog, or the input of a Dialog_Script in tests). Nothing: the user
    // cancelled, and the document stays with the printer.
    std::function<std::optional<std::string>(const std::string& suggested)> Ask_File_Name;
    // Puts the finished document (the file `from`) at its place `to`, the
    // old file there kept whole on failure; the error text on failure. The
    // printer has no way of its own to write a file: the program gives it
    // the one every file of the program is written by, and with none set a
    // finished document stays with the printer.
    using Save_Function = std::function<std::optional<std::string>(const std::string& from, const std::string& to)>;
    Save_Function Save_File;
    // The error that Save_File would meet at `to` before writing anything,
    // found without touching it: the printer dialog refuses such a file by
    // it, so that the dialog and the save agree. None set: the dialog checks
    // the file Qt's way.
    std::function<std::optional<std::string>(const std::string& to)> Check_File;

private:
    friend class Printer_Page;
    // The painter of the current page, beginning the document and the page
    // when needed; null after a failure.
    QPainter* Painter();
    int Resolution() const;
    // The file the document goes to: named in the printer dialog, else
    // asked. Nothing: the user cancelled.
    std::optional<std::string> Sheet_Name();
    std::optional<std::string> Save_Document(const std::string& name);
    // Puts the file check of the program in place of Qt's own in the printer
    // dialog.
    void Check_Dialog_File(QPrintDialog& dialog);
    // The document is gone (handed over or dropped), with its temporary file.
    void Forget_Doc();
    void Use_Pdf();

    std::unique_ptr<QPrinter> qprinter_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QTemporaryFile> temp_;
    Printer_Page page_{*this};
    bool to_file_ = false;
    bool page_ended_ = false;
    bool finished_ = false;  // ended into its temporary file, not yet saved
    std::string failure_;
    QString last_folder_;
    QString dialog_file_;  // the file last chosen in the printer dialog
    std::string chosen_name_;
    int pdf_dots_per_inch_;
};

}  // namespace plat
