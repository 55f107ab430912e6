#include "desktop/FlexGridView.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "desktop/ColumnFit.h"
#include "desktop/ControlInput.h"
#include "desktop/FlexGridDelegate.h"
#include "desktop/FlexGridTableModel.h"
#include "desktop/FlexGridWidget.h"
#include "desktop/Fonts.h"
#include "desktop/FormView.h"
#include "desktop/InputCodes.h"
#include "desktop/ViewContext.h"
#include "desktop/services/VirtualKeys.h"
#include "platform/forms/FlexGrid.h"

namespace desktop {

namespace {

// The first scrolling index that still fills `space` pixels with the sizes after it: where the bar
// ends. Only the sizes at the end are read, so the cost follows the space, not the count.
template <class SizeOf>
int LastFirstIndex(int count, int fixed, int space, SizeOf sizePx) {
    int used = 0;
    for (int i = 0; i < fixed && i < count; ++i) used += sizePx(i);
    int first = count;
    for (int i = count - 1; i >= fixed; --i) {
        used += sizePx(i);
        if (used > space) break;
        first = i;
    }
    return std::max(fixed, std::min(first, count - 1));
}

// More separate cell writes than this before a flush read the whole grid instead.
constexpr std::size_t kMaxCellRanges = 64;

}  // namespace

FlexGridView::FlexGridView(forms::FlexGrid& grid, FormView& owner, QWidget* parent)
    : ControlView(grid, owner),
      m_grid(grid),
      m_cells(new FlexGridWidget(parent)),
      m_model(new FlexGridTableModel(this)) {
    QTableView* table = m_cells->Table();
    table->setModel(m_model);
    table->setItemDelegate(new FlexGridDelegate(table));
    SetWidget(m_cells);
    Input().Watch(table);
    Input().Watch(table->viewport());
    // Installed after the input's filter, so it runs first: the cell under the mouse is known to
    // the grid before the mouse events are raised.
    table->viewport()->installEventFilter(this);
    table->installEventFilter(this);
    QObject::connect(table->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         if (m_applying || !current.isValid()) return;
                         if (!m_leftHeld) {
                             OnCurrentChanged(current.row(), current.column());
                         } else if (IsLive()) {
                             // The table follows a drag with its current cell; the grid's stays
                             // where the press put it, the drag stretching the selection.
                             MarkDirty(kSelection);
                             Flush();
                         }
                     });
    for (QScrollBar* bar : {m_cells->Vertical(), m_cells->Horizontal()}) {
        QObject::connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (!m_applying) OnUserScroll();
        });
    }
}

void FlexGridView::OnNotice(const forms::Notice& notice) {
    if (notice.prop != forms::PropId::GridContents || !notice.cells.IsSet()) {
        ControlView::OnNotice(notice);
        return;
    }
    // Read on the next flush, unless the whole grid is read then anyway.
    if (m_dirty & kContents) return;
    if (m_changedCells.size() >= kMaxCellRanges) {
        m_changedCells.clear();
        MarkDirty(kContents);
        return;
    }
    m_changedCells.push_back(notice.cells);
    MarkDirty(kCells);
}

void FlexGridView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::GridContents:
            MarkDirty(kContents);
            break;
        case PropId::GridLayout:
            MarkDirty(kLayout | kContents);
            break;
        case PropId::GridSelection:
            MarkDirty(kSelection);
            break;
        case PropId::Width:
        case PropId::Height:
            MarkDirty(kGeometry);
            break;
        case PropId::Focus:
            m_cells->Table()->setFocus();
            break;
        case PropId::BorderStyle:
            m_cells->Table()->setFrameShape(m_grid.BorderStyle != forms::vbBSNone ? QFrame::StyledPanel
                                                                                  : QFrame::NoFrame);
            break;
        default:
            break;
    }
}

void FlexGridView::ApplyColors() { MarkDirty(kContents); }

void FlexGridView::ApplyFont() {
    m_cells->Table()->setFont(FontOf(m_grid));
    m_needs.clear();  // measured in the old font
    MarkDirty(kContents);
}

void FlexGridView::MarkDirty(int what) {
    if (m_dirty == 0) QTimer::singleShot(0, this, [this] { Flush(); });
    m_dirty |= what;
}

