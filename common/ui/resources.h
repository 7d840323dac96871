// Access to the layer's compiled-in resources (Qt resource system):
//   :/dialogs/<number>.dlg   dialog layouts          :/grids/<NAME>.grd  grid configurations
//   :/texts/<NAME>.txt       named help texts        :/strings/<program>.str  string tables
//   :/pictures/<name>.png    pictures (also looked up in "pictures/" beside the program)
// Names of grids, texts and pictures are matched without regard to letter case.
#pragma once

#include <optional>
#include <string>

#include <QPixmap>
#include <QString>
#include <QStringList>

#include "common/ui/dialog_layout.h"
#include "common/ui/grid_config.h"
#include "common/ui/string_table.h"

namespace ui {

// Parsed layout of a dialog; on failure `error` says which resource and line.
[[nodiscard]] std::optional<DialogLayout> LoadDialogLayout(int dialogId, std::string& error);
[[nodiscard]] std::optional<GridConfig> LoadGridConfig(const std::string& name, std::string& error);
[[nodiscard]] std::optional<StringTable> LoadStringTable(const QString& program,
                                                         std::string& error);

// Raw text of a named help text; nullopt when there is none.
[[nodiscard]] std::optional<QString> LoadNamedText(const QString& name);

// A picture by file name (with or without extension); a null pixmap when missing.
[[nodiscard]] QPixmap LoadPicture(const QString& name);

// Numbers of every compiled-in dialog layout, ascending.
[[nodiscard]] QList<int> DialogLayoutNumbers();
[[nodiscard]] QStringList GridConfigNames();

// Path of a file in a resource folder matched case-insensitively; empty if none.
[[nodiscard]] QString FindResource(const QString& folder, const QString& fileName);

}  // namespace ui
