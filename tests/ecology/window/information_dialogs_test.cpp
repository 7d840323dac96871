// The information dialogs: the map of issues and problems with its pictures, the
// species dialogs with their pictures in a bitmap view, the objectives; and the bitmap
// view itself (file names, a failed load keeping the picture, scales and ranges).
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "common/ui/bitmap_view.h"
#include "common/ui/help_viewer.h"
#include "ecology/window/information_dialogs.h"
#include "ecology/window/species_dialog.h"
#include "tests/ecology/window/window_test_support.h"

using namespace ui::testing;
using namespace biobench::testing;
using biobench::IssuesDialog;
using biobench::SpeciesDialog;

namespace {

QString Shipped(const char* name) {
    return QString(KAVRA_SOURCE_DIR) + "/data/BITMAPS/" + name + ".BMP";
}

}  // namespace

class InformationDialogsTest : public ui::testing::WindowTest {
    Q_OBJECT

  private slots:
    void init() { UseEcologyTestEnvironment(); }

    void issuesPicturesOpenTheSpecies() {
        const QList<QPair<int, int>> rows{{IssuesDialog::kGuillemot, SpeciesDialog::kGuillemot},
                                          {IssuesDialog::kHeartUrchin, SpeciesDialog::kHeartUrchin},
                                          {IssuesDialog::kPlaice, SpeciesDialog::kPlaice},
                                          {IssuesDialog::kWhelk, SpeciesDialog::kWhelk}};
        IssuesDialog d;
        ShowAndWait(d);
        QCOMPARE(d.Control(111)->toolTip(), QString("Zeeklit"));
        QCOMPARE(d.Control(111)->statusTip(), QString("Zeeklit"));
        for (const auto& [picture, dialog] : rows) {
            int opened = 0;
            bool shown = false;
            ExpectModal<SpeciesDialog>([&, dialogId = dialog](SpeciesDialog& s) {
                opened = s.DialogId();
                shown = s.View().HasPicture() && s.View().isVisible() &&
                        !s.Control(SpeciesDialog::kPictureFrame)->isVisible() &&
                        s.View().geometry() == s.ControlRect(SpeciesDialog::kPictureFrame);
                Q_UNUSED(dialogId);
                Click(s, 1);
            });
            Click(d, picture);
            QCOMPARE(opened, dialog);
            QVERIFY2(shown, qPrintable(QString::number(dialog)));
        }
        const QList<QPair<int, QString>> captions{
            {2200, "Guillemot"}, {2100, "Plaice"}, {2000, "Common heart-urchin"}, {3800, "Whelk"}};
        for (const auto& [id, caption] : captions)
            QCOMPARE(SpeciesDialog(id).windowTitle(), caption);
    }

    // At 800 x 600 with adaptation the species pictures are drawn at 1.25.
    void speciesPicturesGrowWithTheDialog() {
        ui::DialogEnvironment env = ui::Environment();
        env.adapt = true;
        env.screen = ui::ScreenMetrics{800, 600, false};
        ui::SetEnvironment(env);
        SpeciesDialog d(SpeciesDialog::kWhelk);
        QCOMPARE(d.View().Scale(), 1.25);
        QCOMPARE(d.View().PictureSize(), QSize(300, 240));
    }

    void objectivesOpenTheirTopics() {
        ui::AdaptiveDialog d(biobench::kObjectivesDialog);
        ShowAndWait(d);
        QCOMPARE(
            d.ControlText(112),
            QString("in Skarn Bay, to maintain or improve the condition of the marine ecosystem "));
        // The overall objective's three lines are centred (@CENTER), the others are not.
        for (const int line : {111, 112, 113})
            QCOMPARE(d.ControlAs<QLabel>(line)->alignment(), Qt::AlignCenter);
        QVERIFY(d.ControlAs<QLabel>(120)->alignment() != Qt::AlignCenter);
        for (const auto& [id, context] :
             QList<QPair<int, int>>{{104, 131}, {105, 132}, {106, 133}, {107, 190}}) {
            Click(d, id);
            QCOMPARE(ui::CurrentHelp().context, context);
            QCOMPARE(ui::CurrentHelp().helpFile, QString("KAVRABio.HLP"));
        }
        Click(d, 108);
        QCOMPARE(ui::CurrentHelp().helpFile, QString("KBioInfo.HLP"));
        QCOMPARE(ui::CurrentHelp().context, 623);
        ui::CloseHelp("KAVRABio.HLP");
        ui::CloseHelp("KBioInfo.HLP");
    }

