/*
 * Maps Qt's generic configuration and data locations to the program's own folder below each.
 */
#include "common/ui/user_folders.h"

#include <QStandardPaths>

namespace ui {
namespace {

std::optional<std::filesystem::path> Folder(QStandardPaths::StandardLocation location) {
    const std::filesystem::path base = QStandardPaths::writableLocation(location).toStdString();
    // Qt gives an empty string for an undeterminable location, which is not absolute either.
    if (!base.is_absolute())
        return std::nullopt;
    return base / core::kUserFolderName;
}

}  // namespace

core::UserFolders UserFolders() {
    return {Folder(QStandardPaths::GenericConfigLocation),
            Folder(QStandardPaths::GenericDataLocation)};
}

}  // namespace ui
