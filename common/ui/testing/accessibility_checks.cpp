#include "common/ui/testing/accessibility_checks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QWidget>

#include <algorithm>

#include "common/ui/adaptive_dialog.h"
#include "common/ui/testing/dialog_testing.h"

namespace ui::testing {

namespace {

// The screen the dialogs must fit: 1366 x 768 less a task bar.
constexpr ScreenMetrics kScreen{1366, 768, false, 1366, 728};

QString Describe(QAccessibleInterface* a) {
    QString id;
    if (QObject* o = a->object())
        id = o->objectName();
    return QString("%1 (%2)").arg(id.isEmpty() ? QString("?") : id).arg(int(a->role()));
}

void Walk(QAccessibleInterface* a, QList<QAccessibleInterface*>& out) {
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* child = a->child(i);
        if (!child || child->state().invisible)
            continue;
        out.push_back(child);
        Walk(child, out);
    }
}

bool IsPress(const QString& action) {
    return action == QAccessibleActionInterface::pressAction() ||
           action == QAccessibleActionInterface::toggleAction();
}

// The groups of a dialog are read where Tab first enters them: a frame with its
// controls comes where its first control does, not before or after the whole dialog.
// (A group is a control of the dialog, or a frame with the controls inside it.)
QStringList ReadingOrderFaults(QWidget& dialog, const QList<QAccessibleInterface*>& all,
                               const QString& where) {
    const auto own = [&dialog](QWidget* w) {
        return w && w->objectName().startsWith("control_") && w->window() == &dialog &&
               w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
    };
    const auto group = [&dialog](QWidget* w) {
        while (w->parentWidget() && w->parentWidget() != &dialog)
            w = w->parentWidget();
        return w;
    };
    QList<QWidget*> read;
    for (QAccessibleInterface* a : all) {
        QWidget* w = qobject_cast<QWidget*>(a->object());
        if (own(w) && !read.contains(group(w)))
            read << group(w);
    }
    QList<QWidget*> tabbed;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain()) {
        if (own(w) && !tabbed.contains(group(w)))
            tabbed << group(w);
    }
    for (qsizetype i = 0; i < read.size() && i < tabbed.size(); ++i) {
        if (read[i] != tabbed[i]) {
            const auto told = [](QWidget* w) {
                const QString name = qobject_cast<QGroupBox*>(w)
                                         ? qobject_cast<QGroupBox*>(w)->title()
                                         : w->accessibleName();
                return w->objectName() + " \"" + name + "\"";
            };
            return {where + ", " + told(read[i]) + ": read before " + told(tabbed[i]) +
                    ", which Tab reaches first"};
        }
    }
    return {};
}

// A text the layout splits over two controls ("Change of shipping " over "route") is
// announced whole: a control, or a label's buddy, whose text ends in a blank with a
// label just below that goes on with it (starting under it, or under the buddy) is
// named by both. And a button of one text with others told apart by their context
// ("Set (Rainfall)") has its context too.
QStringList FragmentFaults(QWidget& dialog, const QList<QAccessibleInterface*>& all,
                           const QString& where) {
    QStringList faults;
    const auto rectOf = [&dialog](const QWidget* w) {
        return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
    };
    QList<QLabel*> labels;
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        if (l->isVisible() && !l->text().trimmed().isEmpty())
            labels << l;
    }
    QStringList names;
    for (QAccessibleInterface* a : all) {
        if (a->role() == QAccessible::Button)
            names << a->text(QAccessible::Name);
    }
    for (QAccessibleInterface* a : all) {
        QObject* o = a->object();
        QString text;
        QWidget* named = nullptr;
        QRect r;
        if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            text = b->text();
            named = b;
            r = rectOf(b);
        } else if (auto* l = qobject_cast<QLabel*>(o); l && l->buddy()) {
            text = l->text();
            named = l->buddy();
            r = rectOf(l);
            r.setLeft(std::min(r.left(), rectOf(named).left()));
        }
        if (named && text.endsWith(' ')) {
            for (const QLabel* below : labels) {
                const QRect lr = rectOf(below);
                const int gap = lr.top() - r.bottom();
                if (below == o || gap < -r.height() / 4 || gap > r.height() / 2 ||
                    lr.left() < r.left() - 6 || lr.left() > r.left() + 2 * r.height())
                    continue;
                if (!named->accessibleName().contains(below->text().simplified())) {
                    faults << where + ", " + named->objectName() + ": named \"" +
                                  named->accessibleName() + "\" without \"" +
                                  below->text().simplified() + "\" below it";
                }
            }
        }
        const QString name = a->text(QAccessible::Name);
        if (a->role() == QAccessible::Button && !name.isEmpty() && names.count(name) == 1 &&
            std::any_of(names.begin(), names.end(),
                        [&name](const QString& n) { return n.startsWith(name + " ("); })) {
            faults << where + ", " + Describe(a) + ": \"" + name +
                          "\" without the context its namesakes have";
        }
    }
    return faults;
}

}  // namespace

