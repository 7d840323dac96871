// Shared pieces of the window-program tests: the test environment in the ecology
// variant, the predefined definitions, and helpers for files and folders.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "common/ui/dialog_environment.h"
#include "common/ui/testing/dialog_testing.h"
#include "ecology/model/eco_computation.h"
#include "ecology/model/eco_definitions.h"
#include "ecology/workbench/gui.h"
#include "ecology/workbench/program_setup.h"
#include "ecology/workbench/window_state.h"
#include "tests/ecology/model/ram_library_for_tests.h"

namespace biobench::testing {

inline void UseEcologyTestEnvironment() {
    ui::testing::UseTestEnvironment(kManualHelpFile);
    ui::DialogEnvironment env = ui::Environment();
    env.variant = ui::AdaptVariant::Ecology;
    ui::SetEnvironment(env);
    InitWindowResources();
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

// Answers the next file dialog with a name, or cancels it (empty name).
inline void ChooseFile(const QString& name) {
    ui::testing::OnNextModal([name](QWidget* w) {
        if (name.isEmpty()) {
            ui::testing::CancelModal(w);
        } else {
            ui::testing::AcceptFileDialog(w, name);
        }
    });
}

}  // namespace biobench::testing
