#include "TDialogCheck.h"

#include "support/Contrast.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QJSValue>
#include <QPainter>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>

namespace {

using dravo::test::contrast;

// Half a pixel either way is rounding, not a fault a player sees.
constexpr qreal Tolerance = 0.5;
// The size the client's window opens at.
constexpr QSize WholeWindow(1280, 800);
constexpr double MinimumContrast = 3.0;
// An overlap of a pixel's width is where neighbours meet, not one painted
// over the other.
constexpr qreal Overlap = 1.0;
// Fainter than this, what lies over a text still lets it through.
constexpr qreal CoveringAlpha = 0.5;
// A control's edge on its frame's line still reads as inside the frame.
constexpr qreal FrameLine = 2.0;
// A picture or caption this near an amount, left or right, says what it is.
constexpr qreal Beside = 8.0;

bool isText(const QQuickItem *pItem)
{
    return pItem->inherits("QQuickText") || pItem->inherits("QQuickTextEdit") ||
        pItem->inherits("QQuickTextInput");
}

QColor blended(const QColor &over, qreal alpha, const QColor &under)
{
    const auto mix = [alpha](qreal top, qreal bottom) { return top * alpha + bottom * (1 - alpha); };
    return QColor::fromRgbF(
        mix(over.redF(), under.redF()), mix(over.greenF(), under.greenF()), mix(over.blueF(), under.blueF()));
}

// An item as a finding names it: its object name, else its type and text.
QString describe(const QQuickItem *pItem)
{
    QString name = pItem->objectName();
    if (name.isEmpty()) {
        name = QString::fromLatin1(pItem->metaObject()->className());
        name.truncate(
            name.indexOf(QLatin1String("_QML")) < 0 ? name.size() : name.indexOf(QLatin1String("_QML")));
    }
    const QString text = pItem->property("text").toString().left(40);
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text);
}

bool overlaps(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > Overlap && common.height() > Overlap;
}

// Fields are text inputs, not controls, but stand in frames as controls do.
bool isControl(const QQuickItem *pItem)
{
    return pItem->inherits("QQuickControl") || pItem->inherits("QQuickTextField") ||
        pItem->inherits("QQuickTextArea");
}

bool hasText(const QQuickItem *pItem)
{
    return isText(pItem) && !pItem->property("text").toString().trimmed().isEmpty();
}

// Where a text item draws its glyphs, in its own coordinates: its content
// placed by its alignment inside its padding. An editor keeps its text inside
// its box; a plain text that does not clip draws all of it.
QRectF glyphRect(const QQuickItem *pText)
{
    // Text.AlignRight, Text.AlignHCenter, Text.AlignBottom, Text.AlignVCenter
    constexpr int AlignRight = 0x2;
    constexpr int AlignHCenter = 0x4;
    constexpr int AlignBottom = 0x40;
    constexpr int AlignVCenter = 0x80;
    const QRectF box(pText->property("leftPadding").toReal(), pText->property("topPadding").toReal(),
        pText->width() - pText->property("leftPadding").toReal() - pText->property("rightPadding").toReal(),
        pText->height() - pText->property("topPadding").toReal() - pText->property("bottomPadding").toReal());
    const QSizeF content(pText->property("contentWidth").toReal(), pText->property("contentHeight").toReal());
    const int horizontal = pText->property("horizontalAlignment").toInt();
    const int vertical = pText->property("verticalAlignment").toInt();
    const qreal x = horizontal & AlignRight ? box.right() - content.width()
        : horizontal & AlignHCenter         ? box.center().x() - content.width() / 2
                                            : box.left();
    const qreal y = vertical & AlignBottom ? box.bottom() - content.height()
        : vertical & AlignVCenter          ? box.center().y() - content.height() / 2
                                           : box.top();
    // The line boxes hold room above the capitals and below the baseline
    // that the letters' ink mostly leaves free; a neighbour's box may reach
    // into it.
    const QFontMetricsF metrics(pText->property("font").value<QFont>());
    const qreal above = std::max<qreal>(0, metrics.ascent() - metrics.capHeight());
    const qreal below = metrics.descent() / 2;
    const QRectF glyphs = content.height() > above + below
        ? QRectF(QPointF(x, y + above), content - QSizeF(0, above + below))
        : QRectF(QPointF(x, y), content);
    return pText->inherits("QQuickText") && !pText->clip() ? glyphs : glyphs.intersected(box);
}

// What an item paints in its own coordinates, as far as it can hide what lies
// beneath: filled rectangles, their borders, loaded pictures and texts. A
// picture is drawn at its painted size, placed in the middle unless aligned.
QRectF paintedRect(const QQuickItem *pItem)
{
    const QRectF box(0, 0, pItem->width(), pItem->height());
    if (hasText(pItem))
        return glyphRect(pItem);
    if (pItem->inherits("QQuickRectangle"))
        return box;
    // QQuickImageBase::Ready
    constexpr int Ready = 1;
    if (pItem->inherits("QQuickImageBase") && pItem->property("status").toInt() == Ready) {
        const QSizeF painted(
            pItem->property("paintedWidth").toReal(), pItem->property("paintedHeight").toReal());
        if (!pItem->inherits("QQuickImage") || painted.isEmpty())
            return box;
        QRectF picture(QPointF(), painted.boundedTo(box.size()));
        picture.moveCenter(box.center());
        return picture;
    }
    return {};
}

// The border a rectangle draws, of no width when it draws none. A border
// left as it was made, one black pixel, is not drawn at all: only a colour or
// width set for it makes it show, which the pen does not tell apart from
// the same values set on purpose.
qreal borderWidth(const QQuickItem *pRectangle, qreal opacity)
{
    const QObject *pPen = pRectangle->property("border").value<QObject *>();
    if (pPen == nullptr)
        return 0;
    const qreal width = pPen->property("width").toReal();
    const QColor colour = pPen->property("color").value<QColor>();
    const bool asMade = qFuzzyCompare(width, 1.0) && colour == QColor(Qt::black);
    return asMade || std::round(width) < 1 || colour.alphaF() * opacity < CoveringAlpha ? 0 : width;
}

bool filled(const QQuickItem *pRectangle, qreal opacity)
{
    const QJSValue gradient = pRectangle->property("gradient").value<QJSValue>();
    const bool hasGradient = !gradient.isNull() && !gradient.isUndefined();
    return hasGradient || pRectangle->property("color").value<QColor>().alphaF() * opacity >= CoveringAlpha;
}

// Whether an item, drawn over the scene rect of a text's glyphs, hides part
// of them: a fill anywhere over them, a border line that crosses them.
bool paintsOver(
    const QQuickItem *pItem, const QRectF &painted, const QRectF &clip, qreal opacity, const QRectF &glyphs)
{
    if (!overlaps(painted.intersected(clip), glyphs))
        return false;
    if (hasText(pItem))
        return pItem->property("color").value<QColor>().alphaF() * opacity >= CoveringAlpha;
    if (!pItem->inherits("QQuickRectangle"))
        return opacity >= CoveringAlpha;
    if (filled(pItem, opacity))
        return true;
    const qreal border = borderWidth(pItem, opacity);
    if (border <= 0)
        return false;
    const QRectF inner = painted.adjusted(border, border, -border, -border);
    return !inner.adjusted(-Overlap, -Overlap, Overlap, Overlap).contains(glyphs);
}

// The frame a control stands in: the nearest item around it below the dialog
// that draws a box, a group box or frame by its background, a rectangle by
// its fill or border. Null when there is none.
QQuickItem *frameAround(QQuickItem *pControl, const QQuickItem *pDialog)
{
    for (QQuickItem *pItem = pControl->parentItem(); pItem != nullptr && pItem != pDialog;
         pItem = pItem->parentItem()) {
        if (pItem->width() <= 0 || pItem->height() <= 0)
            continue;
        if (pItem->inherits("QQuickFrame")) {
            auto *pBackground = pItem->property("background").value<QQuickItem *>();
            return pBackground && pBackground->isVisible() ? pBackground : pItem;
        }
        if (pItem->inherits("QQuickRectangle") && (filled(pItem, 1.0) || borderWidth(pItem, 1.0) > 0))
            return pItem;
    }
    return nullptr;
}

