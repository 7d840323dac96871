/*
 * Builds everything the window program works on as locals of one function, opens the main step
 * menu over it and runs the Qt event loop. The settings are read first, because they feed the
 * dialog environment and decide how the selections file is loaded. Model values, objects,
 * calculator and MCA model follow in order of dependence. The menu reaches them through a
 * WorkbenchState and is declared last, so it is destroyed before them.
 */
#include "planning/workbench/gui.h"

#include <QApplication>

#include "common/core/file_io.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/engine/calculator.h"
#include "planning/engine/model_values.h"
#include "planning/engine/year_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "planning/workbench/main_step_menu.h"
#include "planning/workbench/program_settings.h"
#include "planning/workbench/workbench_state.h"
#include "planning/workbench/workbench_texts.h"

namespace workbench {

int RunGui(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KAVRATRV");

    const ProgramSettings settings =
        ReadProgramSettings(SettingsPath(), ui::OperatingSystemVersion());
    ui::DialogEnvironment environment;
    environment.variant = ui::AdaptVariant::Planning;
    environment.adapt = settings.adapt;
    environment.helpFile = kHelpFile;
    ui::SetEnvironment(environment);

    // The model values beside the program; a damaged file is reported and the built-in
    // values stay in force.
    engine::ModelValues values;
    const engine::ModelValuesFileStatus valuesStatus =
        engine::LoadModelValues(values, core::ProgramDirectory() / "TERVIK.VAL");
    // A failure here only shows a message and start-up goes on, whereas the headless run ends at
    // the same point.
    if (valuesStatus.Failed()) {
        ui::ShowMessage(nullptr, QString::fromStdString(valuesStatus.message),
                        Text(kCaptionErrorMessage), ui::Buttons::Ok, ui::Icon::Stop);
    }

    planning::PlanningObjects objects;
    engine::Calculator calculator(values, objects, engine::HydrologyYearFiles::Load());
    // The objects receive the calculator's bare address, so the calculator has to stay in place
    // while they are in use.
    objects.SetCalculator(&calculator);
    mca::McaModel mcaModel = mca::McaModel::BuildDefaultModel();
    mca::McaFileSection mcaSection(mcaModel);
    {
        // A missing or damaged "TERVIK.TRV" gives the predefined objects, silently.
        ui::WaitCursor wait;
        (void)planning::LoadUserSelectionsOrPredefined(
            std::string(planning::kDefaultUserSelectionsFile), objects, mcaSection,
            settings.modelDefinition);
    }

    WorkbenchState state{objects, mcaSection, settings, &mcaModel};
    MainStepMenu menu(state);
    // Finishing the menu, with whatever result code, ends the event loop below.
    QObject::connect(&menu, &QDialog::finished, &app, &QApplication::quit);
    menu.show();
    app.exec();
    return 0;
}

}  // namespace workbench
