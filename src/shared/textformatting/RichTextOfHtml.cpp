#include "shared/textformatting/RichText.h"
#include "shared/textformatting/ShortenedText.h"

#include <QByteArray>
#include <QColor>
#include <QUrl>

#include <algorithm>
#include <array>
#include <gumbo.h>
#include <memory>
#include <vector>

namespace dravo::shared {
namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHtmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// How much of the markup the parser reads: up to the tag or the attribute
// beyond RichTextLimits. Every '<' before a letter, or before '/' and a
// letter, may start a tag; and where one does, the states of a tag as the
// parser reads it, the same from that '<' on whether it is a tag or not, say
// where an attribute starts. All those states are followed at once, at most
// one of each kind, so that a quote or a '>' anywhere cannot hide an
// attribute of a tag that does start there; this counts at least the tags
// and attributes the parser reads, in one pass.
int readLength(const QByteArray &markup)
{
    enum EState {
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
        States
    };
    std::array<bool, States> live {};
    int tags = 0;
    int attributes = 0;
    const int size = markup.size();
    for (int i = 0; i < size; ++i) {
        const char c = markup.at(i);
        const bool space = isHtmlSpace(c);
        std::array<bool, States> next {};
        bool startsAttribute = false;
        // An attribute's name, from the states where any other character starts one.
        const auto nameOrEnd = [&](EState same) {
            if (space)
                next[same] = true;
            else if (c == '/')
                next[SelfClosing] = true;
            else if (c != '>')
                next[Name] = startsAttribute = true;
        };
        for (int state = 0; state < States; ++state) {
            if (!live[static_cast<std::size_t>(state)])
                continue;
            switch (state) {
            case TagName:
                if (space)
                    next[BeforeName] = true;
                else if (c == '/')
                    next[SelfClosing] = true;
                else if (c != '>')
                    next[TagName] = true;
                break;
            case SelfClosing:
                if (c != '>')
                    nameOrEnd(BeforeName);
                break;
            case BeforeName:
                nameOrEnd(BeforeName);
                break;
            case Name:
            case AfterName:
                if (space)
                    next[AfterName] = true;
                else if (c == '/')
                    next[SelfClosing] = true;
                else if (c == '=')
                    next[BeforeValue] = true;
                else if (c != '>') {
                    next[Name] = true;
                    // After a name, another character starts the next one.
                    startsAttribute = startsAttribute || state == AfterName;
                }
                break;
            case BeforeValue:
                if (space)
                    next[BeforeValue] = true;
                else if (c == '"')
                    next[DoubleQuoted] = true;
                else if (c == '\'')
                    next[SingleQuoted] = true;
                else if (c != '>')
                    next[Unquoted] = true;
                break;
            case DoubleQuoted:
                next[c == '"' ? AfterQuoted : DoubleQuoted] = true;
                break;
            case SingleQuoted:
                next[c == '\'' ? AfterQuoted : SingleQuoted] = true;
                break;
            case Unquoted:
                if (space)
                    next[BeforeName] = true;
                else if (c != '>')
                    next[Unquoted] = true;
                break;
            case AfterQuoted:
                nameOrEnd(BeforeName);
                break;
            }
        }
        if (startsAttribute && ++attributes > RichTextLimits::MaxAttributes)
            return i;
        if (c == '<' && i + 1 < size) {
            const char following = markup.at(i + 1);
            const bool endTag = following == '/' && i + 2 < size && isAsciiLetter(markup.at(i + 2));
            if (isAsciiLetter(following) || endTag) {
                if (++tags > RichTextLimits::MaxTags)
                    return i;
                // The tag's name starts at its letter.
                if (!endTag)
                    next[TagName] = true;
            }
        } else if (c == '/' && i > 0 && markup.at(i - 1) == '<' && i + 1 < size &&
            isAsciiLetter(markup.at(i + 1))) {
            next[TagName] = true;
        }
        live = next;
    }
    return size;
}

struct TOutputDeleter {
    void operator()(GumboOutput *pOutput) const { gumbo_destroy_output(&kGumboDefaultOptions, pOutput); }
};

QString attributeOf(const GumboElement &element, const char *name)
{
    const GumboAttribute *pAttribute = gumbo_get_attribute(&element.attributes, name);
    return pAttribute != nullptr ? QString::fromUtf8(pAttribute->value).trimmed() : QString();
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

bool isDroppedWithContent(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_HEAD:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_APPLET:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_NOSCRIPT:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_SVG:
    case GUMBO_TAG_MATH:
    case GUMBO_TAG_VIDEO:
    case GUMBO_TAG_AUDIO:
    case GUMBO_TAG_CANVAS:
    case GUMBO_TAG_CAPTION:
    case GUMBO_TAG_COLGROUP:
    case GUMBO_TAG_MAP:
        return true;
    default:
        return false;
    }
}

// The paragraph an element starts; a line for one that starts none.
TRichTextBlock::EKind blockOf(GumboTag tag)
{
    switch (tag) {
    case GUMBO_TAG_P:
    case GUMBO_TAG_H1:
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4:
    case GUMBO_TAG_H5:
    case GUMBO_TAG_H6:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_PRE:
        return TRichTextBlock::EKind::Paragraph;
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_CENTER:
    case GUMBO_TAG_LI:
    case GUMBO_TAG_UL:
    case GUMBO_TAG_OL:
    case GUMBO_TAG_DL:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD:
    case GUMBO_TAG_ADDRESS:
    case GUMBO_TAG_ARTICLE:
    case GUMBO_TAG_ASIDE:
    case GUMBO_TAG_SECTION:
    case GUMBO_TAG_HEADER:
    case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_MAIN:
    case GUMBO_TAG_NAV:
    case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FIGCAPTION:
    case GUMBO_TAG_DETAILS:
    case GUMBO_TAG_SUMMARY:
    case GUMBO_TAG_FIELDSET:
    case GUMBO_TAG_LEGEND:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_HR:
        return TRichTextBlock::EKind::Division;
    default:
        return TRichTextBlock::EKind::Line;
    }
}

// Reads the parser's tree into the builder, one node after the other.
class TTreeReader {
public:
    TRichText read(const GumboNode &root)
    {
        enter(root, {});
        while (!m_Path.empty() && !m_Builder.isFull()) {
            TStep &step = m_Path.back();
            const GumboVector &children = step.pNode->v.element.children;
            if (step.nextChild < children.length) {
                const auto *pChild = static_cast<const GumboNode *>(children.data[step.nextChild++]);
                enter(*pChild, step.format);
            } else {
                leave(step);
                m_Path.pop_back();
            }
        }
        return m_Builder.finished();
    }

private:
    enum class EEnd { None, Paragraph, Table, Row, Cell, List };

