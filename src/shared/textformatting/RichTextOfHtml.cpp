#include "shared/textformatting/RichText.h"
#include "shared/textformatting/ShortenedText.h"

#include <QByteArray>
#include <QColor>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cstring>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dravo::shared {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where the parser reads a name after "</": it looks for the start tag of every such name among
// the elements open.
bool startsEndTagName(char c)
{
    return isAsciiLetter(c) || c == '_' || c == ':' || c == '.';
}

// The states of a tag as HTML reads it from its name on, what a character is
// to them, and the state each goes to on a character of a class: none at the
// tag's end, and whether an attribute starts there.
enum ETagState {
    TagName,
    BeforeName,
    Name,
    AfterName,
    BeforeValue,
    DoubleQuoted,
    SingleQuoted,
    Unquoted,
    AfterQuoted,
    SelfClosing,
    TagStates
};

enum ECharacterClass { Space, Slash, Greater, Equals, DoubleQuote, SingleQuote, Other, Classes };

ECharacterClass classOf(char c)
{
    switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\f':
    case '\r':
        return Space;
    case '/':
        return Slash;
    case '>':
        return Greater;
    case '=':
        return Equals;
    case '"':
        return DoubleQuote;
    case '\'':
        return SingleQuote;
    default:
        return Other;
    }
}

struct TTagTransition {
    int next;
    bool startsAttribute;
};

constexpr TTagTransition TagEnd { -1, false };
constexpr TTagTransition Attribute { Name, true };
// Where any character but those that end or split a tag starts an attribute's name.
constexpr TTagTransition BeforeAName[Classes] = { { BeforeName, false }, { SelfClosing, false }, TagEnd,
    Attribute, Attribute, Attribute, Attribute };
constexpr TTagTransition TagTransitions[TagStates][Classes] = {
    // TagName
    { { BeforeName, false }, { SelfClosing, false }, TagEnd, { TagName, false }, { TagName, false },
        { TagName, false }, { TagName, false } },
    // BeforeName
    { BeforeAName[0], BeforeAName[1], BeforeAName[2], BeforeAName[3], BeforeAName[4], BeforeAName[5],
        BeforeAName[6] },
    // Name
    { { AfterName, false }, { SelfClosing, false }, TagEnd, { BeforeValue, false }, { Name, false },
        { Name, false }, { Name, false } },
    // AfterName: another character starts the next name.
    { { AfterName, false }, { SelfClosing, false }, TagEnd, { BeforeValue, false }, Attribute, Attribute,
        Attribute },
    // BeforeValue
    { { BeforeValue, false }, { Unquoted, false }, TagEnd, { Unquoted, false }, { DoubleQuoted, false },
        { SingleQuoted, false }, { Unquoted, false } },
    // DoubleQuoted
    { { DoubleQuoted, false }, { DoubleQuoted, false }, { DoubleQuoted, false }, { DoubleQuoted, false },
        { AfterQuoted, false }, { DoubleQuoted, false }, { DoubleQuoted, false } },
    // SingleQuoted
    { { SingleQuoted, false }, { SingleQuoted, false }, { SingleQuoted, false }, { SingleQuoted, false },
        { SingleQuoted, false }, { AfterQuoted, false }, { SingleQuoted, false } },
    // Unquoted
    { { BeforeName, false }, { Unquoted, false }, TagEnd, { Unquoted, false }, { Unquoted, false },
        { Unquoted, false }, { Unquoted, false } },
    // AfterQuoted
    { BeforeAName[0], BeforeAName[1], BeforeAName[2], BeforeAName[3], BeforeAName[4], BeforeAName[5],
        BeforeAName[6] },
    // SelfClosing: a '>' ends the tag, anything else is read as before a name.
    { BeforeAName[0], BeforeAName[1], BeforeAName[2], BeforeAName[3], BeforeAName[4], BeforeAName[5],
        BeforeAName[6] },
};

bool startsWith(const QByteArray &markup, int at, const char *text)
{
    const std::size_t length = std::strlen(text);
    return at + length <= static_cast<std::size_t>(markup.size()) &&
        std::memcmp(markup.constData() + at, text, length) == 0;
}

