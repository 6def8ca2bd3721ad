/*
 * Resolves program files against the launcher's folder, which is the executable's own unless
 * Set_Launcher_Folder stored another. It starts them as detached processes with no arguments,
 * working in that folder.
 */
#include "program_start.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace launcher {
namespace {
std::string& Folder_Override() {
    static std::string folder;
    return folder;
}
}  // namespace

std::string Launcher_Folder() {
    if (!Folder_Override().empty()) return Folder_Override();
    return QCoreApplication::applicationDirPath().toStdString();
}

void Set_Launcher_Folder(const std::string& folder) { Folder_Override() = folder; }

std::string Program_Path(const std::string& file_name) {
    const QDir folder(QString::fromStdString(Launcher_Folder()));
    // A relative name is joined to the folder and cleanPath drops . and .. parts: folder /a/b and
    // ../c give /a/c.
    return QDir::cleanPath(folder.absoluteFilePath(QString::fromStdString(file_name))).toStdString();
}

bool Start_Detached(const std::string& absolute_path) {
    const QString path = QString::fromStdString(absolute_path);
    const QFileInfo file(path);
    // A relative path would be looked up on PATH: only an absolute one starts.
    if (!file.isAbsolute() || !file.isFile() || !file.isExecutable()) return false;
    return QProcess::startDetached(path, {}, QString::fromStdString(Launcher_Folder()));
}

}  // namespace launcher
