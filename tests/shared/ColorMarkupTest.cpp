/*
 * Checks that groups such as {#FF0000|red} become font tags with the colour in lower case, and
 * that <, > and & are escaped inside and outside them. {#12345|short} has one digit too few and
 * stays plain text.
 */
#include "shared/textformatting/ColorMarkup.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorMarkupTest, OnlyTheColourGroupsBecomeMarkup)
{
    struct TRow {
        const char *pText;
        const char *pRichText;
    };
    const TRow rows[] = {
        { "plain", "plain" },
        { "{#FF0000|red}", "<font color=\"#ff0000\">red</font>" },
        { "a<b> {#ff0000|x&y} c", "a&lt;b&gt; <font color=\"#ff0000\">x&amp;y</font> c" },
        { "{#00ff00|one}{#0000FF|two}",
            "<font color=\"#00ff00\">one</font><font color=\"#0000ff\">two</font>" },
        { "{#12345|short} {red|name}", "{#12345|short} {red|name}" },
    };
    for (const TRow &row : rows)
        EXPECT_EQ(dravo::shared::replaceColorMarkup(QString::fromLatin1(row.pText)),
            QString::fromLatin1(row.pRichText))
            << row.pText;
}

} // namespace
