/*
 * Runs a body and sends any exception it throws to the set handler, or to stderr when none is set.
 */
#include "desktop/ErrorHandler.h"

#include <cstdio>
#include <stdexcept>

namespace desktop {

void ReportToStderr(const std::exception& error) {
    std::fprintf(stderr, "kelvane-baseball: %s\n", error.what());
}

void RunReporting(const ErrorHandler& handler, const std::function<void()>& body) {
    const auto report = [&handler](const std::exception& error) {
        if (handler) {
            handler(error);
        } else {
            ReportToStderr(error);
        }
    };
    try {
        body();
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        // Anything that is not a std::exception is wrapped, so the handler always receives one.
        report(std::runtime_error("unknown exception in an event handler"));
    }
}

}  // namespace desktop
