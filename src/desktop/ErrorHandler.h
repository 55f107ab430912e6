// Where an exception escaping a handler or a timer tick goes, so that it never ends the program.
#pragma once

#include <exception>
#include <functional>

namespace desktop {

using ErrorHandler = std::function<void(const std::exception&)>;

// The default: one line on stderr.
void ReportToStderr(const std::exception& error);

// Runs `body`, handing any exception to `handler` (or to stderr when none is set).
void RunReporting(const ErrorHandler& handler, const std::function<void()>& body);

}  // namespace desktop
