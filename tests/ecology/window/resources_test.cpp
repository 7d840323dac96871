// Every dialog resource of the ecology program parses and is built by a dialog of the
// program's list, each with its bindings checked; the grids, pictures, texts and help
// contexts the resources and the code name exist; every dialog adapts to the screens and
// shows its texts in full. Also renders every dialog, and the screenshots.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

#include "common/charts/ui/chart_server.h"
#include "common/core/file_io.h"
#include "common/map/map_file.h"
#include "common/map/map_variant.h"
#include "common/ui/data_table.h"
#include "common/ui/help_viewer.h"
#include "common/ui/resources.h"
#include "common/ui/testing/accessibility_checks.h"
#include "common/ui/testing/layout_checks.h"
#include "ecology/results/report_mode.h"
#include "ecology/window/dialog_list.h"
#include "ecology/window/information_dialogs.h"
#include "ecology/window/save_name_dialogs.h"
#include "ecology/window/scenario_editor_dialog.h"
#include "ecology/window/scenario_overview_dialog.h"
#include "ecology/window/strategy_dialog.h"
#include "ecology/window/window_texts.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;

namespace {

QString HelpPage(const QString& helpFile) {
    const auto path = core::FindDataFile(ui::HelpPageName(helpFile).toStdString());
    if (!path)
        return {};
    return QString::fromUtf8(ReadAll(QString::fromStdString(path->string())));
}

// A dialog of the program that binds a control its layout lacks: the check must bite.
class MisboundDialog : public ui::AdaptiveDialog {
  public:
    static constexpr int kMissing = 9999;
    MisboundDialog() : ui::AdaptiveDialog(biobench::kAboutDialog) {
        Bind(kMissing, flag_);
        TransferToControls();
    }

  private:
    bool flag_ = false;
};

}  // namespace

class ResourcesTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { UseEcologyTestEnvironment(); }

    // Every dialog of the program's list built as the program builds it: each control
    // number it binds or handles exists and fits its value; every layout is some
    // dialog's.
    void everyDialogBuildsWithItsBindings() {
        ComputingFixture f;
        const QStringList faults = DialogListFaults(biobench::EveryDialog(f.state));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The check bites: a dialog binding a control its layout lacks is a fault.
    void aBindingToAMissingControlIsAFault() {
        ComputingFixture f;
        ui::DialogList list = biobench::EveryDialog(f.state);
        list.push_back({"misbound", [] { return std::make_unique<MisboundDialog>(); }});
        QCOMPARE(DialogListFaults(list),
                 QStringList{QString("misbound: dialog %1 has no control %2 to bind a flag to")
                                 .arg(biobench::kAboutDialog)
                                 .arg(MisboundDialog::kMissing)});
    }

    // Every dialog as a screen reader and the keyboard meet it, on a 1366 x 768 screen.
    void everyDialogIsAccessible() {
        ComputingFixture f;
        const QStringList faults = ui::testing::EveryDialogsAccessibilityFaults(
            biobench::EveryDialog(f.state), ui::Environment());
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults").arg(faults.size())));
    }

    void namedGridsPicturesAndHelpContextsExist() {
        const QString manual = HelpPage(biobench::kManualHelpFile);
        const QString info = HelpPage(biobench::kInfoHelpFile);
        QVERIFY2(!manual.isEmpty() && !info.isEmpty(), "the help pages are beside the program");
        for (const int n : ui::DialogLayoutNumbers()) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(n, error);
            QVERIFY2(layout, error.c_str());
            for (const ui::ControlLayout& c : layout->controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                if (c.kind == ui::ControlKind::Grid)
                    QVERIFY2(ui::LoadGridConfig(c.text, error), qPrintable(where));
                if (!c.rules.bitmap.empty()) {
                    QVERIFY2(!ui::LoadPicture(QString::fromStdString(c.rules.bitmap)).isNull(),
                             qPrintable(where + " picture " + c.rules.bitmap.c_str()));
                }
                if (c.rules.helpContext) {
                    const QString file = QString::fromStdString(c.rules.helpFile);
                    QVERIFY2(file.isEmpty() || file == biobench::kInfoHelpFile,
                             qPrintable(where + " help file " + file));
                    const QString& page = file.isEmpty() ? manual : info;
                    QVERIFY2(ui::PageHasAnchor(page, ui::HelpAnchor(*c.rules.helpContext)),
                             qPrintable(where + " help context"));
                }
            }
        }
        // The main window's fixed contexts, and the texts of the string table.
        QVERIFY(ui::PageHasAnchor(manual, ui::HelpAnchor(1)));
        QVERIFY(ui::PageHasAnchor(info, ui::HelpAnchor(5)));
        for (const int id : {biobench::kTextRamLibraryMissing, biobench::kTextExitQuestion,
                             biobench::kTextRemoveStrategy, biobench::kTrendPositive,
                             biobench::kTextDischargeTooHigh})
            QVERIFY2(!biobench::Text(id).isEmpty(), qPrintable(QString::number(id)));
        // The file dialogs' titles as they always read (the load title says KAVRA-BOI).
        const QList<QPair<int, QString>> titles{
            {biobench::kCaptionLoadConstants, "Load KAVRA-BOI constants"},
            {biobench::kCaptionSaveConstants, "Save KAVRA-DUZ constants"},
            {biobench::kTextConstantsFiles, "KAVRA-DUZ constants"},
            {biobench::kCaptionLoadRamConstants, "Load RAM Constants"},
            {biobench::kCaptionSaveRamConstants, "Save RAM constants"},
            {biobench::kTextRamConstantsFiles, "RAM Constants file"},
        };
        for (const auto& [id, text] : titles)
            QCOMPARE(biobench::Text(id), text);
    }

    // F1 on every dialog and every help picture opens a topic its help page has.
    void everyDialogsHelpOpensItsTopic() {
        ComputingFixture f;
        CheckEveryDialogsHelp(biobench::EveryDialog(f.state));
    }

    // The markers of the strategy dialog and the pictures of the issues map lie on the
    // area of the bay they stand for: the bay picture is drawn from the areas of
    // KAVRA.MOS (A to E are regions 10, 6, 5, 13, 9).
    void markersSitOnTheirAreas() {
        const auto path = core::FindDataFile("KAVRA.MOS");
        QVERIFY(path);
        const maps::MapReadResult map = maps::ReadMapFile(*path, maps::kEcologyTransform);
        QVERIFY2(map.Ok(), map.message.c_str());
        const auto inside = [&map](std::int16_t region, double x, double y) {
            const maps::MapRegion* r = maps::FindRegion(map.layer, region);
            if (!r || r->parts.empty())
                return false;
            const auto& pts = r->parts.front().points;
            bool in = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                if ((pts[i].y > y) != (pts[j].y > y) &&
                    x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    in = !in;
            }
            return in;
        };
        constexpr std::int16_t A = 10, B = 6, C = 5, D = 13, E = 9;
        struct Row {
            int dialog;
            int map;
            QList<QPair<int, std::int16_t>> markers;
        };
        const QList<Row> rows{
            {1100,
             106,
             {{114, E},
              {103, A},
              {117, A},
              {118, A},
              {107, D},
              {116, E},
              {121, A},
              {122, A},
              {111, B},
              {123, B},
              {119, A},
              {120, C},
              {104, D},
              {115, E},
              {105, C}}},
            {600,
             102,
             {{103, C}, {104, A}, {106, E}, {107, A}, {115, D}, {111, C}, {112, B}, {113, D}}},
        };
        for (const Row& row : rows) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(row.dialog, error);
            QVERIFY2(layout, error.c_str());
            const ui::DesignRect m = layout->Find(row.map)->rect;
            for (const auto& [id, area] : row.markers) {
                const ui::DesignRect r = layout->Find(id)->rect;
                const double u = (r.x + r.width / 2.0 - m.x) * 176.0 / m.width;
                const double v = (r.y + r.height / 2.0 - m.y) * 140.0 / m.height;
                QVERIFY2(inside(area, u, v),
                         qPrintable(QString("dialog %1, marker %2").arg(row.dialog).arg(id)));
            }
        }
    }

    // Every dialog at each screen: the size follows the factors and every control
    // stays inside the dialog.
    void everyDialogAdapts() { ui::testing::CheckEveryDialogAdapts(ui::Environment()); }

    // At the designed size and at every screen the dialogs adapt to, every caption of a
    // button, radio, check box and frame, every label and every grid column title is
    // shown in full, and every picture button has a tip.
    void textsFitTheirControls() {
        ui::testing::CheckTextsFitTheirControls(ui::Environment(), true);
    }
    // The same for the dialogs the headless modes draw (the RAM views), in the
    // environment those modes set up.
    void textsFitInTheHeadlessViews() {
        const ui::DialogEnvironment before = ui::Environment();
        ui::SetEnvironment({});  // a fresh process's
        ecoresults::UseWindowDialogsAtDesignSize();
        ui::testing::CheckTextsFitTheirControls(ui::Environment(), false);
        ui::SetEnvironment(before);
    }
    void messageTexts() { ui::testing::CheckMessageTexts(); }
    void numberFieldsRequired() { ui::testing::CheckNumberFieldsRequired(); }

    // Renders every dialog of the list into KAVRA_SCREENSHOT_DIR when it is set
    // (scripts/screenshots.sh), else into a folder of its own that goes.
    // The five largest dialogs (and 1100 and 1400, the widest of the steps) on the screens people
    // have: each fits the area a window may use; drawn on the screen into
    // KAVRA_SCREENSHOT_DIR/screens when that is set.
    void largestDialogsOnTheScreensPeopleHave() {
        ComputingFixture f;
        QVERIFY(charts::EnsureChartServer(nullptr));
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/screens"
                                   : dir.path();
        const QStringList faults = ui::testing::RenderOnScreens(
            biobench::EveryDialog(f.state), {1100, 1300, 1400, 1500, 1900, 2800, 3900},
            ui::Environment(), folder, "kavrabio-");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyDialogRenders() {
        ComputingFixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        const QStringList failed =
            RenderEveryDialog(biobench::EveryDialog(f.state), folder, "kavrabio-");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }

    // The student's windows (strategies, case analysis, evaluation, the socio-economic
    // charts and the RAM results) at the design size (640x480) and adapted to 1920x1080,
    // into KAVRA_SCREENSHOT_DIR when it is set, as student-NUMBER-SCREEN.png.
    void studentWindowsAtBothSizes() {
        ComputingFixture f;
        QVERIFY(charts::EnsureChartServer(nullptr));
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        const ui::DialogEnvironment base = ui::Environment();
        const std::pair<const char*, ui::ScreenMetrics> screens[] = {
            {"640x480", {640, 480, false}}, {"1920x1080", {1920, 1080, false}}};
        for (const auto& [name, metrics] : screens) {
            ui::DialogEnvironment env = base;
            env.adapt = true;
            env.screen = metrics;
            ui::SetEnvironment(env);
            for (const ui::DialogMaker& maker : biobench::EveryDialog(f.state)) {
                const std::unique_ptr<ui::AdaptiveDialog> d = maker.make();
                const int id = d->DialogId();
                if (id != 1100 && id != 1300 && id != 1400 && id != 1900 && id != 3900)
                    continue;
                QVERIFY(RenderToPng(*d, folder + QString("/student-%1-%2.png").arg(id).arg(name)));
            }
        }
        ui::SetEnvironment(base);
    }

    // Renders the dialogs into KAVRA_SCREENSHOT_DIR when it is set.
    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        biobench::ScenarioOverviewDialog overview(f.state);
        QVERIFY(RenderToPng(overview, folder + "/ecology_scenarios.png"));
        biobench::ScenarioEditorDialog editor(f.state, f.definitions.FindScenario("SCENSLR"), {});
        QVERIFY(RenderToPng(editor, folder + "/ecology_scenario_variables.png"));
        biobench::StrategyDialog strategies(f.state);
        strategies.SelectIndex(biobench::StrategyDialog::kList,
                               strategies.ListNames().indexOf("ECONRETR"));
        QVERIFY(strategies.Shown() == f.definitions.FindStrategy("ECONRETR"));
        QVERIFY(RenderToPng(strategies, folder + "/ecology_strategies.png"));
        biobench::SaveStrategyDialog save(f.definitions);
        QVERIFY(RenderToPng(save, folder + "/ecology_save_strategy.png"));
    }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
