/*
 * Animates the retreat of a coast over time slots, in a grid and on a map. The constructor sets up
 * the grid, shows slot 0 and starts a timer; each tick goes through ShowSlot, which writes the
 * year and the grid rows and then redraws the coast for the same slot. The member MoveCoast finds
 * the two map regions, and the free function of that name computes the shifted points.
 */
#include "planning/engine/ui/coastal_erosion_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/map/map_layer.h"
#include "common/ui/data_table.h"
#include "planning/engine/case_evaluator.h"

namespace engine_ui {

namespace {
// The coast is read from one layer and written to another. Since the read layer stays as it is,
// each slot is shifted from the original line and the shifts do not add up.
constexpr int kReadLayer = 6;
constexpr int kWorkingLayer = 7;
constexpr std::int16_t kCoastRegion = 2;
}  // namespace

CoastalErosionView::CoastalErosionView(const engine::Calculator& calculator,
                                       const planning::Case& shown,
                                       const std::optional<std::filesystem::path>& mapDirectory,
                                       QWidget* parent)
    : MapDialog(kDialogId, false, true, mapDirectory, parent),
      evaluation_(calculator.EvaluatorFor(shown)),
      erosion_(evaluation_->Erosion()) {
    if (ui::DataTable* grid = Grid(kGrid)) {
        grid->SetCellEditing(false);
        grid->SetColumnTitle(1, "Due to\nvertical\ndynamics");
        grid->SetColumnTitle(2, "Due to\nhorizontal\ndynamics");
        // The rows are created here once, with zeros, because ShowSlot overwrites existing rows.
        for (int cell = 1; cell <= planning::kErosionCellCount; ++cell)
            grid->AppendRow({static_cast<std::int16_t>(cell), 0.0, 0.0, 0.0});
    }
    OnClick(kPause, [this] { TogglePause(); });
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    ShowSlot(0);
    timer_.start(kTickMs);
}

void CoastalErosionView::ShowSlot(int slot) {
    if (slot < 0 || slot > kLastSlot)
        return;
    // Set before MoveCoast runs, which reads the retreat for slot_. A slot stands for ten years,
    // so slot 3 shows year 30.
    slot_ = slot;
    WriteNumberField(kYear, 10.0 * slot);
    if (ui::DataTable* grid = Grid(kGrid)) {
        for (int cell = 1; cell <= planning::kErosionCellCount; ++cell) {
            grid->WriteRow(
                cell - 1,
                {static_cast<std::int16_t>(cell), erosion_.VerticalRetreat(cell, slot),
                 erosion_.HorizontalRetreat(cell, slot), erosion_.TotalRetreat(cell, slot)});
        }
    }
    MoveCoast();
}

void CoastalErosionView::MoveCoast() {
    const maps::MapLayer* read = Map().Layer(kReadLayer);
    maps::MapLayer* working = Map().Maps().Layer(kWorkingLayer);
    const maps::MapRegion* from = read ? maps::FindRegion(*read, kCoastRegion) : nullptr;
    maps::MapRegion* to = working ? maps::FindRegion(*working, kCoastRegion) : nullptr;
    if (!from || !to)
        return;
    // The qualification is needed: inside the class the plain name would find the member function
    // and hide the free one.
    engine_ui::MoveCoast(*from, *to,
                         [this](int cell) { return erosion_.TotalRetreat(cell, slot_); });
    Map().MapChanged();
}

void CoastalErosionView::Tick() {
    // After the last slot the animation starts again at 0.
    ShowSlot(slot_ >= kLastSlot ? 0 : slot_ + 1);
}

void CoastalErosionView::TogglePause() {
    // While the animation stands still its button shows what a press does: play.
    if (timer_.isActive()) {
        timer_.stop();
        SetControlPicture(kPause, "play");
    } else {
        timer_.start(kTickMs);
        SetControlPicture(kPause, "pause");
    }
}

void CoastalErosionView::done(int result) {
    // Stopped first, so that no tick redraws the map once the dialog is closing.
    timer_.stop();
    MapDialog::done(result);
}

void MoveCoast(const maps::MapRegion& read, maps::MapRegion& moved,
               const std::function<double(int cell)>& totalRetreat) {
    if (read.parts.empty() || moved.parts.empty())
        return;
    const std::vector<maps::MapPoint>& line = read.parts.front().points;
    // Point i, direction i and cell i + 1 belong together, so the shortest of the three lists sets
    // the limit; points beyond it are left alone.
    const std::size_t n =
        std::min({line.size(), moved.parts.front().points.size(), kCoastDirections.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const double retreat = totalRetreat(static_cast<int>(i) + 1);
        // A retreat that is infinite or NaN has no place on the map; the point keeps the position
        // it had in the moved region.
        if (!std::isfinite(retreat))
            continue;
        // The shift is rounded to whole map units, with a different scale for x and y: a retreat
        // of 100 along a direction of (1, 1) moves the point by 2 in x and 3 in y.
        const CoastDirection d = kCoastDirections[i];
        (void)maps::SetRegionPoint(moved, 0, i, line[i].x + std::nearbyint(d.x * retreat * 0.02),
                                   line[i].y + std::nearbyint(d.y * retreat * 0.03));
    }
}

}  // namespace engine_ui