// What of a control a player sees: its background and what lies inside its
// padding, its content and indicator; the rest of its box is empty margin.
QRectF drawnRect(const QQuickItem *pControl)
{
    QRectF drawn =
        QRectF(0, 0, pControl->width(), pControl->height())
            .adjusted(pControl->property("leftPadding").toReal(), pControl->property("topPadding").toReal(),
                -pControl->property("rightPadding").toReal(), -pControl->property("bottomPadding").toReal());
    const auto *pBackground = pControl->property("background").value<QQuickItem *>();
    if (pBackground && pBackground->isVisible() && pBackground->parentItem() == pControl)
        drawn = drawn.united(QRectF(pBackground->position(), pBackground->size()));
    return pControl->mapRectToScene(drawn);
}

// A translation id reads as lower-case words joined by underscores, which no
// text meant for the player does.
bool isTranslationId(const QString &text)
{
    static const QRegularExpression id(QStringLiteral("^[a-z][a-z0-9]*(_[a-z0-9]+)+$"));
    return id.match(text.trimmed()).hasMatch();
}

// A field the player types into shows what she typed.
bool isEditable(const QQuickItem *pItem)
{
    return (pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit")) &&
        !pItem->property("readOnly").toBool();
}

// What names a button to the player: the texts and loaded pictures shown
// inside it, its background aside.
void collectCaption(const QQuickItem *pItem, const QQuickItem *pBackground, QStringList &texts, bool &picture)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0 || pItem == pBackground)
        return;
    // QQuickImageBase::Ready
    constexpr int Ready = 1;
    if (hasText(pItem))
        texts << pItem->property("text").toString().trimmed();
    else if (pItem->inherits("QQuickImageBase") && pItem->property("status").toInt() == Ready)
        picture = true;
    for (const QQuickItem *pChild : pItem->childItems())
        collectCaption(pChild, pBackground, texts, picture);
}

// Whether a model made the item, as a repeater or a list makes its rows: the
// context its component was made in carries the row's index.
bool madeByAModel(const QQuickItem *pItem)
{
    const QQmlContext *pContext = qmlContext(pItem);
    for (int level = 0; pContext != nullptr && level < 2; ++level, pContext = pContext->parentContext()) {
        const QObject *pRow = pContext->contextObject();
        if (pRow != nullptr && pRow != pItem && pRow->property("index").isValid())
            return true;
    }
    return false;
}

// A control a click reaches: a button, or an item of a model's row of them
// that a click area fills, as the button bar's picture buttons are made. An
// item that shows a value and explains it while hovered is none.
bool isClickable(const QQuickItem *pItem)
{
    if (pItem->inherits("QQuickAbstractButton"))
        return true;
    const QList<QQuickItem *> children = pItem->childItems();
    return pItem->width() > 0 && pItem->height() > 0 && madeByAModel(pItem) &&
        std::any_of(children.cbegin(), children.cend(), [pItem](const QQuickItem *pChild) {
            return pChild->inherits("QQuickMouseArea") && pChild->isVisible() && pChild->isEnabled() &&
                pChild->acceptedMouseButtons() != Qt::NoButton &&
                std::abs(pChild->width() - pItem->width()) <= Tolerance &&
                std::abs(pChild->height() - pItem->height()) <= Tolerance;
        });
}

// A number alone does not say what a button does, unless a label beside it
// says what it counts ("Amount to hunt: 40 120").
bool captionIsABareNumber(const QQuickItem *pButton)
{
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    const auto isNumber = [](const QString &text) { return number.match(text).hasMatch(); };
    QStringList texts;
    bool picture = false;
    const auto *pBackground = pButton->property("background").value<QQuickItem *>();
    for (const QQuickItem *pChild : pButton->childItems())
        collectCaption(pChild, pBackground, texts, picture);
    if (picture || texts.isEmpty() || !std::all_of(texts.cbegin(), texts.cend(), isNumber))
        return false;
    const QList<QQuickItem *> siblings =
        pButton->parentItem() ? pButton->parentItem()->childItems() : QList<QQuickItem *>();
    return std::none_of(siblings.cbegin(), siblings.cend(), [&](const QQuickItem *pSibling) {
        return pSibling != pButton && pSibling->isVisible() && hasText(pSibling) &&
            !isNumber(pSibling->property("text").toString().trimmed());
    });
}

// Room enough for every item of the scene, however far it lies.
QRectF everywhere()
{
    const qreal unbounded = std::numeric_limits<qreal>::max() / 4;
    return { -unbounded, -unbounded, 2 * unbounded, 2 * unbounded };
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// A part of a dialog's frame by its name: a child of the dialog, or of the
// focus scope the dialog keeps everything it holds in.
QQuickItem *childNamed(const QQuickItem *pItem, const QString &name)
{
    const QList<QQuickItem *> children = pItem->childItems();
    const auto found = std::find_if(children.cbegin(), children.cend(),
        [&](const QQuickItem *pChild) { return pChild->objectName() == name; });
    if (found != children.cend())
        return *found;
    for (const QQuickItem *pChild : children) {
        if (pChild->inherits("QQuickFocusScope") && pChild->objectName().isEmpty()) {
            if (QQuickItem *pInScope = childNamed(pChild, name))
                return pInScope;
        }
    }
    return nullptr;
}

// What a player presses or reads in an area: its shown controls, click areas
// and texts, a control's own texts with it. A list or page that scrolls by
// itself holds rows, not pieces of the area, unless asked for.
void collectPieces(QQuickItem *pItem, bool intoScrollers, QList<QQuickItem *> &pieces)
{
    // A scroll bar belongs to the area it scrolls.
    if (!pItem->isVisible() || pItem->opacity() <= 0 || pItem->inherits("QQuickScrollBar"))
        return;
    if (isControl(pItem) || isClickable(pItem) || hasText(pItem)) {
        pieces << pItem;
        return;
    }
    if (!intoScrollers && pItem->inherits("QQuickFlickable"))
        return;
    for (QQuickItem *pChild : pItem->childItems())
        collectPieces(pChild, intoScrollers, pieces);
}

QRectF sceneRect(const QQuickItem *pItem)
{
    return pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
}

// An amount and nothing else: digits with their separators, a slash
// between two, a shortening "k". "2 / 5", spaced, is a count of a total,
// a page among pages between the buttons that turn them, not an amount.
bool isBareNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[\\d.,]+(/[\\d.,]+)?k*$"));
    return number.match(text.trimmed()).hasMatch();
}

// What tells a player what an amount is: a loaded picture or a text with a
// word, shown in the item.
void collectExplanations(QQuickItem *pItem, std::vector<QRectF> &explanations)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0)
        return;
    static const QRegularExpression word(QStringLiteral("\\p{L}"));
    const QRectF painted = paintedRect(pItem);
    const bool picture = pItem->inherits("QQuickImageBase") && !hasText(pItem);
    if (!painted.isEmpty() &&
        (picture || (hasText(pItem) && pItem->property("text").toString().contains(word))))
        explanations.push_back(pItem->mapRectToScene(painted));
    for (QQuickItem *pChild : pItem->childItems())
        collectExplanations(pChild, explanations);
}

// The pieces lowest in the area: those that reach below the top of the
// lowest one.
QList<QQuickItem *> bottomRow(const QList<QQuickItem *> &pieces)
{
    const auto lowest =
        std::max_element(pieces.cbegin(), pieces.cend(), [](const QQuickItem *pA, const QQuickItem *pB) {
            return sceneRect(pA).bottom() < sceneRect(pB).bottom();
        });
    if (lowest == pieces.cend())
        return {};
    const qreal top = sceneRect(*lowest).top();
    QList<QQuickItem *> row;
    std::copy_if(pieces.cbegin(), pieces.cend(), std::back_inserter(row),
        [top](const QQuickItem *pPiece) { return sceneRect(pPiece).center().y() > top; });
    return row;
}

