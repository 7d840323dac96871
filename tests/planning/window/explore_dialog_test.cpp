// "Explore futures" (330): a run to the end saves the files kavratrv --explore writes for
// the same inputs, byte for byte; a cancelled run keeps nothing and the window goes on,
// closing the window stops a run; the summary's export; a point of the trade-off chooses
// its box.
// (The child-process helper comes before Qt, whose "signals" macro it would meet.)
#include "tests/support/program_run.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "common/charts/ui/chart_window.h"
#include "common/ui/data_table.h"
#include "common/ui/testing/grid_checks.h"
#include "planning/window/explore_dialog.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using workbench::ExploreDialog;
using workbench::testing::Fixture;

namespace {

namespace fs = std::filesystem;

// Every file under `dir` by its path within it.
std::map<std::string, std::string> FolderFiles(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (e.is_regular_file())
            files[fs::relative(e.path(), dir).string()] = test_support::ReadText(e.path());
    }
    return files;
}

// Runs the dialog's exploration to its end (a generous bound: the machine may be busy).
bool RunToTheEnd(ExploreDialog& d) {
    Click(d, ExploreDialog::kRun);
    return QTest::qWaitFor([&d] { return !d.Running(); }, 60000) && d.Outcome() != nullptr;
}

// The README's example over `samples` futures: growth 0 to 4 % a year, fewest days
// without drinking water first.
bool RunReadmeExample(ExploreDialog& d, const QString& samples) {
    Type(d, ExploreDialog::kSamples, samples);
    Type(d, ExploreDialog::kFirstLow, "0");
    Type(d, ExploreDialog::kFirstHigh, "4");
    d.SelectIndex(ExploreDialog::kRanking, 29);
    d.SelectIndex(ExploreDialog::kDirection, 1);
    return RunToTheEnd(d);
}

// The items of the dialog's combo `id` wider than the combo shows them closed.
QStringList CutComboItems(const ExploreDialog& d, int id) {
    auto* combo = d.ControlAs<QComboBox>(id);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    // The label is drawn a pixel in from each side of the edit field.
    const int room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .width() -
        2;
    QStringList cut;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > room)
            cut << QString("combo %1: %2").arg(id).arg(combo->itemText(i));
    }
    return cut;
}

}  // namespace

class ExploreDialogTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void savesWhatExploreWrites() {
        Fixture f;
        const test_support::ScratchFolder folder("explore-dialog");
        ExploreDialog d(f.state);
        ShowAndWait(d);
        Type(d, ExploreDialog::kSamples, "400");
        Type(d, ExploreDialog::kSeed, "7");
        Type(d, ExploreDialog::kJobs, "2");
        Type(d, ExploreDialog::kFirstLow, "0");
        Type(d, ExploreDialog::kFirstHigh, "4");
        QVERIFY(RunToTheEnd(d));
        QCOMPARE(d.Outcome()->part.samples, std::uint64_t{400});
        QVERIFY(d.ChartView()->chart()->series().size() > 0);

        fs::create_directory(folder / "window");
        const QString name = QString::fromStdString((folder / "window" / "summary.csv").string());
        OnNextModal([name](QWidget* w) { AcceptFileDialog(w, name); });
        Click(d, ExploreDialog::kSave);
        // The same inputs on the command line; the predefined objects, as the fixture's.
        const test_support::ProgramRun run = test_support::RunProgram(
            test_support::BuildOutput() / "kavratrv",
            {"--explore", "--samples", "400", "--seed", "7", "--jobs", "2", "--range",
             "PopulationGrowth=0:4", "--rank-by", "r4", "--out", "headless"},
            folder.Path());
        QCOMPARE(run.status, 0);
        const auto window = FolderFiles(folder / "window");
        const auto headless = FolderFiles(folder / "headless");
        QVERIFY(window.count("summary.csv") && window.count("discovery-trajectory.csv"));
        QVERIFY(window.count("charts/ranks_first.png") && window.count("charts/r4.png"));
        QCOMPARE(window.size(), headless.size());
        for (const auto& [file, bytes] : headless) {
            const auto it = window.find(file);
            QVERIFY2(it != window.end(), file.c_str());
            QVERIFY2(it->second == bytes, file.c_str());
        }

