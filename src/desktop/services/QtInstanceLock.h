// The single-copy lock as a QLockFile.
#pragma once

#include <QLockFile>
#include <QString>

#include "platform/InstanceLock.h"

namespace desktop {

class QtInstanceLock : public platform::InstanceLock {
  public:
    // A lock file named after the application in the user's runtime folder (the temporary folder
    // when there is none).
    QtInstanceLock();
    explicit QtInstanceLock(const QString& lockFile);

    bool TryAcquire() override;

  private:
    QLockFile m_lock;
};

}  // namespace desktop
