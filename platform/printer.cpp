#include "printer.hpp"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <cmath>
#include <utility>

#include "dialogs.hpp"
#include "form.hpp"
#include "rounding.hpp"

namespace plat {

namespace {

QString latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

double Readable_Pixels(double pixels, int dots_per_inch) {
    return dots_per_inch > FINEST_READABLE_DPI ? pixels * dots_per_inch / PEN_DPI : pixels;
}

double Pen_Width_Pixels(int draw_width, int dots_per_inch) {
    return Readable_Pixels(std::max(1, draw_width), dots_per_inch);
}

// ---- the sheet -------------------------------------------------------------

int Printer_Page::Pixel_Width() const {
    return num::nint(printer_.qprinter_->paperRect(QPrinter::DevicePixel).width());
}
int Printer_Page::Pixel_Height() const {
    return num::nint(printer_.qprinter_->paperRect(QPrinter::DevicePixel).height());
}

QFont Printer_Page::Qt_Font() const {
    QFont f(QString::fromStdString(Font.Name));
    // Points to printer pixels at the printer's own resolution.
    f.setPixelSize(std::max(1, num::nint(Font.Size * printer_.Resolution() / 72.0)));
    f.setBold(Font.Bold);
    f.setItalic(Font.Italic);
    return f;
}

QPainter* Printer_Page::Pen(Color c) {
    QPainter* p = printer_.Painter();
    if (!p) return nullptr;
    QPen pen(To_QColor(c));
    const double width = Pen_Width_Pixels(Draw_Width, printer_.Resolution());
    pen.setWidthF(width);
    pen.setCapStyle(Draw_Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (Style != Draw_Style::Solid) {
        // Dots and gaps of a fixed size on paper (a tenth and a third of a
        // millimetre's order), whatever the resolution: a pattern of single
        // printer pixels would look solid at 1440 dots per inch. Qt counts
        // them in widths of the pen.
        const double unit = printer_.Resolution() / 1440.0 / width;
        if (Style == Draw_Style::Dot) pen.setDashPattern({10 * unit, 30 * unit});
        else pen.setDashPattern({60 * unit, 30 * unit});
    }
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    return p;
}

void Printer_Page::Line(double x1, double y1, double x2, double y2, Color c) {
    if (QPainter* p = Pen(c)) p->drawLine(QPointF(Pixel_X(x1), Pixel_Y(y1)), QPointF(Pixel_X(x2), Pixel_Y(y2)));
    Current_X = x2;
    Current_Y = y2;
}

void Printer_Page::Box(double x1, double y1, double x2, double y2, Color c, bool filled) {
    if (QPainter* p = Pen(c)) {
        const QRectF r = QRectF(QPointF(Pixel_X(x1), Pixel_Y(y1)), QPointF(Pixel_X(x2), Pixel_Y(y2))).normalized();
        if (filled) p->fillRect(r, To_QColor(c));
        else p->drawRect(r);
    }
    Current_X = x2;
    Current_Y = y2;
}

void Printer_Page::Circle(double x, double y, double r, Color c) {
    if (QPainter* p = Pen(c)) {
        if (Fill_Solid) p->setBrush(To_QColor(Fill_Color));
        const double radius = std::fabs(r * X_Factor());
        p->drawEllipse(QPointF(Pixel_X(x), Pixel_Y(y)), radius, radius);
    }
    Current_X = x;
    Current_Y = y;
}

void Printer_Page::Arc(double x, double y, double r, Color c, double start, double end) {
    if (QPainter* p = Pen(c)) {
        const double radius = std::fabs(r * X_Factor());
        const QRectF box(Pixel_X(x) - radius, Pixel_Y(y) - radius, 2 * radius, 2 * radius);
        const double deg = 180 / 3.14159265358979323846;
        p->drawArc(box, num::nint(start * deg * 16), num::nint((end - start) * deg * 16));
    }
}

void Printer_Page::PSet(double x, double y, Color c) {
    if (QPainter* p = Pen(c)) p->drawPoint(QPointF(Pixel_X(x), Pixel_Y(y)));
    Current_X = x;
    Current_Y = y;
}

Color Printer_Page::Point(double, double) const { return Back_Color; }

void Printer_Page::Text_At(const std::string& text, bool new_line) {
    const QFont f = Qt_Font();
    const QFontMetricsF fm(f, printer_.qprinter_.get());
    const QString s = latin1(text);
    const double x = Pixel_X(Current_X), y = Pixel_Y(Current_Y);
    if (QPainter* p = Pen(Fore_Color)) {
        p->setFont(f);
        p->drawText(QPointF(x, y + fm.ascent()), s);
    }
    if (new_line) {
        Current_X = Scale_Left();
        Current_Y = User_Y(y + fm.height());
    } else {
        Current_X = User_X(x + fm.horizontalAdvance(s));
    }
}

void Printer_Page::Print(const std::string& text) { Text_At(text, true); }
void Printer_Page::Print_Inline(const std::string& text) { Text_At(text, false); }

double Printer_Page::Text_Width(const std::string& text) const {
    const QFontMetricsF fm(Qt_Font(), printer_.qprinter_.get());
    return std::fabs(fm.horizontalAdvance(latin1(text)) / X_Factor());
}

double Printer_Page::Text_Height(const std::string&) const {
    const QFontMetricsF fm(Qt_Font(), printer_.qprinter_.get());
    return std::fabs(fm.height() / Y_Factor());
}

double Printer_Page::Mark_Size(double pixels) const {
    return Readable_Pixels(pixels, printer_.Resolution()) / std::fabs(X_Factor());
}

void Printer_Page::Cls() {
    Current_X = Scale_Left();
    Current_Y = Scale_Top();
}

// ---- the printer -----------------------------------------------------------

Printer::Printer(int pdf_dots_per_inch)
    : qprinter_(std::make_unique<QPrinter>(QPrinter::HighResolution)), pdf_dots_per_inch_(pdf_dots_per_inch) {
    if (QPrinterInfo::availablePrinters().isEmpty()) Use_Pdf();
    qprinter_->setFullPage(true);
    page_.Scale_Pixels();
}

Printer::~Printer() { Abort_Doc(); }

void Printer::Use_Pdf() {
    to_file_ = true;
    qprinter_->setOutputFormat(QPrinter::PdfFormat);
    qprinter_->setResolution(pdf_dots_per_inch_);
}

int Printer::Resolution() const { return std::max(1, qprinter_->resolution()); }

int32_t Printer::Paper_Width_Twips() const {
    return num::nint(qprinter_->paperRect(QPrinter::Point).width() * 20);
}
int32_t Printer::Paper_Height_Twips() const {
    return num::nint(qprinter_->paperRect(QPrinter::Point).height() * 20);
}
double Printer::Twips_Per_Pixel_X() const { return 1440.0 / Resolution(); }
double Printer::Twips_Per_Pixel_Y() const { return 1440.0 / Resolution(); }

QPainter* Printer::Painter() {
    // A finished sheet waits for its file: nothing more goes on it.
    if (!failure_.empty() || finished_) return nullptr;
    if (!painter_) {
        if (to_file_) {
            temp_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/pendulum-sheet-XXXXXX.pdf");
            if (!temp_->open()) {
                failure_ = temp_->errorString().toStdString();
                temp_.reset();
                return nullptr;
            }
            temp_->close();
            qprinter_->setOutputFileName(temp_->fileName());
        }
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(qprinter_.get())) {
            failure_ = "The printer could not begin the document.";
            painter_.reset();
            return nullptr;
        }
        painter_->setRenderHint(QPainter::Antialiasing, false);
        page_ended_ = false;
    } else if (page_ended_) {
        page_ended_ = false;
        if (!qprinter_->newPage()) {
            failure_ = "The printer could not begin a new page.";
            return nullptr;
        }
    }
    return painter_.get();
}

std::optional<std::string> Printer::New_Page() {
    if (!failure_.empty()) return failure_;
    if (painter_) page_ended_ = true;
    return std::nullopt;
}

void Printer::Forget_Doc() {
    painter_.reset();
    temp_.reset();
    finished_ = false;
    failure_.clear();
    page_ended_ = false;
    page_.Cls();
}

std::optional<std::string> Printer::End_Doc() {
    if (!failure_.empty()) {
        // A document the printer broke cannot be handed over.
        const std::string error = failure_;
        Abort_Doc();
        return error;
    }
    if (!Holds_Doc()) return std::nullopt;
    if (!to_file_) {
        // The printer takes the job as it ends.
        const bool sent = !painter_ || painter_->end();
        Forget_Doc();
        if (!sent) return std::string("The printer could not finish the document.");
        return std::nullopt;
    }
    const std::optional<std::string> name = Sheet_Name();
    if (!name || name->empty()) {
        // Not saved: the sheet stays as it was, and a figure printed next
        // goes on its last page.
        page_ended_ = false;
        return std::nullopt;
    }
    if (painter_) {
        const bool ended = painter_->end();
        painter_.reset();
        if (!ended) {
            Forget_Doc();
            return std::string("The printer could not finish the document.");
        }
        finished_ = true;
    }
    // A failed save keeps the finished sheet for another name.
    if (std::optional<std::string> error = Save_Document(*name)) return error;
    Forget_Doc();
    return std::nullopt;
}

void Printer::Abort_Doc() {
    if (painter_) painter_->end();
    Forget_Doc();
}

std::optional<std::string> Printer::Sheet_Name() {
    // Named in the printer dialog already, which asked about an existing
    // file of that name: one document goes there.
    if (!chosen_name_.empty()) return std::exchange(chosen_name_, std::string());
    static int sheets = 0;
    ++sheets;
    const QString folder = last_folder_.isEmpty() ? QDir::currentPath() : last_folder_;
    const std::string suggested =
        QDir(folder).filePath(QString("Pendulum sheet %1.pdf").arg(sheets)).toStdString();
    if (Ask_File_Name) return Ask_File_Name(suggested);
    if (Dialog_Script* script = Dialog_Script::Active()) {
        script->Shown.push_back({Shown_Dialog::Kind::Input, "Save the printed sheet as:", "Print Job"});
        return script->Next_Input(suggested);
    }
    QFileDialog dialog(nullptr, "Save the printed sheet", QString::fromStdString(suggested),
                       "PDF files (*.pdf);;All files (*)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        return dialog.selectedFiles().front().toStdString();
    return std::nullopt;
}

std::optional<std::string> Printer::Save_Document(const std::string& name) {
    if (!Save_File) return std::string("The printed sheet has no way to be written to a file.");
    last_folder_ = QFileInfo(QString::fromStdString(name)).absolutePath();
    return Save_File(temp_->fileName().toStdString(), name);
}

void Printer::Print_To_File(const std::string& name) {
    // A document already begun keeps its device until it ends.
    if (!Holds_Doc()) Use_Pdf();
    if (!to_file_) return;
    chosen_name_ = name;
    if (!name.empty()) last_folder_ = QFileInfo(QString::fromStdString(name)).absolutePath();
}

void Printer::Check_Dialog_File(QPrintDialog& dialog) {
    // Qt checks a file named in the dialog by opening it for appending, and
    // removes the file it made so: a named pipe holds the program at that
    // open until something reads it, and a link to a file not there yet is
    // removed. With the program's own check at hand, the file is checked by
    // the rule its save follows instead, and Qt's check serves the printers.
    if (!Check_File) return;
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QLineEdit* file = nullptr;
    for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
        if (e->objectName() == "filename") file = e;
    if (!buttons || !file) return;
    const bool qt_check = dialog.metaObject()->indexOfMethod("_q_checkFields()") >= 0;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, file, qt_check] {
        // The file's field is open only while the output goes to a file.
        if (!file->isEnabled()) {
            if (qt_check) QMetaObject::invokeMethod(&dialog, "_q_checkFields", Qt::DirectConnection);
            else dialog.accept();
            return;
        }
        const std::string title = dialog.windowTitle().toStdString();
        const std::string name = file->text().toStdString();
        if (const std::optional<std::string> error = Check_File(name)) {
            Msg_Box(*error + "\n" + name + "\nPlease choose a different file name.", title, Msg_Icon::Exclamation);
            return;
        }
        const QFileInfo info(file->text());
        if (info.exists() && Msg_Box(info.fileName().toStdString() + " already exists.\nDo you want to overwrite it?",
                                     title, Msg_Icon::Question, Msg_Buttons::Yes_No) != Msg_Answer::Yes)
            return;
        dialog.accept();
    });
}

bool Printer::Setup_Dialog() {
    if (Dialog_Script* script = Dialog_Script::Active()) {
        script->Shown.push_back({Shown_Dialog::Kind::Message, "Printer Setup", "Print", Msg_Icon::None,
                                 Msg_Buttons::OK_Cancel});
        return script->Next_Answer(Msg_Buttons::OK_Cancel) != Msg_Answer::Cancel;
    }
    // The printer of a document already begun stays as it is until the
    // document ends.
    if (Holds_Doc()) {
        Msg_Box("The printer can be changed when the sheet has been ejected.", "Printer Setup",
                Msg_Icon::Information);
        return true;
    }
    // The dialog offers the file last chosen in it, never the temporary file
    // the last sheet was drawn into: a sheet sent there would be lost.
    if (to_file_) {
        const QString folder = last_folder_.isEmpty() ? QDir::homePath() : last_folder_;
        qprinter_->setOutputFileName(dialog_file_.isEmpty() ? QDir(folder).filePath("print.pdf") : dialog_file_);
    }
    QPrintDialog dialog(qprinter_.get());
    dialog.setWindowTitle("Printer Setup");
    Check_Dialog_File(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (qprinter_->outputFormat() == QPrinter::PdfFormat) {
        // The document is drawn into the temporary file; the name chosen in
        // the dialog is where it goes when the sheet is ejected.
        const QString chosen = qprinter_->outputFileName();
        dialog_file_ = chosen;
        if (!chosen.isEmpty()) Print_To_File(chosen.toStdString());
        Use_Pdf();
    } else {
        to_file_ = false;
    }
    qprinter_->setFullPage(true);
    return true;
}

}  // namespace plat
