#include "common/ui/data_table.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace ui {

namespace {
constexpr int kValueRole = Qt::UserRole + 1;

// Cuts UTF-8 text to at most `bytes` bytes without splitting a character.
std::string CutText(std::string text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    std::size_t n = bytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    text.resize(n);
    return text;
}
}  // namespace

class DataTableDelegate : public QStyledItemDelegate {
  public:
    explicit DataTableDelegate(DataTable* table) : QStyledItemDelegate(table), table_(table) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const CellColours c = table_->EffectiveColours(index.row(), index.column());
        option->backgroundBrush = c.background;
        option->palette.setColor(QPalette::Text, c.text);
        option->palette.setColor(QPalette::Highlight, c.selectedBackground);
        option->palette.setColor(QPalette::HighlightedText, c.selectedText);
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList choices = table_->ChoiceList(index.column());
        if (choices.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->addItems(choices);
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentText(index.data(Qt::DisplayRole).toString());
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        QString text;
        if (const auto* line = qobject_cast<QLineEdit*>(editor)) {
            text = line->text();
        } else if (const auto* box = qobject_cast<QComboBox*>(editor)) {
            text = box->currentText();
        } else {
            return;
        }
        if (const auto value = table_->ParseCell(index.column(), text)) {
            table_->StoreCell(index.row(), index.column(), *value);
            emit table_->CellEdited(index.row(), index.column());
        }
    }

  private:
    DataTable* table_;
};

DataTable::DataTable(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new DataTableDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next control of the dialog; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    SetGridColours(CellColours{});
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { emit PositionChanged(row, column); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit ColumnHeadClicked(column); });
}

DataTable::~DataTable() {
    ClearRows();
}

void DataTable::Configure(const GridConfig& config, const Adaptation& adaptation) {
    config_ = config;
    ClearRows();
    setColumnCount(static_cast<int>(config.columns.size()));
    flags_.assign(config.columns.size(), 0);
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn& col = config.columns[static_cast<std::size_t>(c)];
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(col.title)));
        setColumnWidth(c, AdaptColumnWidth(col.width, adaptation));
        SetColumnFlags(c, col.flags);
    }
}

void DataTable::ClearRows() {
    setRowCount(0);
    rowColours_.clear();
    cellColours_.clear();
}

int DataTable::ColumnFlags(int column) const {
    return (column >= 0 && column < static_cast<int>(flags_.size()))
               ? flags_[static_cast<std::size_t>(column)]
               : 0;
}

void DataTable::SetColumnFlags(int column, int flags) {
    if (column < 0 || column >= static_cast<int>(flags_.size()))
        return;
    flags_[static_cast<std::size_t>(column)] = flags;
    setColumnHidden(column, (flags & kColumnHidden) != 0);
}

void DataTable::SetColumnTitle(int column, const QString& title) {
    if (QTableWidgetItem* item = horizontalHeaderItem(column)) {
        item->setText(title);
    } else {
        setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    }
}

void DataTable::InsertColumnLike(int at, int formatOf, const QString& title) {
    if (formatOf < 0 || formatOf >= static_cast<int>(config_.columns.size()))
        return;
    at = std::clamp(at, 0, columnCount());
    GridColumn column = config_.columns[static_cast<std::size_t>(formatOf)];
    column.title = title.toStdString();
    const int width = columnWidth(formatOf);
    config_.columns.insert(config_.columns.begin() + at, column);
    flags_.insert(flags_.begin() + at, ColumnFlags(formatOf));
    insertColumn(at);
    setHorizontalHeaderItem(at, new QTableWidgetItem(title));
    setColumnWidth(at, width);
}

QString DataTable::Format(int column, const CellValue& value) const {
    const GridColumn& col = config_.columns[static_cast<std::size_t>(column)];
    switch (col.type) {
        case ColumnType::Text:
            return QString::fromStdString(std::get<std::string>(value));
        case ColumnType::Real:
            return QString::number(std::get<double>(value), 'f', col.decimals);
        case ColumnType::Integer:
            return QString::number(std::get<std::int16_t>(value));
    }
    return {};
}

