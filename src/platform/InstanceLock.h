// Keeps a second copy of the game from running.
#pragma once

namespace platform {

// Held from a successful TryAcquire until the lock object is destroyed.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;

    // False when another copy of the game holds the lock.
    virtual bool TryAcquire() = 0;
};

}  // namespace platform
