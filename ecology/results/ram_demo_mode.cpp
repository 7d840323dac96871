/*
 * Writes the whole RAM demonstration of a case pair into a folder, without user action: the CSV
 * texts first, then the chart images, the maps and finally pictures of the dialog itself. Charts
 * and maps are drawn directly from their models, while the dialog views come from driving a real
 * RamDemoDialog through its radios and area pictures. The first failure adds a message and ends
 * the run, and files written before it stay in place.
 */
#include "ecology/results/ram_demo_mode.h"

#include <fstream>

#include <QDir>
#include <QImage>
#include <QPixmap>

#include "common/charts/ui/chart_window.h"
#include "common/map/ui/map_window.h"
#include "ecology/results/ram_charts.h"
#include "ecology/results/ram_demo_csv.h"
#include "ecology/results/ram_demo_dialog.h"
#include "ecology/results/ram_steps.h"

namespace ecoresults {
namespace {

inline constexpr QSize kImageSize(640, 400);
inline constexpr QSize kMapSize(330, 264);

// Binary mode keeps line feeds as they are on Windows, and an existing file is replaced. The
// stream is closed before it is tested, so a failure while flushing the last data also returns
// false, as does a failed open.
bool WriteText(const QString& path, const std::string& text) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

// Grabbing renders the widget into a pixmap, so the dialog need not be on the screen.
bool SaveView(QWidget& view, const QDir& out, const QString& name,
              std::vector<std::string>& messages) {
    const QString file = out.filePath(name + ".png");
    if (view.grab().save(file, "PNG"))
        return true;
    messages.push_back("the view \"" + file.toStdString() + "\" cannot be written");
    return false;
}

// Dialog 1500 at each step: step 1 with the bay and with each area's table, steps 2 to
// 5 for each species, step 6.
int WriteStepViews(const QDir& out, const CasePair& pair, std::vector<std::string>& messages) {
    RamViewState views;
    RamDemoDialog d(pair.Analysed(), pair.Base(), views);
    // Without this, selecting steps 3 to 5 would run dialog 1600 and hold up the export. The view
    // state is a local one, so the selections made here reach no other dialog.
    d.SetRunsStepTables(false);
    d.Select(kStepIntensities);
    if (!SaveView(d, out, "view-step1", messages))
        return 1;
    for (int a = 0; a < core::kRamAreas; ++a) {
        d.ShowArea(a);
        if (!SaveView(d, out, QString("view-step1-") + QChar('A' + a), messages))
            return 1;
        d.ShowBay();
    }
    for (int step = kStepEffects; step <= kStepDistribution; ++step) {
        d.Select(step);
        for (int s = 0; s < core::kRamSpecies; ++s) {
            // Radio ids fall as the species index rises, so index 0 is the guillemot's radio and
            // index 2 the one two below it. The file name carries the index, as in the CSV tables.
            d.Select(kRadioGuillemot - s);
            const QString name = QString("view-step%1-%2").arg(step - kStepIntensities + 1).arg(s);
            if (!SaveView(d, out, name, messages))
                return 1;
        }
    }
    d.Select(kStepBay);
    return SaveView(d, out, "view-step6", messages) ? 0 : 1;
}

}  // namespace

// Returns 0 when everything is written, 3 when either case has no results and 1 when the folder or
// a file fails. Both cases are checked before the folder is made, so a result of 3 leaves the disk
// untouched.
int WriteRamDemo(const std::string& dir, const CasePair& pair, std::vector<std::string>& messages) {
    for (const ecology::EcoCase* c : {&pair.Analysed(), &pair.Base()}) {
        if (!c->IsComputed()) {
            messages.push_back("case \"" + c->Name() + "\" has no RAM results; nothing is written");
            return 3;
        }
    }
    const QString folder = QString::fromStdString(dir);
    if (!QDir().mkpath(folder)) {
        messages.push_back("the folder \"" + dir + "\" cannot be made");
        return 1;
    }
    const QDir out(folder);
    const ecology::EcoCaseResults& a = pair.Analysed().Results();
    const ecology::EcoCaseResults& b = pair.Base().Results();
    // All three texts are built before the first is written.
    const std::pair<const char*, std::string> texts[] = {{"tables.csv", RamTablesCsv(a)},
                                                         {"maps.csv", RamMapsCsv(a)},
                                                         {"charts.csv", RamChartsCsv(a, b)}};
    for (const auto& [name, text] : texts) {
        if (!WriteText(out.filePath(name), text)) {
            messages.push_back("\"" + out.filePath(name).toStdString() + "\" cannot be written");
            return 1;
        }
    }
    const auto models = RamCharts(a, b);
    for (int i = 0; i < kRamChartCount; ++i) {
        const QString file = out.filePath(QString(RamChartName(i)) + ".png");
        if (!charts::RenderChartImage(models[static_cast<std::size_t>(i)], kImageSize)
                 .save(file, "PNG")) {
            messages.push_back("the chart \"" + file.toStdString() + "\" cannot be written");
            return 1;
        }
    }
    for (const int step : {kStepRiskPerArea, kStepDistribution}) {
        for (int s = 0; s < core::kRamSpecies; ++s) {
            const StepMap m = StepMapOf(a.Ram, step, s);
            // Each picture gets a new map, so the factor 1.6 below applies to the zoom left by
            // SetUp and does not build up from one map to the next. Having no parent, the map is
            // owned by the pointer.
            std::unique_ptr<maps::MapWindow> map(maps::MapWindow::CreateEcology(nullptr));
            // Discards the map's messages, and is installed before SetUp so that those raised
            // there are covered too.
            map->SetMessageHandler([](const QString&, const QString&) {});
            map->SetUp();
            (void)map->SetZoom(1.6 * map->Zoom());  // as dialog 1500 shows it
            (void)map->SetColours(1, m.colours);
            (void)map->SetAreaValues(m.values);
            map->resize(kMapSize);
            const QString file =
                out.filePath(QString("map-step%1-%2.png").arg(step - kStepIntensities + 1).arg(s));
            if (!map->grab().save(file, "PNG")) {
                messages.push_back("the map \"" + file.toStdString() + "\" cannot be written");
                return 1;
            }
        }
    }
    return WriteStepViews(out, pair, messages);
}

}  // namespace ecoresults