    // An element being read, and what its end does.
    struct TStep {
        const GumboNode *pNode = nullptr;
        unsigned nextChild = 0;
        TRichTextFormat format;
        EEnd end = EEnd::None;
    };

    struct TList {
        bool ordered = false;
        int items = 0;
    };

    void enter(const GumboNode &node, const TRichTextFormat &format)
    {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
            node.type == GUMBO_NODE_CDATA) {
            m_Builder.addText(QString::fromUtf8(node.v.text.text), format);
            return;
        }
        if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_DOCUMENT)
            return;
        if (node.type == GUMBO_NODE_DOCUMENT) {
            m_Path.push_back({ &node, 0, format, EEnd::None });
            return;
        }
        const GumboElement &element = node.v.element;
        if (element.tag_namespace != GUMBO_NAMESPACE_HTML || isDroppedWithContent(element.tag))
            return;
        TStep step { &node, 0, format, EEnd::None };
        const TStyle style = styleOf(attributeOf(element, "style"));
        applyFormat(element, style, step.format);
        switch (element.tag) {
        case GUMBO_TAG_BR:
            m_Builder.addLineBreak(step.format);
            return;
        case GUMBO_TAG_IMG:
            addPicture(element, step.format);
            return;
        case GUMBO_TAG_TABLE:
            m_Builder.openTable(tableFormatOf(element, style));
            step.end = EEnd::Table;
            break;
        case GUMBO_TAG_TR:
            m_Builder.openRow(colorOf(attributeOf(element, "bgcolor")));
            step.end = EEnd::Row;
            break;
        case GUMBO_TAG_TD:
        case GUMBO_TAG_TH:
            m_Builder.openCell(cellFormatOf(element, style));
            step.end = EEnd::Cell;
            break;
        default:
            break;
        }
        const TRichTextBlock::EKind block = blockOf(element.tag);
        if (block != TRichTextBlock::EKind::Line) {
            std::optional<ERichTextAlignment> alignment = style.alignment;
            if (!alignment)
                alignment = alignmentOf(attributeOf(element, "align"));
            if (element.tag == GUMBO_TAG_CENTER)
                alignment = ERichTextAlignment::Center;
            m_Builder.startParagraph(block, alignment);
            step.end = EEnd::Paragraph;
            if (element.tag == GUMBO_TAG_UL || element.tag == GUMBO_TAG_OL) {
                m_Lists.push_back({ element.tag == GUMBO_TAG_OL, 0 });
                step.end = EEnd::List;
            } else if (element.tag == GUMBO_TAG_LI) {
                // A list's items stand a line each, after a bullet or their number.
                TList *pList = m_Lists.empty() ? nullptr : &m_Lists.back();
                const int number = pList != nullptr ? ++pList->items : 1;
                m_Builder.addText(pList != nullptr && pList->ordered ? QStringLiteral("%1. ").arg(number)
                                                                     : QStringLiteral("\u2022 "),
                    step.format);
            }
        }
        m_Path.push_back(step);
    }

    void leave(const TStep &step)
    {
        switch (step.end) {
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

    static void applyFormat(const GumboElement &element, const TStyle &style, TRichTextFormat &format)
    {
        switch (element.tag) {
        case GUMBO_TAG_B:
        case GUMBO_TAG_STRONG:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_H5:
        case GUMBO_TAG_H6:
            format.bold = true;
            break;
        case GUMBO_TAG_I:
        case GUMBO_TAG_EM:
        case GUMBO_TAG_CITE:
        case GUMBO_TAG_VAR:
        case GUMBO_TAG_DFN:
            format.italic = true;
            break;
        case GUMBO_TAG_U:
        case GUMBO_TAG_INS:
            format.underline = true;
            break;
        case GUMBO_TAG_A:
            // A link shows in the text view's own colour, unless its text has one.
            format.link = linkOf(attributeOf(element, "href"));
            if (!format.link.isEmpty())
                format.color.reset();
            break;
        case GUMBO_TAG_FONT:
            if (const std::optional<QRgb> color = colorOf(attributeOf(element, "color")))
                format.color = color;
            break;
        default:
            break;
        }
        format.bold = style.bold.value_or(format.bold);
        format.italic = style.italic.value_or(format.italic);
        format.underline = style.underline.value_or(format.underline);
        if (style.color)
            format.color = style.color;
    }

    void addPicture(const GumboElement &element, const TRichTextFormat &format)
    {
        const QString path = picturePathOf(attributeOf(element, "src"));
        if (path.isEmpty())
            return;
        const std::optional<int> width = pixelsOf(attributeOf(element, "width"));
        const std::optional<int> height = pixelsOf(attributeOf(element, "height"));
        m_Builder.addPicture(path, width.value_or(0), height.value_or(0), format);
    }

    static TRichTextTableFormat tableFormatOf(const GumboElement &element, const TStyle &style)
    {
        TRichTextTableFormat format;
        // A border attribute without a number is a border of one pixel.
        if (gumbo_get_attribute(&element.attributes, "border") != nullptr)
            format.border = pixelsOf(attributeOf(element, "border")).value_or(1);
        format.cellPadding = pixelsOf(attributeOf(element, "cellpadding"));
        format.cellSpacing = pixelsOf(attributeOf(element, "cellspacing"));
        format.width = boundedWidthOf(attributeOf(element, "width"));
        format.background = style.background ? style.background : colorOf(attributeOf(element, "bgcolor"));
        return format;
    }

    static TRichTextCellFormat cellFormatOf(const GumboElement &element, const TStyle &style)
    {
        TRichTextCellFormat format;
        format.header = element.tag == GUMBO_TAG_TH;
        format.columnSpan = pixelsOf(attributeOf(element, "colspan")).value_or(1);
        format.rowSpan = pixelsOf(attributeOf(element, "rowspan")).value_or(1);
        format.width = boundedWidthOf(attributeOf(element, "width"));
        format.alignment = style.alignment ? style.alignment : alignmentOf(attributeOf(element, "align"));
        format.background = style.background ? style.background : colorOf(attributeOf(element, "bgcolor"));
        std::copy(std::begin(style.padding), std::end(style.padding), std::begin(format.padding));
        return format;
    }

    static TRichTextLength boundedWidthOf(const QString &value)
    {
        TRichTextLength width = lengthOf(value).value_or(TRichTextLength());
        width.value = std::clamp(width.value, 0, width.percent ? 100 : RichTextLimits::MaxWidth);
        return width;
    }

    TRichTextBuilder m_Builder;
    std::vector<TStep> m_Path;
    std::vector<TList> m_Lists;
};

} // namespace

TRichText richTextOfHtml(const QString &html)
{
    const QByteArray markup = html.left(shortenedLength(html, RichTextLimits::MaxReadLength)).toUtf8();
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    options.fragment_context = GUMBO_TAG_BODY;
    const std::unique_ptr<GumboOutput, TOutputDeleter> pOutput(
        gumbo_parse_with_options(&options, markup.constData(), static_cast<std::size_t>(readLength(markup))));
    if (!pOutput || pOutput->root == nullptr)
        return TRichText();
    return TTreeReader().read(*pOutput->root);
}

} // namespace dravo::shared
