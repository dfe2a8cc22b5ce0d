#include "qmlcomponents/tooltip/TSharedToolTipFormat.h"

namespace dravo::qmlcomponents {

TSharedToolTipAttached::TSharedToolTipAttached(QObject *pItem)
    : QObject(pItem)
{
}

void TSharedToolTipAttached::setTextFormat(int format)
{
    if (m_TextFormat == format)
        return;
    m_TextFormat = format;
    emit textFormatChanged();
}

int TSharedToolTipAttached::textFormatOf(QObject *pItem)
{
    if (pItem == nullptr)
        return Qt::PlainText;
    // Looked up each time: the template's cached lookup would keep a miss
    // from before the type was registered.
    const auto *pAttached = qobject_cast<const TSharedToolTipAttached *>(qmlAttachedPropertiesObject(
        pItem, qmlAttachedPropertiesFunction(pItem, &TSharedToolTip::staticMetaObject), false));
    return pAttached != nullptr ? pAttached->textFormat() : int(Qt::PlainText);
}

TSharedToolTipAttached *TSharedToolTip::qmlAttachedProperties(QObject *pItem)
{
    return new TSharedToolTipAttached(pItem);
}

} // namespace dravo::qmlcomponents