bool isNameCharacter(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == ':' || c == '-' || c == '_' || c == '.';
}

// The elements whose content the parser reads as raw text, up to their own
// end tag: nothing in a script or a style is markup.
const char *const RawTextElements[] = { "script", "style" };
constexpr int RawTextKinds = 2;

// The element of raw text whose name, in any case, stands at the position
// with nothing of a name after it; -1 for another name.
int rawTextElementAt(const QByteArray &markup, int at)
{
    for (int kind = 0; kind < RawTextKinds; ++kind) {
        const int length = static_cast<int>(std::strlen(RawTextElements[kind]));
        if (at + length <= markup.size() &&
            qstrnicmp(markup.constData() + at, RawTextElements[kind], static_cast<uint>(length)) == 0 &&
            (at + length == markup.size() || !isNameCharacter(markup.at(at + length))))
            return kind;
    }
    return -1;
}

// How much of the markup the parser reads as markup: all of it, or up to the
// tag or the attribute beyond RichTextLimits, where the rest is then read as
// text (textOfRest). Every '<' before a letter, or "</" before a name, may
// start a tag; and where one does, the states of a tag as HTML reads it, the
// same from that '<' on whether it is a tag or not, say where an attribute
// starts. All those states are followed at once, at most one of each kind, so
// that a quote or a '>' anywhere cannot hide an attribute of a tag that does
// start there; the parser's own reading of a tag starts an attribute only
// where one of them does, so this counts at least the tags and attributes it
// reads, in one pass. The markup read ends where the parser cannot be inside
// a tag, a comment, a declaration or a script's or a style's raw text, read
// any of those ways, so that it goes on reading the rest as text.
int readLength(const QByteArray &markup)
{
    unsigned live = 0;
    // A declaration ("<!...>" or "<?...>") ends at a '>' outside the quoted
    // literals a document type may hold.
    enum EDeclarationState { InDeclaration = 1, InDoubleQuoted = 2, InSingleQuoted = 4 };
    unsigned declaration = 0;
    // The last comment start, whose "-->" comes after the "<!--" it starts with.
    int commentStart = -1;
    // Raw text may have started after a script's or style's tag that ended
    // every way it may be read, or follow one that may still be open.
    unsigned rawText = 0;
    unsigned rawTextTagOpen = 0;
    int tags = 0;
    int attributes = 0;
    int outsideAll = 0;
    const int size = markup.size();
    for (int i = 0; i < size; ++i) {
        if (live == 0 && declaration == 0 && commentStart < 0 && rawText == 0)
            outsideAll = i;
        const char c = markup.at(i);
        // Outside every tag and declaration only a '<', the '/' after it, or
        // the '>' of a comment's end may change where the parser is.
        if (live == 0 && declaration == 0 && c != '<' && c != '>' &&
            (c != '/' || i == 0 || markup.at(i - 1) != '<'))
            continue;
        const ECharacterClass characterClass = classOf(c);
        unsigned next = 0;
        bool startsAttribute = false;
        for (int state = 0; state < TagStates; ++state) {
            if ((live & (1U << state)) == 0)
                continue;
            const TTagTransition &transition = TagTransitions[state][characterClass];
            if (transition.next >= 0)
                next |= 1U << transition.next;
            startsAttribute = startsAttribute || transition.startsAttribute;
        }
        if (startsAttribute && ++attributes > RichTextLimits::MaxAttributes)
            return outsideAll;
        if (declaration != 0) {
            unsigned nextDeclaration = 0;
            if ((declaration & InDeclaration) != 0 && c != '>')
                nextDeclaration |=
                    InDeclaration | (c == '"' ? InDoubleQuoted : 0) | (c == '\'' ? InSingleQuoted : 0);
            if ((declaration & InDoubleQuoted) != 0)
                nextDeclaration |= c == '"' ? InDeclaration : InDoubleQuoted;
            if ((declaration & InSingleQuoted) != 0)
                nextDeclaration |= c == '\'' ? InDeclaration : InSingleQuoted;
            declaration = nextDeclaration;
        }
        if (c == '>' && commentStart >= 0 && i - 2 >= commentStart + 4 && markup.at(i - 1) == '-' &&
            markup.at(i - 2) == '-')
            commentStart = -1;
        if (c == '<' && i + 1 < size) {
            const char following = markup.at(i + 1);
            const bool endTag = following == '/' && i + 2 < size && startsEndTagName(markup.at(i + 2));
            if (isAsciiLetter(following) || endTag) {
                if (++tags > RichTextLimits::MaxTags)
                    return outsideAll;
                const int rawKind = rawTextElementAt(markup, i + (endTag ? 2 : 1));
                // The tag's name starts at its letter.
                if (!endTag) {
                    next |= 1U << TagName;
                    if (rawKind >= 0)
                        rawTextTagOpen |= 1U << rawKind;
                } else if (rawKind >= 0) {
                    rawText &= ~(1U << rawKind);
                }
            } else if (startsWith(markup, i, "<!--")) {
                commentStart = i;
            } else if (following == '!' || following == '?') {
                declaration |= InDeclaration;
            }
        } else if (c == '/' && i > 0 && markup.at(i - 1) == '<' && i + 1 < size &&
            startsEndTagName(markup.at(i + 1))) {
            next |= 1U << TagName;
        }
        live = next;
        if (live == 0) {
            rawText |= rawTextTagOpen;
            rawTextTagOpen = 0;
        }
    }
    return size;
}

