/*
 * Declares the controller that QML binds to for the fragment workshop. It owns a chain of three
 * models and offers the last one as the list, together with the selection, the filter and the
 * prices. Calls from QML arrive through properties and slots, and the change signals tell it when
 * to read again. The cost tables are the single source for both the fixed price properties and the
 * lookups by grade.
 */
#pragma once

#include "gamewindow/dialogs/IDialogTabPage.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QPersistentModelIndex>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace shared {
// A forward declaration is enough here because the header holds the model by pointer only.
class TPaginationProxyModel;
}

namespace skillwheel {

class TModListModel;
class TModListSortFilterProxyModel;
class TSkillWheelStorage;

// The fragment workshop tab: the character's mods 30 to a page, searched by
// text and filtered by kind, socket or grade, and the request that raises the
// selected mod's grade for gold and fragments.
class TFragmentWorkshopPageController : public dravo::gamewindow::IDialogTabPage {
    Q_OBJECT
    Q_PROPERTY(QObject *modList READ modList NOTIFY modGradesChanged)
    Q_PROPERTY(int modCount READ modCount CONSTANT FINAL)
    Q_PROPERTY(QPersistentModelIndex selectedModIndex READ selectedModIndex WRITE setSelectedModIndex NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(bool canBeChanged READ canBeChanged CONSTANT FINAL)
    Q_PROPERTY(int filterMods READ filterMods WRITE setFilterMods NOTIFY filterChanged)
    Q_PROPERTY(int enhanceCostsFragmentsFirstGrade READ enhanceCostsFragmentsFirstGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceCostsFragmentsSecondGrade READ enhanceCostsFragmentsSecondGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceCostsFragmentsThirdGrade READ enhanceCostsFragmentsThirdGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceGoldCostsBasicFirstGrade READ enhanceGoldCostsBasicFirstGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceGoldCostsBasicSecondGrade READ enhanceGoldCostsBasicSecondGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceGoldCostsBasicThirdGrade READ enhanceGoldCostsBasicThirdGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceGoldCostsSupremeFirstGrade READ enhanceGoldCostsSupremeFirstGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceGoldCostsSupremeSecondGrade READ enhanceGoldCostsSupremeSecondGrade NOTIFY
            selectedModIndexChanged)
    Q_PROPERTY(int enhanceGoldCostsSupremeThirdGrade READ enhanceGoldCostsSupremeThirdGrade NOTIFY
            selectedModIndexChanged)

public:
    // Sets the page size of the pagination model. The source file asks that model for its size
    // when it turns a row into a page, so the two cannot drift apart.
    static constexpr int EntriesPerPage = 30;
    // The costs of raising a mod from grade 0, 1 and 2.
    static constexpr std::array<int, 3> FragmentCosts { 5, 15, 30 };
    // Gold and fragments are read with the same index: raising a basic mod from grade 1 costs
    // 5000000 gold and 15 fragments. The three tables must keep equal lengths.
    static constexpr std::array<int, 3> BasicModGoldCosts { 2000000, 5000000, 30000000 };
    static constexpr std::array<int, 3> SupremeModGoldCosts { 5000000, 12500000, 75000000 };

    explicit TFragmentWorkshopPageController(QObject *pParent = nullptr);
    // Defined in the source file, where the model types are complete; a unique_ptr cannot delete a
    // type that is only declared.
    ~TFragmentWorkshopPageController() override;

    // Can be called repeatedly: it drops the former session first, and a null session leaves the
    // page empty.
    void connectToGameSession(std::shared_ptr<dravo::game::IGameSession> pGameSession) override;
    // Back to the start: the first page, no filter, no selection and no mod
    // to select again, without signals of the page.
    void resetView();

    // Hands out the paginated model, so QML sees the rows of one page after filtering.
    QObject *modList() const;
    int modCount() const;
    QPersistentModelIndex selectedModIndex() const { return m_SelectedModIndex; }
    // Does nothing when the index is already selected, so the signal stands for a real change.
    void setSelectedModIndex(const QPersistentModelIndex &index);
    bool canBeChanged() const;
    int filterMods() const { return m_FilterMods; }
    void setFilterMods(int filter);
    int enhanceCostsFragmentsFirstGrade() const { return FragmentCosts[0]; }
    int enhanceCostsFragmentsSecondGrade() const { return FragmentCosts[1]; }
    int enhanceCostsFragmentsThirdGrade() const { return FragmentCosts[2]; }
    int enhanceGoldCostsBasicFirstGrade() const { return BasicModGoldCosts[0]; }
    int enhanceGoldCostsBasicSecondGrade() const { return BasicModGoldCosts[1]; }
    int enhanceGoldCostsBasicThirdGrade() const { return BasicModGoldCosts[2]; }
    int enhanceGoldCostsSupremeFirstGrade() const { return SupremeModGoldCosts[0]; }
    int enhanceGoldCostsSupremeSecondGrade() const { return SupremeModGoldCosts[1]; }
    int enhanceGoldCostsSupremeThirdGrade() const { return SupremeModGoldCosts[2]; }

    // The page keeps ownership of the models it returns here; callers must not delete them or keep
    // them longer than the page.
    TModListModel *modListModel() const { return m_pModListModel.get(); }
    TModListSortFilterProxyModel *modFilterModel() const { return m_pModFilterModel.get(); }
    shared::TPaginationProxyModel *modPaginationModel() const { return m_pModPaginationModel.get(); }

signals:
    void modGradesChanged();
    void selectedModIndexChanged();
    void filterChanged();

public slots:
    // Also serves as the handler for changed grades, so it must stay harmless when called while
    // the tab is already open.
    void showDialogTab() override;
    void hideDialogTab() override { }
    // May clear the filters to bring the mod into view, and then selects it on its page.
    void selectMod(bool isBasicMod, int ModID);
    // Only sends the request; the grade shown changes once the storage reports new grades.
    void enhanceModGrade(bool isBasicMod, int ModID);
    QString getModGradeImageSource(int ModGrade) const;
    int getGoldCostsForBasicModWithGrade(int modGrade) const;
    int getGoldCostsForSupremeModWithGrade(int modGrade) const;
    // Gives −1 for a grade that cannot be raised, as do the two gold lookups above.
    int getFragmentCostsForGrade(int modGrade) const;

private:
    // Names a mod independently of its row, since rows move when the list is rebuilt. The id alone
    // is not enough; the kind belongs to it.
    struct TModReference {
        bool isBasicMod = false;
        int modId = 0;
    };

    void updateContext();
    int findModRow(bool isBasicMod, int modId) const;

    shared::TQtConnectionManager m_ConnectionManager;
    std::shared_ptr<dravo::game::IGameSession> m_pGameSession;
    // Shared with the character configuration, so the storage stays alive while the page uses it.
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    // The three models are declared from source to view. Members are destroyed in reverse order,
    // so the pagination model goes before the filter it reads, and the filter before the list.
    std::unique_ptr<TModListModel> m_pModListModel;
    std::unique_ptr<TModListSortFilterProxyModel> m_pModFilterModel;
    std::unique_ptr<shared::TPaginationProxyModel> m_pModPaginationModel;
    // An index of the pagination model, not of the list model. Being persistent, it becomes
    // invalid when its row is removed.
    QPersistentModelIndex m_SelectedModIndex;
    int m_FilterMods = 0;
    // Set when a grade is raised under a grade filter and consumed by the next showDialogTab.
    std::optional<TModReference> m_ModToReselect;
};

} // namespace skillwheel
