/*
 * Brings the window program up, runs its event loop and takes it down again. The constructor works
 * in a fixed order: the setup is loaded first, the computation is made from it and handed to the
 * definitions, and the main window comes last, on a state that refers to both. At the end the
 * window goes first, and then the printer font it left in the setup is written.
 */
#include "ecology/window/gui.h"

#include <QApplication>
#include <QTimer>

#include "common/core/file_io.h"
#include "common/core/program_folders.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/message_box.h"
#include "common/ui/quiet_runtime_folder.h"
#include "common/ui/user_folders.h"
#include "common/ui/wait_cursor.h"
#include "ecology/model/user_definitions_file.h"
#include "ecology/window/definitions_bar.h"
#include "ecology/window/main_menu.h"
#include "ecology/window/window_texts.h"

namespace biobench {

// The state takes references to definitions_ and setup_, which are declared before it. Its
// settings path is worked out here because loading the setup below already needs that folder.
WindowProgram::WindowProgram(const std::filesystem::path& programDirectory,
                             const std::optional<std::string>& file)
    : state_{definitions_, setup_,
             core::SettingsFolder(programDirectory, ui::UserFolders()) / kSettingsFile} {
    state_.programDirectory = programDirectory;
    LoadProgramSetup(programDirectory, setup_, state_.settingsPath.parent_path(),
                     ui::UserFolders());
    // The missing library is only reported; start-up goes on after the message.
    if (!setup_.library.IsBound()) {
        ui::ShowMessage(nullptr, Text(kTextRamLibraryMissing), Text(kCaptionSystemError),
                        ui::Buttons::Ok, ui::Icon::Stop);
    }
    ui::DialogEnvironment environment = ui::Environment();
    environment.variant = ui::AdaptVariant::Ecology;
    environment.adapt = ui::EffectiveAdaptFlag(setup_.adapt, ui::AdaptVariant::Ecology,
                                               ui::OperatingSystemVersion());
    environment.helpFile = kManualHelpFile;
    ui::SetEnvironment(environment);

    // The definitions get a plain pointer. The computation is declared before them and so is
    // destroyed after them, which keeps the pointer valid for their whole life.
    computation_ = std::make_unique<ecology::EcoComputation>(setup_.Computation());
    definitions_.SetComputation(computation_.get());
    // A named file is loaded through the bar of the main window, so the window must exist first,
    // and the predefined set is in place in case the load fails.
    if (file) {
        definitions_.CreatePredefinedSet();
        menu_ = std::make_unique<MainMenu>(state_);
        (void)menu_->Bar().LoadFile(QString::fromStdString(*file));
        return;
    }
    bool fromFile = false;
    {
        // A missing or damaged "KAVRABIO.KAV" gives the predefined set, silently.
        ui::WaitCursor wait;
        fromFile = ecology::LoadUserDefinitionsOrPredefined(ecology::kDefaultUserDefinitionsFile,
                                                            setup_.streamOptions, definitions_);
    }
    menu_ = std::make_unique<MainMenu>(state_);
    if (fromFile)
        menu_->Bar().ShowFileName(ecology::kDefaultUserDefinitionsFile);
}

WindowProgram::~WindowProgram() {
    menu_.reset();  // closes the help files
    (void)ecology::WritePrinterFont(state_.settingsPath, setup_.printerFont);
}

int RunGui(int argc, char** argv, const std::optional<std::string>& file) {
    ui::QuietRuntimeFolderWarning();
    QApplication app(argc, argv);
    QApplication::setApplicationName("KAVRABIO");
    QGuiApplication::setDesktopFileName("org.kavra.kavrabio");
    // Declared after the application object, so that the windows are destroyed while it still
    // exists.
    WindowProgram program(core::ProgramDirectory(), file);
    MainMenu& menu = program.Menu();
    QObject::connect(&menu, &QDialog::finished, &app, &QApplication::quit);
    menu.show();
    // The zero timer fires only once the event loop runs, after the main window has been shown.
    QTimer::singleShot(0, &menu, [&menu] { menu.ShowOpeningScreen(); });
    app.exec();
    return 0;
}

}  // namespace biobench
