/*
 * Gathers the seeds of the markup target from three sources: a table of literal texts, a table of
 * functions that build theirs when called, and the hostile samples of a shared header. A literal
 * text ends at its first NUL, so a text that holds one, or that repeats a part hundreds of times,
 * belongs in the second table. The sources are joined in that order into one list of names and
 * bytes.
 */
#include "MarkupCorpus.h"

#include "HostileRichTextSamples.h"

#include <QRegularExpression>

namespace {

QString seedName(const char *form)
{
    // Lower case has to come before the replacement, because the pattern takes capitals for
    // separators. A run of other characters becomes one hyphen, at the ends too: 'On Click="x"'
    // gives 'on-click-x-'. Forms that differ only in punctuation therefore get the same name.
    static const QRegularExpression apart(QStringLiteral("[^a-z0-9]+"));
    return QString::fromLatin1(form).toLower().replace(apart, QStringLiteral("-"));
}

struct TForm {
    const char *name;
    const char *markup;
};

const TForm Forms[] = {
    // What the server and the services send by design.
    { "news-paragraph", "<p>The <b>news</b> of day 1.</p>" },
    { "hint-link",
        R"x(A <a href="https://example.org/news?id=3&amp;page=2">hint</a>, 1 &lt; 2 &amp; &eacute;t&eacute;)x" },
    { "event-description", "<i>What event 1 brings.</i><br>Bring a <u>lantern</u>." },
    { "detail-table",
        R"x(<table border="1" cellpadding="2" cellspacing="1" width="50%" bgcolor="#101010"><tr bgcolor="#202020"><th colspan="2" rowspan="2" align="center" style="padding: 1px 2px">x</th><td width="30" style="padding-left: 3px">y</td></tr><tr><td>z</td></tr></table>)x" },
    { "formats-and-pictures",
        R"x(<p align="right">a<br><img src=":/images/a.png" width="16" height="8"><img src="qrc:/b.png"><font color="red">c</font><span style="color: lime; font-weight: bold; font-style: italic; text-decoration: underline">d</span></p>)x" },
    { "blocks-and-lists",
        R"x(<div align="center">a<p>b</p>c</div><center>d</center><ul><li>e<li>f</ul><ol><li>g</ol><h2>h</h2><blockquote>i</blockquote>)x" },
    { "nested-tables",
        "<table><tr><td><table><tr><td><table><tr><td>a</td><td>b</td></tr></table></td></tr></table></td></"
        "tr></table>" },
    // Each ended the process through an assertion of the parser the client had before.
    { "aborting-table-picture-with-a-cells-title", "<table><svg><td><title><select></table>" },
    { "aborting-table-formula-with-character-data", R"x(<table><math><mi><![CDATA[x]]>")x" },
    // Each was once written as a text that reads back as another.
    { "stray-paragraph-end-in-a-line", "<i>a</p>b</i>" },
    { "links-to-one-address-apart-by-an-empty-paragraph",
        R"x(<a href="https://example.org">a</a><p></p><a href="https://example.org">b</a>)x" },
    { "table-and-cell-of-no-width-in-percent", "<table width=0%><tr><td width=\"0%\">x</td></tr></table>" },
};

QByteArray repeated(const char *part, int count)
{
    return QByteArray(part).repeated(count);
}

// A seed built on demand by a lambda without captures, which converts to the plain function
// pointer held here. It returns a QByteArray so that a length can be given with the literal;
// without one, the text would stop at its first NUL byte.
struct TBuiltForm {
    const char *name;
    QByteArray (*markup)();
};

// Each once lost the rest of the text: the parser stopped reading at it, or
// the text ended at a limit of its markup. Each stays within the target's
// longest input.
const TBuiltForm BuiltForms[] = {
    { "nul-in-an-attribute",
        []() -> QByteArray { return QByteArray("a <b title=\"x\0y\">B</b> TEXT AFTER", 33); } },
    { "nul-in-the-text-and-a-tag", []() -> QByteArray { return QByteArray("a\0b <i\0>c</i\0> AFTER", 20); } },
    { "non-characters-in-attributes",
        []() -> QByteArray {
            // The bytes EF BF BF and EF BF BE are U+FFFF and U+FFFE in UTF-8. There is no NUL
            // among them, so the literal needs no length.
            return QByteArray("a <b title='x\xEF\xBF\xBFy' lang=\xEF\xBF\xBE>B</b> AFTER");
        } },
    { "300-elements-left-open", []() -> QByteArray { return repeated("<span>", 300) + "DEEP<p>after"; } },
    { "1100-elements-left-open", []() -> QByteArray { return repeated("<i>", 1100) + "DEEP<p>after"; } },
    { "paragraphs-left-open-beyond-the-tags-written", []() -> QByteArray { return repeated("<p>w", 700); } },
    { "formats-beyond-the-tags-written",
        []() -> QByteArray { return repeated("<p><b>w</b>", 300) + "<br>after"; } },
    { "cells-beyond-the-grid",
        []() -> QByteArray { return "<table><tr>" + repeated("<td>w", 300) + "</table>after"; } },
    { "attributes-beyond-those-read",
        []() -> QByteArray { return "before <b" + repeated(" a", 1100) + ">B</b> AFTER"; } },
    { "a-script-across-the-tags-read",
        []() -> QByteArray { return "<script>" + repeated("<b>", 1100) + "var x;</script>after"; } },
    { "a-comment-across-the-tags-read-ending-in-a-tag",
        []() -> QByteArray { return "<!--" + repeated("<b>", 1100) + "<i title=\"-->\">after"; } },
    { "a-document-type-across-the-tags-read",
        []() -> QByteArray {
            // The double quote opened after SYSTEM is closed by the one inside the last tag's
            // title, so all 1100 repeated tags lie between the two quotes.
            return "<!DOCTYPE a SYSTEM \"" + repeated("<b>", 1100) + "<i title='\">'>after";
        } },
    { "blocks-beyond-the-tags-read",
        []() -> QByteArray {
            // The 600 start tags come without an end, so the break, the paragraph and the table
            // all follow while those elements are still open.
            return repeated("<span>", 600) + "one<br>two<p>three</p><table><tr><td>four</td></tr></table>";
        } },
};

} // namespace

std::vector<TMarkupSeed> markupSeeds()
{
    std::vector<TMarkupSeed> seeds;
    for (const TForm &form : Forms)
        seeds.push_back({ QString::fromLatin1(form.name), QByteArray(form.markup) });
    for (const TBuiltForm &form : BuiltForms)
        seeds.push_back({ QString::fromLatin1(form.name), form.markup() });
    // A sample's form is free text, so it is reduced to a name, and its markup becomes UTF-8,
    // which the target decodes its input from. The prefix keeps these names apart from those of
    // the two tables, none of which begins with it.
    for (const hostilerichtext::TSample &sample : hostilerichtext::samples())
        seeds.push_back({ QStringLiteral("hostile-") + seedName(sample.form), sample.markup().toUtf8() });
    return seeds;
}
