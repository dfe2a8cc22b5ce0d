/*
 * Keeps the state behind a sidebar view that filters a list of object types, picks one and shows
 * where its objects are stored. View calls arrive as public slots, and the results go back through
 * properties, their notify signals and four list models that are members of the controller.
 * Classification, tier and trader choices are held as integer indexes, from which the filter
 * selections for the search list are made. The picked type is held as a type ID with an optional
 * tier, apart from the entry last clicked. Depot and inbox slots share one interaction object, so
 * a slot number needs a storage location beside it to name an object.
 */
#pragma once

#include "appearances/view/lists/TAppearanceInstanceListModel.h"
#include "appearances/view/lists/TAppearanceTypeListModel.h"
#include "container/view/TObjectSlotInteraction.h"
#include "container/view/dialogs/TWorldTraderNames.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerWithFocusHandling.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace dravo::config {
// These two and the classes declared ahead below appear here as shared_ptr targets, which may be
// incomplete types, so this header does not need their definitions. Code that creates or uses such
// an object has to include the full header.
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::container {

class TDepotSearchDetailListStorage;
class TQmlObjectCategory;

// The depot search sidebar widget: the player browses every market object
// type by category or name, trader, classification and tier with the counts
// the depot holds, picks one to search, and sees where its objects lie
// (depot, supply stash, inbox) and retrieves them. The widget publishes game
// actions only; the server's answers fill the detail list and object count
// storages, which the widget reads.
class TDepotSearchWidgetController : public gamewindow::TSidebarWidgetControllerWithFocusHandling {
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant stashAppearanceTypeListModel READ stashAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant depotAppearanceTypeListModel READ depotAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(QVariant inboxAppearanceTypeListModel READ inboxAppearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool showDetailList READ showDetailList NOTIFY detailListDataChanged)
    Q_PROPERTY(QString detailListObjectName READ detailListObjectName NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountDepot READ totalCountDepot NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountStash READ totalCountStash NOTIFY detailListDataChanged)
    Q_PROPERTY(uint totalCountInbox READ totalCountInbox NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountDepotString READ totalCountDepotString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountStashString READ totalCountStashString NOTIFY detailListDataChanged)
    Q_PROPERTY(QString totalCountInboxString READ totalCountInboxString NOTIFY detailListDataChanged)
    Q_PROPERTY(
        bool isAppearanceAllowedToRetrieve READ isAppearanceAllowedToRetrieve NOTIFY detailListDataChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
            enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
            enableTierSelectionChanged)
    Q_PROPERTY(int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
            indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
            setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(QStringList availableClassifications READ availableClassifications NOTIFY
            availableClassificationsChanged)
    Q_PROPERTY(int indexOfSelectedNPC READ indexOfSelectedNPC WRITE setIndexOfSelectedNPC NOTIFY
            indexOfSelectedNPCChanged)
    Q_PROPERTY(QStringList availableNPCs READ availableNPCs NOTIFY availableNPCsChanged)

public:
    static constexpr const char *QmlFile = "qrc:/qml/DepotSearchWidget.qml";
    // A plain enum, so that its values turn into int without a cast and can be compared with the
    // int that QML passes as StorageLocation. The location fields below start at -1, which is none
    // of the three.
    enum EStorageLocation : int { Depot = 0, Stash = 1, Inbox = 2 };

    TDepotSearchWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
        std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<config::TClientOptions> pClientOptions, TWorldTraderNames worldTraders = {});
    ~TDepotSearchWidgetController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    QList<QObject *> categories() const { return m_CategoryObjects; }
    // The models are members, so their addresses stay the same for the controller's whole life and
    // the properties can be CONSTANT while the rows inside change. The pointers must not be used
    // after the controller is gone.
    QVariant appearanceTypeListModel() { return QVariant::fromValue<QObject *>(&m_SearchList); }
    QVariant stashAppearanceTypeListModel() { return QVariant::fromValue<QObject *>(&m_StashList); }
    QVariant depotAppearanceTypeListModel() { return QVariant::fromValue<QObject *>(&m_DepotList); }
    QVariant inboxAppearanceTypeListModel() { return QVariant::fromValue<QObject *>(&m_InboxList); }
    // C++ access to the same model objects that the QVariant getters hand to QML. The references
    // are not const, so a change made through them shows in the view as well.
    appearances::TAppearanceTypeListModelSortFilterProxy &searchList() { return m_SearchList; }
    appearances::TAppearanceTypeListModelSortFilterProxy &stashList() { return m_StashList; }
    appearances::TAppearanceInstanceListModel &depotList() { return m_DepotList; }
    appearances::TAppearanceInstanceListModel &inboxList() { return m_InboxList; }

    bool showDetailList() const;
    QString detailListObjectName() const;
    uint totalCountDepot() const;
    uint totalCountStash() const;
    uint totalCountInbox() const;
    QString totalCountDepotString() const;
    QString totalCountStashString() const;
    QString totalCountInboxString() const;
    bool isAppearanceAllowedToRetrieve() const;
    // Reads the flag from the search list and keeps no copy here. Whoever changes it in the list
    // has to see to it that showLockerOnlyChanged is emitted, or QML goes on showing the old
    // value.
    bool showLockerOnly() const { return m_SearchList.showLockerOnly(); }
    // QML can read this flag but not set it, as its setter is private. enableTierSelection, by
    // contrast, has a public setter that its property names as WRITE.
    bool enableTierAndClassificationSelection() const { return m_EnableTierAndClassificationSelection; }
    bool enableTierSelection() const { return m_EnableTierSelection; }
    void setEnableTierSelection(bool enable);
    int indexOfSelectedTier() const { return m_IndexOfSelectedTier; }
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_IndexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const;
    QStringList availableClassifications() const;
    int indexOfSelectedNPC() const { return m_IndexOfSelectedNPC; }
    void setIndexOfSelectedNPC(int index);
    QStringList availableNPCs() const { return m_TraderNames; }
    // Gives the type ID alone, 0 until one has been stored. Two tiers of the same type give the
    // same result here.
    std::uint16_t selectedTypeID() const { return m_SelectedTypeID; }

    // The filters of the current indexes, as the search list applies them.
    // The classifications and tiers are those the session's forge prices.
    appearances::TAppearanceTypeFilterSelection classificationFilter() const;
    // The tier filter beside the classification filter.
    appearances::TAppearanceTypeFilterSelection makeTierAndClassificationFilter() const;
    appearances::TAppearanceTypeFilterSelection makeTraderFilter() const;

signals:
    // Nine properties name this as their notify signal, from showDetailList to
    // isAppearanceAllowedToRetrieve. One emission makes QML read all of them again, and a change
    // to what one of them returns has to be followed by it.
    void detailListDataChanged();
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();
    void indexOfSelectedNPCChanged();
    void availableNPCsChanged();
    // The one signal here that belongs to no property. The view has to handle it as an event when
    // it comes, since there is no value it could read later.
    void categoryListSelectionRequest(int Index);

public slots:
    void onRequestClose() override;
    void onLevelUpClicked() override;
    void saveWidgetOptions() override;
    // The five flags come in the same order as the fields of TSearchFlags. They are all bool, so
    // exchanging two of them, here or in the QML call, raises no error and applies the wrong
    // filter.
    void requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestNameSelect(const QString &NameFilter, bool FilterByLevel, bool FilterByVocation,
        bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // QML passes plain ints, while the selection is stored as a 16-bit type ID and an 8-bit tier.
    // Values have to fit those ranges: 65537 cast to std::uint16_t is 1, another type.
    void requestItemSelect(int AppearanceId, int UpgradeTier);
    void requestItemChosen(int AppearanceId, int UpgradeTier);
    // The three filter slots receive the new index together with the name text and all the flags,
    // so the whole filter state of the search row comes with the one call.
    void onClassificationFilterWasSelected(int SelectedIndex, const QString &NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, const QString &NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onNpcFilterWasSelected(int SelectedIndex, const QString &NameFilter, bool FilterByLevel,
        bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // Button and modifiers arrive as the numeric values of the Qt enums and have to be cast back
    // to Qt types before they are compared with them.
    void onSearchedItemClicked(
        int AppearanceId, int UpgradeTier, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestSearch();
    void requestRefresh();
    void requestRetrieveFromStash(int TypeID);
    // Takes a location, as depot and inbox share this request. The stash has its own request
    // above, which names a type instead.
    void requestRetrieveFromDepotInbox(int StorageLocation);
    // Depot and inbox have a list each, so slot 3 exists once in either. StorageLocation says
    // which list SlotIDRaw counts in, here and in the other slot handlers.
    void slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void slotEntered(int StorageLocation, int SlotIDRaw);
    void slotExited(int StorageLocation, int SlotIDRaw);
    void slotTargetSelected(int StorageLocation, int SlotIDRaw);
    void emptySlotAreaEntered();
    void emptySlotAreaExited();
    void slotStartDrag(int StorageLocation, int SlotIDRaw, QObject *pSource);

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    void onDetailListChanged();
    void onForgeBaseDataChanged();

private:
    // The filter flags of the view's search row.
    struct TSearchFlags {
        // The fields have no default values, so a TSearchFlags declared without braces holds
        // undefined flags. Filling it with braces goes by position, which makes the field order
        // part of its use.
        bool filterByLevel;
        bool filterByVocation;
        bool onlyOneHandWeapons;
        bool onlyTwoHandWeapons;
        bool showLockerOnly;
    };

    void rebuildTraderNames();
    void fillSearchList();
    void resetTierAndClassificationSelection();
    void updateTierAndClassificationSelection(int category);
    appearances::TAppearanceTypeFilterSettings filterSettings(const TSearchFlags &flags) const;
    void applyFilter(const QString &nameFilter, const TSearchFlags &flags);
    void selectItem(int appearanceID, int upgradeTier);
    input::TGameActionList resultSlotGameActions(int storageLocation, int slot) const;
    // Neither this nor the next method takes a target, so the type they build actions for has to
    // be in the members before they are called.
    input::TGameActionList storedTypeGameActions() const;
    input::TGameActionList searchedTypeGameActions() const;
    static TObjectSlotInteraction::TSlotKind resultSlotKind();
    void setEnableTierAndClassificationSelection(bool enable);
    const appearances::TAppearanceType *objectType(std::uint16_t typeID) const;

    // The shared pointers keep the category objects alive. The QObject list after them holds bare
    // pointers and owns nothing, so an object must not be dropped here while it is still listed
    // there.
    std::vector<std::shared_ptr<TQmlObjectCategory>> m_Categories;
    QList<QObject *> m_CategoryObjects;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TWorldTraderNames m_WorldTraders;
    // The search and stash lists hold types, the depot and inbox lists single instances. This is
    // why there are two model classes, and why the stash is addressed by type ID and the others by
    // slot.
    appearances::TAppearanceTypeListModelSortFilterProxy m_SearchList;
    appearances::TAppearanceTypeListModelSortFilterProxy m_StashList;
    appearances::TAppearanceInstanceListModel m_DepotList;
    appearances::TAppearanceInstanceListModel m_InboxList;
    appearances::TUpgradeClassificationData m_Classifications;
    std::uint16_t m_SelectedTypeID = 0;
    // Tells a type without a tier from one of tier 0, which m_SelectedTier alone cannot do. The
    // tier counts only while this is true.
    bool m_SelectedHasTier = false;
    std::uint8_t m_SelectedTier = 0;
    int m_IndexOfSelectedClassification = -1;
    int m_IndexOfSelectedTier = -1;
    // Starts at a real list position, the first, whereas the two indexes above start at -1,
    // outside any list.
    int m_IndexOfSelectedNPC = 0;
    bool m_EnableTierAndClassificationSelection = false;
    bool m_EnableTierSelection = false;
    // Starts at -1, which is none of the identifiers that makeSortedObjectCategoryList gives out.
    int m_LastChosenCategory = -1;
    QString m_NameFilter;
    QStringList m_TraderNames;
    int m_HoveredLocation = -1;
    // The location whose slot the next slot operation is about.
    int m_ActionLocation = -1;
    // The same three values as the m_Selected fields, held apart so that recording a clicked entry
    // leaves the current selection as it is.
    struct TSearchedType {
        std::uint16_t typeID = 0;
        bool hasTier = false;
        std::uint8_t tier = 0;
    } m_ClickedSearchType;
    // The depot and inbox results; the stash rows; the search list's entries.
    TObjectSlotInteraction m_SlotInteraction;
    TObjectSlotInteraction m_StashInteraction;
    TObjectSlotInteraction m_SearchListInteraction;
    std::shared_ptr<TDepotSearchDetailListStorage> m_pDetailList;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
};

} // namespace dravo::container
