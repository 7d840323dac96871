// What every dialog of a program shares: the adaptation settings, the help file, and
// whether the platform's native file dialogs are used. Set once at start-up by the
// program (tests set their own); read by AdaptiveDialog and the dialog helpers.
#pragma once

#include <QFont>

#include <optional>
#include <string>

#include "common/ui/adaptation.h"

namespace ui {

struct DialogEnvironment {
    AdaptVariant variant = AdaptVariant::Planning;
    bool adapt = false;  // after the version rule (EffectiveAdaptFlag)
    // Screen metrics; unset means the primary screen's size, and large fonts when its
    // logical resolution is 120 dpi or more.
    std::optional<ScreenMetrics> screen;
    std::string helpFile;  // e.g. "TRV-HLP.HLP"
    bool nativeDialogs = true;
    // Where file dialogs start when the request names no folder; empty: the current
    // directory.
    std::string workFolder;
};

const DialogEnvironment& Environment();
void SetEnvironment(const DialogEnvironment& environment);

// The font of the dialogs as adapted now; message boxes over them use it too.
QFont DialogFont(const Adaptation& adaptation);

// The screen metrics adaptation uses now (the environment's, else the screen's).
ScreenMetrics CurrentScreenMetrics();

}  // namespace ui
