/*
 * Answers whether a text input's selection may be copied, cut or deleted, and removes it.
 * Everything goes through property and method names, so it works on QML items without their C++
 * types.
 */
#include "gamewindow/textcopy/TextInputSelection.h"

#include <QObject>
#include <QVariant>

namespace dravo::gamewindow {

namespace {

bool hasSelection(const QObject *pTextInput)
{
    return pTextInput->property("hasSelection").toBool();
}

bool hasNormalEcho(const QObject *pTextInput)
{
    // In Qt 0 is the normal echo mode, so password fields fail. An item without the property also
    // yields 0 and passes.
    return pTextInput->property("echoMode").toInt() == 0;
}

bool isReadOnly(const QObject *pTextInput)
{
    return pTextInput->property("readOnly").toBool();
}

} // namespace

bool canCopySelection(const QObject *pTextInput)
{
    return pTextInput && hasSelection(pTextInput) && hasNormalEcho(pTextInput);
}

bool canCutSelection(const QObject *pTextInput)
{
    return canCopySelection(pTextInput) && !isReadOnly(pTextInput);
}

// The echo mode does not matter here, since no text leaves the input.
bool canDeleteSelection(const QObject *pTextInput)
{
    return pTextInput && hasSelection(pTextInput) && !isReadOnly(pTextInput);
}

void removeSelection(QObject *pTextInput)
{
    // The text inputs' remove takes two ints, start first.
    const int start = pTextInput->property("selectionStart").toInt();
    const int end = pTextInput->property("selectionEnd").toInt();
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(int, start), Q_ARG(int, end));
    QMetaObject::invokeMethod(pTextInput, "deselect");
}

} // namespace dravo::gamewindow
