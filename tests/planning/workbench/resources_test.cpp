// Every dialog resource of the program parses and holds the controls the code uses;
// grids, pictures, texts and help contexts named by the resources exist.
#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QTest>

#include <functional>
#include <memory>

#include "common/core/file_io.h"
#include "common/ui/adaptive_dialog.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "common/ui/resources.h"
#include "planning/mca/ui/alternatives_dialog.h"
#include "planning/mca/ui/mca_menu_dialog.h"
#include "planning/mca/ui/node_text_dialogs.h"
#include "planning/mca/ui/objectives_dialog.h"
#include "planning/mca/ui/ranking_dialog.h"
#include "planning/mca/ui/ratings_dialog.h"
#include "planning/mca/ui/robustness_dialog.h"
#include "planning/mca/ui/tree_view_dialog.h"
#include "planning/mca/ui/weights_dialog.h"
#include "planning/workbench/define_scenario_dialog.h"
#include "planning/workbench/level_values_dialogs.h"
#include "planning/workbench/main_step_menu.h"
#include "planning/workbench/sand_transport_values_dialog.h"
#include "planning/workbench/save_scenario_dialog.h"
#include "planning/workbench/scenario_list_dialog.h"
#include "planning/workbench/workbench_texts.h"
#include "tests/planning/workbench/gui_test_support.h"

namespace {

// One row of the table below. The same dialog number is used in two ways: the layout test loads
// the resource under it, and the build test compares it with the DialogId() of the constructed
// dialogs.
struct Required {
    int dialog;
    QList<int> controls;
};

// The control numbers the program's code and the help refer to, per dialog.
const QList<Required> kRequired{
    {1100, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
            998, 118, 111, 112, 113, 114, 115, 116, 117, 121}},
    {1500, {103, 101, 102, 1, 998, 104, 105, 106, 117, 107, 108}},
    {400, {109, 112, 114, 115, 116, 118, 119, 120, 122, 123, 124, 126, 127,
           128, 129, 130, 131, 106, 1,   998, 107, 110, 113, 117, 121, 125}},
    {1300, {101, 1, 2, 998}},
    {4500, {102, 104, 106, 107, 1, 2}},
    {4600, {104, 105, 106, 107, 1, 2}},
    {4700, {104, 105, 106, 107, 108, 109, 1, 2}},
    {3800, {101, 1}},
    {2500, {129, 130, 131, 132, 133, 998, 1}},
    {2600,
     {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 1}},
    {2700, {101, 102, 103, 1, 2}},
    {3900, {101, 102, 998, 1, 2}},
    {3100, {101, 102, 103, 104, 105, 1, 2}},
    {3300, {101, 102, 103, 104, 105, 106, 1, 2}},
    {4000, {101, 998, 1, 2}},
    {3200, {101, 102, 103, 104, 106, 107, 108, 111, 1, 2}},
    {3400, {101, 102, 103, 104, 105, 1}},
    {3450, {101, 102, 103, 104, 105, 106, 107, 1}},
    {3600, {114, 168, 998, 1}},
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a failed QVERIFY or QCOMPARE
// leaves only the slot it stands in. The slots share no members, but the environment given to
// ui::SetEnvironment outlives the slot that set it, so a slot that depends on screen size has to
// set its own.
class ResourcesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyLayoutParses() {
        const QList<int> numbers = ui::DialogLayoutNumbers();
        // A lower bound, not an exact count: layouts without a row in the table are allowed.
        // Without it the loop below would pass on an empty list, having checked nothing.
        QVERIFY(numbers.size() >= kRequired.size());
        for (const int n : numbers) {
            std::string error;
            // The load runs before the message argument is read, so error already holds the
            // loader's text when a failure is reported.
            QVERIFY2(ui::LoadDialogLayout(n, error), error.c_str());
        }
    }

