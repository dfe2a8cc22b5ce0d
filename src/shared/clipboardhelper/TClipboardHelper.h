#pragma once

#include <QJsonObject>
#include <QString>

namespace shared {

// The system clipboard, and JSON objects carried through it as Base64 text
// of their CBOR encoding (outfit presets, for example). The composite
// operations go through the virtual clipboard access, so a derived class
// that replaces it changes them too.
class TClipboardHelper {
public:
    virtual ~TClipboardHelper() = default;

    virtual void setTextInClipboard(const QString &text);
    virtual QString getTextFromClipboard();
    // The clipboard's object; an empty object when the clipboard holds none.
    virtual QJsonObject getBase64StringAsJsonObject();
    virtual void setJsonObjectAsBase64String(const QJsonObject &object);
    // Never fails: text that is no Base64 of a CBOR map gives an empty object.
    virtual QJsonObject convertBase64StringAsJsonObject(const QString &text);
    // Base64 without trailing "=".
    virtual QString convertJsonObjectToBase64String(const QJsonObject &object);
};

} // namespace shared
