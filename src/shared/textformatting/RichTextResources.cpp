#include "shared/textformatting/RichTextResources.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace dravo::shared {
namespace {

// The markup is read into tags and texts, and only what is kept below is
// written back, in a form of our own: what the text view then reads is what
// was checked here, whatever the service's markup looked like.

struct TAttribute {
    QString name;
    QString value;
    bool hasValue = false;
};

struct TToken {
    enum class EKind { Text, StartTag, EndTag };
    EKind kind = EKind::Text;
    // Lower case.
    QString name;
    // A text as written, its references undecoded.
    QString text;
    std::vector<TAttribute> attributes;
    bool selfClosing = false;
};

QChar charAt(const QString &text, int position)
{
    return position < text.size() ? text.at(position) : QChar();
}

QSet<QString> nameSet(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *name : names)
        set.insert(QString::fromLatin1(name));
    return set;
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
        (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Elements whose content is text up to their own end tag, never markup.
bool hasRawContent(const QString &name)
{
    static const QSet<QString> names = nameSet({ "style", "script", "title", "textarea", "xmp" });
    return names.contains(name);
}

const QSet<QString> &voidElements()
{
    static const QSet<QString> names = nameSet(
        { "br", "hr", "img", "meta", "link", "base", "input", "area", "col", "param", "embed", "source" });
    return names;
}

class THtmlTokenizer {
public:
    explicit THtmlTokenizer(const QString &html)
        : m_Html(html)
    {
    }

    std::optional<TToken> next()
    {
        while (m_Position < m_Html.size()) {
            if (m_Html.at(m_Position) != QLatin1Char('<') || !startsMarkup())
                return readText();
            if (std::optional<TToken> tag = readMarkup())
                return tag;
        }
        return std::nullopt;
    }

private:
    QChar at(int position) const { return charAt(m_Html, position); }

    bool startsMarkup() const
    {
        const QChar following = at(m_Position + 1);
        return isAsciiLetter(following) || following == QLatin1Char('/') || following == QLatin1Char('!') ||
            following == QLatin1Char('?');
    }

    TToken readText()
    {
        const int start = m_Position++;
        while (m_Position < m_Html.size() && !(m_Html.at(m_Position) == QLatin1Char('<') && startsMarkup()))
            ++m_Position;
        TToken token;
        token.text = m_Html.mid(start, m_Position - start);
        return token;
    }

    // A tag, or nothing for a comment, a declaration or a stray "</".
    std::optional<TToken> readMarkup()
    {
        const QChar kind = at(m_Position + 1);
        if (kind == QLatin1Char('!') || kind == QLatin1Char('?')) {
            const bool comment = m_Html.midRef(m_Position, 4) == QLatin1String("<!--");
            const int end = comment ? m_Html.indexOf(QLatin1String("-->"), m_Position + 4)
                                    : m_Html.indexOf(QLatin1Char('>'), m_Position);
            m_Position = end < 0 ? m_Html.size() : end + (comment ? 3 : 1);
            return std::nullopt;
        }
        if (kind == QLatin1Char('/')) {
            m_Position += 2;
            TToken token;
            token.kind = TToken::EKind::EndTag;
            token.name = readName();
            skipPast(QLatin1Char('>'));
            if (token.name.isEmpty())
                return std::nullopt;
            return token;
        }
        ++m_Position;
        TToken token;
        token.kind = TToken::EKind::StartTag;
        token.name = readName();
        if (!readAttributes(token))
            return std::nullopt;
        if (hasRawContent(token.name) && !token.selfClosing)
            skipRawContent(token.name);
        return token;
    }

    QString readName()
    {
        const int start = m_Position;
        while (m_Position < m_Html.size()) {
            const QChar c = m_Html.at(m_Position);
            if (c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('>'))
                break;
            ++m_Position;
        }
        return m_Html.mid(start, m_Position - start).toLower();
    }

    void skipPast(QChar c)
    {
        const int end = m_Html.indexOf(c, m_Position);
        m_Position = end < 0 ? m_Html.size() : end + 1;
    }

    void skipSpace()
    {
        while (m_Position < m_Html.size() && m_Html.at(m_Position).isSpace())
            ++m_Position;
    }

    // False for a tag that the markup leaves unclosed: it is dropped.
    bool readAttributes(TToken &token)
    {
        while (true) {
            skipSpace();
            if (m_Position >= m_Html.size())
                return false;
            const QChar c = m_Html.at(m_Position);
            if (c == QLatin1Char('>')) {
                ++m_Position;
                return true;
            }
            if (c == QLatin1Char('/')) {
                ++m_Position;
                token.selfClosing = at(m_Position) == QLatin1Char('>');
                continue;
            }
            TAttribute attribute;
            const int start = m_Position++;
            while (m_Position < m_Html.size()) {
                const QChar n = m_Html.at(m_Position);
                if (n.isSpace() || n == QLatin1Char('/') || n == QLatin1Char('>') || n == QLatin1Char('='))
                    break;
                ++m_Position;
            }
            attribute.name = m_Html.mid(start, m_Position - start).toLower();
            skipSpace();
            if (at(m_Position) == QLatin1Char('=')) {
                ++m_Position;
                skipSpace();
                attribute.hasValue = true;
                attribute.value = readAttributeValue();
            }
            token.attributes.push_back(attribute);
        }
    }

    QString readAttributeValue()
    {
        const QChar quote = at(m_Position);
        if (quote == QLatin1Char('"') || quote == QLatin1Char('\'')) {
            const int end = m_Html.indexOf(quote, m_Position + 1);
            const int stop = end < 0 ? m_Html.size() : end;
            const QString value = m_Html.mid(m_Position + 1, stop - m_Position - 1);
            m_Position = end < 0 ? m_Html.size() : end + 1;
            return value;
        }
        const int start = m_Position;
        while (m_Position < m_Html.size() && !m_Html.at(m_Position).isSpace() &&
            m_Html.at(m_Position) != QLatin1Char('>'))
            ++m_Position;
        return m_Html.mid(start, m_Position - start);
    }

    // Past what a style or script element holds and its end tag: none of it
    // is kept.
    void skipRawContent(const QString &name)
    {
        const QString endTag = QStringLiteral("</") + name;
        int end = m_Position;
        while ((end = m_Html.indexOf(endTag, end, Qt::CaseInsensitive)) >= 0) {
            const QChar following = at(end + endTag.size());
            if (following.isNull() || following.isSpace() || following == QLatin1Char('>') ||
                following == QLatin1Char('/'))
                break;
            end += endTag.size();
        }
        m_Position = end < 0 ? m_Html.size() : end + endTag.size();
        if (end >= 0)
            skipPast(QLatin1Char('>'));
    }

    const QString &m_Html;
    int m_Position = 0;
};

// Character references as the text view decodes them in attribute values;
// a name not listed here stays as it stands, and a URL holding one is refused.
QString decodedAttributeValue(const QString &value)
{
    constexpr int LongestReference = 12;
    static const QHash<QString, QChar> named { { QStringLiteral("amp"), QLatin1Char('&') },
        { QStringLiteral("lt"), QLatin1Char('<') }, { QStringLiteral("gt"), QLatin1Char('>') },
        { QStringLiteral("quot"), QLatin1Char('"') }, { QStringLiteral("apos"), QLatin1Char('\'') },
        { QStringLiteral("nbsp"), QChar(0xa0) } };
    QString decoded;
    decoded.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const int end = value.at(i) == QLatin1Char('&') ? value.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0 || end - i > LongestReference) {
            decoded += value.at(i);
            continue;
        }
        const QString reference = value.mid(i + 1, end - i - 1);
        bool isNumber = false;
        uint code = 0;
        if (reference.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            code = reference.midRef(2).toUInt(&isNumber, 16);
        else if (reference.startsWith(QLatin1Char('#')))
            code = reference.midRef(1).toUInt(&isNumber, 10);
        if (isNumber && code > 0 && code <= 0x10ffff) {
            decoded += QString::fromUcs4(&code, 1);
        } else if (named.contains(reference)) {
            decoded += named.value(reference);
        } else {
            decoded += value.at(i);
            continue;
        }
        i = end;
    }
    return decoded;
}

QString escapedAttributeValue(const QString &value)
{
    QString escaped = value.toHtmlEscaped();
    escaped.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return escaped;
}

// A text's "<" and ">" as characters, and a bare "&" too; well-formed
// character references stay for the text view to decode.
QString escapedText(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('<')) {
            escaped += QLatin1String("&lt;");
        } else if (c == QLatin1Char('>')) {
            escaped += QLatin1String("&gt;");
        } else if (c == QLatin1Char('&')) {
            int end = i + 1;
            if (charAt(text, end) == QLatin1Char('#'))
                ++end;
            while (end < text.size() && text.at(end).isLetterOrNumber() && text.at(end).unicode() < 128)
                ++end;
            const bool reference = end > i + 1 && charAt(text, end) == QLatin1Char(';');
            escaped += reference ? QStringLiteral("&") : QStringLiteral("&amp;");
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Only properties that cannot name a resource, and no value that could
// spell one, an escape or markup.
bool isHarmlessDeclaration(const QString &property, const QString &value)
{
    static const QSet<QString> properties = nameSet({ "color", "background-color", "font", "font-family",
        "font-size", "font-style", "font-weight", "font-variant", "text-decoration", "text-align",
        "text-indent", "text-transform", "vertical-align", "white-space", "line-height", "letter-spacing",
        "word-spacing", "margin", "margin-top", "margin-right", "margin-bottom", "margin-left", "padding",
        "padding-top", "padding-right", "padding-bottom", "padding-left", "width", "height", "border",
        "border-width", "border-style", "border-color", "border-collapse", "border-top", "border-right",
        "border-bottom", "border-left", "list-style-type", "float", "direction", "page-break-before",
        "page-break-after", "-qt-block-indent", "-qt-list-indent", "-qt-paragraph-type" });
    if (!properties.contains(property))
        return false;
    const QString lower = value.toLower();
    for (const char *forbidden : { "url", "\\", "@", "<", ">", "{", "}", "/*", "expression" }) {
        if (lower.contains(QLatin1String(forbidden)))
            return false;
    }
    return !value.trimmed().isEmpty();
}

// Splits at the separator where it stands outside quotes and brackets.
QStringList splitOutside(const QString &text, QChar separator)
{
    QStringList parts;
    QChar quote;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            depth = qMax(0, depth - 1);
        } else if (c == separator && depth == 0) {
            parts << text.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << text.mid(start);
    return parts;
}

QString filteredDeclarations(const QString &declarations)
{
    QStringList kept;
    for (const QString &declaration : splitOutside(declarations, QLatin1Char(';'))) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).trimmed();
        if (isHarmlessDeclaration(property, value))
            kept << property + QStringLiteral(": ") + value;
    }
    return kept.join(QStringLiteral("; "));
}