FlexGridView::RowWindow FlexGridView::WantedWindow() const {
    const ViewMetrics& metrics = Context().Metrics();
    const int rows = m_grid.GetRows();
    const int fixed = std::min(m_grid.GetFixedRows(), rows);
    // The cells' area as laid out, or as the grid's size makes it while the widget waits for its
    // first layout: a row too many is clipped, a row too few would leave a gap.
    int space = std::max(m_cells->Table()->viewport()->height(), metrics.ToPixels(m_grid.Height.Twips()));
    for (int r = 0; r < fixed; ++r) space -= metrics.ToPixels(m_grid.RowHeight(r));
    RowWindow window{std::clamp(m_grid.GetTopRow(), fixed, rows), 0};
    for (int r = window.first, used = 0; r < rows && used < space; ++r, ++window.count)
        used += metrics.ToPixels(m_grid.RowHeight(r));
    return window;
}

void FlexGridView::Flush() {
    if (!IsLive() || m_dirty == 0) return;
    int what = std::exchange(m_dirty, 0);
    const std::vector<forms::CellRange> cells = std::exchange(m_changedCells, {});
    const GridSnapshot& s = m_model->Snapshot();
    // Cells are read in place only into a copy of the grid's present shape, and of the rows on
    // screen now: a scroll or a new size brings other rows.
    const RowWindow window = WantedWindow();
    if (s.gridRows != m_grid.GetRows() || s.cols != m_grid.GetCols() || s.firstRow != window.first ||
        s.rows - s.fixedRows != window.count ||
        s.fixedRows != std::min(m_grid.GetFixedRows(), m_grid.GetRows()))
        what |= kContents;
    m_applying = true;
    if (what & (kContents | kLayout)) {
        if (what & kLayout) m_needs.clear();
        m_model->SetSnapshot(TakeSnapshot(m_grid, window.first, window.count));
        QPalette palette = m_cells->Table()->palette();
        palette.setColor(QPalette::Base, m_model->Snapshot().background);
        m_cells->Table()->setPalette(palette);
        ApplySizes();
        ApplyScrolling();
        ApplyCurrent();
    } else {
        for (const forms::CellRange& range : cells)
            m_model->RefreshCells(m_grid, range.row1, range.col1, range.row2, range.col2);
        if (!cells.empty()) MeasureTexts();
        if (!cells.empty() || (what & kGeometry)) ApplyWidths();
        const int left = s.leftCol;
        if (what & kSelection) {
            GridSnapshot selection;
            TakeSelection(m_grid, selection);
            m_model->SetSelection(selection);
        }
        if (what & kGeometry) {
            ApplyScrolling();
        } else if (what & kSelection) {
            ApplyScrollMove(left);
        }
        if (what & (kSelection | kGeometry)) ApplyCurrent();
    }
    m_applying = false;
}

void FlexGridView::ApplySizes() {
    const GridSnapshot& s = m_model->Snapshot();
    const ViewMetrics& metrics = Context().Metrics();
    QTableView* table = m_cells->Table();
    for (int r = 0; r < s.rows; ++r) {
        if (s.rowHeights[std::size_t(r)] > 0)
            table->setRowHeight(r, metrics.ToPixels(s.rowHeights[std::size_t(r)]));
    }
    MeasureTexts();
    ApplyWidths();
}

void FlexGridView::MeasureTexts() {
    const GridSnapshot& s = m_model->Snapshot();
    m_needs.resize(std::size_t(s.cols), 0);
    QFont font = m_cells->Table()->font();
    const QFontMetricsF plain(font);
    font.setBold(true);
    const QFontMetricsF bold(font);
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < s.cols; ++c) {
            const GridCell& cell = s.At(r, c);
            if (cell.text.isEmpty()) continue;
            const double advance = (cell.bold ? bold : plain).horizontalAdvance(cell.text);
            int& need = m_needs[std::size_t(c)];
            need = std::max(need, static_cast<int>(std::ceil(advance)) + kCellTextMargin);
        }
    }
}

void FlexGridView::ApplyWidths() {
    const GridSnapshot& s = m_model->Snapshot();
    const ViewMetrics& metrics = Context().Metrics();
    QTableView* table = m_cells->Table();
    std::vector<int> designed;
    for (int c = 0; c < s.cols; ++c)
        designed.push_back(metrics.ToPixels(std::max(0, s.colWidths[std::size_t(c)])));
    m_widths = FitColumns(designed, m_needs, table->viewport()->width());
    for (int c = 0; c < s.cols; ++c) {
        if (s.colWidths[std::size_t(c)] > 0 && table->columnWidth(c) != m_widths[std::size_t(c)])
            table->setColumnWidth(c, m_widths[std::size_t(c)]);
    }
}

