#include "planning/engine/ui/map_dialog.h"

#include <QScrollBar>

#include <algorithm>

namespace engine_ui {

namespace {

// The zoom at which the whole map fills the designed rectangle of its control, inside the
// window's border and scroll bars; 1 when nothing was read.
double FitZoom(const maps::MapWindow& map, const ui::DesignRect& design) {
    const QSizeF extent = map.Extent();
    if (!(extent.width() > 0.0) || !(extent.height() > 0.0))
        return 1.0;
    const int frame = 2 * map.frameWidth();
    const double width = design.width - frame - map.verticalScrollBar()->sizeHint().width();
    const double height = design.height - frame - map.horizontalScrollBar()->sizeHint().height();
    return std::min(width / extent.width(), height / extent.height());
}

}  // namespace

MapDialog::MapDialog(int dialogId, bool showSectors, bool showMorphology,
                     const std::optional<std::filesystem::path>& mapDirectory, QWidget* parent)
    : ui::AdaptiveDialog(dialogId, parent),
      map_(maps::MapWindow::CreatePlanning(showSectors, showMorphology, this)) {
    PlaceOver(kMap, *map_);
    map_->SetUp(mapDirectory);
    // The map fills its frame at the designed size and grows with the dialog.
    double fit = 1.0;
    for (const ui::ControlLayout& c : Layout().controls) {
        if (c.id == kMap)
            fit = FitZoom(*map_, c.rect);
    }
    map_->SetZoom(map_->Zoom() * fit * GetAdaptation().FactorX());
    OnClick(kZoomIn, [this] { map_->ZoomIn(); });
    OnClick(kZoomOut, [this] { map_->ZoomOut(); });
}

}  // namespace engine_ui
