// Every dialog resource of the ecology program parses and builds as the program builds
// it; the grids, pictures, texts and help contexts the resources name exist; every
// dialog adapts to the screens and shows its texts in full. Also renders the
// screenshots.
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

#include "common/core/file_io.h"
#include "common/ui/data_table.h"
#include "common/ui/help_viewer.h"
#include "common/ui/resources.h"
#include "ecology/workbench/constants_dialog.h"
#include "ecology/workbench/constants_editors.h"
#include "ecology/workbench/definitions_bar.h"
#include "ecology/workbench/information_dialogs.h"
#include "ecology/workbench/main_menu.h"
#include "ecology/workbench/opening_screen.h"
#include "ecology/workbench/save_name_dialogs.h"
#include "ecology/workbench/scenario_editor_dialog.h"
#include "ecology/workbench/scenario_overview_dialog.h"
#include "ecology/workbench/species_dialog.h"
#include "ecology/workbench/strategy_dialog.h"
#include "ecology/workbench/window_texts.h"
#include "tests/ecology/workbench/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;

namespace {

// A page that is not found and one that cannot be opened both give an empty string; callers must
// check for that, because looking up anchors in it would blame the anchors instead.
QString HelpPage(const QString& helpFile) {
    const auto path = core::FindDataFile(ui::HelpPageName(helpFile).toStdString());
    if (!path)
        return {};
    return QString::fromUtf8(ReadAll(QString::fromStdString(path->string())));
}

using Maker = std::function<std::unique_ptr<ui::AdaptiveDialog>()>;

// Returns makers instead of dialogs, so a caller builds one dialog at a time and destroys it
// before the next. The makers hold `f` by reference, so the fixture must outlive the list. A new
// dialog has to be added here: everyDialogBuildsWithItsBindings fails for a layout that no maker
// in the list uses.
QList<Maker> EveryDialog(Fixture& f) {
    return {
        [&] { return std::make_unique<biobench::MainMenu>(f.state); },
        [&] { return std::make_unique<biobench::DefinitionsBar>(f.state, nullptr); },
        [&] { return std::make_unique<biobench::OpeningScreen>(); },
        [&] { return std::make_unique<biobench::IntroductionDialog>(); },
        [&] { return std::make_unique<biobench::InformationDialog>(); },
        [&] { return std::make_unique<biobench::AboutDialog>(); },
        [&] { return std::make_unique<biobench::ScenarioOverviewDialog>(f.state); },
        [&] {
            // BASE comes from the predefined set that the Fixture constructor creates, so the
            // lookup relies on that having run.
            return std::make_unique<biobench::ScenarioEditorDialog>(
                f.state, f.definitions.FindScenario("BASE"), nullptr);
        },
        [&] { return std::make_unique<biobench::SaveScenarioDialog>(f.definitions); },
        [&] { return std::make_unique<biobench::SaveStrategyDialog>(f.definitions); },
        [&] { return std::make_unique<biobench::StrategyDialog>(f.state); },
        [&] { return std::make_unique<biobench::IssuesDialog>(); },
        [&] { return std::make_unique<biobench::ConstantsDialog>(f.state); },
        [&] { return std::make_unique<biobench::MeasuresEditor>(f.setup.model); },
        [&] { return std::make_unique<biobench::EconomyEditor>(f.setup.model); },
        [&] { return std::make_unique<biobench::SeaLevelEditor>(f.setup.model); },
        [&] { return std::make_unique<biobench::ObjectivesDialog>(); },
        [&] {
            // One class serves several species, so it is listed once for each to have all four
            // variants built and their help controls clicked.
            return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kGuillemot);
        },
        [&] { return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kPlaice); },
        [&] {
            return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kHeartUrchin);
        },
        [&] { return std::make_unique<biobench::SpeciesDialog>(biobench::SpeciesDialog::kWhelk); },
    };
}

}  // namespace

