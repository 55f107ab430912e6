#include "desktop/ComboBoxView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <functional>

#include "desktop/ControlInput.h"
#include "desktop/Fonts.h"
#include "desktop/FormView.h"
#include "desktop/ListItems.h"
#include "desktop/QtStrings.h"
#include "desktop/ViewContext.h"
#include "platform/forms/ComboBox.h"

namespace desktop {

namespace {

// A picked entry shows whole in the edit field: when it is wider than the field, its font
// shrinks until it fits (below the smallest readable size the field shows its start). What the
// user types keeps the box's own font.
void FitPick(QComboBox& box, const forms::ComboBox& combo) {
    QLineEdit* edit = box.lineEdit();
    if (!edit) return;
    const QFont designed = box.font();
    QFont shown = designed;
    if (combo.GetListIndex() >= 0 && designed.pointSizeF() > 0) {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = true;
        const int room =
            box.style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box)
                .width() -
            4;
        shown = FittedFont(designed, edit->text(), room, kSmallestFitPoints);
    }
    if (edit->font() != shown) edit->setFont(shown);
}

// A combo box that says when its list is about to open.
class OpeningComboBox : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> opening;

    void showPopup() override {
        if (opening) opening();
        QComboBox::showPopup();
    }
};

}  // namespace

ComboBoxView::ComboBoxView(forms::ComboBox& combo, FormView& owner, QWidget* parent)
    : ControlView(combo, owner), m_combo(combo), m_box(new OpeningComboBox(parent)) {
    static_cast<OpeningComboBox*>(m_box)->opening = [this] { FitListWidth(); };
    // Style is fixed by the design: the widget's kind is set once.
    m_box->setEditable(combo.Style != forms::vbComboDropdownList);
    m_box->setInsertPolicy(QComboBox::NoInsert);
    // Its list, like a list box, cuts long entries at the edge rather than shortening them.
    m_box->view()->setTextElideMode(Qt::ElideNone);
    SetWidget(m_box);
    Input().SetClickFromMouse(false);
    QObject::connect(m_box, &QComboBox::activated, this, [this](int index) {
        if (m_applying || !IsLive()) return;
        Context().Run([&] { m_combo.DeliverUserSelect(index); });
        if (IsLive()) ShowSelection();
    });
    if (QLineEdit* edit = m_box->lineEdit()) {
        Input().Watch(edit);
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_applying || !IsLive()) return;
            Context().Run([&] { m_combo.DeliverTextEdit(ToStdString(text)); });
            if (IsLive()) ShowText();
        });
    }
}

void ComboBoxView::Apply(forms::PropId id) {
    using forms::PropId;
    switch (id) {
        case PropId::ListItems:
            ShowItems();
            break;
        case PropId::ListIndex:
            ShowSelection();
            break;
        case PropId::Text:
            ShowText();
            break;
        case PropId::Locked:
            if (QLineEdit* edit = m_box->lineEdit()) edit->setReadOnly(m_combo.Locked);
            break;
        default:
            break;
    }
}

void ComboBoxView::ShowItems() {
    m_applying = true;
    ShowListItems(*m_box->model(), m_combo);
    m_applying = false;
    // The list's width waits until the list opens: measuring every entry after each one added
    // would make a list filled item by item cost the square of its length.
    m_listWidthKnown = false;
    // The selection shows the text too.
    ShowSelection();
}

void ComboBoxView::FitListWidth() {
    if (m_listWidthKnown) return;
    m_listWidthKnown = true;
    // The open list is as wide as its longest entry, so that every name in it shows whole.
    QAbstractItemView* list = m_box->view();
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + scrollBar);
}

void ComboBoxView::ShowSelection() {
    m_applying = true;
    if (m_box->currentIndex() != m_combo.GetListIndex()) m_box->setCurrentIndex(m_combo.GetListIndex());
    m_applying = false;
    ShowText();
    // A picked entry shows from its start.
    if (QLineEdit* edit = m_box->lineEdit(); edit && m_combo.GetListIndex() >= 0) edit->setCursorPosition(0);
    FitPick(*m_box, m_combo);
}

void ComboBoxView::ShowText() {
    QLineEdit* edit = m_box->lineEdit();
    if (!edit) return;
    const QString text = ToQString(m_combo.Text);
    if (edit->text() == text) return;
    m_applying = true;
    // Text the user types keeps the cursor where it was; text set by the game shows from its
    // start, not scrolled to its end.
    const int cursor = edit->hasFocus() ? edit->cursorPosition() : 0;
    edit->setText(text);
    edit->setCursorPosition(std::min<int>(cursor, static_cast<int>(text.size())));
    m_applying = false;
    FitPick(*m_box, m_combo);
}

}  // namespace desktop
