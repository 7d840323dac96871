/*
 * Builds every dialog of the resources in turn and measures the live widgets, once for size and
 * containment on several screens and once for room for their texts. Both checks use QVERIFY2 and
 * QCOMPARE, which return from the function on failure, so the first mismatch ends the check and
 * `where` has to name the spot.
 */
#include "common/ui/testing/layout_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/data_table.h"
#include "common/ui/resources.h"

namespace ui::testing {

void CheckEveryDialogAdapts(const DialogEnvironment& base) {
    struct Screen {
        const char* name;
        ScreenMetrics metrics;
        bool adapt;
        int num, den;
    };
    // Designed sizes are multiplied by num and then divided by den in integers: a width of 300
    // must become 375 at 25/20 and 342 at 32/28. The last row expects the designed size even on a
    // large screen.
    const QList<Screen> screens{{"640x480", {640, 480, false}, true, 20, 20},
                                {"800x600", {800, 600, false}, true, 25, 20},
                                {"1024x768 large fonts", {1024, 768, true}, true, 32, 28},
                                {"no adaptation", {1920, 1080, false}, false, 1, 1}};
    for (const Screen& screen : screens) {
        DialogEnvironment env = base;
        env.adapt = screen.adapt;
        env.screen = screen.metrics;
        SetEnvironment(env);
        for (const int n : DialogLayoutNumbers()) {
            AdaptiveDialog d(n);
            const QString where = QString("%1, dialog %2").arg(screen.name).arg(n);
            QVERIFY2(d.HasLayout(), qPrintable(where));
            QCOMPARE(d.width(), d.Layout().width * screen.num / screen.den);
            QCOMPARE(d.height(), d.Layout().height * screen.num / screen.den);
            for (const ControlLayout& c : d.Layout().controls) {
                QVERIFY2(d.rect().contains(d.ControlRect(c.id)),
                         qPrintable(where + QString(", control %1").arg(c.id)));
            }
        }
    }
    // The loop leaves its last screen in force, so the caller's environment is set again for what
    // follows.
    SetEnvironment(base);
}

// Sets no environment itself: the dialogs are built under the one in force, so the caller chooses
// the size at which the texts are measured.
void CheckTextsFitTheirControls() {
    for (const int n : DialogLayoutNumbers()) {
        AdaptiveDialog d(n);
        for (const ControlLayout& c : d.Layout().controls) {
            const QString where = QString("dialog %1, control %2").arg(n).arg(c.id);
            QWidget* w = d.Control(c.id);
            const QFontMetrics fm(w->font());
            // Radios and check boxes need their indicator beside the text: the style's own
            // size for the control says what it takes.
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
                // The '&' only marks the mnemonic and is not drawn, so it is not measured. A
                // caption 50 pixels wide needs a button of at least 56.
                const int needed = (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b))
                                       ? b->sizeHint().width()
                                       : fm.horizontalAdvance(QString(b->text()).remove('&')) + 6;
                QVERIFY2(needed <= w->width(),
                         qPrintable(where +
                                    QString(" text cut (%1 of %2)").arg(w->width()).arg(needed)));
            }
            // A picture button's tip names what it does, not only its mnemonic letter.
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
                QVERIFY2(b->toolTip().size() > 1, qPrintable(where + " tip: " + b->toolTip()));
            if (auto* g = qobject_cast<QGroupBox*>(w)) {
                QVERIFY2(fm.horizontalAdvance(g->title()) + 8 <= w->width(),
                         qPrintable(where + " title cut"));
            }
            // Wrapping labels are left out, as their text may take several lines and its one-line
            // width decides nothing.
            if (auto* l = qobject_cast<QLabel*>(w);
                l && l->pixmap().isNull() && !l->text().isEmpty() && !l->wordWrap()) {
                QVERIFY2(fm.horizontalAdvance(l->text()) <= w->width(),
                         qPrintable(where + " label cut"));
            }
            if (auto* grid = qobject_cast<DataTable*>(w)) {
                // Titles are measured in the header's own font, which can differ from the grid's.
                const QFontMetrics head(grid->horizontalHeader()->font());
                for (int col = 0; col < grid->ColumnCount(); ++col) {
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

}  // namespace ui::testing
