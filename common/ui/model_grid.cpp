/*
 * Shows a source's rows in a table view through a model whose order_ list maps grid rows to source
 * rows; values, colours and standings are looked up through that list. The model reads column
 * formats back from the grid's config_, and flags_, widths_ and the model's titles run parallel to
 * it, so inserting or removing columns changes all four between the model's begin and end calls.
 * New rows or a new order go through a model reset, changed values through dataChanged. Painting
 * asks the grid for colours and standing through a delegate, while copy and export read it through
 * a small adapter. Configure drops the source, so SetSource has to follow it.
 */
#include "common/ui/model_grid.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include "common/ui/frozen_column.h"
#include "common/ui/grid_copy.h"

namespace ui {

namespace {

// A small triangle at the cell's left edge, pointing up (better) or down (worse), in the
// cell's text colour: it reads on green and red alike and needs no telling them apart.
// It takes no room from the text, which numbers leave free on the left.
void PaintMarker(QPainter& p, const QRect& cell, CellStanding standing, const QColor& colour) {
    // Integer division, with a floor of 5 pixels for low rows: a cell 21 high gives 7, one 12 high
    // gives 5 instead of 4.
    const double size = std::max(5, cell.height() / 3);
    const double left = cell.left() + 2.0;
    // QRect's centre is a whole pixel; the half moves to the middle of that pixel. A cell 21 high
    // at y 0 has its middle at 10.5, so the triangle runs from 7 to 14.
    const double middle = cell.center().y() + 0.5;
    const double top = middle - size / 2;
    const double bottom = middle + size / 2;
    QPolygonF triangle;
    if (standing == CellStanding::Better) {
        triangle << QPointF(left + size / 2, top) << QPointF(left + size, bottom)
                 << QPointF(left, bottom);
    } else {
        triangle << QPointF(left, top) << QPointF(left + size, top)
                 << QPointF(left + size / 2, bottom);
    }
    // The painter goes on to other cells, so pen, brush and antialiasing are put back afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(triangle);
    p.restore();
}

// Holds the source row, not the grid row, so a sort has nothing to update here; Mark() looks up
// the grid row when it repaints.
struct MarkedCell {
    int sourceRow;
    int column;
    CellColours colours;
};

}  // namespace

// The cells of the source, in the grid's order; formats and colours from the grid.
class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(ModelGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    // A table has no child rows, so a valid parent gives 0; the grid's own calls pass an empty
    // index.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(order_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(grid_.Config().columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row();
        const int column = index.column();
        switch (role) {
            case Qt::DisplayRole:
                // Value() reads the source without a null test. That holds because Reset() leaves
                // no rows, and so no cells to ask for, when there is no source.
                return ShownValue(Column(column), Value(row, column));
            // A text column leaves alignment to the view's default; numbers go right, which keeps
            // the left edge free for the marker.
            case Qt::TextAlignmentRole:
                return Column(column).type == ColumnType::Text
                           ? QVariant()
                           : QVariant(Qt::AlignRight | Qt::AlignVCenter);
            case Qt::BackgroundRole:
                return Colours(row, column).background;
            case Qt::ForegroundRole:
                return Colours(row, column).text;
            case Qt::AccessibleDescriptionRole: {
                const CellStanding s = Standing(row, column);
                if (s == CellStanding::Plain)
                    return {};
                return s == CellStanding::Better ? better_ : worse_;
            }
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Checked against titles_ and not the column count: Configure resets the model before it
        // hands over the new titles, so for a moment the two can differ in length.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= static_cast<int>(titles_.size()))
            return {};
        return titles_[static_cast<std::size_t>(section)];
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void SetTitles(std::vector<QString> titles) {
        titles_ = std::move(titles);
        // With no titles the last section would be -1, which is no range to announce.
        if (!titles_.empty())
            emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(titles_.size()) - 1);
    }
    void SetTitle(int column, const QString& title) {
        titles_[static_cast<std::size_t>(column)] = title;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
    // The column data belongs to the grid, so the grid passes the change in as a callback. It has
    // to run between begin and end, because columnCount() reads the grid's config_ and views
    // expect the count to change just there.
    void InsertColumns(int first, int last, const std::function<void()>& insert) {
        beginInsertColumns({}, first, last);
        insert();
        endInsertColumns();
    }
    void RemoveColumns(int from, int to, const std::function<void()>& remove) {
        beginRemoveColumns({}, from, to);
        remove();
        endRemoveColumns();
    }
    // Changing this list sends no signal. The grid edits it inside the InsertColumns and
    // RemoveColumns callbacks, whose end calls tell the header.
    [[nodiscard]] std::vector<QString>& Titles() { return titles_; }

    void SetSource(const GridSource* source) {
        source_ = source;
        // Keys of the former source go before Reset(), so SortRows() returns at once and the rows
        // stay in source order.
        keys_.clear();
        Reset();
    }
    // Every row of the source, in the order of the last sort.
    void Reset() {
        beginResetModel();
        // A negative row count from the source is taken as none.
        order_.resize(source_ ? static_cast<std::size_t>(std::max(0, source_->RowCount())) : 0);
        // Sorting starts again from 0, 1, 2 and so on, because the old order may name rows that
        // are gone or lack new ones.
        std::iota(order_.begin(), order_.end(), 0);
        SortRows();
        endResetModel();
    }
    // Leaves the order alone: a changed value in a key column moves its row at the next Reset() or
    // Sort(). Without rows or columns there are no corner cells to name, so nothing is sent.
    void CellsChanged() {
        if (!order_.empty() && columnCount({}) > 0)
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }
    // Starts from the source's order, not the one on show, so rows with equal keys come out in
    // source order whatever sort went before. The model reset also drops the view's selection and
    // current cell.
    void Sort(std::vector<int> keys, bool descending) {
        beginResetModel();
        keys_ = std::move(keys);
        descending_ = descending;
        std::iota(order_.begin(), order_.end(), 0);
        SortRows();
        endResetModel();
    }

    [[nodiscard]] int SourceRow(int row) const {
        return row >= 0 && row < static_cast<int>(order_.size())
                   ? order_[static_cast<std::size_t>(row)]
                   : -1;
    }
    // A linear search through the order, the reverse of SourceRow(); dear if called for each of
    // many rows. Gives -1 for a source row the grid doesn't have.
    [[nodiscard]] int GridRow(int sourceRow) const {
        const auto it = std::find(order_.begin(), order_.end(), sourceRow);
        return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
    }
    [[nodiscard]] CellValue Value(int row, int column) const {
        return source_->Cell(SourceRow(row), column);
    }
    [[nodiscard]] CellStanding Standing(int row, int column) const {
        return source_ ? source_->Standing(SourceRow(row), column) : CellStanding::Plain;
    }
    [[nodiscard]] CellColours Colours(int row, int column) const {
        const int sourceRow = SourceRow(row);
        // The mark outranks even the source's own colours. MarkCell refuses rows outside the grid,
        // so a sourceRow of -1 can't match it.
        if (mark_ && mark_->sourceRow == sourceRow && mark_->column == column)
            return mark_->colours;
        if (source_) {
            if (const auto own = source_->Colours(sourceRow, column))
                return *own;
        }
        const auto it = columnColours_.find(column);
        return it != columnColours_.end() ? it->second : gridColours_;
    }

    void SetGridColours(const CellColours& c) {
        gridColours_ = c;
        CellsChanged();
    }
    void SetColumnColours(int column, const CellColours& c) {
        columnColours_[column] = c;
        CellsChanged();
    }
    void Mark(std::optional<MarkedCell> mark) {
        // Copied before the change, since the cell that loses the mark needs repainting as much as
        // the one that gains it.
        const std::optional<MarkedCell> before = mark_;
        mark_ = std::move(mark);
        for (const auto& m : {before, mark_}) {
            if (!m)
                continue;
            const int row = GridRow(m->sourceRow);
            // The marked source row may have gone since the mark was set; then there is no cell to
            // repaint.
            if (row >= 0)
                emit dataChanged(index(row, m->column), index(row, m->column));
        }
    }
    void SetStandingTexts(const QString& better, const QString& worse) {
        better_ = better;
        worse_ = worse;
    }

  private:
    [[nodiscard]] const GridColumn& Column(int column) const {
        return grid_.Config().columns[static_cast<std::size_t>(column)];
    }
    // Expects order_ to hold the source's order and to be called inside a model reset. Without
    // keys or a source it leaves that order as it is.
    void SortRows() {
        if (keys_.empty() || !source_)
            return;
        const int columns = columnCount({});
        // Keys outlive the sort that set them, and columns may have been removed since. A key
        // outside the present columns is dropped for good, before the comparison would ask the
        // source for it.
        std::erase_if(keys_, [columns](int k) { return k < 0 || k >= columns; });
        // Keys are compared in turn, a later one deciding just where the earlier are equal: with
        // keys {2, 0}, two rows both holding 5 in column 2 are ordered by column 0. Descending
        // turns each key's result round, but full equality still returns false, as a strict
        // ordering requires, and the stable sort then keeps source order. Cells are read from the
        // source at each comparison, so a slow Cell() slows sorting.
        std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) {
            for (const int k : keys_) {
                const CellValue va = source_->Cell(a, k);
                const CellValue vb = source_->Cell(b, k);
                if (va < vb)
                    return !descending_;
                if (vb < va)
                    return descending_;
            }
            return false;
        });
    }

