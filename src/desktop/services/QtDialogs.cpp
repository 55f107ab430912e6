#include "desktop/services/QtDialogs.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "desktop/FormFrame.h"
#include "desktop/InputBlocker.h"
#include "desktop/QtStrings.h"
#include "desktop/services/FileFilter.h"
#include "desktop/services/QtPrinter.h"
#include "desktop/services/WindowsColor.h"

namespace desktop {

namespace {

using platform::MsgBoxButtons;
using platform::MsgBoxIcon;
using platform::MsgBoxResult;

QMessageBox::Icon QtIcon(MsgBoxIcon icon) {
    switch (icon) {
        case MsgBoxIcon::None:
            return QMessageBox::NoIcon;
        case MsgBoxIcon::Critical:
            return QMessageBox::Critical;
        case MsgBoxIcon::Question:
            return QMessageBox::Question;
        case MsgBoxIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgBoxIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(MsgBoxButtons buttons) {
    switch (buttons) {
        case MsgBoxButtons::OKOnly:
            return QMessageBox::Ok;
        case MsgBoxButtons::OKCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MsgBoxButtons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
        case MsgBoxButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MsgBoxButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MsgBoxButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton QtButton(MsgBoxResult answer) {
    switch (answer) {
        case MsgBoxResult::OK:
            return QMessageBox::Ok;
        case MsgBoxResult::Cancel:
            return QMessageBox::Cancel;
        case MsgBoxResult::Abort:
            return QMessageBox::Abort;
        case MsgBoxResult::Retry:
            return QMessageBox::Retry;
        case MsgBoxResult::Ignore:
            return QMessageBox::Ignore;
        case MsgBoxResult::Yes:
            return QMessageBox::Yes;
        case MsgBoxResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The answer is the button the player pressed (Escape and the box's own close button press the
// escape button), never how the box's loop ended: a loop that ended with no button pressed (the
// program ending under it) answers as Escape does, so no question is taken as "Yes".
MsgBoxResult Answer(const QMessageBox& box, MsgBoxButtons buttons) {
    switch (box.clickedButton() ? box.standardButton(box.clickedButton()) : QMessageBox::NoButton) {
        case QMessageBox::Ok:
            return MsgBoxResult::OK;
        case QMessageBox::Cancel:
            return MsgBoxResult::Cancel;
        case QMessageBox::Abort:
            return MsgBoxResult::Abort;
        case QMessageBox::Retry:
            return MsgBoxResult::Retry;
        case QMessageBox::Ignore:
            return MsgBoxResult::Ignore;
        case QMessageBox::Yes:
            return MsgBoxResult::Yes;
        case QMessageBox::No:
            return MsgBoxResult::No;
        default:
            break;
    }
    return platform::EscapeAnswer(buttons);
}

void SetUp(QMessageBox& box, const platform::MessageBoxRequest& request) {
    QString text = ToQString(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setIcon(QtIcon(request.icon));
    box.setWindowTitle(ToQString(request.title));
    box.setText(text);
    box.setStandardButtons(QtButtons(request.buttons));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QtButton(platform::FirstButton(request.buttons)));
    box.setEscapeButton(QtButton(platform::EscapeAnswer(request.buttons)));
}

// Tells the observer that a modal dialog begins, and that it has gone when the scope ends.
class ModalScope {
  public:
    explicit ModalScope(const std::function<void(bool)>& observer) : m_observer(observer) {
        if (m_observer) m_observer(true);
    }
    ~ModalScope() {
        if (m_observer) m_observer(false);
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

  private:
    const std::function<void(bool)>& m_observer;
};

// Keeps a message panel centred in the game window as either changes size.
class PanelPlacer : public QObject {
  public:
    PanelPlacer(QWidget& window, QWidget& panel) : m_window(window), m_panel(panel) {
        window.installEventFilter(this);
        panel.installEventFilter(this);
    }
    ~PanelPlacer() override {
        m_window.removeEventFilter(this);
        m_panel.removeEventFilter(this);
    }
    PanelPlacer(const PanelPlacer&) = delete;
    PanelPlacer& operator=(const PanelPlacer&) = delete;

    void Place() {
        m_panel.move(std::max(0, (m_window.width() - m_panel.width()) / 2),
                     std::max(0, (m_window.height() - m_panel.height()) / 2));
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) Place();
        return false;
    }

  private:
    QWidget& m_window;
    QWidget& m_panel;
};

// The box drawn inside the game window with the frame of the game's own panels, over a cover that
// keeps every other window of the game waiting. The observer hears of it once it is up, so that the
// view can give it its place among the windows and the keys.
MsgBoxResult RunAsPanel(QWidget& window, const platform::MessageBoxRequest& request,
                        const std::function<void(bool)>& observer) {
    // The cover takes the keyboard focus; it goes back where it was once the box has gone.
    const QPointer<QWidget> before = window.focusWidget();
    InputBlocker cover(&window);
    cover.setProperty(kTopmostProperty, true);
    cover.Cover(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), &window);
    FormFrame frame(&window);
    frame.setObjectName(QStringLiteral("MessageBox"));
    frame.setProperty(kTopmostProperty, true);
    // The frame of a fixed window with a title bar, at the screen's scale.
    const double scale = std::max(1.0, window.logicalDpiY() / 96.0);
    FormFrame::Decor decor;
    decor.border = static_cast<int>(3 * scale + 0.5);
    decor.titleHeight = static_cast<int>(23 * scale + 0.5);
    decor.closeButton = true;
    decor.title = ToQString(request.title);
    frame.SetDecor(decor);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(decor.border, decor.border + decor.titleHeight, decor.border, decor.border);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* box = new QMessageBox(&frame);
    box->setWindowFlags(Qt::Widget);
    box->setAutoFillBackground(true);
    SetUp(*box, request);
    layout->addWidget(box);
    // Closing it presses the box's escape button.
    frame.onClose = [box] { box->close(); };
    PanelPlacer placer(window, frame);
    frame.show();
    frame.raise();
    placer.Place();
    QTimer::singleShot(0, box, [box] {
        if (QPushButton* button = box->defaultButton()) button->setFocus();
    });
    // The keys that come back to the box, after a window opened over it has gone, go to the button
    // Enter presses.
    frame.setFocusProxy(box->defaultButton());
    // Its own loop rather than exec(): a dialog that is no window of its own must not make the
    // game window modal-blocked by it.
    QEventLoop loop;
    QObject::connect(box, &QDialog::finished, &loop, &QEventLoop::exit);
    box->show();
    {
        const ModalScope modal(observer);
        loop.exec(QEventLoop::DialogExec);
        frame.hide();
        cover.hide();
        if (before && before->isVisible() && before->isEnabled()) before->setFocus(Qt::OtherFocusReason);
    }
    return Answer(*box, request.buttons);
}

}  // namespace

MsgBoxResult QtDialogs::ShowMessage(const platform::MessageBoxRequest& request) {
    if (m_parent) {
        // A box before the game screen shows (start-up checks) shows the game window too, as any
        // of the game's windows does, for as long as it is open.
        const bool shown = m_parent->isVisible();
        if (!shown) m_parent->show();
        const MsgBoxResult answer = RunAsPanel(*m_parent, request, m_observer);
        if (!shown && m_parent) m_parent->hide();
        return answer;
    }
    const ModalScope modal(m_observer);
    // With no game window, a window of its own, framed as near the game's panels as a window
    // manager allows: a title and a close button, nothing to minimise or maximise.
    QMessageBox box;
    SetUp(box, request);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    // Every box keeps all of the game's windows waiting. A system-modal box would hold the whole
    // desktop as well, which no Qt program can do, so it is application-modal like the rest.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return Answer(box, request.buttons);
}

std::optional<std::string> QtDialogs::RunFileDialog(const platform::FileDialogRequest& request, bool save) {
    QFileDialog dialog(m_parent, ToQString(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = QtFileFilter(request.filter);
    if (!filter.isEmpty()) {
        dialog.setNameFilter(filter);
        const QStringList filters = dialog.nameFilters();
        const int index = request.filterIndex - 1;
        if (index >= 0 && index < filters.size()) dialog.selectNameFilter(filters[index]);
    }
    if (!request.initialFolder.empty()) dialog.setDirectory(ToQPath(request.initialFolder));
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.fileName.empty()) dialog.selectFile(ToQPath(request.fileName));
    const ModalScope modal(m_observer);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return FromQPath(chosen.first()).string();
}

std::optional<std::string> QtDialogs::ShowOpenFile(const platform::FileDialogRequest& request) {
    return RunFileDialog(request, false);
}

std::optional<std::string> QtDialogs::ShowSaveFile(const platform::FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

std::optional<std::int32_t> QtDialogs::ChooseColor(std::int32_t initial) {
    // The game expects a fresh dialog each time: no custom colour is kept from the last one.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);
    const QPalette palette = m_parent ? m_parent->palette() : QApplication::palette();
    const ModalScope modal(m_observer);
    const QColor chosen = QColorDialog::getColor(ColorFromWindows(initial, palette), m_parent);
    if (!chosen.isValid()) return std::nullopt;
    return WindowsFromColor(chosen);
}

std::optional<platform::FontChoice> QtDialogs::ChooseFont(const platform::FontChoice& initial) {
    QFont font(ToQString(initial.name));
    if (initial.size > 0) font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    font.setUnderline(initial.underline);
    bool accepted = false;
    const ModalScope modal(m_observer);
    const QFont chosen = QFontDialog::getFont(&accepted, font, m_parent);
    if (!accepted) return std::nullopt;
    platform::FontChoice result = initial;
    result.name = ToStdString(chosen.family());
    result.size = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    result.underline = chosen.underline();
    return result;
}

bool QtDialogs::ShowPrinter() {
    QPrintDialog dialog(&m_printer.Device(), m_parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const ModalScope modal(m_observer);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace desktop
