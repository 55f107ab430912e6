// The program's error report: the "Program Error" message box that trapped run-time errors show.
#pragma once

#include <optional>
#include <string>

#include "platform/basic/Trap.h"

namespace platform {

class Dialogs;

// Where users are asked to send error codes.
inline constexpr char kSupportAddress[] = "support@kelvane-baseball.example";
inline constexpr char kErrorReportTitle[] = "Program Error";

// A report as it was made, kept for tests.
struct ReportedError {
    std::string code;
    int number = 0;
    std::string description;

    bool operator==(const ReportedError&) const = default;
};

// Shows each report in the standard message box: critical icon, OK only, "Program Error".
class ErrorReport : public basic::ErrorSink {
  public:
    explicit ErrorReport(Dialogs& dialogs) : m_dialogs(dialogs) {}

    // `code` is a form and procedure code ("001F-102", shown as "[ErrKLV001F-102]"), a bracketed
    // identifier shown as it is ("[TTdmirpHRW4lBaSI]"), or "" for the report without a code.
    void Report(const std::string& code, int number, const std::string& description) override;

    // The report's text, e.g. "[ErrKLV001F-102] The following error has occurred: 53, File not
    // found" + CR LF CR LF + "Please send any numeric error codes to " + the support address.
    static std::string Text(const std::string& code, int number, const std::string& description);

    const std::optional<ReportedError>& LastReport() const { return m_last; }
    // The reports made so far: whether the procedures a caller ran reported one.
    long Count() const { return m_count; }

  private:
    Dialogs& m_dialogs;
    std::optional<ReportedError> m_last;
    long m_count = 0;
};

}  // namespace platform
