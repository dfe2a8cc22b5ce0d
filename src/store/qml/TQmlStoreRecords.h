/*
 * Declares the objects through which QML reads visualisations, offer quantities, products,
 * categories and the coin balance. Plain record fields are returned inline, while texts, colours
 * and range-checked enums are computed in the source file. Nearly all properties are CONSTANT, so
 * QML does not watch them and a changed record needs a new object. The exception is the gender to
 * show, which QML can set and whose signal also covers the appearance chosen by it. A product
 * contains its visualisation and a category owns its subcategories, so these end with their
 * holder.
 */
#pragma once

#include "store/values/StoreRecords.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

namespace dravo::store {

// The store's records as QML reads them: each object copies its record and
// computes the texts QML shows when they are read. None has a parent; the
// owner that made one deletes it when it replaces it.

class TQmlStoreVisualisation : public QObject {
    Q_OBJECT
    Q_PROPERTY(EQmlVisualisationType visualisationType READ visualisationType CONSTANT)
    Q_PROPERTY(QString imageIdentifier READ imageIdentifier CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool hasAddon1 READ hasAddon1 CONSTANT)
    Q_PROPERTY(bool hasAddon2 READ hasAddon2 CONSTANT)
    Q_PROPERTY(int femaleAppearanceTypeID READ femaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(int maleAppearanceTypeID READ maleAppearanceTypeID CONSTANT)
    Q_PROPERTY(EQmlGender genderToShow READ genderToShow WRITE setGenderToShow NOTIFY genderToShowChanged)
    Q_PROPERTY(
        int appearanceTypeForGenderToShow READ appearanceTypeForGenderToShow NOTIFY genderToShowChanged)

public:
    // visualisationType() casts the record's number straight to this enum, so 1 to 4 must stay
    // equal to the record's values. 0 doubles as the fallback for unknown numbers.
    enum EQmlVisualisationType {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4
    };
    // Registers the enum with the meta-object system so that QML can use its names; it has to
    // follow the enum's declaration.
    Q_ENUM(EQmlVisualisationType)
    enum EQmlGender { MALE = 0, FEMALE = 1 };
    Q_ENUM(EQmlGender)

    TQmlStoreVisualisation() = default;
    // Takes its own copy of the record, so a later gender change does not reach the caller's
    // record.
    explicit TQmlStoreVisualisation(TStoreVisualisation Data);

    EQmlVisualisationType visualisationType() const;
    QString imageIdentifier() const { return m_Data.imageIdentifier; }
    int appearanceTypeID() const { return m_Data.appearanceTypeID; }
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool hasAddon1() const { return m_Data.addon1; }
    bool hasAddon2() const { return m_Data.addon2; }
    int femaleAppearanceTypeID() const { return m_Data.femaleAppearanceTypeID; }
    int maleAppearanceTypeID() const { return m_Data.maleAppearanceTypeID; }
    // The record's 1 is MALE; 2 and any other value, such as an unset 0, read as FEMALE.
    EQmlGender genderToShow() const { return m_Data.genderToShow == 1 ? MALE : FEMALE; }
    // The male or female appearance, following genderToShow(). It changes with the gender and so
    // shares its signal.
    int appearanceTypeForGenderToShow() const;

public slots:
    // The parameter type is written with its full scope because moc records it as spelled.
    void setGenderToShow(dravo::store::TQmlStoreVisualisation::EQmlGender Gender);

signals:
    // Sent only when the gender really changes, and after the new value is stored, so that a
    // reader called by it sees the new state.
    void genderToShowChanged();

private:
    TStoreVisualisation m_Data;
};

// One amount in which an offer can be bought, with its own offer ID, price, highlight and sale
// data. TQmlStoreOffer makes one for each quantity in its record and asks them whether they can be
// bought or are on sale.
class TQmlStoreOfferQuantityConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(int offerID READ offerID CONSTANT)
    Q_PROPERTY(int quantity READ quantity CONSTANT)
    Q_PROPERTY(qint64 price READ price CONSTANT)
    Q_PROPERTY(QString priceString READ priceString CONSTANT)
    Q_PROPERTY(EQmlHighlightState highlightState READ highlightState CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QStringList disabledReasons READ disabledReasons CONSTANT)
    Q_PROPERTY(QString saleStringShort READ saleStringShort CONSTANT)
    Q_PROPERTY(qint64 basePrice READ basePrice CONSTANT)
    Q_PROPERTY(QString basePriceString READ basePriceString CONSTANT)
    Q_PROPERTY(bool isOnSale READ isOnSale CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ currencyType CONSTANT)

public:
    // highlightState() casts 1 to 3 from the record by number, so these must keep matching it.
    enum EQmlHighlightState { STATE_NONE = 0, STATE_NEW = 1, STATE_SALE = 2, STATE_TIMED = 3 };
    Q_ENUM(EQmlHighlightState)
    enum EQmlStoreCurrency { DRAVO_COINS = 0, TRUSTED_DRAVO_COINS = 1, TOURNAMENT_COINS = 2 };
    // Unlike the highlight state, the currency is mapped case by case in currencyType(), so these
    // numbers need not match the record's.
    Q_ENUM(EQmlStoreCurrency)

