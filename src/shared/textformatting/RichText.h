#pragma once

#include <QRgb>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dravo::shared {

// How much rich text the client shows of a text and how large it may make
// what it shows: what a news page, an event or an object's details use, and
// what the text view lays out in a few milliseconds whatever the markup was.
struct RichTextLimits {
    static constexpr int MaxTableDepth = 2;
    // The markup written, and the characters of markup read.
    static constexpr int MaxLength = 16384;
    static constexpr int MaxReadLength = 2 * MaxLength;
    // The tags and attributes of the markup read, and of the markup written,
    // which is thus read again whole. The HTML parser's work grows with the
    // square of the elements open at once and of the attributes of an
    // element; within these it stays a few milliseconds.
    static constexpr int MaxTags = 1024;
    static constexpr int MaxAttributes = 1024;
    // The cells of all tables' grids, spans counted as the cells they take:
    // the text view takes some 40 microseconds a cell.
    static constexpr int MaxTableCells = 256;
    static constexpr int MaxCellSpan = 16;
    static constexpr int MaxPictures = 32;
    // Pixels.
    static constexpr int MaxWidth = 1000;
    static constexpr int MaxPictureSize = 256;
    static constexpr int MaxTableBorder = 4;
    static constexpr int MaxSpacing = 16;
    static constexpr int MaxLinkLength = 2048;
    static constexpr int MaxPicturePathLength = 256;
    // How deep the written markup nests: a table, its row and its cell for
    // each level of tables, then a paragraph and a run's link, colour, bold,
    // italic and underline.
    static constexpr int MaxElementDepth = 3 * MaxTableDepth + 6;
};

enum class ERichTextAlignment { Left, Center, Right };

// How the characters of a run look.
struct TRichTextFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QRgb> color;
    // An http or https URL; empty outside a link.
    QString link;

    bool operator==(const TRichTextFormat &other) const
    {
        return bold == other.bold && italic == other.italic && underline == other.underline &&
            color == other.color && link == other.link;
    }
    bool operator!=(const TRichTextFormat &other) const { return !(*this == other); }
};

// Characters of one format, a line break or a picture of the client's resources.
struct TRichTextRun {
    enum class EKind { Text, LineBreak, Picture };
    EKind kind = EKind::Text;
    TRichTextFormat format;
    // The characters; for a picture, its path in the resources, from the root.
    QString text;
    // A picture's size; 0 for the picture's own.
    int width = 0;
    int height = 0;
};

// A width in pixels or in percent of what holds it; 0 for none.
struct TRichTextLength {
    int value = 0;
    bool percent = false;

    bool operator==(const TRichTextLength &other) const
    {
        return value == other.value && percent == other.percent;
    }
};

struct TRichTextTableFormat {
    int border = 0;
    // The text view's own without a value.
    std::optional<int> cellPadding;
    std::optional<int> cellSpacing;
    TRichTextLength width;
    std::optional<QRgb> background;
};

struct TRichTextCellFormat {
    bool header = false;
    int columnSpan = 1;
    int rowSpan = 1;
    TRichTextLength width;
    std::optional<ERichTextAlignment> alignment;
    std::optional<QRgb> background;
    // Top, right, bottom, left; the text view's own without a value.
    std::optional<int> padding[4];
};

struct TRichTextCell;

struct TRichTextRow {
    std::optional<QRgb> background;
    std::vector<TRichTextCell> cells;
};

// A paragraph (with the spacing of one, or a division without) or a table;
// a line is text between blocks, shown where it stood.
struct TRichTextBlock {
    enum class EKind { Line, Paragraph, Division, Table };
    EKind kind = EKind::Line;
    ERichTextAlignment alignment = ERichTextAlignment::Left;
    std::vector<TRichTextRun> runs;
    TRichTextTableFormat table;
    std::vector<TRichTextRow> rows;
};

struct TRichTextCell {
    TRichTextCellFormat format;
    std::vector<TRichTextBlock> blocks;
};

