#include "shared/textformatting/RichTextResources.h"

#include <QHash>
#include <QSet>
#include <QStringList>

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
    // What a style or script element holds, up to its end tag.
    QString rawContent;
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
            token.rawContent = readRawContent(token.name);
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

    QString readRawContent(const QString &name)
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
        const int stop = end < 0 ? m_Html.size() : end;
        const QString content = m_Html.mid(m_Position, stop - m_Position);
        m_Position = stop;
        if (end >= 0) {
            m_Position += endTag.size();
            skipPast(QLatin1Char('>'));
        }
        return content;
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
// spell one, an escape or the end of the style element.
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

QString withoutCssComments(const QString &css)
{
    QString text = css;
    int start = 0;
    while ((start = text.indexOf(QLatin1String("/*"), start)) >= 0) {
        const int end = text.indexOf(QLatin1String("*/"), start + 2);
        text.remove(start, end < 0 ? text.size() - start : end + 2 - start);
    }
    return text;
}

// The rules of a style element with their harmless declarations; at-rules
// (imports, fonts, media) are left out whole.
QString filteredStyleSheet(const QString &css)
{
    const QString text = withoutCssComments(css);
    QStringList rules;
    int position = 0;
    while (position < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), position);
        const int semicolon = text.indexOf(QLatin1Char(';'), position);
        const QString prelude = text.mid(position, (open < 0 ? text.size() : open) - position).trimmed();
        if (prelude.startsWith(QLatin1Char('@')) && semicolon >= 0 && (open < 0 || semicolon < open)) {
            position = semicolon + 1;
            continue;
        }
        if (open < 0)
            break;
        int close = open + 1;
        for (int depth = 1; close < text.size() && depth > 0; ++close) {
            if (text.at(close) == QLatin1Char('{'))
                ++depth;
            else if (text.at(close) == QLatin1Char('}'))
                --depth;
        }
        const QString block = text.mid(open + 1, close - open - 2);
        position = close;
        const QString selector = prelude.simplified();
        if (selector.isEmpty() || selector.startsWith(QLatin1Char('@')) ||
            selector.contains(QLatin1Char('<')) || selector.contains(QLatin1Char('\\')) ||
            block.contains(QLatin1Char('{')))
            continue;
        const QString declarations = filteredDeclarations(block);
        if (!declarations.isEmpty())
            rules << selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");
    }
    return rules.join(QLatin1Char('\n'));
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
        for (const char *name : { "b", "big", "blockquote", "br", "center", "cite", "code", "dd", "dfn",
                 "div", "dl", "dt", "em", "h1", "h2", "h3", "h4", "h5", "h6", "i", "kbd", "li", "nobr", "p",
                 "pre", "s", "samp", "small", "span", "strong", "sub", "sup", "tbody", "thead", "tfoot", "tt",
                 "u", "var", "style" })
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

// Left out with everything they hold.
bool isDroppedWithContent(const QString &name)
{
    static const QSet<QString> names = nameSet({ "script", "title", "textarea", "xmp", "iframe", "object",
        "applet", "frameset", "noframes", "noscript", "template", "svg", "math", "select" });
    return names.contains(name);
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
        written.insert(attribute.name);
        tag += QLatin1Char(' ') + attribute.name;
        if (attribute.hasValue)
            tag += QStringLiteral("=\"") + escapedAttributeValue(value) + QLatin1Char('"');
    }
    if (picture && !written.contains(QStringLiteral("src")))
        return std::nullopt;
    return tag + QLatin1Char('>');
}

} // namespace

QString richTextWithoutRemoteResources(const QString &html)
{
    THtmlTokenizer tokenizer(html);
    QString kept;
    kept.reserve(html.size());
    // While an element is left out with its content: its name and depth.
    QString skipped;
    int skippedDepth = 0;
    while (const std::optional<TToken> token = tokenizer.next()) {
        const bool start = token->kind == TToken::EKind::StartTag;
        if (skippedDepth > 0) {
            if (token->name == skipped && start && !token->selfClosing)
                ++skippedDepth;
            else if (token->name == skipped && token->kind == TToken::EKind::EndTag)
                --skippedDepth;
            continue;
        }
        if (token->kind == TToken::EKind::Text) {
            kept += escapedText(token->text);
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
        if (!start) {
            if (!voidElements().contains(token->name))
                kept += QStringLiteral("</") + token->name + QLatin1Char('>');
            continue;
        }
        if (token->name == QLatin1String("style")) {
            const QString sheet = filteredStyleSheet(token->rawContent);
            if (!sheet.isEmpty())
                kept += QStringLiteral("<style>") + sheet + QStringLiteral("</style>");
            continue;
        }
        if (const std::optional<QString> tag = keptStartTag(*token, *element))
            kept += *tag;
    }
    return kept;
}

} // namespace dravo::shared
