#include "common/core/case_removal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Object : core::NamedObject {
    using NamedObject::NamedObject;
};

// A case as both programs hold one: a reference to its object (null when unbound) and
// the name it carries.
struct Case : core::NamedObject {
    Case(std::string_view name, const Object* bound, std::string_view named)
        : NamedObject(name, ""), boundTo(bound), namedAs(named) {}
    const Object* boundTo;
    std::string namedAs;
};

TEST(CaseRemoval, ACaseGoesWithItsBoundObjectAndWithTheObjectItNames) {
    const Object removed("MYSCEN", "");
    const Object other("OTHER", "");
    struct Row {
        const char* what;
        const Object* bound;
        const char* named;
        bool goes;
    };
    const Row rows[] = {
        {"bound, named alike", &removed, "MYSCEN", true},
        {"bound, named in other letter case", &removed, "myscen", true},
        {"bound, named otherwise (stale name)", &removed, "OLD", true},
        {"unbound, naming it", nullptr, "MyScen", true},
        {"bound elsewhere, naming it", &other, "MYSCEN", true},
        {"unbound, naming another", nullptr, "OTHER", false},
        {"bound elsewhere, named so", &other, "OTHER", false},
        {"unbound, no name", nullptr, "", false},
        {"a longer name", &other, "MYSCEN2", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(core::CaseGoesWith(r.bound, r.named, removed), r.goes);
    }
}

TEST(CaseRemoval, RemovesEveryMatchingCaseLastFirstAndForgetsEachBeforeItGoes) {
    const Object removed("S", "");
    const Object other("T", "");
    core::NameCollection<Case> cases;
    // Consecutive matches in collection order, and a match at either end.
    for (const auto& [name, bound, named] :
         {std::tuple{"A", &removed, "S"}, std::tuple{"B", &removed, "S"},
          std::tuple{"C", &other, "T"}, std::tuple{"D", &other, "s"},
          std::tuple{"E", &removed, "S"}}) {
        ASSERT_NE(cases.Insert(std::make_unique<Case>(name, bound, named)), nullptr);
    }
    std::vector<std::string> forgotten;
    core::RemoveCasesIf(
        cases, [&](const Case& c) { return core::CaseGoesWith(c.boundTo, c.namedAs, removed); },
        [&](const Case& c) {
            EXPECT_GE(cases.IndexOf(&c), 0) << "forgotten after it went";
            forgotten.push_back(c.Name());
        });
    EXPECT_EQ(forgotten, (std::vector<std::string>{"E", "D", "B", "A"}));
    ASSERT_EQ(cases.Count(), 1);
    EXPECT_EQ(cases.At(0)->Name(), "C");
}

}  // namespace
