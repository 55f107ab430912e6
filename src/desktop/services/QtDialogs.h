// The standard dialogs with Qt: QMessageBox, QFileDialog, QColorDialog, QFontDialog, QPrintDialog.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/Dialogs.h"

namespace desktop {

class QtPrinter;

// Every dialog is modal and parented to the game window once SetParent has been called.
class QtDialogs : public platform::Dialogs {
  public:
    // The printer dialog sets up `printer`, which the printer service then prints with.
    explicit QtDialogs(QtPrinter& printer) : m_printer(printer) {}

    void SetParent(QWidget* parent) { m_parent = parent; }
    // Told when a dialog or box begins (true) and when it has gone (false).
    void SetObserver(std::function<void(bool begins)> observer) { m_observer = std::move(observer); }

    std::optional<std::int32_t> ChooseColor(std::int32_t initial) override;
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& initial) override;
    bool ShowPrinter() override;

  protected:
    platform::MsgBoxResult ShowMessage(const platform::MessageBoxRequest& request) override;
    std::optional<std::string> ShowOpenFile(const platform::FileDialogRequest& request) override;
    std::optional<std::string> ShowSaveFile(const platform::FileDialogRequest& request) override;

  private:
    std::optional<std::string> RunFileDialog(const platform::FileDialogRequest& request, bool save);

    QtPrinter& m_printer;
    QPointer<QWidget> m_parent;
    std::function<void(bool begins)> m_observer;
};

}  // namespace desktop
