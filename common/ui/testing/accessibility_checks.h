// What a screen-reader or keyboard user meets in a dialog, read through Qt's
// accessibility interfaces (the tree a screen reader gets, without the bus): a control
// that takes the focus without a name, a name with a mnemonic's "&", two controls of one
// name and role, a press no key reaches (neither Tab nor a shortcut), two buttons with
// one mnemonic, a text button without one, a dialog without a name, groups (frames with
// their controls) read in another order than Tab reaches them, a text split over two
// controls announced by its first part, a button of one text without the context its
// namesakes have; and a dialog that does not fit the available area of a 1366 x 768
// screen with a task bar.
#pragma once

#include <QString>
#include <QStringList>

#include "common/ui/dialog_environment.h"
#include "common/ui/dialog_list.h"

class QWidget;

namespace ui::testing {

// The faults of one dialog, shown; each begins with `where`.
[[nodiscard]] QStringList AccessibilityFaults(QWidget& dialog, const QString& where);

// Every dialog of the list built on the 1366 x 768 screen, adapted as the program would
// (`base` gives its variant), and shown in turn.
[[nodiscard]] QStringList EveryDialogsAccessibilityFaults(const DialogList& list,
                                                          const DialogEnvironment& base);

}  // namespace ui::testing
