/*
 * Checks the texts that TMyException builds from a file path, a line number, an error text, two
 * optional named values and an optional reason. A table covers the composed location and message,
 * and a separate test checks that the exception can be caught as std::exception.
 */
#include "shared/exception/TMyException.h"

#include <gtest/gtest.h>

namespace {

struct ExceptionCase {
    const char *name;
    std::string file;
    std::string what;
    std::string firstName;
    int firstValue;
    std::string secondName;
    int secondValue;
    std::string reason;
    std::string expectedLocation;
    std::string expectedMessage;
};

class TMyExceptionTextTest : public ::testing::TestWithParam<ExceptionCase> { };

TEST_P(TMyExceptionTextTest, ComposesLocationAndMessage)
{
    const ExceptionCase &c = GetParam();
    // The line is fixed at 42, which is why it appears in the expected texts of the table.
    const TMyException exception(
        c.file, 42, c.what, c.firstName, c.firstValue, c.secondName, c.secondValue, c.reason);
    EXPECT_EQ(exception.location(), c.expectedLocation);
    EXPECT_EQ(exception.message(), c.expectedMessage);
    // what() must give the full composed message, not just the text passed as c.what.
    EXPECT_STREQ(exception.what(), c.expectedMessage.c_str());
}

// Only the part after the last slash or backslash is kept, so "a/b\c.h" gives "c.h", but "dir/"
// stays whole because nothing follows its separator. An empty name hides its value: with "" and 7,
// then "b" and 2, only "(b = 2)" appears.
INSTANTIATE_TEST_SUITE_P(Texts, TMyExceptionTextTest,
    ::testing::Values(
        ExceptionCase { "assertionForm", "/src/input/grid.cpp", "assertion failed", "space", -3, "extend", 1,
            "space+extend>=0", "grid.cpp 42",
            "grid.cpp 42: assertion failed (space = -3) (extend = 1), reason:\nspace+extend>=0" },
        ExceptionCase { "errorFormHasNoDecorations", "grid.cpp", "index out of range (x: 5)", "", 0, "", 0,
            "", "grid.cpp 42", "grid.cpp 42: index out of range (x: 5)" },
        ExceptionCase { "backslashAfterSlash", "a/b\\c.h", "w", "", 0, "", 0, "", "c.h 42", "c.h 42: w" },
        ExceptionCase {
            "trailingSeparatorKeepsWholeName", "dir/", "w", "", 0, "", 0, "", "dir/ 42", "dir/ 42: w" },
        ExceptionCase { "reasonWithoutNames", "f.cpp", "w", "", 0, "", 0, "why", "f.cpp 42",
            "f.cpp 42: w, reason:\nwhy" },
        ExceptionCase {
            "secondNameOnly", "f.cpp", "w", "", 7, "b", 2, "", "f.cpp 42", "f.cpp 42: w (b = 2)" }),
    [](const ::testing::TestParamInfo<ExceptionCase> &info) { return info.param.name; });

TEST(TMyExceptionTest, IsCaughtWhereStandardExceptionsAre)
{
    bool caught = false;
    try {
        // The short form leaves out names, values and reason.
        throw TMyException(__FILE__, __LINE__, "boom");
    } catch (const std::exception &) {
        caught = true;
    }
    EXPECT_TRUE(caught);
}

} // namespace
