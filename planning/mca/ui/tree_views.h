// The two views of the objective tree (dialog 3600), painted from the layout of
// planning/mca/tree_layout.h: the side-ways view (a row per node with its weight) and
// the front view (the current node's neighbourhood). A click selects a node: it
// becomes the model's current node and both views follow.
#pragma once

#include <functional>

#include <QAbstractScrollArea>
#include <QFont>

#include "planning/mca/tree_layout.h"

namespace mca_ui {

// The fonts and colours both views share.
struct TreeStyle {
    TreeStyle();
    // The fonts drawn num/den times their design size, as the dialog is.
    void Scale(int num, int den);
    QFont main;
    QFont small;
    [[nodiscard]] mca::TreeFontMetrics Metrics() const;
};

// "0.333" for one third, or nothing when the model shows no weights.
[[nodiscard]] QString WeightLabel(const mca::McaModel& model, const mca::HierarchyNode& n);

class SidewaysView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    SidewaysView(mca::McaModel& model, const TreeStyle& style, QWidget* parent);

    void ShowRowOf(int index);  // scrolls when the row is not in view
    [[nodiscard]] mca::SidewaysLayout Layout() const;
    std::function<void()> selected;  // after a click changed the current node

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void UpdateRanges();
    mca::McaModel& model_;
    const TreeStyle& style_;
};

class FrontView : public QAbstractScrollArea {
    Q_OBJECT

  public:
    FrontView(mca::McaModel& model, const TreeStyle& style, QWidget* parent);

    void FocusChanged() { focusChanged_ = true; }
    [[nodiscard]] mca::FrontLayout Layout() const;
    std::function<void()> selected;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void DrawBox(QPainter& p, const mca::FrontLayout& l, const mca::FrontItem& item) const;
    mca::McaModel& model_;
    const TreeStyle& style_;
    bool focusChanged_ = false;
};

}  // namespace mca_ui
