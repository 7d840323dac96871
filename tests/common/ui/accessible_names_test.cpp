// What a screen reader is told of each control, found from the layout alone: small
// layouts of the shapes the dialogs have, and the name each control gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/accessible_names.h"
#include "common/ui/dialog_layout.h"

namespace ui {
namespace {

// The name expected for one control number.
struct Named {
    int id;
    std::string name;
};

TEST(NameControls, NamesFromTheLayout) {
    // A case lists just the controls it is about; the others go unchecked. In a layout line the
    // number and kind are followed by x, y, width, height and the text. Button 12 at x 220 and y
    // 18 stands right of frame 10, which spans x 10 to 210 and y 10 to 50, so it takes that
    // frame's title in brackets. Joined texts get a single space whether or not the first part
    // ends in one: "Change of shipping " with "route", and "Increased" with "surveillance".
    const struct {
        const char* what;
        const char* layout;
        std::vector<Named> names;
    } cases[] = {
        {"buttons of one text beside frames, the last one too",
         R"(dialog 1 "D" 640 480
10 frame 10 10 200 40 "Climate change"
11 radio 20 24 80 18 "None"
12 button 220 18 60 24 "Set"
20 frame 10 60 200 40 "Tectonic lift"
21 radio 20 74 80 18 "None"
22 button 220 68 60 24 "Set"
30 frame 10 110 200 40 "Sand transport"
31 radio 20 124 80 18 "No change"
32 button 220 118 60 24 "Set"
)",
         {{12, "Set (Climate change)"}, {22, "Set (Tectonic lift)"}, {32, "Set (Sand transport)"}}},
        {"a label beside a field that runs on under the field",
         R"(dialog 1 "D" 640 480
10 real 44 376 44 20 ""
11 label 94 378 112 16 "% Increase sand "
12 label 44 398 162 16 "extraction from the sea"
)",
         {{10, "% Increase sand extraction from the sea"}}},
        {"a label beside a field, and the next row's label",
         R"(dialog 1 "D" 640 480
10 real 44 262 44 20 ""
11 label 94 264 112 16 "% Increase tourism"
12 label 44 300 162 16 "Something else"
13 real 210 298 44 20 ""
)",
         {{10, "% Increase tourism"}, {13, "Something else"}}},
        {"a check box whose text runs on in a label below",
         R"(dialog 1 "D" 640 480
10 check 456 234 170 18 "Change of shipping "
11 label 474 252 150 16 "route"
12 check 456 274 170 18 "Increased"
13 label 474 292 150 16 "surveillance"
)",
         {{10, "Change of shipping route"}, {12, "Increased surveillance"}}},
        {"a label above a field, its line below the field is not its",
         R"(dialog 1 "D" 640 480
10 label 58 178 200 16 "Sea level rise "
11 scrollbar 58 196 220 18 ""
12 label 58 216 200 16 "m/100yr"
)",
         {{11, "Sea level rise"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DialogLayoutParse parse = ParseDialogLayout(c.layout);
        // A layout that does not parse ends the whole test, with the parser's own message, before
        // the layout is dereferenced.
        ASSERT_TRUE(parse.layout) << parse.error;
        const auto names = NameControls(*parse.layout);
        for (const Named& n : c.names)
            EXPECT_EQ(names.at(n.id).name, n.name) << "control " << n.id;
    }
}

}  // namespace
}  // namespace ui
