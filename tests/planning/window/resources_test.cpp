// Every dialog resource of the program parses and is built by a dialog of the program's
// list, each with its bindings checked; the grids, pictures, texts and help contexts the
// resources and the code name exist; every dialog adapts to the screens and shows its
// texts in full. Also renders every dialog.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "common/core/file_io.h"
#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "common/ui/resources.h"
#include "common/ui/testing/accessibility_checks.h"
#include "common/ui/testing/grid_checks.h"
#include "common/ui/testing/layout_checks.h"
#include "planning/window/dialog_list.h"
#include "planning/window/save_scenario_dialog.h"
#include "planning/window/workbench_texts.h"
#include "tests/planning/window/gui_test_support.h"

namespace {

// A dialog of the program that binds a control its layout lacks: the check must bite.
class MisboundDialog : public ui::AdaptiveDialog {
  public:
    static constexpr int kMissing = 9999;
    MisboundDialog() : ui::AdaptiveDialog(workbench::SaveScenarioDialog::kDialogId) {
        Bind(kMissing, name_);
        TransferToControls();
    }

  private:
    std::string name_;
};

// The probe of the accessibility check: the name field of "Save scenario" left without
// its name (and without the label that would give one).
class UnnamedFieldDialog : public ui::AdaptiveDialog {
  public:
    UnnamedFieldDialog() : ui::AdaptiveDialog(workbench::SaveScenarioDialog::kDialogId) {
        for (auto* label : findChildren<QLabel*>())
            label->setBuddy(nullptr);
        for (auto* field : findChildren<QLineEdit*>())
            field->setAccessibleName({});
    }
};

QString HelpPage() {
    const auto help = core::FindDataFile(ui::HelpPageName(workbench::kHelpFile).toStdString());
    if (!help)
        return {};
    QFile page(QString::fromStdString(help->string()));
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

}  // namespace

class ResourcesTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void everyLayoutParses() {
        const QList<int> numbers = ui::DialogLayoutNumbers();
        QVERIFY(!numbers.isEmpty());
        for (const int n : numbers) {
            std::string error;
            QVERIFY2(ui::LoadDialogLayout(n, error), error.c_str());
        }
    }