    TQmlStoreOfferQuantityConfiguration() = default;
    explicit TQmlStoreOfferQuantityConfiguration(TStoreOfferQuantityConfiguration Data);

    // The raw record, for callers that need numbers rather than QML texts. The reference is valid
    // only as long as this object.
    const TStoreOfferQuantityConfiguration &data() const { return m_Data; }
    int offerID() const { return static_cast<int>(m_Data.offerID); }
    int quantity() const { return m_Data.quantity; }
    // Prices are unsigned 32-bit on the wire: wider than QML's int, so that
    // one above 2^31 is neither negative nor cheaper than the balance.
    qint64 price() const { return m_Data.price; }
    QString priceString() const;
    EQmlHighlightState highlightState() const;
    // Taken from the record as it is; it is not worked out from the price, the balance or the
    // disabled reasons.
    bool canBeBought() const { return m_Data.canBeBought; }
    // Escaped server text; only the line breaks become markup.
    QStringList disabledReasons() const;
    // Percent and time left in short form, or a null string when the quantity is not on sale.
    QString saleStringShort() const;
    qint64 basePrice() const { return m_Data.basePrice; }
    QString basePriceString() const;
    bool isOnSale() const;
    EQmlStoreCurrency currencyType() const;
    // Percent off the base price, rounded.
    int discount() const;
    // How long the sale still runs; null once less than a second is left.
    QString saleTimerText(bool ShortForm) const;

private:
    // Not changed after construction, which is what lets the properties be CONSTANT.
    TStoreOfferQuantityConfiguration m_Data;
};

// One product within an offer, reduced to the name and the visualisation; the rest of the offer's
// data stays with TQmlStoreOffer.
class TQmlStoreProduct : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QObject *visualisation READ visualisation CONSTANT)

public:
    explicit TQmlStoreProduct(const TStoreProduct &Product);

    QString name() const { return m_Name; }
    // Points to a member, so it must not be deleted and ends with the product. It is not const
    // because QML may set the gender to show on it.
    QObject *visualisation() { return &m_Visualisation; }

private:
    QString m_Name;
    TQmlStoreVisualisation m_Visualisation;
};

// A node of the category tree. A QObject cannot be copied, so the raw subcategory pointers keep
// exactly one owner.
class TQmlStoreCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ imageIdentifiers CONSTANT)
    Q_PROPERTY(QList<QObject *> subcategoryList READ subcategoryList CONSTANT)

public:
    // Takes the subcategory objects over.
    TQmlStoreCategory(
        QString Name, const std::vector<QString> &ImageIdentifiers, QList<QObject *> Subcategories);
    // Deletes the subcategories, and through them everything below.
    ~TQmlStoreCategory() override;

    // The objects of a category tree, each owning its subcategories.
    static QList<QObject *> createCategoryList(const std::vector<TStoreCategory> &Categories);

    QString name() const { return m_Name; }
    QStringList imageIdentifiers() const { return m_ImageIdentifiers; }
    // The list is a copy but the pointers are shared: they remain owned by this category.
    QList<QObject *> subcategoryList() const { return m_SubcategoryList; }

private:
    QString m_Name;
    QStringList m_ImageIdentifiers;
    QList<QObject *> m_SubcategoryList;
};

// A snapshot of the coin balance together with the updating flag. Both are fixed at construction,
// so a change of either takes a new object.
class TQmlStoreBalance : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    Q_PROPERTY(qint64 totalBalance READ totalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ totalBalanceString CONSTANT)
    Q_PROPERTY(qint64 confirmedBalance READ confirmedBalance CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ confirmedBalanceString CONSTANT)
    Q_PROPERTY(qint64 reservedDravoCoins READ reservedDravoCoins CONSTANT)
    Q_PROPERTY(QString reservedDravoCoinsString READ reservedDravoCoinsString CONSTANT)
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT)

public:
    TQmlStoreBalance(const TStoreBalance &Data, bool IsUpdating);

    // The other getters do not check this and return the record's numbers even when it is false.
    bool isValid() const { return m_Data.valid; }
    // 64-bit like the prices, so that QML can compare the two without a change of sign.
    qint64 totalBalance() const { return m_Data.total; }
    QString totalBalanceString() const;
    qint64 confirmedBalance() const { return m_Data.confirmed; }
    QString confirmedBalanceString() const;
    qint64 reservedDravoCoins() const { return m_Data.reserved; }
    QString reservedDravoCoinsString() const;
    bool isUpdating() const { return m_IsUpdating; }

private:
    TStoreBalance m_Data;
    // Passed in beside the record, as it is not read from the balance itself.
    bool m_IsUpdating = false;
};

// The price as the store writes it: grouped digits, or the free text for 0.
QString storePriceText(std::uint32_t Price);

} // namespace dravo::store
