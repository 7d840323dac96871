/*
 * A table whose cells keep typed values beside their shown text, checks what the user types
 * against the column's rules, and sorts, colours, copies and exports its cells. Text goes from the
 * delegate's editor to CommitText, which stores it through StoreCell or queues a refusal that is
 * shown from the event loop and leads back into the editor. Numbers live under an item role of
 * their own, so rounding for display does not reach reads or sorting. Column formats and flags are
 * two vectors parallel to the table's columns, so Configure must run before cells are written.
 */
#include "common/ui/data_table.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include "common/ui/frozen_column.h"
#include "common/ui/grid_copy.h"
#include "common/ui/message_box.h"

namespace ui {

namespace {
// The number behind the shown text: a double in real columns, an int in integer ones. Text columns
// leave it unset, their shown text being the value.
constexpr int kValueRole = Qt::UserRole + 1;
// Colours are kept on cell items (a cell's), vertical header items (a row's) and
// horizontal header items (a column's), so they move when rows and columns do.
constexpr int kBackgroundRole = Qt::UserRole + 2;
constexpr int kTextRole = Qt::UserRole + 3;
constexpr int kSelectedBackgroundRole = Qt::UserRole + 4;
constexpr int kSelectedTextRole = Qt::UserRole + 5;
// The item MarkCell marked; the flag travels with the item when rows move.
constexpr int kMarkRole = Qt::UserRole + 6;

// PutColours writes the four colours together or clears them together, so a valid background alone
// proves that the whole set is there.
std::optional<CellColours> ColoursOf(const QTableWidgetItem* item) {
    if (!item)
        return std::nullopt;
    const QVariant background = item->data(kBackgroundRole);
    if (!background.isValid())
        return std::nullopt;
    return CellColours{background.value<QColor>(), item->data(kTextRole).value<QColor>(),
                       item->data(kSelectedBackgroundRole).value<QColor>(),
                       item->data(kSelectedTextRole).value<QColor>()};
}

// With no colours given, invalid variants are stored, which ColoursOf reads back as "none".
void PutColours(QTableWidgetItem& item, const std::optional<CellColours>& c) {
    item.setData(kBackgroundRole, c ? QVariant(c->background) : QVariant());
    item.setData(kTextRole, c ? QVariant(c->text) : QVariant());
    item.setData(kSelectedBackgroundRole, c ? QVariant(c->selectedBackground) : QVariant());
    item.setData(kSelectedTextRole, c ? QVariant(c->selectedText) : QVariant());
}

QString ShownText(const QTableWidgetItem* item) {
    return item ? item->text() : QString();
}
}  // namespace

// Stands between the view and the table while a cell is edited: createEditor records the open line
// edit in the table, eventFilter holds it open while its text is refused, and setModelData passes
// the text to CommitText instead of writing to the model itself.
class DataTableDelegate : public QStyledItemDelegate {
  public:
    explicit DataTableDelegate(DataTable* table) : QStyledItemDelegate(table), table_(table) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The base class fills the option from the model first; painting ours before it could let
        // the model's values overwrite them.
        PaintOptionIn(*option, table_->EffectiveColours(index.row(), index.column()));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const QStringList choices = table_->ChoiceList(index.column());
        if (!choices.isEmpty()) {
            // Only a listed choice can land in the cell: typing picks the entry it
            // begins, never a text of its own.
            auto* box = new QComboBox(parent);
            box->setEditable(false);
            box->addItems(choices);
            return box;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            const GridColumn& column = table_->Column(index.column());
            if (column.type == ColumnType::Text) {
                // An explicit limit in the column's rules takes precedence over the column's
                // general text capacity.
                line->setMaxLength(column.rules.limit ? *column.rules.limit
                                                      : column.TextCapacity());
            } else {
                line->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            // Only line edits are recorded. A choice box is not, so OpenEditor and the checks
            // built on it do not see one.
            table_->editor_ = line;
            table_->editorIndex_ = index;
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            const int at =
                box->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchFixedString);
            // The search ignores case. A cell whose text matches no choice opens on the first
            // entry, and committing the box then stores that entry, because its text differs from
            // the shown one.
            box->setCurrentIndex(at >= 0 ? at : 0);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        if (const auto* line = qobject_cast<QLineEdit*>(editor)) {
            table_->CommitText(index.row(), index.column(), line->text());
        } else if (const auto* box = qobject_cast<QComboBox*>(editor)) {
            table_->CommitText(index.row(), index.column(), box->currentText());
        }
    }

