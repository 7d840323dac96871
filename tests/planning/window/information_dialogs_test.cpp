// The information dialogs: 800 opens the About dialog and the introduction, whose
// buttons open the introductory topics; 900's problem pictures open their topics.
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/help_viewer.h"
#include "planning/window/information_dialogs.h"
#include "tests/planning/window/gui_test_support.h"

using namespace ui::testing;
using workbench::testing::Fixture;

namespace {
// Clicking control `id` of `d` opens the help at `context`, found in the help page.
void ExpectHelpAt(ui::AdaptiveDialog& d, int id, int context) {
    // Click returns with the help already open, so its state can be read at once.
    Click(d, id);
    const ui::HelpState help = ui::CurrentHelp();
    QVERIFY2(help.open, qPrintable(QString::number(id)));
    QCOMPARE(help.context, context);
    QVERIFY2(help.topicFound, qPrintable(QString::number(context)));
    // Closed again so that the next control has to open the help itself; a window left open would
    // satisfy the check on `open` for a control that does nothing.
    ui::CloseHelp(workbench::kHelpFile);
}
}  // namespace

class InformationDialogsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void informationOpensAboutAndIntroduction() {
        Fixture f;
        workbench::InformationDialog d;
        ShowAndWait(d);
        // Button 101 must open dialog 100 and button 102 dialog 2300.
        for (const auto& [button, dialog] : {std::pair{101, 100}, std::pair{102, 2300}}) {
            // Zero is no dialog's number here, so a click that opens nothing fails the comparison
            // below.
            int opened = 0;
            // The handler is set before the click, because the click returns after the modal
            // dialog has closed; pressing control 1 in it is what closes it.
            ExpectModal<ui::AdaptiveDialog>([&opened](ui::AdaptiveDialog& shown) {
                opened = shown.DialogId();
                Click(shown, 1);
            });
            Click(d, button);
            QCOMPARE(opened, dialog);
            QVERIFY(d.isVisible());
        }
    }

    void introductionButtonsOpenTheirTopics() {
        Fixture f;
        ui::AdaptiveDialog d(workbench::kIntroductionDialog);
        ShowAndWait(d);
        // The topics 3 to 7 do not follow the control numbers: 102 opens the last of them, 7, and
        // 104 opens 6.
        for (const auto& [button, context] :
             {std::pair{101, 3}, std::pair{103, 4}, std::pair{105, 5}, std::pair{104, 6},
              std::pair{102, 7}})
            ExpectHelpAt(d, button, context);
    }

    // The problem pictures open their topics (not in control order); the map itself
    // does nothing; OK closes.
    void issuePicturesOpenTheirTopics() {
        Fixture f;
        ui::AdaptiveDialog d(workbench::kIssuesDialog);
        ShowAndWait(d);
        // Pairs of control and help topic. The controls 102 to 117 each occur once and cover the
        // topics 35 to 50; 998 stands apart with topic 8. A new picture needs its pair here.
        const QList<std::pair<int, int>> pictures{
            {998, 8},  {110, 35}, {106, 36}, {104, 37}, {102, 38}, {112, 39},
            {113, 40}, {117, 41}, {109, 42}, {116, 43}, {107, 44}, {115, 45},
            {103, 46}, {108, 47}, {114, 48}, {105, 49}, {111, 50}};
        for (const auto& [id, context] : pictures)
            ExpectHelpAt(d, id, context);
        // Control 101 is the map, clicked near its corner. The loop closed the help after each
        // picture, so an open help now could come from this click alone.
        QTest::mouseClick(d.Control(101), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ui::CurrentHelp().open);
        QVERIFY(d.isVisible());
        Click(d, 1);
        QVERIFY(!d.isVisible());
    }

    void screenshots() {
        Fixture f;
        QTemporaryDir dir;
        // Without the variable the pictures go into a temporary folder that is deleted with `dir`,
        // and the test just checks that each dialog can be rendered.
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        for (const auto& [id, name] : {std::pair{900, "issues"}, std::pair{800, "information"},
                                       std::pair{100, "about"}, std::pair{2300, "introduction"}}) {
            ui::AdaptiveDialog d(id);
            QVERIFY(RenderToPng(d, folder + "/" + name + ".png"));
        }
    }
};

QTEST_MAIN(InformationDialogsTest)
#include "information_dialogs_test.moc"
