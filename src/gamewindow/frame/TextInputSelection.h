#pragma once

#include <QString>

class QObject;

namespace dravo::gamewindow {

// The rules for cutting and copying the selection of a QML text input, read
// through its properties (a missing property reads as false or 0). Password
// fields are never copied; read-only fields may be copied but not cut.
bool canCopySelection(const QObject *pTextInput);
bool canCutSelection(const QObject *pTextInput);
bool canDeleteSelection(const QObject *pTextInput);
// Removes the selection from the input and deselects.
void removeSelection(QObject *pTextInput);

} // namespace dravo::gamewindow