CellValue DataTable::Normalise(int column, const CellValue& value) const {
    const GridColumn& col = config_.columns[static_cast<std::size_t>(column)];
    const auto asNumber = [&]() -> double {
        if (const auto* d = std::get_if<double>(&value))
            return *d;
        if (const auto* i = std::get_if<std::int16_t>(&value))
            return *i;
        return QString::fromStdString(std::get<std::string>(value)).trimmed().toDouble();
    };
    switch (col.type) {
        case ColumnType::Text: {
            std::string text;
            if (const auto* s = std::get_if<std::string>(&value)) {
                text = *s;
            } else {
                text = QString::number(asNumber()).toStdString();
            }
            return CutText(std::move(text), static_cast<std::size_t>(col.textBytes - 1));
        }
        case ColumnType::Real:
            return asNumber();
        case ColumnType::Integer: {
            const double v = std::clamp(std::trunc(asNumber()), -32768.0, 32767.0);
            return static_cast<std::int16_t>(v);
        }
    }
    return value;
}

std::optional<CellValue> DataTable::ParseCell(int column, const QString& text) const {
    if (column < 0 || column >= columnCount())
        return std::nullopt;
    const GridColumn& col = config_.columns[static_cast<std::size_t>(column)];
    bool ok = true;
    switch (col.type) {
        case ColumnType::Text:
            return Normalise(column, text.toStdString());
        case ColumnType::Real: {
            const double v = text.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(v))
                return std::nullopt;
            return v;
        }
        case ColumnType::Integer: {
            const int v = text.trimmed().toInt(&ok);
            if (!ok || v < -32768 || v > 32767)
                return std::nullopt;
            return static_cast<std::int16_t>(v);
        }
    }
    return std::nullopt;
}

void DataTable::StoreCell(int row, int column, const CellValue& value) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    const CellValue v = Normalise(column, value);
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    cell->setData(Qt::DisplayRole, Format(column, v));
    const GridColumn& col = config_.columns[static_cast<std::size_t>(column)];
    if (col.type == ColumnType::Real) {
        cell->setData(kValueRole, std::get<double>(v));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (col.type == ColumnType::Integer) {
        cell->setData(kValueRole, static_cast<int>(std::get<std::int16_t>(v)));
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (ColumnFlags(column) & kColumnReadOnly)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}

int DataTable::AppendRow(const GridRecord& record) {
    const int row = rowCount();
    insertRow(row);
    WriteRow(row, record);
    return row;
}

void DataTable::WriteRow(int row, const GridRecord& record) {
    const int n = std::min(columnCount(), static_cast<int>(record.size()));
    for (int c = 0; c < n; ++c)
        StoreCell(row, c, record[static_cast<std::size_t>(c)]);
}

GridRecord DataTable::ReadRow(int row) const {
    GridRecord record;
    for (int c = 0; c < columnCount(); ++c)
        record.push_back(ReadCell(row, c));
    return record;
}

void DataTable::DeleteRow(int row) {
    if (row < 0 || row >= rowCount())
        return;
    removeRow(row);
    std::map<int, CellColours> rows;
    for (const auto& [r, c] : rowColours_) {
        if (r != row)
            rows[r > row ? r - 1 : r] = c;
    }
    rowColours_ = std::move(rows);
    std::map<std::pair<int, int>, CellColours> cells;
    for (const auto& [rc, c] : cellColours_) {
        if (rc.first != row)
            cells[{rc.first > row ? rc.first - 1 : rc.first, rc.second}] = c;
    }
    cellColours_ = std::move(cells);
}

CellValue DataTable::ReadCell(int row, int column) const {
    if (column < 0 || column >= columnCount())
        return std::string();
    const GridColumn& col = config_.columns[static_cast<std::size_t>(column)];
    const QTableWidgetItem* cell = item(row, column);
    switch (col.type) {
        case ColumnType::Text:
            return cell ? cell->data(Qt::DisplayRole).toString().toStdString() : std::string();
        case ColumnType::Real:
            return cell ? cell->data(kValueRole).toDouble() : 0.0;
        case ColumnType::Integer:
            return static_cast<std::int16_t>(cell ? cell->data(kValueRole).toInt() : 0);
    }
    return std::string();
}

void DataTable::WriteCell(int row, int column, const CellValue& value) {
    StoreCell(row, column, value);
}

double DataTable::CellNumber(int row, int column) const {
    const CellValue v = ReadCell(row, column);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int16_t>(&v))
        return *i;
    return QString::fromStdString(std::get<std::string>(v)).toDouble();
}

std::string DataTable::CellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text().toStdString() : std::string();
}

void DataTable::SetRowSelection(bool wholeRows) {
    setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows
                                   : QAbstractItemView::SelectItems);
}

