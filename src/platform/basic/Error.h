// The run-time errors the game reports: an error number and its description.
#pragma once

#include <stdexcept>
#include <string>

namespace basic {

// Error numbers the game raises or reports, each with its description.
enum ErrorNumber : int {
    kErrInvalidCall = 5,          // "Invalid procedure call or argument"
    kErrOverflow = 6,             // "Overflow"
    kErrOutOfMemory = 7,          // "Out of memory"
    kErrSubscript = 9,            // "Subscript out of range"
    kErrDivisionByZero = 11,      // "Division by zero"
    kErrTypeMismatch = 13,        // "Type mismatch"
    kErrFileNotFound = 53,        // "File not found"
    kErrInputPastEnd = 62,        // "Input past end of file"
    kErrPathFileAccess = 75,      // "Path/File access error"
    kErrPathNotFound = 76,        // "Path not found"
    kErrInvalidProperty = 380,    // "Invalid property value"
    kErrInvalidArrayIndex = 381,  // "Invalid property array index"
    kErrCancel = 32755,           // "Cancel was selected." (common dialog)
};

// The standard description of an error number ("Application-defined or object-defined error" when
// the number has none of its own).
std::string ErrorDescription(int number);

// A run-time error: caught by the trap and resume-next helpers, shown in the error report.
class Error : public std::runtime_error {
  public:
    explicit Error(int number);
    Error(int number, std::string description);

    int Number() const { return m_number; }
    const std::string& Description() const { return m_description; }

  private:
    int m_number;
    std::string m_description;
};

// Raises error `number` with its standard description.
[[noreturn]] void Raise(int number);
// Raises error `number` with a description of our own (database and file errors carry the cause).
[[noreturn]] void Raise(int number, const std::string& description);

}  // namespace basic
