// Starting a program of the package: a separate process from the executable
// file in the launcher's own folder, by its absolute path, never through a
// shell or a look-up on PATH, with no arguments; the launcher does not watch
// it afterwards.
#pragma once

#include <functional>
#include <string>

namespace launcher {

// The launcher's own folder: the folder of its executable, unless a test has
// put another in its place.
std::string Launcher_Folder();
// An empty folder brings back the executable's own.
void Set_Launcher_Folder(const std::string& folder);

// The absolute path of a program file in the launcher's folder.
std::string Program_Path(const std::string& file_name);

// Starts the executable at `absolute_path` with the launcher's folder as its
// working directory. False when the file is missing, is no executable
// regular file, or could not be started.
bool Start_Detached(const std::string& absolute_path);

// How the launcher starts a program; tests put a recorder in its place.
using Process_Starter = std::function<bool(const std::string& absolute_path)>;

}  // namespace launcher
