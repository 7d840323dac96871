// A static picture or text that reports clicks. Once it has something to do
// (SetClickable) it is also a stop of the Tab key that Enter and Space press, shows a
// focus frame, and is a button with a press action to assistive technology.
#pragma once

#include <QLabel>

#include <functional>

namespace ui {

class ClickablePicture : public QLabel {
  public:
    ClickablePicture(QWidget* parent, std::function<void()> onClick);

    void SetClickable();
    [[nodiscard]] bool Clickable() const { return clickable_; }
    void Click() { onClick_(); }

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> onClick_;
    bool clickable_ = false;
};

}  // namespace ui
