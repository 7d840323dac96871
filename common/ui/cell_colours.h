// The colours of a grid cell, normal and selected, and how a cell is painted in them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QStyleOptionViewItem>

namespace ui {

struct CellColours {
    QColor background = Qt::white;
    QColor text = Qt::black;
    QColor selectedBackground = QColor(0, 0, 127);
    QColor selectedText = Qt::white;
    bool operator==(const CellColours&) const = default;
};

// A delegate's style option painted in `c`: its background, its text and the colours it
// takes while selected.
inline void PaintOptionIn(QStyleOptionViewItem& option, const CellColours& c) {
    option.backgroundBrush = c.background;
    option.palette.setColor(QPalette::Text, c.text);
    option.palette.setColor(QPalette::Highlight, c.selectedBackground);
    option.palette.setColor(QPalette::HighlightedText, c.selectedText);
}

}  // namespace ui
