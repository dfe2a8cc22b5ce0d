/*
 * Exposes the highscores dialog's state to QML and takes its clicks and filter changes. Properties
 * notified by dataChanged change together with a stored reply, while the loading flag, the
 * availability flag and the three selected positions have signals of their own. Filter changes are
 * only remembered; a later request carries them to the server.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "highscores/view/HighscoresModels.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace dravo::game {
class IGameSession;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::highscores {

class THighscoresStorage;

// The highscores dialog: one page of a list, chosen by world, world types,
// vocation and category, with paging and a jump to the own character's
// place. The server's replies come through the session's storage; requests
// leave through its handler.
class THighscoresDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showLoadingComponent READ showLoadingComponent NOTIFY showLoadingComponentChanged)
    Q_PROPERTY(bool dataAvailable READ dataAvailable NOTIFY dataAvailableChanged)
    Q_PROPERTY(QStringList availableWorlds READ availableWorlds NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedWorld READ indexOfSelectedWorld WRITE setIndexOfSelectedWorld NOTIFY
            indexOfSelectedWorldChanged)
    Q_PROPERTY(QStringList availableVocations READ availableVocations NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedVocation READ indexOfSelectedVocation WRITE setIndexOfSelectedVocation
            NOTIFY indexOfSelectedVocationChanged)
    Q_PROPERTY(QStringList availableCategories READ availableCategories NOTIFY dataChanged)
    Q_PROPERTY(int indexOfSelectedCategory READ indexOfSelectedCategory WRITE setIndexOfSelectedCategory
            NOTIFY indexOfSelectedCategoryChanged)
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY dataChanged)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY dataChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY dataChanged)
    Q_PROPERTY(QObject *highscoreData READ highscoreData NOTIFY dataChanged)
    Q_PROPERTY(QObject *worldTypeModel READ worldTypeModel CONSTANT)
    Q_PROPERTY(bool showLoyaltyTitle READ showLoyaltyTitle NOTIFY dataChanged)
    Q_PROPERTY(EValueType valueType READ valueType NOTIFY dataChanged)
    Q_PROPERTY(QString dataActualisationText READ dataActualisationText NOTIFY dataChanged)

public:
    // Repeats the numbers of the EValueType in THighscoreEntry.h so that QML can use the names.
    // The getter casts between the two, so a change in one has to be made in the other.
    enum EValueType {
        Skill = 0,
        Points = 1,
        Score = 2,
    };
    Q_ENUM(EValueType)

    THighscoresDialogController(
        QQmlEngine *pEngine, QQuickItem *pParentItem, std::shared_ptr<::shared::IClockService> pClock);
    ~THighscoresDialogController() override;

    // Accepts null to detach from the session. The dialog is closed in either case.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    bool showLoadingComponent() const { return m_showLoadingComponent; }
    bool dataAvailable() const { return m_dataAvailable; }
    QStringList availableWorlds() const;
    // A position in availableWorlds, not in the storage's world names, which lack the leading "all
    // worlds" entry. It is -1 until a reply arrives.
    int indexOfSelectedWorld() const { return m_selectedWorldIndex; }
    // Sends no request; the new position is used by the next one.
    void setIndexOfSelectedWorld(int index);
    QStringList availableVocations() const;
    int indexOfSelectedVocation() const { return m_selectedVocationIndex; }
    void setIndexOfSelectedVocation(int index);
    QStringList availableCategories() const;
    int indexOfSelectedCategory() const { return m_selectedCategoryIndex; }
    void setIndexOfSelectedCategory(int index);
    int selectedPage() const;
    int totalPages() const;
    int selectedIndex() const;
    // Null until the first reply has been stored.
    QObject *highscoreData() const { return m_pHighscoresData; }
    QObject *worldTypeModel() { return &m_worldTypeModel; }
    bool showLoyaltyTitle() const;
    EValueType valueType() const;
    QString dataActualisationText() const;
    // The world types the player checked, in the order of checking.
    const std::vector<int> &selectedWorldTypes() const { return m_selectedWorldTypes; }

    Q_INVOKABLE void requestClose();
    // Adds the type if it is absent and removes it if present. The value is not checked here; the
    // handler throws for one outside 0..4 when the request is built.
    Q_INVOKABLE void toggleSelectedWorldType(int WorldType);

signals:
    void showLoadingComponentChanged();
    void dataAvailableChanged();
    void indexOfSelectedWorldChanged();
    void indexOfSelectedVocationChanged();
    void indexOfSelectedCategoryChanged();
    void dataChanged();

public slots:
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(const std::shared_ptr<dravo::input::IGameAction> &pGameAction);
    void onClickedFirstPage();
    void onClickedPreviousPage();
    void onClickedNextPage();
    void onClickedLastPage();
    void onClickedShowMyPlaceButton();
    void applyFilters();

protected:
    void createDialog() override;

private:
    // Null without a session.
    std::shared_ptr<THighscoresStorage> storage() const;
    // Sends a request with the current filters; the loading state is set
    // only when one leaves, and a request that cannot be built is logged.
    void request(int requestType, std::uint32_t page, bool withWorldTypes);
    // Callers compute the page even when allowed is false, so it may hold a meaningless number
    // then.
    void requestPage(bool allowed, std::uint32_t page);
    QString currentWorldName() const;
    int currentVocationFilter() const;
    int currentCategory() const;
    void setShowLoadingComponent(bool show);
    void setDataAvailable(bool available);
    // Shared by the three position setters: each passes its own member and the signal that belongs
    // to it.
    void setSelectedIndex(int &member, int index, void (THighscoresDialogController::*pSignal)());
    void rebuildWorldTypeModel();
    void onHighScoresUpdated();
    void onHighScoresError();

    // Shared ownership keeps the session alive for as long as the dialog is connected to it.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_showLoadingComponent = false;
    bool m_dataAvailable = true;
    // Parented to the controller, which therefore frees the last page. The QPointer turns null by
    // itself should the object be deleted earlier.
    QPointer<THighscoresData> m_pHighscoresData;
    TWorldTypeModel m_worldTypeModel;
    // The three positions index the lists offered to QML and are turned into protocol values only
    // when a request is sent.
    int m_selectedWorldIndex = -1;
    int m_selectedVocationIndex = -1;
    int m_selectedCategoryIndex = -1;
    // Kept apart from the check marks in m_worldTypeModel: toggling changes this list alone, and a
    // stored reply sets both anew.
    std::vector<int> m_selectedWorldTypes;
};

} // namespace dravo::highscores
