/*
 * Two tables of texts drive the checks of TDravoUrlTools. The first pairs a text with whether it
 * holds an address and with its sanitized form, and its fixture runs initializeUrlToolsConstants
 * before every case. The second covers in-place replacement of single characters together with the
 * query for such characters, and its fixture does not make that call. Rows reach the test bodies
 * through GetParam, so a new case needs a new row and no new code.
 */
#include "shared/urltools/TDravoUrlTools.h"

#include <gtest/gtest.h>

namespace {

using dravo::shared::TDravoUrlTools;

// The name becomes part of the test's name, so it must be unique in its table and made of letters,
// digits or underscores.
struct UrlCase {
    const char *name;
    QString text;
    bool containsUrl;
    QString sanitized;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UrlCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const UrlCase &c, std::ostream *os)
{
    *os << c.name;
}

class UrlToolsTest : public ::testing::TestWithParam<UrlCase> {
protected:
    void SetUp() override { dravo::shared::initializeUrlToolsConstants(); }

    TDravoUrlTools m_tools;
};

TEST_P(UrlToolsTest, RecognisesAndDefusesAddresses)
{
    // Finding an address does not imply a change: "see abc.def/g?h=i" yields true, yet its
    // sanitized form is the same text.
    EXPECT_EQ(m_tools.containsUrl(GetParam().text), GetParam().containsUrl);
    EXPECT_EQ(m_tools.sanitizeUrlsInText(GetParam().text).toStdString(), GetParam().sanitized.toStdString());
}

// One question mark stands for one character, not one UTF-8 byte: the two bytes C3 9F in the
// street name give a single mark. Literals are split before "b" and "e" because a hex escape would
// swallow those letters as further digits.
INSTANTIATE_TEST_SUITE_P(Texts, UrlToolsTest,
    ::testing::Values(UrlCase { "Weight", "it weighs 2.50 oz", false, "it weighs 2.50 oz" },
        UrlCase { "WeightAndAddress", "12.50 oz at shop.example", true, "12.50 oz at shop.example" },
        UrlCase { "TwoWordsJoinedByPoint", "abc.def", true, "abc.def" },
        UrlCase { "PointBeforeBlank", "end. Next", false, "end. Next" },
        UrlCase { "NonAsciiWithoutAddress", QString::fromUtf8("h\xC3\xA9llo w\xC3\xB6rld."), false,
            QString::fromUtf8("h\xC3\xA9llo w\xC3\xB6rld.") },
        UrlCase { "AsciiAddressKept", "see abc.def/g?h=i", true, "see abc.def/g?h=i" },
        // A Cyrillic "a" that looks like a Latin one.
        UrlCase { "LookalikeLetterDefused", QString::fromUtf8("go to p\xD0\xB0ypal.com now"), true,
            "go to p?ypal.com now" },
        UrlCase { "WordsAroundUntouched",
            QString::fromUtf8("\xC3\xBC"
                              "ber stra\xC3\x9F"
                              "e.de gr\xC3\xBC\xC3\x9F"
                              "e"),
            true,
            QString::fromUtf8("\xC3\xBC"
                              "ber stra?e.de gr\xC3\xBC\xC3\x9F"
                              "e") },
        UrlCase {
            "EveryDottedRun", QString::fromUtf8("\xC3\xA4.b.\xC3\xB6 x \xC3\xA9.f"), true, "?.b.? x ?.f" },
        UrlCase { "TrailingPointAfterAddress", QString::fromUtf8("w\xC3\xB6rld.de."), true, "w?rld.de." },
        UrlCase { "MarkupStaysText", "<a href=x>evil.example</a>", true, "<a href=x>evil.example</a>" },
        UrlCase { "WeightAfterAPoint", "1.2.50 oz", false, "1.2.50 oz" },
        UrlCase { "WeightAtTheStartLeavesNoPoint", "a.12.50 oz", false, "a.12.50 oz" },
        UrlCase { "ThreeDecimalsAreNoWeight", "12.505 oz", true, "12.505 oz" },
        UrlCase { "PointsOnly", "a..b", true, "a..b" },
        // A server's line as long as the protocol allows, as one dotted run
        // and as one run of digits: both are read in one pass.
        UrlCase { "LongDottedRun", QString(QStringLiteral("\xE4.")).repeated(30000), true,
            QStringLiteral("?.").repeated(30000) },
        UrlCase {
            "LongRunOfDigits", QString(60000, QLatin1Char('7')), false, QString(60000, QLatin1Char('7')) }),
    [](const ::testing::TestParamInfo<UrlCase> &info) { return std::string(info.param.name); });

struct ReplaceCase {
    const char *name;
    QString text;
    QString replaced;
};

void PrintTo(const ReplaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReplaceNotAllowedTest : public ::testing::TestWithParam<ReplaceCase> {
protected:
    TDravoUrlTools m_tools;
};

TEST_P(ReplaceNotAllowedTest, ReplacesEachForbiddenCharacter)
{
    // Replacement edits its argument, while GetParam returns a const reference, hence the copy.
    QString text = GetParam().text;
    m_tools.replaceCharactersNotAllowedInUrl(text);
    EXPECT_EQ(text.toStdString(), GetParam().replaced.toStdString());
    // The expected answer follows from the row itself: a text holds a forbidden character exactly
    // when replacing changes it. This works because the question mark is itself allowed.
    EXPECT_EQ(
        m_tools.containsCharactersNotAllowedInUrl(GetParam().text), GetParam().text != GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(Characters, ReplaceNotAllowedTest,
    ::testing::Values(ReplaceCase { "Blank", "a b", "a?b" },
        ReplaceCase { "InsidePlusToUnderscoreRange", "<>@[]\\^_,-./:;=?", "<>@[]\\^_,-./:;=?" },
        ReplaceCase { "DollarAmpersand", "$&", "$&" },
        ReplaceCase { "MarksOutsideRange", "!\"#%'(){}|~`*", "?????????????" },
        ReplaceCase { "NonAsciiLetters", QString::fromUtf8("\xC3\xA9\xD0\xB0"), "??" },
        ReplaceCase { "PlainAddress", "https://a.example/x?y=1&z=2", "https://a.example/x?y=1&z=2" },
        ReplaceCase { "Empty", "", "" }),
    [](const ::testing::TestParamInfo<ReplaceCase> &info) { return std::string(info.param.name); });

} // namespace
