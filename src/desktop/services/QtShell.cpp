#include "desktop/services/QtShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "desktop/QtStrings.h"

namespace desktop {

bool QtShell::Open(const std::string& pathOrUrl) {
    QUrl url(ToQString(pathOrUrl));
    // A scheme of one letter at most is no link scheme: the text is a path.
    if (url.scheme().size() < 2) url = QUrl::fromLocalFile(QFileInfo(ToQPath(pathOrUrl)).absoluteFilePath());
    return QDesktopServices::openUrl(url);
}

}  // namespace desktop
