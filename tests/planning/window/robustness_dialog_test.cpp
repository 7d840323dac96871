// The ranking's robustness dialog, opened from MCA step 5 and used as a planner would:
// read the tie table, change the sampling, compute, get refused, close; the model is
// left as it was.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "common/charts/ui/charts_dialog.h"
#include "common/ui/data_table.h"
#include "common/ui/help_viewer.h"
#include "planning/mca/rank_frequencies.h"
#include "planning/mca/ranking_charts.h"
#include "planning/mca/tie_values.h"
#include "planning/mca/ui/ranking_dialog.h"
#include "planning/mca/ui/robustness_dialog.h"
#include "tests/planning/mca/weighted_model.h"
#include "tests/planning/window/gui_test_support.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/xlsx_reader.h"

using namespace ui::testing;
using mca_ui::RobustnessDialog;
using workbench::testing::Fixture;

namespace {

// Four cases: A0 and A1 alike (no tie value), A2 close behind them, A3 far below.
mca::McaModel FourCases() {
    // A0 and A1 have identical rows, so no change of weights can part them. A2 is lower than A0
    // under MA but higher under PH and DSD, so a shift of weight can reverse that pair. A3 is
    // below the other three in all five columns. The group weights 0.5, 0.3 and 0.2 add up to 1,
    // and so do the weights inside each group; keep that when changing the numbers.
    return mca_testing::WeightedModel(
        {{"Economy", 0.5, {{"RI", 0.6}, {"UR", 0.4}}},
         {"Environment", 0.3, {{"MA", 1.0}}},
         {"Living", 0.2, {{"PH", 0.5}, {"DSD", 0.5}}}},
        {{5, 3, 4, 2, 3}, {5, 3, 4, 2, 3}, {5, 3, 3, 4, 4}, {1, 2, 1, 1, 2}});
}

// Everything the analysis could change: every node's weights and classes, the class
// weights.
std::vector<double> Snapshot(const mca::McaModel& m) {
    // The values go into one flat list in node order, so two snapshots are equal only if the
    // number of weights and nodes and each value agree. The class index is turned into a double
    // only to fit the list; an int loses nothing by that.
    std::vector<double> v(m.Weights.begin(), m.Weights.end());
    for (int i = 0; i < m.Nodes.Count(); ++i) {
        const mca::HierarchyNode& n = *m.Nodes.At(i);
        v.insert(v.end(), {n.LocalWeight, n.GlobalWeight, static_cast<double>(n.ClassIndex)});
    }
    return v;
}

// The rank grid shows these frequencies: count / N, then the counts of rank 1, 2, ...
bool ShowsFrequencies(const ui::DataTable& g, const mca::RankFrequencies& f) {
    // The row count comes first, so that the loops below read only rows the grid has.
    if (g.RowCount() != f.alternatives)
        return false;
    for (int k = 0; k < f.alternatives; ++k) {
        // Exact comparison of doubles works because the expected share is formed by one division
        // of count by samples, for example 250 / 1000 = 0.25. A rounded value in the grid would
        // fail here.
        if (g.CellNumber(k, RobustnessDialog::kFirstPlaceColumn) !=
            static_cast<double>(f.Count(k, 1)) / f.samples)
            return false;
        // Ranks count from 1 and columns from 0, hence the - 1: rank 1 stands in kFirstRankColumn
        // itself and rank 4 three columns further on.
        for (int r = 1; r <= f.alternatives; ++r) {
            if (g.CellNumber(k, RobustnessDialog::kFirstRankColumn + r - 1) != f.Count(k, r))
                return false;
        }
    }
    return true;
}

}  // namespace

// The expected tables are not written out as numbers: the tests call TieValues and SampleRanks on
// a problem made from the same model and compare the results with what the dialog shows. This
// holds only while sampling with a given seed is repeatable. Each test builds its own Fixture and
// model, so no edit carries over to the next.
class RobustnessDialogTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void openedFromStep5AndUsed() {
        Fixture f;
        mca::McaModel model = FourCases();
        // Taken before any window exists, so that the comparison at the end covers opening,
        // computing and closing.
        const std::vector<double> before = Snapshot(model);
        const mca_ui::McaContext context{model, f.objects};
        const auto problem = mca::RankingProblem::FromModel(model, model.Weights);
        bool seen = false;