        // Opened again without running: the views show the run's figures, all but the
        // samples; what was opened is saved already, and not exported again.
        {
            ExploreDialog opened(f.state);
            ShowAndWait(opened);
            OnNextModal([name](QWidget* w) { AcceptFileDialog(w, name); });
            Click(opened, ExploreDialog::kOpen);
            QVERIFY(opened.Figures() && !opened.Outcome());
            const workbench::ExploreFigures ran = *d.Figures();
            QVERIFY(opened.Figures()->spreads == ran.spreads);
            QVERIFY(opened.Figures()->firstShares == ran.firstShares);
            QCOMPARE(opened.Figures()->discoveries.size(), ran.discoveries.size());
            for (std::size_t j = 0; j < ran.discoveries.size(); ++j) {
                QCOMPARE(opened.Figures()->discoveries[j].chosen, ran.discoveries[j].chosen);
                QCOMPARE(opened.Figures()->discoveries[j].trajectory.size(),
                         ran.discoveries[j].trajectory.size());
            }
            QVERIFY(!opened.Control(ExploreDialog::kSave)->isEnabled());
            QVERIFY(!opened.Control(ExploreDialog::kExport)->isEnabled());
            opened.SelectIndex(ExploreDialog::kView, ExploreDialog::kTradeOff);
            QVERIFY(opened.ChartView()->chart()->series().size() > 0);
            opened.SelectIndex(ExploreDialog::kView, ExploreDialog::kSamplesAndBox);
            QVERIFY(opened.ChartView()->chart()->series().empty());
            // A folder without an exploration is refused, and what was shown stays.
            fs::create_directory(folder / "empty");
            const QString empty =
                QString::fromStdString((folder / "empty" / "summary.csv").string());
            QVERIFY(test_support::WriteText(folder / "empty" / "summary.csv", "strategy\n"));
            SeenMessage seen;
            OnNextModal([empty](QWidget* w) { AcceptFileDialog(w, empty); });
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            Click(opened, ExploreDialog::kOpen);
            QVERIFY(seen.text.startsWith("The exploration cannot be opened: "));
            QVERIFY(seen.text.contains("summary.csv"));
            QVERIFY(opened.Figures()->firstShares == ran.firstShares);
        }

