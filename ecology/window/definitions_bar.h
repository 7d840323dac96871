// The definitions bar (dialog 200): a borderless strip across the top of the main
// window that loads and saves the user definitions (*.KAV) and exits. Its text names
// the definitions file last loaded or saved.
#pragma once

#include <QString>

#include "common/ui/adaptive_dialog.h"
#include "ecology/window/window_state.h"

namespace biobench {

class DefinitionsBar : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 200;
    enum ControlId : int { kFileName = 101, kSave = 102, kLoad = 103, kExit = 104 };

    DefinitionsBar(WindowState& state, QWidget* parent);

    enum class SaveOutcome { Saved, Cancelled, Failed };
    // Asks for a file and writes the definitions; a failed write is reported and an
    // earlier file stays as it was.
    SaveOutcome Save();
    // Asks for a file and reads it; a file that cannot be read is reported and the
    // current definitions stay.
    void Load();
    // Loads a user-definitions file; a damaged one is reported and changes nothing.
    bool LoadFile(const QString& path);
    void ShowFileName(const QString& path);

  signals:
    void ExitRequested();

  private:
    WindowState& state_;
};

}  // namespace biobench
