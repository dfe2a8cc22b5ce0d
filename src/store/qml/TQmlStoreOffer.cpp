/*
 * Wraps one store offer for QML and puts its rich-text description together. The constructor makes
 * one object per product and per quantity, and the destructor deletes them; the buying checks and
 * the sale remarks walk the same quantity objects. A read of the description joins the remarks
 * with the manager's text, or asks the manager for it and shows a loading text. When the manager
 * then reports one of this offer's IDs, descriptionChanged tells QML to read again.
 */
#include "store/qml/TQmlStoreOffer.h"

#include "shared/textformatting/DateTimeFormatting.h"
#include "store/handlers/TStoreDescriptionManager.h"

#include <QRegularExpression>

#include <algorithm>

namespace dravo::store {

namespace {

// Only a price of exactly 1 takes the singular text; 0 takes the plural one with the free text as
// its argument.
QString storeCoinAmount(std::uint32_t Price)
{
    return (Price == 1 ? qtTrId("store_coin_amount") : qtTrId("store_coin_amount_plural"))
        .arg(storePriceText(Price));
}

// The cast is unchecked. It holds because m_Quantities is filled in the constructor alone, with
// objects of this type.
const TQmlStoreOfferQuantityConfiguration *storeQuantityOf(QObject *pObject)
{
    return static_cast<const TQmlStoreOfferQuantityConfiguration *>(pObject);
}

} // namespace

// m_Visualisation is built from m_Offer, since the parameter is already moved from by then. This
// relies on m_Offer being declared first in the class.
TQmlStoreOffer::TQmlStoreOffer(
    TStoreOffer Offer, std::shared_ptr<TStoreDescriptionManager> pDescriptionManager)
    : m_Offer(std::move(Offer))
    , m_pDescriptionManager(std::move(pDescriptionManager))
    , m_Visualisation(m_Offer.visualisation)
{
    for (const TStoreProduct &product : m_Offer.products)
        m_Products << new TQmlStoreProduct(product);
    for (const TStoreOfferQuantityConfiguration &quantity : m_Offer.quantities)
        m_Quantities << new TQmlStoreOfferQuantityConfiguration(quantity);
    // Without a manager there is nothing to listen to, and description() then consists of the sale
    // remarks only.
    if (m_pDescriptionManager)
        connect(m_pDescriptionManager.get(), &TStoreDescriptionManager::offerDescriptionLoaded, this,
            &TQmlStoreOffer::onOfferDescriptionLoaded);
}

TQmlStoreOffer::~TQmlStoreOffer()
{
    // The lists returned by products() and quantities() hold these same pointers, so no copy of
    // them may be used afterwards.
    qDeleteAll(m_Products);
    qDeleteAll(m_Quantities);
}

bool TQmlStoreOffer::canBeBought() const
{
    return std::any_of(m_Quantities.begin(), m_Quantities.end(),
        [](QObject *pQuantity) { return storeQuantityOf(pQuantity)->canBeBought(); });
}

// Not the opposite of canBeBought(): with one buyable and one disabled quantity both are true, and
// without quantities both are false.
bool TQmlStoreOffer::oneOrMoreQuantitiesDisabled() const
{
    return std::any_of(m_Quantities.begin(), m_Quantities.end(),
        [](QObject *pQuantity) { return !storeQuantityOf(pQuantity)->canBeBought(); });
}

void TQmlStoreOffer::onOfferDescriptionLoaded(dravo::store::TOfferID OfferID)
{
    // A match on any quantity's ID is enough, not just on the first one, which description() looks
    // up.
    const bool ours = std::any_of(m_Offer.quantities.begin(), m_Offer.quantities.end(),
        [OfferID](const TStoreOfferQuantityConfiguration &quantity) { return quantity.offerID == OfferID; });
    if (m_pDescriptionManager && ours)
        emit descriptionChanged();
}

QString TQmlStoreOffer::saleRemarks() const
{
    QString remarks;
    for (QObject *pObject : m_Quantities) {
        const TQmlStoreOfferQuantityConfiguration &quantity = *storeQuantityOf(pObject);
        if (!quantity.isOnSale())
            continue;
        const TStoreOfferQuantityConfiguration &data = quantity.data();
        // Each arg() fills the lowest-numbered marker left, so the order here is fixed by the
        // translation: end time, time left, price, percent, base price, name, quantity.
        remarks += qtTrId("store_offer_sale_description")
                       .arg(shared::formatTimestampWithSeconds(data.saleEndTime))
                       .arg(quantity.saleTimerText(false))
                       .arg(storeCoinAmount(data.price))
                       .arg(quantity.discount())
                       .arg(storeCoinAmount(data.basePrice))
                       .arg(m_Offer.name.toHtmlEscaped())
                       .arg(data.quantity);
    }
    return remarks;
}

QString TQmlStoreOffer::description() const
{
    QString text = saleRemarks();
    if (m_pDescriptionManager && !m_Offer.quantities.empty()) {
        // The first quantity's ID stands for the whole offer when its text is looked up or
        // requested.
        const TOfferID offerID = m_Offer.quantities.front().offerID;
        if (const QString *pDescription = m_pDescriptionManager->findDescription(offerID)) {
            text += pDescription->toHtmlEscaped();
        } else {
            m_pDescriptionManager->requestDescription(offerID);
            text += qtTrId("store_description_loading");
        }
    }
    // Line breaks are replaced last, so those from remarks, server text and translations all
    // become tags. Done before the escaping, the tags themselves would show as text.
    return expandStoreDescriptionPlaceholders(std::move(text))
        .replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

QString expandStoreDescriptionPlaceholders(QString Text)
{
    // Group 1 is the word, group 2 the optional value with its bar: "{word|5}" captures "word" and
    // "|5". The pattern is compiled once and reused.
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+?)(\\|[^}]+)?\\}"));
    int position = 0;
    for (;;) {
        const QRegularExpressionMatch match = placeholder.match(Text, position);
        if (!match.hasMatch())
            break;
        const QByteArray identifier =
            QStringLiteral("store_description_placeholder_%1").arg(match.captured(1)).toUtf8();
        QString translation = qtTrId(identifier.constData());
        // qtTrId returns the ID itself when it has no translation. The braces then stay as they
        // are and the search goes on behind them, which also keeps the loop from matching the same
        // spot forever.
        if (translation == QString::fromUtf8(identifier)) {
            position = match.capturedEnd();
            continue;
        }
        // The start is -1 when the group took no part in the match; mid(1) drops the bar.
        if (match.capturedStart(2) >= 0)
            translation = translation.arg(match.captured(2).mid(1));
        Text.replace(match.capturedStart(), match.capturedLength(), translation);
        // Continues behind the inserted text: in "ab{x}cd" with the translation "123" the match
        // starts at 2, so the search resumes at 5, on the "c".
        position = match.capturedStart() + translation.size();
    }
    return Text;
}

} // namespace dravo::store
