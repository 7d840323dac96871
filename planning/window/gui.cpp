/*
 * Runs the window program from start-up to the end of its event loop. RunGui prepares the
 * settings, work folder and dialog environment, then builds the model values, planning objects,
 * calculator and MCA model, fills them from the user selections and opens the main step menu on
 * the combined state. These objects are locals of RunGui that refer to one another, so the order
 * of their declarations also sets their lifetimes.
 */
#include "planning/window/gui.h"

#include <QApplication>

#include "common/core/file_io.h"
#include "common/ui/adaptation.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/message_box.h"
#include "common/ui/quiet_runtime_folder.h"
#include "common/ui/user_folders.h"
#include "common/ui/wait_cursor.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"
#include "planning/headless/program_settings.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "planning/window/load_failed_message.h"
#include "planning/window/main_step_menu.h"
#include "planning/window/workbench_state.h"
#include "planning/window/workbench_texts.h"

namespace workbench {

std::filesystem::path LoadStartUserSelections(
    const std::optional<std::string>& file, planning::PlanningObjects& objects,
    planning::McaSection& mca, bool modelDefinition,
    const std::optional<std::filesystem::path>& workFolder) {
    // Without a work folder the empty path leaves a bare file name, which resolves against the
    // current directory.
    const std::filesystem::path defaultFile =
        workFolder.value_or(std::filesystem::path()) / planning::kDefaultUserSelectionsFile;
    const std::filesystem::path path = file ? std::filesystem::path(*file) : defaultFile;
    core::IoStatus status;
    {
        // The block ends the wait cursor before a failure message can open.
        ui::WaitCursor wait;
        status = planning::LoadUserSelectionsOrPredefined(path, objects, mca, modelDefinition);
    }
    if (!status && file)
        ShowLoadFailed(nullptr, status, true);
    return status ? path : std::filesystem::path();
}

int RunGui(int argc, char** argv, const std::optional<std::string>& userSelectionsFile) {
    ui::QuietRuntimeFolderWarning();
    // Has to exist before any widget, including the message box for damaged model values.
    QApplication app(argc, argv);
    QApplication::setApplicationName("KAVRATRV");
    QGuiApplication::setDesktopFileName("org.kavra.kavratrv");  // its entry and icon

    // An installed program keeps its settings and saved work in the user's folders.
    const core::UserFolders userFolders = ui::UserFolders();
    const ProgramSettings settings = ReadProgramSettings(userFolders);
    const std::optional<std::filesystem::path> workFolder =
        core::WorkFolder(core::ProgramDirectory(), userFolders);
    if (workFolder) {
        std::error_code ec;
        // The error code overload does not throw, and the code is not looked at: a folder that
        // cannot be created does not stop the start.
        std::filesystem::create_directories(*workFolder, ec);  // for the file dialogs
    }
    ui::DialogEnvironment environment;
    environment.variant = ui::AdaptVariant::Planning;
    environment.adapt = ui::EffectiveAdaptFlag(settings.adapt, ui::AdaptVariant::Planning,
                                               ui::OperatingSystemVersion());
    environment.helpFile = kHelpFile;
    if (workFolder)
        environment.workFolder = workFolder->string();
    // Set ahead of the first message box and dialog, so that they open under this environment.
    ui::SetEnvironment(environment);

    // The model values beside the program; a damaged file is reported and the built-in
    // values stay in force.
    engine::ModelValues values;
    const engine::ModelValuesFileStatus valuesStatus =
        engine::LoadModelValues(values, ModelValuesFile());
    if (valuesStatus.Failed()) {
        ui::ShowMessage(nullptr, QString::fromStdString(valuesStatus.message),
                        Text(kCaptionErrorMessage), ui::Buttons::Ok, ui::Icon::Stop);
    }

    planning::PlanningObjects objects;
    engine::Calculator calculator(values, objects, engine::HydrologyYearFiles::Load());
    // Objects and calculator refer to each other, so the link back can be made only once both
    // exist; it is in place before the user selections are loaded.
    objects.SetCalculator(&calculator);
    mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection mcaSection(mcaModel);
    const std::filesystem::path loaded = LoadStartUserSelections(
        userSelectionsFile, objects, mcaSection, settings.modelDefinition, workFolder);

    // The state takes the MCA model by address, so the model must outlive it. Being declared
    // later, the state and the menu are destroyed first.
    WorkbenchState state{objects, mcaSection, settings, values, calculator, &mcaModel, loaded};
    MainStepMenu menu(state);
    // The menu is shown without its own loop, so its finished signal is what ends the
    // application's loop.
    QObject::connect(&menu, &QDialog::finished, &app, &QApplication::quit);
    menu.show();
    app.exec();
    return 0;
}

}  // namespace workbench
