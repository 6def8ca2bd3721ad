// The printer as the print window uses it: the paper's size in twips, the
// size of one printer pixel, a drawing surface over the current sheet in
// printer pixels, and the end of a page and of a document.
//
// No Qt here: the system printer (printer.hpp) implements it, and tests hand
// the window a recording double, so the printed figures can be checked
// without paper.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "surface.hpp"

namespace plat {

class Print_Device {
public:
    virtual ~Print_Device() = default;

    // The whole sheet of paper, in twips.
    virtual int32_t Paper_Width_Twips() const = 0;
    virtual int32_t Paper_Height_Twips() const = 0;
    // Twips per printer pixel as the printer has them (2.4 at 600 dots per
    // inch, 1 for the PDF file at 1440).
    virtual double Twips_Per_Pixel_X() const = 0;
    virtual double Twips_Per_Pixel_Y() const = 0;

    // The sheet being printed, in printer pixels from the paper's top-left
    // corner (y down). A document begins with the first drawing after the
    // last End_Doc. Text_Width works at any time.
    virtual Surface& Page() = 0;

    // The first failure of the printer since the document began (a file
    // that cannot be written, a printer that went away); empty when none.
    virtual std::string Failure() const = 0;

    // Ends the current page: later drawing goes to a fresh page of the same
    // document. A page ended without anything after it adds no blank sheet.
    virtual std::optional<std::string> New_Page() = 0;
    // Ends the document and hands it over: to the printer, or to a file under
    // a name the user chooses. The error text on failure. A document whose
    // name the user cancelled stays as it was, drawing going on on its last
    // page; one whose file could not be written stays finished, for another
    // name (Holds_Doc tells which).
    virtual std::optional<std::string> End_Doc() = 0;
    // Drops the document begun so far (after a failure, or when the user
    // does not want it).
    virtual void Abort_Doc() = 0;
    // A document begun and not handed over: drawn on, or kept by End_Doc.
    virtual bool Holds_Doc() const { return false; }
    // The document kept is finished (its file could not be written): it
    // takes no more drawing until it is handed over or dropped.
    virtual bool Doc_Finished() const { return false; }
    // Ending the document asks the user for a file name; false where it goes
    // without a question (to the printer, or to the file named in the
    // printer dialog).
    virtual bool Asks_Name() const { return false; }

    // The printer dialog ("Printer Setup"): false when the user cancelled it
    // or it could not be shown.
    virtual bool Setup_Dialog() = 0;
};

}  // namespace plat