    ModelGrid& grid_;
    const GridSource* source_ = nullptr;
    // Indexed by grid row, holding source rows, each once: {2, 0, 1} shows source row 2 first.
    std::vector<int> order_;
    // Columns of the last sort, most significant first; empty means source order.
    std::vector<int> keys_;
    bool descending_ = false;
    std::vector<QString> titles_;
    CellColours gridColours_;
    std::map<int, CellColours> columnColours_;
    std::optional<MarkedCell> mark_;
    QString better_ = QStringLiteral("better than the base case");
    QString worse_ = QStringLiteral("worse than the base case");
};

namespace {

class ModelGridDelegate : public QStyledItemDelegate {
  public:
    explicit ModelGridDelegate(ModelGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Comes after the base call, which fills the option from the model's roles, so that the
        // grid's colours have the last word.
        PaintOptionIn(*option, grid_->EffectiveColours(index.row(), index.column()));
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The cell is painted first; its background would otherwise cover the marker.
        QStyledItemDelegate::paint(painter, option, index);
        const CellStanding standing = grid_->Standing(index.row(), index.column());
        if (standing == CellStanding::Plain)
            return;
        const CellColours c = grid_->EffectiveColours(index.row(), index.column());
        // The marker follows the text colour in use, which differs in a selected cell.
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        PaintMarker(*painter, option.rect, standing, selected ? c.selectedText : c.text);
    }

