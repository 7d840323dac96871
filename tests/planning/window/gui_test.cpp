// Start-up of the window program: the user selections it starts with, from the file
// named on the command line or from "TERVIK.TRV".
#include "planning/window/gui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <string>

#include "common/core/program_folders.h"
#include "common/ui/user_folders.h"
#include "planning/data/user_selections_file.h"
#include "tests/planning/window/gui_test_support.h"

using workbench::testing::Fixture;

namespace {

// Records and closes every modal window that comes up while it lives, so that an
// unexpected message fails the test instead of waiting for an answer.
class ModalCatcher {
  public:
    // The timer fires every 10 ms, also inside the event loop a modal window runs, which is how
    // the catcher gets its turn while the code under test waits for an answer. Create the catcher
    // before the call that may bring a window up.
    ModalCatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // A tick may come when nothing is up, or before the window is visible; it is left for
            // a later tick.
            if (w == nullptr || !w->isVisible())
                return;
            auto* box = qobject_cast<QMessageBox*>(w);
            // A message box is recorded as "title: text", which the checks on "Error Message: ..."
            // rely on; another window by its class name.
            seen << (box != nullptr ? box->windowTitle() + ": " + box->text()
                                    : QString(w->metaObject()->className()));
            // Rejecting ends the window's event loop and lets the blocked call go on; the text was
            // taken before that.
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        });
        timer_.start(10);
    }
    QStringList seen;

  private:
    // The connection captures `this` and ends with the timer, so no tick can reach a catcher that
    // is gone.
    QTimer timer_;
};

// A failed check returns from this helper alone: the test is marked failed, but its caller runs
// on.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

}  // namespace

class GuiTest : public QObject {
    Q_OBJECT

  private slots:
    // Each case loads into fresh objects and tells by three scenarios what happened: CURRENT was
    // there before, BAUCC2 is predefined, and MINE is in good.TRV alone.
    void startsWithTheNamedFileOrTervikTrv() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString good = dir.filePath("good.TRV");
        {
            // The objects that write the file live in a block of their own, so MINE can reach the
            // objects under test through the file alone.
            Fixture f;
            auto mine = std::make_unique<planning::Scenario>("MINE", "");
            QVERIFY(f.objects.AddScenario(mine));
            QVERIFY(planning::SaveUserSelections(good.toStdString(), f.objects, f.mca, false));
        }
        QFile in(good);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const QString damaged = dir.filePath("damaged.TRV");
        // Without its first byte everything in the file is shifted by one, and the load is
        // expected to fail.
        WriteAll(damaged, bytes.mid(1));
        const QString missing = dir.filePath("missing.TRV");

