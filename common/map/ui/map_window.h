// The thematic map window: draws the layers of a MapSet in order (as the show flags
// allow), closed parts as filled polygons and open parts as lines, with zoom and scroll
// bars on a white background.
//
// Two variants come from the same class: the planning map ("TRVMapWin", seven layers,
// scroll bars and zoom) and the ecology map ("BIOMapWin", one layer, no scroll bars, no
// zoom). A host embeds the window, places it, calls SetUp to read the map files, and then
// colours regions or moves points through the operations here, each of which repaints.
// Edits made directly through Maps() are shown after MapChanged().
#pragma once

#include <QAbstractScrollArea>
#include <QColor>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/map/map_set.h"
#include "common/map/map_view.h"

namespace maps {

// A map colour as Qt's colour (legend boxes of the hosting dialogs use the layer colours).
[[nodiscard]] QColor ToQColor(const MapColour& c);

class MapWindow : public QAbstractScrollArea {
    Q_OBJECT

  public:
    // Shows a message for missing map files: caption and text.
    using MessageHandler = std::function<void(const QString& caption, const QString& text)>;

    MapWindow(MapVariant variant, bool showSectors, bool showMorphology, QWidget* parent = nullptr);

    // The planning map with its show flags, and the ecology map.
    static MapWindow* CreatePlanning(bool showSectors, bool showMorphology,
                                     QWidget* parent = nullptr);
    static MapWindow* CreateEcology(QWidget* parent = nullptr);

    // Reads the map files (from `directory` when given, else where the variant looks),
    // sets the scroll ranges and reports missing or damaged files with the variant's
    // message. The window stays usable with whatever was read. A host that scales the map
    // with its dialog gives the factor as `zoomScale`: the zoom is multiplied by it.
    const MapLoadReport& SetUp(const std::optional<std::filesystem::path>& directory = {},
                               double zoomScale = 1);
    // Replaces the message box (tests, or hosts that report differently).
    void SetMessageHandler(MessageHandler handler) { messages_ = std::move(handler); }

    [[nodiscard]] bool MapsLoaded() const { return report_.mapsLoaded; }
    [[nodiscard]] const MapLoadReport& LoadReport() const { return report_; }

    void ZoomIn();
    void ZoomOut();
    [[nodiscard]] double Zoom() const { return view_.zoom; }
    // For hosts that scale the map with their dialog; refuses non-finite or non-positive.
    bool SetZoom(double zoom);
    [[nodiscard]] const MapViewState& View() const { return view_; }
    // The largest x and y of the layers shown, in drawing units (the map starts at 0, 0),
    // so that a host can fit the map to its window; empty before anything was read.
    [[nodiscard]] QSizeF Extent() const;

    [[nodiscard]] bool ShowSectors() const { return showSectors_; }
    [[nodiscard]] bool ShowMorphology() const { return showMorphology_; }

    [[nodiscard]] MapSet& Maps() { return maps_; }
    [[nodiscard]] const MapSet& Maps() const { return maps_; }
    [[nodiscard]] const MapLayer* Layer(int number) const { return maps_.Layer(number); }

    bool SetSectorValues(std::span<const double, 7> values);
    bool SetAreaValues(std::span<const double, 5> values);
    bool SetRegionValue(int layer, std::int16_t region, double value);
    bool SetAllValues(int layer, double value);
    bool SetColours(int layer, std::vector<MapColour> colours);
    // Hatch style of a layer (0 horizontal, 1 vertical, 2 and 3 diagonals, 4 cross,
    // 5 diagonal cross), or kNoHatch.
    bool SetHatch(int layer, std::int16_t style);
    // Moves an existing point (clamped to 16 bits); false when it does not exist.
    bool SetRegionPoint(int layer, std::int16_t region, std::size_t part, std::size_t index,
                        double x, double y);
    // Repaints after a host changed the layers through Maps().
    void MapChanged();

    [[nodiscard]] QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    [[nodiscard]] ViewGeometry Geometry() const;
    void ApplyRanges();
    void PaintLayer(QPainter& painter, const MapLayer& layer, const QRectF& logical) const;

    MapSet maps_;
    bool showSectors_;
    bool showMorphology_;
    MapViewState view_;
    MapLoadReport report_;
    MessageHandler messages_;
};

}  // namespace maps
