#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

// A text input as the shared QML components offer it: properties for the
// selection state and the methods that change it, which it only records.
class TFakeTextInput : public QObject {
    Q_OBJECT
public:
    TFakeTextInput(bool hasSelection = true, int echoMode = 0, bool readOnly = false, bool canPaste = false)
    {
        setProperty("hasSelection", hasSelection);
        setProperty("echoMode", echoMode);
        setProperty("readOnly", readOnly);
        setProperty("canPaste", canPaste);
    }

    Q_INVOKABLE void remove(int start, int end)
    {
        calls << QStringLiteral("remove %1 %2").arg(start).arg(end);
    }
    Q_INVOKABLE void deselect() { calls << QStringLiteral("deselect"); }
    Q_INVOKABLE void paste() { calls << QStringLiteral("paste"); }
    Q_INVOKABLE void selectAll() { calls << QStringLiteral("selectAll"); }

    QStringList calls;
};
