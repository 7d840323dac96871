/*
 * Builds the dialogs one after another under a chosen environment and measures the widgets that
 * result, or draws them into PNG files. One group of checks goes by the layout numbers of the
 * resources, the other by the makers of a program's dialog list, which also bring the bindings.
 * Screen size and adaptation reach a dialog through the shared environment, so a check sets it
 * before it builds dialogs and then sets `base` again. The Check functions report through QTest
 * macros, which leave the function they stand in at the first failure; the others go on and return
 * a list of faults.
 */
#include "common/ui/testing/layout_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <QDir>
#include <QSet>

#include <algorithm>
#include <utility>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/data_table.h"
#include "common/ui/help_viewer.h"
#include "common/ui/message_box.h"
#include "common/ui/resources.h"
#include "common/ui/testing/dialog_testing.h"

namespace ui::testing {

namespace {

// A screen to test with and the factor, num / den, by which a dialog's designed size must grow on
// it.
struct Screen {
    const char* name;
    ScreenMetrics metrics;
    bool adapt;
    // Kept as a fraction so that the expected size comes from whole numbers, multiplied before
    // dividing: a width of 301 at 29/20 gives 8729 / 20 = 436.
    int num, den;
};

// One factor for both directions; with a task bar, the height it leaves less a title bar.
const QList<Screen>& Screens() {
    // The tighter direction sets the factor: 1920 is 3 times 640 but 1080 only 2.25 times 480,
    // hence 45/20. With the task bar, 29/20 of 480 is 696, which leaves 32 of the 728 usable
    // pixels.
    static const QList<Screen> screens{
        {"640x480", {640, 480, false}, true, 20, 20},
        {"800x600", {800, 600, false}, true, 25, 20},
        {"1024x768 large fonts", {1024, 768, true}, true, 32, 28},
        {"1366x768 with a task bar", {1366, 768, false, 1366, 728}, true, 29, 20},
        {"1920x1080", {1920, 1080, false}, true, 45, 20},
        {"no adaptation", {1920, 1080, false}, false, 1, 1}};
    return screens;
}

// Changes only the adaptation and the screen in a copy of `base`, so the variant and the other
// settings stay the program's. It must run before the dialogs it is meant for are built.
void UseScreen(const DialogEnvironment& base, const Screen& screen) {
    DialogEnvironment env = base;
    env.adapt = screen.adapt;
    env.screen = screen.metrics;
    SetEnvironment(env);
}

// The width a push button draws its text in: inside its frame (and default indicator).
int ButtonTextWidth(QAbstractButton& b) {
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    // A style may keep space around such a button for the default indicator, which narrows the
    // contents; without the flag the room would come out too wide.
    if (auto* push = qobject_cast<QPushButton*>(&b);
        push && (push->autoDefault() || push->isDefault()))
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b).width();
}

// Returns at the first text that is cut, so a dialog reports one fault at a time. The failure ends
// only this function: a caller with more dialogs to go has to ask QTest::currentTestFailed().
void CheckTextsOf(AdaptiveDialog& d, const QString& place) {
    for (const ControlLayout& c : d.Layout().controls) {
        const QString where = QString("%1, control %2").arg(place).arg(c.id);
        QWidget* w = d.Control(c.id);
        // Widths are taken in the control's own font, which may differ from the dialog's.
        const QFontMetrics fm(w->font());
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            // Radios and check boxes need their indicator beside the text: the style's own
            // size for the control says what it takes. A push button draws its text inside
            // its frame and margins.
            const bool indicator = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
            // A picture beside the text takes its width and a gap.
            const int picture = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            // The mnemonic mark is not drawn, so "&Save" is measured as "Save". The text is copied
            // first because remove() changes the string it is called on.
            const int needed = indicator
                                   ? b->sizeHint().width()
                                   : fm.horizontalAdvance(QString(b->text()).remove('&')) + picture;
            // The two cases must not be mixed: a size hint covers the whole control and is held
            // against its full width, a bare text width only against the inside of the frame. A
            // text of 60 with a 16 pixel icon needs 60 + 16 + 4 = 80, so a room of 80 passes and
            // 79 fails.
            const int room = indicator ? w->width() : ButtonTextWidth(*b);
            QVERIFY2(
                needed <= room,
                qPrintable(
                    where +
                    QString(" text \"%1\" cut (%2 of %3)").arg(b->text()).arg(room).arg(needed)));
        }
        // A picture button's tip names what it does, not only its mnemonic letter.
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            QVERIFY2(b->toolTip().size() > 1, qPrintable(where + " tip: " + b->toolTip()));
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The 8 pixels allow for the frame's line beside the title, which must not use the
            // whole width.
            QVERIFY2(fm.horizontalAdvance(g->title()) + 8 <= w->width(),
                     qPrintable(where + " title cut: " + g->title()));
        }
        // A label that wraps may be wider than one line, and one that shows a picture has no text
        // to measure; both are left out.
        if (auto* l = qobject_cast<QLabel*>(w);
            l && l->pixmap().isNull() && !l->text().isEmpty() && !l->wordWrap()) {
            QVERIFY2(fm.horizontalAdvance(l->text()) <= w->width(),
                     qPrintable(where + " label cut: " + l->text()));
        }
        if (auto* grid = qobject_cast<QTableView*>(w)) {
            // Titles are drawn in the header's font, not in that of the cells.
            const QFontMetrics head(grid->horizontalHeader()->font());
            for (int col = 0; col < grid->model()->columnCount(); ++col) {
                // A hidden column has a width of 0 and would count as cut.
                if (grid->isColumnHidden(col))
                    continue;
                const QString title =
                    grid->model()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
                // With 4 pixels of margin, a title 56 wide needs a column of at least 60.
                QVERIFY2(head.horizontalAdvance(title) + 4 <= grid->columnWidth(col),
                         qPrintable(where + " column title cut: " + title));
            }
        }
    }
}

}  // namespace

