/*
 * Tests the scan that splits text into brace groups and the plain text between them. Both sides of
 * a comparison are rendered in one notation, groups as [head:body] and plain text as <text>, so a
 * single string shows where the pieces begin and end. A table fixes the edge cases by hand, and
 * random texts then compare the scan with equivalent regular expressions.
 */
#include "shared/textformatting/BraceMarkup.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using dravo::shared::EBraceGroupHead;
using dravo::shared::replaceBraceGroups;
using dravo::shared::TBraceGroup;

// Each group as [head:body], the text between in angle brackets.
QString marked(const QString &text, EBraceGroupHead head)
{
    return replaceBraceGroups(
        text, head,
        [](const TBraceGroup &group) -> QString {
            return QStringLiteral("[%1:%2]").arg(group.head.toString(), group.body.toString());
        },
        [](QStringView plain) -> QString {
            // Empty stretches vanish, so the result does not depend on whether the scan reports
            // them, just as markedByPattern() skips them.
            return plain.isEmpty() ? QString() : QStringLiteral("<%1>").arg(plain);
        });
}

// The same with the regular expression the scan stands for.
QString markedByPattern(const QString &text, EBraceGroupHead head)
{
    // The empty first capture stands for the missing head, so capture 1 is the head and capture 2
    // the body in all three patterns.
    static const QRegularExpression keyword(QStringLiteral("\\{()([^\\}]*)\\}"));
    static const QRegularExpression colour(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    static const QRegularExpression number(QStringLiteral("\\{([0-9]+)\\|([^\\}]*)\\}"));
    const QRegularExpression &pattern =
        head == EBraceGroupHead::None ? keyword : (head == EBraceGroupHead::Colour ? colour : number);
    QString result;
    int plainStart = 0;
    // Adds the text from the end of the last group up to `end`; adjacent groups add nothing.
    const auto plain = [&](int end) {
        if (end > plainStart)
            result += QStringLiteral("<%1>").arg(text.mid(plainStart, end - plainStart));
    };
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        plain(match.capturedStart());
        result += QStringLiteral("[%1:%2]").arg(match.captured(1), match.captured(2));
        plainStart = match.capturedEnd();
    }
    // The text behind the last group, or the whole text when nothing matched.
    plain(text.size());
    return result;
}

TEST(BraceMarkupTest, GroupsEndAtTheFirstClosingBraceAfterTheirHead)
{
    struct TRow {
        const char *pText;
        EBraceGroupHead head;
        const char *pMarked;
    };
    // A body may contain opening braces, so "{a{b}c}" gives the group "a{b" and leaves "c}" plain.
    // A brace without a valid head stays plain and does not hide a later one: in "{1{2|a}" the
    // scan still finds the group with head 2.
    const TRow rows[] = {
        { "", EBraceGroupHead::None, "" },
        { "no groups", EBraceGroupHead::None, "<no groups>" },
        { "ask for {trade} or {help}", EBraceGroupHead::None, "<ask for >[:trade]< or >[:help]" },
        { "{a{b}c}", EBraceGroupHead::None, "[:a{b]<c}>" },
        { "{}{", EBraceGroupHead::None, "[:]<{>" },
        { "{{{{", EBraceGroupHead::None, "<{{{{>" },
        { "{#ff00AA|red} {#ff00aa|}", EBraceGroupHead::Colour, "[#ff00AA:red]< >[#ff00aa:]" },
        { "{#12345|short}{#1234567|long}{ff00aa|bare}", EBraceGroupHead::Colour,
            "<{#12345|short}{#1234567|long}{ff00aa|bare}>" },
        { "{#ff00aa|{#00ff00|x}}", EBraceGroupHead::Colour, "[#ff00aa:{#00ff00|x]<}>" },
        { "{#ff00aa|", EBraceGroupHead::Colour, "<{#ff00aa|>" },
        { "{#ff00a", EBraceGroupHead::Colour, "<{#ff00a>" },
        { "{3031|gold coin}s and {|x} {3x|y}", EBraceGroupHead::Number,
            "[3031:gold coin]<s and {|x} {3x|y}>" },
        { "{1{2|a}", EBraceGroupHead::Number, "<{1>[2:a]" },
        { "{12", EBraceGroupHead::Number, "<{12>" },
    };
    for (const TRow &row : rows) {
        const QString text = QString::fromLatin1(row.pText);
        EXPECT_EQ(marked(text, row.head), QString::fromLatin1(row.pMarked)) << row.pText;
    }
}

// Short texts of the characters that matter, each scanned as the regular
// expression scans it.
TEST(BraceMarkupTest, FindsWhatTheRegularExpressionFinds)
{
    const QString alphabet = QStringLiteral("{}|#a0F9 ");
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(104);
    for (const EBraceGroupHead head :
        { EBraceGroupHead::None, EBraceGroupHead::Colour, EBraceGroupHead::Number }) {
        for (int sample = 0; sample < 5000; ++sample) {
            QString text;
            const int length = random.bounded(24);
            for (int index = 0; index < length; ++index)
                text += alphabet.at(random.bounded(alphabet.size()));
            // Six hex digits between '#' and '|' hardly come up by chance, so about half of the
            // colour samples get a valid head planted. The bound of size + 1 allows the end of the
            // text and also works for an empty one.
            if (head == EBraceGroupHead::Colour && random.bounded(2) == 0)
                text.insert(random.bounded(text.size() + 1), QStringLiteral("{#a0F900|"));
            ASSERT_EQ(marked(text, head), markedByPattern(text, head)) << qPrintable(text);
        }
    }
}

} // namespace