// What a text shows, its markup aside: a styled text's tags are not read.
QString shownText(const QQuickItem *pText)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = pText->property("text").toString();
    // Text.PlainText
    constexpr int PlainText = 0;
    if (pText->property("textFormat").toInt() != PlainText)
        text.replace(tag, QStringLiteral(" "));
    return text;
}

// The first date with a time of day in the text that does not say in which
// time zone it is, "2026-12-21, 21:35:23" say; empty when every one does. A
// text with variants for less room (U+009C between them) is read in each.
QString timeWithoutZone(const QString &text)
{
    static const QRegularExpression dateAndTime(
        QStringLiteral("(\\d{4}-\\d{2}-\\d{2}|\\b[A-Z][a-z]{2} "
                       "\\d{1,2}|\\b(?:Mon|Tue|Wed|Thu|Fri|Sat|Sun)),? \\d{1,2}:\\d{2}"
                       "(?::\\d{2})?(?!:?\\d)(?!\\s+(?:[A-Z]{2,5}|[+-]\\d{2,4})\\b)"));
    for (const QString &variant : text.split(QChar(0x9c))) {
        const QRegularExpressionMatch found = dateAndTime.match(variant);
        if (found.hasMatch())
            return found.captured(0);
    }
    return {};
}

// A text that shows a value and no word: an amount, a clock, stars with a
// count.
bool isValue(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    const QString trimmed = text.trimmed();
    return !trimmed.contains(letter) && trimmed.contains(digit);
}

// A value that needs a word to say what it is. "13 / 40", spaced, counts of
// a total; stars alone are a rating and no value.
bool isReading(const QString &text)
{
    static const QRegularExpression countOfATotal(QStringLiteral("^\\d[\\d,.]* / \\d[\\d,.]*$"));
    return isValue(text) && !countOfATotal.match(text.trimmed()).hasMatch();
}

// A shown text of a dialog where the player sees it: its glyphs, whether a
// button's caption (which names what the button does, not a value beside
// it) and whether a row of a list or table, whose column header says what
// it shows.
struct TShownText {
    QQuickItem *pItem;
    QRectF glyphs;
    bool inButton;
    bool inList;
};

void collectShownTexts(
    QQuickItem *pItem, const QRectF &clip, bool inButton, bool inList, std::vector<TShownText> &texts)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0)
        return;
    const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    if (rect.width() > 0 && rect.height() > 0 && rect.intersected(clip).isEmpty())
        return;
    inButton = inButton || isClickable(pItem);
    // A calendar's days are told by the weekdays above them and the month
    // they stand in, as a list's rows are by their column's header.
    inList = inList || pItem->inherits("QQuickItemView") || pItem->inherits("QQuickTableView") ||
        QLatin1String(pItem->metaObject()->className()).startsWith(QLatin1String("Calendar_QML"));
    if (hasText(pItem)) {
        const QRectF glyphs = pItem->mapRectToScene(glyphRect(pItem)).intersected(clip);
        if (!glyphs.isEmpty())
            texts.push_back({ pItem, glyphs, inButton, inList });
    }
    const QRectF childClip = pItem->clip() ? rect.intersected(clip) : clip;
    for (QQuickItem *pChild : pItem->childItems())
        collectShownTexts(pChild, childClip, inButton, inList, texts);
}

// The pixels of a picture that stand out of its ground, the colour most of
// them show, in its inner part: its rim may be the dialog's.
std::vector<bool> inkOf(const QImage &picture, int inset)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    }
    QRgb ground = counts.constBegin().key();
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count) {
        if (count.value() > counts.value(ground))
            ground = count.key();
    }
    std::vector<bool> ink(static_cast<size_t>(picture.width() * picture.height()), false);
    for (int y = inset; y < picture.height() - inset; ++y) {
        for (int x = inset; x < picture.width() - inset; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const int distance = std::abs(qRed(pixel) - qRed(ground)) +
                std::abs(qGreen(pixel) - qGreen(ground)) + std::abs(qBlue(pixel) - qBlue(ground));
            ink[static_cast<size_t>(y * picture.width() + x)] = qAlpha(pixel) > 0 && distance > 120;
        }
    }
    return ink;
}

// What a glyph of the bold font covers in a picture of the size, centred
// and as high as the given share of it; kept, as every picture of a size
// asks for the same ones.
const std::vector<bool> &glyphInk(QChar glyph, const QSize &size, int pixelSize, int inset)
{
    static QHash<QString, std::vector<bool>> glyphs;
    const QString key = QStringLiteral("%1 %2x%3 %4 %5")
                            .arg(glyph)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(pixelSize)
                            .arg(inset);
    auto found = glyphs.find(key);
    if (found != glyphs.end())
        return *found;
    QImage drawn(size, QImage::Format_ARGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, QString(glyph));
    painter.end();
    return *glyphs.insert(key, inkOf(drawn, inset));
}

// The letter or digit a picture reads as: one whose glyph, drawn bold and
// centred at about three quarters of the picture's height, as a badge
// carries a letter, covers nearly the same pixels as the picture's ink. None
// for a drawing; below sixteen pixels a drawing and a glyph are told apart
// too poorly to judge.
std::optional<QChar> letterReadIn(const QImage &picture)
{
    constexpr double SameShape = 0.86;
    const int inset = std::max(1, picture.height() / 8);
    const std::vector<bool> ink = inkOf(picture, inset);
    const auto inked = static_cast<int>(std::count(ink.cbegin(), ink.cend(), true));
    if (inked < 6)
        return std::nullopt;
    static const QString glyphs =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    const int width = picture.width();
    for (const QChar glyph : glyphs) {
        for (const int pixelSize :
            { picture.height() * 7 / 10, picture.height() * 3 / 4, picture.height() * 8 / 10 }) {
            const std::vector<bool> &shape = glyphInk(glyph, picture.size(), pixelSize, 0);
            // Shapes that far apart in size cannot cover the same pixels.
            const auto covered = static_cast<int>(std::count(shape.cbegin(), shape.cend(), true));
            if (covered < SameShape * inked || inked < SameShape * covered)
                continue;
            int both = 0;
            int either = 0;
            for (int y = inset; y < picture.height() - inset; ++y) {
                for (int x = inset; x < width - inset; ++x) {
                    const auto at = static_cast<size_t>(y * width + x);
                    both += shape[at] && ink[at] ? 1 : 0;
                    either += shape[at] || ink[at] ? 1 : 0;
                }
            }
            if (either > 0 && both >= SameShape * either)
                return glyph;
        }
    }
    return std::nullopt;
}

} // namespace

QQuickItem *findSceneItem(QQuickItem *pItem, const QString &name, bool shownOnly)
{
    if (shownOnly && !pItem->isVisible())
        return nullptr;
    if (pItem->objectName() == name)
        return pItem;
    for (QQuickItem *pChild : pItem->childItems()) {
        if (QQuickItem *pFound = findSceneItem(pChild, name, shownOnly))
            return pFound;
    }
    return nullptr;
}

void collectShownItems(QQuickItem *pItem, const QString &name, QList<QQuickItem *> &items)
{
    if (!pItem->isVisible())
        return;
    if (pItem->objectName() == name)
        items.append(pItem);
    for (QQuickItem *pChild : pItem->childItems())
        collectShownItems(pChild, name, items);
}