    // A refused text never leaves the editor through Return or Tab, nor by the focus
    // moving away; the view's own closing (another cell made current) goes through
    // setModelData, which reopens the editor.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* line = qobject_cast<QLineEdit*>(object);
        // Combo boxes and line edits that are no longer the recorded one get the standard
        // treatment.
        if (!line || line != table_->editor_)
            return QStyledItemDelegate::eventFilter(object, event);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                key == Qt::Key_Backtab) {
                if (const auto refusal = table_->EditorRefusal()) {
                    table_->ShowRefusal(*refusal);
                    // Swallowing the key stops the base delegate from committing and closing the
                    // editor, so the refused text stays there to be corrected.
                    return true;
                }
            }
        } else if (event->type() == QEvent::FocusOut) {
            // The message box itself takes the focus from the editor; without this test the same
            // text would be refused a second time while its message is still up.
            if (table_->showingRefusal_)
                return true;
            if (const auto refusal = table_->EditorRefusal()) {
                // Another window coming up (or the program losing the focus) keeps
                // the editor as it is; the user moving elsewhere hears why not.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    table_->DeferRefusal({table_->editorIndex_.row(), table_->editorIndex_.column(),
                                          line->text(), *refusal});
                // The base delegate commits and closes an editor that loses the focus, so the
                // event must not reach it while the text is refused.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    DataTable* table_;
};

DataTable::DataTable(QWidget* parent) : QTableWidget(parent) {
    setItemDelegate(new DataTableDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    // A rectangle of cells can be selected and copied.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab moves on to the next control of the dialog; the arrow keys move between cells.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    SetGridColours(CellColours{});
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { emit PositionChanged(row, column); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { emit ColumnHeadClicked(column); });
    menu_ = new QMenu(this);
    menu_->addAction("&Copy", this, [this] { CopyToClipboard(); });
}

DataTable::~DataTable() {
    // No notification while the table goes: its receivers may be half destroyed. The
    // model's own (rows removed as the base class clears it) no longer reach this table
    // either, which by then is no longer a DataTable.
    blockSignals(true);
    if (model() != nullptr)
        model()->disconnect(this);
    delete frozen_;  // it follows the model, which goes with the table's children
    ClearRows();
}

// Replaces all columns. The old rows go first, since their values were stored for the old column
// types, and flags_ gets its new size before the loop because SetColumnFlags ignores a column
// beyond its end.
void DataTable::Configure(const GridConfig& config, const Adaptation& adaptation) {
    config_ = config;
    ClearRows();
    setColumnCount(static_cast<int>(config.columns.size()));
    flags_.assign(config.columns.size(), 0);
    for (int c = 0; c < columnCount(); ++c) {
        const GridColumn& col = config.columns[static_cast<std::size_t>(c)];
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(col.title)));
        // The adapted width is a minimum: a text column with a character limit is widened until
        // that many characters fit. FitWidth gives 0 for the others, which leaves the adapted
        // width in force.
        setColumnWidth(c, std::max(AdaptColumnWidth(col.width, adaptation), FitWidth(c)));
        SetColumnFlags(c, col.flags);
    }
}

void DataTable::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    for (int c = 0; c < columnCount(); ++c) {
        // A new font changes how much room the character limit needs. Columns only grow here, so a
        // smaller font, or a column already wide enough, changes nothing.
        if (const int fit = FitWidth(c); fit > columnWidth(c))
            setColumnWidth(c, fit);
    }
}

void DataTable::keyPressEvent(QKeyEvent* event) {
    // Before the view's own copy (the current cell only) and before a key starts an edit.
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void DataTable::FreezeFirstColumn() {
    // Created at the first call; later calls keep the same frozen column.
    if (!frozen_)
        frozen_ = new FrozenFirstColumn(*this);
}

QTableView* DataTable::FrozenColumn() const {
    return frozen_ ? frozen_->View() : nullptr;
}

void DataTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    if (frozen_)
        frozen_->Place();
}

void DataTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // With a frozen column, BeforeScrollTo is asked first, and its false leaves the scroll
    // position alone.
    if (!frozen_ || frozen_->BeforeScrollTo(index))
        QTableWidget::scrollTo(index, hint);
}

void DataTable::contextMenuEvent(QContextMenuEvent* event) {
    menu_->popup(event->globalPos());
}

// The table's cells as the copy and the export read them.
class DataTable::Cells : public GridCells {
  public:
    explicit Cells(const DataTable& t) : t_(t) {}
    int Rows() const override { return t_.rowCount(); }
    int Columns() const override { return t_.columnCount(); }
    bool Hidden(int column) const override { return t_.isColumnHidden(column); }
    bool Head(int column) const override { return (t_.ColumnFlags(column) & kColumnHead) != 0; }
    QString Title(int column) const override { return ShownText(t_.horizontalHeaderItem(column)); }
    const GridColumn& Format(int column) const override { return t_.Column(column); }
    bool Filled(int row, int column) const override { return t_.item(row, column) != nullptr; }
    QString Shown(int row, int column) const override { return ShownText(t_.item(row, column)); }
    // The cell must be filled (see Filled), as its item is used without a null test. A text cell
    // stores no number and gives 0.
    double Number(int row, int column) const override {
        return t_.item(row, column)->data(kValueRole).toDouble();
    }

  private:
    const DataTable& t_;
};

// Reduces the selection to its distinct rows and columns, in ascending order. Selecting rows 2 and
// 3 in columns 0 and 1 yields four indexes but only the rows {2, 3} and the columns {0, 1}.
void DataTable::SelectedCells(std::set<int>& rows, std::set<int>& columns) const {
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
}

QString DataTable::CopyText(bool fullPrecision) const {
    std::set<int> rows;
    std::set<int> columns;
    SelectedCells(rows, columns);
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return ui::CopyText(Cells(*this), rows, columns, fullPrecision);
}

exporting::Table DataTable::ExportTable(const std::string& name) const {
    return ui::ExportTable(Cells(*this), name);
}

void DataTable::CopyToClipboard() const {
    std::set<int> rows;
    std::set<int> columns;
    SelectedCells(rows, columns);
    ui::CopyToClipboard(Cells(*this), rows, columns);
}

void DataTable::ClearRows() {
    // A refusal still waiting for the event loop names a row that is about to go. With pending_
    // empty, the timer that was already started finds nothing to do.
    pending_.reset();
    setRowCount(0);
}

int DataTable::ColumnFlags(int column) const {
    return (column >= 0 && column < static_cast<int>(flags_.size()))
               ? flags_[static_cast<std::size_t>(column)]
               : 0;
}

void DataTable::ShowColumn(int column, bool shown) {
    const int flags = ColumnFlags(column);
    // Only the hidden bit changes, so the column keeps its read-only and sort key bits.
    SetColumnFlags(column, shown ? flags & ~kColumnHidden : flags | kColumnHidden);
}

void DataTable::SetReadOnlyView() {
    SetCellEditing(false);
    verticalHeader()->setVisible(false);
}

// Hiding takes effect at once. The read-only bit is carried to a cell's item when StoreCell writes
// it, so set the flags before filling the rows.
void DataTable::SetColumnFlags(int column, int flags) {
    if (column < 0 || column >= static_cast<int>(flags_.size()))
        return;
    flags_[static_cast<std::size_t>(column)] = flags;
    setColumnHidden(column, (flags & kColumnHidden) != 0);
}

void DataTable::SetColumnTitle(int column, const QString& title) {
    // An existing header item is reused rather than replaced because it may also carry the
    // column's colours.
    if (QTableWidgetItem* item = horizontalHeaderItem(column)) {
        item->setText(title);
    } else {
        setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    }
}

QString DataTable::ColumnTitle(int column) const {
    const QTableWidgetItem* head = horizontalHeaderItem(column);
    return head ? head->text() : QString::number(column);
}

