// Keeps a second copy of the game from running on the same game database.
#pragma once

#include <string>

namespace platform {

// Held from a successful TryAcquire until the lock object is destroyed.
class InstanceLock {
  public:
    enum class Outcome {
        Acquired,          // this copy holds the lock (also when asked again)
        OtherCopyRunning,  // a live copy of the game holds it
        Unavailable,       // the check could not be made; Problem() says why
    };

    virtual ~InstanceLock() = default;

    virtual Outcome TryAcquire() = 0;
    // What kept the last TryAcquire from checking, for the user; "" after any other outcome.
    virtual std::string Problem() const = 0;
};

}  // namespace platform
