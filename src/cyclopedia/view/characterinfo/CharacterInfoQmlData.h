/*
 * Declares the objects that the character pages bind to, one type for each kind of record. Every
 * property is CONSTANT, so QML reads it without expecting a change signal, and new data calls for
 * a new object rather than an update of an old one. Simple values are returned inline from the
 * stored data, while formatted ones are produced in the source file. Models and row objects are
 * handed out as plain pointers that stay owned by the object returning them, so they must not be
 * used after it is gone.
 */
#pragma once

#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "cyclopedia/view/CyclopediaQmlData.h"
#include "cyclopedia/view/characterinfo/CharacterInfoListModels.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QUrl>

#include <memory>

namespace dravo::game {
// A forward declaration is enough here, because the class is only held through a shared_ptr; the
// source file includes the full type.
class TCombatPlayerStatisticsProvider;
}

namespace dravo::cyclopedia {

// The box of the character: name, title, vocation, level and outfit.
class TCharacterBaseQmlInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)
    Q_PROPERTY(int outfitID READ outfitID CONSTANT)
    Q_PROPERTY(QColor headColor READ headColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ torsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ legsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ detailColor CONSTANT)
    Q_PROPERTY(bool firstAddon READ firstAddon CONSTANT)
    Q_PROPERTY(bool secondAddon READ secondAddon CONSTANT)
    Q_PROPERTY(bool isOwnCharacter READ isOwnCharacter CONSTANT)

public:
    // Takes the data by value and moves it into the member, so a caller that is done with its copy
    // can move it in.
    explicit TCharacterBaseQmlInfo(TCharacterInfoBaseData data);

    QString name() const { return m_Data.name; }
    QString title() const { return m_Data.title; }
    QString vocation() const { return m_Data.vocation; }
    int level() const { return m_Data.level; }
    int outfitID() const { return m_Data.outfitId; }
    // The four colours are stored as outfit colour indices and converted to a QColor at each read.
    QColor headColor() const;
    QColor torsoColor() const;
    QColor legsColor() const;
    QColor detailColor() const;
    bool firstAddon() const { return m_Data.firstAddon; }
    bool secondAddon() const { return m_Data.secondAddon; }
    bool isOwnCharacter() const { return m_Data.isOwnCharacter; }

private:
    // The object's own data, independent of the source it was filled from.
    TCharacterInfoBaseData m_Data;
};

// What the character bought in the store. Without a record every number is
// 0 and every list empty.
class TStorePurchasesQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString remainingStoreXpBoost READ remainingStoreXpBoost CONSTANT)
    Q_PROPERTY(QString remainingDailyRewardXpBoost READ remainingDailyRewardXpBoost CONSTANT)
    Q_PROPERTY(QObject *storeBlessings READ storeBlessings CONSTANT)
    Q_PROPERTY(int preySlots READ preySlots CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards CONSTANT)
    Q_PROPERTY(int collectionTokens READ collectionTokens CONSTANT)
    Q_PROPERTY(bool hasCharmExpansion READ hasCharmExpansion CONSTANT)
    Q_PROPERTY(int hirelings READ hirelings CONSTANT)
    Q_PROPERTY(QStringList hirelingJobs READ hirelingJobs CONSTANT)
    Q_PROPERTY(QObject *hirelingOutfits READ hirelingOutfits CONSTANT)
    Q_PROPERTY(QObject *houseItems READ houseItems CONSTANT)

public:
    // Accepts null. The three models are filled here once and nothing in this class refills them.
    explicit TStorePurchasesQmlData(std::shared_ptr<const TStorePurchasesStorage> pRecord);

    QString remainingStoreXpBoost() const;
    QString remainingDailyRewardXpBoost() const;
    // Points to a member, so the caller must not delete it. The getter is not const because it
    // hands out a pointer through which the model can be changed; the same holds for the other two
    // models.
    QObject *storeBlessings() { return &m_StoreBlessings; }
    int preySlots() const { return m_pRecord->preySlots; }
    int preyWildcards() const { return m_pRecord->preyWildcards; }
    int collectionTokens() const { return m_pRecord->collectionTokens; }
    bool hasCharmExpansion() const { return m_pRecord->charmExpansion; }
    int hirelings() const { return m_pRecord->hirelings; }
    QStringList hirelingJobs() const { return m_pRecord->hirelingJobs; }
    QObject *hirelingOutfits() { return &m_HirelingOutfits; }
    QObject *houseItems() { return &m_HouseItems; }

private:
    // Not null once the constructor has run, which the getters above depend on. Sharing the record
    // keeps it alive as long as this object.
    std::shared_ptr<const TStorePurchasesStorage> m_pRecord;
    TSimpleNameAndCountModel m_StoreBlessings;
    TSimpleNameAndCountModel m_HirelingOutfits;
    THouseItemModel m_HouseItems;
};

// The character's titles with the one it carries.
class TCharacterTitlesInfoQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString currentTitle READ currentTitle CONSTANT)
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle CONSTANT)
    Q_PROPERTY(bool isCurrentTitleActive READ isCurrentTitleActive CONSTANT)
    Q_PROPERTY(uint currentTitleId READ currentTitleId CONSTANT)
    Q_PROPERTY(QObject *titlesModel READ titlesModel CONSTANT)

public:
    // Accepts null, which leaves the titles model without elements from a record and the current
    // title at its defaults.
    explicit TCharacterTitlesInfoQmlData(std::shared_ptr<const TCharacterTitlesInfoStorage> pRecord);

    QString currentTitle() const { return m_CurrentTitle; }
    // Asks the record rather than m_CurrentTitleId. The null check is needed because this class
    // keeps a null record as it is, unlike the store purchases.
    bool hasCurrentTitle() const { return m_pRecord && m_pRecord->currentTitleId != 0; }
    bool isCurrentTitleActive() const { return m_IsCurrentTitleActive; }
    uint currentTitleId() const { return m_CurrentTitleId; }
    QObject *titlesModel() { return &m_Titles; }
    // The same model as titlesModel(), with its concrete type for C++ callers.
    TTitlesSortProxyModel &titles() { return m_Titles; }

