#include "shared/clipboardhelper/TClipboardHelper.h"

#include <QCborMap>
#include <QCborValue>
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>

#include <exception>

namespace shared {

void TClipboardHelper::setTextInClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString TClipboardHelper::getTextFromClipboard()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

QJsonObject TClipboardHelper::getBase64StringAsJsonObject()
{
    return convertBase64StringAsJsonObject(
        QString::fromUtf8(getTextFromClipboard().toLocal8Bit().constData()));
}

void TClipboardHelper::setJsonObjectAsBase64String(const QJsonObject &object)
{
    setTextInClipboard(convertJsonObjectToBase64String(object));
}

QJsonObject TClipboardHelper::convertBase64StringAsJsonObject(const QString &text)
{
    if (text.isEmpty())
        return QJsonObject();
    try {
        const QByteArray bytes = QByteArray::fromBase64(text.toLocal8Bit(), QByteArray::Base64Encoding);
        if (bytes.isEmpty())
            return QJsonObject();
        QCborParserError error;
        const QCborValue value = QCborValue::fromCbor(bytes, &error);
        if (error.error != QCborError::NoError)
            return QJsonObject();
        return value.toMap().toJsonObject();
    } catch (const std::exception &) {
        return QJsonObject();
    }
}

QString TClipboardHelper::convertJsonObjectToBase64String(const QJsonObject &object)
{
    const QByteArray cbor = QCborValue::fromJsonValue(QJsonValue(object)).toCbor();
    return QString::fromLatin1(cbor.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals));
}

} // namespace shared
