// The window program's start-up and end: the RAM library message, the settings file
// (adaptation, printer font), the user definitions of the current directory, and the
// printer font written back at the end with the rest of the settings file kept.
#include <QFontDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "common/cli/module_loader.h"
#include "common/ui/dialog_environment.h"
#include "common/ui/help_viewer.h"
#include "ecology/model/user_definitions_file.h"
#include "ecology/results/print_options_dialog.h"
#include "ecology/window/definitions_bar.h"
#include "ecology/window/evaluation_dialog.h"
#include "ecology/window/gui_module.h"
#include "ecology/window/main_menu.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;

namespace {

// A program folder: the settings file and, when asked, the RAM library.
struct ProgramFolder {
    // Empty settings write no file at all, which is how a test asks for the program's defaults.
    explicit ProgramFolder(const QByteArray& settings, bool withLibrary) {
        if (!settings.isEmpty())
            WriteAll(dir.filePath("kavrabio.INI"), settings);
        // The library is copied next to the settings file, since the program looks for it in the
        // folder it is given. Without it the start shows a message that the test has to answer.
        if (withLibrary)
            QFile::copy(QString(KAVRA_OUTPUT_DIR) + "/librisklib.so",
                        dir.filePath("librisklib.so"));
    }
    [[nodiscard]] std::filesystem::path Path() const { return dir.path().toStdString(); }
    // Deletes the folder when it is destroyed. The program writes its settings file at its end, so
    // a ProgramFolder has to be declared before the program that uses it.
    QTemporaryDir dir;
};

}  // namespace

