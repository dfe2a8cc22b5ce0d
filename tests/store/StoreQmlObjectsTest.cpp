/*
 * Exercises the objects that turn plain store records into the text, flags and signals QML shows.
 * Each test fills a record, wraps it and compares the result with literal English text, so the
 * expectations depend on the translation object held by the fixtures. Sale tests take their end
 * times from the real clock. The offer tests also wire a protocol handler to a description
 * manager, record the outgoing requests and feed replies in by hand, with no connection involved.
 */
#include "proto/ClientStoreMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/StoreMessages.pb.h"
#include "store/StoreTestTranslation.h"
#include "store/handlers/TStoreDescriptionManager.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"
#include "store/qml/TQmlStoreOffer.h"
#include "store/qml/TQmlStoreRecords.h"
#include "store/qml/TQmlStoreTransactionHistory.h"
#include "store/storage/TStoreStorage.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace dravo::store;
namespace pp = dravo::protobuf::protocol;

// Reads the clock when called, so an end time is fixed slightly before the tested object compares
// it with the present. Offsets therefore need slack: one sitting exactly on a day or hour boundary
// could change its text when a second passes. The sum is narrowed to the unsigned 32-bit form the
// record stores.
std::uint32_t storeQmlSecondsFromNow(qint64 seconds)
{
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch() + seconds);
}

// The defaults describe an ordinary single item at 800 with no highlight and no sale end. A caller
// that wants a sale has to pass a higher base price, the Sale state and an end time together.
TStoreOfferQuantityConfiguration storeQmlQuantity(TOfferID offerID, std::uint32_t price = 800,
    std::uint32_t basePrice = 0, EStoreHighlightState state = EStoreHighlightState::None,
    std::uint32_t saleEnd = 0)
{
    TStoreOfferQuantityConfiguration quantity;
    quantity.offerID = offerID;
    quantity.quantity = 1;
    quantity.price = price;
    quantity.basePrice = basePrice;
    quantity.highlightState = state;
    quantity.saleEndTime = saleEnd;
    return quantity;
}

// The translation member lives as long as each test, so literal texts such as "Free" can be
// expected. Tests that compare translated wording need this fixture or another one holding the
// same member.
class StoreQmlTextTest : public ::testing::Test {
protected:
    dravo::store::test::TStoreTestTranslation m_Translation;
};

TEST_F(StoreQmlTextTest, SaleStateAndTexts)
{
    struct Case {
        const char *name;
        TStoreOfferQuantityConfiguration quantity;
        bool onSale;
        QString saleShort;
    };
    const auto sale = EStoreHighlightState::Sale;
    // A sale counts only with the Sale state, a price below the base price and an end time; the
    // last three rows each drop one of these. 800 instead of 1000 gives (1000 - 800) / 1000 = 20%.
    // Remaining time is rounded down: 2 days and 23 hours still reads "2d", and 1800 seconds reads
    // "<1h".
    const std::vector<Case> cases {
        { "three days", storeQmlQuantity(1, 800, 1000, sale, storeQmlSecondsFromNow(3 * 86400 + 3600)), true,
            "-20% (3d)" },
        { "two days and more",
            storeQmlQuantity(1, 800, 1000, sale, storeQmlSecondsFromNow(2 * 86400 + 23 * 3600)), true,
            "-20% (2d)" },
        { "minutes", storeQmlQuantity(1, 800, 1000, sale, storeQmlSecondsFromNow(1800)), true, "-20% (<1h)" },
        { "no end", storeQmlQuantity(1, 800, 1000, sale, 0), false, QString() },
        { "no reduction", storeQmlQuantity(1, 1000, 1000, sale, storeQmlSecondsFromNow(3600)), false,
            QString() },
        { "not a sale",
            storeQmlQuantity(1, 800, 1000, EStoreHighlightState::New, storeQmlSecondsFromNow(3600)), false,
            QString() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TQmlStoreOfferQuantityConfiguration quantity(c.quantity);
        EXPECT_EQ(quantity.isOnSale(), c.onSale);
        EXPECT_EQ(quantity.saleStringShort(), c.saleShort);
        // QString treats null and empty as equal in a comparison, so the null state needs its own
        // check.
        EXPECT_EQ(quantity.saleStringShort().isNull(), c.saleShort.isNull());
    }

    // 7140 seconds is 1 hour and 59 minutes, which rounds down to "1 hour". The missing minute
    // keeps the result away from the two-hour boundary.
    const TQmlStoreOfferQuantityConfiguration hours(
        storeQmlQuantity(1, 800, 1000, sale, storeQmlSecondsFromNow(2 * 3600 - 60)));
    EXPECT_EQ(hours.saleTimerText(false), "1 hour");
    // An end time of 5 is five seconds after the Unix epoch, long past, and an expired sale must
    // give a null timer text.
    EXPECT_TRUE(TQmlStoreOfferQuantityConfiguration(storeQmlQuantity(1, 800, 1000, sale, 5))
                    .saleTimerText(true)
                    .isNull());

    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(storeQmlQuantity(1, 0)).priceString(), "Free");
    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(storeQmlQuantity(1, 1234567)).priceString(), "1,234,567");
}

