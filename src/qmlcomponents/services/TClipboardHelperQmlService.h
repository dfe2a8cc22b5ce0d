#pragma once

#include "shared/clipboardhelper/TClipboardHelper.h"

#include <QJsonObject>
#include <QObject>

namespace dravo::qmlcomponents {

// The system clipboard for QML ("ClipboardHelper"), with JSON objects carried
// as Base64 text.
class TClipboardHelperQmlService : public QObject {
    Q_OBJECT

public:
    explicit TClipboardHelperQmlService(QObject *pParent = nullptr);

    Q_INVOKABLE void setTextInClipboard(const QString &Text);
    Q_INVOKABLE QString getTextFromClipboard();
    // An empty object when the clipboard holds no encoded object.
    Q_INVOKABLE QJsonObject getBase64StringAsJsonObject();
    Q_INVOKABLE void setJsonObjectAsBase64String(const QJsonObject &JsonObject);
    Q_INVOKABLE QJsonObject convertBase64StringAsJsonObject(const QString &Base64String);
    Q_INVOKABLE QString convertJsonObjectToBase64String(const QJsonObject &JsonObject);

signals:
    void newClipboardTextAvailable();

private slots:
    virtual void onDataChanged();

private:
    ::shared::TClipboardHelper m_Clipboard;
};

} // namespace dravo::qmlcomponents
