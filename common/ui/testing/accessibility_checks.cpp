#include "common/ui/testing/accessibility_checks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeySequence>
#include <QMap>
#include <QSet>
#include <QWidget>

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

}  // namespace

QStringList AccessibilityFaults(QWidget& dialog, const QString& where) {
    QStringList faults;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&dialog);
    if (!root)
        return {where + ": no accessible interface"};
    QList<QAccessibleInterface*> all;
    Walk(root, all);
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
            if (mnemonic.isEmpty() && qobject_cast<QAbstractButton*>(a->object())) {
                withoutMnemonic << qMakePair(what, name);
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