// Starts and ends whole programs within one process. The program does its work in the constructor
// and the destructor, so the order of declarations in each test is the order of events.
class WindowProgramTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    // Qt Test calls init before each test function. A WindowProgram changes ui::Environment(),
    // which the whole process shares, so each test sets it up again first.
    void init() { UseEcologyTestEnvironment(); }

    // The program finds the window module's entry beside it.
    void theModuleHasItsEntry() {
        const std::filesystem::path module = KAVRABIO_GUI_MODULE;
        QCOMPARE(module.filename().string(), std::string(biobench::kGuiModuleFile));
        // The entry converts to false when loading fails, and its error text then becomes the
        // test's message.
        const cli::ModuleEntry entry = cli::LoadModuleEntry(module, biobench::kRunGuiSymbol);
        QVERIFY2(entry, entry.error.c_str());
    }

    void startWithoutTheRamLibraryReportsItAndRuns() {
        ProgramFolder folder("[Screen]\nAdapt=0\n", /*withLibrary=*/false);
        QTemporaryDir work;
        // The user definitions are looked up in the current directory, so an empty one is set
        // before the program starts. It is declared after the temporary directory and so is
        // destroyed before it.
        CurrentDirectory cd(work.path());
        SeenMessage seen;
        // The message appears while the constructor runs, so the answer must be waiting before the
        // program is created.
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        biobench::WindowProgram program(folder.Path());
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QString("Unable to load RISKLIB"));
        QCOMPARE(seen.caption, QString("System Error"));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QCOMPARE(seen.icon, ui::Icon::Stop);
        QVERIFY(!program.State().setup.library.IsBound());
        // No KAVRABIO.KAV here: the predefined set.
        QVERIFY(program.State().definitions.FindScenario("SCENSLR"));
        QCOMPARE(program.State().definitions.Cases().Count(), 9);
        // The missing library does not end the program: after the message the menu still opens.
        ShowAndWait(program.Menu());
        QVERIFY(program.Menu().isVisible());
    }

    // "Adapt" defaults to 1 and the ecology program has no version rule.
    void settingsGiveAdaptationAndThePrinterFont() {
        struct Row {
            const char* name;
            QByteArray settings;
            bool adapt;
            ecology::PrinterFont font;
        };
        // The font expected from the printer row. The other rows leave theirs at the defaults of
        // PrinterFont.
        ecology::PrinterFont courier;
        courier.faceName = "Courier New";
        courier.height = -16;
        courier.pitchAndFamily = 49;
        // The second row writes section and key in lower case, and they must be found all the
        // same. The third shows that only the value 1 turns the adaptation on, not any number
        // other than 0.
        const QList<Row> rows{
            {"no settings file", "", true, {}},
            {"adaptation off", "[screen]\nadapt=0\n", false, {}},
            {"adaptation other than 1", "[Screen]\nAdapt=2\n", false, {}},
            {"printer font", "[Printer]\nFontType=Courier New\nFontSize=-16\nPitchAndFamily=49\n",
             true, courier},
        };
        for (const Row& row : rows) {
            // The library is present in each row, so no message box opens that would need an
            // answer.
            ProgramFolder folder(row.settings, /*withLibrary=*/true);
            QTemporaryDir work;
            CurrentDirectory cd(work.path());
            biobench::WindowProgram program(folder.Path());
            QVERIFY2(ui::Environment().adapt == row.adapt, row.name);
            QVERIFY2(ui::Environment().variant == ui::AdaptVariant::Ecology, row.name);
            QVERIFY2(program.State().setup.printerFont == row.font, row.name);
        }
    }

    void definitionsComeFromTheCurrentDirectory() {
        ProgramFolder folder("", /*withLibrary=*/true);
        QTemporaryDir work;
        // The predefined set plus one scenario of its own: finding that scenario later proves that
        // the file was read and not just the predefined set created.
        ecology::EcoDefinitions mine;
        mine.CreatePredefinedSet();
        auto s = std::make_unique<ecology::EcoScenario>("MINE", "");
        QVERIFY(mine.AddScenario(s));
        QVERIFY(
            ecology::SaveUserDefinitions(mine, (work.path() + "/KAVRABIO.KAV").toStdString(), {}));
        CurrentDirectory cd(work.path());
        biobench::WindowProgram program(folder.Path());
        QVERIFY(program.State().definitions.FindScenario("MINE"));
        // The bar shows the file name alone, without the directory.
        QCOMPARE(program.Menu().Bar().ControlText(biobench::DefinitionsBar::kFileName),
                 QString("KAVRABIO.KAV"));
    }

    void atTheEndOnlyThePrinterKeysAreWritten() {
        // Holds what the program must leave alone, a comment line, another section and a key it
        // does not know under [Printer], next to one key that it does write.
        const QByteArray settings =
            "; kept as it is\n[MODEL]\nDefine=0\n[Printer]\nFontSize=-13\nOther=kept\n";
        ProgramFolder folder(settings, /*withLibrary=*/true);
        QTemporaryDir work;
        CurrentDirectory cd(work.path());
        {
            // The inner block ends the program, and with it comes the writing of the settings,
            // before the file is read below.
            biobench::WindowProgram program(folder.Path());
            program.State().setup.printerFont.faceName = "Times New Roman";
            program.State().setup.printerFont.height = -20;
            ui::ShowHelp(&program.Menu(), biobench::kManualHelpFile, 1);
            QVERIFY(ui::CurrentHelp().open);
        }
        QVERIFY(!ui::CurrentHelp().open);  // the help files close with the program
        const QString written = QString::fromLatin1(ReadAll(folder.dir.filePath("kavrabio.INI")));
        QVERIFY2(written.contains("; kept as it is\n[MODEL]\nDefine=0\n"), qPrintable(written));
        QVERIFY2(written.contains("FontSize=-20"), qPrintable(written));
        QVERIFY2(written.contains("Other=kept"), qPrintable(written));
        QVERIFY2(written.contains("FontType=Times New Roman"), qPrintable(written));
        // This value is neither in the file nor set by the test: it is the default, written along
        // with the keys that changed.
        QVERIFY2(written.contains("PitchAndFamily=34"), qPrintable(written));
        // The keys go into the section already there; a second [Printer] section would leave two
        // sets of values.
        QCOMPARE(written.count("[Printer]"), 1);
    }

    // A font chosen in the print options of step 6, then Cancel: nothing printed, the
    // font kept for the run and written at the end.
    void aFontChosenInStepSixIsWrittenAtTheEnd() {
        ProgramFolder folder("", /*withLibrary=*/true);
        QTemporaryDir work;
        CurrentDirectory cd(work.path());
        {
            biobench::WindowProgram program(folder.Path());
            biobench::MainMenu& menu = program.Menu();
            ShowAndWait(menu);
            // The windows open one inside the other, so each handler sets up the next before it
            // clicks the button that opens it: evaluation, print options, font.
            ExpectModal<biobench::EvaluationDialog>([](biobench::EvaluationDialog& d) {
                ExpectModal<ecoresults::PrintOptionsDialog>(
                    [&d](ecoresults::PrintOptionsDialog& o) {
                        ExpectModal<QFontDialog>([](QFontDialog& fd) {
                            QFont font("DejaVu Sans");
                            // A size in pixels is kept as a negative height, so 17 pixels become
                            // -17 in the font and in the file.
                            font.setPixelSize(17);
                            fd.setCurrentFont(font);
                            fd.accept();
                        });
                        Click(o, ecoresults::PrintOptionsDialog::kFont);
                        Click(o, 2);
                        // The evaluation dialog is closed from the event loop and not inside this
                        // handler, which belongs to the print options opened from it. With d as
                        // context, the timer does not fire once d is gone.
                        QTimer::singleShot(0, &d, [&d] { Click(d, 1); });
                    });
                Click(d, biobench::EvaluationDialog::kPrint);
            });
            // Returns only after the evaluation dialog is closed, so the font can be checked right
            // after it.
            Click(menu, biobench::MainMenu::kEvaluation);
            QCOMPARE(program.State().setup.printerFont.faceName, std::string("DejaVu Sans"));
            QCOMPARE(menu.Print().Font().height, -17);
        }
        const QString written = QString::fromLatin1(ReadAll(folder.dir.filePath("kavrabio.INI")));
        QVERIFY2(written.contains("FontType=DejaVu Sans"), qPrintable(written));
        QVERIFY2(written.contains("FontSize=-17"), qPrintable(written));
    }
};

QTEST_MAIN(WindowProgramTest)
#include "window_program_test.moc"
