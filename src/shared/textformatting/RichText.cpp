/*
 * Builds rich text as a tree of blocks, runs, tables, rows and cells within fixed limits, and
 * writes such a tree as HTML. The builder keeps a stack of open parts with the document at the
 * bottom; text goes to the innermost cell or document, and a closed part moves into the one it
 * belongs to. Before a part is taken in, its cost is measured by running the HTML writing
 * functions on a writer that only counts, so the same code decides both cost and output. What
 * exceeds the tags, attributes or table grid is reduced to plain text where possible, while
 * exceeding the length ends all further additions. Opening and closing calls must be paired, but
 * parts still open are closed when the text is finished.
 */
#include "shared/textformatting/RichText.h"

#include <QColor>

#include <algorithm>
#include <utility>

namespace dravo::shared {

// What a part costs of the limits.
struct TRichTextCost {
    int length = 0;
    int tags = 0;
    int attributes = 0;

    TRichTextCost operator+(const TRichTextCost &other) const
    {
        return { length + other.length, tags + other.tags, attributes + other.attributes };
    }
    TRichTextCost operator-(const TRichTextCost &other) const
    {
        return { length - other.length, tags - other.tags, attributes - other.attributes };
    }
};

namespace {

// The HTML of a rich text, and how many tags and attributes it holds: the
// builder measures each part with the writer that writes it, counting only.
class THtmlWriter {
public:
    // Counts what it would write, and writes nothing.
    static THtmlWriter counting()
    {
        // A writer made this way keeps its HTML empty, so only the three counts may be read from
        // it.
        THtmlWriter writer;
        writer.m_Counting = true;
        return writer;
    }

    const QString &html() const { return m_Html; }
    int length() const { return m_Length; }
    int tags() const { return m_Tags; }
    int attributes() const { return m_Attributes; }

    void startTag(QLatin1String name)
    {
        // Start and end tags count separately: "<b></b>" costs two. Attributes have to be written
        // before endStartTag() closes the bracket.
        ++m_Tags;
        append(QLatin1String("<"));
        append(name);
    }
    void attribute(QLatin1String name, const QString &value)
    {
        ++m_Attributes;
        append(QLatin1String(" "));
        append(name);
        append(QLatin1String("=\""));
        appendEscaped(value, true);
        append(QLatin1String("\""));
    }
    void attribute(QLatin1String name, int value) { attribute(name, QString::number(value)); }
    void endStartTag() { append(QLatin1String(">")); }
    void endTag(QLatin1String name)
    {
        ++m_Tags;
        append(QLatin1String("</"));
        append(name);
        append(QLatin1String(">"));
    }
    void text(const QString &text) { appendEscaped(text, false); }

    static int escapedLength(QChar c)
    {
        // This must agree with what appendEscaped() writes outside attributes, since addRun() uses
        // it to work out how much text still fits. A quotation mark counts as one because it is
        // escaped in attribute values only.
        if (c == QLatin1Char('&'))
            return 5;
        return c == QLatin1Char('<') || c == QLatin1Char('>') ? 4 : 1;
    }

private:
    void append(QLatin1String part)
    {
        m_Length += part.size();
        if (!m_Counting)
            m_Html += part;
    }
    void append(QChar character)
    {
        ++m_Length;
        if (!m_Counting)
            m_Html += character;
    }

    void appendEscaped(const QString &text, bool inAttribute)
    {
        // Going character by character keeps the "&" of an escape just written from being escaped
        // again. A quotation mark would end an attribute's value, so it is replaced there.
        for (const QChar c : text) {
            if (c == QLatin1Char('&'))
                append(QLatin1String("&amp;"));
            else if (c == QLatin1Char('<'))
                append(QLatin1String("&lt;"));
            else if (c == QLatin1Char('>'))
                append(QLatin1String("&gt;"));
            else if (inAttribute && c == QLatin1Char('"'))
                append(QLatin1String("&quot;"));
            else
                append(c);
        }
    }