void DataTable::InsertColumnLike(int at, int formatOf, const QString& title) {
    if (formatOf < 0 || formatOf >= static_cast<int>(config_.columns.size()))
        return;
    // A position outside the table means the nearest end: with 4 columns, -1 inserts at 0 and 9
    // inserts at 4.
    at = std::clamp(at, 0, columnCount());
    GridColumn column = config_.columns[static_cast<std::size_t>(formatOf)];
    column.title = title.toStdString();
    // Width and flags are read before the insertion, which may shift the source column: inserting
    // at 1 a column like column 3 moves that column to 4.
    const int width = columnWidth(formatOf);
    const int flags = ColumnFlags(formatOf);
    // The format and flags go in at the same position as the table's column, and before it, so
    // that the new column already has a format when the table reports it.
    config_.columns.insert(config_.columns.begin() + at, column);
    flags_.insert(flags_.begin() + at, flags);
    insertColumn(at);
    setHorizontalHeaderItem(at, new QTableWidgetItem(title));
    setColumnWidth(at, width);
}

void DataTable::AppendColumnsLike(const std::vector<std::pair<int, QString>>& formatsAndTitles) {
    // The formats refer to columns that existed before the call, not to those being appended. With
    // 4 columns and the formats 1, 1 and 2, the new columns are 4, 5 and 6.
    const int first = columnCount();
    std::vector<int> widths;
    for (const auto& [formatOf, title] : formatsAndTitles) {
        if (formatOf < 0 || formatOf >= first)
            return;
        GridColumn column = config_.columns[static_cast<std::size_t>(formatOf)];
        column.title = title.toStdString();
        config_.columns.push_back(column);
        flags_.push_back(ColumnFlags(formatOf));
        widths.push_back(columnWidth(formatOf));
    }
    // The table grows once for the whole batch, after formats and flags are in place for every new
    // column.
    setColumnCount(first + static_cast<int>(formatsAndTitles.size()));
    for (std::size_t k = 0; k < formatsAndTitles.size(); ++k) {
        const int at = first + static_cast<int>(k);
        setHorizontalHeaderItem(at, new QTableWidgetItem(formatsAndTitles[k].second));
        setColumnWidth(at, widths[k]);
        setColumnHidden(at, (flags_[static_cast<std::size_t>(at)] & kColumnHidden) != 0);
    }
}

// The column must be a configured one: unlike ColumnFlags, this does no range check.
const GridColumn& DataTable::Column(int column) const {
    return config_.columns[static_cast<std::size_t>(column)];
}

QString DataTable::Format(int column, const CellValue& value) const {
    return ShownValue(Column(column), value);
}

// Converts a value of any of the three kinds to the column's own kind. StoreCell relies on this
// when it takes the double or the 16-bit integer out of the result without testing for it.
CellValue DataTable::Normalise(int column, const CellValue& value) const {
    const GridColumn& col = Column(column);
    const auto asNumber = [&]() -> double {
        if (const auto* d = std::get_if<double>(&value))
            return *d;
        if (const auto* i = std::get_if<std::int16_t>(&value))
            return *i;
        // Text that is not a number counts as 0.
        return QString::fromStdString(std::get<std::string>(value)).trimmed().toDouble();
    };
    switch (col.type) {
        case ColumnType::Text: {
            std::string text;
            if (const auto* s = std::get_if<std::string>(&value)) {
                text = *s;
            } else {
                // Qt's default number format keeps six significant digits, so 1234567 becomes
                // 1.23457e+06 in a text column.
                text = QString::number(asNumber()).toStdString();
            }
            return CutToCharacters(std::move(text), static_cast<std::size_t>(col.TextCapacity()));
        }
        case ColumnType::Real:
            return asNumber();
        case ColumnType::Integer: {
            // The fraction is dropped towards zero and the result held within 16 bits, because
            // converting a double outside that range is undefined. So -3.9 becomes -3 and 40000.7
            // becomes 32767.
            const double v = std::clamp(std::trunc(asNumber()), -32768.0, 32767.0);
            return static_cast<std::int16_t>(v);
        }
    }
    return value;
}

// The width at which a text column's character limit fits even when every character is a capital
// W; 0 when the column makes no such demand. With a limit of 8, a W of 11 pixels, a style margin
// of 2 and a visible grid this is 8 * 11 + 2 * 3 + 1 = 95.
int DataTable::FitWidth(int column) const {
    const GridColumn& col = Column(column);
    if (col.type != ColumnType::Text || !col.rules.limit)
        return 0;
    // The delegate's text margin on each side, and the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return *col.rules.limit * fontMetrics().horizontalAdvance(QLatin1Char('W')) + 2 * margin +
           (showGrid() ? 1 : 0);
}