  private:
    ModelGrid* grid_;
};

}  // namespace

// The grid's cells as the copy and the export read them.
class ModelGrid::Cells : public GridCells {
  public:
    // Holds a plain reference; the grid makes these as temporaries for the length of one copy or
    // export call.
    explicit Cells(const ModelGrid& g) : g_(g) {}
    int Rows() const override { return g_.RowCount(); }
    int Columns() const override { return g_.ColumnCount(); }
    bool Hidden(int column) const override { return g_.isColumnHidden(column); }
    bool Head(int column) const override { return (g_.ColumnFlags(column) & kColumnHead) != 0; }
    QString Title(int column) const override {
        return g_.model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    const GridColumn& Format(int column) const override {
        return g_.config_.columns[static_cast<std::size_t>(column)];
    }
    // A number counts as filled even when it is 0; an empty text is the one thing that doesn't.
    bool Filled(int row, int column) const override {
        const CellValue v = g_.Cell(row, column);
        const auto* text = std::get_if<std::string>(&v);
        return !text || !text->empty();
    }
    QString Shown(int row, int column) const override {
        return ShownValue(Format(column), g_.Cell(row, column));
    }
    double Number(int row, int column) const override { return g_.CellNumber(row, column); }

  private:
    const ModelGrid& g_;
};

ModelGrid::ModelGrid(QWidget* parent) : QTableView(parent), model_(new GridModel(*this)) {
    setModel(model_);
    setItemDelegate(new ModelGridDelegate(this));
    verticalHeader()->hide();
    // Rows of one height: the view lays out ten thousand rows without measuring them.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab moves on to the next widget instead of the next cell.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Has to follow setModel(), which creates the selection model. When no cell is current, the
    // invalid index sends -1 for row and column.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                emit PositionChanged(now.row(), now.column());
            });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit ColumnHeadClicked(column); });
    menu_ = new QMenu(this);
    menu_->addAction("&Copy", this, [this] { CopyToClipboard(); });
}

ModelGrid::~ModelGrid() {
    // No notification while the grid goes: its receivers may be half destroyed.
    blockSignals(true);
    // Blocking silences the grid's own signals, but the selection model could still call into the
    // grid; this cuts its connections, the lambda from the constructor among them.
    selectionModel()->disconnect(this);
    delete frozen_;  // it follows the model, which goes with the grid's children
}

