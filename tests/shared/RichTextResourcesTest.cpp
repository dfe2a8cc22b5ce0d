/*
 * Checks a filter that rewrites rich text so that showing it asks for nothing outside the
 * program's own resources. A recording QTextDocument lays out and draws the markup and notes each
 * resource request, which gives evidence independent of the filter's own parsing. One table holds
 * markup that does fetch and must stop doing so, a second gives the exact output for markup that
 * is kept, cleaned or dropped, and the samples of the third group test the limits on nesting, size
 * and counts. The first and third groups also check that filtering a second time changes nothing.
 */
#include "shared/textformatting/RichTextResources.h"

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

using dravo::shared::richTextWithoutRemoteResources;

// A text view as the news dialog's: rich text below a QML file of the
// program's resources, laid out and drawn; it notes every resource it asks for.
class TRecordingDocument : public QTextDocument {
public:
    // Does all the work, so remote() is complete once the object exists. Resources may be asked
    // for while the HTML is parsed, laid out or drawn, which is why all three happen here.
    explicit TRecordingDocument(const QString &html)
    {
        // Has to come before setHtml(): relative addresses are resolved against it, so a plain
        // "a.png" becomes a qrc address below /qml and does not count as remote.
        setBaseUrl(QUrl(QStringLiteral("qrc:/qml/NewsDialog.qml")));
        setHtml(html);
        setTextWidth(300);
        // Only a target to draw on; its pixels are not looked at.
        QImage canvas(400, 300, QImage::Format_ARGB32);
        QPainter painter(&canvas);
        drawContents(&painter);
    }

    // Every resource asked for outside the program's own.
    QStringList remote() const
    {
        QStringList urls;
        for (const QUrl &url : m_Requested) {
            if (url.scheme() != QLatin1String("qrc") || !url.host().isEmpty())
                urls << url.toString();
        }
        return urls;
    }

protected:
    // Runs during the constructor already, through setHtml() and drawing. That works because the
    // constructor's body runs with this class's override in place and with m_Requested
    // constructed.
    QVariant loadResource(int type, const QUrl &name) override
    {
        // Noted before loading, so a request counts even if nothing can be loaded from the
        // address.
        m_Requested << name;
        return QTextDocument::loadResource(type, name);
    }

private:
    // Holds the program's own resources too; remote() sorts them out when asked.
    QList<QUrl> m_Requested;
};

