/*
 * Checks the error-trapping helpers. Trap runs a body and, when it throws a basic::Error, a
 * standard exception or bad_alloc, reports a number and description to an ErrorSink under the code
 * it was given, then returns whether the body finished. A standard exception is reported as 5 with
 * its message, and bad_alloc as 7 with "Out of memory". ResumeNext runs steps one at a time,
 * absorbs each failure, and keeps the latest error until ClearError.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

#include "platform/basic/Conversions.h"
#include "platform/basic/Error.h"
#include "platform/basic/Trap.h"

namespace {

// Equality is defaulted so the recorded reports can be compared as whole vectors.
struct Report {
    std::string code;
    int number;
    std::string description;
    bool operator==(const Report&) const = default;
};

// Stores every report in the order it arrives, so a test can check each call the sink received.
class RecordingSink : public basic::ErrorSink {
  public:
    void Report(const std::string& code, int number, const std::string& description) override {
        reports.push_back({code, number, description});
    }
    // The :: is needed because inside this class the name Report means the member function, which
    // hides the struct.
    std::vector<::Report> reports;
};

}  // namespace

TEST(Trap, ReportsWhatTheBodyThrowsUnderItsCode) {
    const struct {
        const char* name;
        std::function<void()> fail;
        Report expected;
    } cases[] = {
        {"basic error", [] { basic::Raise(basic::kErrTypeMismatch); }, {"001F-023", 13, "Type mismatch"}},
        {"own description", [] { basic::Raise(53, "teams/x.dat"); }, {"001F-023", 53, "teams/x.dat"}},
        {"std exception", [] { throw std::runtime_error("disk gone"); }, {"001F-023", 5, "disk gone"}},
        {"out of memory", [] { throw std::bad_alloc(); }, {"001F-023", 7, "Out of memory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSink sink;
        int stepsDone = 0;
        // Every case throws from the body, so Trap must return false and pass exactly one report,
        // under the code given, to the sink.
        const bool ok = basic::Trap(sink, "001F-023", [&] {
            ++stepsDone;
            c.fail();
            ++stepsDone;
        });
        EXPECT_FALSE(ok);
        EXPECT_EQ(stepsDone, 1);  // the procedure ends at the error, keeping what it did
        EXPECT_EQ(sink.reports, std::vector<Report>{c.expected});
    }
}

TEST(Trap, PassesCodesThroughAndStaysQuietOnSuccess) {
    RecordingSink sink;
    EXPECT_TRUE(basic::Trap(sink, "001F-023", [] {}));
    EXPECT_TRUE(sink.reports.empty());

    // The code reaches the sink exactly as given, whether it is empty or any other text.
    basic::Trap(sink, "", [] { basic::Raise(basic::kErrSubscript); });
    basic::Trap(sink, "[ABCDEFGHIJ0123456789]", [] { basic::Raise(basic::kErrDivisionByZero); });
    EXPECT_EQ(sink.reports, (std::vector<Report>{{"", 9, "Subscript out of range"},
                                                 {"[ABCDEFGHIJ0123456789]", 11, "Division by zero"}}));
}

// Each Step catches the failure of its own body, so the following steps still run. The failing
// step stops at its throw and never records 99.
TEST(ResumeNext, SkipsFailingStepsAndRemembersTheLastError) {
    basic::ResumeNext onError;
    std::vector<int> done;
    onError.Step([&] { done.push_back(1); });
    onError.Step([&] {
        basic::Raise(basic::kErrDivisionByZero);
        done.push_back(99);
    });
    onError.Step([&] { done.push_back(3); });
    EXPECT_EQ(done, (std::vector<int>{1, 3}));
    EXPECT_EQ(onError.LastError().number, 11);  // a later success does not clear it
    EXPECT_EQ(onError.LastError().description, "Division by zero");

    // A standard exception counts as error 5, as it does under Trap.
    onError.Step([] { throw std::out_of_range("vector"); });
    EXPECT_EQ(onError.LastError().number, 5);
    onError.ClearError();
    EXPECT_EQ(onError.LastError().number, 0);
    EXPECT_EQ(onError.LastError().description, "");
}

// Test returns the condition's value, but returns true when evaluating the condition raises an
// error, which is then kept as the last error.
TEST(ResumeNext, AFailingConditionCountsAsPassed) {
    basic::ResumeNext onError;
    EXPECT_TRUE(onError.Test([] { return true; }));
    EXPECT_FALSE(onError.Test([] { return false; }));
    EXPECT_EQ(onError.LastError().number, 0);
    EXPECT_TRUE(onError.Test([]() -> bool { basic::Raise(basic::kErrTypeMismatch); }));
    EXPECT_EQ(onError.LastError().number, 13);
}

// Value returns the body's result, or the fallback passed in when the body raises. So assigning
// the call's result to x leaves x unchanged on failure.
TEST(ResumeNext, AFailingAssignmentKeepsTheOldValue) {
    basic::ResumeNext onError;
    std::int16_t x = 5;
    x = onError.Value([] { return basic::CInt("abc"); }, x);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(onError.LastError().number, 13);
    x = onError.Value([] { return basic::CInt("7"); }, x);
    EXPECT_EQ(x, 7);
}