QStringList mapTextsLyingOnOthers(QQuickItem *pWindowContent)
{
    QList<QQuickItem *> words;
    QList<QQuickItem *> names;
    collectShownItems(pWindowContent, QStringLiteral("speechBubbleText"), words);
    collectShownItems(pWindowContent, QStringLiteral("creatureHUDName"), names);
    const auto drawnOf = [](const QList<QQuickItem *> &texts) {
        std::vector<std::pair<QQuickItem *, QRectF>> drawn;
        for (QQuickItem *pText : texts) {
            if (hasText(pText) && pText->opacity() > 0)
                drawn.emplace_back(pText, pText->mapRectToScene(glyphRect(pText)));
        }
        return drawn;
    };
    const auto shownWords = drawnOf(words);
    const auto shownNames = drawnOf(names);
    QStringList findings;
    for (std::size_t i = 0; i < shownWords.size(); ++i) {
        const auto &[pText, rect] = shownWords[i];
        std::vector<std::pair<QQuickItem *, QRectF>> others(
            shownWords.begin() + static_cast<long>(i) + 1, shownWords.end());
        others.insert(others.end(), shownNames.begin(), shownNames.end());
        for (const auto &[pOther, otherRect] : others) {
            if (overlaps(rect, otherRect))
                findings << QStringLiteral("on \"%1\" at %2: \"%3\" at %4")
                                .arg(shownText(pText).simplified(), rectText(rect),
                                    shownText(pOther).simplified(), rectText(otherRect));
        }
    }
    return findings;
}

QQuickItem *topmostMouseItem(QQuickItem *pItem, const QPointF &scenePoint, bool throughPopups)
{
    if (!pItem->isVisible() || !pItem->isEnabled())
        return nullptr;
    if (throughPopups && pItem->inherits("QQuickOverlay"))
        return nullptr;
    if (pItem->clip() && !pItem->contains(pItem->mapFromScene(scenePoint)))
        return nullptr;
    // Children in stacking order, the last drawn first.
    QList<QQuickItem *> children = pItem->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QQuickItem *pA, const QQuickItem *pB) { return pA->z() < pB->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem *pFound = topmostMouseItem(*child, scenePoint, throughPopups))
            return pFound;
    }
    const bool under = pItem->contains(pItem->mapFromScene(scenePoint));
    return under && pItem->acceptedMouseButtons() != Qt::NoButton ? pItem : nullptr;
}

TDialogCheck::TDialogCheck(QQuickItem *pDialog, QQuickItem *pWindowContent, QImage shown)
    : m_pDialog(pDialog)
    , m_pWindowContent(pWindowContent)
    , m_Shown(std::move(shown))
    , m_DialogRect(pDialog->mapRectToScene(QRectF(0, 0, pDialog->width(), pDialog->height())))
{
}

QStringList TDialogCheck::findings() const
{
    QStringList found;
    // A widget pushed below a full sidebar is not there for the player.
    const QRectF window(0, 0, m_pWindowContent->width(), m_pWindowContent->height());
    if (!window.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(m_DialogRect))
        found << QStringLiteral("outside the window: %1 at %2")
                     .arg(describe(m_pDialog), rectText(m_DialogRect));
    checkItem(m_pDialog, everywhere(), 1.0, found);
    checkPaintedOver(everywhere(), found);
    return found;
}

QStringList TDialogCheck::strictFindings(const TKeptFree &keptFree) const
{
    QStringList found = findings();
    checkNewcomersItem(m_pDialog, everywhere(), found);
    checkFrame(found);
    checkWhole(found);
    checkReadings(found);
    checkPictures(m_pDialog, everywhere(), 1.0, found);
    checkSidebarWidgets(m_pDialog, found);
    checkRunsUnder(found);
    checkLiesOverAnArea(found);
    checkHiddenUnseen(found);
    for (const auto &[name, area] : keptFree) {
        if (overlaps(m_DialogRect, area))
            found << QStringLiteral("covers %1: %2 at %3 over %4")
                         .arg(name, describe(m_pDialog), rectText(m_DialogRect), rectText(area));
    }
    return found;
}

// In a window as large as the one the client opens at, or larger, a dialog
// shows all it holds: content that scrolls between caption and footer, or a
// page that scrolls within it, hides its end from a player who sees no
// reason to scroll a dialog. Lists are left to scroll.
void TDialogCheck::checkWhole(QStringList &findings) const
{
    QQuickItem *pContent = childNamed(m_pDialog, QStringLiteral("dialogContentScroller"));
    if (pContent == nullptr || m_pWindowContent->width() < WholeWindow.width() ||
        m_pWindowContent->height() < WholeWindow.height())
        return;
    const auto tellScrolls = [&](const QQuickItem *pScroller, const QQuickItem *pTold) {
        findings << QStringLiteral("scrolls %1: shows %2 of its content's %3 pixels")
                        .arg(describe(pTold))
                        .arg(pScroller->height())
                        .arg(pScroller->property("contentHeight").toReal());
    };
    if (pContent->property("scrolls").toBool())
        tellScrolls(pContent, m_pDialog);
    // The pages' own scroll areas are those that scroll by the wheel as the
    // dialog's content does.
    const std::function<void(QQuickItem *)> checkPages = [&](QQuickItem *pItem) {
        for (QQuickItem *pChild : pItem->childItems()) {
            if (!pChild->isVisible())
                continue;
            if (pChild->property("keepsWheel").isValid() && pChild->property("scrolls").toBool())
                tellScrolls(pChild, pChild);
            checkPages(pChild);
        }
    };
    checkPages(pContent);
}

// The pieces of a dialog's frame: what its caption bar, header and footer
// show. A dialog that puts no footer into its frame has the bottom row of its
// content for one, where its buttons stand; one without a header has the tab
// bars of its content for one. Empty for an item that is no dialog frame.
QList<QQuickItem *> TDialogCheck::framePieces() const
{
    QQuickItem *pContent = childNamed(m_pDialog, QStringLiteral("dialogContentScroller"));
    if (pContent == nullptr)
        return {};
    QList<QQuickItem *> pieces;
    if (QQuickItem *pCaption = childNamed(m_pDialog, QStringLiteral("dialogCaptionBar")))
        collectPieces(pCaption, true, pieces);
    const QQuickItem *pHeader = childNamed(m_pDialog, QStringLiteral("dialogHeader"));
    const QQuickItem *pFooter = childNamed(m_pDialog, QStringLiteral("dialogFooter"));
    const auto holds = [](const QQuickItem *pArea) {
        return pArea != nullptr && !pArea->childItems().isEmpty();
    };
    QList<QQuickItem *> content;
    for (QQuickItem *pChild : pContent->childItems())
        collectPieces(pChild, false, content);
    if (holds(pHeader)) {
        for (QQuickItem *pChild : pHeader->childItems())
            collectPieces(pChild, true, pieces);
    } else {
        const std::function<void(QQuickItem *)> collectTabBars = [&](QQuickItem *pItem) {
            if (!pItem->isVisible())
                return;
            if (pItem->inherits("QQuickTabBar")) {
                collectPieces(pItem, true, pieces);
                return;
            }
            for (QQuickItem *pChild : pItem->childItems())
                collectTabBars(pChild);
        };
        collectTabBars(pContent);
    }
    if (holds(pFooter)) {
        for (QQuickItem *pChild : pFooter->childItems())
            collectPieces(pChild, true, pieces);
    } else {
        pieces << bottomRow(content);
    }
    return pieces;
}

// Title, tabs and the footer's buttons stand whole in the window whatever
// its size: cut by the window's edge or by an area around them, or scrolled
// with the content, they are out of the player's reach, Close among them.
void TDialogCheck::checkFrame(QStringList &findings) const
{
    const QQuickItem *pContent = childNamed(m_pDialog, QStringLiteral("dialogContentScroller"));
    const QRectF window(0, 0, m_pWindowContent->width(), m_pWindowContent->height());
    std::vector<QRectF> explanations;
    collectExplanations(m_pDialog, explanations);
    QSet<QQuickItem *> told;
    for (QQuickItem *pPiece : framePieces()) {
        if (told.contains(pPiece))
            continue;
        told << pPiece;
        const QRectF drawn = isText(pPiece) ? pPiece->mapRectToScene(glyphRect(pPiece)) : drawnRect(pPiece);
        QRectF shown = window;
        bool scrolls = false;
        for (const QQuickItem *pAround = pPiece->parentItem(); pAround != nullptr;
             pAround = pAround->parentItem()) {
            if (pAround->clip())
                shown = shown.intersected(sceneRect(pAround));
            if (pAround == pContent)
                scrolls = pContent->property("scrolls").toBool();
        }
        if (scrolls)
            findings << QStringLiteral("frame %1: scrolls with the content").arg(describe(pPiece));
        if (!shown.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(drawn))
            findings << QStringLiteral("frame %1: cut, %2 of it shows in %3")
                            .arg(describe(pPiece), rectText(drawn), rectText(shown));
        if (pPiece->isEnabled() && (pPiece->inherits("QQuickAbstractButton") || isClickable(pPiece)))
            checkUncovered(pPiece, drawn.intersected(shown), findings);
        // A balance or a count at the dialog's foot stands beside its
        // picture or its caption: "1,078 12" says nothing.
        if (hasText(pPiece) && isBareNumber(pPiece->property("text").toString())) {
            const QRectF beside = drawn.adjusted(-Beside, 0, Beside, 0);
            const bool explained = std::any_of(explanations.cbegin(), explanations.cend(),
                [&](const QRectF &explanation) { return overlaps(beside, explanation); });
            if (!explained)
                findings << QStringLiteral("frame %1: a bare number, no picture or caption beside it")
                                .arg(describe(pPiece));
        }
    }
}

