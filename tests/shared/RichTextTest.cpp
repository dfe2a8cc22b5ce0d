/*
 * Runs markup through the client's rich text reader and writer and checks that the result asks for
 * nothing outside the program's resources, keeps what it may show, holds on to the words of broken
 * or overlong markup, and stays within limits of size and nesting. Most checks take one path: a
 * table's row goes to shown(), and the markup it returns is compared as a string, laid out in a
 * QTextDocument or counted tag by tag. Several tests pass that markup to shown() again and expect
 * it unchanged. Each parameterised suite has its own fixture bound to one table; the character and
 * builder tests stand alone.
 */
#include "shared/textformatting/RichText.h"

#include "HostileRichTextSamples.h"
#include "support/TestText.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using dravo::shared::RichTextLimits;

// The rich text the client shows of a markup, as its views read it.
QString shown(const QString &markup)
{
    // Reading and writing are tested as one step here, so a failure in a test built on this can
    // come from either half.
    return dravo::shared::richTextOfHtml(markup).html();
}

// The QML file a text view stands in: one of the program's resources, as the
// news dialog's, or a file of this machine, as Qt's own tooltip is.
const char *const ResourceView = "qrc:/qml/NewsDialog.qml";
const char *const FileView = "file:///usr/lib/x86_64-linux-gnu/qt5/qml/QtQuick/Controls.2/ToolTip.qml";

// A text view with rich text, laid out and drawn; it notes every resource it
// is asked for, and reads none.
class TRecordingDocument : public QTextDocument {
public:
    // The work is done during construction, so a finished object already holds its requests.
    // Inside the body the object already counts as a TRecordingDocument, so setHtml() reaches the
    // loadResource() below and not the base's.
    explicit TRecordingDocument(const QString &html, const char *view = ResourceView)
    {
        // Set before the markup, since an imported style sheet is asked for while setHtml() is
        // still parsing, and its address is resolved against this one.
        setBaseUrl(QUrl(QString::fromLatin1(view)));
        setHtml(html);
        setTextWidth(300);
        // Drawing comes after parsing and layout so that a request made at any of the three stages
        // is noted. The pixels themselves are not looked at.
        QImage canvas(400, 300, QImage::Format_ARGB32);
        // Declared after the canvas and so destroyed before it: a painter has to end while its
        // image still exists.
        QPainter painter(&canvas);
        drawContents(&painter);
    }

    // Every resource asked for outside the program's own.
    QStringList remote() const
    {
        // Stays empty if nothing outside was asked for; otherwise the addresses themselves appear
        // in the failed comparison.
        QStringList urls;
        for (const QUrl &url : m_Requested) {
            if (baseUrl().resolved(url).scheme() != QLatin1String("qrc") || !url.host().isEmpty())
                urls << url.toString();
        }
        return urls;
    }

protected:
    // The kind of resource is ignored, as a picture and a style sheet are equally unwanted from
    // outside. The base version is not called, because it would open local files itself; the
    // invalid value returned stands for a resource that was not found.
    QVariant loadResource(int, const QUrl &name) override
    {
        m_Requested << name;
        return QVariant();
    }

private:
    // Members are initialised before the constructor's body runs, so the list is ready for the
    // requests that setHtml() makes there.
    QList<QUrl> m_Requested;
};

// Two tables use this type. In Bypasses the markup is complete; in OversizedForms it holds a "%1"
// where the test puts the words, and the view is not read.
struct TBypass {
    // Names the test case through caseName() and stands for the row in failure output.
    const char *form;
    const char *markup;
    // A row that leaves this out is shown in a view from the resources. A row about paths on this
    // machine has to name FileView, or its path would resolve to a resource.
    const char *view = ResourceView;
};

