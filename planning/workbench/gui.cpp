#include "planning/workbench/gui.h"

#include <QApplication>

#include "common/ui/dialog_environment.h"
#include "common/ui/wait_cursor.h"
#include "planning/data/planning_objects.h"
#include "planning/data/user_selections_file.h"
#include "planning/mca/mca_file_section.h"
#include "planning/mca/mca_model.h"
#include "planning/workbench/main_step_menu.h"
#include "planning/workbench/program_settings.h"
#include "planning/workbench/workbench_state.h"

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

    planning::PlanningObjects objects;
    mca::McaModel mcaModel;
    mca::McaFileSection mcaSection(mcaModel);
    {
        // A missing or damaged "TERVIK.TRV" gives the predefined objects, silently.
        ui::WaitCursor wait;
        (void)planning::LoadUserSelectionsOrPredefined(
            std::string(planning::kDefaultUserSelectionsFile), objects, mcaSection,
            settings.modelDefinition);
    }

    WorkbenchState state{objects, mcaSection, settings};
    MainStepMenu menu(state);
    QObject::connect(&menu, &QDialog::finished, &app, &QApplication::quit);
    menu.show();
    app.exec();
    return 0;
}

}  // namespace workbench
