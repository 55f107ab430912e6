/*
 * Turns any caught std::exception into an ErrObject through ErrorOf. Trap reports the error to an
 * ErrorSink and returns false, while ResumeNext keeps it as the last error and carries on.
 */
#include "platform/basic/Trap.h"

#include <new>

#include "platform/basic/Error.h"

namespace basic {

ErrObject ErrorOf(const std::exception& e) {
    if (const auto* error = dynamic_cast<const Error*>(&e)) return {error->Number(), error->Description()};
    if (dynamic_cast<const std::bad_alloc*>(&e)) return {kErrOutOfMemory, ErrorDescription(kErrOutOfMemory)};
    // Any other exception keeps its what() text under kErrInvalidCall.
    return {kErrInvalidCall, e.what()};
}

bool Trap(ErrorSink& sink, std::string_view code, FunctionRef<void()> body) {
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        const ErrObject error = ErrorOf(e);
        sink.Report(std::string(code), error.number, error.description);
        return false;
    }
}

void ResumeNext::Step(FunctionRef<void()> step) {
    try {
        step();
    } catch (const std::exception& e) {
        m_lastError = ErrorOf(e);
    }
}

bool ResumeNext::Test(FunctionRef<bool()> condition) {
    try {
        return condition();
    } catch (const std::exception& e) {
        m_lastError = ErrorOf(e);
        // A throwing condition counts as true.
        return true;
    }
}

}  // namespace basic