    // Every dialog of the program's list built as the program builds it: each control
    // number it binds or handles exists and fits its value; every layout is some
    // dialog's.
    void everyDialogBuildsWithItsBindings() {
        workbench::testing::Fixture f;
        const QStringList faults = ui::testing::DialogListFaults(workbench::EveryDialog(f.state));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The check bites: a dialog binding a control its layout lacks is a fault.
    void aBindingToAMissingControlIsAFault() {
        workbench::testing::Fixture f;
        ui::DialogList list = workbench::EveryDialog(f.state);
        list.push_back({"misbound", [] { return std::make_unique<MisboundDialog>(); }});
        const QStringList faults = ui::testing::DialogListFaults(list);
        QCOMPARE(faults,
                 QStringList{QString("misbound: dialog %1 has no control %2 to bind a text to")
                                 .arg(workbench::SaveScenarioDialog::kDialogId)
                                 .arg(MisboundDialog::kMissing)});
    }

    // Every dialog as a screen reader and the keyboard meet it, on a 1366 x 768 screen.
    void everyDialogIsAccessible() {
        workbench::testing::Fixture f;
        const QStringList faults = ui::testing::EveryDialogsAccessibilityFaults(
            workbench::EveryDialog(f.state), ui::Environment());
        for (const QString& fault : faults)
            qInfo("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QString("%1 faults").arg(faults.size())));
    }

    // The check bites: a field left without a name is a fault, and the only one.
    void anUnnamedFieldIsAnAccessibilityFault() {
        workbench::testing::Fixture f;
        const ui::DialogList probe{
            {"unnamed", [] { return std::make_unique<UnnamedFieldDialog>(); }}};
        const QStringList faults =
            ui::testing::EveryDialogsAccessibilityFaults(probe, ui::Environment());
        QCOMPARE(faults.size(), 1);
        QVERIFY2(faults.front().startsWith("unnamed, control_") &&
                     faults.front().endsWith("takes the focus without a name"),
                 qPrintable(faults.front()));
    }

    // F1 on every dialog and every help button opens a topic the help page has: the
    // contexts the code gives and the layouts' alike.
    void everyDialogsHelpOpensItsTopic() {
        workbench::testing::Fixture f;
        ui::testing::CheckEveryDialogsHelp(workbench::EveryDialog(f.state));
    }

    void namedGridsPicturesAndHelpContextsExist() {
        const QString html = HelpPage();
        QVERIFY2(!html.isEmpty(), "the help page is beside the program");
        for (const int n : ui::DialogLayoutNumbers()) {
            std::string error;
            const auto layout = ui::LoadDialogLayout(n, error);
            for (const ui::ControlLayout& c : layout->controls) {
                const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
                if (c.kind == ui::ControlKind::Grid)
                    QVERIFY2(ui::LoadGridConfig(c.text, error), qPrintable(where));
                if (!c.rules.bitmap.empty()) {
                    QVERIFY2(!ui::LoadPicture(QString::fromStdString(c.rules.bitmap)).isNull(),
                             qPrintable(where + " picture " + c.rules.bitmap.c_str()));
                }
                if (c.rules.helpContext) {
                    QVERIFY2(ui::PageHasAnchor(html, ui::HelpAnchor(*c.rules.helpContext)),
                             qPrintable(where + " help context"));
                }
            }
        }
    }

    // Every dialog built at each screen: the size follows the factors and every control
    // stays inside the dialog.
    void everyDialogAdapts() { ui::testing::CheckEveryDialogAdapts({}); }

    // At the designed size and at every screen the dialogs adapt to, every caption of a
    // button, radio and frame and every grid column title is shown in full, and every
    // picture button has a tip.
    void textsFitTheirControls() {
        ui::SetEnvironment({});
        ui::testing::CheckTextsFitTheirControls(ui::Environment(), true);
    }

    // Every cell of every grid, as the dialogs open, shows its text in full.
    void gridTextsFitTheirColumns() {
        ui::SetEnvironment({});
        workbench::testing::Fixture f;
        const QStringList cut = ui::testing::CutGridTexts(workbench::EveryDialog(f.state));
        for (const QString& fault : cut)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(cut.isEmpty(), qPrintable(QString("%1 cut, listed above").arg(cut.size())));
    }

    // Renders every dialog of the list into KAVRA_SCREENSHOT_DIR when it is set
    // (scripts/screenshots.sh), else into a folder of its own that goes.
    // The five largest dialogs on the screens people have: each
    // fits the area a window may use; drawn on the screen into
    // KAVRA_SCREENSHOT_DIR/screens when that is set.
    void largestDialogsOnTheScreensPeopleHave() {
        workbench::testing::Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR") + "/screens"
                                   : dir.path();
        const QStringList faults = ui::testing::RenderOnScreens(
            workbench::EveryDialog(f.state), {310, 330, 3450, 3600, 5800}, ui::Environment(),
            folder, "kavratrv-");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyDialogRenders() {
        workbench::testing::Fixture f;
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        const QStringList failed =
            ui::testing::RenderEveryDialog(workbench::EveryDialog(f.state), folder, "kavratrv-");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
    }

    void messageTexts() { ui::testing::CheckMessageTexts(); }
    void numberFieldsRequired() { ui::testing::CheckNumberFieldsRequired(); }

    void namedTextsAndStringTable() {
        for (const char* name : {"SaveScen", "SaveStrat", "SaveCase", "mcastep4"})
            QVERIFY2(ui::LoadNamedText(name), name);
        using namespace workbench;
        QCOMPARE(Text(kTextPleaseEnterName), QString("Please enter a name."));
        QCOMPARE(Text(kTextNameExists),
                 QString("This name exists already. Please try another name."));
        QCOMPARE(Text(kCaptionErrorMessage), QString("Error Message"));
        QCOMPARE(Text(kTextExitQuestion), QString("Do you really want to exit TERVIK?"));
        QCOMPARE(Text(kTextGroundwaterRange), QString("Enter a number from 0 to 1"));
        for (const int id : {kCaptionInformation, kCaptionWarning, kTextStepNotAvailable,
                             kTextSaveFailed, kTextLoadFailed, kCaptionExit})
            QVERIFY(!Text(id).isEmpty());
    }
};

QTEST_MAIN(ResourcesTest)
#include "resources_test.moc"
