// Error trapping for procedures: report-and-end (Trap) and skip-on-failure (ResumeNext).
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/basic/FunctionRef.h"

namespace basic {

// Where trapped errors are reported; the error report service formats and shows them.
class ErrorSink {
  public:
    virtual ~ErrorSink() = default;
    // `code` is the procedure's error code ("001F-023"), "" when it has none, or its bracketed
    // identifier ("[ABCDEFGHIJ0123456789]").
    virtual void Report(const std::string& code, int number, const std::string& description) = 0;
};

// A trapped error as the game's error handlers read it; number 0 means none.
struct ErrObject {
    int number = 0;
    std::string description;
};

// The number and description of a caught exception: a basic::Error's own, 7 "Out of memory" for
// std::bad_alloc, otherwise 5 with the exception's message.
ErrObject ErrorOf(const std::exception& e);

// Runs `body`; when it throws, reports the error under `code` and returns false. The procedure ends
// there and play goes on with whatever state the body left.
bool Trap(ErrorSink& sink, std::string_view code, FunctionRef<void()> body);

// "On Error Resume Next": each step that fails is skipped, and the last error is remembered.
class ResumeNext {
  public:
    void Step(FunctionRef<void()> step);

    // The condition of an If: one that fails counts as passed, so the guarded steps run.
    bool Test(FunctionRef<bool()> condition);

    // `x = Value(f, x)`: when f fails, x keeps its old value.
    template <typename F, typename T>
    T Value(F&& compute, T fallback) {
        try {
            return compute();
        } catch (const std::exception& e) {
            m_lastError = ErrorOf(e);
            return fallback;
        }
    }

    const ErrObject& LastError() const { return m_lastError; }
    void ClearError() { m_lastError = {}; }

  private:
    ErrObject m_lastError;
};

}  // namespace basic