// Two kinds of checks work together here. Some build the program's real dialog classes through
// EveryDialog and need a Fixture; others go through the layout numbers and use the bare layout or
// a plain AdaptiveDialog. QVERIFY2 and QCOMPARE leave the test function at the first failure, so
// the messages carry the dialog and control number to locate it.
class ResourcesTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls init before each test function. This matters because everyDialogAdapts changes
    // the global dialog environment and does not put it back, and later tests measure widgets
    // under the environment set here.
    void init() { UseEcologyTestEnvironment(); }

    // Every dialog of the program built as the program builds it: each control number
    // it binds or handles exists and fits its value, or the test fails; every layout is
    // some dialog's.
    void everyDialogBuildsWithItsBindings() {
        Fixture f;
        // Collects the layout numbers that code uses. The first loop proves that each dialog has a
        // layout, the second that each layout has a dialog.
        QSet<int> built;
        for (const Maker& make : EveryDialog(f)) {
            const auto d = make();
            QVERIFY2(d->HasLayout(), d->LayoutError().c_str());
            built.insert(d->DialogId());
        }
        for (const int n : ui::DialogLayoutNumbers())
            QVERIFY2(built.contains(n),
                     qPrintable(QString("dialog %1 is built by no code").arg(n)));
    }

    void namedGridsPicturesAndHelpContextsExist() {
        const QString manual = HelpPage(biobench::kManualHelpFile);
        const QString info = HelpPage(biobench::kInfoHelpFile);
        // Checked first, so that a missing page is reported as such and not as a missing anchor of
        // some control.
        QVERIFY2(!manual.isEmpty() && !info.isEmpty(), "the help pages are beside the program");
        for (const int n : ui::DialogLayoutNumbers()) {
            std::string error;
            // Reads the layout without building a dialog, so the names in it are checked even
            // where no widget would complain.
            const auto layout = ui::LoadDialogLayout(n, error);
            QVERIFY2(layout, error.c_str());
            for (const ui::ControlLayout& c : layout->controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                // For a grid control the text is not a caption but the name of its grid
                // configuration.
                if (c.kind == ui::ControlKind::Grid)
                    QVERIFY2(ui::LoadGridConfig(c.text, error), qPrintable(where));
                // An empty name means that the control has no picture.
                if (!c.rules.bitmap.empty()) {
                    QVERIFY2(!ui::LoadPicture(QString::fromStdString(c.rules.bitmap)).isNull(),
                             qPrintable(where + " picture " + c.rules.bitmap.c_str()));
                }
                // The context is optional; controls without one offer no help topic and are passed
                // over.
                if (c.rules.helpContext) {
                    const QString file = QString::fromStdString(c.rules.helpFile);
                    // An empty file name stands for the manual. Other names than the information
                    // file must be refused here, because the choice of page below treats
                    // everything that is not empty as that file.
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
        // A sample of the string table: only these ids are looked up, so a text added elsewhere is
        // not covered until it is listed.
        for (const int id : {biobench::kTextRamLibraryMissing, biobench::kTextExitQuestion,
                             biobench::kTextRemoveStrategy, biobench::kTrendPositive,
                             biobench::kTextDischargeTooHigh})
            QVERIFY2(!biobench::Text(id).isEmpty(), qPrintable(QString::number(id)));
    }

    // Every help picture opens its file at a context that has an anchor.
    void helpPicturesOpenTheirTopics() {
        // Goes beyond the anchor check above by clicking each control that has a help context and
        // reading back what the help viewer was asked to show.
        Fixture f;
        for (const Maker& make : EveryDialog(f)) {
            const auto d = make();
            for (const ui::ControlLayout& c : d->Layout().controls) {
                if (!c.rules.helpContext)
                    continue;
                const QString where = QString("dialog %1, control %2").arg(d->DialogId()).arg(c.id);
                // Repeated before every click and not once per dialog, because the preceding click
                // has opened help and the dialog must be ready for input again.
                ShowAndWait(*d);
                Click(*d, c.id);
                const ui::HelpState help = ui::CurrentHelp();
                // The two checks tell two failures apart: here the click opened no help or asked
                // for the wrong context, below the right context was requested but the page has no
                // such topic.
                QVERIFY2(help.open && help.context == *c.rules.helpContext, qPrintable(where));
                QVERIFY2(help.topicFound, qPrintable(where));
                QCOMPARE(help.helpFile, c.rules.helpFile.empty()
                                            ? QString(biobench::kManualHelpFile)
                                            : QString::fromStdString(c.rules.helpFile));
            }
            // Hidden before the next dialog is built, so that two dialogs are not on the screen
            // together.
            d->hide();
        }
        // Help belongs to shared state that outlives the dialogs, so both files are closed before
        // the next test.
        ui::CloseHelp(biobench::kManualHelpFile);
        ui::CloseHelp(biobench::kInfoHelpFile);
    }

    // Every dialog at each screen: the size follows the factors and every control
    // stays inside the dialog.
    void everyDialogAdapts() {
        // `num` / `den` is the factor by which a dialog is expected to grow on that screen;
        // `adapt` switches the adaptation on or off.
        struct Screen {
            const char* name;
            ui::ScreenMetrics metrics;
            bool adapt;
            int num, den;
        };
        const QList<Screen> screens{{"640x480", {640, 480, false}, true, 20, 20},
                                    {"800x600", {800, 600, false}, true, 25, 20},
                                    {"1024x768 large fonts", {1024, 768, true}, true, 32, 28},
                                    {"no adaptation", {1920, 1080, false}, false, 1, 1}};
        for (const Screen& screen : screens) {
            // Copies the current environment and changes just the screen and the switch, so the
            // ecology variant set by init stays in force. It must be set before the dialogs below
            // are constructed.
            ui::DialogEnvironment env = ui::Environment();
            env.adapt = screen.adapt;
            env.screen = screen.metrics;
            ui::SetEnvironment(env);
            for (const int n : ui::DialogLayoutNumbers()) {
                // A plain dialog made from the number alone: size and control positions come from
                // the layout, so neither the program's classes nor a Fixture is needed.
                ui::AdaptiveDialog d(n);
                const QString where = QString("%1, dialog %2").arg(screen.name).arg(n);
                QVERIFY2(d.HasLayout(), qPrintable(where));
                // Multiplies before dividing, so the fraction is dropped only once. A layout 400
                // wide gives 400 * 25 / 20 = 500 at 800x600 and 400 * 32 / 28 = 457 with large
                // fonts; dividing first would give 448 there.
                QCOMPARE(d.width(), d.Layout().width * screen.num / screen.den);
                QCOMPARE(d.height(), d.Layout().height * screen.num / screen.den);
                for (const ui::ControlLayout& c : d.Layout().controls) {
                    // QRect::contains accepts a rectangle that touches the edge, so a control may
                    // reach the border but not cross it.
                    QVERIFY2(d.rect().contains(d.ControlRect(c.id)),
                             qPrintable(where + QString(", control %1").arg(c.id)));
                }
            }
        }
    }

    // At the designed size every caption of a button, radio, check box and frame,
    // every label and every grid column title is shown in full, and every picture
    // button has a tip.
    void textsFitTheirControls() {
        for (const int n : ui::DialogLayoutNumbers()) {
            ui::AdaptiveDialog d(n);
            for (const ui::ControlLayout& c : d.Layout().controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                QWidget* w = d.Control(c.id);
                // Uses the control's own font, since that is the one its text is drawn with.
                const QFontMetrics fm(w->font());
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
                    // The '&' marks the shortcut letter and takes no room: "&Save" is measured as
                    // "Save".
                    int needed = fm.horizontalAdvance(QString(b->text()).remove('&'));
                    // Radio buttons and check boxes need room for the indicator and a gap of 8
                    // pixels beside the text, other buttons 6 pixels in all. A push button with a
                    // caption 60 pixels wide must therefore be at least 66 wide.
                    if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                        needed += b->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 8;
                    else
                        needed += 6;
                    QVERIFY2(needed <= w->width(), qPrintable(where + " text cut"));
                }
                // A picture says nothing in words, so a tip is required, and a single character
                // does not count as one.
                if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
                    QVERIFY2(b->toolTip().size() > 1, qPrintable(where + " tip"));
                if (auto* g = qobject_cast<QGroupBox*>(w)) {
                    QVERIFY2(fm.horizontalAdvance(g->title()) + 8 <= w->width(),
                             qPrintable(where + " title cut"));
                }
                // Labels that show a picture or no text have nothing to cut, and wrapped ones
                // spread over several lines, so a single-line width would not fit them.
                if (auto* l = qobject_cast<QLabel*>(w);
                    l && l->pixmap().isNull() && !l->text().isEmpty() && !l->wordWrap()) {
                    QVERIFY2(fm.horizontalAdvance(l->text()) <= w->width(),
                             qPrintable(where + " label cut"));
                }
                if (auto* grid = qobject_cast<ui::DataTable*>(w)) {
                    // Column titles are drawn in the header's font, which may differ from the
                    // grid's own font used for `fm`.
                    const QFontMetrics head(grid->horizontalHeader()->font());
                    for (int col = 0; col < grid->ColumnCount(); ++col) {
                        const QString title = grid->horizontalHeaderItem(col)->text();
                        QVERIFY2(head.horizontalAdvance(title) + 4 <= grid->ColumnWidth(col),
                                 qPrintable(where + " column title cut: " + title));
                    }
                }
            }
        }
    }

    // Renders the dialogs into KAVRA_SCREENSHOT_DIR when it is set.
    void screenshots() {
        Fixture f;
        // Takes the pictures when the variable is not set and is deleted with its content at the
        // end. The rendering is thus tested on every run, but files remain only when a folder was
        // named.
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        // Creates missing parent folders as well and accepts a folder that already exists.
        QDir().mkpath(folder);
        biobench::ScenarioOverviewDialog overview(f.state);
        QVERIFY(RenderToPng(overview, folder + "/ecology_scenarios.png"));
        biobench::ScenarioEditorDialog editor(f.state, f.definitions.FindScenario("SCENSLR"), {});
        QVERIFY(RenderToPng(editor, folder + "/ecology_scenario_variables.png"));
        biobench::StrategyDialog strategies(f.state);
        // Looks the strategy up by name, so the choice does not depend on its place in the list. A
        // missing name gives index -1.
        strategies.SelectIndex(biobench::StrategyDialog::kList,
                               strategies.ListNames().indexOf("ECONRETR"));
        // Confirms that the selection took effect before the picture is taken; otherwise a picture
        // of another strategy would pass unnoticed.
        QVERIFY(strategies.Shown() == f.definitions.FindStrategy("ECONRETR"));
        QVERIFY(RenderToPng(strategies, folder + "/ecology_strategies.png"));
        biobench::SaveStrategyDialog save(f.definitions);
        QVERIFY(RenderToPng(save, folder + "/ecology_save_strategy.png"));
    }
};

// Supplies main with the application object that widgets need and runs the private slots in the
// order of their declaration. The moc output is included below because the Q_OBJECT class is
// declared in a source file and not in a header.
QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
