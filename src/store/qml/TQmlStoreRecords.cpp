/*
 * Derives the values and texts QML shows from the records copied into these objects. Enum numbers
 * are checked against the known range, outfit indexes become colours, and prices and balances
 * become grouped digits. For a quantity, isOnSale() decides whether there is a sale to show, and
 * saleStringShort() then joins discount() and saleTimerText(). The timer text depends on the
 * system clock, so two reads can differ. Category trees are built and deleted recursively. Apart
 * from the gender to show, no method here changes a record after construction.
 */
#include "store/qml/TQmlStoreRecords.h"

#include "appearances/outfit/OutfitColorPalette.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QDateTime>

#include <cmath>

namespace dravo::store {

namespace {

// The constants are 64-bit so that the time calculations built on them are too.
constexpr qint64 StoreNanosecondsPerSecond = 1000000000;
constexpr qint64 StoreSecondsPerDay = 86400;
constexpr qint64 StoreSecondsPerHour = 3600;

QColor storeOutfitColor(std::uint8_t index)
{
    return appearances::outfitColorFromIndex(index);
}

} // namespace

QString storePriceText(std::uint32_t Price)
{
    return Price == 0 ? qtTrId("store_offer_price_free")
                      : shared::formatNumberWithThousandSeparators(qint64(Price));
}

TQmlStoreVisualisation::TQmlStoreVisualisation(TStoreVisualisation Data)
    : m_Data(std::move(Data))
{
}

TQmlStoreVisualisation::EQmlVisualisationType TQmlStoreVisualisation::visualisationType() const
{
    // Relies on the record's enum using the same numbers as the QML enum. A value outside 1 to 4,
    // such as 5, falls back to the image identifier instead of reaching QML as an unnamed number.
    const auto type = static_cast<int>(m_Data.type);
    return type >= 1 && type <= 4 ? static_cast<EQmlVisualisationType>(type) : VISUALISATION_IMAGE_IDENTIFIER;
}

QColor TQmlStoreVisualisation::headColor() const
{
    return storeOutfitColor(m_Data.headColor);
}

QColor TQmlStoreVisualisation::torsoColor() const
{
    return storeOutfitColor(m_Data.torsoColor);
}

QColor TQmlStoreVisualisation::legsColor() const
{
    return storeOutfitColor(m_Data.legsColor);
}

QColor TQmlStoreVisualisation::detailColor() const
{
    return storeOutfitColor(m_Data.detailColor);
}

int TQmlStoreVisualisation::appearanceTypeForGenderToShow() const
{
    // Tests for 1 just as genderToShow() does, so any other stored value selects the female
    // appearance in both.
    return m_Data.genderToShow == 1 ? m_Data.maleAppearanceTypeID : m_Data.femaleAppearanceTypeID;
}

void TQmlStoreVisualisation::setGenderToShow(EQmlGender Gender)
{
    // Setting the current gender again emits nothing, which spares the bindings a needless update.
    if (Gender == genderToShow())
        return;
    // The record counts from 1 and the QML enum from 0: MALE (0) is stored as 1, FEMALE (1) as 2.
    m_Data.genderToShow = Gender == MALE ? 1 : 2;
    emit genderToShowChanged();
}

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(
    TStoreOfferQuantityConfiguration Data)
    : m_Data(std::move(Data))
{
}

QString TQmlStoreOfferQuantityConfiguration::priceString() const
{
    return storePriceText(m_Data.price);
}

QString TQmlStoreOfferQuantityConfiguration::basePriceString() const
{
    return storePriceText(m_Data.basePrice);
}

TQmlStoreOfferQuantityConfiguration::EQmlHighlightState
TQmlStoreOfferQuantityConfiguration::highlightState() const
{
    // Same rule as for the visualisation type: 1 to 3 are passed through by number, anything else
    // reads as STATE_NONE.
    const auto state = static_cast<int>(m_Data.highlightState);
    return state >= 1 && state <= 3 ? static_cast<EQmlHighlightState>(state) : STATE_NONE;
}

QStringList TQmlStoreOfferQuantityConfiguration::disabledReasons() const
{
    QStringList reasons;
    // Escaping comes first; the other way round the inserted tags would be escaped too and show as
    // text.
    for (const QString &reason : m_Data.disabledReasons)
        reasons << reason.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return reasons;
}

bool TQmlStoreOfferQuantityConfiguration::isOnSale() const
{
    // The highlight alone does not make a sale: the price must really be below the base price, and
    // an end time must be set. Whether that end has passed is left to saleTimerText().
    return m_Data.highlightState == EStoreHighlightState::Sale && m_Data.price < m_Data.basePrice &&
        m_Data.saleEndTime != 0;
}

int TQmlStoreOfferQuantityConfiguration::discount() const
{
    // Avoids dividing by zero for a free base price.
    if (m_Data.basePrice == 0)
        return 0;
    // A price of 200 on a base of 300 gives 33, and 1 on 1000 rounds up to 100. A price above the
    // base would come out negative; the callers in this class and in TQmlStoreOffer check
    // isOnSale() first.
    return static_cast<int>(std::round((1.0 - double(m_Data.price) / double(m_Data.basePrice)) * 100.0));
}

QString TQmlStoreOfferQuantityConfiguration::saleStringShort() const
{
    if (!isOnSale())
        return QString();
    return qtTrId("store_offer_sale_short").arg(discount()).arg(saleTimerText(true));
}

QString TQmlStoreOfferQuantityConfiguration::saleTimerText(bool ShortForm) const
{
    // Both times are brought to nanoseconds: the end time from seconds, the clock from
    // milliseconds. The cast comes before the multiplication so that it runs in 64 bits.
    const qint64 remaining = qint64(m_Data.saleEndTime) * StoreNanosecondsPerSecond -
        QDateTime::currentMSecsSinceEpoch() * 1000000;
    // Also catches a sale that is already over, where the remainder is negative.
    if (remaining < StoreNanosecondsPerSecond)
        return QString();
    const qint64 seconds = remaining / StoreNanosecondsPerSecond;
    // Only the largest unit is shown and the rest is cut off: 90000 seconds are one day and one
    // hour, but read as 1 day.
    const qint64 days = seconds / StoreSecondsPerDay;
    if (days >= 1) {
        // The short texts take any count, while the long ones have a separate singular.
        if (ShortForm)
            return qtTrId("store_offer_sale_timed_day_short").arg(days);
        return days == 1 ? qtTrId("store_offer_sale_timed_day").arg(1)
                         : qtTrId("store_offer_sale_timed_day_plural").arg(days);
    }
    // Between 0 and 23 here, as whole days have returned above. With 3599 seconds left it is 0,
    // and the minutes text carries no number.
    const qint64 hours = seconds / StoreSecondsPerHour;
    if (hours == 0)
        return ShortForm ? qtTrId("store_offer_sale_timed_minutes_short")
                         : qtTrId("store_offer_sale_timed_minutes");
    if (ShortForm)
        return qtTrId("store_offer_sale_timed_hour_short").arg(hours);
    return hours == 1 ? qtTrId("store_offer_sale_timed_hour").arg(1)
                      : qtTrId("store_offer_sale_timed_hour_plural").arg(hours);
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency
TQmlStoreOfferQuantityConfiguration::currencyType() const
{
    switch (m_Data.currency) {
    case EStoreCurrency::TransferableCoins:
        return TRUSTED_DRAVO_COINS;
    case EStoreCurrency::TournamentCoins:
        return TOURNAMENT_COINS;
    // Any other currency, unknown ones included, is shown as the plain coins.
    default:
        return DRAVO_COINS;
    }
}

TQmlStoreProduct::TQmlStoreProduct(const TStoreProduct &Product)
    : m_Name(Product.name)
    , m_Visualisation(Product.visualisation)
{
}

TQmlStoreCategory::TQmlStoreCategory(
    QString Name, const std::vector<QString> &ImageIdentifiers, QList<QObject *> Subcategories)
    : m_Name(std::move(Name))
    , m_ImageIdentifiers(ImageIdentifiers.begin(), ImageIdentifiers.end())
    , m_SubcategoryList(std::move(Subcategories))
{
}

TQmlStoreCategory::~TQmlStoreCategory()
{
    // Each subcategory deletes its own children in turn, so deleting a root frees the whole tree.
    qDeleteAll(m_SubcategoryList);
}

QList<QObject *> TQmlStoreCategory::createCategoryList(const std::vector<TStoreCategory> &Categories)
{
    QList<QObject *> list;
    // The inner call builds the children before their parent, which then owns them. A category
    // without subcategories gets an empty list, which ends the recursion. The caller owns the
    // objects of the returned list.
    for (const TStoreCategory &category : Categories)
        list << new TQmlStoreCategory(
            category.name, category.imageIdentifiers, createCategoryList(category.subcategories));
    return list;
}

TQmlStoreBalance::TQmlStoreBalance(const TStoreBalance &Data, bool IsUpdating)
    : m_Data(Data)
    , m_IsUpdating(IsUpdating)
{
}

QString TQmlStoreBalance::totalBalanceString() const
{
    return shared::formatNumberWithThousandSeparators(qint64(m_Data.total));
}

QString TQmlStoreBalance::confirmedBalanceString() const
{
    return shared::formatNumberWithThousandSeparators(qint64(m_Data.confirmed));
}

QString TQmlStoreBalance::reservedDravoCoinsString() const
{
    return shared::formatNumberWithThousandSeparators(qint64(m_Data.reserved));
}

} // namespace dravo::store
