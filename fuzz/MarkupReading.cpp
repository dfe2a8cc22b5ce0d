/*
 * Turns markup into the client's rich text and looks for the first rule that text breaks, giving
 * an empty string when there is none. Each text passes three stages in order: its model is walked
 * block by block, the HTML it writes is scanned tag by tag with a small strict reader of its own,
 * and that HTML is parsed again and compared with the first model. The whole sequence then runs a
 * second time on the same text placed in a table cell. A later stage runs only when the earlier
 * ones found nothing, so a message names the earliest stage that failed.
 */
#include "MarkupReading.h"

#include "shared/textformatting/RichText.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

using namespace dravo::shared;

// A spacing that was not given passes; a given one may be zero.
bool withinSpacing(const std::optional<int> &value)
{
    return !value || (*value >= 0 && *value <= RichTextLimits::MaxSpacing);
}

// The unit chooses the upper limit: a width of 150 passes in pixels if MaxWidth allows it, but
// fails in percent, where 100 is the most. Zero passes in both.
bool withinWidth(const TRichTextLength &width)
{
    return width.value >= 0 && width.value <= (width.percent ? 100 : RichTextLimits::MaxWidth);
}

// A path below the resources' root of plain names, as a picture of the text may name.
bool isPlainResourcePath(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("^(/[A-Za-z0-9._-]+)+$"));
    // The length is tested first, so the pattern never runs over a path that is too long anyway.
    if (path.size() > RichTextLimits::MaxPicturePathLength || !plain.match(path).hasMatch())
        return false;
    // The pattern allows dots within names, so '/a/../b' matches it; only this look at whole
    // segments refuses it. The leading slash is dropped before the split, as it would give an
    // empty first segment.
    const QStringList segments = path.mid(1).split(QLatin1Char('/'));
    return !segments.contains(QStringLiteral(".")) && !segments.contains(QStringLiteral(".."));
}