// Every part alike, as a text read back from what it writes must be.
bool operator==(const TRichTextRun &a, const TRichTextRun &b);
bool operator==(const TRichTextTableFormat &a, const TRichTextTableFormat &b);
bool operator==(const TRichTextCellFormat &a, const TRichTextCellFormat &b);
bool operator==(const TRichTextRow &a, const TRichTextRow &b);
bool operator==(const TRichTextCell &a, const TRichTextCell &b);
bool operator==(const TRichTextBlock &a, const TRichTextBlock &b);

// A rich text as the client shows it, within RichTextLimits; the HTML the
// text views read is written from it alone. Copies share the blocks.
class TRichText {
public:
    TRichText();

    bool isEmpty() const { return m_pBlocks->empty(); }
    const std::vector<TRichTextBlock> &blocks() const { return *m_pBlocks; }
    QString html() const;

    bool operator==(const TRichText &other) const { return blocks() == other.blocks(); }
    bool operator!=(const TRichText &other) const { return !(*this == other); }

private:
    friend class TRichTextBuilder;
    explicit TRichText(std::vector<TRichTextBlock> blocks);

    std::shared_ptr<const std::vector<TRichTextBlock>> m_pBlocks;
};

// Makes a rich text piece by piece, and ends it, every open part closed,
// where it would grow beyond RichTextLimits::MaxLength: what is added then is
// left out. A part beyond the other limits is left out as markup, its text
// kept: a paragraph's stands as a line, a run's without its format, a line
// break as a blank. A table deeper than MaxTableDepth, or beyond the limits,
// stands in its cell as its cells' texts, apart by blanks. Text of a table
// outside its cells stands before the table, as a browser shows it.
class TRichTextBuilder {
public:
    TRichTextBuilder();
    ~TRichTextBuilder();

    bool isFull() const { return m_Full; }
    bool isEmpty() const;

    // Text after a paragraph's start goes into the paragraph until its end;
    // text after its end goes into a new paragraph of the one around it, or
    // stands as a line outside any.
    void startParagraph(TRichTextBlock::EKind kind, std::optional<ERichTextAlignment> alignment = {});
    void endParagraph();
    void addText(const QString &text, const TRichTextFormat &format = {});
    void addLineBreak(const TRichTextFormat &format = {});
    // The path of a picture of the client's resources; a size of 0 is the picture's own.
    void addPicture(const QString &path, int width, int height, const TRichTextFormat &format = {});
    void openTable(const TRichTextTableFormat &format);
    void openRow(std::optional<QRgb> background = {});
    void openCell(const TRichTextCellFormat &format);
    void closeCell();
    void closeRow();
    void closeTable();
    // Each part of the text, as if added here one by one.
    void append(const TRichText &text);

    TRichText finished();

private:
    struct TOpenPart;
    struct TGrid;

    TOpenPart &top();
    // The document or cell that text goes into now: the nearest one open,
    // below the tables and rows open in it.
    TOpenPart &container();
    TRichTextBlock *openParagraph();
    void closeParagraph();
    void addRun(TRichTextRun run);
    // Whether a part of the cost fits, which it then takes: beyond the length
    // the text ends.
    bool fits(int length, int tags, int attributes);
    bool gridsFit(const TGrid &grid, const TGrid &grown) const;
    void appendBlocks(const std::vector<TRichTextBlock> &blocks);

    std::vector<TRichTextBlock> m_Blocks;
    std::vector<TOpenPart> m_Open;
    int m_Length = 0;
    int m_Tags = 0;
    int m_Attributes = 0;
    int m_TableDepth = 0;
    int m_ClosedTableCells = 0;
    int m_Pictures = 0;
    bool m_Full = false;
};

// Markup of the game server or of a web service, read by libxml2's HTML
// parser, which reads any input to its end, and taken into a rich text: paragraphs, line breaks,
// bold, italic, underlined and coloured text, http and https links, tables
// and pictures named "qrc:/..." or ":/...". Nothing else of it is kept; no
// number of it goes beyond its limit. Markup beyond MaxReadLength is not
// read; of markup beyond MaxTags or MaxAttributes only the text is read.
// However deep it nests, and whatever characters it holds, its text is read.
TRichText richTextOfHtml(const QString &html);

} // namespace dravo::shared
