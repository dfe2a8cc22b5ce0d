#pragma once

#include "game/outfits/TOutfitDialogData.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <cstdint>

namespace dravo::game {

enum EOutfitGender : std::int32_t {
    OutfitGenderMale = 0,
    OutfitGenderFemale = 1,
    OutfitGenderUnknown = 2,
};

// One outfit, mount or summon as the select-outfit dialog lists it.
struct TCustomiseCharacterOutfitData {
    std::uint16_t outfitId = 0;
    QString name;
    // Bit 0 the first, bit 1 the second add-on the player has (outfits only).
    std::uint8_t addOns = 0;
    std::int32_t source = 0;
    std::int32_t type = OutfitTypeOwned;
    std::uint32_t offerId = 0;
    bool canBeColorized = false;
    std::int32_t gender = OutfitGenderUnknown;
    // The same outfit for the other gender; 0 for mounts and summons.
    std::uint16_t otherGenderId = 0;

    bool operator==(const TCustomiseCharacterOutfitData &other) const
    {
        return outfitId == other.outfitId && name == other.name && addOns == other.addOns &&
            source == other.source && type == other.type && offerId == other.offerId &&
            canBeColorized == other.canBeColorized && gender == other.gender &&
            otherGenderId == other.otherGenderId;
    }
};

class TCustomiseCharacterModel
    : public shared::TSimpleVectorAbstractListModel<TCustomiseCharacterOutfitData> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        OutfitIdRole = Qt::UserRole + 1,
        OutfitNameRole,
        OutfitSourceRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        CanBeColorizedRole,
        OfferIdRole,
        OutfitGenderRole,
        OtherGenderOutfitIdRole,
    };

    explicit TCustomiseCharacterModel(QObject *pParent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TCustomiseCharacterOutfitData &element, int role) const override;
};

// Sorts the outfits owned first, then unavailable golden and token outfits,
// then those the store sells, each group by id; filters by ownership and name.
class TCustomizeCharacterSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(
        bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY filterChanged)
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int numberOfOwnedOutfits READ numberOfOwnedOutfits CONSTANT)

public:
    explicit TCustomizeCharacterSortProxyModel(QObject *pParent = nullptr);
    ~TCustomizeCharacterSortProxyModel() override;

    TCustomiseCharacterModel &sourceList() { return m_Source; }
    const TCustomiseCharacterModel &sourceList() const { return m_Source; }

    bool showOnlyOwnOutfits() const { return m_ShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool value);
    const QString &outfitNameFilter() const { return m_OutfitNameFilter; }
    void setOutfitNameFilter(const QString &value);
    // Counted over every row, whatever the filter lets through.
    int numberOfOwnedOutfits() const;

    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TCustomiseCharacterModel m_Source;
    QString m_OutfitNameFilter;
    bool m_ShowOnlyOwnOutfits = false;
};

// The saved presets as JSON objects; "everythingOwned" says whether the player
// owns what a preset names.
class TOutfitPresetsModel : public shared::TSimpleVectorAbstractListModel<QJsonObject> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        JsonDataRole = Qt::UserRole + 1,
        EverythingOwnedRole,
    };

    explicit TOutfitPresetsModel(QObject *pParent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const QJsonObject &element, int role) const override;
};

// The boss skins a podium can show.
class TBossSkinModel : public shared::TSimpleVectorAbstractListModel<TBossSkinData> {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole {
        OutfitIdRole = Qt::UserRole + 1,
        OutfitNameRole,
        OutfitTypeRole,
        FirstAddOnRole,
        SecondAddOnRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        IsObjectOutfitRole,
        RaceRole,
    };

    explicit TBossSkinModel(QObject *pParent = nullptr);

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rowCountChanged();

protected:
    QVariant elementData(const TBossSkinData &element, int role) const override;
};

// The boss skins by name (code-unit order), filtered by a part of the name.
class TBossSkinSortProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString outfitNameFilter READ outfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)

public:
    explicit TBossSkinSortProxyModel(QObject *pParent = nullptr);
    ~TBossSkinSortProxyModel() override;

    TBossSkinModel &sourceList() { return m_Source; }

    const QString &outfitNameFilter() const { return m_OutfitNameFilter; }
    void setOutfitNameFilter(const QString &value);

    Q_INVOKABLE void resetFilter();

signals:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TBossSkinModel m_Source;
    QString m_OutfitNameFilter;
};

} // namespace dravo::game
