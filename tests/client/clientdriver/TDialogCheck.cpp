#include "TDialogCheck.h"

#include <QColor>
#include <QHash>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Half a pixel either way is rounding, not a fault a player sees.
constexpr qreal Tolerance = 0.5;
constexpr double MinimumContrast = 3.0;

bool isText(const QQuickItem *pItem)
{
    return pItem->inherits("QQuickText") || pItem->inherits("QQuickTextEdit") ||
        pItem->inherits("QQuickTextInput");
}

// The relative luminance of a colour on a screen, from 0 (black) to 1 (white).
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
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

QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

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
    const qreal unbounded = std::numeric_limits<qreal>::max() / 4;
    checkItem(m_pDialog, QRectF(-unbounded, -unbounded, 2 * unbounded, 2 * unbounded), 1.0, found);
    return found;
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

    const bool text = isText(pItem) && !pItem->property("text").toString().trimmed().isEmpty();
    if ((text || pItem->inherits("QQuickControl")) && !shown.isEmpty() &&
        !m_DialogRect.adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(shown))
        findings << QStringLiteral("outside %1: %2 not in %3")
                        .arg(describe(pItem), rectText(shown), rectText(m_DialogRect));
    if (text && pItem->property("truncated").toBool())
        findings << QStringLiteral("elided %1").arg(describe(pItem));
    // A disabled control is meant to look faint.
    if (text && !shown.isEmpty() && pItem->isEnabled())
        checkContrast(pItem, shown, opacity, findings);
    if (pItem->inherits("QQuickAbstractButton") && pItem->isEnabled() && !shown.isEmpty())
        checkCovered(pItem, shown, findings);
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