        struct Case {
            const char* what;
            std::optional<QString> file;    // on the command line
            std::optional<QString> tervik;  // the file to copy to TERVIK.TRV
            bool loaded;                    // else the predefined objects
            bool message;                   // the load-failed message
        };
        // Where both files are given, one is good and the other damaged, so the result shows which
        // was read. A good named file with a damaged TERVIK.TRV must load MINE; a damaged named
        // file must not fall back on the good TERVIK.TRV. A damaged TERVIK.TRV that nobody named
        // is passed over without a message.
        const QList<Case> cases{
            {"named file", good, std::nullopt, true, false},
            {"named file before TERVIK.TRV", good, damaged, true, false},
            {"damaged named file", damaged, good, false, true},
            {"missing named file", missing, std::nullopt, false, true},
            {"TERVIK.TRV", std::nullopt, good, true, false},
            {"damaged TERVIK.TRV", std::nullopt, damaged, false, false},
            {"no TERVIK.TRV", std::nullopt, std::nullopt, false, false},
        };
        const QString before = QDir::currentPath();
        // With no work folder passed, TERVIK.TRV is looked for in the current directory, which
        // belongs to the whole process and is put back after the loop.
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const Case& c : cases) {
            // QFile::copy does not overwrite, so the copy of the case before must go first; it
            // would also spoil the cases that want no TERVIK.TRV.
            QFile::remove("TERVIK.TRV");
            if (c.tervik)
                QVERIFY(QFile::copy(*c.tervik, "TERVIK.TRV"));
            Fixture f;
            auto current = std::make_unique<planning::Scenario>("CURRENT", "");
            QVERIFY(f.objects.AddScenario(current));
            ModalCatcher catcher;
            workbench::LoadStartUserSelections(
                c.file ? std::optional<std::string>(c.file->toStdString()) : std::nullopt,
                f.objects, f.mca, false);
            const QString what = c.what;
            // CURRENT must be gone even when nothing was loaded: the start falls back on the
            // predefined objects, not on what was there.
            QVERIFY2(!f.objects.FindScenario("CURRENT"), qPrintable(what));
            QVERIFY2(f.objects.FindScenario("BAUCC2"), qPrintable(what));
            QVERIFY2((f.objects.FindScenario("MINE") != nullptr) == c.loaded, qPrintable(what));
            QCOMPARE(catcher.seen.size(), c.message ? 1 : 0);
            if (c.message) {
                // No work yet to keep: it says what the program starts with instead.
                QVERIFY2(catcher.seen[0].startsWith("Error Message: The file could not be loaded; "
                                                    "the program starts with the predefined "
                                                    "objects."),
                         qPrintable(catcher.seen[0]));
                QVERIFY(!catcher.seen[0].contains("kept"));
            }
        }
        QVERIFY(QDir::setCurrent(before));
    }

    // An installed program starts with TERVIK.TRV of its work folder (the user's data
    // folder), not of the current directory.
    void startsWithTervikTrvOfTheWorkFolder() {
        // TERVIK.TRV lies in "work" while the current directory is its parent, which has none. So
        // MINE turns up when the work folder is passed, and without it the start is silent with
        // the predefined objects.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const std::filesystem::path work = dir.filePath("work").toStdString();
        std::filesystem::create_directories(work);
        {
            Fixture f;
            auto mine = std::make_unique<planning::Scenario>("MINE", "");
            QVERIFY(f.objects.AddScenario(mine));
            QVERIFY(planning::SaveUserSelections(work / "TERVIK.TRV", f.objects, f.mca, false));
        }
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        for (const bool withWorkFolder : {true, false}) {
            Fixture f;
            ModalCatcher catcher;
            workbench::LoadStartUserSelections(std::nullopt, f.objects, f.mca, false,
                                               withWorkFolder ? std::optional(work) : std::nullopt);
            QCOMPARE(f.objects.FindScenario("MINE") != nullptr, withWorkFolder);
            QCOMPARE(catcher.seen.size(), 0);
        }
        QVERIFY(QDir::setCurrent(before));
    }

    // The window programs' user folders (Qt's standard locations) are the headless
    // modes' (the XDG variables read by the core).
    void userFoldersAsTheHeadlessModesSeeThem() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray home = dir.path().toUtf8();
        const QByteArray config = (dir.path() + "/config").toUtf8();
        // A null pointer stands for a variable that is not set.
        struct Case {
            const char* what;
            const char* xdgConfig;
            const char* xdgData;
        } const cases[] = {
            {"home only", nullptr, nullptr},
            {"XDG configuration folder", config.constData(), nullptr},
        };
        const QByteArray savedHome = qgetenv("HOME");
        for (const Case& c : cases) {
            qputenv("HOME", home);
            // Null unsets the variable instead of skipping it, so that a value from the tester's
            // own session cannot get into the "home only" case.
            c.xdgConfig ? qputenv("XDG_CONFIG_HOME", c.xdgConfig) : qunsetenv("XDG_CONFIG_HOME");
            c.xdgData ? qputenv("XDG_DATA_HOME", c.xdgData) : qunsetenv("XDG_DATA_HOME");
            const core::UserFolders qt = ui::UserFolders();
            const core::UserFolders headless =
                core::UserFolders::FromEnvironment(core::UserEnvironment::Current());
            // The folder is tested for being there first, since two missing folders would compare
            // equal as well.
            QVERIFY2(qt.config && qt.config == headless.config, c.what);
            QVERIFY2(qt.data && qt.data == headless.data, c.what);
        }
        qputenv("HOME", savedHome);
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
QTEST_MAIN(GuiTest)
#include "gui_test.moc"
