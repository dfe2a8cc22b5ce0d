/*
 * Exercises the readers that pull typed members out of a QJsonObject, from clamped numbers to
 * booleans and containers. The integer rows are written as JSON text and pass through Qt's parser,
 * while the double rows carry ready QJsonValue objects and can so hold a NaN, which JSON text
 * cannot express. In the cases here a missing member or one of the wrong type gives the default or
 * an empty value, and a numeric default is clamped like a number that was read.
 */
#include "shared/json/JsonReaders.h"

#include <QJsonDocument>

#include <gtest/gtest.h>
#include <limits>

namespace {

QJsonObject parseObject(const char *json)
{
    // Text that does not parse gives a null document, whose object is empty, so a typo in a
    // literal looks like an object without members.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Every row reads the member "v" of a small document; an empty text means the
// member is missing.
struct IntCase {
    const char *name;
    const char *member;
    int minimum;
    int maximum;
    int defaultValue;
    int expected;
};

class GetJsonIntClampedTest : public ::testing::TestWithParam<IntCase> { };

TEST_P(GetJsonIntClampedTest, ReadsNumberOrDefaultThenClamps)
{
    const IntCase &c = GetParam();
    // The row's text is pasted in as a complete JSON value, so a string needs its own quotes:
    // R"("2")" becomes {"v": "2"}. The temporary string behind c_str() lives until the whole
    // expression ends, which is long enough for parseObject to copy it.
    const QJsonObject object =
        parseObject(*c.member ? (std::string(R"({"v": )") + c.member + "}").c_str() : "{}");
    // Stops a row whose text failed to parse, which would otherwise pass for a missing member.
    ASSERT_EQ(object.contains(QStringLiteral("v")), *c.member != '\0') << "bad row " << c.name;
    EXPECT_EQ(shared::getJsonIntClamped(object, QStringLiteral("v"), c.minimum, c.maximum, c.defaultValue),
        c.expected);
}

// A fraction reads as 0, not as the default: within 1 to 3 both end up as 1, so a second row with
// -100 to 200 and default 50 tells them apart by expecting 0. With inverted bounds the maximum
// wins: 4 with minimum 5 and maximum 2 gives 2. GoogleTest builds test names from the row names,
// so these must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Rows, GetJsonIntClampedTest,
    ::testing::Values(IntCase { "missingGivesDefault", "", 1, 3, 1, 1 },
        IntCase { "inRange", "2", 1, 3, 1, 2 }, IntCase { "aboveMaximum", "7", 1, 3, 1, 3 },
        IntCase { "belowMinimum", "-4", 1, 3, 1, 1 }, IntCase { "fractionReadsAsZero", "2.5", 1, 3, 1, 1 },
        IntCase { "fractionReadsAsZeroInside", "2.5", -100, 200, 50, 0 },
        IntCase { "beyondIntReadsAsZero", "3e10", -100, 200, 50, 0 },
        IntCase { "stringGivesDefault", R"("2")", 1, 3, 1, 1 },
        IntCase { "boolGivesDefault", "true", -100, 200, 9, 9 },
        IntCase { "nullGivesDefault", "null", -100, 200, 9, 9 },
        IntCase { "defaultIsClampedToo", "", 1, 3, 10, 3 },
        IntCase { "invertedBoundsGiveMaximum", "4", 5, 2, 3, 2 },
        IntCase { "invertedBoundsMissingGiveMaximum", "", 5, 2, 9, 2 },
        IntCase { "intMinimumValue", "-2147483648", std::numeric_limits<int>::min(), 0, 0,
            std::numeric_limits<int>::min() }),
    [](const ::testing::TestParamInfo<IntCase> &info) { return std::string(info.param.name); });

TEST(GetClampedJsonIntTest, ClampsToZeroAndMaximum)
{
    const QJsonObject object = parseObject(R"({"low": -1, "high": 1000, "mid": 17})");
    EXPECT_EQ(shared::getClampedJsonInt(object, QStringLiteral("low"), 253, 0), 0);
    EXPECT_EQ(shared::getClampedJsonInt(object, QStringLiteral("high"), 253, 0), 253);
    EXPECT_EQ(shared::getClampedJsonInt(object, QStringLiteral("mid"), 2147483647, 0), 17);
    // The default is raised as well: -5 lies below the fixed lower bound and comes back as 0.
    EXPECT_EQ(shared::getClampedJsonInt(object, QStringLiteral("absent"), 253, -5), 0);
}

struct DoubleCase {
    const char *name;
    QJsonValue member; // undefined: the member is missing
    double expected;
};

class GetJsonDoubleClampedTest : public ::testing::TestWithParam<DoubleCase> { };

TEST_P(GetJsonDoubleClampedTest, ReadsNumberOrDefaultThenClamps)
{
    const DoubleCase &c = GetParam();
    QJsonObject object;
    if (!c.member.isUndefined())
        object.insert(QStringLiteral("v"), c.member);
    // The default 100.0 lies inside the bounds, so a result of 100.0 cannot come from clamping.
    EXPECT_DOUBLE_EQ(
        shared::getJsonDoubleClamped(object, QStringLiteral("v"), 0.1, 999999999.9, 100.0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, GetJsonDoubleClampedTest,
    ::testing::Values(DoubleCase { "missing", QJsonValue(QJsonValue::Undefined), 100.0 },
        DoubleCase { "fraction", QJsonValue(2.5), 2.5 },
        DoubleCase { "zeroRaisedToMinimum", QJsonValue(0), 0.1 },
        DoubleCase { "hugeLoweredToMaximum", QJsonValue(1e300), 999999999.9 },
        DoubleCase { "string", QJsonValue(QStringLiteral("2.5")), 100.0 },
        DoubleCase { "nanGivesDefault", QJsonValue(std::numeric_limits<double>::quiet_NaN()), 100.0 }),
    [](const ::testing::TestParamInfo<DoubleCase> &info) { return std::string(info.param.name); });

TEST(GetJsonBoolTest, OnlyJsonBoolsReplaceTheDefault)
{
    const QJsonObject object = parseObject(R"({"no": false, "yes": true, "zero": 0, "text": "true"})");
    EXPECT_TRUE(shared::getJsonBool(object, QStringLiteral("absent"), true));
    EXPECT_TRUE(shared::getJsonBool(object, QStringLiteral("zero"), true));
    // With a default of true this alone would not show whether the text "true" is converted; the
    // last check of this test, where the fallback is false, does.
    EXPECT_TRUE(shared::getJsonBool(object, QStringLiteral("text"), true));
    EXPECT_FALSE(shared::getJsonBool(object, QStringLiteral("no"), true));
    EXPECT_TRUE(shared::getJsonBoolOrFalse(object, QStringLiteral("yes")));
    EXPECT_FALSE(shared::getJsonBoolOrFalse(object, QStringLiteral("absent")));
    EXPECT_FALSE(shared::getJsonBoolOrFalse(object, QStringLiteral("text")));
}

TEST(GetJsonContainerTest, WrongTypesGiveEmptyValuesNeverConversions)
{
    const QJsonObject object =
        parseObject(R"({"number": 42, "text": "hi", "object": {"a": 1}, "array": [1, 2], "null": null})");

    EXPECT_EQ(shared::getJsonString(object, QStringLiteral("text")), QStringLiteral("hi"));
    EXPECT_TRUE(shared::getJsonString(object, QStringLiteral("number")).isEmpty());
    EXPECT_TRUE(shared::getJsonString(object, QStringLiteral("absent")).isEmpty());

    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(shared::getJsonObject(object, QStringLiteral("object")), (QJsonObject { { "a", 1 } }));
    EXPECT_TRUE(shared::getJsonObject(object, QStringLiteral("array")).isEmpty());
    EXPECT_TRUE(shared::getJsonObject(object, QStringLiteral("null")).isEmpty());

    EXPECT_EQ(shared::getJsonArray(object, QStringLiteral("array")), (QJsonArray { 1, 2 }));
    EXPECT_TRUE(shared::getJsonArray(object, QStringLiteral("object")).isEmpty());
    EXPECT_TRUE(shared::getJsonArray(object, QStringLiteral("absent")).isEmpty());
}

} // namespace
