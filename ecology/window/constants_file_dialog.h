// The shape of the dialogs that edit a block of constants kept in a file (model
// constants 2900, RAM constants 2300): buttons that run the block's table editors, and
// loading and saving the file. Every case is marked not computed whenever the values
// may have changed: after a read that replaced values (complete or not), and when the
// dialog closes, in any way, after an editor's OK, as well as on its own OK. A failed
// save is reported and leaves the earlier file as it was.
#pragma once

#include <functional>
#include <string>

#include "common/core/file_io.h"
#include "common/ui/adaptive_dialog.h"
#include "common/ui/file_dialogs.h"
#include "ecology/model/constants_file.h"
#include "ecology/window/window_state.h"

namespace biobench {

class ConstantsFileDialog : public ui::AdaptiveDialog {
    Q_OBJECT

  public:
    struct FileRules {
        int loadButton = 0;
        int saveButton = 0;
        ui::FileDialogRequest load;
        ui::FileDialogRequest save;
        std::function<ecology::ConstantsReadStatus(const std::string& path)> read;
        std::function<core::IoStatus(const std::string& path)> write;
        int saveFailedText = 0;  // "%1": the reason
    };

    ConstantsFileDialog(int dialogId, WindowState& state, FileRules rules, QWidget* parent);

    void done(int result) override;

  protected:
    // Control `id` runs the table editor `Editor` on `values`; its OK counts as an edit.
    template <class Editor, class Values>
    void OnEditor(int id, Values& values) {
        OnClick(id, [this, &values] {
            Editor editor(values, this);
            if (editor.Run() == ui::kResultOk && editor.Committed())
                edited_ = true;
        });
    }

    WindowState& state_;

  private:
    void Load();
    void Save();

    FileRules rules_;
    bool edited_ = false;
};

}  // namespace biobench
