// "Coastal erosion" (dialog 4900): the retreat of the coast of a calculated case, decade
// by decade. The grid shows the vertical, horizontal and total retreat per erosion cell
// at the shown time slot; the map moves the coast line (region 2 of the working layer 7)
// from the line as read (layer 6) by each cell's total retreat. A timer steps through
// the slots 0 ... 10 and starts again; the pause button stops and restarts it. The view
// evaluates its case again for the erosion model it shows (a case keeps its results only).
#pragma once

#include <QTimer>

#include <functional>
#include <memory>

#include "common/map/map_layer.h"

#include "planning/data/case.h"
#include "planning/engine/calculator.h"
#include "planning/engine/case_evaluator.h"
#include "planning/engine/erosion_model.h"
#include "planning/engine/ui/map_dialog.h"

namespace engine_ui {

class CoastalErosionView : public MapDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 4900;
    static constexpr int kTickMs = 2000;
    static constexpr int kLastSlot = 10;
    enum ControlId : int { kGrid = 102, kYear = 103, kPause = 104 };

    CoastalErosionView(const engine::Calculator& calculator, const planning::Case& shown,
                       const std::optional<std::filesystem::path>& mapDirectory = {},
                       QWidget* parent = nullptr);

    void ShowSlot(int slot);
    // One timer step: the next slot, 0 after the last.
    void Tick();
    void TogglePause();
    [[nodiscard]] int Slot() const { return slot_; }
    [[nodiscard]] bool Running() const { return timer_.isActive(); }
    [[nodiscard]] const engine::ErosionModel& Erosion() const { return erosion_; }
    // Closing stops the timer.
    void done(int result) override;

  private:
    void MoveCoast();

    std::unique_ptr<engine::CaseEvaluator> evaluation_;
    const engine::ErosionModel& erosion_;
    QTimer timer_;
    int slot_ = 0;
};

// Displacement direction of each erosion cell's coast point, in map drawing units.
struct CoastDirection {
    double x;
    double y;
};
inline constexpr std::array<CoastDirection, 10> kCoastDirections = {{
    {-0.98, 0.2},
    {-0.98, 0.2},
    {-0.98, 0.2},
    {-0.84, 0.54},
    {0.001, 0.999},
    {0.94, 0.48},
    {0.001, 0.999},
    {-0.69, 0.72},
    {-0.88, 0.48},
    {-0.67, 0.74},
}};

// Point i of the first part of `moved` becomes point i of the first part of `read`
// moved by cell i + 1's displacement: (nint(X x retreat x 0.02), nint(Y x retreat x 0.03)),
// clamped to 16 bits. Only points both lines hold move, at most one per erosion cell; a
// retreat that is not finite keeps its point where it is.
void MoveCoast(const maps::MapRegion& read, maps::MapRegion& moved,
               const std::function<double(int cell)>& totalRetreat);

}  // namespace engine_ui