void FlexGridView::ApplyScrolling() {
    const GridSnapshot& s = m_model->Snapshot();
    const ViewMetrics& metrics = Context().Metrics();
    QTableView* table = m_cells->Table();
    // The copy starts at the first row shown; only a height of 0 hides a row. Scrolling across hides
    // the columns between the fixed ones and the first one shown; a width of 0 hides for good.
    for (int r = 0; r < s.rows; ++r) table->setRowHidden(r, s.rowHeights[std::size_t(r)] == 0);
    for (int c = 0; c < s.cols; ++c) {
        const int twips = s.colWidths[std::size_t(c)];
        table->setColumnHidden(c, twips == 0 || (c >= s.fixedCols && c < s.leftCol));
    }
    const std::vector<int>& widths = m_widths;
    const int bars = m_grid.ScrollBars;
    const int lastTop = LastFirstIndex(s.gridRows, s.fixedRows, table->viewport()->height(),
                                       [&](int r) { return metrics.ToPixels(m_grid.RowHeight(r)); });
    const int lastLeft = LastFirstIndex(s.cols, s.fixedCols, table->viewport()->width(),
                                        [&](int c) { return widths[std::size_t(c)]; });
    const bool vertical = (bars & forms::flexScrollBarVertical) && lastTop > s.fixedRows;
    const bool horizontal = (bars & forms::flexScrollBarHorizontal) && lastLeft > s.fixedCols;
    m_cells->Vertical()->setRange(s.fixedRows, std::max(s.fixedRows, lastTop));
    m_cells->Vertical()->setValue(s.topRow);
    m_cells->Horizontal()->setRange(s.fixedCols, std::max(s.fixedCols, lastLeft));
    m_cells->Horizontal()->setValue(s.leftCol);
    m_cells->ShowBars(vertical, horizontal);
    // The table itself never scrolls: the copy and the hidden columns do.
    table->verticalScrollBar()->setValue(0);
    table->horizontalScrollBar()->setValue(0);
}

void FlexGridView::ApplyScrollMove(int left) {
    const GridSnapshot& s = m_model->Snapshot();
    QTableView* table = m_cells->Table();
    for (int c = std::min(left, s.leftCol); c < std::max(left, s.leftCol) && c < s.cols; ++c)
        table->setColumnHidden(c, s.colWidths[std::size_t(c)] == 0 || (c >= s.fixedCols && c < s.leftCol));
    m_cells->Vertical()->setValue(s.topRow);
    m_cells->Horizontal()->setValue(s.leftCol);
    table->verticalScrollBar()->setValue(0);
    table->horizontalScrollBar()->setValue(0);
}

void FlexGridView::ApplyCurrent() {
    const GridSnapshot& s = m_model->Snapshot();
    const int shown = s.ShownRow(s.row);
    const bool was = std::exchange(m_applying, true);
    // A current cell scrolled out of sight has no place in the copy.
    const QModelIndex current =
        shown >= 0 && s.col >= 0 && s.col < s.cols ? m_model->index(shown, s.col) : QModelIndex();
    m_cells->Table()->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    m_applying = was;
}

void FlexGridView::OnCurrentChanged(int shownRow, int col) {
    if (!IsLive()) return;
    const int row = m_model->Snapshot().GridRow(shownRow);
    const bool extend = QApplication::keyboardModifiers() & Qt::ShiftModifier;
    Context().Run([&] {
        if (extend) {
            m_grid.DeliverSelectionExtend(row, col);
        } else {
            m_grid.DeliverCellPress(row, col);
        }
    });
    // A press the grid refused (a fixed cell) leaves its current cell where it was.
    if (IsLive()) {
        MarkDirty(kSelection);
        Flush();
    }
}

void FlexGridView::OnUserScroll() {
    if (!IsLive()) return;
    const int top = m_cells->Vertical()->value();
    const int left = m_cells->Horizontal()->value();
    Context().Run([&] { m_grid.DeliverScroll(top, left); });
    if (IsLive()) Flush();
}

bool FlexGridView::OnKey(const QKeyEvent& event) {
    const int key = VirtualKeyFromQt(event.key());
    const int shift = ShiftMask(event.modifiers());
    const int page = PageRows();
    bool moved = false;
    Context().Run([&] { moved = m_grid.DeliverMoveKey(key, shift, page); });
    if (!moved) return false;
    if (!IsLive()) return true;
    // The end that moved: the selection's far end under Shift.
    if (shift & forms::vbShiftMask) {
        ScrollToCell(m_grid.GetRowSel(), m_grid.GetColSel());
    } else {
        ScrollToCell(m_grid.GetRow(), m_grid.GetCol());
    }
    if (IsLive()) {
        MarkDirty(kSelection);
        Flush();
    }
    return true;
}