// QML reads the prices through the property system; every unsigned 32-bit
// price must arrive whole, never wrapped to a negative number.
TEST_F(StoreQmlTextTest, EveryUnsignedPriceReachesQmlWhole)
{
    struct Case {
        std::uint32_t price;
        qint64 shown;
        QString text;
    };
    // 2147483647 is the largest signed 32-bit value. The next row would turn into -2147483648 if a
    // property were exposed as int, and the last row would turn into -1.
    const std::vector<Case> cases {
        { 0, 0, "Free" },
        { 2147483647u, 2147483647, "2,147,483,647" },
        { 2147483648u, 2147483648, "2,147,483,648" },
        { 3000000000u, 3000000000, "3,000,000,000" },
        { 4294967295u, 4294967295, "4,294,967,295" },
    };
    for (const Case &entry : cases) {
        const TQmlStoreOfferQuantityConfiguration quantity(storeQmlQuantity(1, entry.price, entry.price));
        // The property is looked up by name at run time. A misspelt or missing name yields an
        // invalid variant that converts to 0, which only the nonzero rows would reveal.
        EXPECT_EQ(quantity.property("price").toLongLong(), entry.shown) << entry.price;
        EXPECT_EQ(quantity.property("basePrice").toLongLong(), entry.shown) << entry.price;
        EXPECT_EQ(quantity.priceString(), entry.text) << entry.price;
        EXPECT_EQ(quantity.basePriceString(), entry.text) << entry.price;
    }
}

TEST(StoreQmlQuantityTest, ReasonsAreEscapedBeforeTheirLinesBreak)
{
    TStoreOfferQuantityConfiguration data = storeQmlQuantity(1);
    data.disabledReasons = { "You own <b>it</b>\nalready" };
    // Escaping has to come first. If the newline became <br/> before escaping, the break itself
    // would be escaped and appear as literal text.
    EXPECT_EQ(TQmlStoreOfferQuantityConfiguration(data).disabledReasons(),
        QStringList({ "You own &lt;b&gt;it&lt;/b&gt;<br/>already" }));
}

TEST(StoreQmlVisualisationTest, GenderSwitchesTheShownAppearanceOnce)
{
    TStoreVisualisation data;
    data.type = EStoreVisualisationType::BothGenderOutfits;
    data.maleAppearanceTypeID = 128;
    data.femaleAppearanceTypeID = 136;
    TQmlStoreVisualisation visualisation(data);
    QSignalSpy changed(&visualisation, &TQmlStoreVisualisation::genderToShowChanged);
    // Male is already the initial choice, so setting it again must stay silent; only the later
    // switch to female emits, and the appearance moves from 128 to 136.
    visualisation.setGenderToShow(TQmlStoreVisualisation::MALE);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(visualisation.appearanceTypeForGenderToShow(), 128);
    visualisation.setGenderToShow(TQmlStoreVisualisation::FEMALE);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(visualisation.appearanceTypeForGenderToShow(), 136);
    EXPECT_EQ(visualisation.visualisationType(), TQmlStoreVisualisation::VISUALISATION_BOTH_GENDER_OUTFITS);
}

