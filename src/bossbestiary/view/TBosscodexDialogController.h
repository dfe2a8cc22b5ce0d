/*
 * Declares the list model for one page of bosses and the tab controller that QML binds to. The
 * controller owns the model and reads and writes the filter through the session's storage. The
 * filter properties share filterChanged and the page numbers share pagesChanged, so one emission
 * refreshes a whole group. A session has to be connected before the tab has anything to list.
 */
#pragma once

#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/view/dialog/ICyclopediaDialogTab.h"
#include "shared/listmodel/TSimpleVectorAbstractListModel.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <memory>

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::bossbestiary {

// The bosses of one bosscodex page, with the kills each grade of their
// category needs and the points it grants.
class TBossesModel : public shared::TSimpleVectorAbstractListModel<TBosscodexEntry> {
    Q_OBJECT

public:
    enum Roles {
        // Starts above Qt::UserRole, where Qt leaves the numbers to applications. A new role also
        // needs a name in roleNames and a case in elementData.
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        KillsRole,
        KillsForProwessRole,
        KillsForExpertiseRole,
        KillsForMasteryRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
        TrackedRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    void setUnlockKillRequirements(const TBosscodexCategoryTable &requirements);
    void setBossPointsGranted(const TBosscodexCategoryTable &points);
    QHash<int, QByteArray> roleNames() const override;

protected:
    // Thresholds and tooltips are looked up in the tables at each read, so a new table needs no
    // change to the rows.
    QVariant elementData(const TBosscodexEntry &entry, int role) const override;

private:
    // Reports the given roles as changed for the whole list, from the first row to the last.
    void announceRoles(const QVector<int> &roles);

    // Starts as zeros, so rows can be read before the first table arrives.
    TBosscodexCategoryTable m_unlockKillRequirements {};
    TBosscodexCategoryTable m_bossPointsGranted {};
};

// The bosscodex tab: every boss as a card, eight to a page, filtered by the
// storage's filter, which the tab edits and resets when it is hidden.
class TBosscodexDialogController : public cyclopedia::ICyclopediaDialogTab {
    Q_OBJECT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY pagesChanged)
    Q_PROPERTY(QObject *bosses READ bosses CONSTANT)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY filterChanged)
    Q_PROPERTY(bool showBaneBosses READ showBaneBosses WRITE setShowBaneBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showArchfoeBosses READ showArchfoeBosses WRITE setShowArchfoeBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNemesisBosses READ showNemesisBosses WRITE setShowNemesisBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showNoKillBosses READ showNoKillBosses WRITE setShowNoKillBosses NOTIFY filterChanged)
    Q_PROPERTY(
        bool showFewKillsBosses READ showFewKillsBosses WRITE setShowFewKillsBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showProwessBosses READ showProwessBosses WRITE setShowProwessBosses NOTIFY filterChanged)
    Q_PROPERTY(
        bool showExpertiseBosses READ showExpertiseBosses WRITE setShowExpertiseBosses NOTIFY filterChanged)
    Q_PROPERTY(bool showMasteryBosses READ showMasteryBosses WRITE setShowMasteryBosses NOTIFY filterChanged)
    Q_PROPERTY(QString baneTooltip READ baneTooltip CONSTANT)
    Q_PROPERTY(QString archfoeTooltip READ archfoeTooltip CONSTANT)
    Q_PROPERTY(QString nemesisTooltip READ nemesisTooltip CONSTANT)
    Q_PROPERTY(bool canTrackMoreBosses READ canTrackMoreBosses NOTIFY canTrackMoreBossesChanged)

public:
    // The starting page size; a restored context can replace it.
    static constexpr std::uint8_t BossesPerPage = 8;

    // The message box is the tab's own, for the server's bosscodex messages.
    explicit TBosscodexDialogController(std::shared_ptr<gamewindow::TMessageDialogController> pMessageDialog);
    ~TBosscodexDialogController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override;
    cyclopedia::TCyclopediaDialogContext captureContext() const override;
    void handleGameAction(const std::shared_ptr<input::IGameAction> &pGameAction) override;

    int currentPage() const { return m_currentPage; }
    // At least 1, even without a session or entries.
    int numberOfPages() const;
    // Gives the same object for the controller's whole life, which is why the property can be
    // CONSTANT. Changes to the rows reach QML through the model's own signals.
    QObject *bosses() const;
    QString searchString() const;
    void setSearchString(const QString &searchString);
    // Without a storage, this and the flag getters below give false and their setters do nothing.
    bool showBaneBosses() const { return filterFlag(&TBosscodexFilter::showBaneBosses); }
    void setShowBaneBosses(bool show) { setFilterFlag(&TBosscodexFilter::showBaneBosses, show); }
    bool showArchfoeBosses() const { return filterFlag(&TBosscodexFilter::showArchfoeBosses); }
    void setShowArchfoeBosses(bool show) { setFilterFlag(&TBosscodexFilter::showArchfoeBosses, show); }
    bool showNemesisBosses() const { return filterFlag(&TBosscodexFilter::showNemesisBosses); }
    void setShowNemesisBosses(bool show) { setFilterFlag(&TBosscodexFilter::showNemesisBosses, show); }
    bool showNoKillBosses() const { return filterFlag(&TBosscodexFilter::showNoKillBosses); }
    void setShowNoKillBosses(bool show) { setFilterFlag(&TBosscodexFilter::showNoKillBosses, show); }
    bool showFewKillsBosses() const { return filterFlag(&TBosscodexFilter::showFewKillsBosses); }
    void setShowFewKillsBosses(bool show) { setFilterFlag(&TBosscodexFilter::showFewKillsBosses, show); }
    bool showProwessBosses() const { return filterFlag(&TBosscodexFilter::showProwessBosses); }
    void setShowProwessBosses(bool show) { setFilterFlag(&TBosscodexFilter::showProwessBosses, show); }
    bool showExpertiseBosses() const { return filterFlag(&TBosscodexFilter::showExpertiseBosses); }
    void setShowExpertiseBosses(bool show) { setFilterFlag(&TBosscodexFilter::showExpertiseBosses, show); }
    bool showMasteryBosses() const { return filterFlag(&TBosscodexFilter::showMasteryBosses); }
    void setShowMasteryBosses(bool show) { setFilterFlag(&TBosscodexFilter::showMasteryBosses, show); }
    QString baneTooltip() const { return categoryTooltip(EBosscodexCategory::Bane); }
    QString archfoeTooltip() const { return categoryTooltip(EBosscodexCategory::Archfoe); }
    QString nemesisTooltip() const { return categoryTooltip(EBosscodexCategory::Nemesis); }
    // Also false without a session or a tracker storage.
    bool canTrackMoreBosses() const;

    Q_INVOKABLE void requestPreviousPage();
    Q_INVOKABLE void requestNextPage();
    // Only passes the request on; the row keeps its tracked value until new entries arrive.
    Q_INVOKABLE void requestToggleBosscodexTracking(int RaceID, bool ShouldTrack);

signals:
    // Also emitted when only the number of pages may have changed, as after a new filter.
    void pagesChanged();
    void filterChanged();
    void canTrackMoreBossesChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    // Expects a TBosscodexCyclopediaContext. It also serves inside the class to rebuild the list
    // after the storage has changed.
    void restoreContext(const dravo::cyclopedia::TCyclopediaDialogContext &CyclopediaContext) override;

private:
    // Null without a session. The shared pointer keeps the storage alive while a method works with
    // it.
    std::shared_ptr<TBosscodexStorage> bosscodexStorage() const;
    bool filterFlag(bool TBosscodexFilter::*pFlag) const;
    void setFilterFlag(bool TBosscodexFilter::*pFlag, bool value);
    void setFilter(const TBosscodexFilter &filter);
    QString categoryTooltip(EBosscodexCategory category) const;
    // Uses the storage unchecked, as numberOfMatchingBosses does, so callers must know that it
    // exists.
    bool passesFilter(const TBosscodexEntry &entry) const;
    // Walks all entries on every call, and so does each read of numberOfPages that gets past its
    // early return.
    int numberOfMatchingBosses() const;
    // Corrects the page number and fills the model, but emits no pagesChanged; callers do that
    // afterwards.
    void refreshBosses();
    // Turns a size of 0 into 1, so that the page arithmetic can divide by it.
    void ensurePageSize();
    void onBosscodexEntriesChanged();
    void onUnlockKillRequirementsChanged();
    void onBossPointsGrantedChanged();

    std::shared_ptr<gamewindow::TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    std::unique_ptr<TBossesModel> m_pBossesModel;
    // Counted from 1.
    std::uint16_t m_currentPage = 1;
    std::uint8_t m_pageSize = BossesPerPage;
    // True only while restoreContext runs. It must be false again when that returns, or later
    // changes in the storage would be ignored.
    bool m_restoring = false;
};

} // namespace dravo::bossbestiary