void ModelGrid::Configure(const GridConfig& config, const Adaptation& adaptation) {
    // The rows go first, so no cell of the old source is asked for with the new columns. The
    // caller sets a source again afterwards.
    model_->SetSource(nullptr);
    config_ = config;
    flags_.assign(config.columns.size(), 0);
    widths_.assign(config.columns.size(), 0);
    std::vector<QString> titles;
    for (const GridColumn& col : config.columns)
        titles.push_back(QString::fromStdString(col.title));
    // Tells the view the new column count. It has to come before the loop below, because columns
    // can be hidden only once the header has sections for them.
    model_->Reset();
    model_->SetTitles(std::move(titles));
    for (int c = 0; c < ColumnCount(); ++c) {
        const GridColumn& col = config.columns[static_cast<std::size_t>(c)];
        // The configured width is a lower bound together with the room a limited text needs;
        // FitColumns works from the larger of the two.
        widths_[static_cast<std::size_t>(c)] =
            std::max(AdaptColumnWidth(col.width, adaptation), FitWidth(c));
        // Sets hidden or shown explicitly, so a column doesn't inherit the state of an earlier
        // configuration.
        SetColumnFlags(c, col.flags);
    }
    FitColumns();
}

void ModelGrid::InsertColumnLike(int at, int formatOf, const QString& title) {
    InsertColumnsLike(at, formatOf, {title});
}

// Does nothing for an unknown format column or an empty list. A position outside the columns is
// moved to the nearest end, and ColumnCount() itself appends.
void ModelGrid::InsertColumnsLike(int at, int formatOf, const std::vector<QString>& titles) {
    if (formatOf < 0 || formatOf >= ColumnCount() || titles.empty())
        return;
    at = std::clamp(at, 0, ColumnCount());
    // Taken as copies: the insertion below may reallocate the vectors, and it shifts the format
    // column when that stands at or after the new place.
    const GridColumn format = config_.columns[static_cast<std::size_t>(formatOf)];
    const int width = widths_[static_cast<std::size_t>(formatOf)];
    const int flags = ColumnFlags(formatOf);
    const auto n = static_cast<std::ptrdiff_t>(titles.size());
    // The new columns come in at their width: set one by one, each would have the
    // header place every column again. (The header gives every column the new default
    // width at once, which FitColumns puts right below; it stays the default, so that
    // giving the old one back does not do the same to the new columns.)
    horizontalHeader()->setDefaultSectionSize(width);
    // The range is inclusive: three titles at 2 give columns 2 to 4.
    model_->InsertColumns(at, at + static_cast<int>(n) - 1, [&] {
        std::vector<GridColumn> columns(titles.size(), format);
        for (std::size_t k = 0; k < titles.size(); ++k)
            columns[k].title = titles[k].toStdString();
        config_.columns.insert(config_.columns.begin() + at, columns.begin(), columns.end());
        flags_.insert(flags_.begin() + at, titles.size(), flags);
        widths_.insert(widths_.begin() + at, titles.size(), width);
        auto& shown = model_->Titles();
        shown.insert(shown.begin() + at, titles.begin(), titles.end());
    });
    // New sections come in visible, so a copied hidden flag has to be applied to each once the
    // insertion has ended.
    if ((flags & kColumnHidden) != 0) {
        for (int c = at; c < at + static_cast<int>(n); ++c)
            setColumnHidden(c, true);
    }
    FitColumns();
}

void ModelGrid::SetColumnTitle(int column, const QString& title) {
    if (column < 0 || column >= ColumnCount())
        return;
    // The title is held twice: the format's copy here and the model's, which the header shows.
    config_.columns[static_cast<std::size_t>(column)].title = title.toStdString();
    model_->SetTitle(column, title);
}

// A count that removes nothing, or is negative, is ignored. With 8 columns, a count of 5 removes 5
// to 7; a count of 0 removes them all.
void ModelGrid::TruncateColumns(int count) {
    if (count < 0 || count >= ColumnCount())
        return;
    model_->RemoveColumns(count, ColumnCount() - 1, [&] {
        config_.columns.resize(static_cast<std::size_t>(count));
        flags_.resize(static_cast<std::size_t>(count));
        widths_.resize(static_cast<std::size_t>(count));
        model_->Titles().resize(static_cast<std::size_t>(count));
    });
    FitColumns();
}

int ModelGrid::ColumnFlags(int column) const {
    return column >= 0 && column < static_cast<int>(flags_.size())
               ? flags_[static_cast<std::size_t>(column)]
               : 0;
}

