#include "gamewindow/frame/TextInputSelection.h"

#include <QObject>
#include <QVariant>

namespace dravo::gamewindow {

namespace {

bool hasSelection(const QObject *pTextInput)
{
    // Qt Quick's own TextInput and TextField have no such property: their
    // selection is the selected text.
    const QVariant selection = pTextInput->property("hasSelection");
    if (selection.isValid())
        return selection.toBool();
    return !pTextInput->property("selectedText").toString().isEmpty();
}

bool hasNormalEcho(const QObject *pTextInput)
{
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