// Where the start tag whose name begins at the position ends, read as HTML
// reads it: after its '>', or at the end of the markup.
int endOfStartTag(const QByteArray &markup, int name)
{
    int state = TagName;
    for (int i = name; i < markup.size(); ++i) {
        state = TagTransitions[state][classOf(markup.at(i))].next;
        if (state < 0)
            return i + 1;
    }
    return markup.size();
}

// Where the declaration whose content begins at the position ends: after
// the first '>' outside the quoted literals a document type holds, or at the
// end of the markup.
int endOfDeclaration(const QByteArray &markup, int content)
{
    char quote = 0;
    for (int i = content; i < markup.size(); ++i) {
        const char c = markup.at(i);
        if (quote != 0)
            quote = c == quote ? 0 : quote;
        else if (c == '"' || c == '\'')
            quote = c;
        else if (c == '>')
            return i + 1;
    }
    return markup.size();
}

// Whether a tag of the element with the name at the position parts the
// words before it from those after, as a line or a block does.
bool partsWords(const QByteArray &markup, int name);

// The rest of a markup beyond the tags and attributes the parser reads, as
// the text the parser reads of it: its tags, comments and declarations left
// out, and the content of its scripts and styles; a tag that starts a line or
// a block stands as a blank. A '<' that starts none of them is written as a
// reference, so nothing of it is markup, while the references it holds are
// read as those of the markup before it.
QByteArray textOfRest(const QByteArray &rest)
{
    QByteArray text;
    // The markup read before the rest may end in a word.
    const auto keepApart = [&text] {
        if (text.isEmpty() || text.back() != ' ')
            text += ' ';
    };
    const int size = rest.size();
    int i = 0;
    while (i < size) {
        const int tag = rest.indexOf('<', i);
        text += rest.mid(i, (tag < 0 ? size : tag) - i);
        if (tag < 0)
            break;
        const char following = tag + 1 < size ? rest.at(tag + 1) : '\0';
        const auto after = [&rest, size](const char *end, int from) {
            const int at = rest.indexOf(end, from);
            return at < 0 ? size : at + static_cast<int>(std::strlen(end));
        };
        if (startsWith(rest, tag, "<!--")) {
            i = after("-->", tag + 4);
        } else if (following == '!' || following == '?') {
            i = endOfDeclaration(rest, tag + 2);
        } else if (following == '/' && tag + 2 < size && startsEndTagName(rest.at(tag + 2))) {
            if (partsWords(rest, tag + 2))
                keepApart();
            i = after(">", tag + 2);
        } else if (isAsciiLetter(following)) {
            if (partsWords(rest, tag + 1))
                keepApart();
            i = endOfStartTag(rest, tag + 1);
            const int rawKind = rawTextElementAt(rest, tag + 1);
            // Up to its own end tag, which is then left out as any end tag is.
            while (rawKind >= 0 && i < size) {
                const int end = rest.indexOf("</", i);
                i = end < 0 ? size : end;
                if (end < 0 || rawTextElementAt(rest, end + 2) == rawKind)
                    break;
                i += 2;
            }
        } else {
            text += "&lt;";
            i = tag + 1;
        }
    }
    return text;
}