// The other columns keep their present widths until the next FitColumns.
void ModelGrid::SetColumnFlags(int column, int flags) {
    if (column < 0 || column >= static_cast<int>(flags_.size()))
        return;
    flags_[static_cast<std::size_t>(column)] = flags;
    setColumnHidden(column, (flags & kColumnHidden) != 0);
}

int ModelGrid::ColumnCount() const {
    return static_cast<int>(config_.columns.size());
}

void ModelGrid::SetSource(const GridSource* source) {
    model_->SetSource(source);
    // The number of rows decides whether room is kept for a scroll bar, so new rows mean fitting
    // again.
    FitColumns();
}

void ModelGrid::Refresh() {
    model_->Reset();
    FitColumns();
}

void ModelGrid::RefreshCells() {
    model_->CellsChanged();
}

int ModelGrid::RowCount() const {
    return model_->rowCount({});
}

int ModelGrid::SourceRow(int row) const {
    return model_->SourceRow(row);
}

int ModelGrid::GridRow(int sourceRow) const {
    return model_->GridRow(sourceRow);
}

// Outside the table this answers an empty text instead of asking the source, and CellNumber turns
// that into 0.
CellValue ModelGrid::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return std::string();
    return model_->Value(row, column);
}

std::string ModelGrid::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return {};
    return ShownValue(config_.columns[static_cast<std::size_t>(column)], Cell(row, column))
        .toStdString();
}

double ModelGrid::CellNumber(int row, int column) const {
    const CellValue v = Cell(row, column);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int16_t>(&v))
        return *i;
    return 0.0;
}

// Takes the first column carrying each key flag, in the order of the keys and not of the columns:
// the first key on column 3 and the second on column 0 give {3, 0}. A missing key is skipped and
// the later ones move up. With no key columns the present order stays.
void ModelGrid::SortByKeys() {
    std::vector<int> keys;
    for (const int key : {kColumnFirstKey, kColumnSecondKey, kColumnThirdKey}) {
        for (int c = 0; c < ColumnCount(); ++c) {
            if ((ColumnFlags(c) & kColumnKeyMask) == key) {
                keys.push_back(c);
                break;
            }
        }
    }
    if (!keys.empty())
        model_->Sort(std::move(keys), false);
}

void ModelGrid::SortByColumn(int column, bool descending) {
    if (column >= 0 && column < ColumnCount())
        model_->Sort({column}, descending);
}

// The column comes first here, while the model's index and PositionChanged put the row first.
void ModelGrid::SetPosition(int column, int row) {
    setCurrentIndex(model_->index(row, column));
}

void ModelGrid::SetRowSelection(bool wholeRows) {
    setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows
                                   : QAbstractItemView::SelectItems);
}

// A row outside the grid clears the selection but leaves the current cell, so SelectedRow() can be
// -1 while CurrentRow() is not.
void ModelGrid::SelectRow(int row) {
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    // Moves the current cell too, keeping its column, or taking column 0 when there was none.
    // Where single items are selected this picks one cell, so selectRow() follows to take the
    // whole row.
    setCurrentIndex(model_->index(row, std::max(0, CurrentColumn())));
    selectRow(row);
}

int ModelGrid::SelectedRow() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

int ModelGrid::SelectedColumn() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().column();
}

void ModelGrid::SetGridColours(const CellColours& colours) {
    model_->SetGridColours(colours);
}

void ModelGrid::SetColumnColours(int column, const CellColours& colours) {
    model_->SetColumnColours(column, colours);
}

// The row is a grid row and is stored as its source row: with the order {2, 0, 1}, marking row 0
// marks source row 2.
void ModelGrid::MarkCell(int row, int column, const CellColours& colours) {
    const int sourceRow = SourceRow(row);
    if (sourceRow < 0 || column < 0 || column >= ColumnCount())
        return;
    model_->Mark(MarkedCell{sourceRow, column, colours});
}

void ModelGrid::ClearMark() {
    model_->Mark(std::nullopt);
}

CellColours ModelGrid::EffectiveColours(int row, int column) const {
    return model_->Colours(row, column);
}

CellStanding ModelGrid::Standing(int row, int column) const {
    return model_->Standing(row, column);
}

void ModelGrid::SetStandingTexts(const QString& better, const QString& worse) {
    model_->SetStandingTexts(better, worse);
}

// The sets put rows and columns in ascending grid order, each once; both stay empty when nothing
// is selected.
void ModelGrid::SelectedCells(std::set<int>& rows, std::set<int>& columns) const {
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
}