bool isWebLink(const QString &link)
{
    const QUrl url(link);
    const QString scheme = url.scheme();
    return link.size() <= RichTextLimits::MaxLinkLength && url.isValid() && !url.host().isEmpty() &&
        (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// A line is blank when its text is white space only, while a paragraph of spaces still counts as
// showing something and is blank only without runs. A line break or a picture makes a block of
// either kind not blank.
bool isBlank(const TRichTextBlock &block)
{
    for (const TRichTextRun &run : block.runs) {
        if (run.kind != TRichTextRun::EKind::Text || !run.text.trimmed().isEmpty())
            return false;
    }
    return block.kind == TRichTextBlock::EKind::Line || block.runs.empty();
}

// What the model holds: every number within its limit, every picture and
// link of the kinds allowed, no part that writes nothing.
class TModelCheck {
public:
    // Pictures and grid cells are totals over the whole text, nested tables included, so they can
    // be judged only after the walk. The counters are not reset, so each text needs a fresh
    // object.
    QString broken(const TRichText &text)
    {
        checkBlocks(text.blocks(), 0);
        if (m_Pictures > RichTextLimits::MaxPictures)
            fail(QStringLiteral("%1 pictures").arg(m_Pictures));
        if (m_GridCells > RichTextLimits::MaxTableCells)
            fail(QStringLiteral("tables' grids of %1 cells").arg(m_GridCells));
        return m_Broken;
    }

private:
    // Keeps the first broken rule. The walk goes on after a failure, and later ones must not
    // overwrite the message that is nearest to the cause.
    void fail(const QString &rule)
    {
        if (m_Broken.isEmpty())
            m_Broken = rule;
    }

    void checkBlocks(const std::vector<TRichTextBlock> &blocks, int tableDepth)
    {
        // The previous block is tracked per list, so lines in two neighbouring cells are not
        // compared. A table or paragraph between two lines also becomes the previous block and
        // makes the pair acceptable.
        const TRichTextBlock *pPrevious = nullptr;
        for (const TRichTextBlock &block : blocks) {
            if (block.kind == TRichTextBlock::EKind::Table) {
                // Depth counts the tables around a block, this one included: a table at the top
                // level is 1 deep, one in its cell is 2 deep.
                checkTable(block, tableDepth + 1);
            } else {
                if (!block.rows.empty())
                    fail(QStringLiteral("a paragraph with rows"));
                if (isBlank(block))
                    fail(QStringLiteral("a block that shows nothing"));
                if (block.kind == TRichTextBlock::EKind::Line && pPrevious != nullptr &&
                    pPrevious->kind == TRichTextBlock::EKind::Line)
                    fail(QStringLiteral("two lines one after the other"));
                for (const TRichTextRun &run : block.runs)
                    checkRun(run);
            }
            pPrevious = &block;
        }
    }

    void checkTable(const TRichTextBlock &table, int depth)
    {
        if (depth > RichTextLimits::MaxTableDepth)
            fail(QStringLiteral("a table %1 deep").arg(depth));
        if (!table.runs.empty())
            fail(QStringLiteral("a table with runs of its own"));
        const TRichTextTableFormat &format = table.table;
        if (format.border < 0 || format.border > RichTextLimits::MaxTableBorder ||
            !withinSpacing(format.cellPadding) || !withinSpacing(format.cellSpacing) ||
            !withinWidth(format.width))
            fail(QStringLiteral("a table's sizes"));
        // The grid, spans counted as the cells they take, and rows of no
        // cells as rows of it.
        int columns = 0;
        // The last row that any cell reaches into, counted from the top. A cell in row 0 with a
        // row span of 3 gives 3 even if the table has a single row.
        int spannedRows = 0;
        for (std::size_t row = 0; row < table.rows.size(); ++row) {
            int columnsOfRow = 0;
            for (const TRichTextCell &cell : table.rows[row].cells) {
                columnsOfRow += cell.format.columnSpan;
                spannedRows = std::max(spannedRows, static_cast<int>(row) + cell.format.rowSpan);
            }
            columns = std::max(columns, columnsOfRow);
        }
        // Takes the larger of the rows present and the rows spanned. One row with a cell of 2
        // columns by 3 rows and a plain cell gives 3 rows of 3 columns, thus 9 cells. A table
        // nested in a cell adds its own grid to the same total.
        m_GridCells += std::max(static_cast<int>(table.rows.size()), spannedRows) * columns;
        for (const TRichTextRow &row : table.rows) {
            for (const TRichTextCell &cell : row.cells) {
                const TRichTextCellFormat &cellFormat = cell.format;
                if (cellFormat.columnSpan < 1 || cellFormat.columnSpan > RichTextLimits::MaxCellSpan ||
                    cellFormat.rowSpan < 1 || cellFormat.rowSpan > RichTextLimits::MaxCellSpan ||
                    !withinWidth(cellFormat.width))
                    fail(QStringLiteral("a cell's spans or width"));
                for (const std::optional<int> &padding : cellFormat.padding) {
                    if (!withinSpacing(padding))
                        fail(QStringLiteral("a cell's padding"));
                }
                // A cell's blocks keep the depth of this table; it rises only when one of them is
                // a table itself.
                checkBlocks(cell.blocks, depth);
            }
        }
    }

    void checkRun(const TRichTextRun &run)
    {
        // The link is checked before the kind, as a picture or a line break can carry one just as
        // text can.
        if (!run.format.link.isEmpty() && !isWebLink(run.format.link))
            fail(QStringLiteral("a link to %1").arg(run.format.link));
        switch (run.kind) {
        case TRichTextRun::EKind::Text:
            if (run.text.isEmpty())
                fail(QStringLiteral("a run of no text"));
            break;
        case TRichTextRun::EKind::LineBreak:
            break;
        case TRichTextRun::EKind::Picture:
            ++m_Pictures;
            // A picture keeps its resource path in the run's text. Its width and height may be
            // zero, but not negative.
            if (!isPlainResourcePath(run.text))
                fail(QStringLiteral("a picture at %1").arg(run.text));
            if (run.width < 0 || run.width > RichTextLimits::MaxPictureSize || run.height < 0 ||
                run.height > RichTextLimits::MaxPictureSize)
                fail(QStringLiteral("a picture's size"));
            break;
        }
    }

    QString m_Broken;
    int m_Pictures = 0;
    int m_GridCells = 0;
};

// The elements the client writes and the attributes each may carry.
struct TWrittenElement {
    QLatin1String name;
    std::vector<QLatin1String> attributes;
};

// Finds the entry of an element by its exact name, so a tag in capitals is unknown, and gives null
// for anything else. The tables are static, so the pointer stays valid after the call.
const TWrittenElement *writtenElement(const QStringRef &name)
{
    static const std::vector<QLatin1String> cell { QLatin1String("colspan"), QLatin1String("rowspan"),
        QLatin1String("width"), QLatin1String("align"), QLatin1String("bgcolor"), QLatin1String("style") };
    static const std::vector<TWrittenElement> elements {
        { QLatin1String("p"), { QLatin1String("align") } },
        { QLatin1String("div"), { QLatin1String("align") } },
        { QLatin1String("table"),
            { QLatin1String("border"), QLatin1String("cellpadding"), QLatin1String("cellspacing"),
                QLatin1String("width"), QLatin1String("bgcolor") } },
        { QLatin1String("tr"), { QLatin1String("bgcolor") } },
        { QLatin1String("td"), cell },
        { QLatin1String("th"), cell },
        { QLatin1String("a"), { QLatin1String("href") } },
        { QLatin1String("span"), { QLatin1String("style") } },
        { QLatin1String("b"), {} },
        { QLatin1String("i"), {} },
        { QLatin1String("u"), {} },
        { QLatin1String("br"), {} },
        { QLatin1String("img"), { QLatin1String("src"), QLatin1String("width"), QLatin1String("height") } },
    };
    for (const TWrittenElement &element : elements) {
        if (name == element.name)
            return &element;
    }
    return nullptr;
}

// Text and attribute values escape every character that would end them.
bool isEscaped(const QStringRef &text, bool inAttribute)
{
    for (int index = 0; index < text.size(); ++index) {
        const QChar c = text.at(index);
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || (inAttribute && c == QLatin1Char('"')))
            return false;
        if (c != QLatin1Char('&'))
            continue;
        // Only the entities listed here count as escapes: '&amp;' passes and '&nbsp;' does not.
        // '&quot;' is accepted in attribute values alone, since plain text may hold a bare quote.
        const QStringRef rest = text.mid(index + 1);
        if (!rest.startsWith(QLatin1String("amp;")) && !rest.startsWith(QLatin1String("lt;")) &&
            !rest.startsWith(QLatin1String("gt;")) &&
            !(inAttribute && rest.startsWith(QLatin1String("quot;"))))
            return false;
    }
    return true;
}

// Whether the tag's attributes after its name are each ' name="value"' of a
// name the element may carry, and how many there are.
bool readAttributes(const QStringRef &tag, const TWrittenElement &element, int &count)
{
    // The caller has matched the tag's name to the element, so its length is where the attributes
    // begin. In 'td width="30"' the space is at 2 and the equals sign at 8, giving the name
    // 'width'; the value's closing quote at 12 moves the position to 13, the end of the tag. The
    // count is added to the caller's total, not started anew.
    int position = element.name.size();
    while (position < tag.size()) {
        if (tag.at(position) != QLatin1Char(' '))
            return false;
        const int equals = tag.indexOf(QLatin1String("=\""), position);
        if (equals < 0)
            return false;
        const QStringRef name = tag.mid(position + 1, equals - position - 1);
        if (std::find(element.attributes.begin(), element.attributes.end(), name) == element.attributes.end())
            return false;
        const int quote = tag.indexOf(QLatin1Char('"'), equals + 2);
        if (quote < 0 || !isEscaped(tag.mid(equals + 2, quote - equals - 2), true))
            return false;
        position = quote + 1;
        ++count;
    }
    return true;
}

// What the written HTML holds: the client's elements and attributes only,
// each element closed where it opened, within the limits of length, tags,
// attributes and nesting.
QString brokenHtml(const QString &html)
{
    if (html.size() > RichTextLimits::MaxLength)
        return QStringLiteral("%1 characters written").arg(html.size());
    // The elements still open, innermost last. The entries are references into the HTML, which
    // must therefore outlive them.
    std::vector<QStringRef> open;
    int tags = 0;
    int attributes = 0;
    int deepest = 0;
    int tables = 0;
    int position = 0;
    while (position < html.size()) {
        const int start = html.indexOf(QLatin1Char('<'), position);
        const int textEnd = start < 0 ? html.size() : start;
        if (!isEscaped(html.midRef(position, textEnd - position), false))
            return QStringLiteral("text not escaped");
        if (start < 0)
            break;
        // The first '>' can be taken as the tag's end because values have to escape theirs. A bare
        // one in a value cuts the tag short, and the attribute reader then misses the closing
        // quote and refuses it.
        const int end = html.indexOf(QLatin1Char('>'), start);
        if (end < 0)
            return QStringLiteral("a tag left open");
        const QStringRef tag = html.midRef(start + 1, end - start - 1);
        position = end + 1;
        ++tags;
        if (tag.startsWith(QLatin1Char('/'))) {
            // An end tag must name the innermost open element, so elements that overlap are
            // refused, as is an end tag for a break or a picture, which are never put on the
            // stack.
            if (open.empty() || open.back() != tag.mid(1))
                return QStringLiteral("an end tag %1 that ends no element").arg(tag.toString());
            tables -= open.back() == QLatin1String("table") ? 1 : 0;
            open.pop_back();
            continue;
        }
        // Without a space the index is -1, for which left() gives the whole tag, so a tag without
        // attributes is its own name.
        const QStringRef name = tag.left(tag.indexOf(QLatin1Char(' ')));
        const TWrittenElement *pElement = writtenElement(name);
        if (pElement == nullptr)
            return QStringLiteral("an element %1").arg(name.toString());
        if (!readAttributes(tag, *pElement, attributes))
            return QStringLiteral("a tag %1").arg(tag.toString());
        // These two have no end tag. Put on the stack, they would be reported as left open.
        if (name == QLatin1String("br") || name == QLatin1String("img"))
            continue;
        open.push_back(name);
        tables += name == QLatin1String("table") ? 1 : 0;
        deepest = std::max(deepest, static_cast<int>(open.size()));
        if (tables > RichTextLimits::MaxTableDepth)
            return QStringLiteral("tables %1 deep written").arg(tables);
    }
    if (!open.empty())
        return QStringLiteral("%1 left open").arg(open.back().toString());
    // Start and end tags both count, so one paragraph uses two of the tags allowed.
    if (tags > RichTextLimits::MaxTags || attributes > RichTextLimits::MaxAttributes)
        return QStringLiteral("%1 tags and %2 attributes written").arg(tags).arg(attributes);
    if (deepest > RichTextLimits::MaxElementDepth)
        return QStringLiteral("elements %1 deep written").arg(deepest);
    return QString();
}

QString brokenText(const TRichText &text)
{
    // The model goes first, since a number beyond its limit is easier to understand there than in
    // the HTML written from it.
    QString broken = TModelCheck().broken(text);
    if (!broken.isEmpty())
        return broken;
    const QString html = text.html();
    broken = brokenHtml(html);
    if (!broken.isEmpty())
        return broken + QStringLiteral(" in ") + html;
    // The models are compared, not the two HTML strings, so a part that is lost in writing shows
    // up even when the second writing gives the same HTML.
    const TRichText again = richTextOfHtml(html);
    // Passing both texts to one arg() call fills them in together; with two calls in a row, a '%2'
    // inside the first text would be replaced as well.
    if (again != text)
        return QStringLiteral("%1 reads back as another text, written %2").arg(html, again.html());
    return QString();
}

// A row of a table whose first cell holds the text with a colon after it,
// in a table as wide as the view, as an inspection joins a detail's key.
TRichText joinedInATable(const TRichText &text)
{
    // Builds the row by opening and closing in strict nesting: table, row, cell. The text goes in
    // between, so its own tables end up one level deeper and its tags share the limits with those
    // of the outer table; the result still has to pass every check.
    TRichTextBuilder joined;
    TRichTextTableFormat table;
    table.width = { 100, true };
    joined.openTable(table);
    joined.openRow();
    TRichTextCellFormat first;
    first.width = { 150, false };
    first.alignment = ERichTextAlignment::Right;
    first.padding[1] = 5;
    joined.openCell(first);
    joined.append(text);
    // The colon follows whatever the text ends with, be it a line, a paragraph or a table, which
    // tests how the builder goes on after each.
    joined.addText(QStringLiteral(":"));
    joined.closeCell();
    joined.openCell({});
    joined.addText(QStringLiteral("value"));
    joined.closeCell();
    joined.closeRow();
    joined.closeTable();
    return joined.finished();
}

} // namespace

QString brokenMarkupInvariant(const QString &markup)
{
    const TRichText text = richTextOfHtml(markup);
    const QString broken = brokenText(text);
    if (!broken.isEmpty())
        return broken;
    // Reached only by a text that holds on its own, so the prefix tells that the joining brought
    // out the fault.
    const QString joinedBroken = brokenText(joinedInATable(text));
    return joinedBroken.isEmpty() ? QString() : QStringLiteral("joined in a table: ") + joinedBroken;
}
