// The window program's module: it loads by absolute path and has its entry, and the
// shared loader says why when a module or an entry is missing (the module's exports are
// checked by kavratrv_gui_exports).
#include "planning/window/gui_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/cli/module_loader.h"

namespace {

TEST(GuiModule, LoadsAndHasItsEntry) {
    const std::filesystem::path module = KAVRATRV_GUI_MODULE;
    EXPECT_EQ(module.filename(), workbench::kGuiModuleFile);
    const cli::ModuleEntry entry = cli::LoadModuleEntry(module, workbench::kRunGuiSymbol);
    ASSERT_TRUE(entry) << entry.error;
    EXPECT_EQ(entry.error, "");
    EXPECT_NE(entry.As<workbench::RunGuiFunction>(), nullptr);
}

TEST(ModuleLoader, SaysWhyAModuleOrEntryIsMissing) {
    const std::filesystem::path module = KAVRATRV_GUI_MODULE;
    struct Case {
        const char* what;
        std::filesystem::path path;
        std::string symbol;
        std::string inError;
    };
    const Case cases[] = {
        {"relative path", workbench::kGuiModuleFile, workbench::kRunGuiSymbol, "absolute path"},
        {"missing module", module.parent_path() / "no-such-module.so", workbench::kRunGuiSymbol,
         "no-such-module.so"},
        {"not a module", std::filesystem::path(KAVRA_SOURCE_DIR) / "CMakeLists.txt",
         workbench::kRunGuiSymbol, "CMakeLists.txt"},
        // The window code is hidden: workbench::Text(int) is inside, but not exported.
        {"hidden function", module, "_ZN9workbench4TextEi", "has no entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cli::ModuleEntry entry = cli::LoadModuleEntry(c.path, c.symbol);
        EXPECT_FALSE(entry);
        EXPECT_NE(entry.error.find(c.inError), std::string::npos) << entry.error;
        EXPECT_EQ(entry.error.find('\n'), std::string::npos) << entry.error;
    }
}

}  // namespace
