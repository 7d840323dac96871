// The window program of kavrabio: start-up in order (settings, constants and the RAM
// library, reported when missing; the user definitions of the current directory), the
// main window and its message loop; at the end the help files close and the printer
// font is written back.
#pragma once

#include <filesystem>
#include <memory>

#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/workbench/program_setup.h"
#include "ecology/workbench/window_state.h"

namespace biobench {

class MainMenu;

// Makes the compiled-in dialogs, grids, texts and pictures available (the window code
// is a static library, whose resources the linker would otherwise drop).
void InitWindowResources();

// Everything the window program holds while it runs.
class WindowProgram {
  public:
    // Reads from `programDirectory` (settings, constants, RAM library) and the user
    // definitions "KAVRABIO.KAV" from the current directory, and builds the main
    // window. Needs a QApplication.
    explicit WindowProgram(const std::filesystem::path& programDirectory);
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

int RunGui(int argc, char** argv);

}  // namespace biobench
