// Help: the program's own help texts, the short note where a window has none,
// and documents (manuals, articles) that lie beside the program.
#pragma once

#include <QString>
#include <functional>
#include <string>

namespace plat {

// Shows a help text in the program's help box (one box, reused; it does not
// block and is no activation of any form). Scripted runs record it instead.
void Show_Help_Text(const std::string& title, const std::string& text);
// "The help file is not available." for help that the old help system gave.
void Help_Not_Available();

// The name resolved against the folder of the executable (an absolute name
// stays as it is).
QString Document_Path(const std::string& file_name);
// Opens the document with the desktop's default viewer, by its absolute path
// and never through a shell. A missing document is reported in a message box;
// false when it was missing or could not be opened.
bool Open_Document(const std::string& file_name);

// Replaces what opens an existing document (by default the desktop's viewer);
// returns the previous opener. Tests install a recorder.
using Document_Opener = std::function<bool(const QString& absolute_path)>;
Document_Opener Set_Document_Opener(Document_Opener opener);

}  // namespace plat
