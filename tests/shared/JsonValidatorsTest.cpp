/*
 * Checks two validators that walk through a JSON reply while carrying a validity flag, so that a
 * chain of lookups and type tests can be judged by one isValid() at its end. In these cases a
 * cleared flag is never raised again. The two differ in their lookups: a key missing from the
 * object validator clears its flag and spoils what is read from it afterwards, while the value
 * validator answers a missing key with a valid null that fails at the next type test.
 */
#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <limits>

namespace {

using shared::TJsonObjectValidator;
using shared::TJsonValueValidator;

// One row: a value and which of the five type tests accept it.
struct TypeCase {
    const char *name;
    QJsonValue value;
    bool isBool;
    bool isDouble;
    bool isString;
    bool isObject;
    // True only for whole numbers within the range of int. Such a row has isDouble set too, as
    // JSON knows just one kind of number.
    bool isInt;
};

class JsonValueTypeTest : public ::testing::TestWithParam<TypeCase> { };

TEST_P(JsonValueTypeTest, EachTestAcceptsOnlyItsType)
{
    const TypeCase &c = GetParam();
    // A new validator for each test keeps the outcome of one from leaking into the next.
    EXPECT_EQ(TJsonValueValidator(c.value).isBool().isValid(), c.isBool);
    EXPECT_EQ(TJsonValueValidator(c.value).isDouble().isValid(), c.isDouble);
    EXPECT_EQ(TJsonValueValidator(c.value).isString().isValid(), c.isString);
    EXPECT_EQ(TJsonValueValidator(c.value).isObject().isValid(), c.isObject);
    EXPECT_EQ(TJsonValueValidator(c.value).isInt().isValid(), c.isInt);
}

TEST_P(JsonValueTypeTest, NoTestRevivesAClearedFlag)
{
    const TypeCase &c = GetParam();
    // The second argument is the starting flag. One validator can serve all five tests here, since
    // even the test that matches the value's type must leave the flag cleared.
    TJsonValueValidator validator(c.value, false);
    EXPECT_FALSE(validator.isBool().isValid());
    EXPECT_FALSE(validator.isDouble().isValid());
    EXPECT_FALSE(validator.isString().isValid());
    EXPECT_FALSE(validator.isObject().isValid());
    EXPECT_FALSE(validator.isInt().isValid());
}

// A double holds the numbers around the limits of int exactly, so the rows next to them are sharp:
// 2147483647 passes as an int and 2147483648 does not. An array passes none of the five tests,
// just like null and undefined.
INSTANTIATE_TEST_SUITE_P(Values, JsonValueTypeTest,
    ::testing::Values(TypeCase { "boolFalse", QJsonValue(false), true, false, false, false, false },
        TypeCase { "seven", QJsonValue(7.0), false, true, false, false, true },
        TypeCase { "twoAndAHalf", QJsonValue(2.5), false, true, false, false, false },
        TypeCase { "intMin", QJsonValue(-2147483648.0), false, true, false, false, true },
        TypeCase { "intMax", QJsonValue(2147483647.0), false, true, false, false, true },
        TypeCase { "aboveIntMax", QJsonValue(2147483648.0), false, true, false, false, false },
        TypeCase { "belowIntMin", QJsonValue(-2147483649.0), false, true, false, false, false },
        TypeCase { "huge", QJsonValue(3e300), false, true, false, false, false },
        TypeCase {
            "nan", QJsonValue(std::numeric_limits<double>::quiet_NaN()), false, true, false, false, false },
        TypeCase { "infinity", QJsonValue(std::numeric_limits<double>::infinity()), false, true, false, false,
            false },
        TypeCase { "stringFive", QJsonValue(QStringLiteral("5")), false, false, true, false, false },
        TypeCase { "object", QJsonValue(QJsonObject { { "a", 1 } }), false, false, false, true, false },
        TypeCase { "array", QJsonValue(QJsonArray { 1 }), false, false, false, false, false },
        TypeCase { "null", QJsonValue(), false, false, false, false, false },
        TypeCase { "undefined", QJsonValue(QJsonValue::Undefined), false, false, false, false, false }),
    [](const ::testing::TestParamInfo<TypeCase> &info) { return std::string(info.param.name); });

TEST(TJsonObjectValidatorTest, MissingKeyPoisonsEveryLaterMember)
{
    TJsonObjectValidator validator(QJsonObject { { "present", 1 }, { "other", "x" } });

    // This lookup must come first, as it clears the object's flag that the lookup of an existing
    // member then inherits.
    TJsonValueValidator missing = validator.getValue(QStringLiteral("absent"));
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.value().type(), QJsonValue::Null);
    EXPECT_FALSE(validator.isValid());

    TJsonValueValidator present = validator.getValue(QStringLiteral("present"));
    EXPECT_FALSE(present.isValid());
    // The member is still carried, only the flag is gone.
    EXPECT_EQ(present.value(), QJsonValue(1));
}