std::optional<QRgb> colorOf(const QString &value)
{
    constexpr int LongestColorName = 32;
    if (value.isEmpty() || value.size() > LongestColorName || !QColor::isValidColor(value))
        return std::nullopt;
    const QColor color(value);
    if (!color.isValid() || color.alpha() == 0)
        return std::nullopt;
    return color.rgb();
}

// The whole pixels or percent a value starts with ("12", "12px", "50%"); none
// for a value that does not start with a number.
std::optional<TRichTextLength> lengthOf(const QString &value)
{
    constexpr int MostDigits = 7;
    int digits = 0;
    int number = 0;
    while (digits < value.size() && value.at(digits).isDigit() && value.at(digits).unicode() < 128) {
        if (digits < MostDigits)
            number = number * 10 + value.at(digits).digitValue();
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    int end = digits;
    while (end < value.size() && (value.at(end).isDigit() || value.at(end) == QLatin1Char('.')))
        ++end;
    const bool percent = value.midRef(end).trimmed().startsWith(QLatin1Char('%'));
    if (digits > MostDigits)
        number = 9999999;
    return TRichTextLength { number, percent };
}

std::optional<int> pixelsOf(const QString &value)
{
    const std::optional<TRichTextLength> length = lengthOf(value);
    if (!length || length->percent)
        return std::nullopt;
    return length->value;
}

std::optional<ERichTextAlignment> alignmentOf(const QString &value)
{
    const QString lower = value.toLower();
    if (lower == QLatin1String("center") || lower == QLatin1String("middle"))
        return ERichTextAlignment::Center;
    if (lower == QLatin1String("right"))
        return ERichTextAlignment::Right;
    if (lower == QLatin1String("left") || lower == QLatin1String("justify"))
        return ERichTextAlignment::Left;
    return std::nullopt;
}

// An http or https address with a host, as the link is written back.
QString linkOf(const QString &value)
{
    if (value.isEmpty() || value.size() > RichTextLimits::MaxLinkLength)
        return QString();
    const QUrl url(value);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return QString();
    const QString written = url.toString(QUrl::FullyEncoded);
    return written.size() <= RichTextLimits::MaxLinkLength ? written : QString();
}

// The path of a picture named as one of the client's resources ("qrc:/a/b.png"
// or ":/a/b.png"): plain names below the root, nothing that leaves it.
QString picturePathOf(const QString &source)
{
    QStringRef path(&source);
    if (path.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
        path = path.mid(4);
    else if (path.startsWith(QLatin1Char(':')))
        path = path.mid(1);
    else
        return QString();
    if (path.size() < 2 || path.size() > RichTextLimits::MaxPicturePathLength ||
        !path.startsWith(QLatin1Char('/')))
        return QString();
    for (const QChar c : path) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/') ||
            c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!plain)
            return QString();
    }
    for (const QStringRef &segment : path.mid(1).split(QLatin1Char('/'))) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return QString();
    }
    return path.toString();
}

// What an element's style says of the parts the client keeps.
struct TStyle {
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QRgb> color;
    std::optional<QRgb> background;
    std::optional<ERichTextAlignment> alignment;
    std::optional<int> padding[4];
};

