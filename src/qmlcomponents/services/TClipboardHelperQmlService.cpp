/*
 * Forwards QML's clipboard and conversion calls unchanged to one clipboard helper held by value,
 * so access and Base64 coding happen there and nothing is checked or cached on the way.
 */
#include "qmlcomponents/services/TClipboardHelperQmlService.h"

namespace dravo::qmlcomponents {

TClipboardHelperQmlService::TClipboardHelperQmlService(QObject *pParent)
    : QObject(pParent)
{
}

void TClipboardHelperQmlService::setTextInClipboard(const QString &Text)
{
    m_Clipboard.setTextInClipboard(Text);
}

QString TClipboardHelperQmlService::getTextFromClipboard()
{
    return m_Clipboard.getTextFromClipboard();
}

QJsonObject TClipboardHelperQmlService::getBase64StringAsJsonObject()
{
    // What counts as an encoded object is decided by the helper; its answer goes to QML as it is.
    return m_Clipboard.getBase64StringAsJsonObject();
}

void TClipboardHelperQmlService::setJsonObjectAsBase64String(const QJsonObject &JsonObject)
{
    m_Clipboard.setJsonObjectAsBase64String(JsonObject);
}

QJsonObject TClipboardHelperQmlService::convertBase64StringAsJsonObject(const QString &Base64String)
{
    return m_Clipboard.convertBase64StringAsJsonObject(Base64String);
}

QString TClipboardHelperQmlService::convertJsonObjectToBase64String(const QJsonObject &JsonObject)
{
    return m_Clipboard.convertJsonObjectToBase64String(JsonObject);
}

void TClipboardHelperQmlService::onDataChanged()
{
    // The signal carries no text, so a handler fetches it with getTextFromClipboard().
    emit newClipboardTextAvailable();
}

} // namespace dravo::qmlcomponents