void DataTable::SelectRow(int row) {
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    setCurrentCell(row, std::max(0, currentColumn()));
    selectRow(row);
}

int DataTable::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

int DataTable::SelectedColumn() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().column();
}

bool DataTable::WholeColumnSelected() const {
    const int column = SelectedColumn();
    return column >= 0 && rowCount() > 0 &&
           selectionModel()->isColumnSelected(column, QModelIndex());
}

void DataTable::SetGridColours(const CellColours& colours) {
    gridColours_ = colours;
    QPalette p = palette();
    p.setColor(QPalette::Base, colours.background);
    p.setColor(QPalette::Text, colours.text);
    p.setColor(QPalette::Highlight, colours.selectedBackground);
    p.setColor(QPalette::HighlightedText, colours.selectedText);
    setPalette(p);
    viewport()->update();
}

void DataTable::SetRowColours(int row, const CellColours& colours) {
    rowColours_[row] = colours;
    viewport()->update();
}

void DataTable::SetColumnColours(int column, const CellColours& colours) {
    columnColours_[column] = colours;
    viewport()->update();
}

void DataTable::SetCellColours(int row, int column, const CellColours& colours) {
    cellColours_[{row, column}] = colours;
    viewport()->update();
}

void DataTable::RestoreCellColours(int row, int column) {
    cellColours_.erase({row, column});
    viewport()->update();
}

CellColours DataTable::EffectiveColours(int row, int column) const {
    if (const auto it = cellColours_.find({row, column}); it != cellColours_.end())
        return it->second;
    if (const auto it = rowColours_.find(row); it != rowColours_.end())
        return it->second;
    if (const auto it = columnColours_.find(column); it != columnColours_.end())
        return it->second;
    return gridColours_;
}

void DataTable::SortByKeys() {
    std::vector<int> keys;
    for (const int key : {kColumnFirstKey, kColumnSecondKey, kColumnThirdKey}) {
        for (int c = 0; c < columnCount(); ++c) {
            if ((ColumnFlags(c) & kColumnKeyMask) == key) {
                keys.push_back(c);
                break;
            }
        }
    }
    if (keys.empty())
        return;
    std::vector<GridRecord> rows;
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(ReadRow(r));
    std::stable_sort(rows.begin(), rows.end(), [&](const GridRecord& a, const GridRecord& b) {
        for (const int k : keys) {
            const auto& va = a[static_cast<std::size_t>(k)];
            const auto& vb = b[static_cast<std::size_t>(k)];
            if (va < vb)
                return true;
            if (vb < va)
                return false;
        }
        return false;
    });
    for (int r = 0; r < rowCount(); ++r)
        WriteRow(r, rows[static_cast<std::size_t>(r)]);
}

void DataTable::SortByColumn(int column, bool descending) {
    if (column < 0 || column >= columnCount())
        return;
    std::vector<GridRecord> rows;
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(ReadRow(r));
    const auto c = static_cast<std::size_t>(column);
    std::stable_sort(rows.begin(), rows.end(), [&](const GridRecord& a, const GridRecord& b) {
        return descending ? b[c] < a[c] : a[c] < b[c];
    });
    for (int r = 0; r < rowCount(); ++r)
        WriteRow(r, rows[static_cast<std::size_t>(r)]);
}

void DataTable::SetChoiceList(int column, const QStringList& choices) {
    choices_[column] = choices;
}

QStringList DataTable::ChoiceList(int column) const {
    const auto it = choices_.find(column);
    return it == choices_.end() ? QStringList() : it->second;
}

bool DataTable::CommitEdit() {
    if (!IsEditing())
        return true;
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !viewport()->isAncestorOf(editor))
        return true;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

std::optional<RefusedCellValue> DataTable::RefusedCell(int, int) const {
    return std::nullopt;
}

bool DataTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    if (trigger == QAbstractItemView::NoEditTriggers ||
        trigger == QAbstractItemView::CurrentChanged)
        return QTableWidget::edit(index, trigger, event);
    if (!index.isValid() || state() == QAbstractItemView::EditingState)
        return QTableWidget::edit(index, trigger, event);
    if ((editTriggers() & trigger) == 0 && trigger != QAbstractItemView::AllEditTriggers)
        return false;
    bool allow = editing_;
    emit EditStarting(index.row(), index.column(), &allow);
    if (!allow)
        return false;
    return QTableWidget::edit(index, trigger, event);
}

}  // namespace ui