TStyle styleOf(const QString &declarations)
{
    TStyle style;
    if (declarations.isEmpty())
        return style;
    for (const QStringRef &declaration : declarations.splitRef(QLatin1Char(';'))) {
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toString().toLower();
        const QString value = declaration.mid(colon + 1).trimmed().toString().toLower();
        if (property == QLatin1String("font-weight")) {
            const std::optional<int> weight = pixelsOf(value);
            style.bold = value == QLatin1String("bold") || value == QLatin1String("bolder") ||
                (weight && *weight >= 600);
        } else if (property == QLatin1String("font-style")) {
            style.italic = value == QLatin1String("italic") || value == QLatin1String("oblique");
        } else if (property == QLatin1String("text-decoration") ||
            property == QLatin1String("text-decoration-line")) {
            style.underline = value.contains(QLatin1String("underline"));
        } else if (property == QLatin1String("color")) {
            style.color = colorOf(value);
        } else if (property == QLatin1String("background-color") || property == QLatin1String("background")) {
            style.background = colorOf(value);
        } else if (property == QLatin1String("text-align")) {
            style.alignment = alignmentOf(value);
        } else if (property == QLatin1String("padding")) {
            // One to four values: top, right, bottom, left, the missing ones as their opposites.
            const QStringList values = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (values.isEmpty() || values.size() > 4)
                continue;
            const int sides[4][4] = { { 0, 0, 0, 0 }, { 0, 1, 0, 1 }, { 0, 1, 2, 1 }, { 0, 1, 2, 3 } };
            for (int side = 0; side < 4; ++side)
                style.padding[side] = pixelsOf(values.at(sides[values.size() - 1][side]));
        } else if (property.startsWith(QLatin1String("padding-"))) {
            static const QStringList sides { QStringLiteral("padding-top"), QStringLiteral("padding-right"),
                QStringLiteral("padding-bottom"), QStringLiteral("padding-left") };
            const int side = sides.indexOf(property);
            if (side >= 0)
                style.padding[side] = pixelsOf(value);
        }
    }
    return style;
}

const xmlChar *xmlText(const char *text)
{
    return reinterpret_cast<const xmlChar *>(text);
}

QString textOf(const xmlChar *pText)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(pText));
}

struct TXmlFree {
    void operator()(xmlChar *pText) const { xmlFree(pText); }
};

bool hasAttribute(const xmlNode &element, const char *name)
{
    return xmlHasProp(&element, xmlText(name)) != nullptr;
}

QString attributeOf(const xmlNode &element, const char *name)
{
    const std::unique_ptr<xmlChar, TXmlFree> pValue(xmlGetNoNsProp(&element, xmlText(name)));
    return pValue ? textOf(pValue.get()).trimmed() : QString();
}

// What an element is to the rich text; an element the client does not know
// counts as its content alone.
enum class EElement {
    Other,
    // Left out with its content.
    Dropped,
    LineBreak,
    Picture,
    Table,
    Row,
    Cell,
    HeaderCell,
    Link,
    Font,
    Centre,
    UnorderedList,
    OrderedList,
    ListItem,
};

enum class EMark { None, Bold, Italic, Underline };

struct TElementRole {
    const char *name;
    EElement element;
    // The paragraph it starts; a line for one that starts none.
    TRichTextBlock::EKind block;
    EMark mark;
};