// A value in the dialog's content says what it is: a word in its own text,
// a caption before it on its line or right above it, or, after a value on
// its line, the caption of that one. A picture beside it
// tells what it counts, not what the count means ("0" and a coin under
// Remove, "19:54" under List Reroll). A list's rows have their column's
// header, a button's caption names its action, and the frame's amounts are
// told apart by checkFrame.
void TDialogCheck::checkReadings(QStringList &findings) const
{
    std::vector<TShownText> texts;
    collectShownTexts(m_pDialog, everywhere(), false, false, texts);
    const QList<QQuickItem *> frame = framePieces();
    const auto inFrame = [&](const QQuickItem *pText) {
        for (const QQuickItem *pItem = pText; pItem != nullptr && pItem != m_pDialog;
             pItem = pItem->parentItem()) {
            if (frame.contains(const_cast<QQuickItem *>(pItem)))
                return true;
        }
        return false;
    };
    const auto captions = [](const TShownText &text) {
        static const QRegularExpression letter(QStringLiteral("\\p{L}"));
        return !text.inButton && shownText(text.pItem).contains(letter);
    };
    // The values of a row after its first, "Status: 0 ✓ 0 ✗", stand under
    // the first one's caption: they are read from left to right.
    std::vector<TShownText> values = texts;
    std::stable_sort(values.begin(), values.end(),
        [](const TShownText &a, const TShownText &b) { return a.glyphs.left() < b.glyphs.left(); });
    QSet<const QQuickItem *> captioned;
    for (const TShownText &value : values) {
        if (value.inButton || value.inList || inFrame(value.pItem) || isEditable(value.pItem) ||
            !isValue(shownText(value.pItem)))
            continue;
        const QRectF &glyphs = value.glyphs;
        const TShownText *pBefore = nullptr;
        const TShownText *pAbove = nullptr;
        for (const TShownText &other : texts) {
            if (other.pItem == value.pItem)
                continue;
            const QRectF common = other.glyphs.intersected(glyphs);
            const bool sameLine = other.glyphs.bottom() > glyphs.top() &&
                other.glyphs.top() < glyphs.bottom() &&
                std::min(other.glyphs.bottom(), glyphs.bottom()) -
                        std::max(other.glyphs.top(), glyphs.top()) >=
                    std::min(other.glyphs.height(), glyphs.height()) / 2;
            if (sameLine && other.glyphs.right() <= glyphs.left() + Tolerance &&
                (pBefore == nullptr || other.glyphs.right() > pBefore->glyphs.right()))
                pBefore = &other;
            const bool sameColumn = other.glyphs.right() > glyphs.left() + Overlap &&
                other.glyphs.left() < glyphs.right() - Overlap;
            if (!sameLine && sameColumn && common.height() <= Overlap &&
                other.glyphs.bottom() <= glyphs.top() + Tolerance &&
                (pAbove == nullptr || other.glyphs.bottom() > pAbove->glyphs.bottom()))
                pAbove = &other;
        }
        const bool captionBefore = pBefore != nullptr && captions(*pBefore);
        const bool captionAbove = pAbove != nullptr && captions(*pAbove) &&
            glyphs.top() - pAbove->glyphs.bottom() <= glyphs.height();
        if (captionBefore || captionAbove || (pBefore != nullptr && captioned.contains(pBefore->pItem)))
            captioned << value.pItem;
        else if (isReading(shownText(value.pItem)))
            findings << QStringLiteral("bare value %1: nothing before or above it says what it is")
                            .arg(describe(value.pItem));
    }
}

// A stand-in picture drawn as a letter reads as a word's first letter, not as
// a picture: "F F" for two empty slots, "T" and "C" for the store's
// transfer and trade buttons. Pictures of at least sixteen pixels are read
// where the window shows them whole.
void TDialogCheck::checkPictures(
    QQuickItem *pItem, const QRectF &clip, qreal opacity, QStringList &findings) const
{
    if (!pItem->isVisible() || pItem->opacity() <= 0 || m_Shown.isNull())
        return;
    opacity *= pItem->opacity();
    const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    if (rect.width() > 0 && rect.height() > 0 && rect.intersected(clip).isEmpty())
        return;
    // QQuickImageBase::Ready
    constexpr int Ready = 1;
    constexpr qreal Least = 16;
    if (pItem->inherits("QQuickImage") && pItem->property("status").toInt() == Ready && opacity > 0.9) {
        const QRectF painted = pItem->mapRectToScene(paintedRect(pItem));
        const qreal scale = m_Shown.devicePixelRatio();
        const QRect pixels = QRectF(painted.topLeft() * scale, painted.size() * scale).toAlignedRect();
        // A strip, a bar say, is no badge.
        const bool square =
            painted.width() <= 2 * painted.height() && painted.height() <= 2 * painted.width();
        if (painted.width() >= Least && painted.height() >= Least && square && clip.contains(painted) &&
            m_Shown.rect().contains(pixels)) {
            if (const std::optional<QChar> letter = letterReadIn(m_Shown.copy(pixels)))
                findings << QStringLiteral("letter %1: the picture %2 reads as the letter %3")
                                .arg(describe(pItem), pItem->property("source").toString(), QString(*letter));
        }
    }
    const QRectF childClip = pItem->clip() ? rect.intersected(clip) : clip;
    for (QQuickItem *pChild : pItem->childItems())
        checkPictures(pChild, childClip, opacity, findings);
}

// A press anywhere on a button of the frame reaches it, not content that
// has grown over it: its middle and each corner, a few pixels in.
void TDialogCheck::checkUncovered(QQuickItem *pButton, const QRectF &shown, QStringList &findings) const
{
    constexpr qreal Inset = 3.0;
    const QRectF inner = shown.adjusted(Inset, Inset, -Inset, -Inset);
    if (inner.isEmpty())
        return;
    for (const QPointF &point :
        { inner.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight() }) {
        const QQuickItem *pReached = topmostMouseItem(m_pWindowContent, point, true);
        const QQuickItem *pItem = pReached;
        while (pItem != nullptr && pItem != pButton)
            pItem = pItem->parentItem();
        if (pItem == nullptr) {
            findings << QStringLiteral("frame %1: under %2 at %3,%4")
                            .arg(describe(pButton), pReached ? describe(pReached) : QStringLiteral("nothing"))
                            .arg(point.x())
                            .arg(point.y());
            return;
        }
    }
}

// The sidebar widgets in the item, by the area of each that holds its content.
void TDialogCheck::checkSidebarWidgets(QQuickItem *pItem, QStringList &findings) const
{
    if (!pItem->isVisible())
        return;
    if (pItem->objectName() == QLatin1String("sidebarWidgetContent")) {
        checkWidgetContent(pItem, findings);
        return;
    }
    for (QQuickItem *pChild : pItem->childItems())
        checkSidebarWidgets(pChild, findings);
}

