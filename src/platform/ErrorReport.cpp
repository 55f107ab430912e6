/*
 * Builds an error report's text and shows it in a critical, OK-only message box, after recording
 * it as the last report and counting it.
 */
#include "platform/ErrorReport.h"

#include "platform/Dialogs.h"

namespace platform {

std::string ErrorReport::Text(const std::string& code, int number, const std::string& description) {
    std::string text;
    // A bracketed code stays as it is, "001F-102" becomes "[ErrKLV001F-102] ", and an empty code
    // adds no prefix.
    if (!code.empty()) text = (code.front() == '[' ? code : "[ErrKLV" + code + "]") + " ";
    text += "The following error has occurred: " + std::to_string(number) + ", " + description;
    text += "\r\n\r\nPlease send any numeric error codes to ";
    text += kSupportAddress;
    return text;
}

void ErrorReport::Report(const std::string& code, int number, const std::string& description) {
    m_last = ReportedError{code, number, description};
    ++m_count;
    m_dialogs.MsgBox(Text(code, number, description), MsgBoxButtons::OKOnly, MsgBoxIcon::Critical,
                     kErrorReportTitle);
}

}  // namespace platform