// Gives the cell's item, creating it on first use; the table owns it from setItem on. The position
// must be inside the table, which the callers check beforehand.
QTableWidgetItem* DataTable::CellItem(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        if (Column(column).type != ColumnType::Text)
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(row, column, cell);
    }
    return cell;
}

// The one place where a value enters a cell, whether typed or written by the program; a position
// outside the table is ignored. The shown text is made from the normalised value, so text and
// stored number describe the same value even after clamping or cutting.
void DataTable::StoreCell(int row, int column, const CellValue& value) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    const CellValue v = Normalise(column, value);
    QTableWidgetItem* cell = CellItem(row, column);
    cell->setData(Qt::DisplayRole, Format(column, v));
    const GridColumn& col = Column(column);
    if (col.type == ColumnType::Real) {
        cell->setData(kValueRole, std::get<double>(v));
    } else if (col.type == ColumnType::Integer) {
        cell->setData(kValueRole, static_cast<int>(std::get<std::int16_t>(v)));
    }
    if (ColumnFlags(column) & kColumnReadOnly)
        cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}

void DataTable::CommitText(int row, int column, const QString& text) {
    // An untouched cell keeps its stored value, not its shown (rounded) text.
    if (text == ShownText(item(row, column)))
        return;
    const GridColumn& col = Column(column);
    // The typed text is checked as text, before any conversion, so that Normalise cannot quietly
    // turn a mistake into 0 or a clamped number.
    const FieldCheck check = CheckCellText(col, text.toStdString());
    if (!check.ok) {
        // This usually runs while the view is closing the editor. The message and the reopening
        // therefore wait for the event loop, and the cell keeps its old value meanwhile.
        DeferRefusal({row, column, text, check.refusal});
        return;
    }
    switch (col.type) {
        case ColumnType::Text:
            StoreCell(row, column, check.text);
            break;
        case ColumnType::Real:
            StoreCell(row, column, check.number);
            break;
        case ColumnType::Integer:
            StoreCell(row, column, static_cast<std::int16_t>(check.number));
            break;
    }
    // Reports edits that were stored. Untouched and refused texts return earlier, and values
    // written through WriteCell or WriteRow do not come this way.
    emit CellEdited(row, column);
}

int DataTable::AppendRow(const GridRecord& record) {
    const int row = rowCount();
    insertRow(row);
    WriteRow(row, record);
    return row;
}

