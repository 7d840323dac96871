// The help viewer offscreen: each topic at the top of the view, the page's title, the
// place beside the caller, Escape, a life of its own beyond the calling dialog, use
// while that dialog runs modally, and F1 in a dialog.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

#include <memory>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/help_viewer.h"
#include "common/ui/testing/dialog_testing.h"

using namespace ui;
using namespace ui::testing;

namespace {

// Exercises the help viewer through the same entry points the program uses: ShowHelp, clicks on a
// dialog's help controls, F1 and Escape. HelpWindow, HelpBrowser and CurrentHelp take no dialog,
// so the tests read one shared viewer state, and what a test leaves open can reach the next.
// Dialogs are built per test, while the viewer may outlive them. Placement and title extraction
// are also checked as plain functions, with no window needed.
constexpr int kTestDialog = 9001;  // 998 has @HELP(99999), picture 40 @HELP(18)
constexpr int kNoHelpDialog = 9002;
constexpr int kHelpButtonDialog = 9003;  // button 5 @HELP(87), picture 40 @HELP(78)
constexpr int kOtherFileDialog = 9004;   // button 5 @HELP(5,KBioInfo.HLP)
const QString kHelpFile = "TRV-HLP.HLP";

// The block holding the anchor of a context in the shown page.
QTextBlock AnchorBlock(const QTextDocument& document, int context) {
    // Anchor names sit in the character format of text fragments, not in the block, hence the
    // inner loop. The first block that carries the name wins.
    const QString anchor = HelpAnchor(context);
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return b;
        }
    }
    // An invalid block means the context has no anchor; callers check isValid() before using the
    // layout.
    return {};
}

}  // namespace

class HelpViewerTest : public ui::testing::WindowTest {
    Q_OBJECT

  protected:
    // Names only the main help file, so a test that shows another one, such as NOFILE.HLP, closes
    // it itself.
    void Cleanup() override { CloseHelp(kHelpFile); }

  private slots:
    void init() { UseTestEnvironment(); }

    // The last topics of the page once all scrolled to the same place; the first row
    // opens the window, the others reuse it.
    void everyTopicOpensAtTheTopOfTheView_data() {
        QTest::addColumn<int>("context");
        for (const int context : {87, 3, 18, 77, 78, 79, 80, 81, 87})
            QTest::addRow("%d", context) << context;
    }
    void everyTopicOpensAtTheTopOfTheView() {
        QFETCH(int, context);
        AdaptiveDialog d(kTestDialog);
        ShowAndWait(d);
        ShowHelp(&d, kHelpFile, context);
        QVERIFY(CurrentHelp().topicFound);
        QTextBrowser* browser = HelpBrowser();
        QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
        const QTextBlock block = AnchorBlock(*browser->document(), context);
        QVERIFY(block.isValid());
        const QRectF rect = browser->document()->documentLayout()->blockBoundingRect(block);
        // The line's y is relative to its block, so adding the block's top gives the first text
        // line in document coordinates, the unit the scroll bar uses. Rounded because the scroll
        // value is an integer.
        const int top = qRound(rect.top() + block.layout()->lineAt(0).y());
        if (context != 3)
            QVERIFY(top > 0);
        // Retried, because the scroll position may settle only after the window is exposed.
        QTRY_COMPARE(browser->verticalScrollBar()->value(), top);
        // Asks what is really drawn at the viewport's top left corner, so a right scroll value
        // over a wrong layout still fails.
        QCOMPARE(browser->cursorForPosition(QPoint(2, 2)).block().text(), block.text());
    }

    void titledWithThePageTitle() {
        AdaptiveDialog d(kTestDialog);
        ShowHelp(&d, kHelpFile, 87);
        QCOMPARE(HelpWindow()->windowTitle(), QString("TERVIK-ZOD help"));
        ShowHelp(&d, kHelpFile, 99999);  // no topic: still the file's page title
        QCOMPARE(HelpWindow()->windowTitle(), QString("TERVIK-ZOD help"));
        ShowHelp(&d, "NOFILE.HLP", 3);  // no page: the file name
        QCOMPARE(HelpWindow()->windowTitle(), QString("NOFILE.HLP"));
        CloseHelp("NOFILE.HLP");
        // Outer blanks are trimmed and the inner one stays. A heading does not stand in for a
        // missing title.
        QCOMPARE(PageTitle("<html><head><title> A b </title></head></html>"), QString("A b"));
        QCOMPARE(PageTitle("<html><body><h1>Heading</h1></body></html>"), QString());
        QCOMPARE(PageTitle(""), QString());
    }

    void placedBesideTheCallerWhereTheScreenAllows() {
        struct Case {
            const char* what;
            QRect caller;
            QRect expected;
        };
        const QRect screen(0, 0, 1024, 768);
        const QSize preferred(520, 440);
        const QSize minimum(300, 200);
        // The gap to the caller is 8 pixels: a caller ending at x 400 puts the viewer at 408.
        // Beside a caller ending at 600 there are 1024 - 608 = 416 pixels left, above the minimum
        // of 300, so the width shrinks instead of the side changing. A top of 500 would end at
        // 940, so it moves up to 768 - 440 = 328.
        const QList<Case> cases{
            {"right, aligned with the top", {0, 100, 400, 300}, {408, 100, 520, 440}},
            {"right, narrowed to the room", {0, 0, 600, 300}, {608, 0, 416, 440}},
            {"right, kept on the screen", {0, 500, 400, 260}, {408, 328, 520, 440}},
            {"left when the right is full", {600, 50, 424, 300}, {72, 50, 520, 440}},
            {"below when both sides are full", {100, 0, 824, 300}, {100, 308, 520, 440}},
            {"above", {100, 400, 824, 368}, {100, 0, 520, 392}},
            {"inside the screen when there is no room", {10, 10, 1000, 740}, {504, 10, 520, 440}},
        };
        for (const Case& c : cases)
            QVERIFY2(HelpPlacement(c.caller, preferred, minimum, screen) == c.expected, c.what);
        // Offset screens keep their origin.
        QCOMPARE(HelpPlacement({1024, 0, 400, 300}, preferred, minimum, {1024, 0, 1280, 1024}),
                 QRect(1432, 0, 520, 440));

        AdaptiveDialog d(kTestDialog);
        // In the corner, so that the screen has room beside the dialog and the two frames need not
        // overlap.
        d.move(0, 0);
        ShowAndWait(d);
        Click(d, 40);
        QVERIFY(HelpWindow()->isVisible());
        QVERIFY(!HelpWindow()->frameGeometry().intersects(d.frameGeometry()));
    }

