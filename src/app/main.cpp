// The game: the program on the Qt services, its desktop view, and the event loop.
#include "shell/Main.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Program.h"
#include "desktop/DesktopView.h"
#include "desktop/GameWindow.h"
#include "desktop/QtDragHost.h"
#include "desktop/QtModalHost.h"
#include "desktop/QtScheduler.h"
#include "desktop/QtStrings.h"
#include "desktop/services/QtDialogs.h"
#include "desktop/services/QtInstanceLock.h"
#include "desktop/services/QtPictures.h"
#include "desktop/services/QtPrinter.h"
#include "desktop/services/QtScreen.h"
#include "desktop/services/QtSettingsStore.h"
#include "desktop/services/QtShell.h"
#include "desktop/services/QtSound.h"
#include "desktop/services/QtTextMetrics.h"
#include "platform/CachedPictures.h"
#include "platform/KeyState.h"
#include "platform/SystemRandom.h"
#include "platform/basic/Trap.h"

namespace {

// With KLV_EXIT_AFTER_SHOWN=1 the game ends as soon as the game screen has been painted once:
// what the start-up benchmark times.
class ExitAfterFirstPaint : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint this event starts is finished before the loop ends.
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return false;
    }
};

// The executable's folder as the file system names it: Qt gives no folder at all for a name that
// is not UTF-8.
std::filesystem::path ExecutableFolder() {
    std::error_code failed;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed) return executable.parent_path();
    return desktop::FromQPath(QCoreApplication::applicationDirPath());
}

bool ExitAfterShownRequested() {
    const char* value = std::getenv("KLV_EXIT_AFTER_SHOWN");
    return value && std::strcmp(value, "1") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The settings store and the single-copy lock are filed under the executable's name, with
    // the maker's. No display name is set: Qt would append it to the game screen's caption, which
    // must read exactly as the game sets it.
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvane"));
    QCoreApplication::setApplicationName(QStringLiteral("kelvane-baseball"));

    desktop::QtScheduler scheduler;
    desktop::QtModalHost modalHost;
    desktop::QtDragHost dragHost;
    platform::SystemRandom random;
    platform::SystemRandom cosmeticRandom;
    desktop::QtPrinter printer;
    desktop::QtDialogs dialogs(printer);
    desktop::QtSettingsStore settings;
    desktop::QtSound sound;
    platform::KeyState keys;
    desktop::QtPictures decodedPictures;
    // A picture is decoded once while its file stays as it was, not at every plate appearance.
    platform::CachedPictures pictures(decodedPictures);
    desktop::QtShell shell;
    desktop::QtScreen screen;
    desktop::QtTextMetrics textMetrics;
    // The program folder is the executable's: the game finds its files beside it.
    const platform::ProgramFolder folder(ExecutableFolder());
    // One copy of the game per game database, whoever runs it and from whichever folder.
    desktop::QtInstanceLock instanceLock(folder.Join(platform::kGameDatabase));

    Program program(Services{scheduler, modalHost, dragHost, random, cosmeticRandom, dialogs, settings, sound,
                             keys, pictures, printer, instanceLock, shell, screen, textMetrics, folder,
                             [] { QCoreApplication::exit(0); }});

    // An error no procedure traps is shown in the program's report rather than ending the game.
    const auto reportUntrapped = [&program](const std::exception& error) {
        const basic::ErrObject err = basic::ErrorOf(error);
        program.errorReport.Report("", err.number, err.description);
    };
    scheduler.SetErrorHandler(reportUntrapped);

    desktop::DesktopView view(program.forms);
    view.SetErrorHandler(reportUntrapped);
    view.AttachModalHost(modalHost);
    view.AttachDragHost(dragHost);
    view.SetKeyHook([&keys](int vk, bool down) {
        if (down) {
            keys.Press(vk);
        } else {
            keys.Release(vk);
        }
    });
    view.AttachDialogs(dialogs);
    // A folder Qt cannot name and no alias can reach is explained once, in a box as the game's own
    // are, after whatever reached for it (a picture, a sound, a file dialog) has finished.
    desktop::SetAliasProblemHandler([&dialogs](const std::string& message) {
        QTimer::singleShot(0, QCoreApplication::instance(), [&dialogs, message] {
            dialogs.MsgBox(message, platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Exclamation);
        });
    });
    view.Window().SetFitsScreen(true);
    // The game screen is the game window itself; the view hears of it as soon as it is created,
    // before its load (the whole start-up) runs.
    program.forms.AddObserver(
        [&view](forms::Form& form) {
            if (dynamic_cast<shell::Main*>(&form)) view.SetMainForm(form);
        },
        [](forms::Form&) {});

    ExitAfterFirstPaint exitAfterPaint;
    if (ExitAfterShownRequested()) view.Window().installEventFilter(&exitAfterPaint);

    program.Start();
    // A second copy, or an exit during the start-up, ends before the loop begins.
    if (program.Ended()) return 0;
    return app.exec();
}
