#include "qmlcomponents/tooltip/TTooltipQuickItem.h"

#include "shared/textformatting/ShortenedText.h"

#include <QQmlEngine>

namespace dravo::qmlcomponents {

TTooltipQuickItem::TTooltipQuickItem(QQuickItem *pParent)
    : TTooltipAreaQuickItem(pParent)
{
    m_isTooltipContentEmpty = true;
    connect(this, &TTooltipQuickItem::beforeTooltipShow, this, &TTooltipQuickItem::fillTooltipItem);
}

void TTooltipQuickItem::setText(const QString &text)
{
    if (m_Text == text)
        return;
    m_Text = text;
    m_isTooltipContentEmpty = text.isEmpty();
    fillTooltipItem();
    emit textChanged();
}

void TTooltipQuickItem::setMaxWidth(int value)
{
    if (m_MaxWidth == value)
        return;
    m_MaxWidth = value;
    fillTooltipItem();
    emit maxWidthChanged();
}

void TTooltipQuickItem::setUseRichText(bool value)
{
    if (m_UseRichText == value)
        return;
    m_UseRichText = value;
    fillTooltipItem();
    emit useRichTextChanged();
}

void TTooltipQuickItem::componentComplete()
{
    TTooltipAreaQuickItem::componentComplete();
    if (m_pTemplate != nullptr)
        return;
    QQmlEngine *pEngine = qmlEngine(this);
    if (pEngine == nullptr)
        return;
    m_pTemplate =
        new QQmlComponent(pEngine, QUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml")), this);
    // A broken template is a fault of the program's own resources; QML
    // cannot take an exception, so the tooltip stays without delegate.
    if (m_pTemplate->isError()) {
        qCritical() << "Tooltip template failed to load:" << m_pTemplate->errorString();
        return;
    }
    setDelegate(m_pTemplate);
}

void TTooltipQuickItem::fillTooltipItem()
{
    QQuickItem *pItem = tooltipItem();
    if (pItem == nullptr)
        return;
    // Tooltips show names and texts from the server, which may be far longer
    // than a tooltip can hold; rich text cannot be cut and comes bounded.
    pItem->setProperty("text", m_UseRichText ? m_Text : shared::shortenedText(m_Text));
    pItem->setProperty("tooltipMaxWidth", m_MaxWidth);
    pItem->setProperty("useRichText", m_UseRichText);
}

} // namespace dravo::qmlcomponents
