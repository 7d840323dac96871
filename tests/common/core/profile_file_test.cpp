/*
 * Parses settings text in memory, looks values up, changes them and checks the text that Text()
 * gives back. Lookups ignore case, while edits keep the other lines and their order.
 */
#include "common/core/profile_file.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileFile, SectionsAndKeysAreCaseInsensitive) {
    core::ProfileFile p;
    p.Parse("; comment\r\n[Screen]\r\nAdapt = 1\r\n[model]\nDEFINE=0\nRecalc=abc\nNeg=-12x\n");
    // The fallback is for a missing section or key. A value that is there but not a number gives
    // 0, not the fallback 5, and "-12x" is read up to the first character that does not fit.
    struct Case {
        const char* section;
        const char* key;
        int fallback;
        int expected;
    } cases[] = {
        {"SCREEN", "adapt", 0, 1}, {"MODEL", "Define", 1, 0},  {"Model", "Recalc", 5, 0},
        {"Model", "neg", 0, -12},  {"Model", "Missing", 7, 7}, {"None", "Adapt", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(p.GetInt(c.section, c.key, c.fallback), c.expected);
    }
    EXPECT_EQ(p.GetString("screen", "ADAPT", ""), "1");
}

TEST(ProfileFile, SetKeepsOtherLines) {
    core::ProfileFile p;
    p.Parse("; keep me\n[Printer]\nFont=Arial\n\n[Other]\nx=1\n");
    p.SetString("printer", "font", "Times");
    p.SetInt("Printer", "Size", 10);
    p.SetInt("New", "k", 2);
    // Size goes directly below Font, ahead of the blank line, and the new section goes to the end.
    EXPECT_EQ(p.Text(), "; keep me\n[Printer]\nFont=Times\nSize=10\n\n[Other]\nx=1\n[New]\nk=2\n");
}

TEST(ProfileFile, MissingFileGivesDefaults) {
    core::ProfileFile p;
    EXPECT_FALSE(p.Load("/nonexistent/kavra.INI"));
    EXPECT_EQ(p.GetInt("Screen", "Adapt", 1), 1);
}

}  // namespace

namespace {

// Inputs found by fuzzing: writing back what was read and reading it again must agree.
TEST(ProfileFile, WrittenTextReadsBackTheSame) {
    for (const char* text : {"\r\r\n", "\n\n\r\r\r\r\n\n", "[a\nk=\r", "=\n[]\n=x"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        core::ProfileFile p;
        p.Parse(text);
        core::ProfileFile again;
        again.Parse(p.Text());
        // Compares the two written texts, not the input, whose line ends may change in the first
        // pass.
        EXPECT_EQ(again.Text(), p.Text());
    }
}

}  // namespace
