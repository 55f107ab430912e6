/*
 * Turns an error number into its standard description and builds and throws basic::Error from it.
 * The number-only constructor looks up the text and hands it to the two-argument one, so both
 * constructors fill the same fields. Both Raise overloads throw at once and never return.
 */
#include "platform/basic/Error.h"

namespace basic {

// Any number without a case of its own, 0 or 1000 for example, gets the default text. The switch
// also knows numbers that ErrorNumber does not name, such as 52 or 3021.
std::string ErrorDescription(int number) {
    switch (number) {
        case 3:
            return "Return without GoSub";
        case 5:
            return "Invalid procedure call or argument";
        case 6:
            return "Overflow";
        case 7:
            return "Out of memory";
        case 9:
            return "Subscript out of range";
        case 11:
            return "Division by zero";
        case 13:
            return "Type mismatch";
        case 52:
            return "Bad file name or number";
        case 53:
            return "File not found";
        case 55:
            return "File already open";
        case 57:
            return "Device I/O error";
        case 58:
            return "File already exists";
        case 61:
            return "Disk full";
        case 62:
            return "Input past end of file";
        case 70:
            return "Permission denied";
        case 75:
            return "Path/File access error";
        case 76:
            return "Path not found";
        case 91:
            return "Object variable or With block variable not set";
        case 94:
            return "Invalid use of Null";
        case 364:
            return "Object was unloaded";
        case 380:
            return "Invalid property value";
        case 381:
            return "Invalid property array index";
        case 401:
            return "Can't show non-modal form when modal form is displayed";
        case 438:
            return "Object doesn't support this property or method";
        case 481:
            return "Invalid picture";
        case 3021:
            return "Either BOF or EOF is True, or the current record has been deleted.";
        case 32755:
            return "Cancel was selected.";
        default:
            return "Application-defined or object-defined error";
    }
}

// Error(53) ends up with "File not found" as both what() and Description().
Error::Error(int number) : Error(number, ErrorDescription(number)) {}

// The base is built before the members, so runtime_error copies the description while the string
// is still whole; only after that is it moved into m_description.
Error::Error(int number, std::string description)
    : std::runtime_error(description), m_number(number), m_description(std::move(description)) {}

void Raise(int number) { throw Error(number); }

// Keeps the caller's text as it is: RaiseFileError passes the standard text followed by the file's
// name.
void Raise(int number, const std::string& description) { throw Error(number, description); }

}  // namespace basic