const TElementRole &roleOf(const xmlChar *pName)
{
    using EKind = TRichTextBlock::EKind;
    static const TElementRole other { "", EElement::Other, EKind::Line, EMark::None };
    static const std::unordered_map<std::string_view, TElementRole> roles = [] {
        const auto dropped = [](const char *name) {
            return TElementRole { name, EElement::Dropped, EKind::Line, EMark::None };
        };
        const auto division = [](const char *name, EElement element = EElement::Other) {
            return TElementRole { name, element, EKind::Division, EMark::None };
        };
        const auto paragraph = [](const char *name, EMark mark = EMark::None) {
            return TElementRole { name, EElement::Other, EKind::Paragraph, mark };
        };
        const auto marked = [](const char *name, EMark mark) {
            return TElementRole { name, EElement::Other, EKind::Line, mark };
        };
        const auto element = [](const char *name, EElement element) {
            return TElementRole { name, element, EKind::Line, EMark::None };
        };
        std::vector<TElementRole> all {
            // Their content is no text of the page, or would stand as text it is
            // not. A picture's or a formula's words are shown, as a browser shows
            // them: left open, either would take the rest of the text with it.
            dropped("head"),
            dropped("title"),
            dropped("script"),
            dropped("style"),
            dropped("template"),
            dropped("textarea"),
            dropped("select"),
            dropped("iframe"),
            dropped("object"),
            dropped("applet"),
            dropped("embed"),
            dropped("noscript"),
            dropped("noembed"),
            dropped("noframes"),
            dropped("frameset"),
            dropped("xmp"),
            dropped("video"),
            dropped("audio"),
            dropped("canvas"),
            dropped("caption"),
            dropped("colgroup"),
            dropped("map"),
            paragraph("p"),
            paragraph("h1", EMark::Bold),
            paragraph("h2", EMark::Bold),
            paragraph("h3", EMark::Bold),
            paragraph("h4", EMark::Bold),
            paragraph("h5", EMark::Bold),
            paragraph("h6", EMark::Bold),
            paragraph("blockquote"),
            paragraph("pre"),
            division("div"),
            division("center", EElement::Centre),
            division("li", EElement::ListItem),
            division("ul", EElement::UnorderedList),
            division("ol", EElement::OrderedList),
            division("dl"),
            division("dt"),
            division("dd"),
            division("address"),
            division("article"),
            division("aside"),
            division("section"),
            division("header"),
            division("footer"),
            division("main"),
            division("nav"),
            division("figure"),
            division("figcaption"),
            division("details"),
            division("summary"),
            division("fieldset"),
            division("legend"),
            division("form"),
            division("hr"),
            marked("b", EMark::Bold),
            marked("strong", EMark::Bold),
            marked("i", EMark::Italic),
            marked("em", EMark::Italic),
            marked("cite", EMark::Italic),
            marked("var", EMark::Italic),
            marked("dfn", EMark::Italic),
            marked("u", EMark::Underline),
            marked("ins", EMark::Underline),
            element("br", EElement::LineBreak),
            element("img", EElement::Picture),
            element("table", EElement::Table),
            element("tr", EElement::Row),
            element("td", EElement::Cell),
            element("th", EElement::HeaderCell),
            element("a", EElement::Link),
            element("font", EElement::Font),
        };
        std::unordered_map<std::string_view, TElementRole> byName;
        for (const TElementRole &role : all)
            byName.emplace(role.name, role);
        return byName;
    }();
    // The parser gives element names in lower case.
    const auto found = roles.find(reinterpret_cast<const char *>(pName));
    return found != roles.end() ? found->second : other;
}

bool partsWords(const QByteArray &markup, int name)
{
    int end = name;
    while (end < markup.size() && isNameCharacter(markup.at(end)))
        ++end;
    const QByteArray lower = markup.mid(name, end - name).toLower();
    const TElementRole &role = roleOf(reinterpret_cast<const xmlChar *>(lower.constData()));
    switch (role.element) {
    case EElement::LineBreak:
    case EElement::Table:
    case EElement::Row:
    case EElement::Cell:
    case EElement::HeaderCell:
        return true;
    default:
        return role.block != TRichTextBlock::EKind::Line;
    }
}

// Reads the parser's tree into the builder, one node after the other.
class TTreeReader {
public:
    TRichText read(const xmlDoc &document)
    {
        m_Path.push_back({ document.children, {}, EEnd::None });
        while (!m_Path.empty() && !m_Builder.isFull()) {
            TStep &step = m_Path.back();
            if (step.pNextChild == nullptr) {
                leave(step.end);
                m_Path.pop_back();
                continue;
            }
            const xmlNode &node = *step.pNextChild;
            step.pNextChild = node.next;
            // Entering may add a step, and the path may then move.
            const TRichTextFormat format = step.format;
            enter(node, format);
        }
        return m_Builder.finished();
    }

private:
    enum class EEnd { None, Paragraph, Table, Row, Cell, List };

    // The children of an element being read (or of the document), and what
    // the element's end does.
    struct TStep {
        const xmlNode *pNextChild = nullptr;
        TRichTextFormat format;
        EEnd end = EEnd::None;
    };

    struct TList {
        bool ordered = false;
        int items = 0;
    };

