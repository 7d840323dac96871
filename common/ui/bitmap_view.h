// A child window that shows one picture file (a Windows 3.0 BMP, see
// common/core/dib_picture.h) drawn at a scale, with both scroll bars in units of 20
// pixels. A picture that cannot be read is reported in a message box captioned with
// the application's name, and the view keeps what it showed before.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QString>

namespace ui {

inline constexpr int kBitmapScrollUnit = 20;

// The scroll range along one side: the scaled picture's overhang in scroll units.
[[nodiscard]] int BitmapScrollRange(int pictureSide, double scale, int clientSide);

// The name with ".BMP" appended when it has no extension.
[[nodiscard]] QString WithBitmapExtension(const QString& name);

// A picture of the "BITMAPS" folder, looked up as the data files are (the current
// directory, then beside the program), the name matched without regard to case and
// ".BMP" appended when it has no extension. Empty when there is none.
[[nodiscard]] QString FindBitmapFile(const QString& name);

class BitmapView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit BitmapView(QWidget* parent = nullptr);

    // Reads the file (".BMP" appended when the name has no extension); false and a
    // message when it cannot be read. Repaints in either case.
    bool LoadPicture(const QString& fileName);
    // Sets the drawing scale and returns the previous one; a non-finite or
    // non-positive scale is refused (nothing changes, the current scale is returned).
    double SetScale(double scale);

    [[nodiscard]] bool HasPicture() const { return !image_.isNull(); }
    [[nodiscard]] QSize PictureSize() const { return image_.size(); }
    [[nodiscard]] int PaletteSize() const { return paletteSize_; }
    [[nodiscard]] double Scale() const { return scale_; }
    [[nodiscard]] int HorizontalRange() const;
    [[nodiscard]] int VerticalRange() const;
    // What the last failed load said; empty after a success.
    [[nodiscard]] const QString& LastError() const { return lastError_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    void UpdateRanges();
    bool Fail(const QString& message);

    QImage image_;
    int paletteSize_ = 0;
    double scale_ = 1.0;
    QString lastError_;
};

}  // namespace ui