    void escapeClosesIt() {
        AdaptiveDialog d(kTestDialog);
        ShowAndWait(d);
        Click(d, 40);
        QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
        QTest::keyClick(HelpBrowser(), Qt::Key_Escape);
        // Escape hides the window without destroying it, so HelpWindow() can still be dereferenced
        // here; after CloseHelp it is null.
        QVERIFY(!HelpWindow()->isVisible());
        QVERIFY(!CurrentHelp().open);
        Click(d, 40);  // and opens again
        QVERIFY(CurrentHelp().open);
        QVERIFY(HelpWindow()->isVisible());
    }

    void outlivesTheDialogThatOpenedIt() {
        auto d = std::make_unique<AdaptiveDialog>(kTestDialog);
        ShowAndWait(*d);
        Click(*d, 40);
        QVERIFY(HelpWindow()->isWindow());
        // A Qt parent would delete the viewer along with the dialog. The tie is only the transient
        // parent on the native window, which has to be dropped when the dialog hides.
        QCOMPARE(HelpWindow()->parentWidget(), nullptr);
        QCOMPARE(HelpWindow()->windowHandle()->transientParent(), d->windowHandle());
        d->hide();  // no longer a transient of a window that is gone
        QCOMPARE(HelpWindow()->windowHandle()->transientParent(), nullptr);
        d.reset();
        QCoreApplication::processEvents();
        QVERIFY(HelpWindow());
        QVERIFY(HelpWindow()->isVisible());
        QCOMPARE(CurrentHelp().context, 18);
        CloseHelp(kHelpFile);  // the main window's help-quit request
        QCOMPARE(HelpWindow(), nullptr);
    }

    // A key from the window system reaches the viewer, not blocked by the modal caller.
    void usableWhileTheCallerRunsModally() {
        AdaptiveDialog d(kTestDialog);
        // Starts as true, so a handler that never gets as far as the key press also fails the
        // test.
        bool blocked = true;
        // Armed before Run(), which does not return until the dialog is closed; the handler runs
        // inside that modal loop.
        OnNextModal([&](QWidget* w) {
            if (w != &d) {
                FailUnexpectedWindow(w, "the caller");
                return;
            }
            Click(d, 40);
            QWindow* help = HelpWindow()->windowHandle();
            if (QTest::qWaitForWindowExposed(help)) {
                // Sent to the QWindow so that it passes Qt's modal filtering. A key sent to the
                // widget, as in escapeClosesIt, would bypass it and prove nothing here.
                QTest::keyClick(help, Qt::Key_Escape);
                blocked = !QTest::qWaitFor([] { return !HelpWindow()->isVisible(); });
            }
            d.CloseWith(kResultCancel);
        });
        d.Run();
        // Checked after Run(), since a failed QVERIFY2 inside the handler would return before
        // CloseWith and leave the dialog running.
        QVERIFY2(!blocked, "the help window ignored Escape while its caller ran modally");
    }

    void f1OpensTheDialogsHelpContext_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("focus");
        QTest::addColumn<int>("context");  // 0: F1 opens nothing
        QTest::addColumn<QString>("file");
        // Context 99999 has no topic, yet F1 still opens the viewer with it and does not fall back
        // to picture 40's 18.
        QTest::newRow("control 998") << kTestDialog << 11 << 99999 << kHelpFile;
        QTest::newRow("first button with @HELP, not the picture")
            << kHelpButtonDialog << 11 << 87 << kHelpFile;
        QTest::newRow("the button's own help file")
            << kOtherFileDialog << 11 << 5 << QString("KBioInfo.HLP");
        QTest::newRow("no help") << kNoHelpDialog << 101 << 0 << QString();
    }
    void f1OpensTheDialogsHelpContext() {
        QFETCH(int, dialog);
        QFETCH(int, focus);
        QFETCH(int, context);
        QFETCH(QString, file);
        AdaptiveDialog d(dialog);
        ShowAndWait(d);
        // The key goes to a control, not the dialog, so F1 has to work from wherever the focus is.
        QTest::keyClick(d.Control(focus), Qt::Key_F1);
        QCOMPARE(CurrentHelp().open, context != 0);
        QCOMPARE(CurrentHelp().context, context);
        if (context != 0) {
            QCOMPARE(CurrentHelp().helpFile, file);
            CloseHelp(file);
        }
    }

    // The viewer at context 87, into KAVRA_SCREENSHOT_DIR when it is set
    // (docs/screenshots/help_viewer.png).
    void screenshot() {
        // Removed when the test ends, so a run without the variable leaves no picture behind.
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        AdaptiveDialog d(kHelpButtonDialog);
        d.move(0, 0);
        ShowAndWait(d);
        Click(d, 5);
        QVERIFY(QTest::qWaitForWindowExposed(HelpWindow()));
        QVERIFY(RenderToPng(*HelpWindow(), folder + "/help_viewer.png"));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