void DataTable::WriteRow(int row, const GridRecord& record) {
    // A short record leaves the remaining cells as they were, and surplus values are dropped: 3
    // values in a table of 5 columns write columns 0 to 2.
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
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

// A cell without an item reads as the empty value of its column's type: empty text, 0.0 or integer
// 0. Values of one column are thus of one kind, and the sorts can compare them directly.
CellValue DataTable::ReadCell(int row, int column) const {
    if (column < 0 || column >= columnCount())
        return std::string();
    const QTableWidgetItem* cell = item(row, column);
    switch (Column(column).type) {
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

// Any cell as a number; text that does not parse gives 0.
double DataTable::CellNumber(int row, int column) const {
    const CellValue v = ReadCell(row, column);
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* i = std::get_if<std::int16_t>(&v))
        return *i;
    return QString::fromStdString(std::get<std::string>(v)).toDouble();
}

std::string DataTable::CellText(int row, int column) const {
    return ShownText(item(row, column)).toStdString();
}

// The line edit now open, or null. The recorded pointer alone is not enough: Qt deletes a closed
// editor later, so for a while it can still point to one that is no longer in use. The view's
// state and the index settle that.
QLineEdit* DataTable::OpenEditor() const {
    if (state() != QAbstractItemView::EditingState || !editor_ || !editorIndex_.isValid())
        return nullptr;
    return editor_.data();
}

std::optional<RefusalMessage> DataTable::EditorRefusal() const {
    const QLineEdit* editor = OpenEditor();
    if (!editor)
        return std::nullopt;
    const int row = editorIndex_.row();
    const int column = editorIndex_.column();
    // The same exemption as in CommitText: unchanged text passes, so a stored value that breaks
    // the rules does not trap a user who only opened the cell.
    if (editor->text() == ShownText(item(row, column)))
        return std::nullopt;
    FieldCheck check = CheckCellText(Column(column), editor->text().toStdString());
    if (check.ok)
        return std::nullopt;
    return std::move(check.refusal);
}

void DataTable::ShowRefusal(const RefusalMessage& refusal) {
    // The refusal is being shown now, so a queued one must not bring up a second message
    // afterwards.
    pending_.reset();
    // Tells the delegate's event filter that the focus is leaving for this message box and not
    // because the user moved on.
    showingRefusal_ = true;
    ShowMessage(this, QString::fromStdString(refusal.text), QString::fromStdString(refusal.caption),
                Buttons::Ok, Icon::Exclamation);
    showingRefusal_ = false;
    window()->activateWindow();
    // The focus returns only if the editor survived; RunPendingRefusal and Refuse open a new one
    // where it is needed.
    if (QLineEdit* editor = OpenEditor())
        editor->setFocus(Qt::OtherFocusReason);
}

void DataTable::OpenEditorWith(int row, int column, const QString& text) {
    setCurrentCell(row, column);
    setFocus(Qt::OtherFocusReason);
    // The override of edit in this class hides the one-argument form, hence the qualifier. That
    // form calls back into the override with AllEditTriggers, so EditStarting can still forbid the
    // edit, and then no editor opens.
    QAbstractItemView::edit(model()->index(row, column));
    if (QLineEdit* editor = OpenEditor()) {
        // Replaces the stored value, which a new editor starts with, by the text to be corrected.
        editor->setText(text);
        editor->setFocus(Qt::OtherFocusReason);
    }
}

// Queues a refusal for the next turn of the event loop. Only the first one starts a timer; another
// arriving before it fires replaces the waiting one. Losing the focus and the view closing the
// editor can both refuse the same text, and the user then sees one message.
void DataTable::DeferRefusal(PendingRefusal pending) {
    const bool armed = pending_.has_value();
    pending_ = std::move(pending);
    if (!armed)
        QTimer::singleShot(0, this, [this] { RunPendingRefusal(); });
}

void DataTable::RunPendingRefusal() {
    // Empty when the rows were cleared, or the refusal was already shown, before the timer fired.
    if (!pending_)
        return;
    // Moved out first because ShowRefusal clears pending_, while the row, column and text are
    // still needed after the message.
    const PendingRefusal p = *std::exchange(pending_, std::nullopt);
    if (!isVisible())
        return;  // the dialog closed meanwhile
    ShowRefusal(p.refusal);
    const QLineEdit* editor = OpenEditor();
    // An editor that the event filter held open is still on the refused cell and needs nothing
    // more. One that the view closed is opened again with the refused text.
    if (!editor || editorIndex_.row() != p.row || editorIndex_.column() != p.column)
        OpenEditorWith(p.row, p.column, p.text);
}

// Finishes the edit in progress; false means that a refusal was shown and the caller must not go
// on to use the cells.
bool DataTable::CommitEdit() {
    // A refused text has already left its editor or is waiting there. Showing the message now,
    // instead of leaving it to the timer, keeps the caller from continuing with the cell's old
    // value.
    if (pending_) {
        RunPendingRefusal();
        return false;
    }
    QLineEdit* editor = OpenEditor();
    if (!editor)
        return true;
    if (const auto refusal = EditorRefusal()) {
        ShowRefusal(*refusal);
        return false;
    }
    // Goes through the delegate's setModelData to CommitText, which stores the text just found
    // acceptable. It must come before closeEditor, which with NoHint would drop the text.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

std::optional<CellRefusal> DataTable::RefusedCell(int column) const {
    if (column < 0 || column >= columnCount())
        return std::nullopt;
    for (int r = 0; r < rowCount(); ++r) {
        // Checks stored values, not editor text. The read-only flag is not consulted here, unlike
        // in the form that checks the whole table.
        FieldCheck check = CheckCellValue(Column(column), ReadCell(r, column));
        if (!check.ok)
            return CellRefusal{r, column, std::move(check.refusal)};
    }
    return std::nullopt;
}

std::optional<CellRefusal> DataTable::RefusedCell() const {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            // The user cannot correct a read-only cell, so its value does not count against the
            // table.
            if (ColumnFlags(c) & kColumnReadOnly)
                continue;
            FieldCheck check = CheckCellValue(Column(c), ReadCell(r, c));
            if (!check.ok)
                return CellRefusal{r, c, std::move(check.refusal)};
        }
    }
    return std::nullopt;
}

void DataTable::Refuse(const CellRefusal& refusal) {
    // The cell is made current before the message so that the user sees which one is meant.
    setCurrentCell(refusal.row, refusal.column);
    ShowRefusal(refusal.refusal);
    const QTableWidgetItem* cell = item(refusal.row, refusal.column);
    // An editor opens only where the user may type; otherwise the grid takes the focus with the
    // cell current.
    if (editing_ && !(ColumnFlags(refusal.column) & kColumnReadOnly)) {
        OpenEditorWith(refusal.row, refusal.column, ShownText(cell));
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool DataTable::CheckCells() {
    // The open editor comes first, so that its text is in the cell when the stored values are
    // checked.
    if (!CommitEdit())
        return false;
    if (const auto refusal = RefusedCell()) {
        Refuse(*refusal);
        return false;
    }
    return true;
}

void DataTable::SetRowSelection(bool wholeRows) {
    setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows
                                   : QAbstractItemView::SelectItems);
}

void DataTable::SelectRow(int row) {
    // A row outside the table, such as the -1 that SelectedRow returns for none, clears the
    // selection.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    // Staying in the current column avoids a sideways scroll; without a current cell the column is
    // -1 and becomes 0. The row is selected afterwards, because making a cell current replaces the
    // selection.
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
    // Kept in two forms: gridColours_ is the last resort of EffectiveColours for cells, and the
    // palette paints the area that no cell covers.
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
    if (row < 0 || row >= rowCount())
        return;
    QTableWidgetItem* head = verticalHeaderItem(row);
    if (!head) {
        head = new QTableWidgetItem;
        setVerticalHeaderItem(row, head);
    }
    PutColours(*head, colours);
    // The colours sit on a header item, whose change does not repaint the cells, so the repaint is
    // requested here.
    viewport()->update();
}

void DataTable::SetColumnColours(int column, const CellColours& colours) {
    if (column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* head = horizontalHeaderItem(column);
    if (!head) {
        head = new QTableWidgetItem;
        setHorizontalHeaderItem(column, head);
    }
    PutColours(*head, colours);
    viewport()->update();
}

void DataTable::SetCellColours(int row, int column, const CellColours& colours) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // No repaint is requested: changing a cell's own item makes the view redraw that cell.
    PutColours(*CellItem(row, column), colours);
}

void DataTable::RestoreCellColours(int row, int column) {
    // Without colours of its own the cell falls back to those of its row, column or grid; a cell
    // without an item has none to remove.
    if (QTableWidgetItem* cell = item(row, column))
        PutColours(*cell, std::nullopt);
}

void DataTable::MarkCell(int row, int column, const CellColours& colours) {
    // At most one cell is marked at a time. Clearing comes before the range check, so a position
    // outside the table just removes the mark.
    ClearMark();
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* cell = CellItem(row, column);
    PutColours(*cell, colours);
    cell->setData(kMarkRole, true);
}

// Looks for the flag instead of a remembered position, since SortByKeys may have moved the item to
// another row. The search ends at the first hit because there is only one mark.
void DataTable::ClearMark() {
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (cell && cell->data(kMarkRole).toBool()) {
                cell->setData(kMarkRole, QVariant());
                PutColours(*cell, std::nullopt);
                return;
            }
        }
    }
}

