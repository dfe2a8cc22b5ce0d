/*
 * Produces number texts and comparison results for the game window's items; number notation is
 * English whatever the system's locale.
 */
#include "gamewindow/helpers/ControllerTexts.h"

#include "appearances/instances/TWearoutObjectAppearanceInstance.h"

#include <QLocale>

namespace dravo::gamewindow {

namespace {

// Separates the length variants of a text for Qt Quick's text items.
constexpr QChar TextLengthVariantSeparator(0x9c);
constexpr std::uint32_t LargestShortCount = 999;

} // namespace

QString getObjectCountText(const appearances::TWearoutObjectAppearanceInstance &object, bool force)
{
    if (object.isNotYetUsed() && !force)
        return QString();
    const std::uint32_t charges = object.getCharges();
    // 1500 charges give "1,500" as the long variant and ">999" as the short one; 999 gives "999"
    // for both.
    const QString shortText = charges > LargestShortCount ? QStringLiteral(">999") : QString::number(charges);
    const QString longText = QLocale(QLocale::English).toString(static_cast<qulonglong>(charges));
    return longText + TextLengthVariantSeparator + shortText;
}

QString formatDecimalTwoPlaces(double value)
{
    // The test is exact: 0.0 becomes "0", while 0.001 still becomes "0.00".
    return QLocale(QLocale::English).toString(value, 'f', value == 0.0 ? 0 : 2);
}

int threeWayCompare(const QString &a, const QString &b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

} // namespace dravo::gamewindow