// Expects the exact scaled size, not just one that fits, and then that no control sticks out of
// it.
void CheckEveryDialogAdapts(const DialogEnvironment& base) {
    for (const Screen& screen : Screens()) {
        UseScreen(base, screen);
        for (const int n : DialogLayoutNumbers()) {
            AdaptiveDialog d(n);
            const QString where = QString("%1, dialog %2").arg(screen.name).arg(n);
            // Comes first because the sizes and controls below are read from the layout.
            QVERIFY2(d.HasLayout(), qPrintable(where));
            QCOMPARE(d.width(), d.Layout().width * screen.num / screen.den);
            QCOMPARE(d.height(), d.Layout().height * screen.num / screen.den);
            for (const ControlLayout& c : d.Layout().controls) {
                // The whole rectangle of the control must lie inside; touching the dialog's edge
                // is allowed.
                QVERIFY2(d.rect().contains(d.ControlRect(c.id)),
                         qPrintable(where + QString(", control %1").arg(c.id)));
            }
        }
    }
    SetEnvironment(base);
}

// Without `adaptedToo` only the last entry of Screens(), the one without adaptation, is left to
// check.
void CheckTextsFitTheirControls(const DialogEnvironment& base, bool adaptedToo) {
    for (const Screen& screen : Screens()) {
        if (!adaptedToo && screen.adapt)
            continue;
        UseScreen(base, screen);
        for (const int n : DialogLayoutNumbers()) {
            AdaptiveDialog d(n);
            CheckTextsOf(d, QString("%1, dialog %2").arg(screen.name).arg(n));
            // Leaves the loops by break instead of return, so that the environment is set back
            // below after a failure too.
            if (QTest::currentTestFailed())
                break;
        }
        if (QTest::currentTestFailed())
            break;
    }
    SetEnvironment(base);
}

// Checks the list both ways: each entry must build cleanly, and each layout of the resources must
// have an entry.
QStringList DialogListFaults(const DialogList& list) {
    QStringList faults;
    QString building;
    // The handler holds references to `faults` and `building`, so a mistake found while an entry
    // is being made is filed under that entry's name.
    const BindingFailureHandler before = SetBindingFailureHandler(
        [&](const std::string& message) { faults << building + ": " + message.c_str(); });
    QSet<int> built;
    QSet<QString> names;
    for (const DialogMaker& maker : list) {
        building = QString::fromStdString(maker.name);
        // A repeated name is noted but its dialog is still built, so its other faults and its
        // layout number are not lost.
        if (names.contains(building))
            faults << building + ": the name is given twice";
        names.insert(building);
        const std::unique_ptr<AdaptiveDialog> d = maker.make();
        if (!d->HasLayout())
            faults << building + ": " + d->LayoutError().c_str();
        built.insert(d->DialogId());
    }
    // Must happen before the return: the handler refers to local variables that end with this
    // function.
    SetBindingFailureHandler(before);
    // Several entries may build the same layout; only a number that none of them built is a fault.
    for (const int n : DialogLayoutNumbers()) {
        if (!built.contains(n))
            faults << QString("dialog %1 is built by no entry of the list").arg(n);
    }
    return faults;
}

