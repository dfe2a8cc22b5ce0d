/*
 * Declares the QObject that QML binds to for the character page, together with the slots that
 * drive it. A session is connected first, then the tab is shown and later hidden; storage signals
 * in between lead to the private slots, which refill the members behind the properties. Most
 * properties share one notify signal, so a single emission makes QML read all of them again. The
 * pointers QML receives remain the controller's property and may be replaced with any update.
 */
#pragma once

#include "cyclopedia/storage/TCharacterInfoRecords.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "game/view/skills/TSkillsWidgetEntryUpdater.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QList>
#include <QMetaType>

#include <cstdint>
#include <initializer_list>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TAccountInfoQmlData;
class TMessageDialogController;
} // namespace dravo::gamewindow

namespace dravo::cyclopedia {

// These types are only named here and held through smart pointers, so their full definitions are
// needed just where the controller is implemented.
class TAchievementInfoController;
class TCharacterBaseQmlInfo;
class TCharacterInfoStorage;
class TCharacterTitlesInfoQmlData;
class TCombatStatsQmlData;
class TCyclopediaProtocolMessageHandler;
class TItemSummaryModelSortFilterProxy;
class TOutfitMountSummonSkinsListDataModelSortFilterProxy;
class TStorePurchasesQmlData;

// The character information page: one kind of information about a character
// at a time. It asks the server for the kind the player chose, turns the
// session's stored answers into objects for QML, pages through deaths and
// kills, shows the server's refusals, and turns the page's buttons into game
// actions and client messages. Character 0 is the player's own.
class TCharacterInfoDialogController : public ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(EDialogCategory dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(bool dataIsLoading READ dataIsLoading NOTIFY dataIsLoadingChanged)
    Q_PROPERTY(QObject *characterBaseInfo READ characterBaseInfo NOTIFY dataModelChanged)
    Q_PROPERTY(
        QList<QObject *> characterStatsFirstBlock READ characterStatsFirstBlock NOTIFY dataModelChanged)
    Q_PROPERTY(
        QList<QObject *> characterStatsSecondBlock READ characterStatsSecondBlock NOTIFY dataModelChanged)
    Q_PROPERTY(
        QList<QObject *> characterConcoctionsBlock READ characterConcoctionsBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QObject *accountInfos READ accountInfos NOTIFY dataModelChanged)
    Q_PROPERTY(QObject *combatStats READ combatStats NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject *> characterDeaths READ characterDeaths NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject *> characterKills READ characterKills NOTIFY dataModelChanged)
    Q_PROPERTY(QObject *achievementsController READ achievementsController CONSTANT)
    Q_PROPERTY(QObject *itemSummary READ itemSummary NOTIFY dataModelChanged)
    Q_PROPERTY(QObject *outfitMountModel READ outfitMountModel NOTIFY dataModelChanged)
    Q_PROPERTY(QObject *storePurchases READ storePurchases NOTIFY dataModelChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY dataModelChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject *> inspectPlayerList READ inspectPlayerList NOTIFY dataModelChanged)
    Q_PROPERTY(QObject *titlesInfo READ titlesInfo NOTIFY dataModelChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // Menu positions as QML sees them. They are separate from ECharacterInfoDataType, and the two
    // static functions below translate between them.
    enum EDialogCategory {
        StatsMainMenu = 0,
        // Opens the deaths and is then reported as Deaths, not as this value.
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11,
    };
    // Makes the names available to QML through the meta-object system.
    Q_ENUM(EDialogCategory)

    static constexpr int EntriesPerPage = 23;

    // A null engine makes an error dialog that is set up but never shown.
    TCharacterInfoDialogController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem);
    // Defined in the source file because destroying the unique_ptr members needs their complete
    // types.
    ~TCharacterInfoDialogController() override;

    // Drops the connections to the previous session and resets the kind to Inspection. It requests
    // nothing; showDialogTab does.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() const override;
    // The social page shows other characters; the cyclopedia always the own one.
    void setCharacterId(std::uint32_t characterId) { m_characterId = characterId; }
    // The reference is valid as long as the controller exists.
    gamewindow::TMessageDialogController &errorDialog() { return *m_pErrorDialog; }

    // A new kind of page needs a case in both translations, or it falls back to the general
    // statistics.
    static ECharacterInfoDataType dataTypeOfCategory(EDialogCategory category);
    static EDialogCategory categoryOfDataType(ECharacterInfoDataType dataType);

    // Computed from m_dataType on each read, so there is no second state to keep in step.
    EDialogCategory dialogCategory() const { return categoryOfDataType(m_dataType); }
    bool dataIsLoading() const;
    QObject *characterBaseInfo() const;
    // Returns a copy of the list, but the objects in it are shared and are deleted after the next
    // update of the page.
    QList<QObject *> characterStatsFirstBlock() const { return m_characterStatsFirstBlock; }
    QList<QObject *> characterStatsSecondBlock() const { return m_characterStatsSecondBlock; }
    QList<QObject *> characterConcoctionsBlock() const { return m_characterConcoctionsBlock; }
    QObject *accountInfos() const;
    QObject *combatStats() const;
    QList<QObject *> characterDeaths() const { return m_characterDeaths; }
    QList<QObject *> characterKills() const { return m_characterKills; }
    QObject *achievementsController() const;
    QObject *itemSummary() const;
    QObject *outfitMountModel() const;
    QObject *storePurchases() const;
    int currentPage() const;
    int numberOfPages() const;
    QList<QObject *> inspectPlayerList() const { return m_inspectPlayerList; }
    QObject *titlesInfo() const;
    bool clientSettingSmoothFiltering() const;

    // Parameter types of invokables, signals and slots are written with their full namespaces
    // because moc records them as text, and the names have to match the registered ones.
    Q_INVOKABLE void setDialogCategory(
        dravo::cyclopedia::TCharacterInfoDialogController::EDialogCategory Category);
    Q_INVOKABLE void openStoreWithXpBoostCategory();
    Q_INVOKABLE void openBlessingsDialog();
    Q_INVOKABLE void openItemInformation(int TypeID);
    Q_INVOKABLE void previousPaginatedPage();
    Q_INVOKABLE void nextPaginatedPage();
    Q_INVOKABLE void openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin);
    Q_INVOKABLE void resetCharacterTitle();
    Q_INVOKABLE void showContextMenuForCharacterTitleID(uint CharacerTitleId);
    Q_INVOKABLE void openSkillWheelDialog();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    // Shared by the page objects, lists and page numbers. It is emitted once when old data is
    // cleared and again when new data is in place.
    void dataModelChanged();
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    // Emitted after the player has confirmed the message, unlike the two signals above it, which
    // come with the message.
    void noPermissionsToInspectCharacter();

public slots:
    // Connects to the storage, empties it and requests everything anew.
    void showDialogTab(dravo::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;

private slots:
    void onCharacterInfoUpdated(dravo::cyclopedia::ECharacterInfoDataType DataType);
    void onErrorReceived(
        dravo::cyclopedia::ECharacterInfoDataType DataType, dravo::cyclopedia::ECharacterInfoErrorType Error);
    void onErrorMessageOkClicked();

private:
    std::shared_ptr<TCharacterInfoStorage> storage() const;
    std::shared_ptr<TCyclopediaProtocolMessageHandler> handler() const;
    // With force set, the kind is requested even if it is already current.
    void requestCharacterInfo(ECharacterInfoDataType dataType, bool force);
    void requestCharacterInfoPage(ECharacterInfoDataType dataType, std::uint64_t page);
    // Takes the page objects of the given kinds away from QML and schedules their deletion. Kinds
    // without page objects are ignored.
    void clearPageData(std::initializer_list<ECharacterInfoDataType> dataTypes);
    void updateBaseInformation();
    void updateGeneralStats();
    void updateAccountInfo();
    void updateCombatStats();
    void updateItemSummary();
    void updateOutfits();
    void updateInspection();
    void updateTitles();
    // The returned entry has no parent; the caller must put it in a list that is cleaned up.
    QObject *fillEntry(int kind);
    void sendTitleChoice(std::uint8_t titleId);

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Null while no session is connected; storage() and handler() check this for the other
    // methods.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    // The kind now shown. It decides which updates build objects, which category QML sees and
    // whether the page counts as loading.
    ECharacterInfoDataType m_dataType = ECharacterInfoDataType::Inspection;
    // Fills the statistics entries from the last general or combat statistics.
    game::TSkillsWidgetEntryUpdater m_entryUpdater;
    std::shared_ptr<TAchievementInfoController> m_pAchievementInfoController;
    std::unique_ptr<gamewindow::TMessageDialogController> m_pErrorDialog;
    // Kept between showing an error and the click on its button.
    ECharacterInfoErrorType m_lastError = ECharacterInfoErrorType::NoError;
    // Sent with the requests as it stands; only openSkillWheelDialog replaces 0 by the player's
    // creature id.
    std::uint32_t m_characterId = 0;
    // Stays in place when the kind changes, and is released in hideDialogTab.
    std::unique_ptr<TCharacterBaseQmlInfo> m_pCharacterBaseInfo;
    // Owns its entries, like the other lists here, although it holds plain pointers: whoever
    // removes one must also delete it.
    QList<QObject *> m_characterStatsFirstBlock;
    // Used by the general statistics for the skills and by the combat statistics for their values,
    // one at a time.
    QList<QObject *> m_characterStatsSecondBlock;
    QList<QObject *> m_characterConcoctionsBlock;
    std::unique_ptr<gamewindow::TAccountInfoQmlData> m_pAccountInfos;
    std::unique_ptr<TCombatStatsQmlData> m_pCombatStats;
    QList<QObject *> m_characterDeaths;
    QList<QObject *> m_characterKills;
    std::unique_ptr<TItemSummaryModelSortFilterProxy> m_pItemSummary;
    // Also the source of the colours for openOutfitDialog, which does nothing while this is null.
    std::unique_ptr<TOutfitMountSummonSkinsListDataModelSortFilterProxy> m_pOutfitMountModel;
    std::unique_ptr<TStorePurchasesQmlData> m_pStorePurchases;
    std::unique_ptr<TCharacterTitlesInfoQmlData> m_pTitlesInfo;
    // Either empty or exactly eleven entries: slots 1 to 10 and the outfit.
    QList<QObject *> m_inspectPlayerList;
};

} // namespace dravo::cyclopedia