        mca_ui::RankingDialog step5(context);
        ShowAndWait(step5);
        // The handler is registered before the click that opens the dialog, because the dialog is
        // modal and has to be worked from inside. A failed QCOMPARE in here leaves only the
        // lambda, not the test function.
        ExpectModal<RobustnessDialog>([&](RobustnessDialog& d) {
            seen = true;
            // Both grids are fetched once and read again after every Compute, so the test relies
            // on the dialog refilling these grids rather than replacing them.
            const ui::DataTable& ties = *d.Grid(RobustnessDialog::kTies);
            const ui::DataTable& ranks = *d.Grid(RobustnessDialog::kRanks);
            // The nearest weight per pair, rows whose change is small marked.
            const std::vector<mca::TiePair> nearest = mca::TieValues(problem, false);
            // Four alternatives give three pairs, one fewer than the alternatives, and not the six
            // of every combination. With only the nearest weight asked for, each pair takes one
            // row.
            QCOMPARE(ties.RowCount(), 3);
            int marked = 0;
            for (int row = 0; row < 3; ++row) {
                const mca::TiePair& pair = nearest[static_cast<std::size_t>(row)];
                // A pair may have no tie at all; ties[0] is read only after the check for empty,
                // and the cell is then expected to be blank.
                const std::string weight =
                    pair.ties.empty() ? "" : mca::WeightName(problem, pair.ties[0].weight);
                QCOMPARE(ties.CellText(row, RobustnessDialog::kWeightColumn), weight);
                QCOMPARE(ties.CellNumber(row, RobustnessDialog::kGapColumn), pair.gap);
                // The size of the change counts, not its sign, and a change of exactly kNearChange
                // is no longer near. A pair without a tie is not near.
                const bool near = !pair.ties.empty() &&
                                  std::fabs(pair.ties[0].change) < RobustnessDialog::kNearChange;
                QCOMPARE(ties.EffectiveColours(row, 0).background == RobustnessDialog::kNearMark,
                         near);
                marked += near ? 1 : 0;
            }
            // The first pair is A0 and A1, whose scores are alike, so there is no weight to name.
            QCOMPARE(ties.CellText(0, RobustnessDialog::kWeightColumn), std::string());
            // The loop alone would also pass if no pair were near. This count makes sure that the
            // model exercises both the marked and the unmarked case.
            QVERIFY(marked == 1);
            // Opened with 1000 samples, spread 0.2, seed 1.
            QCOMPARE(ranks.ColumnCount(), 2 + 4);
            QVERIFY(ShowsFrequencies(ranks, mca::SampleRanks(problem, 1000, 0.2, 1)));

            // Other sampling, every weight.
            Type(d, RobustnessDialog::kSamples, "5000");
            Type(d, RobustnessDialog::kSpread, "0.5");
            Type(d, RobustnessDialog::kSeed, "7");
            // This option changes only the tie table: the expected ranks below still come from the
            // same SampleRanks call with the typed numbers.
            Click(d, RobustnessDialog::kAllWeights);
            Click(d, RobustnessDialog::kCompute);
            QVERIFY(ShowsFrequencies(ranks, mca::SampleRanks(problem, 5000, 0.5, 7)));
            // A pair without a tie still takes one row, hence the lower bound of 1. Pairs with 0,
            // 2 and 1 ties would need 1 + 2 + 1 = 4 rows.
            int rows = 0;
            for (const mca::TiePair& pair : mca::TieValues(problem, true))
                rows += std::max<int>(1, static_cast<int>(pair.ties.size()));
            QCOMPARE(ties.RowCount(), rows);

            // Refused fields: the message, and the tables stay.
            struct Refusal {
                int field;
                const char* text;
                const char* message;
            };
            // In each pass one field lies outside its range while the other two hold the accepted
            // values, so the message can only come from the field under test.
            for (const Refusal& r : {
                     Refusal{RobustnessDialog::kSamples, "2000000",
                             "Please enter a number of samples from 0 to 1000000."},
                     Refusal{RobustnessDialog::kSpread, "0.95",
                             "Please enter a spread from 0 to 0.9."},
                     Refusal{RobustnessDialog::kSeed, "-1",
                             "Please enter a seed from 0 to 4294967295."},
                 }) {
                // A new record for each pass, so that "shown" cannot be left over from the message
                // before.
                SeenMessage message;
                AnswerNextMessageBox(ui::Answer::Ok, &message);
                Type(d, r.field, r.text);
                Click(d, RobustnessDialog::kCompute);
                QVERIFY(message.shown);
                QCOMPARE(message.text, QString(r.message));
                QCOMPARE(message.caption, QString("Error Message"));
                // The ranks must still be those of the last accepted Compute, 5000 samples with
                // spread 0.5 and seed 7.
                QVERIFY(ShowsFrequencies(ranks, mca::SampleRanks(problem, 5000, 0.5, 7)));
                // All three fields are set back, whichever was changed. A bad value left behind
                // could raise its own message in the next pass and hide the one expected there.
                Type(d, RobustnessDialog::kSamples, "5000");
                Type(d, RobustnessDialog::kSpread, "0.5");
                Type(d, RobustnessDialog::kSeed, "7");
            }

            // Many samples go through the progress bar and still count every one.
            Type(d, RobustnessDialog::kSamples, "200000");
            Click(d, RobustnessDialog::kCompute);
            QVERIFY(ShowsFrequencies(ranks, mca::SampleRanks(problem, 200000, 0.5, 7)));

            // No samples: the tie table alone.
            Type(d, RobustnessDialog::kSamples, "0");
            Click(d, RobustnessDialog::kCompute);
            QCOMPARE(ranks.RowCount(), 0);
            QCOMPARE(ties.RowCount(), rows);
            // Closes the modal dialog, which lets the click in step 5 come to its end.
            Click(d, ui::kResultOk);
        });
        Click(step5, mca_ui::RankingDialog::kRobustness);
        // The checks above sit in a handler that might not be called; without this flag the test
        // would then pass having checked nothing.
        QTRY_VERIFY(seen);
        QCOMPARE(Snapshot(model), before);
    }

    // "Export..." writes both tables as last computed, numbers as numbers, with the
    // provenance of the alternatives' cases and how the ranks were sampled; without
    // samples the tie values alone. As a workbook and as a CSV.
    void exportWritesBothTablesWithTheirProvenance() {
        Fixture f;
        mca::McaModel model = FourCases();
        // Filled by the callback through a reference, so it is declared before the dialog and
        // outlives it.
        std::vector<std::string> asked;
        mca_ui::McaContext context{model, f.objects};
        // Takes the place of the program's own provenance: it notes which cases the export asks
        // about and returns one known entry that can be found again in the files.
        context.provenance = [&asked](const std::vector<exporting::CaseRef>& cases) {
            for (const exporting::CaseRef& c : cases)
                asked.push_back(c.name);
            exporting::Provenance p;
            p.Add("Program", {std::string("kavratrv")});
            return p;
        };
        const auto problem = mca::RankingProblem::FromModel(model, model.Weights);
        // The weight option is not touched in this test, so the export is expected to hold the
        // nearest tie for each pair.
        const std::vector<mca::TiePair> ties = mca::TieValues(problem, false);
        const mca::RankFrequencies ranks = mca::SampleRanks(problem, 2000, 0.3, 5);
        RobustnessDialog d(context);
        ShowAndWait(d);
        Type(d, RobustnessDialog::kSamples, "2000");
        Type(d, RobustnessDialog::kSpread, "0.3");
        Type(d, RobustnessDialog::kSeed, "5");
        Click(d, RobustnessDialog::kCompute);
        Type(d, RobustnessDialog::kSamples, "10");  // typed, not computed: not exported
        const test_support::ScratchFolder folder("robustness-export");
        // The file dialog is modal too, so its handler is set before the click on Export. Between
        // the calls only the file name differs; its ending is what tells a workbook from a CSV.
        const auto exportTo = [&](const char* name) {
            const QString path = QString::fromStdString((folder / name).string());
            OnNextModal([path](QWidget* w) { AcceptFileDialog(w, path); });
            Click(d, RobustnessDialog::kExport);
        };

        exportTo("robustness.xlsx");
        // The list only grows, so it is checked before the next export can add to it.
        QCOMPARE(asked, (std::vector<std::string>{"A0", "A1", "A2", "A3"}));
        const auto book = test_support::ReadXlsx(folder / "robustness.xlsx");
        QVERIFY(book);
        QCOMPARE(book->sheets.size(), std::size_t{3});
        QCOMPARE(book->sheets[0].name, std::string("Tie values"));
        QCOMPARE(book->sheets[1].name, std::string("Rank frequencies"));
        const test_support::XlsxSheet& tieSheet = book->sheets[0];
        QCOMPARE(tieSheet.Text(0, 6), std::string("Tie value"));
        // One header row and one row for each pair, also for the pair that has no tie.
        QCOMPARE(tieSheet.Rows(), 1 + static_cast<int>(ties.size()));
        for (int row = 0; row < static_cast<int>(ties.size()); ++row) {
            const mca::TiePair& pair = ties[static_cast<std::size_t>(row)];
            // Rows and columns count from 0 here, so the gap of the first pair, row 1 and column
            // 2, is cell C2.
            const std::string gap = test_support::CellReference(row + 1, 2);
            QCOMPARE(tieSheet.Text(row + 1, 0), problem.alternativeNames[pair.upper]);
            QCOMPARE(tieSheet.At(gap)->number, pair.gap);
            // The cell holds the full number; five decimals are only how it is displayed.
            QCOMPARE(tieSheet.At(gap)->numberFormat, std::string("0.00000"));
            if (!pair.ties.empty()) {
                const auto* change = tieSheet.At(test_support::CellReference(row + 1, 7));
                QVERIFY(change && change->type == test_support::XlsxCell::Type::kNumber);
                QCOMPARE(change->number, pair.ties[0].change);
            }
        }
        const test_support::XlsxSheet& rankSheet = book->sheets[1];
        QCOMPARE(rankSheet.Text(0, 5), std::string("Rank 4"));
        for (int k = 0; k < ranks.alternatives; ++k) {
            // Column 1 holds the share of first places and rank r stands in column 1 + r, so rank
            // 4 is in column 5, under the heading checked above.
            QCOMPARE(rankSheet.At(test_support::CellReference(k + 1, 1))->number,
                     static_cast<double>(ranks.Count(k, 1)) / 2000);
            for (int r = 1; r <= ranks.alternatives; ++r)
                QCOMPARE(rankSheet.At(test_support::CellReference(k + 1, 1 + r))->number,
                         double(ranks.Count(k, r)));
        }
        // The callback's entry comes first. The sampling stands in the third row as name and value
        // pairs, which puts samples in C3, spread in E3 and seed in G3.
        const test_support::XlsxSheet& provenance = book->sheets[2];
        QCOMPARE(provenance.Text(0, 1), std::string("kavratrv"));
        QCOMPARE(provenance.Text(2, 0), std::string("Rank frequencies"));
        QCOMPARE(provenance.At("C3")->number, 2000.0);
        QCOMPARE(provenance.At("E3")->number, 0.3);
        QCOMPARE(provenance.At("G3")->number, 5.0);

        // The CSV: the provenance as comments, the tie table, a blank line, the ranks.
        exportTo("robustness.csv");
        const std::string csv = test_support::ReadText(folder / "robustness.csv");
        // 0.3 appears with 17 significant digits, enough to read back the same double.
        QVERIFY(csv.find("# Rank frequencies,samples,2000,spread,0.29999999999999999,seed,5\n") !=
                std::string::npos);
        // The leading line break ties the heading to the start of a line; in the next search two
        // of them demand the blank line between the tables.
        const std::size_t header = csv.find(
            "\nUpper,Lower,Gap,Weight,Kind,Current,Tie value,"
            "Change\n");
        const std::size_t second = csv.find(
            "\n\nCZM-case,first place,Rank 1,Rank 2,Rank 3,"
            "Rank 4\n");
        QVERIFY(header != std::string::npos && second != std::string::npos && header < second);

        // No samples computed: the tie values alone.
        Type(d, RobustnessDialog::kSamples, "0");
        Click(d, RobustnessDialog::kCompute);
        exportTo("ties.xlsx");
        const auto tiesOnly = test_support::ReadXlsx(folder / "ties.xlsx");
        QVERIFY(tiesOnly);
        // Without samples the sheet of rank frequencies is left out, and provenance moves up to
        // second place.
        QCOMPARE(tiesOnly->sheets.size(), std::size_t{2});
        QCOMPARE(tiesOnly->sheets[1].name, std::string("Provenance"));
    }

    // Step 5's "Chart" shows the scores split by criterion; the robustness dialog's
    // "Charts" the frequencies and tie values as last computed. Rendered into
    // KAVRA_SCREENSHOT_DIR when it is set.
    // F1 and the help button open the topic that explains every column.
    void helpByF1AndItsButton() {
        Fixture f;
        mca::McaModel model = FourCases();
        const mca_ui::McaContext context{model, f.objects};
        // A new dialog for each way of asking, first the key and then the button.
        for (const bool button : {false, true}) {
            RobustnessDialog d(context);
            ShowAndWait(d);
            if (button)
                Click(d, 998);
            else
                QTest::keyClick(&d, Qt::Key_F1);
            const ui::HelpState help = ui::CurrentHelp();
            QVERIFY(help.open);
            QCOMPARE(help.context, 34);
            QVERIFY(help.topicFound);
            const QString page = ui::HelpBrowser()->toPlainText();
            // These are headings from the exported tables; if one is missing from the page, the
            // failure names it.
            for (const char* word : {"Upper", "Lower", "Gap", "Kind", "Tie value", "Change",
                                     "Rank frequencies", "first place"})
                QVERIFY2(page.contains(word), word);
            // Closed after each pass, otherwise the second one would find the viewer already open
            // and pass even if the button did nothing.
            ui::CloseHelp(workbench::kHelpFile);
        }
    }

    void chartsFromStep5AndRobustness() {
        Fixture f;
        mca::McaModel model = FourCases();
        const mca_ui::McaContext context{model, f.objects};
        const auto problem = mca::RankingProblem::FromModel(model, model.Weights);
        // Does nothing unless the variable is set, so an ordinary run writes no pictures.
        const auto render = [](QWidget& w, const char* name) {
            if (qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR"))
                QVERIFY(RenderToPng(w, qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/" + name));
        };
        mca_ui::RankingDialog step5(context);
        ShowAndWait(step5);
        int seen = 0;
        ExpectModal<charts::ChartsDialog>([&](charts::ChartsDialog& c) {
            ++seen;
            QCOMPARE(c.Charts().size(), std::size_t{1});
            const charts::ChartModel& m = c.Charts()[0]->Model();
            QCOMPARE(m.data, mca::ScoreContributionChart(problem).data);
            // Highest score first: A0 and A1 share the first place, A3 is last.
            QCOMPARE(m.labels, (std::vector<std::string>{"A0", "A1", "A2", "A3"}));
            render(c, "ranking_chart.png");
            Click(c, ui::kResultOk);
        });
        Click(step5, mca_ui::RankingDialog::kChart);
        // Compared at once, without waiting: the click returns only after the chart dialog has
        // been closed.
        QCOMPARE(seen, 1);

        ExpectModal<RobustnessDialog>([&](RobustnessDialog& d) {
            Type(d, RobustnessDialog::kSamples, "5000");
            Click(d, RobustnessDialog::kAllWeights);
            Click(d, RobustnessDialog::kCompute);
            // Nested, because the charts open on top of the robustness dialog and are closed again
            // before it.
            ExpectModal<charts::ChartsDialog>([&](charts::ChartsDialog& c) {
                ++seen;
                QCOMPARE(c.Charts().size(), std::size_t{2});
                // Spread and seed were not typed, so the opening values 0.2 and 1 belong to the
                // 5000 samples. The ties use every weight because that option was clicked.
                const auto ranks =
                    mca::RankFrequencyChart(problem, mca::SampleRanks(problem, 5000, 0.2, 1));
                const auto ties = mca::TieValueChart(problem, mca::TieValues(problem, true));
                QCOMPARE(c.Charts()[0]->Model().data, ranks.data);
                QCOMPARE(c.Charts()[0]->Model().title, ranks.title);
                QCOMPARE(c.Charts()[1]->Model().data, ties.data);
                QCOMPARE(c.Charts()[1]->Model().labels, ties.labels);
                render(c, "robustness_charts.png");
                Click(c, ui::kResultOk);
            });
            Click(d, RobustnessDialog::kCharts);
            Click(d, ui::kResultOk);
        });
        Click(step5, mca_ui::RankingDialog::kRobustness);
        // 2 proves that the inner handler ran as well; with the robustness dialog alone the count
        // would stay at 1.
        QCOMPARE(seen, 2);
    }

    // Renders the dialog into KAVRA_SCREENSHOT_DIR when it is set (docs/screenshots
    // holds it).
    void screenshot() {
        Fixture f;
        mca::McaModel model = FourCases();
        const mca_ui::McaContext context{model, f.objects};
        // Removed together with its content at the end of the test, so without the variable the
        // picture is made and thrown away.
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        RobustnessDialog d(context);
        QVERIFY(RenderToPng(d, folder + "/robustness.png"));
    }
};

// The .moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(RobustnessDialogTest)
#include "robustness_dialog_test.moc"