// A picture of the program's resources: ":/...", "qrc:/..." or a path that
// the text view takes from the resources its QML file comes from.
bool isResourcePicture(const QString &source)
{
    for (const QChar c : source) {
        if (c.unicode() <= 0x20 || c == QLatin1Char('\\') || c == QLatin1Char('&'))
            return false;
    }
    QStringRef path(&source);
    if (path.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
        path = path.mid(4);
    else if (path.startsWith(QLatin1Char(':')))
        path = path.mid(1);
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//")) &&
        !path.contains(QLatin1Char(':'));
}

// The elements a news text or an event description may use, each with the
// attributes it keeps beside "style", "class", "align" and "dir".
const QHash<QString, QSet<QString>> &allowedElements()
{
    static const QHash<QString, QSet<QString>> elements = [] {
        QHash<QString, QSet<QString>> table;
        for (const char *name :
            { "b", "big", "blockquote", "br", "center", "cite", "code", "dd", "dfn", "div", "dl", "dt", "em",
                "h1", "h2", "h3", "h4", "h5", "h6", "i", "kbd", "li", "nobr", "p", "pre", "s", "samp",
                "small", "span", "strong", "sub", "sup", "tbody", "thead", "tfoot", "tt", "u", "var" })
            table.insert(QString::fromLatin1(name), {});
        const QSet<QString> cell =
            nameSet({ "width", "height", "bgcolor", "colspan", "rowspan", "valign", "nowrap" });
        table.insert(QStringLiteral("a"), nameSet({ "href", "name" }));
        table.insert(QStringLiteral("font"), nameSet({ "color", "size", "face" }));
        table.insert(QStringLiteral("img"), nameSet({ "src", "width", "height" }));
        table.insert(QStringLiteral("table"),
            nameSet({ "border", "bgcolor", "cellspacing", "cellpadding", "width", "height" }));
        table.insert(QStringLiteral("tr"), nameSet({ "bgcolor", "valign" }));
        table.insert(QStringLiteral("td"), cell);
        table.insert(QStringLiteral("th"), cell);
        table.insert(QStringLiteral("ol"), nameSet({ "type", "start" }));
        table.insert(QStringLiteral("ul"), nameSet({ "type" }));
        table.insert(QStringLiteral("hr"), nameSet({ "width" }));
        return table;
    }();
    return elements;
}

// Left out with everything they hold. A style sheet of the service could
// import one from anywhere, this machine's files included, which the text
// view reads whole; none of our texts needs one.
bool isDroppedWithContent(const QString &name)
{
    static const QSet<QString> names = nameSet({ "style", "script", "title", "textarea", "xmp", "iframe",
        "object", "applet", "frameset", "noframes", "noscript", "template", "svg", "math", "select" });
    return names.contains(name);
}

// A cell's span makes the text view lay out as many columns or rows, held or not.
bool isBoundedSpan(const QString &value)
{
    bool isNumber = false;
    const int span = value.trimmed().toInt(&isNumber);
    return isNumber && span >= 1 && span <= RichTextLimits::MaxCellSpan;
}

// The start tag as it is kept; nothing for a picture from elsewhere.
std::optional<QString> keptStartTag(const TToken &token, const QSet<QString> &attributes)
{
    static const QSet<QString> everywhere = nameSet({ "style", "class", "align", "dir" });
    const bool picture = token.name == QLatin1String("img");
    QString tag = QLatin1Char('<') + token.name;
    QSet<QString> written;
    for (const TAttribute &attribute : token.attributes) {
        const bool source = picture && attribute.name == QLatin1String("src");
        QString value = decodedAttributeValue(attribute.value);
        if (source)
            value = value.trimmed();
        // A second source could be the one the text view takes.
        if (source && (!isResourcePicture(value) || written.contains(attribute.name)))
            return std::nullopt;
        if ((!everywhere.contains(attribute.name) && !attributes.contains(attribute.name)) ||
            written.contains(attribute.name))
            continue;
        if (attribute.name == QLatin1String("style")) {
            value = filteredDeclarations(value);
            if (value.isEmpty())
                continue;
        }
        if ((attribute.name == QLatin1String("colspan") || attribute.name == QLatin1String("rowspan")) &&
            !isBoundedSpan(value))
            continue;
        written.insert(attribute.name);
        tag += QLatin1Char(' ') + attribute.name;
        if (attribute.hasValue)
            tag += QStringLiteral("=\"") + escapedAttributeValue(value) + QLatin1Char('"');
    }
    if (picture && !written.contains(QStringLiteral("src")))
        return std::nullopt;
    return tag + QLatin1Char('>');
}

bool isTable(const QString &name)
{
    return name == QLatin1String("table");
}

bool isCell(const QString &name)
{
    return name == QLatin1String("td") || name == QLatin1String("th");
}

bool isRowGroup(const QString &name)
{
    return name == QLatin1String("thead") || name == QLatin1String("tbody") || name == QLatin1String("tfoot");
}

// The parts of a table that stand only in their own parent.
bool isTablePart(const QString &name)
{
    return isCell(name) || isRowGroup(name) || name == QLatin1String("tr");
}

// Whether the start of an element ends the open one before it, as the text
// view reads it: a paragraph ends at the next block, a cell at the next cell
// or row. Written out, the end keeps the paragraphs of a long text from
// counting as nested ones.
bool endsOpenElement(const QString &open, const QString &next)
{
    static const QSet<QString> blocks =
        nameSet({ "p", "div", "table", "ul", "ol", "dl", "dt", "dd", "li", "h1", "h2", "h3", "h4", "h5", "h6",
            "blockquote", "pre", "center", "tr", "td", "th", "thead", "tbody", "tfoot" });
    if (open == QLatin1String("p"))
        return blocks.contains(next);
    if (open == QLatin1String("li"))
        return next == QLatin1String("li");
    if (open == QLatin1String("dt") || open == QLatin1String("dd"))
        return next == QLatin1String("dt") || next == QLatin1String("dd");
    if (isCell(open))
        return isTablePart(next);
    if (open == QLatin1String("tr"))
        return next == QLatin1String("tr") || isRowGroup(next);
    return isRowGroup(open) && isRowGroup(next);
}

// Whether a table part may open inside the element: a row in its table or
// row group, a cell in its row, a row group in its table.
bool holdsTablePart(const QString &parent, const QString &part)
{
    if (isCell(part))
        return parent == QLatin1String("tr");
    if (part == QLatin1String("tr"))
        return isTable(parent) || isRowGroup(parent);
    return isTable(parent);
}

// The columns and rows a cell takes, as far as they are kept.
struct TCellSpan {
    int columns = 1;
    int rows = 1;
};

TCellSpan cellSpan(const TToken &token)
{
    TCellSpan span;
    for (const TAttribute &attribute : token.attributes) {
        const QString value = decodedAttributeValue(attribute.value);
        if (!isBoundedSpan(value))
            continue;
        if (attribute.name == QLatin1String("colspan"))
            span.columns = value.trimmed().toInt();
        else if (attribute.name == QLatin1String("rowspan"))
            span.rows = value.trimmed().toInt();
    }
    return span;
}

// What is kept, written as well-formed markup that the text view lays out
// in a time it can afford. Its layout of nested tables about doubles with
// each level; a table costs it the cells of its whole grid, a list the
// square of its items, a picture more than a page of text; and any long
// markup costs it seconds on the interface's thread. So tables nest at most
// MaxTableDepth deep, a deeper one's cells standing in its cell as text;
// elements nest at most MaxElementDepth deep, a deeper one's text standing
// in it; list items and pictures beyond their number are left out, an item's
// text kept; and the markup ends, its elements closed, where it would grow
// longer than MaxLength or its tables' grids larger than MaxTableCells.
class TKeptMarkup {
public:
    bool isFull() const { return m_Full; }

    void addText(const QString &text)
    {
        if (m_Full || text.isEmpty())
            return;
        const int room = RichTextLimits::MaxLength - m_Markup.size() - m_ClosingLength;
        QString escaped = escapedText(text.left(room));
        if (escaped.size() > room || text.size() > room) {
            m_Full = true;
            escaped.truncate(room);
            // Not half a character reference, nor half a character.
            const int reference = escaped.lastIndexOf(QLatin1Char('&'));
            if (reference >= 0 && escaped.indexOf(QLatin1Char(';'), reference) < 0)
                escaped.truncate(reference);
            if (!escaped.isEmpty() && escaped.at(escaped.size() - 1).isHighSurrogate())
                escaped.chop(1);
        }
        m_Markup += escaped;
    }

    void addVoidElement(const QString &name, const QString &tag)
    {
        if (name == QLatin1String("img") && ++m_Pictures > RichTextLimits::MaxPictures)
            return;
        if (fits(tag.size()))
            m_Markup += tag;
    }

    void open(const QString &name, const QString &tag, TCellSpan span = {})
    {
        while (!m_Open.empty() && endsOpenElement(m_Open.back().name, name))
            closeTop();
        if (m_Open.size() >= RichTextLimits::MaxElementDepth)
            return dropTag(name);
        if (isTablePart(name) &&
            (m_Open.empty() || !m_Open.back().written || !holdsTablePart(m_Open.back().name, name)))
            return dropTag(name);
        if (name == QLatin1String("li") && ++m_ListItems > RichTextLimits::MaxListItems)
            return dropTag(name);
        const int closingLength = name.size() + 3;
        const bool written = !(isTable(name) && m_TableDepth >= RichTextLimits::MaxTableDepth);
        if (written) {
            if (!fits(tag.size() + closingLength) || !gridFits(name, span))
                return;
            m_Markup += tag;
            m_ClosingLength += closingLength;
            m_TableDepth += isTable(name) ? 1 : 0;
        }
        m_Open.push_back({ name, written, {} });
    }

    // An end tag closes its element and every one opened in it; it never
    // reaches past a cell or a table that does not end with it.
    void close(const QString &name)
    {
        const bool tableEnd = isTable(name) || isTablePart(name);
        for (std::size_t i = m_Open.size(); i-- > 0;) {
            const QString &open = m_Open[i].name;
            if (open == name) {
                while (m_Open.size() > i)
                    closeTop();
                return;
            }
            if (isTable(open) || (!tableEnd && isCell(open)))
                return;
        }
    }

    QString finished()
    {
        while (!m_Open.empty())
            closeTop();
        return m_Markup;
    }

private:
    // The grid a table's rows and cells make so far.
    struct TGrid {
        int rows = 0;
        // The rows that the cells' spans reach down to.
        int spannedRows = 0;
        int columnsOfRow = 0;
        int columns = 0;

        int cells() const { return qMax(rows, spannedRows) * columns; }
    };

    struct TOpenElement {
        QString name;
        // False for a table that stands flattened in its cell.
        bool written = true;
        TGrid grid;
    };

    bool fits(int length)
    {
        m_Full = m_Full || m_Markup.size() + m_ClosingLength + length > RichTextLimits::MaxLength;
        return !m_Full;
    }

    // Grows the grid of the table a row or a cell opens in, if the grids of
    // the tables stay within their cells.
    bool gridFits(const QString &name, TCellSpan span)
    {
        if (name != QLatin1String("tr") && !isCell(name))
            return true;
        auto table = std::find_if(
            m_Open.rbegin(), m_Open.rend(), [](const TOpenElement &open) { return isTable(open.name); });
        if (table == m_Open.rend())
            return true;
        TGrid grown = table->grid;
        if (isCell(name)) {
            grown.columnsOfRow += span.columns;
            grown.columns = qMax(grown.columns, grown.columnsOfRow);
            grown.spannedRows = qMax(grown.spannedRows, grown.rows - 1 + span.rows);
        } else {
            ++grown.rows;
            grown.columnsOfRow = 0;
        }
        int cells = m_ClosedTableCells + grown.cells() - table->grid.cells();
        for (const TOpenElement &open : m_Open)
            cells += isTable(open.name) ? open.grid.cells() : 0;
        m_Full = m_Full || cells > RichTextLimits::MaxTableCells;
        if (!m_Full)
            table->grid = grown;
        return !m_Full;
    }

    // A left-out table part or item keeps the texts on either side apart.
    void dropTag(const QString &name)
    {
        if (isTablePart(name) || name == QLatin1String("li"))
            addText(QStringLiteral(" "));
    }

    void closeTop()
    {
        const TOpenElement &top = m_Open.back();
        if (top.written) {
            m_Markup += QStringLiteral("</") + top.name + QLatin1Char('>');
            m_ClosingLength -= top.name.size() + 3;
            m_TableDepth -= isTable(top.name) ? 1 : 0;
        }
        m_ClosedTableCells += top.grid.cells();
        m_Open.pop_back();
    }

    QString m_Markup;
    std::vector<TOpenElement> m_Open;
    // What the end tags of the open elements take, kept free for them.
    int m_ClosingLength = 0;
    int m_TableDepth = 0;
    int m_ClosedTableCells = 0;
    int m_ListItems = 0;
    int m_Pictures = 0;
    bool m_Full = false;
};

} // namespace

