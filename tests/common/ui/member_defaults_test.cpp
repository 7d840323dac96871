// Defaults restored from a defaults object: only the members named, from the object.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/ui/member_defaults.h"

namespace ui {
namespace {

struct Values {
    double a = 1;
    int b = 2;
    std::array<double, 2> cells{3, 4};
    std::string untouched = "default";
};

TEST(MemberDefaults, RestoresTheNamedMembersOnly) {
    Values edited{9, 8, {7, 6}, "edited"};
    Values defaults;
    defaults.a = 0.5;  // a defaults object other than the default-constructed one
    MemberDefaults<Values> members(edited, defaults);
    double& a = members(&Values::a);
    members(&Values::b);
    members(&Values::cells)[0] = 5;  // the bound reference is the edited member
    EXPECT_EQ(&a, &edited.a);
    EXPECT_EQ(edited.cells[0], 5);
    members.Restore();
    EXPECT_EQ(edited.a, 0.5);
    EXPECT_EQ(edited.b, 2);
    EXPECT_EQ(edited.cells, (std::array<double, 2>{3, 4}));
    EXPECT_EQ(edited.untouched, "edited");
}

}  // namespace
}  // namespace ui