int FlexGridView::PageRows() const {
    const ViewMetrics& metrics = Context().Metrics();
    const int rows = m_grid.GetRows();
    const int fixed = std::min(m_grid.GetFixedRows(), rows);
    int space = m_cells->Table()->viewport()->height();
    for (int r = 0; r < fixed; ++r) space -= metrics.ToPixels(m_grid.RowHeight(r));
    int count = 0;
    for (int r = std::max(m_grid.GetTopRow(), fixed); r < rows; ++r) {
        const int height = metrics.ToPixels(m_grid.RowHeight(r));
        if (height == 0) continue;
        if (height > space) break;
        space -= height;
        ++count;
    }
    return std::max(1, count);
}

void FlexGridView::ScrollToCell(int row, int col) {
    if (!m_grid.IsDataCell(row, col)) return;
    const ViewMetrics& metrics = Context().Metrics();
    QTableView* table = m_cells->Table();
    const auto rowHeight = [&](int r) { return metrics.ToPixels(m_grid.RowHeight(r)); };
    // As drawn: a column too narrow for its texts may be drawn wider (ColumnFit.h).
    const auto colWidth = [&](int c) {
        return c < static_cast<int>(m_widths.size()) ? m_widths[std::size_t(c)]
                                                     : metrics.ToPixels(m_grid.ColWidth(c));
    };
    // The first line that shows `target` whole in `space` after the fixed lines, from `first` on.
    const auto firstShowing = [](int first, int target, int fixed, int space, const auto& size) {
        for (int i = 0; i < fixed; ++i) space -= size(i);
        if (target < first) return target;
        int used = 0;
        for (int i = first; i <= target; ++i) used += size(i);
        while (used > space && first < target) used -= size(first++);
        return first;
    };
    const int top =
        firstShowing(m_grid.GetTopRow(), row, m_grid.GetFixedRows(), table->viewport()->height(), rowHeight);
    const int left =
        firstShowing(m_grid.GetLeftCol(), col, m_grid.GetFixedCols(), table->viewport()->width(), colWidth);
    if (top != m_grid.GetTopRow() || left != m_grid.GetLeftCol())
        Context().Run([&] { m_grid.DeliverScroll(top, left); });
}

bool FlexGridView::eventFilter(QObject* watched, QEvent* event) {
    if (!IsLive()) return false;
    QTableView* table = m_cells->Table();
    const QEvent::Type type = event->type();
    if (watched == table) {
        if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
            Context().Run([&] { m_grid.DeliverFocus(type == QEvent::FocusIn); });
        }
        // A key reaches the table only once the grid's KeyDown and KeyPress have let it through
        // (ControlInput passes it on): only then may it move the current cell.
        if (type == QEvent::KeyPress && Context().PassingKeys())
            return OnKey(*static_cast<QKeyEvent*>(event));
        return false;
    }
    if (type == QEvent::Resize) {
        // The rows that fit, and so the scroll bars' ranges, follow the cells' area; the bars
        // showing or going change that area once more.
        MarkDirty(kGeometry);
        return false;
    }
    if (type == QEvent::Wheel) {
        QScrollBar* bar = m_cells->Vertical()->isVisible() ? m_cells->Vertical() : m_cells->Horizontal();
        if (bar->isVisible()) QCoreApplication::sendEvent(bar, event);
        return true;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) m_leftHeld = false;
    const QModelIndex cell = table->indexAt(mouse->position().toPoint());
    if (!cell.isValid()) {
        // Past the last row or column: the column under the pointer, if any, but no cell.
        m_grid.SetMouseCell(-1, table->columnAt(static_cast<int>(mouse->position().x())));
        return false;
    }
    const int row = m_model->Snapshot().GridRow(cell.row());
    m_grid.SetMouseCell(row, cell.column());
    const bool left = mouse->buttons() & Qt::LeftButton;
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        m_extendRow = row;
        m_extendCol = cell.column();
        OnCurrentChanged(cell.row(), cell.column());
        m_leftHeld = true;
    } else if (type == QEvent::MouseMove && left && (row != m_extendRow || cell.column() != m_extendCol)) {
        m_extendRow = row;
        m_extendCol = cell.column();
        Context().Run([&] { m_grid.DeliverSelectionExtend(row, cell.column()); });
    }
    return false;
}

}  // namespace desktop
