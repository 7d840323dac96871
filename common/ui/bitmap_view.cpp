/*
 * Shows a decoded indexed bitmap in a scroll area, drawn at a chosen scale, with scroll positions
 * counted in steps of kBitmapScrollUnit pixels. LoadPicture replaces the image and SetScale the
 * factor. Both, like a resize, go through UpdateRanges, because the bars' ranges depend on
 * picture, scale and client size together. Painting then reads the bar positions and the scale
 * afresh. The file search at the top does not touch the view and just yields a path to load.
 */
#include "common/ui/bitmap_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

#include "common/core/dib_picture.h"
#include "common/core/file_io.h"
#include "common/ui/message_box.h"
#include "common/ui/wait_cursor.h"

namespace ui {

namespace {

// Expects one byte per pixel in `indices`, rows packed without gaps.
QImage ToImage(const core::DibPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const core::DibColour& c : picture.colours)
        table.append(qRgb(c.red, c.green, c.blue));
    // An index past the file's colour table shows black.
    while (table.size() < (1 << picture.bits))
        table.append(qRgb(0, 0, 0));
    image.setColorTable(table);
    // Copied row by row because QImage pads each line to four bytes: a picture 5 pixels wide takes
    // 8 bytes a line here but 5 in `indices`.
    for (int y = 0; y < picture.height; ++y) {
        uchar* line = image.scanLine(y);
        const std::uint8_t* from =
            picture.indices.data() +
            static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width);
        std::copy(from, from + picture.width, line);
    }
    return image;
}

QString FindIn(const QDir& folder, const QString& fileName) {
    if (!folder.exists())
        return {};
    for (const QString& entry : folder.entryList(QDir::Files)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}

// Without a match the result is a folder that does not exist, which FindIn answers with an empty
// string.
QDir FindFolder(const QDir& parent, const QString& name) {
    for (const QString& entry : parent.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(parent.filePath(entry));
    }
    return QDir(parent.filePath(name));
}

}  // namespace

int BitmapScrollRange(int pictureSide, double scale, int clientSide) {
    const double scaled = std::nearbyint(pictureSide * scale);
    if (!std::isfinite(scaled) || scaled <= clientSide)
        return 0;
    // Rounds up, so the last position reaches the picture's edge: 500 pixels in a client of 300
    // give 199 / 20 + 1 = 10 steps, 501 pixels give 11.
    return (static_cast<int>(scaled) - clientSide - 1) / kBitmapScrollUnit + 1;
}

QString WithBitmapExtension(const QString& name) {
    return QFileInfo(name).suffix().isEmpty() ? name + ".BMP" : name;
}

QString FindBitmapFile(const QString& name) {
    const QString fileName = WithBitmapExtension(name);
    QList<QDir> places{QDir::current()};
    const auto program = core::ProgramDirectory();
    if (!program.empty())
        places.append(QDir(QString::fromStdString(program.string())));
    for (const QDir& place : places) {
        const QString found = FindIn(FindFolder(place, "BITMAPS"), fileName);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

BitmapView::BitmapView(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(p);
    setGeometry(100, 100, 300, 250);
    UpdateRanges();
}

// Leaves the image alone, and records the message before the box opens so that LastError() is
// already right while it is shown. Returns false for LoadPicture to pass on.
bool BitmapView::Fail(const QString& message) {
    lastError_ = message;
    viewport()->update();
    ShowMessage(this, message, QCoreApplication::applicationName(), Buttons::Ok);
    return false;
}

bool BitmapView::LoadPicture(const QString& fileName) {
    core::DibDecode decoded;
    {
        // The block ends the wait cursor before Fail can open its message box.
        WaitCursor wait;
        decoded = core::ReadDibFile(WithBitmapExtension(fileName).toStdString());
    }
    if (!decoded.picture)
        return Fail(QString::fromStdString(decoded.error));
    // The picture and its palette are replaced together, only by a good picture.
    image_ = ToImage(*decoded.picture);
    // Counts the file's own colours, not the table ToImage filled up with black.
    paletteSize_ = static_cast<int>(decoded.picture->colours.size());
    lastError_.clear();
    UpdateRanges();
    viewport()->update();
    return true;
}

double BitmapView::SetScale(double scale) {
    const double previous = scale_;
    if (!std::isfinite(scale) || scale <= 0)
        return previous;
    const int x =
        static_cast<int>(std::nearbyint(horizontalScrollBar()->value() * previous / scale));
    const int y = static_cast<int>(std::nearbyint(verticalScrollBar()->value() * previous / scale));
    scale_ = scale;
    // The new ranges must be in place before the positions are set, since setValue clamps to the
    // current maximum.
    UpdateRanges();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    viewport()->update();
    return previous;
}

int BitmapView::HorizontalRange() const {
    return horizontalScrollBar()->maximum();
}

int BitmapView::VerticalRange() const {
    return verticalScrollBar()->maximum();
}

void BitmapView::UpdateRanges() {
    // The client area without the scroll bars, less the bars the ranges need.
    QSize client = contentsRect().size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int h = 0;
    int v = 0;
    if (HasPicture()) {
        // A bar on one side takes room from the other and may call for the second bar. With 15
        // pixel bars, a 310 x 290 picture in 300 x 300 first needs just the horizontal bar; that
        // leaves 285 of height, so pass two adds the vertical one, and the final ranges are 2 and
        // 1.
        for (int pass = 0; pass < 2; ++pass) {
            h = BitmapScrollRange(image_.width(), scale_, client.width());
            v = BitmapScrollRange(image_.height(), scale_, client.height());
            client = contentsRect().size() - QSize(v > 0 ? bar : 0, h > 0 ? bar : 0);
        }
        h = BitmapScrollRange(image_.width(), scale_, client.width());
        v = BitmapScrollRange(image_.height(), scale_, client.height());
    }
    horizontalScrollBar()->setRange(0, h);
    verticalScrollBar()->setRange(0, v);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    // At least 1, so that paging still moves in a client narrower than one scroll unit.
    horizontalScrollBar()->setPageStep(std::max(1, client.width() / kBitmapScrollUnit));
    verticalScrollBar()->setPageStep(std::max(1, client.height() / kBitmapScrollUnit));
}

void BitmapView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}

// Repaints the whole viewport instead of shifting pixels; paintEvent takes the new offset from the
// bars.
void BitmapView::scrollContentsBy(int, int) {
    viewport()->update();
}

void BitmapView::paintEvent(QPaintEvent*) {
    if (!HasPicture())
        return;
    QPainter painter(viewport());
    // Drawn at the mapping's scale, round(100 s) / 100; the ranges use s itself.
    const double drawn = std::nearbyint(100.0 * scale_) / 100.0;
    // A scale under 0.005 rounds to zero and nothing is drawn.
    if (drawn <= 0)
        return;
    // Moved before scaling, so the offset stays in screen pixels: position 3 shifts by 60 at
    // whatever scale.
    painter.translate(-horizontalScrollBar()->value() * kBitmapScrollUnit,
                      -verticalScrollBar()->value() * kBitmapScrollUnit);
    painter.scale(drawn, drawn);
    painter.drawImage(0, 0, image_);
}

}  // namespace ui