QStringList AccessibilityFaults(QWidget& dialog, const QString& where) {
    QStringList faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&dialog);
    if (!root)
        return {where + ": no accessible interface"};
    if (root->text(QAccessible::Name).trimmed().isEmpty())
        faults << where + ": the dialog has no name";
    QList<QAccessibleInterface*> all;
    Walk(root, all);
    faults << ReadingOrderFaults(dialog, all, where);
    faults << FragmentFaults(dialog, all, where);
    QMap<QString, QString> seen;  // name and role -> the first control
    QMap<QString, QString> mnemonics;
    QList<QPair<QString, QString>> withoutMnemonic;
    for (QAccessibleInterface* a : all) {
        const QAccessible::State state = a->state();
        const QString name = a->text(QAccessible::Name);
        const QString what = where + ", " + Describe(a);
        bool pressed = false;
        if (QAccessibleActionInterface* act = a->actionInterface()) {
            for (const QString& action : act->actionNames())
                pressed = pressed || IsPress(action);
        }
        const bool control = state.focusable || pressed;
        // The items of a list or grid and the parts of a scroll bar belong to it.
        if (!a->object() || a->object() == a->parent()->object())
            continue;
        if (state.focusable && name.trimmed().isEmpty())
            faults << what + ": takes the focus without a name";
        // A dialog that lies inside this one (a bar over its top) is named too.
        if (a->role() == QAccessible::Dialog && name.trimmed().isEmpty())
            faults << what + ": a part of the dialog without a name";
        if (name.contains('&'))
            faults << what + ": name \"" + name + "\" with an \"&\"";
        // Announced under their frames, two controls of one name in two frames are told
        // apart; one that cannot be used is announced as such.
        if (control && !name.isEmpty() && !state.disabled) {
            const QString group = a->parent() ? a->parent()->text(QAccessible::Name) : QString();
            const QString key = QString("%1/%2/%3").arg(int(a->role())).arg(group, name);
            if (seen.contains(key)) {
                faults << what + ": named \"" + name + "\" like " + seen[key];
            } else {
                seen[key] = Describe(a);
            }
        }
        QAccessibleActionInterface* actions = a->actionInterface();
        if (!actions || state.disabled)
            continue;
        for (const QString& action : actions->actionNames()) {
            if (!IsPress(action))
                continue;
            const QStringList keys = actions->keyBindingsForAction(action);
            if (!state.focusable && keys.isEmpty())
                faults << what + ": \"" + name + "\" is reached by no key";
        }
        if (a->role() == QAccessible::Button) {
            const QStringList keys = actions->keyBindingsForAction(actions->pressAction());
            QString mnemonic;
            for (const QString& k : keys) {
                if (k.startsWith("Alt+"))
                    mnemonic = k;
            }
            if (auto* b = qobject_cast<QAbstractButton*>(a->object()); mnemonic.isEmpty() && b) {
                // A letter of what the button shows, not of the context in its name.
                withoutMnemonic << qMakePair(what, b->text().isEmpty() ? name : b->text());
            } else if (!mnemonic.isEmpty()) {
                if (mnemonics.contains(mnemonic)) {
                    faults << what + ": " + mnemonic + " also presses " + mnemonics[mnemonic];
                } else {
                    mnemonics[mnemonic] = name;
                }
            }
        }
    }
    // A button without a mnemonic while a letter of its text is free.
    for (const auto& [what, name] : withoutMnemonic) {
        for (const QChar ch : name) {
            if (ch.isLetterOrNumber() && !mnemonics.contains("Alt+" + QString(ch.toUpper()))) {
                faults << what + ": button \"" + name + "\" without a mnemonic";
                break;
            }
        }
    }
    const int titleBar = kTitleBarHeight;
    if (dialog.width() > kScreen.availableWidth ||
        dialog.height() + titleBar > kScreen.availableHeight) {
        faults << where + QString(": %1 x %2 (with its title bar) does not fit %3 x %4")
                              .arg(dialog.width())
                              .arg(dialog.height() + titleBar)
                              .arg(kScreen.availableWidth)
                              .arg(kScreen.availableHeight);
    }
    return faults;
}

QStringList EveryDialogsAccessibilityFaults(const DialogList& list, const DialogEnvironment& base) {
    DialogEnvironment env = base;
    env.adapt = EffectiveAdaptFlag(true, base.variant, OperatingSystemVersion());
    env.screen = kScreen;
    SetEnvironment(env);
    QStringList faults;
    for (const DialogMaker& maker : list) {
        const std::unique_ptr<AdaptiveDialog> d = maker.make();
        ShowAndWait(*d);
        faults << AccessibilityFaults(*d, QString::fromStdString(maker.name));
        d->hide();
    }
    SetEnvironment(base);
    return faults;
}

}  // namespace ui::testing
