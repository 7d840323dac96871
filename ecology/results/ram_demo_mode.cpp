/*
 * Writes a case pair's RAM demonstration to a folder with nobody at the screen: the CSV texts
 * first, then the chart pictures, the maps and the views of dialog 1500. WriteRamDemo checks both
 * cases and tries the map before it makes the folder, then passes one OutputFolder through
 * WriteFiles and WriteStepViews. These stop with false at the first output that cannot be added,
 * and Commit is then not reached.
 */
#include "ecology/results/ram_demo_mode.h"

#include <QImage>
#include <QPixmap>

#include "common/charts/ui/chart_window.h"
#include "common/map/ui/map_window.h"
#include "ecology/results/output_folder.h"
#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_demo_csv.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {
namespace {

inline constexpr QSize kImageSize(640, 400);
inline constexpr QSize kMapSize(330, 264);

// The ecology map of the installation, its failures told rather than shown in a message
// box (nobody could answer one in this mode).
std::unique_ptr<maps::MapWindow> QuietMap() {
    std::unique_ptr<maps::MapWindow> map(maps::MapWindow::CreateEcology(nullptr));
    map->SetMessageHandler([](const QString&, const QString&) {});
    return map;
}

bool SaveView(QWidget& view, OutputFolder& out, const QString& name) {
    return out.Add(name + ".png", view.grab().toImage());
}

// Dialog 1500 at each step: step 1 with the bay and with each area's table, steps 2 to
// 5 for each species, step 6.
bool WriteStepViews(OutputFolder& out, const CasePair& pair) {
    // The dialog works on this state by reference. A local one leaves the program's shared
    // instance alone, and it has to be declared before the dialog so that it outlives it.
    RamViewState views;
    RamDemoDialog d(pair.Analysed(), pair.Base(), views);
    // Has to come before the first Select of steps 3 to 5, which would otherwise run dialog 1600
    // with nobody there to close it.
    d.SetRunsStepTables(false);
    d.Select(kStepIntensities);
    if (!SaveView(d, out, "view-step1"))
        return false;
    for (int a = 0; a < core::kRamAreas; ++a) {
        d.ShowArea(a);
        if (!SaveView(d, out, QString("view-step1-") + QChar('A' + a)))
            return false;
        // An open area's table replaces the area pictures, so each area is opened from the bay, as
        // a user would do it.
        d.ShowBay();
    }
    for (int step = kStepEffects; step <= kStepDistribution; ++step) {
        d.Select(step);
        for (int s = 0; s < core::kRamSpecies; ++s) {
            // The species radios run against the species index: s = 0 selects 110 and s = 3
            // selects 107. The number in the file name is thus the index, not the radio's
            // position.
            d.Select(kRadioGuillemot - s);
            const QString name = QString("view-step%1-%2").arg(step - kStepIntensities + 1).arg(s);
            if (!SaveView(d, out, name))
                return false;
        }
    }
    d.Select(kStepBay);
    return SaveView(d, out, "view-step6");
}

bool WriteFiles(OutputFolder& out, const CasePair& pair) {
    const ecology::EcoCaseResults& a = pair.Analysed().Results();
    const ecology::EcoCaseResults& b = pair.Base().Results();
    const std::pair<const char*, std::string> texts[] = {{"tables.csv", RamTablesCsv(a)},
                                                         {"maps.csv", RamMapsCsv(a)},
                                                         {"charts.csv", RamChartsCsv(a, b)}};
    for (const auto& [name, text] : texts) {
        if (!out.Add(name, text))
            return false;
    }
    const auto models = RamCharts(a, b);
    for (int i = 0; i < kRamChartCount; ++i) {
        if (!out.Add(QString(RamChartName(i)) + ".png",
                     charts::RenderChartImage(models[static_cast<std::size_t>(i)], kImageSize)))
            return false;
    }
    for (const int step : {kStepRiskPerArea, kStepDistribution}) {
        for (int s = 0; s < core::kRamSpecies; ++s) {
            const StepMap m = StepMapOf(a.Ram, step, s);
            // A new window for each picture, so that the zoom factor is applied once to the map's
            // own zoom. On a window kept from the last pass 1.6 could multiply again, to 2.56.
            const std::unique_ptr<maps::MapWindow> map = QuietMap();
            map->SetUp();
            (void)map->SetZoom(kStepMapZoom * map->Zoom());
            (void)map->SetColours(1, m.colours);
            (void)map->SetAreaValues(m.values);
            map->resize(kMapSize);
            const QString name =
                QString("map-step%1-%2.png").arg(step - kStepIntensities + 1).arg(s);
            if (!out.Add(name, map->grab().toImage()))
                return false;
        }
    }
    return WriteStepViews(out, pair);
}

}  // namespace

int WriteRamDemo(const std::string& dir, const CasePair& pair, std::vector<std::string>& messages,
                 const std::function<bool()>& interrupted) {
    for (const ecology::EcoCase* c : {&pair.Analysed(), &pair.Base()}) {
        // Checked before the results of either case are read; the analysed case comes first, so it
        // is the one named when both lack results.
        if (!c->IsComputed()) {
            messages.push_back("case \"" + c->Name() + "\" has no RAM results; nothing is written");
            return 3;
        }
    }
    // The map first: a missing or damaged one is told in one line before anything is
    // made, and the dialog's own map then never meets it.
    const std::unique_ptr<maps::MapWindow> probe = QuietMap();
    if (const maps::MapLoadReport& read = probe->SetUp(); !read.mapsLoaded) {
        messages.push_back("the map " + read.failedFile + " of the installation cannot be read" +
                           (read.errors.empty() ? "" : ": " + read.errors.front()));
        return 2;
    }
    // Nothing in this function moves it from 0; the folder is given it, and what it then holds is
    // the exit code.
    int status = 0;
    OutputFolder out(dir, interrupted, status, messages);
    if (out.Make() && WriteFiles(out, pair))
        out.Commit();
    return status;
}

}  // namespace ecoresults