// Each dialog goes through the same round: F1 first, then a click on each control with a help
// context, then the help files are closed for the next dialog.
void CheckEveryDialogsHelp(const DialogList& list) {
    QSet<QString> files;
    int opened = 0;
    for (const DialogMaker& maker : list) {
        const std::unique_ptr<AdaptiveDialog> d = maker.make();
        const QString name = QString::fromStdString(maker.name);
        ShowAndWait(*d);
        QTest::keyClick(d.get(), Qt::Key_F1);
        HelpState help = CurrentHelp();
        // Closed help passes here; whether it ought to have opened is settled below, once the
        // dialog's contexts are known.
        QVERIFY2(!help.open || help.topicFound,
                 qPrintable(QString("%1, F1: context %2").arg(name).arg(help.context)));
        // A window with a help context (control 998, or a button that opens help)
        // answers F1 with it.
        bool hasContext = d->Rules(998).helpContext.has_value();
        for (const ControlLayout& c : d->Layout().controls) {
            // A context on another kind of control does not oblige F1 to answer, though that
            // control is still clicked below.
            hasContext = hasContext ||
                         ((c.kind == ControlKind::Button || c.kind == ControlKind::PictureButton) &&
                          c.rules.helpContext);
        }
        QVERIFY2(help.open || !hasContext, qPrintable(name + ": F1 opens no help"));
        opened += help.open ? 1 : 0;
        for (const ControlLayout& c : d->Layout().controls) {
            if (!c.rules.helpContext)
                continue;
            const QString where = QString("%1, control %2").arg(name).arg(c.id);
            Click(*d, c.id);
            help = CurrentHelp();
            // Help from F1 or from the control before may still be open, so an open window proves
            // nothing until its context matches this control's.
            QVERIFY2(help.open && help.context == *c.rules.helpContext, qPrintable(where));
            QVERIFY2(help.topicFound, qPrintable(where));
            // A control that names no help file of its own uses the program's.
            QCOMPARE(help.helpFile,
                     QString::fromStdString(c.rules.helpFile.empty() ? Environment().helpFile
                                                                     : c.rules.helpFile));
            files.insert(help.helpFile);
        }
        // F1 may have opened the program's file though no control did, so it is closed as well.
        // Help left open would make the next dialog's F1 seem to work.
        files.insert(QString::fromStdString(Environment().helpFile));
        for (const QString& file : files)
            CloseHelp(file);
    }
    // Guards against an empty pass: with no context anywhere, or an empty list, the checks above
    // would all hold.
    QVERIFY2(opened > 0, "F1 opened no help at all");
}

QStringList RenderEveryDialog(const DialogList& list, const QString& folder,
                              const QString& prefix) {
    QStringList failed;
    QDir().mkpath(folder);
    for (const DialogMaker& maker : list) {
        const std::unique_ptr<AdaptiveDialog> d = maker.make();
        // With folder "out", prefix "P-", dialog 120 and the name "Cases" this gives
        // out/P-120-Cases.png.
        const QString file = QString("%1/%2%3-%4.png")
                                 .arg(folder, prefix)
                                 .arg(d->DialogId())
                                 .arg(QString::fromStdString(maker.name));
        if (!RenderToPng(*d, file))
            failed << file;
    }
    return failed;
}

