// Giving the heap's free pages back to the system once a large amount was let go at once.
#pragma once

namespace platform {

// Returns the heap's free pages to the system. The allocator keeps every page it once used resident
// for later requests, so without this a program stays as large as the largest lists it ever held.
void ReturnFreedMemory();

// Declared as a window's first member, it is destroyed after all the others: once the window's
// controls and their texts are freed, their pages go back to the system.
class ReturnsFreedMemory {
  public:
    ReturnsFreedMemory() = default;
    ReturnsFreedMemory(const ReturnsFreedMemory&) = delete;
    ReturnsFreedMemory& operator=(const ReturnsFreedMemory&) = delete;
    ~ReturnsFreedMemory() { ReturnFreedMemory(); }
};

}  // namespace platform
