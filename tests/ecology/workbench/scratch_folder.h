// A scratch folder per test, removed afterwards, and file helpers for the tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace biobench::testing {

inline std::filesystem::path ProgramPath() {
    return std::filesystem::path(KAVRA_OUTPUT_DIR) / "kavrabio";
}

class ScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kavrabio_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
               info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // A copy of the program (and, when asked, the RAM library) in its own folder, so
    // files beside it can be arranged.
    std::filesystem::path CopyProgram(bool withLibrary) {
        const auto bin = dir / "bin";
        std::filesystem::create_directories(bin);
        std::filesystem::copy_file(ProgramPath(), bin / "kavrabio");
        if (withLibrary) {
            std::filesystem::copy_file(std::filesystem::path(KAVRA_OUTPUT_DIR) / "librisklib.so",
                                       bin / "librisklib.so");
        }
        return bin / "kavrabio";
    }

    std::filesystem::path dir;
};

}  // namespace biobench::testing
