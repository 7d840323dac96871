/*
 * Builds two outputs from a grid read through GridCells: tab-separated text for the clipboard and
 * a typed table for export. CopyText first settles the rows and the column order, then makes the
 * title line and every row with the same line builder, so titles and cells stay aligned.
 * CopyToClipboard runs it twice, once per precision, and offers both texts in one clipboard entry.
 * ExportTable takes no selection: it goes through all rows and visible columns and keeps numbers
 * as numbers.
 */
#include "common/ui/grid_copy.h"

#include <charconv>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>

namespace ui {

namespace {

// The shortest text that reads back as `number`; none for a value that is no number.
QString FullPrecision(double number) {
    // to_chars would write "nan" or "inf" here, so such values become an empty field.
    if (!std::isfinite(number))
        return {};
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, number);
    return error == std::errc() ? QString::fromLatin1(text, static_cast<int>(end - text))
                                : QString();
}

// A text that is a number as shown (some tables hold their numbers formatted) goes out
// as that number at its decimals, as a spreadsheet would read it pasted.
exporting::Cell TextCell(const QString& text) {
    // Only plain digits with an optional minus and decimal part count: "12.50" becomes 12.5 with 2
    // decimals, and "7" has 0 because the unmatched group has length 0. "1e5" or "1,200" stays
    // text, returned with its outer spaces.
    const QString trimmed = text.trimmed();
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = number.match(trimmed);
    if (!m.hasMatch())
        return text.toStdString();
    return exporting::Number{trimmed.toDouble(), static_cast<int>(m.capturedLength(2))};
}

// A spreadsheet reads a quoted field whole, with its tabs and line breaks.
QString TabField(const QString& text) {
    if (!text.contains(QLatin1Char('\t')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('"')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, so a reader can tell them from the
    // closing quote.
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

// The value must hold the alternative that fits the column's type; std::get throws
// std::bad_variant_access on a mismatch.
QString ShownValue(const GridColumn& column, const CellValue& value) {
    switch (column.type) {
        case ColumnType::Text:
            return QString::fromStdString(std::get<std::string>(value));
        case ColumnType::Real: {
            const double number = std::get<double>(value);
            return std::isfinite(number) ? QString::number(number, 'f', column.decimals)
                                         : QString();
        }
        case ColumnType::Integer:
            return QString::number(std::get<std::int16_t>(value));
    }
    return {};
}

QString CopyText(const GridCells& cells, const std::set<int>& selectedRows,
                 const std::set<int>& selectedColumns, bool fullPrecision) {
    std::set<int> rows = selectedRows;
    std::set<int> columns = selectedColumns;
    // With no rows selected every column is added too, whatever columns were given. With rows but
    // no columns selected, only the head columns go out.
    if (rows.empty()) {
        for (int r = 0; r < cells.Rows(); ++r)
            rows.insert(r);
        for (int c = 0; c < cells.Columns(); ++c)
            columns.insert(c);
    }
    std::vector<int> order;
    // Head columns are taken from the whole grid, selected or not, and the next loop skips them so
    // that none appears twice. With head column 3 and columns 1 and 3 selected, the order is 3, 1.
    for (int c = 0; c < cells.Columns(); ++c) {
        if (!cells.Hidden(c) && cells.Head(c))
            order.push_back(c);
    }
    for (const int c : columns) {
        if (!cells.Hidden(c) && !cells.Head(c))
            order.push_back(c);
    }
    const auto line = [&order](const auto& field) {
        QStringList fields;
        for (const int c : order)
            fields << TabField(field(c));
        return fields.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    QString text = line([&cells](int c) { return cells.Title(c); });
    for (const int r : rows) {
        text += line([&](int c) {
            // Only real columns differ between the two precisions; integers and texts are already
            // complete as shown.
            if (fullPrecision && cells.Filled(r, c) && cells.Format(c).type == ColumnType::Real)
                return FullPrecision(cells.Number(r, c));
            return cells.Filled(r, c) ? cells.Shown(r, c) : QString();
        });
    }
    return text;
}

void CopyToClipboard(const GridCells& cells, const std::set<int>& rows,
                     const std::set<int>& columns) {
    auto* mime = new QMimeData;
    mime->setText(CopyText(cells, rows, columns, false));
    mime->setData(kFullPrecisionMime, CopyText(cells, rows, columns, true).toUtf8());
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
}

exporting::Table ExportTable(const GridCells& cells, const std::string& name) {
    exporting::Table table;
    table.name = name;
    // Columns keep the grid's order here, without moving head columns to the front. The list
    // serves titles and rows alike, so each row has one cell per title.
    std::vector<int> shown;
    for (int c = 0; c < cells.Columns(); ++c) {
        if (cells.Hidden(c))
            continue;
        shown.push_back(c);
        table.titles.push_back(cells.Title(c).toStdString());
    }
    for (int r = 0; r < cells.Rows(); ++r) {
        std::vector<exporting::Cell> row;
        for (const int c : shown) {
            const GridColumn& column = cells.Format(c);
            if (!cells.Filled(r, c)) {
                // An empty cell still takes its place, or the later cells of the row would slip
                // under the wrong titles.
                row.emplace_back();
            } else if (column.type == ColumnType::Real) {
                row.emplace_back(exporting::Number{cells.Number(r, c), column.decimals});
            } else if (column.type == ColumnType::Integer) {
                row.emplace_back(exporting::Number{cells.Number(r, c), 0});
            } else {
                row.push_back(TextCell(cells.Shown(r, c)));
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace ui