    QString m_Html;
    int m_Length = 0;
    int m_Tags = 0;
    int m_Attributes = 0;
    bool m_Counting = false;
};

QString colorName(QRgb color)
{
    // The name has the form #rrggbb; any alpha in the colour is dropped.
    return QColor(color).name();
}

void writeLength(THtmlWriter &writer, const TRichTextLength &length)
{
    // Zero stands for no width and writes no attribute; 50 with the percent flag gives
    // width="50%".
    if (length.value > 0)
        writer.attribute(QLatin1String("width"),
            QString::number(length.value) + (length.percent ? QStringLiteral("%") : QString()));
}

void writeAlignment(THtmlWriter &writer, std::optional<ERichTextAlignment> alignment)
{
    if (!alignment)
        return;
    // Indexed by the enumerator's value, so the names must keep the order of ERichTextAlignment.
    static const char *const names[] = { "left", "center", "right" };
    writer.attribute(QLatin1String("align"), QString::fromLatin1(names[static_cast<int>(*alignment)]));
}

// A run's format is written as nested elements in one order, outermost first:
// the link, the colour, bold, italic, underline.
constexpr int FormatLevels = 5;

bool hasLevel(const TRichTextFormat &format, int level)
{
    switch (level) {
    case 0:
        return !format.link.isEmpty();
    case 1:
        return format.color.has_value();
    case 2:
        return format.bold;
    case 3:
        return format.italic;
    default:
        return format.underline;
    }
}

bool sameLevel(const TRichTextFormat &a, const TRichTextFormat &b, int level)
{
    // Two formats that both lack the level count as the same there. Where both have it, the link's
    // target or the colour must match as well, while for bold, italic and underline presence is
    // enough.
    if (hasLevel(a, level) != hasLevel(b, level))
        return false;
    return level == 0 ? a.link == b.link : level != 1 || a.color == b.color;
}

void openLevel(THtmlWriter &writer, const TRichTextFormat &format, int level)
{
    // The caller has to check hasLevel() first, as the colour is dereferenced unchecked. These
    // names begin at level 2, hence the offset below.
    static const char *const simple[] = { "b", "i", "u" };
    if (level == 0) {
        writer.startTag(QLatin1String("a"));
        writer.attribute(QLatin1String("href"), format.link);
    } else if (level == 1) {
        writer.startTag(QLatin1String("span"));
        writer.attribute(QLatin1String("style"), QStringLiteral("color:") + colorName(*format.color));
    } else {
        writer.startTag(QLatin1String(simple[level - 2]));
    }
    writer.endStartTag();
}

void closeLevel(THtmlWriter &writer, int level)
{
    // One name for each level, in the order hasLevel() numbers them; a new level needs a change in
    // all the level functions and in FormatLevels.
    static const char *const names[] = { "a", "span", "b", "i", "u" };
    writer.endTag(QLatin1String(names[level]));
}

// From the elements of one run's format to those of the next: those they
// share stay open.
void writeFormatChange(THtmlWriter &writer, const TRichTextFormat &from, const TRichTextFormat &to)
{
    // Only an unbroken run of equal levels from the outside can stay open, because an element
    // cannot outlive the one around it. From bold italic to italic the bold level differs, so the
    // result is "</i></b><i>" although both runs are italic.
    int shared = 0;
    while (shared < FormatLevels && sameLevel(from, to, shared))
        ++shared;
    // Elements close innermost first and open outermost first, which keeps the nesting valid.
    for (int level = FormatLevels - 1; level >= shared; --level) {
        if (hasLevel(from, level))
            closeLevel(writer, level);
    }
    for (int level = shared; level < FormatLevels; ++level) {
        if (hasLevel(to, level))
            openLevel(writer, to, level);
    }
}

void writeRunContent(THtmlWriter &writer, const TRichTextRun &run)
{
    switch (run.kind) {
    case TRichTextRun::EKind::Text:
        writer.text(run.text);
        break;
    case TRichTextRun::EKind::LineBreak:
        writer.startTag(QLatin1String("br"));
        writer.endStartTag();
        break;
    case TRichTextRun::EKind::Picture:
        writer.startTag(QLatin1String("img"));
        // For a picture the run's text holds the resource path, and the scheme is put before it
        // here.
        writer.attribute(QLatin1String("src"), QStringLiteral("qrc:") + run.text);
        // A size of 0 means none was given, so the attribute is left out and the picture keeps its
        // own size.
        if (run.width > 0)
            writer.attribute(QLatin1String("width"), run.width);
        if (run.height > 0)
            writer.attribute(QLatin1String("height"), run.height);
        writer.endStartTag();
        break;
    }
}

QLatin1String blockTag(TRichTextBlock::EKind kind)
{
    switch (kind) {
    case TRichTextBlock::EKind::Paragraph:
        return QLatin1String("p");
    case TRichTextBlock::EKind::Division:
        return QLatin1String("div");
    case TRichTextBlock::EKind::Table:
        return QLatin1String("table");
    default:
        // A line has no element of its own; both callers skip lines or return before they would
        // write this empty name.
        return QLatin1String();
    }
}

void writeBlockStart(THtmlWriter &writer, const TRichTextBlock &block)
{
    if (block.kind == TRichTextBlock::EKind::Line)
        return;
    writer.startTag(blockTag(block.kind));
    if (block.kind == TRichTextBlock::EKind::Table) {
        const TRichTextTableFormat &format = block.table;
        if (format.border > 0)
            writer.attribute(QLatin1String("border"), format.border);
        // Padding and spacing are optional because an explicit 0 differs from leaving them out, so
        // 0 is written here, unlike a border of 0.
        if (format.cellPadding)
            writer.attribute(QLatin1String("cellpadding"), *format.cellPadding);
        if (format.cellSpacing)
            writer.attribute(QLatin1String("cellspacing"), *format.cellSpacing);
        writeLength(writer, format.width);
        if (format.background)
            writer.attribute(QLatin1String("bgcolor"), colorName(*format.background));
    } else if (block.alignment != ERichTextAlignment::Left) {
        writeAlignment(writer, block.alignment);
    }
    writer.endStartTag();
}

void writeBlockEnd(THtmlWriter &writer, const TRichTextBlock &block)
{
    if (block.kind != TRichTextBlock::EKind::Line)
        writer.endTag(blockTag(block.kind));
}

void writeRowStart(THtmlWriter &writer, std::optional<QRgb> background)
{
    writer.startTag(QLatin1String("tr"));
    if (background)
        writer.attribute(QLatin1String("bgcolor"), colorName(*background));
    writer.endStartTag();
}

void writeRowEnd(THtmlWriter &writer)
{
    writer.endTag(QLatin1String("tr"));
}

QLatin1String cellTag(const TRichTextCellFormat &format)
{
    return QLatin1String(format.header ? "th" : "td");
}

void writeCellStart(THtmlWriter &writer, const TRichTextCellFormat &format)
{
    writer.startTag(cellTag(format));
    if (format.columnSpan > 1)
        writer.attribute(QLatin1String("colspan"), format.columnSpan);
    if (format.rowSpan > 1)
        writer.attribute(QLatin1String("rowspan"), format.rowSpan);
    writeLength(writer, format.width);
    writeAlignment(writer, format.alignment);
    if (format.background)
        writer.attribute(QLatin1String("bgcolor"), colorName(*format.background));
    // The index into the padding is the side, so this order is part of the format's meaning.
    // Padding of 2 at the top and 4 at the left gives "padding-top:2px; padding-left:4px"; unset
    // sides are left out.
    static const char *const sides[] = { "top", "right", "bottom", "left" };
    QStringList padding;
    for (int side = 0; side < 4; ++side) {
        if (format.padding[side])
            padding << QStringLiteral("padding-%1:%2px")
                           .arg(QLatin1String(sides[side]))
                           .arg(*format.padding[side]);
    }
    if (!padding.isEmpty())
        writer.attribute(QLatin1String("style"), padding.join(QStringLiteral("; ")));
    writer.endStartTag();
}

void writeCellEnd(THtmlWriter &writer, const TRichTextCellFormat &format)
{
    writer.endTag(cellTag(format));
}

// Declared ahead because the two functions call each other: a table's cells hold blocks, which may
// be tables again.
void writeBlocks(THtmlWriter &writer, const std::vector<TRichTextBlock> &blocks);

void writeBlock(THtmlWriter &writer, const TRichTextBlock &block)
{
    writeBlockStart(writer, block);
    if (block.kind == TRichTextBlock::EKind::Table) {
        for (const TRichTextRow &row : block.rows) {
            writeRowStart(writer, row.background);
            for (const TRichTextCell &cell : row.cells) {
                writeCellStart(writer, cell.format);
                writeBlocks(writer, cell.blocks);
                writeCellEnd(writer, cell.format);
            }
            writeRowEnd(writer);
        }
    } else {
        // A block starts with no format open, and the change to an empty format after the last run
        // closes what is still open. Format elements therefore never reach across the border of a
        // block.
        TRichTextFormat current;
        for (const TRichTextRun &run : block.runs) {
            writeFormatChange(writer, current, run.format);
            writeRunContent(writer, run);
            current = run.format;
        }
        writeFormatChange(writer, current, {});
    }
    writeBlockEnd(writer, block);
}

void writeBlocks(THtmlWriter &writer, const std::vector<TRichTextBlock> &blocks)
{
    for (const TRichTextBlock &block : blocks)
        writeBlock(writer, block);
}

template<typename Write>
TRichTextCost costOf(Write &&write)
{
    // Whatever is passed in runs on a counting writer, so a change to the writing functions
    // changes the measured cost with it.
    THtmlWriter writer = THtmlWriter::counting();
    write(writer);
    return { writer.length(), writer.tags(), writer.attributes() };
}

// A width within the page's; one of nothing is none, in pixels or percent
// alike, as it is written.
TRichTextLength boundedLength(const TRichTextLength &length)
{
    // 150 percent becomes 100 percent, and -5 becomes 0. At 0 the percent flag is dropped too, so
    // that two widths of nothing compare equal.
    const int value = std::clamp(length.value, 0, length.percent ? 100 : RichTextLimits::MaxWidth);
    return { value, value > 0 && length.percent };
}

bool isBlank(const TRichTextBlock &block)
{
    // A table counts as content even without rows, and a paragraph or division as soon as it has a
    // run, be it only spaces. A line is blank if it holds nothing but white space; a picture or
    // line break makes it count.
    if (block.kind == TRichTextBlock::EKind::Table)
        return false;
    if (block.kind != TRichTextBlock::EKind::Line)
        return block.runs.empty();
    return std::all_of(block.runs.begin(), block.runs.end(), [](const TRichTextRun &run) {
        return run.kind == TRichTextRun::EKind::Text && run.text.trimmed().isEmpty();
    });
}

} // namespace

bool operator==(const TRichTextRun &a, const TRichTextRun &b)
{
    return a.kind == b.kind && a.format == b.format && a.text == b.text && a.width == b.width &&
        a.height == b.height;
}

bool operator==(const TRichTextTableFormat &a, const TRichTextTableFormat &b)
{
    return a.border == b.border && a.cellPadding == b.cellPadding && a.cellSpacing == b.cellSpacing &&
        a.width == b.width && a.background == b.background;
}

bool operator==(const TRichTextCellFormat &a, const TRichTextCellFormat &b)
{
    return a.header == b.header && a.columnSpan == b.columnSpan && a.rowSpan == b.rowSpan &&
        a.width == b.width && a.alignment == b.alignment && a.background == b.background &&
        std::equal(std::begin(a.padding), std::end(a.padding), std::begin(b.padding));
}

bool operator==(const TRichTextRow &a, const TRichTextRow &b)
{
    return a.background == b.background && a.cells == b.cells;
}

bool operator==(const TRichTextCell &a, const TRichTextCell &b)
{
    // The comparison is recursive: cells compare their blocks, blocks their rows, and rows their
    // cells.
    return a.format == b.format && a.blocks == b.blocks;
}

bool operator==(const TRichTextBlock &a, const TRichTextBlock &b)
{
    return a.kind == b.kind && a.alignment == b.alignment && a.runs == b.runs && a.table == b.table &&
        a.rows == b.rows;
}

// Even an empty text gets a vector to point to, since html() reads through the pointer without a
// check.
TRichText::TRichText()
    : m_pBlocks(std::make_shared<const std::vector<TRichTextBlock>>())
{
}

TRichText::TRichText(std::vector<TRichTextBlock> blocks)
    : m_pBlocks(std::make_shared<const std::vector<TRichTextBlock>>(std::move(blocks)))
{
}

QString TRichText::html() const
{
    // The HTML is written anew on every call; nothing is cached.
    THtmlWriter writer;
    writeBlocks(writer, *m_pBlocks);
    return writer.html();
}

// The rows and columns of a table's grid so far.
struct TRichTextBuilder::TGrid {
    // Rows opened so far, the current one included.
    int rows = 0;
    // The rows that the cells' spans reach down to.
    int spannedRows = 0;
    // Columns taken by the cells of the current row, with their column spans; it returns to 0 when
    // a row opens.
    int columnsOfRow = 0;
    // The width of the widest row so far.
    int columns = 0;