// A dialog that is too large is reported and still drawn, so that the picture shows what is lost.
QStringList RenderOnScreens(const DialogList& list, const QSet<int>& ids,
                            const DialogEnvironment& base, const QString& folder,
                            const QString& prefix) {
    constexpr int kTaskBar = 40;
    const QList<QSize> screens{{1024, 768}, {1366, 768}, {1920, 1080}};
    QStringList faults;
    QDir().mkpath(folder);
    for (const QSize& size : screens) {
        DialogEnvironment env = base;
        env.adapt = true;
        // The last two numbers are the area a window may use: for 1366 x 768 that is 1366 x 728.
        env.screen = {size.width(), size.height(), false, size.width(), size.height() - kTaskBar};
        SetEnvironment(env);
        for (const DialogMaker& maker : list) {
            const std::unique_ptr<AdaptiveDialog> d = maker.make();
            // The number is known only from the built dialog, so each one is made before it can be
            // passed over.
            if (!ids.contains(d->DialogId()))
                continue;
            const QString name = QString("%1%2-%3-%4x%5")
                                     .arg(prefix)
                                     .arg(d->DialogId())
                                     .arg(QString::fromStdString(maker.name))
                                     .arg(size.width())
                                     .arg(size.height());
            ShowAndWait(*d);
            const QPixmap shown = d->grab();
            d->hide();
            // The grab holds the dialog without its window frame, so the title bar's height is
            // added by hand.
            const int framed = shown.height() + kTitleBarHeight;
            // On a 768 high screen 728 is the limit with the title bar: 728 fits, 729 is a fault.
            if (shown.width() > size.width() || framed > size.height() - kTaskBar) {
                faults << QString("%1: %2 x %3 with its title bar")
                              .arg(name)
                              .arg(shown.width())
                              .arg(framed);
            }
            // The screen: the desktop, the dialog centred in the area above the task bar
            // under its title bar, and the task bar.
            QImage screen(size, QImage::Format_RGB32);
            // A new QImage has undefined contents, so the whole picture is filled first.
            screen.fill(QColor(58, 110, 165));
            QPainter p(&screen);
            const int x = (size.width() - shown.width()) / 2;
            // A dialog that is too tall starts at the top instead of above it: with 800 framed on
            // 768, (728 - 800) / 2 = -36 becomes 0, and its title bar stays visible.
            const int y = std::max(0, (size.height() - kTaskBar - framed) / 2);
            p.fillRect(x, y, shown.width(), kTitleBarHeight, QColor(40, 40, 90));
            p.setPen(Qt::white);
            p.drawText(QRect(x + 8, y, shown.width() - 16, kTitleBarHeight), Qt::AlignVCenter,
                       d->windowTitle());
            p.drawPixmap(x, y + kTitleBarHeight, shown);
            // Drawn last, so that it covers the lower end of a dialog that is too tall, as a real
            // task bar would.
            p.fillRect(0, size.height() - kTaskBar, size.width(), kTaskBar, QColor(30, 30, 30));
            // The painter must let go of the image before it is saved.
            p.end();
            if (!screen.save(folder + "/" + name + ".png", "PNG"))
                faults << folder + "/" + name + ".png: not written";
        }
    }
    SetEnvironment(base);
    return faults;
}

// Works in three steps: the raw resource files, the captions of the parsed layouts, and the
// default captions.
void CheckMessageTexts() {
    int files = 0;
    for (QDirIterator it(":/", QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        // The walk also yields folders and resources of other kinds; only files below these four
        // folders hold texts to check.
        if (!path.contains(QRegularExpression("^:/(dialogs|grids|strings|texts)/")) ||
            !it.fileInfo().isFile())
            continue;
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY2(!lines[i].contains("''"),
                     qPrintable(QString("%1:%2: %3").arg(path).arg(i + 1).arg(lines[i])));
        }
        ++files;
    }
    // If the resources were not linked in or the folders renamed, the loop would find nothing and
    // pass.
    QVERIFY2(files > 0, "no resource texts to check");
    // @MBOX names its caption (an @MSG has none and takes its kind's default).
    for (const int n : DialogLayoutNumbers()) {
        AdaptiveDialog d(n);
        for (const ControlLayout& c : d.Layout().controls) {
            // The parsed rule does not say here which of the two forms it came from, so the
            // layout's own text is searched for the macro.
            if (c.rules.message && c.extension.find("@MBOX(") != std::string::npos) {
                QVERIFY2(!c.rules.message->caption.empty(),
                         qPrintable(QString("dialog %1, control %2: \"%3\" has no caption")
                                        .arg(n)
                                        .arg(c.id)
                                        .arg(QString::fromStdString(c.rules.message->text))));
            }
        }
    }
    const QString app = QCoreApplication::applicationName();
    // A message without an icon shares the caption of the information kind.
    for (const auto& [icon, caption] :
         {std::pair{Icon::Stop, "Error Message"}, std::pair{Icon::Exclamation, "Warning"},
          std::pair{Icon::Question, "Question"}, std::pair{Icon::Information, "Information"},
          std::pair{Icon::None, "Information"}}) {
        QCOMPARE(DefaultCaption(icon), QString(caption));
        QVERIFY(DefaultCaption(icon) != app);
    }
}

// Looks at the parsed rules only; no dialog is shown and no value is entered.
void CheckNumberFieldsRequired() {
    for (const int n : DialogLayoutNumbers()) {
        AdaptiveDialog d(n);
        for (const ControlLayout& c : d.Layout().controls) {
            const bool number =
                c.kind == ControlKind::RealField || c.kind == ControlKind::IntegerField;
            // The user cannot empty a read-only field, so it need not be required.
            if (number && !c.rules.readOnly) {
                QVERIFY2(c.rules.mandatory,
                         qPrintable(
                             QString("dialog %1, control %2 may be left empty").arg(n).arg(c.id)));
            }
        }
    }
}

}  // namespace ui::testing