    void enter(const xmlNode &node, const TRichTextFormat &format)
    {
        if (node.type == XML_TEXT_NODE || node.type == XML_CDATA_SECTION_NODE) {
            m_Builder.addText(textOf(node.content), format);
            return;
        }
        if (node.type != XML_ELEMENT_NODE)
            return;
        const TElementRole &role = roleOf(node.name);
        if (role.element == EElement::Dropped)
            return;
        TStep step { node.children, format, EEnd::None };
        const TStyle style = styleOf(attributeOf(node, "style"));
        applyFormat(node, role, style, step.format);
        switch (role.element) {
        case EElement::LineBreak:
            m_Builder.addLineBreak(step.format);
            return;
        case EElement::Picture:
            addPicture(node, step.format);
            return;
        case EElement::Table:
            m_Builder.openTable(tableFormatOf(node, style));
            step.end = EEnd::Table;
            break;
        case EElement::Row:
            m_Builder.openRow(colorOf(attributeOf(node, "bgcolor")));
            step.end = EEnd::Row;
            break;
        case EElement::Cell:
        case EElement::HeaderCell:
            m_Builder.openCell(cellFormatOf(node, role, style));
            step.end = EEnd::Cell;
            break;
        default:
            break;
        }
        if (role.block != TRichTextBlock::EKind::Line) {
            std::optional<ERichTextAlignment> alignment = style.alignment;
            if (!alignment)
                alignment = alignmentOf(attributeOf(node, "align"));
            if (role.element == EElement::Centre)
                alignment = ERichTextAlignment::Center;
            m_Builder.startParagraph(role.block, alignment);
            step.end = EEnd::Paragraph;
            if (role.element == EElement::UnorderedList || role.element == EElement::OrderedList) {
                m_Lists.push_back({ role.element == EElement::OrderedList, 0 });
                step.end = EEnd::List;
            } else if (role.element == EElement::ListItem) {
                // A list's items stand a line each, after a bullet or their number.
                TList *pList = m_Lists.empty() ? nullptr : &m_Lists.back();
                const int number = pList != nullptr ? ++pList->items : 1;
                m_Builder.addText(pList != nullptr && pList->ordered ? QStringLiteral("%1. ").arg(number)
                                                                     : QStringLiteral("\u2022 "),
                    step.format);
            }
        }
        m_Path.push_back(std::move(step));
    }

    void leave(EEnd end)
    {
        switch (end) {
        case EEnd::List:
            m_Lists.pop_back();
            m_Builder.endParagraph();
            break;
        case EEnd::Paragraph:
            m_Builder.endParagraph();
            break;
        case EEnd::Table:
            m_Builder.closeTable();
            break;
        case EEnd::Row:
            m_Builder.closeRow();
            break;
        case EEnd::Cell:
            m_Builder.closeCell();
            break;
        case EEnd::None:
            break;
        }
    }

    static void applyFormat(
        const xmlNode &element, const TElementRole &role, const TStyle &style, TRichTextFormat &format)
    {
        switch (role.mark) {
        case EMark::Bold:
            format.bold = true;
            break;
        case EMark::Italic:
            format.italic = true;
            break;
        case EMark::Underline:
            format.underline = true;
            break;
        case EMark::None:
            break;
        }
        if (role.element == EElement::Link) {
            // A link shows in the text view's own colour, unless its text has one.
            format.link = linkOf(attributeOf(element, "href"));
            if (!format.link.isEmpty())
                format.color.reset();
        } else if (role.element == EElement::Font) {
            if (const std::optional<QRgb> color = colorOf(attributeOf(element, "color")))
                format.color = color;
        }
        format.bold = style.bold.value_or(format.bold);
        format.italic = style.italic.value_or(format.italic);
        format.underline = style.underline.value_or(format.underline);
        if (style.color)
            format.color = style.color;
    }

    void addPicture(const xmlNode &element, const TRichTextFormat &format)
    {
        const QString path = picturePathOf(attributeOf(element, "src"));
        if (path.isEmpty())
            return;
        const std::optional<int> width = pixelsOf(attributeOf(element, "width"));
        const std::optional<int> height = pixelsOf(attributeOf(element, "height"));
        m_Builder.addPicture(path, width.value_or(0), height.value_or(0), format);
    }