QString richTextWithoutRemoteResources(const QString &html)
{
    // What is kept is never longer than what it is read from; reading far
    // beyond it would only cost the time of markup left out.
    const QString read = html.left(RichTextLimits::MaxReadLength);
    THtmlTokenizer tokenizer(read);
    TKeptMarkup kept;
    // While an element is left out with its content: its name and depth.
    QString skipped;
    int skippedDepth = 0;
    while (!kept.isFull()) {
        const std::optional<TToken> token = tokenizer.next();
        if (!token)
            break;
        const bool start = token->kind == TToken::EKind::StartTag;
        if (skippedDepth > 0) {
            if (token->name == skipped && start && !token->selfClosing)
                ++skippedDepth;
            else if (token->name == skipped && token->kind == TToken::EKind::EndTag)
                --skippedDepth;
            continue;
        }
        if (token->kind == TToken::EKind::Text) {
            kept.addText(token->text);
            continue;
        }
        if (start && isDroppedWithContent(token->name)) {
            if (!token->selfClosing && !hasRawContent(token->name) && !voidElements().contains(token->name)) {
                skipped = token->name;
                skippedDepth = 1;
            }
            continue;
        }
        const auto element = allowedElements().constFind(token->name);
        if (element == allowedElements().constEnd())
            continue;
        const bool isVoid = voidElements().contains(token->name);
        if (!start) {
            if (!isVoid)
                kept.close(token->name);
            continue;
        }
        const std::optional<QString> tag = keptStartTag(*token, *element);
        if (!tag)
            continue;
        if (isVoid)
            kept.addVoidElement(token->name, *tag);
        else
            kept.open(token->name, *tag, isCell(token->name) ? cellSpan(*token) : TCellSpan());
    }
    return kept.finished();
}

} // namespace dravo::shared
