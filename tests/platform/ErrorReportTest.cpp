/*
 * Checks the text of a program error report and that a trapped error shows it. The code gets
 * "[ErrKLV" and "]" added in front; an empty code gets no prefix; a code already in brackets is
 * used as given. Every text ends with the support line.
 */
#include <gtest/gtest.h>

#include "platform/ErrorReport.h"
#include "platform/basic/Error.h"
#include "platform/basic/Trap.h"
#include "platform/headless/ScriptedDialogs.h"

using platform::ErrorReport;

namespace {

// Two CR LF pairs put a blank line between the error and the support request.
const std::string kSupportLine =
    "\r\n\r\nPlease send any numeric error codes to support@kelvane-baseball.example";

}  // namespace

TEST(ErrorReport, TextCoversEveryCodeForm) {
    const struct {
        const char* code;
        int number;
        const char* description;
        std::string expected;
    } cases[] = {
        {"001F-102", 53, "File not found",
         "[ErrKLV001F-102] The following error has occurred: 53, File not found" + kSupportLine},
        {"", 13, "Type mismatch", "The following error has occurred: 13, Type mismatch" + kSupportLine},
        {"[TTdmirpHRW4lBaSI]", 9, "Subscript out of range",
         "[TTdmirpHRW4lBaSI] The following error has occurred: 9, Subscript out of range" + kSupportLine},
        {"[7CRof59FOOCOGnupIDuB]", -2147467259, "no such table: Batting",
         "[7CRof59FOOCOGnupIDuB] The following error has occurred: -2147467259, no such table: Batting" +
             kSupportLine},
        {"001F-X_BoxScore", 381, "Invalid property array index",
         "[ErrKLV001F-X_BoxScore] The following error has occurred: 381, Invalid property array index" +
             kSupportLine},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReport::Text(c.code, c.number, c.description), c.expected) << c.code;
}

TEST(ErrorReport, TrappedErrorShowsTheProgramErrorBox) {
    platform::ScriptedDialogs dialogs;
    ErrorReport report(dialogs);

    // Trap runs the code, catches the raised error and reports it under the given code.
    basic::Trap(report, "014F-002", [] { basic::Raise(basic::kErrTypeMismatch); });

    const auto shown = dialogs.LastMessage();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text,
              "[ErrKLV014F-002] The following error has occurred: 13, Type mismatch" + kSupportLine);
    EXPECT_EQ(shown->title, "Program Error");
    EXPECT_EQ(shown->icon, platform::MsgBoxIcon::Critical);
    EXPECT_EQ(shown->buttons, platform::MsgBoxButtons::OKOnly);
    // The report keeps the bare code, without the ErrKLV prefix that the shown text adds.
    EXPECT_EQ(report.LastReport(), (platform::ReportedError{"014F-002", 13, "Type mismatch"}));
}
