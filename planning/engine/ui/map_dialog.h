// The shared part of the result views on a map (dialogs 4800 and 4900): a planning map
// window over control 101, with the layers the view shows, zoom buttons 118 and 119 and
// the map's zoom scaled by the dialog's horizontal adaptation at opening.
#pragma once

#include <filesystem>
#include <optional>

#include "common/map/ui/map_window.h"
#include "common/ui/adaptive_dialog.h"

namespace engine_ui {

class MapDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    enum ControlId : int { kMap = 101, kZoomIn = 118, kZoomOut = 119 };

    [[nodiscard]] maps::MapWindow& Map() const { return *map_; }

  protected:
    // Reads the map files from `mapDirectory` (else beside the program).
    MapDialog(int dialogId, bool showSectors, bool showMorphology,
              const std::optional<std::filesystem::path>& mapDirectory, QWidget* parent);

  private:
    maps::MapWindow* map_;
};

}  // namespace engine_ui
