// The printer font record: read from the settings, written back with only its three
// keys, and converted to a Qt font and back.
#include <QFont>
#include <QTemporaryDir>
#include <QTest>

#include "ecology/workbench/printer_font.h"
#include "ecology/workbench/printer_font_qt.h"
#include "tests/ecology/workbench/window_test_support.h"

using biobench::PrinterFont;

class PrinterFontTest : public QObject {
    Q_OBJECT

  private slots:
    void readFromTheSettings() {
        // Each row gives a settings text and the height, pitch and face expected from it; name
        // identifies the row in a failure.
        struct Row {
            const char* name;
            const char* text;
            int height;
            int pitchAndFamily;
            std::string face;
        };
        // A key that is absent falls back to -13, 34 or Arial on its own: the second row sets face
        // and size and still gets 34. In the last row 36 characters go in and 26 letters plus 5
        // digits come out.
        const QList<Row> rows{
            {"no section", "", -13, 34, "Arial"},
            {"keys in any case", "[printer]\nfonttype=Courier New\nfontsize=-16\n", -16, 34,
             "Courier New"},
            {"a cell height", "[Printer]\nFontSize=20\nPitchAndFamily=49\n", 20, 49, "Arial"},
            {"a long face name is cut to 31",
             "[Printer]\nFontType=ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\n", -13, 34,
             "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
        };
        for (const Row& row : rows) {
            core::ProfileFile settings;
            settings.Parse(row.text);
            const PrinterFont font = biobench::ReadPrinterFont(settings);
            QVERIFY2(font.height == row.height, row.name);
            QVERIFY2(font.pitchAndFamily == row.pitchAndFamily, row.name);
            QVERIFY2(font.faceName == row.face, row.name);
            // The rest of the record is fixed.
            PrinterFont expected;
            // Only the three settings fields are put into a default record, so equality shows that
            // the others kept their defaults.
            expected.height = row.height;
            expected.pitchAndFamily = row.pitchAndFamily;
            expected.faceName = row.face;
            QVERIFY2(font == expected, row.name);
        }
    }

    void writtenBackWithTheOtherLinesKept() {
        QTemporaryDir dir;
        const QString path = dir.filePath("kavrabio.INI");
        // Another section and a key the font does not use are there to show that the save keeps
        // them.
        QVERIFY(biobench::testing::WriteAll(
            path, "[Screen]\nAdapt=0\n[Printer]\nFontSize=-13\nColour=blue\n"));
        PrinterFont font;
        font.faceName = "Liberation Serif";
        font.height = -18;
        font.pitchAndFamily = 18;
        font.weight = 700;  // not a key: not written
        QVERIFY(biobench::WritePrinterFont(path.toStdString(), font));
        core::ProfileFile back;
        QVERIFY(back.Load(path.toStdString()));
        QCOMPARE(back.GetInt("Screen", "Adapt", 1), 0);
        QCOMPARE(back.GetString("Printer", "Colour", ""), std::string("blue"));
        QCOMPARE(back.GetInt("Printer", "FontSize", 0), -18);
        QCOMPARE(back.GetInt("Printer", "PitchAndFamily", 0), 18);
        QCOMPARE(back.GetString("Printer", "FontType", ""), std::string("Liberation Serif"));
        QVERIFY(back.Text().find("700") == std::string::npos);
        // A missing file is created.
        const QString fresh = dir.filePath("new.INI");
        QVERIFY(biobench::WritePrinterFont(fresh.toStdString(), PrinterFont{}));
        // The lambda returns a loaded file, so a default record goes through the new file and must
        // come back equal.
        QVERIFY(biobench::ReadPrinterFont([&] {
                    core::ProfileFile f;
                    (void)f.Load(fresh.toStdString());
                    return f;
                }()) == PrinterFont{});
    }

    void convertedToAQtFontAndBack() {
        PrinterFont font;  // Arial, -13, swiss, variable pitch
        QFont q = biobench::ToQFont(font);
        QCOMPARE(q.family(), QString("Arial"));
        // The negative height -13 becomes a pixel size of 13.
        QCOMPARE(q.pixelSize(), 13);
        QCOMPARE(q.weight(), QFont::Normal);
        QCOMPARE(q.styleHint(), QFont::SansSerif);
        QVERIFY(!q.fixedPitch());
        QVERIFY(biobench::FromQFont(q, font) == font);

        PrinterFont courier;
        courier.faceName = "Courier New";
        courier.height = -16;
        courier.weight = 700;
        courier.italic = true;
        courier.underline = true;
        courier.pitchAndFamily = 0x31;  // modern, fixed pitch
        // The second argument is the Arial record, so Courier's face, height, weight and pitch
        // must come from the QFont.
        QVERIFY(biobench::FromQFont(biobench::ToQFont(courier), font) == courier);

        // A font chosen in points: 12 pt is 16 pixels at 96 dpi.
        QFont points("Liberation Serif");
        // A QFont sized in points has no pixel size (pixelSize() gives -1), so the height must be
        // worked out from the points: 12 / 72 * 96 = 16, stored as -16.
        points.setPointSize(12);
        points.setStyleHint(QFont::Serif);
        const PrinterFont chosen = biobench::FromQFont(points);
        QCOMPARE(chosen.height, -16);
        // 0x12 is the roman family, 0x10, for the Serif hint plus 2 for variable pitch.
        QCOMPARE(chosen.pitchAndFamily, 0x12);
    }
};

// The class with Q_OBJECT stands in this source file, so its moc output has to be included after
// it.
QTEST_MAIN(PrinterFontTest)
#include "printer_font_test.moc"