namespace {

// What the player reads or uses in a widget: its texts, controls and
// pictures, each with the item nearest it that cuts it from above or below
// (null when nothing does).
struct TWidgetPiece {
    QQuickItem *pItem;
    QRectF rect;
    const QQuickItem *pCutBy;
    QRectF shown;
};

void collectWidgetPieces(QQuickItem *pItem, const QQuickItem *pContent, std::vector<TWidgetPiece> &pieces)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0 || pItem->inherits("QQuickScrollBar"))
        return;
    // QQuickImageBase::Ready
    constexpr int Ready = 1;
    const bool picture = pItem->inherits("QQuickImageBase") && pItem->property("status").toInt() == Ready;
    const QRectF rect = sceneRect(pItem);
    if ((hasText(pItem) || isControl(pItem) || picture) && rect.height() > Tolerance &&
        rect.width() > Tolerance) {
        TWidgetPiece piece { pItem, rect, nullptr, rect };
        for (const QQuickItem *pAround = pItem->parentItem(); pAround != nullptr;
             pAround = pAround->parentItem()) {
            if (pAround->clip()) {
                const QRectF around = sceneRect(pAround);
                piece.shown = piece.shown.intersected(around);
                if (piece.pCutBy == nullptr &&
                    (rect.top() < around.top() - Tolerance || rect.bottom() > around.bottom() + Tolerance))
                    piece.pCutBy = pAround;
            }
            if (pAround == pContent)
                break;
        }
        pieces.push_back(piece);
        if (isControl(pItem))
            return;
    }
    for (QQuickItem *pChild : pItem->childItems())
        collectWidgetPieces(pChild, pContent, pieces);
}

// A scrolling area tells the player it holds more by a bar that stays.
bool showsItScrolls(const QQuickItem *pArea)
{
    // ScrollBar.AlwaysOn, Qt::Vertical
    constexpr int AlwaysOn = 2;
    constexpr int Vertical = 2;
    if (pArea == nullptr || !pArea->inherits("QQuickFlickable"))
        return false;
    // A scroll view keeps its bars beside the area it scrolls.
    QList<QQuickItem *> children = pArea->childItems();
    if (pArea->parentItem() != nullptr && pArea->parentItem()->inherits("QQuickScrollView"))
        children << pArea->parentItem()->childItems();
    return std::any_of(children.cbegin(), children.cend(), [](const QQuickItem *pChild) {
        return pChild->inherits("QQuickScrollBar") && pChild->isVisible() && pChild->opacity() > 0 &&
            pChild->property("orientation").toInt() == Vertical &&
            pChild->property("policy").toInt() == AlwaysOn;
    });
}

} // namespace

namespace {

// Where the first row of a list or grid ends, from the top of what it
// scrolls: its first delegate whole; nothing while it holds none.
qreal firstRowEnd(QQuickItem *pView)
{
    if (pView->property("count").toInt() <= 0)
        return 0;
    if (pView->inherits("QQuickGridView"))
        return pView->property("cellHeight").toReal();
    QQuickItem *pFirst = nullptr;
    QMetaObject::invokeMethod(pView, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pFirst), Q_ARG(int, 0));
    return pFirst != nullptr ? pFirst->y() + pFirst->height() : 0;
}

// What the outermost lists and grids in the item show beyond their first
// rows. Other scrolling content is the widget's own to measure in rows.
qreal roomBeyondFirstRows(QQuickItem *pItem)
{
    if (!pItem->isVisible())
        return 0;
    if (pItem->inherits("QQuickFlickable")) {
        const bool vertical = pItem->property("orientation").toInt() != Qt::Horizontal;
        const qreal end = pItem->inherits("QQuickItemView") && vertical ? firstRowEnd(pItem) : 0;
        return end > 0 ? std::max<qreal>(0, pItem->height() - end) : 0;
    }
    qreal room = 0;
    for (QQuickItem *pChild : pItem->childItems())
        room += roomBeyondFirstRows(pChild);
    return room;
}

} // namespace

qreal leastWholeRowHeight(QQuickItem *pWidget)
{
    if (!pWidget->property("maximized").toBool())
        return pWidget->height();
    QQuickItem *pContent = nullptr;
    for (QQuickItem *pChild : pWidget->childItems()) {
        if (pChild->objectName() == QLatin1String("sidebarWidgetContent"))
            pContent = pChild;
    }
    const qreal rowsWhole = pWidget->height() - (pContent != nullptr ? roomBeyondFirstRows(pContent) : 0);
    const QVariant least = pWidget->property("minHeight");
    return least.isValid() ? std::min(least.toReal(), rowsWhole) : rowsWhole;
}

// A widget too low for its content shows that the content scrolls, by a
// bar; whatever it holds beyond its edges, it shows its first row whole:
// two rows of the skills and nothing else to see is no sign of the rest.
void TDialogCheck::checkWidgetContent(QQuickItem *pContent, QStringList &findings) const
{
    std::vector<TWidgetPiece> pieces;
    for (QQuickItem *pChild : pContent->childItems())
        collectWidgetPieces(pChild, pContent, pieces);
    if (pieces.empty())
        return;
    const QQuickItem *pWidget = pContent->parentItem() ? pContent->parentItem() : pContent;
    const QString title = pWidget->property("title").toString();
    const QString widget =
        title.isEmpty() ? describe(pWidget) : QStringLiteral("%1 \"%2\"").arg(describe(pWidget), title);
    const auto cutUnseen = std::find_if(pieces.cbegin(), pieces.cend(),
        [](const TWidgetPiece &piece) { return piece.pCutBy != nullptr && !showsItScrolls(piece.pCutBy); });
    if (cutUnseen != pieces.cend())
        findings << QStringLiteral("cut %1: %2 at %3 shows in %4, with no scroll bar")
                        .arg(widget, describe(cutUnseen->pItem), rectText(cutUnseen->rect),
                            rectText(cutUnseen->shown));
    const auto first = std::min_element(pieces.cbegin(), pieces.cend(),
        [](const TWidgetPiece &a, const TWidgetPiece &b) { return a.rect.top() < b.rect.top(); });
    if (first->pCutBy != nullptr)
        findings << QStringLiteral("squeezed %1: its first row, %2 at %3, shows in %4")
                        .arg(widget, describe(first->pItem), rectText(first->rect), rectText(first->shown));
    // However high the widget is now, its sidebar may shrink it down to its
    // least height, which must leave the first row whole. Where the row
    // scrolls, its place does not change with the widget's height.
    const QVariant least =
        pContent->parentItem() ? pContent->parentItem()->property("minContentHeight") : QVariant();
    const qreal firstRowEnd = first->rect.bottom() - sceneRect(pContent).top();
    bool scrolls = false;
    for (const QQuickItem *pAround = first->pItem->parentItem(); pAround != nullptr && pAround != pContent;
         pAround = pAround->parentItem())
        scrolls = scrolls || pAround->inherits("QQuickFlickable");
    if (least.isValid() && scrolls && firstRowEnd > least.toReal() + Tolerance)
        findings << QStringLiteral(
            "too low %1: its least height of %2 cuts its first row, %3, which ends at %4")
                        .arg(widget)
                        .arg(least.toReal())
                        .arg(describe(first->pItem))
                        .arg(firstRowEnd);
}