// Each makes the text view fetch from elsewhere when shown as it stands.
const TBypass Bypasses[] = {
    { "a source in an earlier attribute", R"x(<img alt="src=/x" src="http://127.0.0.1:1/a.png">)x" },
    { "a source in a title", R"x(<img title="src=/" src="http://127.0.0.1:1/a.png">)x" },
    { "a second source after a resource", R"x(<img src="/images/a.png" src="http://127.0.0.1:1/a.png">)x" },
    { "an unquoted source", "<img src=http://127.0.0.1:1/a.png>" },
    { "an upper-case attribute", R"x(<IMG SRC="http://127.0.0.1:1/a.png">)x" },
    { "a source spelt with a character reference", R"x(<img src="&#104;ttp://127.0.0.1:1/a.png">)x" },
    { "a source with a host and no scheme", R"x(<img src="//127.0.0.1:1/a.png">)x" },
    { "an inline background picture",
        R"x(<p style="background-image: url(http://127.0.0.1:1/a.png)">x</p>)x" },
    { "an inline background shorthand",
        R"x(<p style="color: red; background: url('http://127.0.0.1:1/a.png')">x</p>)x" },
    { "an escaped url in an inline style",
        R"x(<p style="background-image: u\72l(http://127.0.0.1:1/a.png)">x</p>)x" },
    { "a background picture in a style block",
        "<style>p { background-image: url(http://127.0.0.1:1/a.png) }</style><p>x</p>" },
    { "an escaped url in a style block",
        "<style>p { color: red; background-image: u\\72l(http://127.0.0.1:1/a.png) }</style><p>x</p>" },
    { "a style sheet imported by a style block",
        "<style>@import url(http://127.0.0.1:1/a.css);</style><p>x</p>" },
    // The text view reads a file of this machine whole, on the interface's
    // thread: a device or a pipe never ends. This one does not exist.
    { "a file imported behind a comment's end",
        "<style>--> @import url(file:///nonexistent-dravo-test/a.css); p { color: red }</style><p>x</p>" },
    { "a file imported by an upper-case style block",
        "<STYLE type=text/css>@IMPORT url(\"file:///nonexistent-dravo-test/a.css\");</STYLE><p>x</p>" },
    // The engine is never asked for a text's pictures: the text view reads a
    // picture of this machine's files itself.
    { "a picture of this machine's files", R"x(<img src="file:///nonexistent-dravo-test/a.png">)x" },
    { "a table's inline background picture",
        R"x(<table style="background-image:url(http://127.0.0.1:1/a.png)"><tr><td>x</td></tr></table>)x" },
    { "a table's background attribute",
        R"x(<table background="http://127.0.0.1:1/a.png"><tr><td>x</td></tr></table>)x" },
    { "a row's inline background picture",
        R"x(<table><tr style="background-image:url(http://127.0.0.1:1/a.png)"><td>x</td></tr></table>)x" },
    { "a cell's background attribute",
        R"x(<table><tr><th background="http://127.0.0.1:1/a.png">x</th></tr></table>)x" },
    { "the body's background attribute", R"x(<body background="http://127.0.0.1:1/a.png">x</body>)x" },
    { "a link's inline background picture",
        R"x(<a href="https://example.org" style="background-image:url(http://127.0.0.1:1/a.png)">x</a>)x" },
    { "a picture in a comment's shadow", R"x(<!-- x --><img src="http://127.0.0.1:1/a.png"><!-- y -->)x" },
    // A view whose QML is a file of this machine reads a picture named by a
    // path from this machine's files: a device never ends, a pipe hangs.
    { "a device named by its path in a tooltip", R"x(<img src="/dev/zero">)x", FileView },
    { "a pipe named by its path in a tooltip", R"x(x<img src='/tmp/dravo-test-pipe'>y)x", FileView },
    { "a picture by a path of no scheme in a table's cell",
        R"x(<table><tr><td><img src="/nonexistent-dravo-test/a.png" width="4"></td></tr></table>)x",
        FileView },
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// TBypass. Without it a failing row is printed as the raw bytes of the struct.
void PrintTo(const TBypass &bypass, std::ostream *pOut)
{
    *pOut << bypass.form;
}

// The fixture is empty but still needed: a table is bound to a fixture's name, so this suite and
// RichTextSizeTest can both take a TBypass and yet run different rows.
class RichTextBypassTest : public testing::TestWithParam<TBypass> { };

// Each row is shown twice, first as it stands and then filtered, so the only difference between
// the two requests lists is the filter's work.
TEST_P(RichTextBypassTest, TheFilteredTextFetchesNothing)
{
    const QString markup = QString::fromUtf8(GetParam().markup);
    // A control for the check below. If the unfiltered markup asked for nothing, a filtered text
    // that asks for nothing would prove nothing, so the test stops here. The "/dev/zero" row would
    // fail at this point in ResourceView, where its path is a resource.
    ASSERT_FALSE(TRecordingDocument(markup, GetParam().view).remote().isEmpty())
        << "the form fetches nothing unfiltered";
    // Kept in a variable because it is used three times: laid out, printed on failure and filtered
    // again.
    const QString filtered = shown(markup);
    // The view has to be the same as in the control, since a path without a scheme that slipped
    // through would count as outside in one view and not in the other.
    EXPECT_EQ(TRecordingDocument(filtered, GetParam().view).remote(), QStringList())
        << filtered.toStdString();
    // Reading its own result changes nothing.
    EXPECT_EQ(shown(filtered), filtered);
}

// GoogleTest refuses two cases of one name in a suite, so the forms of a table have to remain
// different from each other after caseName().
INSTANTIATE_TEST_SUITE_P(Forms, RichTextBypassTest, testing::ValuesIn(Bypasses),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

// A row is an exact contract: the expected text is compared character by character, including the
// order of attributes, the kind of quotes and the spacing in styles.
struct TKept {
    const char *form;
    const char *markup;
    // Has to be markup that shown() leaves as it is, because the test filters the result again. An
    // expected text with "<br/>" could not pass, for instance, as the writer turns it into "<br>".
    const char *expected;
};

// What the service's markup keeps, as the client writes it back.
const TKept KeptForms[] = {
    { "plain paragraphs", "<p>Boats sail from the village.</p>", "<p>Boats sail from the village.</p>" },
    { "emphasis, lines and links",
        "<b>Now</b><br/><i>and</i> <a href='https://example.org/news?id=3&amp;page=2'>then</a>",
        "<b>Now</b><br><i>and</i> <a href=\"https://example.org/news?id=3&amp;page=2\">then</a>" },
    { "a picture of the program", R"x(<img src=":/images/a.png" width="16" alt="x">)x",
        R"x(<img src="qrc:/images/a.png" width="16">)x" },
    { "a picture of the program by scheme", "<img src='qrc:/images/a.png'>",
        R"x(<img src="qrc:/images/a.png">)x" },
    { "a remote picture left out, its text kept", R"x(Look <img src="https://example.org/a.png">here)x",
        "Look here" },
    { "harmless styles kept, a picture's style left out",
        R"x(<span style="color: #ff0000; background-image: url(x.png); font-weight: bold">x</span>)x",
        R"x(<span style="color:#ff0000"><b>x</b></span>)x" },
    { "a style attribute of nothing harmless", R"x(<p style="x">y</p>)x", "<p>y</p>" },
    { "a style block left out, harmless rules and all",
        "<style type=\"text/css\">/* news */ h1 { color: gold }\np.note { font-size: 10pt }</style><p>x</p>",
        "<p>x</p>" },
    { "a table without its background",
        R"x(<table border="1" background="a.png" cellpadding=2><tr><td colspan="2" bgcolor="#202020">x</td></tr></table>)x",
        R"x(<table border="1" cellpadding="2"><tr><td colspan="2" bgcolor="#202020">x</td></tr></table>)x" },
    { "characters and references of the text", "1 < 2 &amp; 3 > 2 &eacute;t&eacute; & co",
        "1 &lt; 2 &amp; 3 &gt; 2 \u00e9t\u00e9 &amp; co" },
    { "a quote in an attribute", R"x(<a href='https://example.org/"x"'>y</a>)x",
        R"x(<a href="https://example.org/%22x%22">y</a>)x" },
    { "a document's frame and scripts left out",
        "<html><head><title>T</title><script>alert(1)</script><link rel=stylesheet href=a.css></head>"
        "<body bgcolor=black><p>x</p><iframe src=a.html><p>in</p></iframe></body></html>",
        "<p>x</p>" },
    { "an unknown element's text kept", "<blink>x</blink> <qt>y</qt>", "x y" },
    { "a tag left open at the end", R"x(x<img src="https://example.org/a.png")x", "x" },
    { "elements left open closed at the end", "<b>Now <i>then", "<b>Now <i>then</i></b>" },
    { "paragraphs and items ended by the next", "<p>a<p>b<ul><li>c<li>d</ul><ol><li>e</ol>",
        "<p>a</p><p>b</p><div>\u2022 c</div><div>\u2022 d</div><div>1. e</div>" },
    { "cells and rows ended by the next", "<table><tr><td>a<td>b<tr><th>c</table>",
        "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>" },
    { "crossed end tags ending both", "<b><i>x</b>y</i>", "<b><i>x</i></b>y" },
    // Each ended the process through an assertion of the parser the client read markup with before.
    { "a table's picture holding a cell's title and a choice",
        "Fair <table><svg><td><title><select></table> today", "Fair  <table></table> today" },
    { "a table's formula holding character data", R"x(Fair <table><math><mi><![CDATA[x]]>" by the river)x",
        R"x(Fair &lt;![CDATA[x]]&gt;" by the river<table></table>)x" },
    // What a line's runs are written as reads back as the same runs.
    { "a paragraph's stray end between the runs of a line", "<i>a</p>b</i>", "<i>ab</i>" },
    { "an empty paragraph between two links to one address",
        R"x(<a href="https://example.org">a</a><p></p><a href="https://example.org">b</a>)x",
        R"x(<a href="https://example.org">ab</a>)x" },
    { "an end tag that would reach out of a cell left out", "<b><table><tr><td>x</b>y</td></tr></table>z</b>",
        "<table><tr><td><b>xy</b></td></tr></table><b>z</b>" },
    { "a table three deep standing in its cell as text",
        "<table><tr><td><table><tr><td><table><tr><td>a</td><td>b</td></tr></table></td></tr></table>"
        "</td></tr></table>",
        "<table><tr><td><table><tr><td> a b</td></tr></table></td></tr></table>" },
    { "cells outside a row and rows outside a table as their text", "<td>a</td><tr>b</tr>", " ab" },
    { "text of a table outside its cells before the table", "<table>a<tr><td>b</td>c</tr>d</table>",
        "acd<table><tr><td>b</td></tr></table>" },
    { "spans of cells within bounds",
        R"x(<table><tr><td colspan="100000" rowspan="2">a</td><td colspan="3" rowspan="-1">b</td></tr></table>)x",
        R"x(<table><tr><td rowspan="2">a</td><td colspan="3">b</td></tr></table>)x" },
    { "blocks in blocks one after the other, aligned as the one around them",
        R"x(<div align="center">a<p>b</p>c</div><center>d</center>)x",
        R"x(<div align="center">a</div><p align="center">b</p><div align="center">c</div><div align="center">d</div>)x" },
    { "a link in its own colour unless its text has one",
        R"x(<font color="red"><a href="http://example.org">x<span style="color: lime">y</span></a>z</font>)x",
        R"x(<a href="http://example.org">x<span style="color:#00ff00">y</span></a><span style="color:#ff0000">z</span>)x" },
    { "links of other schemes as their text",
        R"x(<a href="javascript:alert(1)">a</a><a href="file:///etc/passwd">b</a><a href="http:x">c</a>)x",
        "abc" },
    { "headings bold, marks of the text as styles say",
        R"x(<h2>T</h2><em>e</em><u>u</u><span style="font-style: italic; text-decoration: underline">s</span>)x",
        "<p><b>T</b></p><i>e</i><u>u</u><i><u>s</u></i>" },
    { "sizes of the text and its blocks left out",
        R"x(<p style="line-height: 90px; margin: 30px; text-indent: 40px; font-size: 30px">x</p>)x",
        "<p>x</p>" },
    { "the sizes of a table and a picture within a page's",
        R"x(<table border="9" cellpadding="90" cellspacing="90" width="9000" height="900"><tr><td width="150%" height="900" style="padding: 90px 3px">x</td></tr></table><img src=":/a.png" width="100000" height="5">)x",
        R"x(<table border="4" cellpadding="16" cellspacing="16" width="1000"><tr><td width="100%" style="padding-top:16px; padding-right:3px; padding-bottom:16px; padding-left:3px">x</td></tr></table><img src="qrc:/a.png" width="256" height="5">)x" },
};

void PrintTo(const TKept &kept, std::ostream *pOut)
{
    *pOut << kept.form;
}

class RichTextKeptTest : public testing::TestWithParam<TKept> { };

// The rows show two ways of handling a number out of range. Sizes are cut to a bound: a cell
// padding of 90 becomes 16, a table width of 9000 becomes 1000 and a cell's 150% becomes 100%.
// Spans are dropped: colspan="100000" and rowspan="-1" vanish, while the 2 and the 3 beside them
// stay.
TEST_P(RichTextKeptTest, TheMarkupIsWrittenBackWithWhatItMayShow)
{
    // The tables hold characters beyond ASCII, such as the bullet before a list's item, so their
    // bytes are read as UTF-8 and not as Latin-1.
    const QString written = shown(QString::fromUtf8(GetParam().markup));
    EXPECT_EQ(written, QString::fromUtf8(GetParam().expected));
    // Text that is filtered more than once must not change each time. This holds only if the
    // writer produces nothing that the reader would take apart differently, such as an empty
    // element or two neighbouring runs of one format.
    EXPECT_EQ(shown(written), written);
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextKeptTest, testing::ValuesIn(KeptForms),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

// The words the text view shows of what the client writes of a markup.
QStringList shownWords(const QString &markup)
{
    // The words are taken from a laid out document and not from the markup, so references are
    // resolved and tags do not count as text. Splitting at any run of whitespace makes it
    // irrelevant whether a line, a paragraph or a cell parts two words.
    QTextDocument document;
    document.setHtml(shown(markup));
    return document.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The part is plain ASCII markup. A count of 3 turns "<b>" into "<b><b><b>".
QString repeated(const char *part, int count)
{
    return QString::fromLatin1(part).repeated(count);
}

// "w1" to "w<count>", each in the part's "%1".
QString numbered(const char *part, int count)
{
    // Counts from 1 up to and including the count: "<td>%1" with 2 gives "<td>w1<td>w2". The
    // number makes each word unique, so a lost one can be told from the others.
    QString markup;
    for (int number = 1; number <= count; ++number)
        markup += QString::fromLatin1(part).arg(QStringLiteral("w%1").arg(number));
    return markup;
}

// The counterpart of numbered(): both have to use the same first number, last number and "w%1"
// pattern, or the tests compare different words.
QStringList numberedWords(int count)
{
    QStringList words;
    for (int number = 1; number <= count; ++number)
        words << QStringLiteral("w%1").arg(number);
    return words;
}

// Holds functions and not strings, so that the long markup is built only when its case runs. It
// also lets a row contain a NUL: QStringLiteral knows its length, whereas a const char * would be
// read only up to that character.
struct TWords {
    const char *form;
    // The lambdas in the table capture nothing and state their return type, as both are needed for
    // them to convert to this exact pointer type.
    QString (*markup)();
    QStringList (*words)();
};

void PrintTo(const TWords &words, std::ostream *pOut)
{
    *pOut << words.form;
}

// Markup beyond what the parser reads as markup or the text holds of it,
// around words that are each shown however it goes on.
const TWords WordForms[] = {
    { "300 elements left open", []() -> QString { return repeated("<span>", 300) + "DEEP<p>after"; },
        []() -> QStringList {
            // The paragraph start stands inside all the open spans, so the row asks for the word
            // before it and the word after it, at whatever depth each ends up.
            return QStringList { "DEEP", "after" };
        } },
    { "3,000 elements left open", []() -> QString { return repeated("<span>", 3000) + "DEEP<p>after"; },
        []() -> QStringList {
            return QStringList { "DEEP", "after" };
        } },
    { "3,000 divisions left open", []() -> QString { return repeated("<div>", 3000) + "DEEP<p>after"; },
        []() -> QStringList {
            return QStringList { "DEEP", "after" };
        } },
    { "1,024 bold elements before the text", []() -> QString { return repeated("<b>", 1024) + "text"; },
        []() -> QStringList { return QStringList { "text" }; } },
    { "more paragraphs than the text has tags for", []() -> QString { return numbered("<p>%1", 1000); },
        []() -> QStringList { return numberedWords(1000); } },
    { "line breaks beyond the tags the text has",
        []() -> QString { return numbered("<p>%1", 600) + " one<br>two<br>three"; },
        []() -> QStringList {
            // 603 words in all. The markup has a blank before "one", without which it would run
            // together with "w600".
            return numberedWords(600) << "one"
                                      << "two"
                                      << "three";
        } },
    { "formats beyond the tags the text has", []() -> QString { return numbered("<p><b>%1</b>", 300); },
        []() -> QStringList { return numberedWords(300); } },
    { "more cells than the text's tables hold",
        []() -> QString { return "<table><tr>" + numbered("<td>%1", 300) + "</table>"; },
        []() -> QStringList { return numberedWords(300); } },
    { "a NUL in an attribute",
        []() -> QString { return QStringLiteral("a <b title=\"x\0y\">B</b> TEXT AFTER"); },
        []() -> QStringList {
            // The attribute's value is not text, so neither "x" nor "y" is expected. What counts
            // is that the words behind the NUL are still there.
            return QStringList { "a", "B", "TEXT", "AFTER" };
        } },
    { "a NUL in the text", []() -> QString { return QStringLiteral("a\0b TEXT AFTER"); },
        []() -> QStringList {
            // In text, unlike in an attribute or a tag's name, the NUL leaves a trace: it becomes
            // the replacement character, and the word around it stays whole.
            return QStringList { "a\uFFFDb", "TEXT", "AFTER" };
        } },
    { "a non-character in an attribute",
        []() -> QString {
            // The two non-characters stand in a quoted and in an unquoted value, which end by
            // different rules.
            return QStringLiteral("a <b title='x\uFFFFy'>B</b> TEXT <i lang=\uFFFE>AFTER</i>");
        },
        []() -> QStringList {
            return QStringList { "a", "B", "TEXT", "AFTER" };
        } },
    { "a NUL in a tag's name", []() -> QString { return QStringLiteral("a <b\0>B</b\0> AFTER"); },
        []() -> QStringList {
            return QStringList { "a", "B", "AFTER" };
        } },
    { "more attributes than the text has room for",
        []() -> QString { return "before <b" + numbered(" %1", 1100) + ">B</b> AFTER"; },
        []() -> QStringList {
            // The names "w1" to "w1100" are attributes without a value and must not turn up as
            // words, even where the tag is too long to be kept.
            return QStringList { "before", "B", "AFTER" };
        } },
    { "a script across the tags read",
        []() -> QString { return "<script>" + repeated("<b>", 1100) + "var x;</script>after"; },
        []() -> QStringList { return QStringList { "after" }; } },
    { "a comment across the tags read",
        []() -> QString { return "<!--" + repeated("<b>", 1100) + "-->after"; },
        []() -> QStringList { return QStringList { "after" }; } },
    // Each ends where the rest, read as text, sees a tag.
    { "a comment across the tags read, ending in a tag",
        []() -> QString { return "<!--" + repeated("<b>", 1100) + "<i title=\"-->\">after"; },
        []() -> QStringList { return QStringList { "\">after" }; } },
    { "a document type across the tags read, ending in a tag",
        []() -> QString { return "<!DOCTYPE a SYSTEM \"" + repeated("<b>", 1100) + "<i title='\">'>after"; },
        []() -> QStringList { return QStringList { "'>after" }; } },
    { "an attribute's value across the tags read",
        []() -> QString { return "<i title=\"" + repeated("<b>", 1100) + "\">after"; },
        []() -> QStringList { return QStringList { "after" }; } },
    { "blocks and lines beyond the tags read",
        []() -> QString {
            // The spans use up the tags first, so the rest is handled beyond that limit. Its tags
            // still have to part the words: "one<br>two" has no blank, and a tag dropped without a
            // trace would show "onetwo". The same goes for "six<table>" and for the two cells.
            return repeated("<span>", 1100) +
                "one<br>two<p>three</p>four <b>five</b> "
                "six<table><tr><td>seven</td><td>eight</td></tr></table>";
        },
        []() -> QStringList {
            return QStringList { "one", "two", "three", "four", "five", "six", "seven", "eight" };
        } },
};

class RichTextWordsTest : public testing::TestWithParam<TWords> { };

// Each word as often as it stands, wherever the text view shows it.
TEST_P(RichTextWordsTest, EveryWordIsShown)
{
    // The expected words are written by hand or by numberedWords(), independently of the parser,
    // so they do not repeat a mistake of its own.
    const QString markup = GetParam().markup();
    QStringList words = shownWords(markup);
    QStringList expected = GetParam().words();
    // The order may change, as text between a table's cells is moved before the table. Sorting
    // both lists removes that difference but keeps duplicates, so a word shown twice still fails.
    // The order is by character, "w10" before "w2", in both alike.
    words.sort();
    expected.sort();
    // No word contains whitespace, so joining with a blank loses nothing, and the comparison of
    // two strings is as strict as that of the lists.
    EXPECT_EQ(
        dravo::test::text(words.join(QLatin1Char(' '))), dravo::test::text(expected.join(QLatin1Char(' '))));
    const QString written = shown(markup);
    // Checked here as well because text cut at a limit is the likeliest to end in something that
    // reads back differently.
    EXPECT_EQ(shown(written), written);
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextWordsTest, testing::ValuesIn(WordForms),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

// No character but those of markup's own syntax ends what the parser reads,
// wherever in the markup it stands: every character of the first plane, the
// surrogates alone, and the last two of every plane.
TEST(RichTextCharacterTest, NoCharacterEndsTheText)
{
    // Strings and not QChars, since a character beyond the first plane takes two units.
    std::vector<QString> characters;
    // The counter is wider than 16 bits on purpose: one of 16 bits would wrap from 0xFFFF to 0 and
    // the loop would not end. A surrogate's unit is added by itself and so forms an unpaired one.
    for (int unit = 0; unit <= 0xFFFF; ++unit) {
        // Leaves out the 95 printable ASCII characters, among them the quotes and angle brackets
        // that rightly end things in markup. Control characters and 0x7F stay in, which makes
        // 65,441 strings from this loop.
        if (unit < 0x20 || unit > 0x7E)
            characters.emplace_back(QChar(unit));
    }
    // Adds 32 more strings, two for each of the 16 planes.
    for (uint plane = 1; plane <= 16; ++plane) {
        for (const uint last : { 0xFFFEU, 0xFFFFU }) {
            // Plane 1 gives 0x1FFFE and 0x1FFFF; plane 16 ends with 0x10FFFF, the last code point
            // there is.
            const uint codePoint = (plane << 16) | last;
            characters.push_back(QString::fromUcs4(&codePoint, 1));
        }
    }
    // Collected over the whole loop, so that one run lists the failing characters together and
    // does not print a failure for each.
    QStringList stopping;
    for (const QString &c : characters) {
        // One arg() call replaces each "%1", so the character stands in eight places at once:
        // three attribute values, an attribute's name, an end tag, the text, a comment and a
        // script. "AFTER" comes behind them all and is lost if any of them swallows the rest.
        const QString markup = QStringLiteral("a<b title=\"x%1\" lang='%1' dir=%1 %1>B</b%1>%1<!--%1-->"
                                              "<script>%1</script><p>AFTER")
                                   .arg(c);
        // Only the end is compared, because the character itself may rightly appear in the text
        // before it.
        if (!shown(markup).endsWith(QLatin1String("<p>AFTER</p>")))
            stopping << QStringLiteral("U+%1").arg(c.toUcs4().value(0), 4, 16, QLatin1Char('0'));
    }
    EXPECT_EQ(stopping, QStringList());
}

// Text cut at the limit where not even its first character fits leaves no
// element of its format behind, which would read back as nothing.
TEST(RichTextBuilderTest, TextOfWhichNothingFitsLeavesNoFormatBehind)
{
    dravo::shared::TRichTextBuilder builder;
    // Leaves room for exactly 8 more characters. The letter needs no escaping, so the markup is as
    // long as the text.
    const QString line(RichTextLimits::MaxLength - 8, QLatin1Char('x'));
    builder.addText(line);
    dravo::shared::TRichTextFormat bold;
    bold.bold = true;
    // Written out, this takes 12 characters: "&amp;" is 5, and "<b>" with "</b>" is 7. That is
    // more than the 8 left, so the addition has to be refused as a whole.
    builder.addText(QStringLiteral("&"), bold);
    // The refused text marks the builder as full even though the length is still 8 below the
    // limit.
    EXPECT_TRUE(builder.isFull());
    const dravo::shared::TRichText text = builder.finished();
    EXPECT_EQ(text.html(), line);
    // Compares the texts and not only their markup: an empty bold run in the builder's result
    // would be missing after reading it back, and the two would differ.
    EXPECT_EQ(dravo::shared::richTextOfHtml(text.html()), text);
}

// Markup whose sizes would make the text larger than any page, or its
// layout's numbers overflow, as the text view obeys them; each around a few
// words of text.
const TBypass OversizedForms[] = {
    { "a line height", R"x(<p style="line-height: 5000px">%1</p>)x" },
    { "a margin beside", R"x(<div style="margin-left: 20000px">%1</div>)x" },
    { "a first line's indent", R"x(<p style="text-indent: 20000px">%1</p>)x" },
    { "a block's indent", R"x(<p style="-qt-block-indent: 1000">%1</p>)x" },
    { "a font size", R"x(<span style="font-size: 3000px">%1</span>)x" },
    { "letter spacing", R"x(<span style="letter-spacing: 3000px">%1</span>)x" },
    { "a cell's padding", R"x(<table><tr><td style="padding: 20000px">%1</td></tr></table>)x" },
    { "a table's cell padding", R"x(<table cellpadding="10000000"><tr><td>%1</td></tr></table>)x" },
    { "a table's cell spacing", R"x(<table cellspacing="20000"><tr><td>%1</td></tr></table>)x" },
    { "a table's border", R"x(<table border="1000000"><tr><td>%1</td></tr></table>)x" },
    { "a table's width", R"x(<table width="50000"><tr><td>%1</td></tr></table>)x" },
    { "a cell's width", R"x(<table><tr><td width="50000">%1</td></tr></table>)x" },
    { "a picture's size", R"x(<img src=":/images/a.png" width="50000" height="50000">%1)x" },
};

// Takes TBypass for its name and markup alone.
class RichTextSizeTest : public testing::TestWithParam<TBypass> { };

TEST_P(RichTextSizeTest, TheShownTextIsAsLargeAsAPageAtMost)
{
    // Ordinary words, 114 characters, so that there is real text for the sizes to act on.
    const QString words = QStringLiteral("The fair opens in the square at noon. ").repeated(3);
    // The words go in before filtering, so they pass through shown() with the markup around them.
    // Recorded requests play no part here; the class serves as a document that is already laid out
    // and drawn.
    TRecordingDocument document(shown(QString::fromUtf8(GetParam().markup).arg(words)));
    // Replaces the constructor's width of 300 and lays the text out again, so it has to come
    // before the size is read.
    document.setTextWidth(450);
    const QSizeF size = document.size();
    // Guards the upper bounds below: a height that overflowed to a negative number, or a text that
    // vanished, would pass them.
    EXPECT_GT(size.height(), 0);
    // The text may be wider than the 450 asked for, because a table or a picture with a width of
    // its own is not broken into lines. Hence a bound taken from MaxWidth.
    EXPECT_LE(size.width(), 2 * RichTextLimits::MaxWidth);
    EXPECT_LE(size.height(), 2000);
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextSizeTest, testing::ValuesIn(OversizedForms),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

using hostilerichtext::TSample;

// Serves both as the running count and as the maximum reached. A table counts in both fields, as
// it is an element too.
struct TDepths {
    int elements = 0;
    int tables = 0;
};

// How deep the well-formed markup the client writes nests.
TDepths depthsOf(const QString &markup)
{
    // Such a simple pattern will do because the writer uses lower-case names and writes the angle
    // brackets of the text as references. Compiled once and shared by the calls.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z0-9]+)[^>]*>"));
    // These have no end tag, so counting them would raise the depth for good.
    static const QStringList voidElements { QStringLiteral("br"), QStringLiteral("hr"),
        QStringLiteral("img") };
    // For "<b><i>x</i></b>y" the running count goes 1, 2, 1, 0 and the maximum stays at 2.
    TDepths deepest;
    TDepths current;
    QRegularExpressionMatchIterator tags = tag.globalMatch(markup);
    while (tags.hasNext()) {
        const QRegularExpressionMatch match = tags.next();
        const QString name = match.captured(2);
        if (voidElements.contains(name))
            continue;
        // The first group holds the slash of an end tag and is empty for a start tag.
        const int step = match.capturedRef(1).isEmpty() ? 1 : -1;
        current.elements += step;
        current.tables += name == QLatin1String("table") ? step : 0;
        // Taken after the step, so an element counts towards its own depth: a single table with
        // one cell gives 3 elements and 1 table.
        deepest.elements = qMax(deepest.elements, current.elements);
        deepest.tables = qMax(deepest.tables, current.tables);
    }
    // An expectation and not an assertion, since GoogleTest's ASSERT macros return without a value
    // and do not compile in a function that returns one.
    EXPECT_EQ(current.elements, 0) << "left open";
    return deepest;
}

class RichTextNestingTest : public testing::TestWithParam<TSample> { };

// The limits are measured on the markup that is written, which is what a text view gets to lay
// out, and not on the parser's own counts.
TEST_P(RichTextNestingTest, TheShownTextNestsAndGrowsWithinItsLimits)
{
    const QString filtered = shown(GetParam().markup());
    const TDepths depths = depthsOf(filtered);
    EXPECT_LE(depths.tables, RichTextLimits::MaxTableDepth);
    EXPECT_LE(depths.elements, RichTextLimits::MaxElementDepth);
    EXPECT_LE(filtered.size(), RichTextLimits::MaxLength);
    // Counts start and end tags alike, so "<b>x</b>" makes two. A "<" of the text is written as
    // "&lt;" and does not count.
    EXPECT_LE(filtered.count(QLatin1Char('<')), RichTextLimits::MaxTags);
    // End tags are not counted, as a slash follows their "<". Heading cells and plain cells share
    // one limit.
    EXPECT_LE(filtered.count(QStringLiteral("<td")) + filtered.count(QStringLiteral("<th")),
        RichTextLimits::MaxTableCells);
    EXPECT_LE(filtered.count(QStringLiteral("<img")), RichTextLimits::MaxPictures);
    // Works both ways: a sample states whether this word survives the limits, and one that says it
    // does not fails if the word is still there.
    EXPECT_EQ(filtered.contains(QStringLiteral("heart")), GetParam().heartKept);
    EXPECT_EQ(shown(filtered), filtered);
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextNestingTest, testing::ValuesIn(hostilerichtext::samples()),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

} // namespace