TEST(TJsonObjectValidatorTest, TypicalChainStopsAtFirstWrongMember)
{
    const QJsonObject reply =
        QJsonDocument::fromJson(R"({"id": 12, "name": "Ada", "level": "high"})").object();
    TJsonObjectValidator validator(reply);

    bool ok = validator.getValue(QStringLiteral("id")).isInt().isValid();
    // The && skips the lookup once an earlier member has failed, so members after the first wrong
    // one are not read at all.
    ok = ok && validator.getValue(QStringLiteral("name")).isString().isValid();
    EXPECT_TRUE(ok);
    ok = ok && validator.getValue(QStringLiteral("level")).isInt().isValid();
    EXPECT_FALSE(ok);
    // A wrong type only clears the member's flag, not the object's.
    EXPECT_TRUE(validator.isValid());
}

struct ArrayCase {
    const char *name;
    QJsonObject object;
    bool valid;
    QJsonArray array;
};

class TJsonObjectValidatorArrayTest : public ::testing::TestWithParam<ArrayCase> { };

TEST_P(TJsonObjectValidatorArrayTest, ArrayMemberSetsBothFlags)
{
    const ArrayCase &c = GetParam();
    TJsonObjectValidator validator(c.object);
    const auto result = validator.getArray(QStringLiteral("list"));
    // Unlike getValue followed by a type test, getArray checks the type itself, so a member of the
    // wrong type also clears the flag of the object.
    EXPECT_EQ(result.isValid(), c.valid);
    EXPECT_EQ(validator.isValid(), c.valid);
    EXPECT_EQ(result.array(), c.array);
}

// An empty array is valid, while a missing or wrong member gives an empty array too. Only the flag
// tells these apart, not the size.
INSTANTIATE_TEST_SUITE_P(Members, TJsonObjectValidatorArrayTest,
    ::testing::Values(
        ArrayCase { "array", QJsonObject { { "list", QJsonArray { 1, 2 } } }, true, QJsonArray { 1, 2 } },
        ArrayCase { "emptyArray", QJsonObject { { "list", QJsonArray {} } }, true, QJsonArray {} },
        ArrayCase { "object", QJsonObject { { "list", QJsonObject { { "0", 1 } } } }, false, QJsonArray {} },
        ArrayCase { "string", QJsonObject { { "list", "1,2" } }, false, QJsonArray {} },
        ArrayCase { "missing", QJsonObject { { "other", QJsonArray { 1 } } }, false, QJsonArray {} }),
    [](const ::testing::TestParamInfo<ArrayCase> &info) { return std::string(info.param.name); });

TEST(TJsonObjectValidatorTest, GetArrayOnInvalidValidatorTestsNothing)
{
    TJsonObjectValidator validator(QJsonObject { { "list", QJsonArray { 1 } } });
    // The result is dropped because only the side effect matters: the missing key clears the
    // validator's flag.
    validator.getValue(QStringLiteral("absent"));

    const auto result = validator.getArray(QStringLiteral("list"));
    EXPECT_FALSE(result.isValid());
    // The member does hold one element, yet it is not handed out once the flag is cleared.
    EXPECT_TRUE(result.array().isEmpty());
}

TEST(TJsonValueValidatorTest, MemberOfNonObjectClearsOwnFlagAndIsUndefined)
{
    TJsonValueValidator text(QJsonValue(QStringLiteral("not an object")));
    const TJsonValueValidator member = text.getValue(QStringLiteral("key"));
    // The lookup clears the flag of the validator it is called on, not just that of its result, so
    // this has to be checked after getValue.
    EXPECT_FALSE(text.isValid());
    EXPECT_FALSE(member.isValid());
    EXPECT_EQ(member.value().type(), QJsonValue::Undefined);
}

TEST(TJsonValueValidatorTest, MissingMemberOfObjectIsValidNullThatFailsEveryTest)
{
    TJsonValueValidator object(QJsonValue(QJsonObject { { "other", true } }));
    TJsonValueValidator member = object.getValue(QStringLiteral("key"));
    EXPECT_TRUE(object.isValid());
    EXPECT_TRUE(member.isValid());
    // Null marks a key missing from an object, whereas a lookup in something that is no object
    // gives undefined.
    EXPECT_EQ(member.value().type(), QJsonValue::Null);

    for (auto test : { &TJsonValueValidator::isBool, &TJsonValueValidator::isDouble,
             &TJsonValueValidator::isString, &TJsonValueValidator::isObject, &TJsonValueValidator::isInt }) {
        // Each test starts from a copy whose flag is still set, so a failure is due to that test
        // and not to the one before.
        TJsonValueValidator copy = member;
        EXPECT_FALSE((copy.*test)().isValid());
    }
}

TEST(TJsonValueValidatorTest, NestedMembersAreReachedThroughObjects)
{
    TJsonValueValidator root(QJsonValue(QJsonObject { { "outer", QJsonObject { { "inner", 5 } } } }));
    // Each getValue returns a validator for the member, which makes the next lookup possible
    // without unpacking the object in between.
    TJsonValueValidator inner = root.getValue(QStringLiteral("outer")).getValue(QStringLiteral("inner"));
    EXPECT_TRUE(inner.isInt().isValid());
    EXPECT_EQ(inner.value(), QJsonValue(5));
}

} // namespace
