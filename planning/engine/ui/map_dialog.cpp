/*
 * Puts a map window where the dialog's map control lies, prepares it from the map directory and
 * links the zoom buttons to it.
 */
#include "planning/engine/ui/map_dialog.h"

namespace engine_ui {

MapDialog::MapDialog(int dialogId, bool showSectors, bool showMorphology,
                     const std::optional<std::filesystem::path>& mapDirectory, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent),
      map_(maps::MapWindow::CreatePlanning(showSectors, showMorphology, this)) {
    map_->setGeometry(ControlRect(kMap));
    if (QWidget* place = Control(kMap))
        place->hide();
    map_->SetUp(mapDirectory);
    const ui::Adaptation& a = GetAdaptation();
    // Scales the zoom set so far, hence after SetUp(). A target of 3 to a design of 2 gives 1.5
    // times the zoom; the cast keeps the ratio from being cut to whole numbers.
    map_->SetZoom(map_->Zoom() * static_cast<double>(a.targetX) / a.designX);
    OnClick(kZoomIn, [this] { map_->ZoomIn(); });
    OnClick(kZoomOut, [this] { map_->ZoomOut(); });
}

}  // namespace engine_ui