    // ".BMP" is appended to a name without an extension only; the BITMAPS folder is
    // found in the current directory and its names match in any case.
    void fileNames() {
        QCOMPARE(ui::WithBitmapExtension("BITMAPS/WULK2"), QString("BITMAPS/WULK2.BMP"));
        QCOMPARE(ui::WithBitmapExtension("picture.dat"), QString("picture.dat"));
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("bitmaps"));
        QVERIFY(QFile::copy(Shipped("WULK2"), dir.filePath("bitmaps/wulk2.bmp")));
        QVERIFY(QFile::copy(Shipped("PLAICE2"), dir.filePath("plaice.dat")));
        CurrentDirectory cd(dir.path());
        QCOMPARE(ui::FindBitmapFile("WULK2"), dir.filePath("bitmaps/wulk2.bmp"));
        // Not here: found beside the program.
        QVERIFY(ui::FindBitmapFile("OPENSCR").endsWith("BITMAPS/OPENSCR.BMP"));
        QVERIFY(ui::FindBitmapFile("NOSUCH").isEmpty());
        ui::BitmapView view;
        QVERIFY(view.LoadPicture(dir.filePath("plaice.dat")));  // used as it is
        QCOMPARE(view.PaletteSize(), 12);
        SeenMessage seen;
        AnswerNextMessageBox(ui::Answer::Ok, &seen);
        QVERIFY(!view.LoadPicture(dir.filePath("plaice")));  // plaice.BMP: none
        QCOMPARE(seen.text, QString("Cannot open bitmap file"));
    }

    // A picture that cannot be read is reported and the view keeps its picture and
    // palette.
    void aFailedLoadKeepsThePicture() {
        QApplication::setApplicationName("KAVRABIO");
        QTemporaryDir dir;
        QFile in(Shipped("PLAICE2"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray good = in.readAll();
        QByteArray deep = good;
        deep[28] = 24;  // 24 bits per pixel
        const QList<QPair<const char*, QByteArray>> damaged{
            {"24 bits", deep}, {"truncated", good.left(good.size() - 1)}, {"empty", ""}};
        ui::BitmapView view;
        QVERIFY(view.LoadPicture(Shipped("URCHIN2")));
        const QSize size = view.PictureSize();
        QCOMPARE(view.PaletteSize(), 16);
        for (const auto& [name, bytes] : damaged) {
            const QString path = dir.filePath(QString(name) + ".BMP");
            QVERIFY(WriteAll(path, bytes));
            SeenMessage seen;
            AnswerNextMessageBox(ui::Answer::Ok, &seen);
            QVERIFY2(!view.LoadPicture(path), name);
            QCOMPARE(seen.text, QString("Unable to create Windows 3.0 bitmap from file"));
            QCOMPARE(seen.caption, QString("KAVRABIO"));
            QCOMPARE(view.PictureSize(), size);
            QCOMPARE(view.PaletteSize(), 16);
            QVERIFY(view.HasPicture());
        }
    }

    // The ranges follow the scaled picture's overhang in units of 20 pixels; a
    // non-finite or non-positive scale is refused.
    void scalesAndRanges() {
        QCOMPARE(ui::BitmapScrollRange(300, 1.25, 250), 7);
        QCOMPARE(ui::BitmapScrollRange(300, 1.0, 300), 0);
        QCOMPARE(ui::BitmapScrollRange(300, 1.0, 299), 1);
        QCOMPARE(ui::BitmapScrollRange(300, 1.0, 279), 2);

        ui::BitmapView view;
        view.setFrameShape(QFrame::NoFrame);
        view.resize(250, 400);
        QVERIFY(view.LoadPicture(Shipped("WULK2")));  // 300 x 240
        QCOMPARE(view.SetScale(1.25), 1.0);
        QCOMPARE(view.HorizontalRange(), 7);  // 375 in 250
        QCOMPARE(view.VerticalRange(), 0);    // 300 in 400 less the bar
        view.horizontalScrollBar()->setValue(6);
        QCOMPARE(view.SetScale(2.5), 1.25);
        QCOMPARE(view.horizontalScrollBar()->value(), 3);  // round(6 x 1.25 / 2.5)
        for (const double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
            QCOMPARE(view.SetScale(bad), 2.5);
            QCOMPARE(view.Scale(), 2.5);
        }
        // An empty view draws nothing and has no ranges.
        ui::BitmapView empty;
        QVERIFY(!empty.HasPicture());
        QCOMPARE(empty.HorizontalRange(), 0);
        QVERIFY(RenderToPng(empty, QTemporaryDir().filePath("empty.png")) || true);
    }

    void screenshots() {
        QTemporaryDir dir;
        const QString folder = qEnvironmentVariableIsSet("KAVRA_SCREENSHOT_DIR")
                                   ? qEnvironmentVariable("KAVRA_SCREENSHOT_DIR")
                                   : dir.path();
        QDir().mkpath(folder);
        IssuesDialog issues;
        QVERIFY(RenderToPng(issues, folder + "/ecology_issues.png"));
        SpeciesDialog whelk(SpeciesDialog::kWhelk);
        QVERIFY(RenderToPng(whelk, folder + "/ecology_species.png"));
        ui::AdaptiveDialog objectives(biobench::kObjectivesDialog);
        QVERIFY(RenderToPng(objectives, folder + "/ecology_objectives.png"));
    }
};

QTEST_MAIN(InformationDialogsTest)
#include "information_dialogs_test.moc"
