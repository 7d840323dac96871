// The window program of kavrabio: start-up in order (settings, constants and the RAM
// library, reported when missing; the user definitions of the current directory), the
// main window and its message loop; at the end the help files close and the printer
// font is written back.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/window/window_state.h"

namespace biobench {

class MainMenu;

// Everything the window program holds while it runs.
class WindowProgram {
  public:
    // Reads from `programDirectory` (settings, constants, RAM library; the settings
    // from the user's folder for an installed program) and the user definitions `file`,
    // else "KAVRABIO.KAV" from the current directory, and builds the main window. A
    // named file that cannot be read is reported and the predefined set is used; a
    // missing or damaged "KAVRABIO.KAV" gives it silently. Needs a QApplication.
    explicit WindowProgram(const std::filesystem::path& programDirectory,
                           const std::optional<std::string>& file = {});
    ~WindowProgram();
    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    [[nodiscard]] MainMenu& Menu() const { return *menu_; }
    [[nodiscard]] WindowState& State() { return state_; }

  private:
    ProgramSetup setup_;
    std::unique_ptr<ecology::EcoComputation> computation_;
    ecology::EcoDefinitions definitions_;
    WindowState state_;
    std::unique_ptr<MainMenu> menu_;
};

int RunGui(int argc, char** argv, const std::optional<std::string>& file = {});

}  // namespace biobench
