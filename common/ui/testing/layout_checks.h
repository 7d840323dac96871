// Checks of every dialog layout a program's resources hold, shared by the programs'
// resource tests: each dialog adapts to four screens with every control inside it, and
// at the designed size every caption, label and grid column title is shown in full and
// every picture button has a tip; every message text reads as it should; every dialog
// of the program's list builds with its bindings, and every layout is built by one.
// Failures are reported through QTest, so call them from a test function.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include "common/ui/dialog_environment.h"
#include "common/ui/dialog_list.h"

namespace ui::testing {

// `base` gives the variant (and the rest of the environment) the program runs with.
void CheckEveryDialogAdapts(const DialogEnvironment& base);
// Every caption of a button (inside the style's frame and margins), radio, check box and
// frame, every label and every grid column title shown in full, and every picture button
// with a tip: without adaptation and, with `adaptedToo`, at each screen the dialogs adapt
// to (the dialog font's sizes round differently from the controls').
void CheckTextsFitTheirControls(const DialogEnvironment& base, bool adaptedToo);
// Every text of the resources (layouts, grid configurations, string tables, named
// texts) is free of a doubled apostrophe, the old resource escaping copied literally;
// every field message of a layout carries its caption, so that no refusal box is
// titled with the program's name; and the kinds' default captions are those of
// ui::DefaultCaption.
void CheckMessageTexts();
// Every number field the user can edit is required (@MND): an emptied one is refused
// instead of being read as 0.
void CheckNumberFieldsRequired();

// What is wrong with a program's list of every dialog, each built in turn: a dialog
// without its layout, a binding its layout does not fit (a control it lacks, one of
// another kind), a name given twice, a layout of the resources that no entry builds.
// Empty when the list is sound; binding mistakes are collected here, not failed.
[[nodiscard]] QStringList DialogListFaults(const DialogList& list);

// Every dialog of the list shown in turn: F1 opens a topic its help page has (or
// nothing, where the dialog names no context), and every control with a help context
// opens that topic, in the control's own help file or the program's.
void CheckEveryDialogsHelp(const DialogList& list);

// Renders every dialog of the list into `folder` as NUMBER-NAME.png (`prefix` before
// it); returns the files that could not be written.
[[nodiscard]] QStringList RenderEveryDialog(const DialogList& list, const QString& folder,
                                            const QString& prefix = {});

// The dialogs of the list numbered in `ids`, each as it comes out on the screens people
// have (1024 x 768, 1366 x 768, 1920 x 1080, each with a 40 px task bar), drawn over
// the screen with a title bar into `folder` as PREFIXNUMBER-NAME-WIDTHxHEIGHT.png;
// returns the dialogs that do not fit the area a window may use there, and the files
// that could not be written.
[[nodiscard]] QStringList RenderOnScreens(const DialogList& list, const QSet<int>& ids,
                                          const DialogEnvironment& base, const QString& folder,
                                          const QString& prefix = {});

}  // namespace ui::testing
