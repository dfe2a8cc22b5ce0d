/*
 * Offers the atelier's sockets, gem list, prices and counts to QML as properties and takes the
 * player's actions as slots that carry a gem id, a quality or a mod id. The getters for lesser,
 * regular and greater gems forward to one private function or table, with the quality as index.
 * Four signals drive the bindings, and several properties share one, so a signal re-reads
 * everything tied to it. The gems sit in a list model with a filter model and a pagination model
 * beside it. The controller owns these models, the sockets and the dismantle dialog through unique
 * pointers and hands out plain pointers to them.
 */
#pragma once

#include "appearances/types/TAppearanceType.h"
#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QPersistentModelIndex>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace shared {
class TPaginationProxyModel;
}

namespace skillwheel {

// Names are enough here because the members below hold these types by smart pointer. Code that
// calls into them or converts them to QObject needs the full headers, which is why gemInventory()
// has no body here.
class TGemDismantleConfirmation;
class TInventoryGemListModel;
class TInventoryGemSortFilterProxyModel;
class TQmlSocketedGem;
class TSkillWheelStorage;

// The gem atelier tab: the vessels' four sockets of the wheel being edited,
// the revealed gems 15 to a page, and the requests that reveal, dismantle,
// lock gems and change their domain. Socketing edits the wheel only; the
// server learns of it when the wheel is applied.
class TGemAtelierPageController : public dravo::gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject *topLeftSocket READ topLeftSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject *topRightSocket READ topRightSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject *bottomLeftSocket READ bottomLeftSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject *bottomRightSocket READ bottomRightSocket NOTIFY vesselChanged)
    Q_PROPERTY(QObject *gemInventory READ gemInventory CONSTANT FINAL)
    Q_PROPERTY(int gemsInInventory READ gemsInInventory NOTIFY gemInventoryChanged)
    Q_PROPERTY(int maxRevealedGems READ maxRevealedGems CONSTANT FINAL)
    Q_PROPERTY(int unrevealedLesserGems READ unrevealedLesserGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int unrevealedRegularGems READ unrevealedRegularGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int unrevealedGreaterGems READ unrevealedGreaterGems NOTIFY unrevealedGemsChanged)
    Q_PROPERTY(int revealLesserGemCost READ revealLesserGemCost CONSTANT FINAL)
    Q_PROPERTY(int revealRegularGemCost READ revealRegularGemCost CONSTANT FINAL)
    Q_PROPERTY(int revealGreaterGemCost READ revealGreaterGemCost CONSTANT FINAL)
    Q_PROPERTY(QString unrevealedLesserGemName READ unrevealedLesserGemName NOTIFY vesselChanged)
    Q_PROPERTY(QString unrevealedRegularGemName READ unrevealedRegularGemName NOTIFY vesselChanged)
    Q_PROPERTY(QString unrevealedGreaterGemName READ unrevealedGreaterGemName NOTIFY vesselChanged)
    Q_PROPERTY(
        int unrevealedLesserGemAppearanceType READ unrevealedLesserGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(
        int unrevealedRegularGemAppearanceType READ unrevealedRegularGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(
        int unrevealedGreaterGemAppearanceType READ unrevealedGreaterGemAppearanceType NOTIFY vesselChanged)
    Q_PROPERTY(QPersistentModelIndex selectedGemIndex READ selectedGemIndex WRITE setSelectedGemIndex NOTIFY
            selectedGemIndexChanged)
    Q_PROPERTY(bool canBeChanged READ canBeChanged CONSTANT FINAL)
    Q_PROPERTY(int changeAffinityCost READ changeAffinityCost NOTIFY selectedGemIndexChanged)

public:
    static constexpr int EntriesPerPage = 15;
    // A full inventory fills 600 / 15 = 40 pages.
    static constexpr int MaxRevealedGems = 600;
    // Gold, by gem quality: 0 lesser, 1 regular, 2 greater.
    static constexpr std::array<int, 3> RevealCosts { 125000, 1000000, 6000000 };
    // The price shown depends on the selected gem: changeAffinityCost is announced by
    // selectedGemIndexChanged and has no signal of its own.
    static constexpr std::array<int, 3> ChangeAffinityCosts { 125000, 250000, 500000 };

    TGemAtelierPageController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);
    // Has to be defined where the forward-declared types are complete, since destroying the
    // unique_ptr members deletes them. A defaulted destructor in this header would not compile for
    // files that include nothing more.
    ~TGemAtelierPageController() override;

    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;
    // Empties all four sockets of the edited wheel (the dialog's Reset on this tab).
    void unsocketAllGems();
    // Back to the start: the first page, no filter and no selection, without signals of the page.
    void resetView();

    QObject *topLeftSocket() const;
    QObject *topRightSocket() const;
    QObject *bottomLeftSocket() const;
    QObject *bottomRightSocket() const;
    QObject *gemInventory() const;
    int gemsInInventory() const;
    int maxRevealedGems() const { return MaxRevealedGems; }
    // The quality passed on is the index used by RevealCosts, so 0, 1 and 2 must keep meaning
    // lesser, regular and greater in these getters.
    int unrevealedLesserGems() const { return unrevealedGems(0); }
    int unrevealedRegularGems() const { return unrevealedGems(1); }
    int unrevealedGreaterGems() const { return unrevealedGems(2); }
    // The costs are CONSTANT properties: QML bindings are never told of a change. Prices that
    // could vary at run time would need a notify signal.
    int revealLesserGemCost() const { return RevealCosts[0]; }
    int revealRegularGemCost() const { return RevealCosts[1]; }
    int revealGreaterGemCost() const { return RevealCosts[2]; }
    // Names and appearance types are announced by vesselChanged, the counts by
    // unrevealedGemsChanged. A new count alone therefore does not make QML read the names again.
    QString unrevealedLesserGemName() const { return unrevealedGemName(0); }
    QString unrevealedRegularGemName() const { return unrevealedGemName(1); }
    QString unrevealedGreaterGemName() const { return unrevealedGemName(2); }
    int unrevealedLesserGemAppearanceType() const { return unrevealedGemAppearanceType(0); }
    int unrevealedRegularGemAppearanceType() const { return unrevealedGemAppearanceType(1); }
    int unrevealedGreaterGemAppearanceType() const { return unrevealedGemAppearanceType(2); }
    QPersistentModelIndex selectedGemIndex() const { return m_SelectedGemIndex; }
    void setSelectedGemIndex(const QPersistentModelIndex &index);
    bool canBeChanged() const;
    int changeAffinityCost() const;

    // These three return plain pointers into objects the controller owns; callers must not delete
    // them or use them after the controller is gone.
    TInventoryGemSortFilterProxyModel *gemFilterModel() const { return m_pGemFilterModel.get(); }
    shared::TPaginationProxyModel *gemPaginationModel() const { return m_pGemPaginationModel.get(); }
    dravo::gamewindow::TMessageDialogController *dismantleDialog() const { return m_pDismantleDialog.get(); }

signals:
    // Ten properties hang on this signal: the four sockets, and the names and appearance types of
    // the three kinds of unrevealed gems.
    void vesselChanged();
    // Announces the number of gems. The model itself is a CONSTANT property, so QML keeps one
    // model object and follows its rows through the model's own signals.
    void gemInventoryChanged();
    void unrevealedGemsChanged();
    void selectedGemIndexChanged();

public slots:
    void showDialogTab() override;
    // Hiding does nothing by itself: page, filter and selection stay until something else, such as
    // resetView(), changes them.
    void hideDialogTab() override { }
    void socketOrUnsocketGem(int GemId);
    void dismantleGem(int GemId);
    void revealGem(int GemQuality);
    // The two overloads differ in their number of arguments, which is how a call from QML picks
    // one. A C++ connect by member pointer has to name the overload, for example with qOverload.
    void selectGem(int GemId, bool NarrowDownFilters);
    void selectGem(int GemId);
    void changeAffinityOfGem(int GemId);
    void toggleGemLock(int GemId);
    void selectModInFragmentWorkshop(int ModId, bool IsSupremeMod);
    QString getModGradeImageSource(int ModGrade) const;
    QString getModGradePotentialSource(int ModGradePotential) const;
    QString getModGradeHighlightImageSource(int ModGrade) const;

private:
    void refreshVessel();
    void reloadGemInventory();
    int unrevealedGems(int quality) const;
    QString unrevealedGemName(int quality) const;
    int unrevealedGemAppearanceType(int quality) const;
    using TSockets = std::array<std::unique_ptr<TQmlSocketedGem>, DomainCount>;

    // Taken by value because an array of unique_ptr cannot be copied: the caller moves its sockets
    // in and gives up ownership.
    void replaceSockets(TSockets sockets);
    QObject *socket(int domain) const;
    // Changes the edited wheel's sockets; nothing without storage or edited wheel.
    template<typename Change>
    void changeSockets(Change change);

    shared::TQtConnectionManager m_ConnectionManager;
    // A strong reference: the session stays alive as long as it is held here, unlike in
    // TGemDismantleConfirmation, which keeps a weak one.
    std::shared_ptr<dravo::game::IGameSession> m_pGameSession;
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::unique_ptr<dravo::gamewindow::TMessageDialogController> m_pDismantleDialog;
    // Declared after the dialog and so destroyed before it. The order matters because
    // TGemDismantleConfirmation keeps its dialog by reference.
    std::unique_ptr<TGemDismantleConfirmation> m_pDismantleConfirmation;
    TSockets m_Sockets;
    // List, filter and pagination are declared from source to outermost proxy. Members are
    // destroyed in reverse, so a proxy goes before the model it reads from; keep this order.
    std::unique_ptr<TInventoryGemListModel> m_pGemListModel;
    std::unique_ptr<TInventoryGemSortFilterProxyModel> m_pGemFilterModel;
    std::unique_ptr<shared::TPaginationProxyModel> m_pGemPaginationModel;
    // A persistent index follows its row when rows are inserted, removed or moved, and turns
    // invalid when the row goes or the model is reset.
    QPersistentModelIndex m_SelectedGemIndex;
    std::vector<dravo::appearances::TAppearanceType> m_ObjectTypes;
    // An id and not an index, because a model reset invalidates indexes while an id can be looked
    // up again. Empty when there is nothing to reselect.
    std::optional<std::uint16_t> m_GemToReselect;
};

} // namespace skillwheel