private:
    // May be null; test it before use.
    std::shared_ptr<const TCharacterTitlesInfoStorage> m_pRecord;
    QString m_CurrentTitle;
    // Stays true when no title is carried; otherwise it takes the unlocked flag of the current
    // title.
    bool m_IsCurrentTitleActive = true;
    // 0 means that no current title was found.
    uint m_CurrentTitleId = 0;
    TTitlesSortProxyModel m_Titles;
};

// The combat page's values, read from the statistics it was made with.
class TCombatStatsQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString attackValueString READ attackValueString CONSTANT)
    Q_PROPERTY(QUrl attackTypeImageSource READ attackTypeImageSource CONSTANT)
    Q_PROPERTY(QString attackTypeName READ attackTypeName CONSTANT)
    Q_PROPERTY(bool hasSpecialAttackConversion READ hasSpecialAttackConversion CONSTANT)
    Q_PROPERTY(QString specialAttackConversionString READ specialAttackConversionString CONSTANT)
    Q_PROPERTY(QString specialAttackTypeName READ specialAttackTypeName CONSTANT)
    Q_PROPERTY(QUrl specialAttackTypeImageSource READ specialAttackTypeImageSource CONSTANT)
    Q_PROPERTY(QString defenseValueString READ defenseValueString CONSTANT)
    Q_PROPERTY(QString armorValueString READ armorValueString CONSTANT)
    Q_PROPERTY(QString mitigationPercentString READ mitigationPercentString CONSTANT)
    Q_PROPERTY(int currentBlessings READ currentBlessings CONSTANT)
    Q_PROPERTY(int maxBlessings READ maxBlessings CONSTANT)
    Q_PROPERTY(QString blessingButtonColor READ blessingButtonColor CONSTANT)
    Q_PROPERTY(QList<QObject *> damageReductions READ damageReductions CONSTANT)

public:
    // Throws std::runtime_error ("unhandled enum value") for a damage type
    // the client does not know, so that no property read fails later.
    explicit TCombatStatsQmlData(std::shared_ptr<const game::TCombatPlayerStatisticsProvider> pStatistics);
    // Deletes the damage reduction rows, so pointers taken from damageReductions() end with this
    // object.
    ~TCombatStatsQmlData() override;

    QString attackValueString() const;
    QUrl attackTypeImageSource() const;
    QString attackTypeName() const;
    // Tells whether there is a conversion above 0 to show; the other special attack getters return
    // their values regardless of it.
    bool hasSpecialAttackConversion() const;
    QString specialAttackConversionString() const;
    QString specialAttackTypeName() const;
    QUrl specialAttackTypeImageSource() const;
    QString defenseValueString() const;
    QString armorValueString() const;
    QString mitigationPercentString() const;
    // The message's blessing counts are cast to int to fit the property type.
    int currentBlessings() const;
    int maxBlessings() const;
    QString blessingButtonColor() const;
    // Copies the list but not the rows, which stay owned by this object.
    QList<QObject *> damageReductions() const { return m_DamageReductions; }

private:
    // Must not be null, as the getters dereference it unchecked. Holding a share keeps the
    // statistics alive while QML still reads from them.
    std::shared_ptr<const game::TCombatPlayerStatisticsProvider> m_pStatistics;
    // Owned rows, already sorted by name. The element type is QObject * because the property is
    // declared with that list type.
    QList<QObject *> m_DamageReductions;
};

// An active concoction of the combat page.
class TConcoctionQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(qlonglong secondsRemaining READ secondsRemaining CONSTANT)

public:
    TConcoctionQmlData(std::uint16_t appearanceTypeId, qint64 secondsRemaining, QString name);

    // Widens the 16-bit id to int, so the result lies between 0 and 65535.
    int appearanceTypeID() const { return m_AppearanceTypeId; }
    QString name() const { return m_Name; }
    qlonglong secondsRemaining() const { return m_SecondsRemaining; }

private:
    std::uint16_t m_AppearanceTypeId;
    // The value given at construction; nothing in this class counts it down.
    qint64 m_SecondsRemaining;
    QString m_Name;
};

// One death as a list row: the time is stored raw and becomes text in timestamp(), while the
// description is passed through unchanged.
class TDeathQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)

public:
    TDeathQmlData(std::uint32_t time, QString description);

    QString timestamp() const;
    QString description() const { return m_Description; }

private:
    std::uint32_t m_Time;
    QString m_Description;
};

// One kill as a list row. Its kind is offered twice, as translated text through unjustified() and
// as the raw code for QML to branch on.
class TKillQmlData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString unjustified READ unjustified CONSTANT)
    Q_PROPERTY(int unjustifiedCode READ unjustifiedCode CONSTANT)

public:
    // Takes any kind without a check, so creating a row does not fail on an unknown code.
    TKillQmlData(std::uint32_t time, QString description, std::int32_t kind);

    QString timestamp() const;
    QString description() const { return m_Description; }
    // Justified, unjustified, guild war, assisted or arena.
    QString unjustified() const;
    // Returns the code as received, even outside the known range: a kind of 7 gives 7 here, while
    // unjustified() gives its fallback text.
    int unjustifiedCode() const { return m_Kind; }

private:
    std::uint32_t m_Time;
    QString m_Description;
    // Signed, so the lookup in unjustified() has to test both ends of its table.
    std::int32_t m_Kind;
};

} // namespace dravo::cyclopedia
