// Test pieces for the dialogs over ConstantsFileDialog (model constants, RAM input):
// definitions whose cases are all computed, and the check of when closing such a dialog
// marks them not computed.
#pragma once

#include <QList>
#include <QTest>

#include <type_traits>

#include "ecology/window/constants_file_dialog.h"
#include "tests/ecology/window/window_test_support.h"

namespace biobench::testing {

// The predefined definitions with every case computed.
struct ComputedCasesFixture : Fixture {
    ComputedCasesFixture() {
        for (ecology::EcoCase& c : definitions.Cases().Items())
            c.SetComputed(true);
    }
    [[nodiscard]] bool AnyComputed() const {
        for (const ecology::EcoCase& c : definitions.Cases().Items()) {
            if (c.IsComputed())
                return true;
        }
        return false;
    }
};

// The cases are marked not computed on the dialog's OK, and on any close after an OK of
// the editor that `button` opens; closing without either keeps them.
template <class Dialog, class Editor>
void CheckClosingMarksTheCases(int button) {
    static_assert(std::is_base_of_v<ConstantsFileDialog, Dialog>);
    struct Row {
        const char* name;
        bool editorOk;
        bool closeWithOk;
        bool invalidated;
    };
    const QList<Row> rows{{"OK", false, true, true},
                          {"closed after an editor's OK", true, false, true},
                          {"closed, editor cancelled", false, false, false}};
    for (const Row& row : rows) {
        ComputedCasesFixture f;
        Dialog d(f.state);
        ui::testing::ShowAndWait(d);
        ui::testing::ExpectModal<Editor>(
            [ok = row.editorOk](Editor& e) { ui::testing::Click(e, ok ? 1 : 2); });
        ui::testing::Click(d, button);
        if (row.closeWithOk) {
            ui::testing::Click(d, 1);
        } else {
            d.close();
        }
        QVERIFY2(!d.isVisible(), row.name);
        QVERIFY2(f.AnyComputed() == !row.invalidated, row.name);
    }
}

}  // namespace biobench::testing