    // Counts the full rectangle, not the cells added. One row with a cell spanning 2 columns and 3
    // rows and a plain cell beside it makes 3 rows of 3 columns, so 9.
    int cells() const { return std::max(rows, spannedRows) * columns; }
};

struct TRichTextBuilder::TOpenPart {
    // A flat part is a table, row or cell that is not written: too deep,
    // beyond the limits or outside the part it belongs in. What it holds goes
    // to the cell or text around it.
    enum class EKind { Document, Table, Row, Cell, Flat };
    // The kind decides which members below matter: a table uses the table and grid, a row its row,
    // a document or cell the rest.
    EKind kind = EKind::Document;
    TRichTextBlock table;
    TGrid grid;
    TRichTextRow row;
    // The document's or the cell's own blocks.
    TRichTextCell cell;
    // Of a document or cell: the paragraphs started in it and not ended, and
    // whether its last block takes the runs that come, with what it cost.
    std::vector<std::pair<TRichTextBlock::EKind, ERichTextAlignment>> paragraphs;
    // While this is set the container has at least one block, as openParagraph() returns the last
    // one unchecked.
    bool lastBlockOpen = false;
    TRichTextCost lastBlockCost;
    // Whether the text that comes stands apart from the words its last block
    // ends with, which that block did not hold before.
    bool apartFromLine = false;
};

TRichTextBuilder::TRichTextBuilder()
{
    // The document is the bottom part. The closing methods refuse to remove it, so top() and
    // container() can rely on finding a part.
    m_Open.emplace_back();
}

// Defined here because TOpenPart is incomplete before this point, and destroying the open parts
// needs the whole type.
TRichTextBuilder::~TRichTextBuilder() = default;

bool TRichTextBuilder::isEmpty() const
{
    // The length counts HTML, tags included, so a table that was taken in makes the text not empty
    // even before it has words.
    return m_Length == 0;
}

TRichTextBuilder::TOpenPart &TRichTextBuilder::top()
{
    return m_Open.back();
}

TRichTextBuilder::TOpenPart &TRichTextBuilder::container()
{
    // Tables, rows and flat parts are passed over, so text placed between a table's rows lands in
    // the document or cell around that table.
    return *std::find_if(m_Open.rbegin(), m_Open.rend(), [](const TOpenPart &part) {
        return part.kind == TOpenPart::EKind::Document || part.kind == TOpenPart::EKind::Cell;
    });
}

bool TRichTextBuilder::fits(int length, int tags, int attributes)
{
    // A true result also charges the cost, so a caller that drops the part afterwards must take it
    // back. Too much length makes the builder full for good, whereas too many tags or attributes
    // refuse just this part, and cheaper ones may still follow.
    m_Full = m_Full || m_Length + length > RichTextLimits::MaxLength;
    if (m_Full || m_Tags + tags > RichTextLimits::MaxTags ||
        m_Attributes + attributes > RichTextLimits::MaxAttributes)
        return false;
    m_Length += length;
    m_Tags += tags;
    m_Attributes += attributes;
    return true;
}

TRichTextBlock *TRichTextBuilder::openParagraph()
{
    // Blocks are created on demand, when a run arrives, so a paragraph without content costs
    // nothing. Null is returned if the length has run out.
    TOpenPart *container = &this->container();
    std::vector<TRichTextBlock> &blocks = container->cell.blocks;
    if (container->lastBlockOpen)
        return &blocks.back();
    TRichTextBlock block;
    // The innermost paragraph started gives kind and alignment; with none started the block stays
    // a line.
    if (!container->paragraphs.empty()) {
        block.kind = container->paragraphs.back().first;
        block.alignment = container->paragraphs.back().second;
    }
    TRichTextCost cost;
    if (block.kind != TRichTextBlock::EKind::Line) {
        cost = costOf([&block](THtmlWriter &writer) {
            writeBlockStart(writer, block);
            writeBlockEnd(writer, block);
        });
        if (!fits(cost.length, cost.tags, cost.attributes)) {
            if (m_Full)
                return nullptr;
            // Beyond the tags a paragraph's text stands as a line, apart
            // from the words of the line before it.
            block = TRichTextBlock();
            cost = {};
            container->apartFromLine = true;
        }
    }
    // A line is written without tags: one right after another, where a
    // paragraph between them came to nothing, is read back as the same line.
    container->lastBlockOpen = true;
    // Remembered so that closeParagraph() can give it back if the block turns out blank.
    container->lastBlockCost = cost;
    // The line that ended earlier is taken up again instead of adding a second one. If a refused
    // paragraph led here, apartFromLine stays set and addRun() puts a space between the words.
    if (block.kind == TRichTextBlock::EKind::Line && !blocks.empty() &&
        blocks.back().kind == TRichTextBlock::EKind::Line)
        return &blocks.back();
    container->apartFromLine = false;
    blocks.push_back(std::move(block));
    return &blocks.back();
}

void TRichTextBuilder::closeParagraph()
{
    TOpenPart *container = &this->container();
    if (!container->lastBlockOpen)
        return;
    // Cleared before the blank check, since a removed block must not receive further runs.
    container->lastBlockOpen = false;
    container->apartFromLine = false;
    if (isBlank(container->cell.blocks.back())) {
        const TRichTextCost &cost = container->lastBlockCost;
        // Gives back the block's own tags, for example those of a paragraph opened for a picture
        // that then did not fit.
        m_Length -= cost.length;
        m_Tags -= cost.tags;
        m_Attributes -= cost.attributes;
        container->cell.blocks.pop_back();
    }
}

void TRichTextBuilder::startParagraph(TRichTextBlock::EKind kind, std::optional<ERichTextAlignment> alignment)
{
    // Tables and lines are not paragraphs that can be started, so a division takes their place.
    if (kind == TRichTextBlock::EKind::Table || kind == TRichTextBlock::EKind::Line)
        kind = TRichTextBlock::EKind::Division;
    closeParagraph();
    TOpenPart *container = &this->container();
    // A paragraph without an alignment of its own takes that of the one around it: inside a
    // centred division it is centred too. Nested paragraphs end up as blocks one after another,
    // not inside each other.
    const ERichTextAlignment outer =
        container->paragraphs.empty() ? ERichTextAlignment::Left : container->paragraphs.back().second;
    container->paragraphs.emplace_back(kind, alignment.value_or(outer));
}

void TRichTextBuilder::endParagraph()
{
    closeParagraph();
    TOpenPart *container = &this->container();
    // An end without a start is ignored.
    if (!container->paragraphs.empty())
        container->paragraphs.pop_back();
}

void TRichTextBuilder::addRun(TRichTextRun run)
{
    if (m_Full)
        return;
    TRichTextBlock *pBlock = openParagraph();
    if (pBlock == nullptr)
        return;
    const TRichTextFormat none;
    const TRichTextFormat previous = pBlock->runs.empty() ? none : pBlock->runs.back().format;
    // Text that follows text of the same format is added to that run and costs no tags.
    const bool merges = run.kind == TRichTextRun::EKind::Text && !pBlock->runs.empty() &&
        pBlock->runs.back().kind == TRichTextRun::EKind::Text && previous == run.format;
    // The price is what the run adds to a block that already closes its elements at the end. After
    // a bold run, a bold italic one costs "<i>" and "</i></b>" less the "</b>" already paid: 7
    // characters and 2 tags.
    const TRichTextCost change = merges ? TRichTextCost() : costOf([&](THtmlWriter &writer) {
        writeFormatChange(writer, previous, run.format);
        writeFormatChange(writer, run.format, none);
    }) - costOf([&](THtmlWriter &writer) { writeFormatChange(writer, previous, none); });
    if (run.kind != TRichTextRun::EKind::Text) {
        // A picture or line break is taken whole or not at all, so its content is measured
        // together with its format.
        const TRichTextCost content = costOf([&run](THtmlWriter &writer) { writeRunContent(writer, run); });
        const TRichTextCost cost = change + content;
        if (fits(cost.length, cost.tags, cost.attributes))
            pBlock->runs.push_back(std::move(run));
        else if (run.kind == TRichTextRun::EKind::LineBreak)
            // Beyond the tags a line break still parts the words around it.
            addText(QStringLiteral(" "));
        return;
    }
    if (!fits(change.length, change.tags, change.attributes)) {
        // Beyond the tags the text stands without its format, which then
        // costs none.
        if (run.format != none) {
            // The second try cannot go on for long: a run without format opens no elements, so its
            // change costs nothing, and a full builder returns at once.
            run.format = none;
            addRun(std::move(run));
        }
        return;
    }
    TOpenPart &holder = container();
    if (holder.apartFromLine) {
        holder.apartFromLine = false;
        const TRichTextRun &last = pBlock->runs.back();
        // "one" and "two" would otherwise read "onetwo". No space is added if either side already
        // has white space there, or if a picture or line break stands between them.
        if (last.kind == TRichTextRun::EKind::Text && !last.text.back().isSpace() &&
            !run.text.at(0).isSpace())
            run.text.prepend(QLatin1Char(' '));
    }
    // As much of the text as there is room for, not half a character.
    const int room = RichTextLimits::MaxLength - m_Length;
    int kept = 0;
    int length = 0;
    // Room is measured in escaped characters. With 3 left, "a<b" keeps just "a", because "<" takes
    // 4.
    while (kept < run.text.size() && length + THtmlWriter::escapedLength(run.text.at(kept)) <= room) {
        length += THtmlWriter::escapedLength(run.text.at(kept));
        ++kept;
    }
    if (kept < run.text.size()) {
        // Cut text ends the whole rich text, so that nothing later can appear after the gap.
        m_Full = true;
        // A high surrogate is the first half of a pair whose second half was cut off; it counted
        // as one.
        if (kept > 0 && run.text.at(kept - 1).isHighSurrogate()) {
            --kept;
            length -= 1;
        }
        run.text.truncate(kept);
    }
    if (run.text.isEmpty()) {
        // Nothing of it fits: nor do the tags of its format.
        m_Length -= change.length;
        m_Tags -= change.tags;
        m_Attributes -= change.attributes;
        return;
    }
    // The elements were charged by fits() above; this adds the text alone.
    m_Length += length;
    if (merges)
        pBlock->runs.back().text += run.text;
    else
        pBlock->runs.push_back(std::move(run));
}

void TRichTextBuilder::addText(const QString &text, const TRichTextFormat &format)
{
    // addRun() reads the first character of a text run, so empty text has to stop here.
    if (text.isEmpty())
        return;
    TRichTextRun run;
    run.format = format;
    run.text = text;
    addRun(std::move(run));
}

void TRichTextBuilder::addLineBreak(const TRichTextFormat &format)
{
    TRichTextRun run;
    run.kind = TRichTextRun::EKind::LineBreak;
    run.format = format;
    addRun(std::move(run));
}

void TRichTextBuilder::addPicture(const QString &path, int width, int height, const TRichTextFormat &format)
{
    if (m_Pictures >= RichTextLimits::MaxPictures)
        return;
    TRichTextRun run;
    run.kind = TRichTextRun::EKind::Picture;
    run.format = format;
    run.text = path;
    // A negative size becomes 0, which leaves the size out of the HTML.
    run.width = std::clamp(width, 0, RichTextLimits::MaxPictureSize);
    run.height = std::clamp(height, 0, RichTextLimits::MaxPictureSize);
    const int before = m_Length;
    addRun(std::move(run));
    m_Pictures += m_Length != before ? 1 : 0;
}

void TRichTextBuilder::openTable(const TRichTextTableFormat &format)
{
    // The table will be a block of its own, so the text before it has to end first.
    closeParagraph();
    TOpenPart part;
    part.kind = TOpenPart::EKind::Flat;
    // A table outside the cells of the one around it stands as its cells' texts.
    const bool inContainer = top().kind == TOpenPart::EKind::Document || top().kind == TOpenPart::EKind::Cell;
    if (!m_Full && inContainer && m_TableDepth < RichTextLimits::MaxTableDepth) {
        part.table.kind = TRichTextBlock::EKind::Table;
        part.table.table = format;
        part.table.table.border = std::clamp(format.border, 0, RichTextLimits::MaxTableBorder);
        part.table.table.width = boundedLength(format.width);
        for (std::optional<int> *pSpacing :
            { &part.table.table.cellPadding, &part.table.table.cellSpacing }) {
            if (*pSpacing)
                **pSpacing = std::clamp(**pSpacing, 0, RichTextLimits::MaxSpacing);
        }
        // Start and end tag are charged together on opening, so that closing the table later needs
        // no room.
        const TRichTextCost cost = costOf([&part](THtmlWriter &writer) {
            writeBlockStart(writer, part.table);
            writeBlockEnd(writer, part.table);
        });
        if (fits(cost.length, cost.tags, cost.attributes)) {
            part.kind = TOpenPart::EKind::Table;
            ++m_TableDepth;
        }
    }
    // A part is pushed in every case, even a flat one, so that the matching close has something to
    // remove. The same holds for rows and cells.
    m_Open.push_back(std::move(part));
}

void TRichTextBuilder::openRow(std::optional<QRgb> background)
{
    TOpenPart part;
    part.kind = TOpenPart::EKind::Flat;
    part.row.background = background;
    if (!m_Full && top().kind == TOpenPart::EKind::Table) {
        const TRichTextCost cost = costOf([background](THtmlWriter &writer) {
            writeRowStart(writer, background);
            writeRowEnd(writer);
        });
        TGrid &grid = top().grid;
        // The growth is tried on a copy and stored only on success. gridsFit() has to be asked
        // before fits(), because fits() charges the limits when it agrees.
        TGrid grown = grid;
        ++grown.rows;
        grown.columnsOfRow = 0;
        // A row the grids have no room for stands as its cells' texts, as a
        // cell beyond them does.
        if (gridsFit(grid, grown) && fits(cost.length, cost.tags, cost.attributes)) {
            grid = grown;
            part.kind = TOpenPart::EKind::Row;
        }
    }
    m_Open.push_back(std::move(part));
}

// Whether the grids of all tables stay within their cells with the grid of
// an open table grown so.
bool TRichTextBuilder::gridsFit(const TGrid &grid, const TGrid &grown) const
{
    // The loop adds the open tables with their old grids, so only the difference is added here.
    // With 10 closed cells and one open table growing from 4 to 6, the sum is 10 + 2 + 4 = 16.
    int cells = m_ClosedTableCells + grown.cells() - grid.cells();
    for (const TOpenPart &open : m_Open)
        cells += open.kind == TOpenPart::EKind::Table ? open.grid.cells() : 0;
    return cells <= RichTextLimits::MaxTableCells;
}

void TRichTextBuilder::openCell(const TRichTextCellFormat &format)
{
    TOpenPart part;
    part.kind = TOpenPart::EKind::Flat;
    if (!m_Full && top().kind == TOpenPart::EKind::Row) {
        part.cell.format = format;
        TRichTextCellFormat &kept = part.cell.format;
        // A span outside its range falls back to 1 instead of the nearest limit.
        const auto span = [](int value) {
            return value >= 1 && value <= RichTextLimits::MaxCellSpan ? value : 1;
        };
        kept.columnSpan = span(format.columnSpan);
        kept.rowSpan = span(format.rowSpan);
        kept.width = boundedLength(format.width);
        for (std::optional<int> &padding : kept.padding) {
            if (padding)
                *padding = std::clamp(*padding, 0, RichTextLimits::MaxSpacing);
        }
        const TRichTextCost cost = costOf([&kept](THtmlWriter &writer) {
            writeCellStart(writer, kept);
            writeCellEnd(writer, kept);
        });
        // The grid of the table the cell opens in, grown by the cell.
        TGrid &grid = m_Open[m_Open.size() - 2].grid;
        TGrid grown = grid;
        grown.columnsOfRow += kept.columnSpan;
        grown.columns = std::max(grown.columns, grown.columnsOfRow);
        // Rows already include the current one: a cell with a row span of 3 in the second row
        // reaches down to row 2 - 1 + 3 = 4.
        grown.spannedRows = std::max(grown.spannedRows, grown.rows - 1 + kept.rowSpan);
        if (gridsFit(grid, grown) && fits(cost.length, cost.tags, cost.attributes)) {
            grid = grown;
            part.kind = TOpenPart::EKind::Cell;
        }
    }
    // A cell that stands as text keeps its text apart from the one before.
    if (part.kind == TOpenPart::EKind::Flat && !m_Full)
        addText(QStringLiteral(" "));
    m_Open.push_back(std::move(part));
}

void TRichTextBuilder::closeCell()
{
    // Flat parts do not record what they stood for, so each closing method accepts them. A close
    // that does not match the top part is ignored.
    if (m_Open.size() < 2 || (top().kind != TOpenPart::EKind::Cell && top().kind != TOpenPart::EKind::Flat))
        return;
    // The cell's last block must be ended, and dropped if blank, while the cell is still on the
    // stack and so the container.
    closeParagraph();
    TOpenPart part = std::move(m_Open.back());
    m_Open.pop_back();
    // A cell opens only on a row, so that row is now on top.
    if (part.kind == TOpenPart::EKind::Cell)
        top().row.cells.push_back(std::move(part.cell));
}

void TRichTextBuilder::closeRow()
{
    if (m_Open.size() < 2 || (top().kind != TOpenPart::EKind::Row && top().kind != TOpenPart::EKind::Flat))
        return;
    TOpenPart part = std::move(m_Open.back());
    m_Open.pop_back();
    if (part.kind == TOpenPart::EKind::Row)
        top().table.rows.push_back(std::move(part.row));
}

void TRichTextBuilder::closeTable()
{
    if (m_Open.size() < 2 || (top().kind != TOpenPart::EKind::Table && top().kind != TOpenPart::EKind::Flat))
        return;
    TOpenPart part = std::move(m_Open.back());
    m_Open.pop_back();
    if (part.kind != TOpenPart::EKind::Table)
        return;
    --m_TableDepth;
    // The grid leaves the stack with its part, but its cells go on counting against the limit for
    // all tables.
    m_ClosedTableCells += part.grid.cells();
    // Its text outside the cells went before it.
    closeParagraph();
    // The block before must be closed by now: otherwise openParagraph() would hand out the table
    // as the place for the next runs.
    container().cell.blocks.push_back(std::move(part.table));
}

void TRichTextBuilder::appendBlocks(const std::vector<TRichTextBlock> &blocks)
{
    // The blocks are replayed through the same methods a direct caller uses, so the limits apply
    // to the combined text, and a nested table may come out flat even if it was whole in its
    // source.
    for (const TRichTextBlock &block : blocks) {
        if (m_Full)
            return;
        if (block.kind == TRichTextBlock::EKind::Table) {
            openTable(block.table);
            for (const TRichTextRow &row : block.rows) {
                openRow(row.background);
                for (const TRichTextCell &cell : row.cells) {
                    openCell(cell.format);
                    appendBlocks(cell.blocks);
                    closeCell();
                }
                closeRow();
            }
            closeTable();
            continue;
        }
        // A line starts no paragraph; its runs join whatever block is open at the time.
        const bool paragraph = block.kind != TRichTextBlock::EKind::Line;
        if (paragraph)
            startParagraph(block.kind, block.alignment);
        for (const TRichTextRun &run : block.runs) {
            // Pictures count against the limit of the text they join.
            if (run.kind == TRichTextRun::EKind::Picture)
                addPicture(run.text, run.width, run.height, run.format);
            else
                addRun(run);
        }
        if (paragraph)
            endParagraph();
    }
}

void TRichTextBuilder::append(const TRichText &text)
{
    appendBlocks(text.blocks());
}

TRichText TRichTextBuilder::finished()
{
    // Innermost parts close first, each moving into the one below. Flat parts fall to closeCell(),
    // which accepts them, so every pass removes one part and the loop ends.
    while (m_Open.size() > 1) {
        switch (top().kind) {
        case TOpenPart::EKind::Row:
            closeRow();
            break;
        case TOpenPart::EKind::Table:
            closeTable();
            break;
        default:
            closeCell();
            break;
        }
    }
    closeParagraph();
    TRichText text(std::move(m_Open.front().cell.blocks));
    // A vector that was moved from has no specified content, so it is emptied explicitly. The
    // counts are not reset, so isEmpty() still tells whether something was added.
    m_Open.front().cell.blocks.clear();
    return text;
}

} // namespace dravo::shared
