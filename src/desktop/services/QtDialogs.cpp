#include "desktop/services/QtDialogs.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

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

MsgBoxResult Answer(int button, MsgBoxButtons buttons) {
    switch (button) {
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
    // Closed without a button: the answer a closed box gives (Cancel when it has one).
    return platform::HasButton(buttons, MsgBoxResult::Cancel) ? MsgBoxResult::Cancel
                                                              : platform::FirstButton(buttons);
}

}  // namespace

MsgBoxResult QtDialogs::ShowMessage(const platform::MessageBoxRequest& request) {
    QString text = ToQString(request.text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QtIcon(request.icon), ToQString(request.title), text, QtButtons(request.buttons),
                    m_parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QtButton(platform::FirstButton(request.buttons)));
    // Every box keeps all of the game's windows waiting. A system-modal box would hold the whole
    // desktop as well, which no Qt program can do, so it is application-modal like the rest.
    box.setWindowModality(Qt::ApplicationModal);
    return Answer(box.exec(), request.buttons);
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
    if (!request.initialFolder.empty()) dialog.setDirectory(ToQString(request.initialFolder.string()));
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(ToQString(request.defaultExtension));
    if (!request.fileName.empty()) dialog.selectFile(ToQString(request.fileName));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    return ToStdString(chosen.first());
}

std::optional<std::string> QtDialogs::OpenFile(const platform::FileDialogRequest& request) {
    return RunFileDialog(request, false);
}

std::optional<std::string> QtDialogs::SaveFile(const platform::FileDialogRequest& request) {
    return RunFileDialog(request, true);
}

std::optional<std::int32_t> QtDialogs::ChooseColor(std::int32_t initial) {
    // The game expects a fresh dialog each time: no custom colour is kept from the last one.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);
    const QPalette palette = m_parent ? m_parent->palette() : QApplication::palette();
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
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace desktop
