/*
 * Formats counts for item slots, chooses the image that marks an object's loot value, and
 * announces changed roles for a whole list model.
 */
#include "appearances/view/lists/AppearanceListTexts.h"

#include "config/clientoptions/TClientOptions.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"

#include <QAbstractItemModel>
#include <QLocale>

namespace dravo::appearances {

QString shortCountText(std::uint32_t count)
{
    if (count > 64999)
        return QStringLiteral("65k+");
    if (count < 10000)
        return QString::number(count);
    // Integer division rounds down: 12999 becomes "12k" and 64999 "64k".
    return QStringLiteral("%1k").arg(count / 1000);
}

QString fullCountText(std::uint32_t count)
{
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(count));
}

std::pair<QString, QString> lootValueImageSources(const config::TClientOptions *pOptions,
    const cyclopedia::TItemPriceStorage *pPrices, std::uint16_t typeId)
{
    if (pPrices == nullptr || pOptions == nullptr)
        return {};
    const int valueClass = pPrices->getLootValueClass(typeId);
    if (valueClass == 0)
        return {};
    switch (pOptions->getColorizeLootStyle()) {
    case 1:
        // Class 0 has already returned without an image, so image numbers start one lower than the
        // classes: class 1 asks for image 0.
        return { QStringLiteral("image://containerslot-glowingborders/%1").arg(valueClass - 1), QString() };
    case 2:
        return { QString(), QStringLiteral("image://containerslot-coloredges/%1").arg(valueClass - 1) };
    default:
        return {};
    }
}

void refreshRolesOfAllRows(QAbstractItemModel &model, const QVector<int> &roles)
{
    const int rows = model.rowCount();
    // Without rows the last index would be row -1, which is no valid range for dataChanged.
    if (rows == 0)
        return;
    emit model.dataChanged(model.index(0, 0), model.index(rows - 1, 0), roles);
}

} // namespace dravo::appearances