QString ModelGrid::CopyText(bool fullPrecision) const {
    std::set<int> rows;
    std::set<int> columns;
    SelectedCells(rows, columns);
    // The ui:: is needed: the bare name would find this member, not the shared function.
    return ui::CopyText(Cells(*this), rows, columns, fullPrecision);
}

void ModelGrid::CopyToClipboard() const {
    std::set<int> rows;
    std::set<int> columns;
    SelectedCells(rows, columns);
    ui::CopyToClipboard(Cells(*this), rows, columns);
}

exporting::Table ModelGrid::ExportTable(const std::string& name) const {
    return ui::ExportTable(Cells(*this), name);
}

void ModelGrid::keyPressEvent(QKeyEvent* event) {
    // Caught before the base view, whose own copy takes just the current cell.
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ModelGrid::contextMenuEvent(QContextMenuEvent* event) {
    // popup() returns at once, without waiting for a choice.
    menu_->popup(event->globalPos());
}

void ModelGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitColumns();
    // Placed last, once the columns have their new widths.
    if (frozen_)
        frozen_->Place();
}

void ModelGrid::FreezeFirstColumn() {
    if (!frozen_)
        frozen_ = new FrozenFirstColumn(*this);
}

QTableView* ModelGrid::FrozenColumn() const {
    return frozen_ ? frozen_->View() : nullptr;
}

void ModelGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // With a frozen column, its BeforeScrollTo decides whether the view's usual scrolling still
    // runs.
    if (!frozen_ || frozen_->BeforeScrollTo(index))
        QTableView::scrollTo(index, hint);
}

void ModelGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
        for (int c = 0; c < ColumnCount(); ++c) {
            // Own widths can grow here but not shrink: after a return to a smaller font the
            // columns keep the wider value, while the row height follows the font both ways.
            int& w = widths_[static_cast<std::size_t>(c)];
            w = std::max(w, FitWidth(c));
        }
        FitColumns();
    }
}

// The width a text column needs for its full character limit, reckoned in the wide letter W. With
// a limit of 8, a W of 12 pixels, a margin of 3 and grid lines, that is 96 + 6 + 1 = 103. Other
// columns give 0, which leaves the callers' maximum unaffected.
int ModelGrid::FitWidth(int column) const {
    const GridColumn& col = config_.columns[static_cast<std::size_t>(column)];
    if (col.type != ColumnType::Text || !col.rules.limit)
        return 0;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return *col.rules.limit * fontMetrics().horizontalAdvance(QLatin1Char('W')) + 2 * margin +
           (showGrid() ? 1 : 0);
}

void ModelGrid::FitColumns() {
    std::vector<int> shown;
    int total = 0;
    for (int c = 0; c < ColumnCount(); ++c) {
        // Asks the view and not flags_, so a column hidden in another way is left out too.
        if (isColumnHidden(c))
            continue;
        shown.push_back(c);
        total += widths_[static_cast<std::size_t>(c)];
    }
    // Nothing to share out; this also keeps the division below from dividing by 0.
    if (shown.empty() || total <= 0)
        return;
    // The width the cells have, less a vertical scroll bar when the rows need one.
    int available = width() - 2 * frameWidth();
    // Worked out from the row count, since the view may not yet have updated its scroll bar for
    // new rows.
    const int rowsHeight = RowCount() * verticalHeader()->defaultSectionSize();
    if (rowsHeight > height() - 2 * frameWidth() - horizontalHeader()->height())
        available -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Much wider than the grid: the columns keep their widths and the table scrolls.
    const bool fit = available > 0 && total * 4 <= available * 5;
    int used = 0;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const int c = shown[k];
        // Starts from the column's own width, not the one on show, so repeated fitting doesn't
        // pile up rounding errors.
        const int own = widths_[static_cast<std::size_t>(c)];
        int w = own;
        if (fit) {
            // Shares are rounded down and the last column takes the rest: own widths 100, 50 and
            // 50 in 333 pixels become 166, 83 and 84. The product is taken in 64 bits so that it
            // can't overflow an int.
            w = k + 1 == shown.size()
                    ? available - used
                    : static_cast<int>(static_cast<long long>(own) * available / total);
            // A limited text keeps its room even when its share is smaller; the columns may then
            // exceed the grid, and the table scrolls.
            w = std::max(w, FitWidth(c));
        }
        // Setting a width makes the header lay out again, so unchanged columns are passed over.
        if (columnWidth(c) != w)
            setColumnWidth(c, w);
        used += w;
    }
}

}  // namespace ui
