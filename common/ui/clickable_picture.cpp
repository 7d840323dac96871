/*
 * Turns a left-button release or an unmodified Space, Return or Enter on a label into one
 * callback, and presents the label to assistive technology as a button once it is marked
 * clickable. The first picture constructed installs an accessibility factory, which wraps such
 * labels in an interface whose press action runs that same callback. The clickable flag gates the
 * keyboard, the button role and the press action; the mouse path does not look at it.
 */
#include "common/ui/clickable_picture.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {

class ClickablePictureAccessible : public QAccessibleWidget {
  public:
    explicit ClickablePictureAccessible(ClickablePicture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    [[nodiscard]] QAccessible::Role role() const override {
        if (Picture()->Clickable())
            return QAccessible::Button;
        return Picture()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Picture()->text() : name;
        }
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Picture()->Clickable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && Picture()->Clickable()) {
            Picture()->Click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && Picture()->Clickable())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

  private:
    [[nodiscard]] ClickablePicture* Picture() const {
        return static_cast<ClickablePicture*>(widget());
    }
};

// The class has no Q_OBJECT macro, so its meta-object cannot identify it and dynamic_cast does the
// test. Null for other objects lets Qt go on to its other factories.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    if (auto* picture = dynamic_cast<ClickablePicture*>(object))
        return new ClickablePictureAccessible(picture);
    return nullptr;
}

}  // namespace

ClickablePicture::ClickablePicture(QWidget* parent, std::function<void()> onClick)
    : QLabel(parent), onClick_(std::move(onClick)) {
    // The local static makes the installation run once, however many pictures are built.
    static const bool installed = [] {
        QAccessible::installFactory(MakeAccessible);
        return true;
    }();
    (void)installed;
}

void ClickablePicture::SetClickable() {
    clickable_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label is no click, so dragging off before letting go cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        onClick_();
    QLabel::mouseReleaseEvent(event);
}

void ClickablePicture::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (clickable_ && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Accepting the key here keeps Enter from travelling on to the dialog, where it would
        // press the default button.
        event->accept();
        onClick_();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickablePicture::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace ui