// The nearest owner wins: the cell, then its row, then its column, then the grid. A coloured row
// therefore covers a coloured column where they cross, except in a cell with colours of its own.
CellColours DataTable::EffectiveColours(int row, int column) const {
    if (const auto c = ColoursOf(item(row, column)))
        return *c;
    if (const auto c = ColoursOf(verticalHeaderItem(row)))
        return *c;
    if (const auto c = ColoursOf(horizontalHeaderItem(column)))
        return *c;
    return gridColours_;
}

void DataTable::SortByKeys() {
    std::vector<int> keys;
    // The order of this list is the priority of the keys. If column 2 is flagged as first key and
    // column 0 as second, keys becomes {2, 0}; a key without a column is left out, and the
    // leftmost column wins if several share one.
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
    const int rows = rowCount();
    std::vector<GridRecord> values;
    for (int r = 0; r < rows; ++r)
        values.push_back(ReadRow(r));
    // order[r] is the old row that ends up at r: the key values 30, 10, 20 give the order {1, 2,
    // 0}.
    std::vector<int> order(static_cast<std::size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const int k : keys) {
            const auto& va = values[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
            const auto& vb = values[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
            // Neither value being smaller means a tie, which the next key decides. Rows equal in
            // all keys keep their order, as the sort is stable.
            if (va < vb)
                return true;
            if (vb < va)
                return false;
        }
        return false;
    });
    // Rows move whole: their items and header item (with the row's colours).
    std::vector<std::vector<QTableWidgetItem*>> items(static_cast<std::size_t>(rows));
    // All items are taken out before the first is put back, because setItem deletes whatever still
    // occupies its target. Between the two loops the table does not own them, so each must be
    // returned.
    std::vector<QTableWidgetItem*> heads(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columnCount(); ++c)
            items[static_cast<std::size_t>(r)].push_back(takeItem(r, c));
        heads[static_cast<std::size_t>(r)] = takeVerticalHeaderItem(r);
    }
    for (int r = 0; r < rows; ++r) {
        const auto from = static_cast<std::size_t>(order[static_cast<std::size_t>(r)]);
        for (int c = 0; c < columnCount(); ++c) {
            if (QTableWidgetItem* cell = items[from][static_cast<std::size_t>(c)])
                setItem(r, c, cell);
        }
        if (heads[from])
            setVerticalHeaderItem(r, heads[from]);
    }
}