    // Checks one direction only. A control listed in the table but absent from the layout fails,
    // while an extra control in the layout goes unnoticed. A control number newly used by the code
    // is therefore covered only once it is added to its row.
    void layoutsHoldEveryControlTheCodeUses() {
        for (const Required& r : kRequired) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(r.dialog, error);
            QVERIFY2(layout, error.c_str());
            for (const int id : r.controls) {
                QVERIFY2(layout->Find(id),
                         qPrintable(QString("dialog %1 lacks control %2").arg(r.dialog).arg(id)));
            }
        }
    }

    // Every dialog of the program built as the program builds it: each control number
    // it binds or handles exists and fits its value, or the test fails.
    void everyDialogBuildsWithItsBindings() {
        // Declared before the dialogs because the factories below capture by reference: the
        // fixture, the model and the context must all live until the last factory has run. Its
        // constructor has already built the predefined objects when BaseScenario() is read on the
        // next line.
        workbench::testing::Fixture f;
        const planning::Scenario& base = *f.objects.BaseScenario();
        mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
        const mca_ui::McaContext mcaContext{mcaModel, f.objects};
        // Holds factories rather than finished dialogs. The list copies its elements from the
        // braces, which a unique_ptr does not permit, and this way a dialog is created and
        // destroyed within one turn of the loop, so two never exist together.
        const QList<std::function<std::unique_ptr<ui::AdaptiveDialog>()>> dialogs{
            [&] { return std::make_unique<workbench::MainStepMenu>(f.state); },
            [&] { return std::make_unique<workbench::ScenarioListDialog>(f.state); },
            [&] { return std::make_unique<workbench::DefineScenarioDialog>(f.state, base); },
            [&] { return std::make_unique<workbench::SaveScenarioDialog>(f.objects); },
            [&] { return std::make_unique<workbench::ClimateValuesDialog>(f.objects); },
            [&] { return std::make_unique<workbench::TectonicValuesDialog>(f.objects); },
            [&] { return std::make_unique<workbench::SandTransportValuesDialog>(f.objects); },
            [&] { return std::make_unique<mca_ui::McaMenuDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::ObjectivesDialog>(mcaContext); },
            [&] {
                return std::make_unique<mca_ui::NodeTextDialog>(mcaModel, *mcaModel.Nodes.At(1));
            },
            [&] { return std::make_unique<mca_ui::GoalDialog>(*mcaModel.Root); },
            [&] { return std::make_unique<mca_ui::AlternativesDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::RatingsDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::ClassBordersDialog>(mcaModel); },
            [&] { return std::make_unique<mca_ui::WeightsDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::RankingDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::RobustnessDialog>(mcaContext); },
            [&] { return std::make_unique<mca_ui::TreeViewDialog>(mcaModel); },
        };
        // Collects the numbers the dialogs report themselves, so a class constructed with the
        // wrong resource number shows up as a missing row in the check after the loop.
        QSet<int> built;
        for (const auto& make : dialogs) {
            const auto d = make();
            QVERIFY2(d->HasLayout(), d->LayoutError().c_str());
            built.insert(d->DialogId());
        }
        // Dialog 3800 is exempt because no factory above builds it; its controls are still checked
        // by the layout test. The other 18 rows face 18 factories, so the check passes only if
        // each factory yields a different listed number. A new row needs a new factory as well.
        for (const Required& r : kRequired)
            QVERIFY2(built.contains(r.dialog) || r.dialog == 3800,
                     qPrintable(QString::number(r.dialog)));
    }

    void namedGridsPicturesAndHelpContextsExist() {
        // The page is located and read once, before the loops, and each help context is then
        // looked up in the same text.
        const auto help = core::FindDataFile(ui::HelpPageName("TRV-HLP.HLP").toStdString());
        QVERIFY2(help, "the help page is beside the program");
        QFile page(QString::fromStdString(help->string()));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        for (const int n : ui::DialogLayoutNumbers()) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(n, error);
            for (const ui::ControlLayout& c : layout->controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                // For a grid, the control's text is the name of its configuration and not a
                // caption.
                if (c.kind == ui::ControlKind::Grid)
                    QVERIFY2(ui::LoadGridConfig(c.text, error), qPrintable(where));
                if (!c.rules.bitmap.empty()) {
                    QVERIFY2(!ui::LoadPicture(QString::fromStdString(c.rules.bitmap)).isNull(),
                             qPrintable(where + " picture " + c.rules.bitmap.c_str()));
                }
                // Tests whether a context is present, not its value, so a context number of 0
                // would be looked up too.
                if (c.rules.helpContext) {
                    QVERIFY2(ui::PageHasAnchor(html, ui::HelpAnchor(*c.rules.helpContext)),
                             qPrintable(where + " help context"));
                }
            }
        }
    }

    // Every dialog built at each screen: the size follows the factors and every control
    // stays inside the dialog.
    void everyDialogAdapts() {
        // A screen to simulate and the scale expected on it, kept as the fraction num/den so that
        // the expected sizes are worked out in whole numbers.
        struct Screen {
            const char* name;
            ui::ScreenMetrics metrics;
            bool adapt;
            int num, den;
        };
        // With 25/20 a layout 200 wide must give a dialog 250 wide; with 32/28 a width of 280
        // gives 320. The last row turns adapting off and expects the designed size even on a large
        // screen.
        const QList<Screen> screens{
            {"640x480", {640, 480, false}, true, 20, 20},
            {"800x600", {800, 600, false}, true, 25, 20},
            {"1024x768 large fonts", {1024, 768, true}, true, 32, 28},
            {"modern screen, version rule", {1920, 1080, false}, false, 1, 1}};
        for (const Screen& screen : screens) {
            ui::DialogEnvironment env;
            env.adapt = screen.adapt;
            env.screen = screen.metrics;
            // Must come before the dialogs are constructed: AdaptiveDialog receives only its
            // number and takes the screen from this environment, and its size is read right after
            // construction.
            ui::SetEnvironment(env);
            for (const int n : ui::DialogLayoutNumbers()) {
                ui::AdaptiveDialog d(n);
                const QString where = QString("%1, dialog %2").arg(screen.name).arg(n);
                QVERIFY2(d.HasLayout(), qPrintable(where));
                // Multiplying before dividing matters in integer arithmetic. A width of 201 at
                // 25/20 gives 5025 / 20 = 251, whereas 25 / 20 taken first would be 1 and leave
                // 201.
                QCOMPARE(d.width(), d.Layout().width * screen.num / screen.den);
                QCOMPARE(d.height(), d.Layout().height * screen.num / screen.den);
                for (const ui::ControlLayout& c : d.Layout().controls) {
                    // The whole rectangle of the control must lie inside; touching the dialog's
                    // edge still counts as inside.
                    QVERIFY2(d.rect().contains(d.ControlRect(c.id)),
                             qPrintable(where + QString(", control %1").arg(c.id)));
                }
            }
        }
    }

    // At the designed size every caption of a button, radio and frame and every grid
    // column title is shown in full, and every picture button has a tip.
    void textsFitTheirControls() {
        // Replaces the environment left behind by everyDialogAdapts, which has run before this
        // slot.
        ui::SetEnvironment({});
        for (const int n : ui::DialogLayoutNumbers()) {
            ui::AdaptiveDialog d(n);
            for (const ui::ControlLayout& c : d.Layout().controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                QWidget* w = d.Control(c.id);
                // Widths are measured in the control's own font, so the outcome depends on the
                // fonts available where the test runs.
                const QFontMetrics fm(w->font());
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
                    // The ampersand only marks the mnemonic letter and takes no room on screen, so
                    // it is removed from a copy of the caption before measuring.
                    int needed = fm.horizontalAdvance(QString(b->text()).remove('&'));
                    // A radio button also needs room for its indicator. With a caption of 60
                    // pixels and an indicator of 13, the control must be at least 60 + 13 + 6 = 79
                    // wide; a plain button with the same caption needs 66.
                    if (qobject_cast<QRadioButton*>(b))
                        needed += b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) + 6;
                    else
                        needed += 6;
                    QVERIFY2(needed <= w->width(), qPrintable(where + " text cut"));
                }
                // A picture button's tip names what it does, not only its mnemonic letter.
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull()) {
                    // A tip must have at least two characters, so an empty tip and a single letter
                    // both fail.
                    QVERIFY2(b->toolTip().size() > 1, qPrintable(where + " tip: " + b->toolTip()));
                }
                if (auto* g = qobject_cast<QGroupBox*>(w)) {
                    QVERIFY2(fm.horizontalAdvance(g->title()) + 8 <= w->width(),
                             qPrintable(where + " title cut"));
                }
                if (auto* grid = qobject_cast<ui::DataTable*>(w)) {
                    // The titles are drawn by the header, whose font can differ from that of the
                    // grid measured above.
                    const QFontMetrics head(grid->horizontalHeader()->font());
                    for (int col = 0; col < grid->ColumnCount(); ++col) {
                        // A hidden column shows no title, so its width says nothing about whether
                        // the title fits.
                        if (grid->isColumnHidden(col))
                            continue;
                        const QString title = grid->horizontalHeaderItem(col)->text();
                        QVERIFY2(head.horizontalAdvance(title) + 4 <= grid->ColumnWidth(col),
                                 qPrintable(where + " column title cut: " + title));
                    }
                }
            }
        }
    }

    void namedTextsAndStringTable() {
        for (const char* name : {"SaveScen", "SaveStrat", "SaveCase", "mcastep4"})
            QVERIFY2(ui::LoadNamedText(name), name);
        using namespace workbench;
        // These four texts are compared word for word, so rewording one in the resources means
        // changing it here too. The ids in the loop below need only give some text.
        QCOMPARE(Text(kTextPleaseEnterName), QString("Please enter a name."));
        QCOMPARE(Text(kTextNameExists),
                 QString("This name exists already. Please try another name."));
        QCOMPARE(Text(kCaptionErrorMessage), QString("Error Message"));
        QCOMPARE(Text(kTextExitQuestion), QString("Do you really want to exit TERVIK?"));
        for (const int id : {kCaptionInformation, kCaptionWarning, kTextNewObjective,
                             kTextNewScenario, kTextNewStrategy, kTextStepNotAvailable,
                             kTextSaveFailed, kTextLoadFailed, kCaptionExit})
            QVERIFY(!Text(id).isEmpty());
    }
};

// Supplies main() with a QApplication, which must exist before any widget is built. The moc output
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
