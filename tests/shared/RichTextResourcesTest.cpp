#include "shared/textformatting/RichTextResources.h"

#include "support/TestText.h"

#include <QImage>
#include <QPainter>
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
    explicit TRecordingDocument(const QString &html)
    {
        setBaseUrl(QUrl(QStringLiteral("qrc:/qml/NewsDialog.qml")));
        setHtml(html);
        setTextWidth(300);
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
    QVariant loadResource(int type, const QUrl &name) override
    {
        m_Requested << name;
        return QTextDocument::loadResource(type, name);
    }

private:
    QList<QUrl> m_Requested;
};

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

void PrintTo(const TBypass &bypass, std::ostream *pOut)
{
    *pOut << bypass.form;
}

class RichTextResourcesBypassTest : public testing::TestWithParam<TBypass> { };

TEST_P(RichTextResourcesBypassTest, TheFilteredTextFetchesNothing)
{
    const QString markup = QString::fromUtf8(GetParam().markup);
    ASSERT_FALSE(TRecordingDocument(markup).remote().isEmpty()) << "the form fetches nothing unfiltered";
    const QString filtered = richTextWithoutRemoteResources(markup);
    EXPECT_EQ(TRecordingDocument(filtered).remote(), QStringList()) << filtered.toStdString();
    // Filtering its own result changes nothing.
    EXPECT_EQ(richTextWithoutRemoteResources(filtered), filtered);
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextResourcesBypassTest, testing::ValuesIn(Bypasses),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

struct TKept {
    const char *form;
    const char *markup;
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
    { "a style block's harmless rules",
        "<style type=\"text/css\">/* news */ h1 { color: gold; background: url(a.png) }\n@import 'x.css';\n"
        "p.note { font-size: 10pt }</style>",
        "<style>h1 { color: gold }\np.note { font-size: 10pt }</style>" },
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
};

void PrintTo(const TKept &kept, std::ostream *pOut)
{
    *pOut << kept.form;
}

class RichTextResourcesKeptTest : public testing::TestWithParam<TKept> { };

TEST_P(RichTextResourcesKeptTest, TheMarkupIsWrittenBackWithWhatItMayShow)
{
    EXPECT_EQ(richTextWithoutRemoteResources(QString::fromUtf8(GetParam().markup)),
        QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Forms, RichTextResourcesKeptTest, testing::ValuesIn(KeptForms),
    [](const auto &info) { return dravo::test::caseName(info.param.form); });

} // namespace