TEST_F(StoreQmlTextTest, HistoryEntriesAndPaging)
{
    struct Case {
        EStoreTransactionType type;
        std::int64_t amount;
        QString text;
        TQmlTransactionHistoryEntry::EQmlTransactionType kind;
    };
    // The type is decided before the sign: a gift of -1250 is GIFT_OR_REFUND, not NEGATIVE. Zero
    // has no number in its text: a regular entry reads "Free", a gift just "Gift".
    const std::vector<Case> cases {
        { EStoreTransactionType::Regular, -250, "-250",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_NEGATIVE },
        { EStoreTransactionType::Regular, 0, "Free", TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE },
        { EStoreTransactionType::Regular, 1250, "+1,250",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE },
        { EStoreTransactionType::Gift, -1250, "-1,250 Gift",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND },
        { EStoreTransactionType::Gift, 0, "Gift",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND },
        { EStoreTransactionType::Refund, 5, "+5 Refund",
            TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND },
    };
    for (const Case &c : cases) {
        TStoreTransactionHistoryEntry data;
        data.type = c.type;
        data.amount = c.amount;
        data.description = "<i>x</i>";
        const TQmlTransactionHistoryEntry entry(data);
        EXPECT_EQ(entry.changeText(), c.text);
        EXPECT_EQ(entry.transactionType(), c.kind);
        EXPECT_EQ(entry.description(), "&lt;i&gt;x&lt;/i&gt;");
    }

    TStoreTransactionHistory history;
    history.numberOfPages = 1;
    EXPECT_FALSE(TQmlStoreTransactionHistoryPage(history).canLoadNextPage());
    EXPECT_FALSE(TQmlStoreTransactionHistoryPage(history).canLoadPreviousPage());
    // Zero pages must behave like a single page and offer no next one.
    history.numberOfPages = 0;
    EXPECT_FALSE(TQmlStoreTransactionHistoryPage(history).canLoadNextPage());
    history.numberOfPages = 3;
    // Pages count from zero, so 1 is the middle of three and can move both ways.
    history.currentPage = 1;
    history.entries.resize(2);
    const TQmlStoreTransactionHistoryPage page(history);
    EXPECT_TRUE(page.canLoadNextPage());
    EXPECT_TRUE(page.canLoadPreviousPage());
    EXPECT_EQ(page.transactionEntries().size(), 2);
}

class StoreQmlOfferTest : public ::testing::Test {
protected:
    StoreQmlOfferTest()
    {
        m_pManager->setStoreProtocolMessageHandler(m_pHandler);
        // Outgoing requests end in this list instead of a connection. Repeats are kept, so a
        // second request for the same offer would show up as an extra entry.
        QObject::connect(m_pHandler.get(), &TStoreProtocolMessageHandler::sendGetOfferDescription,
            [this](const pp::GameclientMessageGetOfferDescription &message) {
                m_Requests << message.offer_id();
            });
    }

    // Plays the server's answer by calling the handler directly. The tests check signal counts
    // straight after it, so the change must reach the offer synchronously, without an event loop.
    void deliver(TOfferID offerID, const std::string &text)
    {
        pp::GameserverMessageOfferDescription message;
        message.set_offer_id(offerID);
        message.set_description(text);
        m_pHandler->handleOfferDescriptionMessage(message);
    }

