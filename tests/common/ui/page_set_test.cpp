// Pages that fill and store themselves: modified is what a page shows against what its
// last fill or save left; saving the modified pages stops at the first refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/page_set.h"

namespace ui {
namespace {

// Pages over strings: the model holds one text per page, the page shows an edited one.
struct Pages {
    std::vector<std::string> model{"a", "b", "c"};
    std::vector<std::string> shown{"", "", ""};
    std::vector<bool> refuses{false, false, false};
    std::vector<int> saves;
    PageSet set;

    Pages() {
        for (int p = 0; p < 3; ++p) {
            const auto k = static_cast<std::size_t>(p);
            set.Add({[this, k] { shown[k] = model[k]; },
                     [this, k, p] {
                         saves.push_back(p);
                         if (refuses[k])
                             return false;
                         model[k] = shown[k];
                         return true;
                     },
                     [this, k] { return shown[k]; }});
        }
        set.FillAll();
    }
};

TEST(PageSet, ModifiedIsComputedFromWhatThePageShows) {
    Pages p;
    EXPECT_FALSE(p.set.AnyModified());
    p.shown[1] = "edited";
    EXPECT_TRUE(p.set.Modified(1));
    EXPECT_FALSE(p.set.Modified(0));
    p.shown[1] = "b";  // typed back: nothing to save
    EXPECT_FALSE(p.set.AnyModified());
    p.shown[2] = "x";
    p.set.Fill(2);  // a refill drops the edit
    EXPECT_FALSE(p.set.Modified(2));
    EXPECT_EQ(p.shown[2], "c");
}

TEST(PageSet, SavingTheModifiedPagesInOrderStopsAtARefusal) {
    const struct {
        const char* name;
        std::vector<bool> edited;
        std::vector<bool> refuses;
        bool saved;
        std::vector<int> saves;
        std::vector<std::string> model;
        std::vector<bool> modifiedAfter;
    } cases[] = {
        {"none edited",
         {false, false, false},
         {false, false, false},
         true,
         {},
         {"a", "b", "c"},
         {false, false, false}},
        {"two edited",
         {true, false, true},
         {false, false, false},
         true,
         {0, 2},
         {"a!", "b", "c!"},
         {false, false, false}},
        {"the first refuses",
         {true, false, true},
         {true, false, false},
         false,
         {0},
         {"a", "b", "c"},
         {true, false, true}},
        {"the last refuses",
         {true, true, true},
         {false, false, true},
         false,
         {0, 1, 2},
         {"a!", "b!", "c"},
         {false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pages p;
        for (std::size_t k = 0; k < 3; ++k) {
            if (c.edited[k])
                p.shown[k] += "!";
        }
        p.refuses = c.refuses;
        EXPECT_EQ(p.set.SaveModified(), c.saved);
        EXPECT_EQ(p.saves, c.saves);
        EXPECT_EQ(p.model, c.model);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(p.set.Modified(k), c.modifiedAfter[static_cast<std::size_t>(k)]) << k;
    }
}

}  // namespace
}  // namespace ui
