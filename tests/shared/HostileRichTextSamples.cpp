/*
 * Supplies a fixed table of markup samples, each with a name, a function that builds the text and
 * a flag telling whether its last word must survive filtering. A caller walks the table and calls
 * the function of the sample it wants, so a text of megabytes exists only while it is used. The
 * word "heart" stands inside or behind the costly part, so a filter that cuts the text off too
 * early loses it.
 */
#include "HostileRichTextSamples.h"

namespace hostilerichtext {
namespace {

QString repeated(const char *part, int count)
{
    return QString::fromLatin1(part).repeated(count);
}

// A hundred words, the last one the text's heart.
QString words()
{
    return repeated("word ", 99) + "heart";
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and pointers to its elements.
const std::vector<TSample> &samples()
{
    // Each lambda names QString as its return type because the member is a plain function pointer:
    // the type must match exactly, whatever type the concatenation has. For the same reason a
    // lambda here may capture nothing.
    static const std::vector<TSample> forms {
        { "twenty nested tables",
            []() -> QString {
                // If each level doubles the work, twenty levels multiply it by 2 to the power of
                // 20, about a million, though the markup itself is only some hundred characters
                // long.
                return repeated("<table><tr><td>", 20) + "heart" + repeated("</td></tr></table>", 20);
            },
            true },
        { "twenty-five nested tables left open",
            []() -> QString { return repeated("<table><tr><td>", 25) + "heart"; }, true },
        { "nested tables of row groups and header cells",
            []() -> QString { return repeated("<table><tbody><tr><th>", 20) + "heart"; }, true },
        { "tables in tables without cells", []() -> QString { return repeated("<table>", 40) + "heart"; },
            true },
        { "a world string ending in nested tables",
            []() -> QString {
                // The tables follow ordinary text and closed elements, so looking at the start of
                // a text is not enough to find them.
                return "You see a sword (Atk:14, Def:10).<br><i>It weighs 35.00 oz.</i>" +
                    repeated("<table><tr><td>", 20) + "heart" + repeated("</td></tr></table>", 20);
            },
            true },
        { "200,000 nested bold elements",
            []() -> QString { return repeated("<b>", 200000) + "heart" + repeated("</b>", 200000); }, false },
        // Deeper than the 256 elements open at once after which the parser
        // itself reads nothing more.
        { "nested lists", []() -> QString { return repeated("<ul><li>", 200) + "heart"; }, true },
        { "nested quotes and divisions",
            []() -> QString { return repeated("<blockquote><div><span>", 200) + "heart"; }, true },
        { "a style sheet importing a device",
            []() -> QString {
                // The device named here yields bytes without end, so a reader that followed the
                // import would never finish. The heart stands behind the style element and must
                // still be shown.
                return "<style>--> @import url(file:///dev/zero); p { color: red }</style><p>heart</p>";
            },
            true },
        { "a text of 1.4 MB", []() -> QString { return repeated("Words of the news. ", 75000) + "heart"; },
            false },
        { "100,000 paragraphs", []() -> QString { return repeated("<p>A line.</p>", 100000) + "heart"; },
            false },
        { "a row of 100,000 cells",
            []() -> QString { return "<table><tr>" + repeated("<td>x</td>", 100000) + "</tr></table>heart"; },
            false },
        { "a grid of 32 columns and 16 rows",
            []() -> QString {
                // 32 columns by 16 rows make 512 cells, with one letter in each.
                const QString row = "<tr>" + repeated("<td>x</td>", 32) + "</tr>";
                return "<table>" + row.repeated(16) + "</table>heart";
            },
            true },
        { "a grid widened by one cell",
            []() -> QString {
                // The first cell spans 16 columns, which makes the whole table 16 wide. Its 1,001
                // rows hold 1,001 cells but span 16,016 grid positions, so counting cells alone
                // misjudges the size.
                return "<table><tr><td colspan=\"16\">x</td></tr>" + repeated("<tr><td>x</td></tr>", 1000) +
                    "</table>heart";
            },
            true },
        { "3,000 items of a list",
            []() -> QString { return "<ul>" + repeated("<li>x</li>", 3000) + "</ul>heart"; }, true },
        { "1,000 pictures of the program",
            []() -> QString { return repeated("<img src=\":/images/a.png\">", 1000) + "heart"; }, true },
        { "10,000 line breaks", []() -> QString { return repeated("x<br>", 10000) + "heart"; }, false },
        { "rows of cells spanning 100,000 columns",
            []() -> QString {
                // Each single cell claims 100,000 by 100,000 positions, which is 10,000,000,000
                // and more than a 32-bit number holds.
                return "<table>" +
                    repeated("<tr><td colspan=\"100000\" rowspan=\"100000\">x</td></tr>", 100) +
                    "</table>heart";
            },
            true },
        // Sizes the text view obeys as they stand: each makes the text far
        // larger than a page, or its layout's numbers overflow.
        { "a detail ending in a line height",
            []() -> QString {
                // The line height sits two tables deep, on the paragraph around the heart, so it
                // is missed if only the outer level is looked at.
                return "<table><tr><td><table><tr><td><p style=\"line-height: 100000px\">" +
                    repeated("w ", 99) + "heart</p></td></tr></table></td></tr></table>";
            },
            true },
        { "margins", []() -> QString { return "<p style=\"margin: 100000px\">" + words() + "</p>"; }, true },
        { "a cell's padding",
            []() -> QString {
                return "<table><tr><td style=\"padding: 100000px\">" + words() + "</td></tr></table>";
            },
            true },
        { "a table's cell padding",
            []() -> QString {
                return "<table cellpadding=\"10000000\" cellspacing=\"10000000\"><tr><td>" + words() +
                    "</td></tr></table>";
            },
            true },
        { "a table's border",
            []() -> QString { return "<table border=\"1000000\"><tr><td>" + words() + "</td></tr></table>"; },
            true },
        { "indents",
            []() -> QString {
                // Two ways to indent: a length in pixels and Qt's own property, which counts
                // indent steps instead.
                return "<p style=\"text-indent: 100000px; -qt-block-indent: 100000\">" + words() + "</p>";
            },
            true },
        { "widths",
            []() -> QString {
                return "<table width=\"1000000\"><tr><td width=\"1000000\">" + words() + "</td></tr></table>";
            },
            true },
        { "heights",
            []() -> QString {
                return "<table height=\"1000000\"><tr><td height=\"1000000\">" + words() +
                    "</td></tr></table>";
            },
            true },
        { "letters' size and spacing",
            []() -> QString {
                return "<span style=\"font-size: 100000px; letter-spacing: 100000px\">" + words() + "</span>";
            },
            true },
        { "pictures of the program as large as a number goes",
            []() -> QString {
                // 2147483647 is the largest signed 32-bit number, so adding anything to one such
                // width or height overflows it.
                return repeated(
                           "<img src=\":/images/a.png\" width=\"2147483647\" height=\"2147483647\">", 40) +
                    words();
            },
            true },
        // A formatting element of its own for each of 500, rebuilt inside
        // each of 250 paragraphs that the next one closes: an HTML5 parser
        // makes 125,000 elements of it.
        { "500 formatting elements rebuilt for 250 paragraphs",
            []() -> QString {
                // This paragraph is the one in which the bold elements are first opened; the next
                // paragraph tag closes it while they are still open.
                QString markup = QStringLiteral("<p>");
                // The title differs from element to element on purpose. An HTML5 parser keeps at
                // most three identical formatting elements for rebuilding, so without the numbers
                // only three of the 500 would come back in each paragraph.
                for (int element = 0; element < 500; ++element)
                    markup += QStringLiteral("<b title=\"%1\">").arg(element);
                return markup + repeated("<p>x", 250) + "heart";
            },
            true },
        { "an attribute of 130,000 ampersands",
            []() -> QString { return "<a href=\"" + repeated("&", 130000) + "\">x</a>heart"; }, false },
    };
    return forms;
}

} // namespace hostilerichtext