    std::shared_ptr<TStoreProtocolMessageHandler> m_pHandler =
        std::make_shared<TStoreProtocolMessageHandler>(std::make_shared<TStoreStorage>());
    std::shared_ptr<TStoreDescriptionManager> m_pManager = std::make_shared<TStoreDescriptionManager>();
    QList<TOfferID> m_Requests;
    dravo::store::test::TStoreTestTranslation m_Translation;
};

TEST_F(StoreQmlOfferTest, DescriptionIsAskedForOnceAndShownEscapedWhenItArrives)
{
    TStoreOffer data;
    data.name = "Potion";
    // Two quantities share one offer. The request carries the first ID, 17, but replies for either
    // ID must be noticed.
    data.quantities = { storeQmlQuantity(17), storeQmlQuantity(18) };
    TQmlStoreOffer offer(data, m_pManager);
    QSignalSpy changed(&offer, &TQmlStoreOffer::descriptionChanged);

    EXPECT_EQ(offer.description(), "Loading the description...");
    // The second read happens while the reply is still pending and must not send another request.
    EXPECT_EQ(offer.description(), "Loading the description...");
    EXPECT_EQ(m_Requests, QList<TOfferID>({ 17 }));

    // 99 belongs to no quantity of this offer, so its reply must not notify.
    deliver(99, "other");
    EXPECT_EQ(changed.count(), 0);
    deliver(17, "Heals <script>\nquickly");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(offer.description(), "Heals &lt;script&gt;<br/>quickly");
    EXPECT_EQ(m_Requests.size(), 1);
    // 18 was never requested, yet its reply still raises the change signal because it is one of
    // the offer's quantities.
    deliver(18, "second quantity");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(StoreQmlOfferTest, SaleRemarksComeFirstAndStatesCombine)
{
    TStoreOffer data;
    data.name = "Potion";
    // Only the first quantity is on sale, which is why the remark is expected exactly once.
    data.quantities = { storeQmlQuantity(
                            1, 800, 1000, EStoreHighlightState::Sale, storeQmlSecondsFromNow(7200)),
        storeQmlQuantity(2) };
    data.quantities[1].canBeBought = false;
    // With no manager there is nowhere to ask for a description, so the text consists of the sale
    // remark alone and ends in its line break.
    const TQmlStoreOffer withoutManager(data, nullptr);
    const QString description = withoutManager.description();
    EXPECT_EQ(description.count("On sale until"), 1);
    EXPECT_TRUE(description.contains("800 coins instead of 1,000 coins, 20% off 1x Potion"))
        << description.toStdString();
    EXPECT_TRUE(description.endsWith("<br/>"));
    // One buyable quantity is enough for the offer to be buyable, while one blocked quantity is
    // enough to report some as disabled. Both hold here at once.
    EXPECT_TRUE(withoutManager.canBeBought());
    EXPECT_TRUE(withoutManager.oneOrMoreQuantitiesDisabled());

    TStoreOffer plain;
    plain.name = "Plain";
    // An offer without quantities or manager gives an empty description rather than the loading
    // text, and cannot be bought.
    EXPECT_EQ(TQmlStoreOffer(plain, nullptr).description(), QString());
    EXPECT_FALSE(TQmlStoreOffer(plain, nullptr).canBeBought());
}

TEST_F(StoreQmlTextTest, OnlyTranslatedWordPlaceholdersExpandAndOnlyOnce)
{
    struct Case {
        QString text;
        QString expected;
    };
    // Names without a translation stay as written, braces included. The part after the bar fills
    // the translated text, so "{premium|30}" becomes "Premium for 30 days". The translation of
    // "{plain}" is itself "{premium}", which must remain: replaced text is not scanned again.
    const std::vector<Case> cases {
        { "a {nothing} b", "a {nothing} b" },
        { "a {a-b} b", "a {a-b} b" },
        { "{premium|30}!", "Premium for 30 days!" },
        { "{nothing} {premium|7}", "{nothing} Premium for 7 days" },
        { "{plain}", "{premium}" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(expandStoreDescriptionPlaceholders(c.text), c.expected) << c.text.toStdString();
}

} // namespace