    static TRichTextTableFormat tableFormatOf(const xmlNode &element, const TStyle &style)
    {
        TRichTextTableFormat format;
        // A border attribute without a number is a border of one pixel.
        if (hasAttribute(element, "border"))
            format.border = pixelsOf(attributeOf(element, "border")).value_or(1);
        format.cellPadding = pixelsOf(attributeOf(element, "cellpadding"));
        format.cellSpacing = pixelsOf(attributeOf(element, "cellspacing"));
        format.width = widthOf(attributeOf(element, "width"));
        format.background = style.background ? style.background : colorOf(attributeOf(element, "bgcolor"));
        return format;
    }

    static TRichTextCellFormat cellFormatOf(
        const xmlNode &element, const TElementRole &role, const TStyle &style)
    {
        TRichTextCellFormat format;
        format.header = role.element == EElement::HeaderCell;
        format.columnSpan = pixelsOf(attributeOf(element, "colspan")).value_or(1);
        format.rowSpan = pixelsOf(attributeOf(element, "rowspan")).value_or(1);
        format.width = widthOf(attributeOf(element, "width"));
        format.alignment = style.alignment ? style.alignment : alignmentOf(attributeOf(element, "align"));
        format.background = style.background ? style.background : colorOf(attributeOf(element, "bgcolor"));
        std::copy(std::begin(style.padding), std::end(style.padding), std::begin(format.padding));
        return format;
    }

    // The builder bounds it.
    static TRichTextLength widthOf(const QString &value)
    {
        return lengthOf(value).value_or(TRichTextLength());
    }

    TRichTextBuilder m_Builder;
    std::vector<TStep> m_Path;
    std::vector<TList> m_Lists;
};

// The markup in UTF-8, each character the parser stops reading at replaced
// by the replacement character: in a tag, a NUL or one of the two
// non-characters U+FFFE and U+FFFF ends all it reads.
QByteArray readableMarkup(QString markup)
{
    const QChar replacement(QChar::ReplacementCharacter);
    for (const QChar stop : { QChar(QChar::Null), QChar(0xFFFE), QChar(0xFFFF) })
        markup.replace(stop, replacement);
    return markup.toUtf8();
}

struct TDocumentDeleter {
    void operator()(xmlDoc *pDocument) const { xmlFreeDoc(pDocument); }
};

// The parser's tables and global state are set up once, before any thread
// parses.
void initialiseParser()
{
    static const bool initialised = [] {
        xmlInitParser();
        return true;
    }();
    Q_UNUSED(initialised)
}

} // namespace

TRichText richTextOfHtml(const QString &html)
{
    initialiseParser();
    const QByteArray markup = readableMarkup(html.left(shortenedLength(html, RichTextLimits::MaxReadLength)));
    int length = readLength(markup);
    // Not half a character.
    while (length > 0 && length < markup.size() &&
        (static_cast<unsigned char>(markup.at(length)) & 0xC0) == 0x80)
        --length;
    // Text before any element would stand in a paragraph the parser implies;
    // in the body it stands as it is.
    const QByteArray document =
        QByteArrayLiteral("<body>") + markup.left(length) + textOfRest(markup.mid(length));
    // No messages, nothing fetched, no document type, and the encoding is
    // ours whatever the markup says. The parser's own bound of 256 elements
    // open at once, after which it reads nothing more, lies below the tags it
    // is given: without it the elements stay as few as those.
    constexpr int Options = HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
        HTML_PARSE_NODEFDTD | HTML_PARSE_IGNORE_ENC | XML_PARSE_HUGE;
    const std::unique_ptr<xmlDoc, TDocumentDeleter> pDocument(
        htmlReadMemory(document.constData(), document.size(), nullptr, "UTF-8", Options));
    // The parser keeps a copy of its last complaint, quoting the markup, for
    // the thread until the next one: it is dropped with the parse.
    xmlResetLastError();
    if (!pDocument)
        return TRichText();
    return TTreeReader().read(*pDocument);
}

} // namespace dravo::shared
