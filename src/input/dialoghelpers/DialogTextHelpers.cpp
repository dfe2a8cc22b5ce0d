/*
 * Converts between plain values and the texts that dialogs show or edit. joinLinesFromSet and
 * setFromLines undo each other as long as no name is empty or holds a line break. QML objects are
 * reached by property and method names, not by a C++ type.
 */
#include "input/dialoghelpers/DialogTextHelpers.h"

#include "shared/textformatting/NumberFormatting.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

namespace dravo::input {

QString formatNumberWithLengthVariants(std::uint32_t count)
{
    // Widened to 64 bits first, so counts above 2147483647 stay positive.
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint64>(count), false);
}

std::int32_t offerTypeFromString(const QString &text)
{
    if (text == QLatin1String("buy"))
        return 0;
    if (text == QLatin1String("sell"))
        return 1;
    throw std::invalid_argument(QStringLiteral("Invalid offer type %1").arg(text).toStdString());
}

QString joinLinesFromSet(const std::set<QString> &names)
{
    QString text;
    for (const QString &name : names)
        text += name + QLatin1Char('\n');
    return text;
}

std::set<QString> setFromLines(const QString &text)
{
    // Repeated names collapse and the order of the lines is lost: b, a, b becomes the set a, b.
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::set<QString>(lines.cbegin(), lines.cend());
}

void removeSelectedText(QObject *pTextInput)
{
    const int start = pTextInput->property("selectionStart").toInt();
    const int end = pTextInput->property("selectionEnd").toInt();
    QMetaObject::invokeMethod(pTextInput, "remove", Q_ARG(QVariant, start), Q_ARG(QVariant, end));
    QMetaObject::invokeMethod(pTextInput, "deselect");
}

} // namespace dravo::input