// Sorts the values only: the rows are read, sorted and written back in place. Unlike in
// SortByKeys, colours and the mark stay at their positions instead of moving with the values.
void DataTable::SortByColumn(int column, bool descending) {
    if (column < 0 || column >= columnCount())
        return;
    std::vector<GridRecord> rows;
    for (int r = 0; r < rowCount(); ++r)
        rows.push_back(ReadRow(r));
    const auto c = static_cast<std::size_t>(column);
    std::stable_sort(rows.begin(), rows.end(), [&](const GridRecord& a, const GridRecord& b) {
        // Descending order swaps the operands rather than reversing the sorted rows, so equal rows
        // keep their order in both directions.
        return descending ? b[c] < a[c] : a[c] < b[c];
    });
    for (int r = 0; r < rowCount(); ++r)
        WriteRow(r, rows[static_cast<std::size_t>(r)]);
}

void DataTable::SetChoiceList(int column, const QStringList& choices) {
    // An empty list gives the column its line editor back, since createEditor tests for emptiness.
    choices_[column] = choices;
}

QStringList DataTable::ChoiceList(int column) const {
    const auto it = choices_.find(column);
    return it == choices_.end() ? QStringList() : it->second;
}

bool DataTable::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The view also calls this when the current cell changes or an event is merely passed on. Such
    // calls skip the question below, so EditStarting is not sent for every move between cells.
    if (trigger == QAbstractItemView::NoEditTriggers ||
        trigger == QAbstractItemView::CurrentChanged)
        return QTableWidget::edit(index, trigger, event);
    if (!index.isValid() || state() == QAbstractItemView::EditingState)
        return QTableWidget::edit(index, trigger, event);
    // AllEditTriggers marks an edit asked for by the program, as in OpenEditorWith, and passes
    // even when the user's triggers are switched off.
    if ((editTriggers() & trigger) == 0 && trigger != QAbstractItemView::AllEditTriggers)
        return false;
    // The table's own setting is only the starting value: a receiver of the signal can forbid this
    // cell or permit it in a table that is otherwise not editable. It must be connected directly,
    // as the pointer is to a local variable read right after the signal.
    bool allow = editing_;
    emit EditStarting(index.row(), index.column(), &allow);
    if (!allow)
        return false;
    // The base class still tests the item's flags, so a cell stored in a read-only column stays
    // closed even when allowed above.
    return QTableWidget::edit(index, trigger, event);
}

}  // namespace ui
