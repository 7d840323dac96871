#include "ecology/window/ram_input_dialog.h"

#include <filesystem>
#include <system_error>

#include "ecology/model/ram_constants.h"
#include "ecology/window/ram_table_editors.h"
#include "ecology/window/window_texts.h"

namespace biobench {

namespace {

ConstantsFileDialog::FileRules RamConstantsFile(ecology::RamConstants& constants,
                                                const std::filesystem::path& saved) {
    // Saving offers the file the program and the RAM library read at the next start.
    std::error_code ec;
    std::filesystem::create_directories(saved.parent_path(), ec);
    return {RamInputDialog::kLoad,
            RamInputDialog::kSave,
            {Text(kCaptionLoadRamConstants), Text(kTextRamConstantsFiles), "*.RAM", {}},
            {Text(kCaptionSaveRamConstants), Text(kTextRamConstantsFiles), "*.RAM",
             saved.empty() ? QString() : QString::fromStdString(saved.string())},
            [&constants](const std::string& path) {
                return ecology::ReadRamConstants(path, constants);
            },
            [&constants](const std::string& path) {
                return ecology::WriteRamConstants(path, constants);
            },
            kTextRamConstantsSaveFailed};
}

}  // namespace

RamInputDialog::RamInputDialog(WindowState& state, QWidget* parent)
    : ConstantsFileDialog(kDialogId, state,
                          RamConstantsFile(state.setup.ram, state.setup.ramFiles.save), parent) {
    OnEditor<BaseIntensitiesDialog>(kBaseIntensities, state.setup.ram);
    OnEditor<DisturbanceRelationDialog>(kRelations, state.setup.ram);
    OnEditor<PopulationParametersDialog>(kPopulation, state.setup.ram);
    OnEditor<SpeciesDistributionDialog>(kDistribution, state.setup.ram);
    // Only the base intensities feed the program's own computation; the risk library
    // reads the other tables from its file at start-up.
    const QString libraryCopy = Text(kTextRamLibraryCopy);
    for (const int id : {kRelations, kPopulation, kDistribution})
        Control(id)->setToolTip(libraryCopy);
    Control(kSave)->setToolTip(QString("Save RAM constants. ") + libraryCopy);
}

}  // namespace biobench
