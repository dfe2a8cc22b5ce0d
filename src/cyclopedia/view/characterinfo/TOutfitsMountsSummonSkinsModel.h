#pragma once

#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"

#include <QColor>
#include <QSortFilterProxyModel>

#include <array>
#include <cstdint>
#include <variant>

namespace dravo::cyclopedia {

// One row: an outfit, a mount or a summon skin; mounts and summon skins share
// a record, so the alternative's index tells them apart.
using TOutfitMountSummonSkinElement = std::variant<cyclopedia::TCharacterInfoPlayerOutfitData,
    cyclopedia::TCharacterInfoMountData, cyclopedia::TCharacterInfoSummonSkinData>;

// The outfits, mounts and summon skins a character has, for the character
// information dialog.
class TOutfitsMountsSummonSkinsModel
    : public shared::TSimpleVectorAbstractListModel<TOutfitMountSummonSkinElement> {
    Q_OBJECT

public:
    enum EOutfitMountSummonSkinSource { Standard = 0, Quest = 1, Store = 2 };
    Q_ENUM(EOutfitMountSummonSkinSource)

    enum ERole {
        OutfitIDRole = Qt::UserRole + 1,
        NameRole,
        SourceRole,
        OfferIDRole,
        HasFirstAddonRole,
        HasSecondAddonRole,
        IsOutfitRole,
        IsMountRole,
        IsSummonSkinRole,
    };

    enum EKind { OutfitKind = 0, MountKind = 1, SummonSkinKind = 2 };

    explicit TOutfitsMountsSummonSkinsModel(QObject *pParent = nullptr);

    // Every outfit, then every mount, then every summon skin, each in the storage's order.
    void setRecords(const cyclopedia::TOutfitsMountsSummonSkinsStorage &storage);

    QHash<int, QByteArray> roleNames() const override;

    // A record's source as shown: 1 quest, 2 store, anything else standard.
    static EOutfitMountSummonSkinSource mappedSource(cyclopedia::EOutfitSource source);

protected:
    QVariant elementData(const TOutfitMountSummonSkinElement &element, int role) const override;
};

// Shows one kind of row of the model it owns, optionally of one source, and
// the colours of the character's outfit or mount to draw them with.
class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(
        EQmlOutfitMountTypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(EQmlOutfitMountSourceFilter sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY
            sourceFilterChanged)
    Q_PROPERTY(QColor headColor READ headColor NOTIFY headColorIndexChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(QColor legsColor READ legsColor NOTIFY legsColorIndexChanged)
    Q_PROPERTY(QColor detailColor READ detailColor NOTIFY detailColorIndexChanged)

public:
    enum EQmlOutfitMountTypeFilter { Outfits = 0, Mounts = 1, SummonSkins = 2 };
    Q_ENUM(EQmlOutfitMountTypeFilter)
    enum EQmlOutfitMountSourceFilter { All = 0, Standard = 1, Quest = 2, Store = 3 };
    Q_ENUM(EQmlOutfitMountSourceFilter)

    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject *pParent = nullptr);
    ~TOutfitMountSummonSkinsListDataModelSortFilterProxy() override;

    TOutfitsMountsSummonSkinsModel &model() { return m_Model; }

    EQmlOutfitMountTypeFilter typeFilter() const { return m_TypeFilter; }
    void setTypeFilter(EQmlOutfitMountTypeFilter typeFilter);
    EQmlOutfitMountSourceFilter sourceFilter() const { return m_SourceFilter; }
    void setSourceFilter(EQmlOutfitMountSourceFilter sourceFilter);

    // Stores the eight indices of the character's outfit and mount and
    // announces the four colours.
    void setColorIndices(
        const cyclopedia::TOutfitColours &outfitColours, const cyclopedia::TOutfitColours &mountColours);

    const cyclopedia::TOutfitColours &outfitColours() const { return m_OutfitColours; }
    const cyclopedia::TOutfitColours &mountColours() const { return m_MountColours; }

    QColor headColor() const { return colorOf(&cyclopedia::TOutfitColours::head); }
    QColor torsoColor() const { return colorOf(&cyclopedia::TOutfitColours::torso); }
    QColor legsColor() const { return colorOf(&cyclopedia::TOutfitColours::legs); }
    QColor detailColor() const { return colorOf(&cyclopedia::TOutfitColours::detail); }

signals:
    void typeFilterChanged();
    void sourceFilterChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QColor colorOf(std::uint8_t cyclopedia::TOutfitColours::*part) const;

    TOutfitsMountsSummonSkinsModel m_Model;
    EQmlOutfitMountSourceFilter m_SourceFilter = All;
    EQmlOutfitMountTypeFilter m_TypeFilter = Outfits;
    cyclopedia::TOutfitColours m_OutfitColours;
    cyclopedia::TOutfitColours m_MountColours;
};

} // namespace dravo::cyclopedia