// The form describes the row in failure messages and also supplies the test's name. GoogleTest
// refuses duplicate names within a suite, so forms have to stay distinct after conversion to a
// name.
struct TBypass {
    const char *form;
    const char *markup;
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
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing row would be printed as raw bytes.
void PrintTo(const TBypass &bypass, std::ostream *pOut)
{
    *pOut << bypass.form;
}

class RichTextResourcesBypassTest : public testing::TestWithParam<TBypass> { };

TEST_P(RichTextResourcesBypassTest, TheFilteredTextFetchesNothing)
{
    const QString markup = QString::fromUtf8(GetParam().markup);
    // The control: it proves that the row really triggers a request when unfiltered. Without it, a
    // row that Qt ignores would pass whatever the filter did.
    ASSERT_FALSE(TRecordingDocument(markup).remote().isEmpty()) << "the form fetches nothing unfiltered";
    const QString filtered = richTextWithoutRemoteResources(markup);
    // Rendered again with the same recorder, so what counts is what Qt does with the result, not
    // how it looks. The filtered markup is added to the message, as it shows what slipped through.
    EXPECT_EQ(TRecordingDocument(filtered).remote(), QStringList()) << filtered.toStdString();
    // Filtering its own result changes nothing.
    EXPECT_EQ(richTextWithoutRemoteResources(filtered), filtered);
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextResourcesBypassTest, testing::ValuesIn(Bypasses),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

struct TKept {
    const char *form;
    const char *markup;
    // Compared character for character, so it also fixes how the filter normalises: attribute
    // values come back in double quotes even if they had single ones or none, "<br/>" becomes
    // "<br>", and a bare "&" in text becomes "&amp;".
    const char *expected;
};

// What the service's markup keeps, as the filter writes it back.
const TKept KeptForms[] = {
    { "plain paragraphs", "<p>Boats sail from the village.</p>", "<p>Boats sail from the village.</p>" },
    { "emphasis, lines and links",
        "<b>Now</b><br/><i>and</i> <a href='https://example.org/news?id=3&amp;page=2'>then</a>",
        "<b>Now</b><br><i>and</i> <a href=\"https://example.org/news?id=3&amp;page=2\">then</a>" },
    { "a picture of the program", R"x(<img src=":/images/a.png" width="16" alt="x">)x",
        R"x(<img src=":/images/a.png" width="16">)x" },
    { "a picture of the program by scheme", "<img src='qrc:/images/a.png'>",
        R"x(<img src="qrc:/images/a.png">)x" },
    { "a remote picture left out, its text kept", R"x(Look <img src="https://example.org/a.png">here)x",
        "Look here" },
    { "harmless styles kept, a picture's style left out",
        R"x(<span style="color: #ff0000; background-image: url(x.png); font-weight: bold">x</span>)x",
        R"x(<span style="color: #ff0000; font-weight: bold">x</span>)x" },
    { "a style attribute of nothing harmless", R"x(<p style="x">y</p>)x", "<p>y</p>" },
    { "a style block left out, harmless rules and all",
        "<style type=\"text/css\">/* news */ h1 { color: gold }\np.note { font-size: 10pt }</style><p>x</p>",
        "<p>x</p>" },
    { "a table without its background",
        R"x(<table border="1" background="a.png" cellpadding=2><tr><td colspan="2" bgcolor="#202020">x</td></tr></table>)x",
        R"x(<table border="1" cellpadding="2"><tr><td colspan="2" bgcolor="#202020">x</td></tr></table>)x" },
    { "characters and references of the text", "1 < 2 &amp; 3 > 2 &eacute;t&eacute; & co",
        "1 &lt; 2 &amp; 3 &gt; 2 &eacute;t&eacute; &amp; co" },
    { "a quote in an attribute", R"x(<a href='https://example.org/"x"'>y</a>)x",
        R"x(<a href="https://example.org/&quot;x&quot;">y</a>)x" },
    { "a document's frame and scripts left out",
        "<html><head><title>T</title><script>alert(1)</script><link rel=stylesheet href=a.css></head>"
        "<body bgcolor=black><p>x</p><iframe src=a.html><p>in</p></iframe></body></html>",
        "<p>x</p>" },
    { "an unknown element's text kept", "<blink>x</blink> <qt>y</qt>", "x y" },
    { "a tag left open at the end", R"x(x<img src="https://example.org/a.png")x", "x" },
    { "elements left open closed at the end", "<b>Now <i>then", "<b>Now <i>then</i></b>" },
    { "paragraphs and items ended by the next", "<p>a<p>b<ul><li>c<li>d</ul>",
        "<p>a</p><p>b</p><ul><li>c</li><li>d</li></ul>" },
    { "cells and rows ended by the next", "<table><tr><td>a<td>b<tr><th>c</table>",
        "<table><tr><td>a</td><td>b</td></tr><tr><th>c</th></tr></table>" },
    { "crossed end tags written nested", "<b><i>x</b>y</i>", "<b><i>x</i></b>y" },
    { "an end tag that would reach out of a cell left out", "<b><table><tr><td>x</b>y</td></tr></table>z</b>",
        "<b><table><tr><td>xy</td></tr></table>z</b>" },
    { "a table three deep standing in its cell as text",
        "<table><tr><td><table><tr><td><table><tr><td>a</td><td>b</td></tr></table></td></tr></table>"
        "</td></tr></table>",
        "<table><tr><td><table><tr><td>  a b</td></tr></table></td></tr></table>" },
    { "cells outside a row and rows outside a table left out", "<td>a</td><tr>b</tr>", " a b" },
    { "spans of cells within bounds",
        R"x(<table><tr><td colspan="100000" rowspan="2">a</td><td colspan="3" rowspan="-1">b</td></tr></table>)x",
        R"x(<table><tr><td rowspan="2">a</td><td colspan="3">b</td></tr></table>)x" },
};

void PrintTo(const TKept &kept, std::ostream *pOut)
{
    *pOut << kept.form;
}

class RichTextResourcesKeptTest : public testing::TestWithParam<TKept> { };

// Some rows show repairs of structure. In "<b><i>x</b>y</i>" the end of b first closes the open i,
// giving "<b><i>x</i></b>", and the later "</i>" has nothing left to close, so only "y" follows.
// Out of range values are dropped without the element: colspan="100000" disappears, but its cell
// and its rowspan="2" remain.
TEST_P(RichTextResourcesKeptTest, TheMarkupIsWrittenBackWithWhatItMayShow)
{
    EXPECT_EQ(richTextWithoutRemoteResources(QString::fromUtf8(GetParam().markup)),
        QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextResourcesKeptTest, testing::ValuesIn(KeptForms),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

using hostilerichtext::TSample;

// Serves both as the running depth and as the maximum reached. Tables are counted in elements as
// well.
struct TDepths {
    int elements = 0;
    int tables = 0;
};

// How deep the well-formed markup the filter writes nests.
TDepths depthsOf(const QString &markup)
{
    // Group 1 holds the slash of an end tag, group 2 the name. Such a simple pattern is enough
    // only for the filter's own output, which has lower-case names and writes a "<" of the text as
    // "&lt;"; it is no parser for arbitrary markup.
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-z0-9]+)[^>]*>"));
    // These have no end tag. Counted as opened, they would never be closed again and the final
    // balance could not be 0.
    static const QStringList voidElements { QStringLiteral("br"), QStringLiteral("hr"),
        QStringLiteral("img") };
    TDepths deepest;
    TDepths current;
    QRegularExpressionMatchIterator tags = tag.globalMatch(markup);
    while (tags.hasNext()) {
        const QRegularExpressionMatch match = tags.next();
        const QString name = match.captured(2);
        if (voidElements.contains(name))
            continue;
        // An empty first group means a start tag, which goes one level down; an end tag comes back
        // up.
        const int step = match.capturedRef(1).isEmpty() ? 1 : -1;
        current.elements += step;
        current.tables += name == QLatin1String("table") ? step : 0;
        // Updated after every tag, as the running depth falls again: "<b><i>x</i></b>" passes
        // through 1, 2, 1, 0 and gives a deepest value of 2.
        deepest.elements = qMax(deepest.elements, current.elements);
        deepest.tables = qMax(deepest.tables, current.tables);
    }
    // Also fails on surplus end tags, which would leave the sum negative. The maxima mean
    // something only if the markup is balanced.
    EXPECT_EQ(current.elements, 0) << "left open";
    return deepest;
}

class RichTextResourcesNestingTest : public testing::TestWithParam<TSample> { };

// Checks bounds, not exact output, so the samples may be filtered in any way that keeps within
// RichTextLimits. Taking the limits from the filter's own header lets them change without touching
// this test.
TEST_P(RichTextResourcesNestingTest, TheFilteredTextNestsAndGrowsWithinItsLimits)
{
    using dravo::shared::RichTextLimits;
    const QString filtered = richTextWithoutRemoteResources(GetParam().markup());
    const TDepths depths = depthsOf(filtered);
    EXPECT_LE(depths.tables, RichTextLimits::MaxTableDepth);
    EXPECT_LE(depths.elements, RichTextLimits::MaxElementDepth);
    // size() counts UTF-16 units, not bytes or visible characters, and covers tags as well as
    // text.
    EXPECT_LE(filtered.size(), RichTextLimits::MaxLength);
    // Counting by prefix takes in longer names too, "<thead" for instance. That can only make the
    // count too high, so staying within the limit here means the real cells do as well.
    EXPECT_LE(filtered.count(QStringLiteral("<td")) + filtered.count(QStringLiteral("<th")),
        RichTextLimits::MaxTableCells);
    EXPECT_LE(filtered.count(QStringLiteral("<li")), RichTextLimits::MaxListItems);
    EXPECT_LE(filtered.count(QStringLiteral("<img")), RichTextLimits::MaxPictures);
    // Each sample states whether its word "heart" is to survive. This keeps the bounds above from
    // being met by simply throwing the text away, and also catches text that should have been cut
    // but was kept.
    EXPECT_EQ(filtered.contains(QStringLiteral("heart")), GetParam().heartKept);
    // Output that already lies at a limit must not be cut further by a second pass, so the filter
    // has to count its own result the way it counted the input.
    EXPECT_EQ(richTextWithoutRemoteResources(filtered), filtered);
}

// The samples come from a function in the included header, so a sample added there runs here
// without a change, provided that its form yields a name of its own.
INSTANTIATE_TEST_SUITE_P(Forms, RichTextResourcesNestingTest, testing::ValuesIn(hostilerichtext::samples()),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

} // namespace