        // The summary's export: its provenance first, then the table.
        OnNextModal([&folder](QWidget* w) {
            AcceptFileDialog(w, QString::fromStdString((folder / "summary-export.csv").string()));
        });
        Click(d, ExploreDialog::kExport);
        const std::string csv = test_support::ReadText(folder / "summary-export.csv");
        QVERIFY(csv.starts_with("# Program,kavratrv,"));
        QVERIFY(csv.find("\n# Sampled futures,400,seed,7\n") != std::string::npos);
        QVERIFY(csv.find("\nStrategy,Value,Criterion,Label,Count,Minimum,") != std::string::npos);
        QVERIFY(csv.find("\nAUTONOM,r4,RI,regional income,400,") != std::string::npos);
    }

    // A point of the trade-off chooses its box: the whole space at step 0 restricts no
    // variable, so the table's box columns are empty.
    void tradeOffPointChoosesItsBox() {
        Fixture f;
        ExploreDialog d(f.state);
        ShowAndWait(d);
        Type(d, ExploreDialog::kSamples, "300");
        QVERIFY(RunToTheEnd(d));
        d.SelectIndex(ExploreDialog::kView, ExploreDialog::kTradeOff);
        const std::size_t j = static_cast<std::size_t>(d.SelectedIndex(ExploreDialog::kStrategy));
        const engine::Discovery& discovery = d.Outcome()->boxes.strategies[j];
        QVERIFY(discovery.trajectory.size() > 1);
        QCOMPARE(static_cast<std::size_t>(d.SelectedIndex(ExploreDialog::kStep)), discovery.chosen);
        d.ChooseTradeOffPoint(1.0, discovery.trajectory[0].density);
        QCOMPARE(d.SelectedIndex(ExploreDialog::kStep), 0);
        const ui::DataTable* grid = d.Grid(ExploreDialog::kBoxTable);
        QCOMPARE(grid->RowCount(), static_cast<int>(engine::kSpaceVariables));
        QCOMPARE(QString::fromStdString(grid->CellText(0, 1)), QString());
        QCOMPARE(grid->CellNumber(0, 3), d.Outcome()->part.space.ranges[0].low);
        // The view's picture is a chart window's: saved as drawn (an SVG, as vectors).
        auto* view = qobject_cast<charts::ChartWindow*>(d.ChartView());
        QVERIFY(view && view->Menu());
        QTemporaryDir dir;
        QVERIFY(view->SavePicture(dir.filePath("tradeoff.svg")));
        const std::string svg = test_support::ReadText(dir.filePath("tradeoff.svg").toStdString());
        QVERIFY(svg.find("<svg") != std::string::npos);
    }

    // After a run every box of every strategy, the variables and the views read whole in
    // their combos, and the box table's cells in their columns.
    void textsReadWhole() {
        Fixture f;
        ExploreDialog d(f.state);
        ShowAndWait(d);
        // The README's example, smaller: boxes peeled over many steps.
        QVERIFY(RunReadmeExample(d, "4000"));
        QStringList cut;
        for (int id : {ExploreDialog::kView, ExploreDialog::kStrategy, ExploreDialog::kAcross,
                       ExploreDialog::kUp})
            cut << CutComboItems(d, id);
        const int strategies = d.ControlAs<QComboBox>(ExploreDialog::kStrategy)->count();
        QVERIFY(strategies > 1);
        for (int j = 0; j < strategies; ++j) {
            d.SelectIndex(ExploreDialog::kStrategy, j);
            cut << CutComboItems(d, ExploreDialog::kStep) << CutGridTexts(d);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    }

    // The views of the README's example (20,000 futures, growth 0 to 4 % a year, fewest
    // days without drinking water first), rendered into KAVRA_SCREENSHOT_DIR when set.
    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        ExploreDialog d(f.state);
        ShowAndWait(d);
        QVERIFY(RunReadmeExample(d, "20000"));
        QVERIFY(RenderToPng(d, folder + "/explore_dialog_first_places.png"));
        d.SelectIndex(ExploreDialog::kView, ExploreDialog::kResults);
        QVERIFY(RenderToPng(d, folder + "/explore_dialog_results.png"));
        d.SelectIndex(ExploreDialog::kStrategy, 0);  // AUTONOM
        d.SelectIndex(ExploreDialog::kView, ExploreDialog::kTradeOff);
        QVERIFY(RenderToPng(d, folder + "/explore_dialog_tradeoff.png"));
        d.SelectIndex(ExploreDialog::kView, ExploreDialog::kSamplesAndBox);
        d.SelectIndex(ExploreDialog::kAcross, 2);  // ClimateChange
        d.SelectIndex(ExploreDialog::kUp, 3);      // Rainfall
        QVERIFY(RenderToPng(d, folder + "/explore_dialog_box.png"));
    }

    // Cancel stops a long run within a second and keeps nothing of it; the window takes
    // the next run.
    void cancelKeepsNothing() {
        Fixture f;
        ExploreDialog d(f.state);
        ShowAndWait(d);
        Type(d, ExploreDialog::kSamples, "1000000");
        Type(d, ExploreDialog::kJobs, "1");
        Click(d, ExploreDialog::kRun);
        QVERIFY(d.Running());
        QVERIFY(!d.Control(ExploreDialog::kRun)->isEnabled());
        // The progress tells how far the run is and how long it has to go.
        QVERIFY(QTest::qWaitFor(
            [&d] { return d.ControlText(ExploreDialog::kProgressText).contains(" left"); }, 30000));
        QVERIFY(d.ControlText(ExploreDialog::kProgressText).contains(" of 1000000 futures"));
        Click(d, ExploreDialog::kCancel);
        QVERIFY(QTest::qWaitFor([&d] { return !d.Running(); }, 1000));
        QVERIFY(d.Outcome() == nullptr);
        QVERIFY(!d.Control(ExploreDialog::kSave)->isEnabled());
        QVERIFY(d.Control(ExploreDialog::kRun)->isEnabled());
        Type(d, ExploreDialog::kSamples, "50");
        QVERIFY(RunToTheEnd(d));
        QCOMPARE(d.Outcome()->part.samples, std::uint64_t{50});
    }

    // Closing the window during a run stops the run, and the window closes once it has.
    void closingStopsTheRun() {
        Fixture f;
        ExploreDialog d(f.state);
        ShowAndWait(d);
        Type(d, ExploreDialog::kSamples, "1000000");
        Type(d, ExploreDialog::kJobs, "1");
        Click(d, ExploreDialog::kRun);
        QVERIFY(QTest::qWaitFor([&d] { return d.SamplesDone() > 0; }, 30000));
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&d] { return !d.isVisible(); }, 1000));
        QVERIFY(!d.Running());
        QVERIFY(d.Outcome() == nullptr);
    }
};

QTEST_MAIN(ExploreDialogTest)
#include "explore_dialog_test.moc"