namespace {

// Beyond the edge of the area that cuts it, this much of a text or control
// reads as going on under what stands there.
constexpr qreal UnderBand = 3.0;

// Where a piece shows itself: a text its glyphs, a control what it draws.
QRectF pieceRect(const QQuickItem *pPiece)
{
    if (hasText(pPiece))
        return pPiece->mapRectToScene(glyphRect(pPiece));
    return isControl(pPiece) ? drawnRect(pPiece) : sceneRect(pPiece);
}

// What of the rect the areas around the item let through.
QRectF shownOf(const QQuickItem *pItem, QRectF rect)
{
    for (const QQuickItem *pAround = pItem->parentItem(); pAround != nullptr;
         pAround = pAround->parentItem()) {
        if (pAround->clip())
            rect = rect.intersected(sceneRect(pAround));
    }
    return rect;
}

bool isInside(const QQuickItem *pItem, const QQuickItem *pAround)
{
    for (; pItem != nullptr; pItem = pItem->parentItem()) {
        if (pItem == pAround)
            return true;
    }
    return false;
}

// The strips of a piece just beyond the edges of the area that cuts it off
// above or below, as wide as the piece shows.
std::vector<QRectF> stripsBeyond(const QRectF &rect, const QRectF &shown, const QRectF &area)
{
    std::vector<QRectF> strips;
    if (rect.bottom() > area.bottom() + Tolerance)
        strips.emplace_back(
            shown.left(), area.bottom(), shown.width(), std::min(UnderBand, rect.bottom() - area.bottom()));
    if (rect.top() < area.top() - Tolerance) {
        const qreal strip = std::min(UnderBand, area.top() - rect.top());
        strips.emplace_back(shown.left(), area.top() - strip, shown.width(), strip);
    }
    return strips;
}

} // namespace

// A text or control that an area cuts off right where another control, a
// text or the caption bar stands beyond its edge looks as if it went on
// under that: content scrolled against the footer's buttons or up to the
// caption. An area that cuts its content keeps clear of its neighbours.
void TDialogCheck::checkRunsUnder(QStringList &findings) const
{
    QList<QQuickItem *> pieces;
    collectPieces(m_pDialog, true, pieces);
    struct TShownPiece {
        QQuickItem *pItem;
        QRectF rect;
        QRectF shown;
    };
    std::vector<TShownPiece> shownPieces;
    const QRectF window(0, 0, m_pWindowContent->width(), m_pWindowContent->height());
    for (QQuickItem *pPiece : pieces) {
        const QRectF rect = pieceRect(pPiece);
        shownPieces.push_back({ pPiece, rect, shownOf(pPiece, rect).intersected(window) });
    }
    std::vector<TShownPiece> standing = shownPieces;
    if (QQuickItem *pCaption = childNamed(m_pDialog, QStringLiteral("dialogCaptionBar"));
        pCaption != nullptr && pCaption->isVisible())
        standing.push_back({ pCaption, sceneRect(pCaption), shownOf(pCaption, sceneRect(pCaption)) });
    for (const TShownPiece &piece : shownPieces) {
        if (piece.shown.isEmpty())
            continue;
        const auto runsUnder = [&]() -> QString {
            for (const QQuickItem *pArea = piece.pItem->parentItem(); pArea != nullptr;
                 pArea = pArea->parentItem()) {
                if (!pArea->clip())
                    continue;
                for (const QRectF &strip : stripsBeyond(piece.rect, piece.shown, sceneRect(pArea))) {
                    for (const TShownPiece &other : standing) {
                        if (other.pItem != piece.pItem && !isInside(other.pItem, pArea) &&
                            overlaps(strip, other.shown))
                            return QStringLiteral("under %1 at %2: %3 cuts it off against %4 at %5")
                                .arg(describe(piece.pItem), rectText(piece.rect), describe(pArea),
                                    describe(other.pItem), rectText(other.shown));
                    }
                }
            }
            return {};
        };
        const QString finding = runsUnder();
        if (!finding.isEmpty())
            findings << finding;
    }
}

// A control laid over a list or a page that scrolls hides the rows beneath
// it: what the area shows is the area's own.
void TDialogCheck::checkLiesOverAnArea(QStringList &findings) const
{
    QList<QQuickItem *> pieces;
    collectPieces(m_pDialog, true, pieces);
    std::vector<QQuickItem *> areas;
    const std::function<void(QQuickItem *)> collectAreas = [&](QQuickItem *pItem) {
        if (!pItem->isVisible() || pItem->opacity() <= 0)
            return;
        if (pItem->inherits("QQuickFlickable") && pItem->clip())
            areas.push_back(pItem);
        for (QQuickItem *pChild : pItem->childItems())
            collectAreas(pChild);
    };
    collectAreas(m_pDialog);
    for (QQuickItem *pPiece : pieces) {
        if (!isControl(pPiece) && !isClickable(pPiece))
            continue;
        const QRectF shown = shownOf(pPiece, pieceRect(pPiece));
        for (QQuickItem *pArea : areas) {
            if (isInside(pPiece, pArea) || isInside(pArea, pPiece))
                continue;
            const QRectF area = shownOf(pArea, sceneRect(pArea));
            if (overlaps(shown, area)) {
                findings << QStringLiteral("over %1 at %2: it lies over %3 at %4")
                                .arg(describe(pPiece), rectText(shown), describe(pArea), rectText(area));
                break;
            }
        }
    }
}

// A list or page of a dialog that holds more than it shows says so by a
// bar that stays, as a widget does. A widget's content has its own rule.
void TDialogCheck::checkHiddenUnseen(QStringList &findings) const
{
    std::vector<TWidgetPiece> pieces;
    for (QQuickItem *pChild : m_pDialog->childItems())
        collectWidgetPieces(pChild, m_pDialog, pieces);
    QSet<const QQuickItem *> told;
    for (const TWidgetPiece &piece : pieces) {
        const QQuickItem *pArea = piece.pCutBy;
        if (pArea == nullptr || !pArea->inherits("QQuickFlickable") || told.contains(pArea) ||
            showsItScrolls(pArea))
            continue;
        bool inAWidget = false;
        for (const QQuickItem *pAround = pArea; pAround != nullptr && pAround != m_pDialog;
             pAround = pAround->parentItem())
            inAWidget = inAWidget || pAround->objectName() == QLatin1String("sidebarWidgetContent");
        if (inAWidget)
            continue;
        told << pArea;
        findings << QStringLiteral("hidden %1: %2 at %3 shows in %4, with no scroll bar")
                        .arg(describe(pArea), describe(piece.pItem), rectText(piece.rect),
                            rectText(piece.shown));
    }
}

// A page or list the player opens starts at its top: one shown from its
// middle hides what comes first and looks cut off.
void TDialogCheck::checkNewcomersItem(QQuickItem *pItem, const QRectF &clip, QStringList &findings) const
{
    if (!pItem->isVisible() || pItem->opacity() <= 0)
        return;
    const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    const QRectF shown = rect.intersected(clip);
    if (rect.width() > 0 && rect.height() > 0 && shown.isEmpty())
        return;
    if (!shown.isEmpty()) {
        if (hasText(pItem) && !isEditable(pItem) && isTranslationId(pItem->property("text").toString()))
            findings << QStringLiteral("untranslated %1").arg(describe(pItem));
        if (hasText(pItem) && !isEditable(pItem)) {
            const QString unzoned = timeWithoutZone(shownText(pItem));
            if (!unzoned.isEmpty())
                findings << QStringLiteral("zone %1: \"%2\" does not say in which time zone it is")
                                .arg(describe(pItem), unzoned);
        }
        if (isClickable(pItem) && captionIsABareNumber(pItem))
            findings << QStringLiteral("bare number %1").arg(describe(pItem));
        if (pItem->inherits("QQuickFlickable")) {
            const QPointF from(pItem->property("contentX").toReal() - pItem->property("originX").toReal(),
                pItem->property("contentY").toReal() - pItem->property("originY").toReal());
            if (from.x() > Tolerance || from.y() > Tolerance)
                findings << QStringLiteral("scrolled %1: shown from %2,%3 of its content")
                                .arg(describe(pItem))
                                .arg(from.x())
                                .arg(from.y());
        }
    }
    const QRectF childClip = pItem->clip() ? shown : clip;
    for (QQuickItem *pChild : pItem->childItems())
        checkNewcomersItem(pChild, childClip, findings);
}

