// Shared pieces of the window-program tests: the test environment in the ecology
// variant, the predefined definitions, and helpers for files and folders.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "common/ui/data_table.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/testing/dialog_testing.h"
#include "ecology/headless/program_setup.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/window/gui.h"
#include "ecology/window/window_state.h"
#include "tests/ecology/model/ram_library_for_tests.h"

namespace biobench::testing {

inline void UseEcologyTestEnvironment() {
    ui::testing::UseTestEnvironment(kManualHelpFile);
    ui::DialogEnvironment env = ui::Environment();
    env.variant = ui::AdaptVariant::Ecology;
    ui::SetEnvironment(env);
}

struct Fixture {
    Fixture() {
        UseEcologyTestEnvironment();
        definitions.CreatePredefinedSet();
    }
    ProgramSetup setup;
    ecology::EcoDefinitions definitions;
    WindowState state{definitions, setup, {}};
};

// The same with the default constants and the built RAM library: cases can be computed.
struct ComputingFixture : Fixture {
    ComputingFixture() { definitions.SetComputation(&computation); }
    ecology::EcoComputation computation{setup.model, setup.ram,
                                        ecology::testing::BuiltRamLibrary().Function()};
};

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Makes `path` the current directory while it lives.
class CurrentDirectory {
  public:
    explicit CurrentDirectory(const QString& path) : before_(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentDirectory() { QDir::setCurrent(before_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

  private:
    QString before_;
};

// Opens the cell's editor as a user would and types `text`; Return commits it unless
// `leaveOpen`.
inline void TypeInCell(ui::DataTable& grid, int row, int column, const QString& text,
                       bool leaveOpen = false) {
    // After a message box the dialog is active again only once the user returns to it.
    grid.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(grid.window()))
        qWarning("the grid's window did not become active");
    grid.setFocus();
    grid.SetPosition(column, row);
    QTest::keyClick(&grid, Qt::Key_F2);
    // The editor is looked up in the grid, not through the focus: on a loaded machine
    // another window of the test may still take the activation after the wait above.
    QLineEdit* editor = nullptr;
    if (grid.IsEditing())
        for (auto* line : grid.viewport()->findChildren<QLineEdit*>())
            if (line->isVisible())
                editor = line;
    if (!editor) {
        QTest::qFail("no cell editor opened", __FILE__, __LINE__);
        return;
    }
    editor->selectAll();
    QTest::keyClicks(editor, text);
    if (!leaveOpen)
        QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace biobench::testing
