/*
 * Checks how the program's settings are read from a folder, by running a table of file texts
 * through ReadProgramSettings. Each row replaces the settings file in one shared scratch folder,
 * then compares both switches with the expected values.
 */
#include "planning/headless/program_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "run_program.h"

namespace workbench_test {
namespace {

TEST(ProgramSettings, KeysAndDefaults) {
    struct Case {
        const char* text;  // null: no settings file
        bool adapt;
        bool define;
    };
    const Case cases[] = {
        {nullptr, true, false},  // no file: the defaults
        {"", true, false},
        {"[Screen]\nAdapt=0\n", false, false},
        {"[screen]\nadapt=2\n", false, false},  // only 1 turns adaptation on
        {"[Screen]\nAdapt=1\n[MODEL]\nDefine=1\n", true, true},
        {"[MODEL]\nDefine=2\n", true, false},
        {"[model]\nDEFINE=1\n", true, true},
        {"[Other]\nAdapt=0\nDefine=1\n", true, false},  // keys of another section
    };
    const ScratchFolder scratch("settings");
    const std::filesystem::path file = scratch.Path() / workbench::kSettingsFile;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : "(no file)");
        // Clears the previous row's file, so a row with null text finds none wherever it stands in
        // the table; removing a missing file is no error.
        std::filesystem::remove(file);
        if (c.text != nullptr)
            std::ofstream(file, std::ios::binary) << c.text;
        const workbench::ProgramSettings s = workbench::ReadProgramSettings(scratch.Path());
        EXPECT_EQ(s.adapt, c.adapt);
        EXPECT_EQ(s.modelDefinition, c.define);
    }
    // The loop builds its path from the constant itself and would pass with any name, so the name
    // users rely on is pinned here.
    EXPECT_STREQ(workbench::kSettingsFile, "kavratrv.INI");
}

}  // namespace
}  // namespace workbench_test