void TDialogCheck::checkItem(
    QQuickItem *pItem, const QRectF &clip, qreal opacity, QStringList &findings) const
{
    if (!pItem->isVisible() || pItem->opacity() <= 0)
        return;
    opacity *= pItem->opacity();
    const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    const QRectF shown = rect.intersected(clip);
    // What a clipping item cuts away entirely is not drawn at all.
    if (rect.width() > 0 && rect.height() > 0 && shown.isEmpty())
        return;

    const bool text = hasText(pItem);
    if ((text || pItem->inherits("QQuickControl")) && !shown.isEmpty() &&
        !m_DialogRect.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(shown))
        findings << QStringLiteral("outside %1: %2 not in %3")
                        .arg(describe(pItem), rectText(shown), rectText(m_DialogRect));
    // A loaded picture that stands out of its dialog floats over the game
    // beside it, as if it belonged to neither.
    if (!text && pItem->inherits("QQuickImageBase")) {
        const QRectF picture = pItem->mapRectToScene(paintedRect(pItem)).intersected(clip);
        if (!picture.isEmpty() &&
            !m_DialogRect.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(picture))
            findings << QStringLiteral("outside %1: %2 not in %3")
                            .arg(describe(pItem), rectText(picture), rectText(m_DialogRect));
    }
    if (text && pItem->property("truncated").toBool())
        findings << QStringLiteral("elided %1").arg(describe(pItem));
    // A disabled control is meant to look faint.
    if (text && !shown.isEmpty() && pItem->isEnabled())
        checkContrast(pItem, shown, opacity, findings);
    if (pItem->inherits("QQuickAbstractButton") && pItem->isEnabled() && !shown.isEmpty())
        checkCovered(pItem, shown, findings);
    if (isControl(pItem) && !shown.isEmpty())
        checkInFrame(pItem, shown, findings);
    if (pItem->inherits("QQuickImageBase") && !shown.isEmpty()) {
        // QQuickImageBase::Ready
        constexpr int Ready = 1;
        const QUrl source = pItem->property("source").toUrl();
        if (source.isEmpty())
            findings << QStringLiteral("image %1: no source").arg(describe(pItem));
        else if (pItem->property("status").toInt() != Ready)
            findings << QStringLiteral("image %1: %2 not loaded").arg(describe(pItem), source.toString());
    }
    if (pItem->inherits("QQuickBusyIndicator") && pItem->property("running").toBool())
        findings << QStringLiteral("loading %1").arg(describe(pItem));

    const QRectF childClip = pItem->clip() ? shown : clip;
    for (QQuickItem *pChild : pItem->childItems())
        checkItem(pChild, childClip, opacity, findings);
}

// A button whose middle a press does not reach is covered by something else,
// unless by the click area of the line it stands in, which a click anywhere
// on the line toggles.
void TDialogCheck::checkCovered(QQuickItem *pControl, const QRectF &shown, QStringList &findings) const
{
    // A tooltip the pointer happens to call up covers nothing for good.
    const QQuickItem *pReached = topmostMouseItem(m_pWindowContent, shown.center(), true);
    for (const QQuickItem *pItem = pReached; pItem != nullptr; pItem = pItem->parentItem()) {
        if (pItem == pControl)
            return;
    }
    if (pReached != nullptr && pReached->inherits("QQuickMouseArea") &&
        pReached->parentItem() == pControl->parentItem())
        return;
    findings << QStringLiteral("covered %1: a press reaches %2")
                    .arg(describe(pControl), pReached ? describe(pReached) : QStringLiteral("nothing"));
}

// Part of a control beyond the frame around it looks as if it had slipped
// out of its group, into the next one or over the frame's edge.
void TDialogCheck::checkInFrame(QQuickItem *pControl, const QRectF &shown, QStringList &findings) const
{
    const QQuickItem *pFrame = frameAround(pControl, m_pDialog);
    if (pFrame == nullptr)
        return;
    const QRectF drawn = drawnRect(pControl).intersected(shown);
    const QRectF frame = pFrame->mapRectToScene(QRectF(0, 0, pFrame->width(), pFrame->height()));
    if (!drawn.isEmpty() && !frame.adjusted(-FrameLine, -FrameLine, FrameLine, FrameLine).contains(drawn))
        findings << QStringLiteral("outside its frame %1: %2 not in %3")
                        .arg(describe(pControl), rectText(drawn), rectText(frame));
}

// In the order the window draws: an item's children of negative z before
// it, the others after it, each group by z and then as declared.
void TDialogCheck::collectPainted(
    QQuickItem *pItem, const QRectF &clip, qreal opacity, std::vector<TPainted> &painted)
{
    if (!pItem->isVisible() || pItem->opacity() <= 0)
        return;
    // A scroll bar lies over the edge of what it scrolls by design, and only
    // while the player scrolls.
    if (pItem->inherits("QQuickScrollBar") || pItem->inherits("QQuickScrollIndicator"))
        return;
    opacity *= pItem->opacity();
    const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    if (rect.width() > 0 && rect.height() > 0 && rect.intersected(clip).isEmpty())
        return;
    const QRectF childClip = pItem->clip() ? rect.intersected(clip) : clip;
    QList<QQuickItem *> children = pItem->childItems();
    std::stable_sort(children.begin(), children.end(),
        [](const QQuickItem *pA, const QQuickItem *pB) { return pA->z() < pB->z(); });
    auto child = children.cbegin();
    for (; child != children.cend() && (*child)->z() < 0; ++child)
        collectPainted(*child, childClip, opacity, painted);
    const QRectF own = paintedRect(pItem);
    if (!own.isEmpty())
        painted.push_back({ pItem, pItem->mapRectToScene(own), clip, opacity });
    for (; child != children.cend(); ++child)
        collectPainted(*child, childClip, opacity, painted);
}

// A text another item of the dialog paints over, a field's background over
// a label, a picture over a caption's first letters, cannot be read whole.
void TDialogCheck::checkPaintedOver(const QRectF &unbounded, QStringList &findings) const
{
    std::vector<TPainted> painted;
    collectPainted(m_pDialog, unbounded, 1.0, painted);
    for (auto text = painted.cbegin(); text != painted.cend(); ++text) {
        if (!hasText(text->pItem))
            continue;
        const QRectF glyphs = text->painted.intersected(text->clip);
        for (auto over = text + 1; over != painted.cend(); ++over) {
            if (paintsOver(over->pItem, over->painted, over->clip, over->opacity, glyphs)) {
                findings << QStringLiteral("painted over %1 at %2: %3 at %4")
                                .arg(describe(text->pItem), rectText(glyphs), describe(over->pItem),
                                    rectText(over->painted.intersected(over->clip)));
                break;
            }
        }
    }
}

// What is drawn beneath a text is the colour most of its box shows: glyphs
// cover the lesser part of it. An outlined text brings its own: every glyph
// stands in its outline.
void TDialogCheck::checkContrast(
    QQuickItem *pText, const QRectF &shown, qreal opacity, QStringList &findings) const
{
    const QColor colour = pText->property("color").value<QColor>();
    if (!colour.isValid() || m_Shown.isNull())
        return;
    // Text.Outline
    constexpr int Outline = 1;
    const std::optional<QColor> background = pText->property("style").toInt() == Outline
        ? std::optional<QColor>(pText->property("styleColor").value<QColor>())
        : mostShownColour(shown);
    if (!background)
        return;
    const double ratio = contrast(blended(colour, colour.alphaF() * opacity, *background), *background);
    if (ratio < MinimumContrast)
        findings << QStringLiteral("contrast %1: %2 on %3 is %4:1")
                        .arg(describe(pText), colour.name(), background->name())
                        .arg(ratio, 0, 'f', 1);
}

std::optional<QColor> TDialogCheck::mostShownColour(const QRectF &shown) const
{
    const qreal scale = m_Shown.devicePixelRatio();
    const QRect pixels =
        QRectF(shown.topLeft() * scale, shown.size() * scale).toAlignedRect().intersected(m_Shown.rect());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[m_Shown.pixel(x, y) | 0xff000000u];
    }
    if (counts.isEmpty())
        return std::nullopt;
    QRgb beneath = counts.constBegin().key();
    for (auto count = counts.constBegin(); count != counts.constEnd(); ++count) {
        if (count.value() > counts.value(beneath))
            beneath = count.key();
    }
    return QColor::fromRgb(beneath);
}
