/*
 * Presents one open container to QML as a set of read-only properties backed by cached members.
 * New values come in through applyRenderInfo and reach the bindings by one of two signals, one for
 * the page, caption and button values and one for the container's own object. Input goes the other
 * way: the slot handlers receive plain slot numbers, and TObjectSlotInteraction keeps the state of
 * the slot being pointed at. The container itself is not a member; the window holds its ID and
 * fetches the object when it needs it.
 */
#pragma once

#include "config/clientoptions/EClientOption.h"
#include "container/storage/EContainerSortCriteria.h"
#include "container/storage/TContainer.h"
#include "container/view/TObjectSlotInteraction.h"
#include "gamewindow/sidebar/TSidebarWidgetControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <QList>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

namespace dravo::appearances {
class TAppearanceInstance;
class TAppearanceInstanceListModel;
} // namespace dravo::appearances

namespace dravo::config {
class TClientOptions;
class TSidebarOptions;
} // namespace dravo::config

namespace dravo::gamewindow {
class TGenericConfirmWithDontShowAgainDialogController;
}

namespace dravo::input {
class TMouseInputToGameActionMapper;
}

namespace dravo::container {

struct TContainerRenderInfo;
class TContainerStorage;

// One open container in a sidebar: its page of slots, its header, its page
// buttons and its configuration menu. It turns what the player does on the
// slots into game actions and asks the server for pages, the parent and
// closing; what it shows is written by the container storage controller.
class TContainerController : public gamewindow::TSidebarWidgetControllerBase {
    Q_OBJECT
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int indexOfFirstVisibleObject READ indexOfFirstVisibleObject NOTIFY containerPropertyChanged)
    Q_PROPERTY(QVariantList tutorialMarkerIDs READ tutorialMarkerIDs NOTIFY containerPropertyChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfPages READ numberOfPages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint currentPage READ currentPage NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfContainerSlots READ numberOfContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(
        uint numberOfFilledContainerSlots READ numberOfFilledContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool levelUpButtonVisible READ levelUpButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool searchButtonVisible READ searchButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool configButtonVisible READ configButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isUpdatable READ isUpdatable NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasPossiblyMorePages READ hasPossiblyMorePages NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasViewFilterOptions READ hasViewFilterOptions NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isInManualSortMode READ isInManualSortMode NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY containerIconChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY containerIconChanged)
    Q_PROPERTY(uint liquidType READ liquidType NOTIFY containerIconChanged)
    Q_PROPERTY(uint hookDirection READ hookDirection NOTIFY containerIconChanged)
    Q_PROPERTY(uint decoItemObjectID READ decoItemObjectID NOTIFY containerIconChanged)

public:
    // The qrc scheme addresses the Qt resource system, so the QML file has to be built into the
    // application's resources under this exact path.
    static constexpr const char *QmlFile = "qrc:/qml/container.qml";

    // The game session is not a parameter here; it arrives with initializeWidget, so nothing that
    // runs during construction can rely on one.
    TContainerController(TContainerID containerID, QQuickItem *pParentItem, QQmlEngine *pEngine,
        std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    // Must be defined where TAppearanceInstanceListModel is a complete type, because destroying
    // the unique_ptr member deletes the model. With only the forward declaration above, an inline
    // default would not compile.
    ~TContainerController() override;

    void initializeWidget(std::shared_ptr<game::IGameSession> pGameSession) override;

    TContainerID containerID() const { return m_ContainerID; }
    // Takes what the window shows; a changed value announces itself on the
    // next turn of the event loop, once for all.
    void applyRenderInfo(const TContainerRenderInfo &info);
    int hoveredSlot() const { return m_SlotInteraction.hoveredSlot(); }
    // Dereferences the pointer without a check, so the model has to exist for the whole life of
    // the controller. The caller gets a borrowed reference that ends with this window.
    appearances::TAppearanceInstanceListModel &slotModel() { return *m_pModel; }
    // Null while no dialog is held. The pointer is borrowed, as the controller keeps its own
    // share.
    gamewindow::TGenericConfirmWithDontShowAgainDialogController *confirmationDialog() const
    {
        return m_pConfirmationDialog.get();
    }

    // The property is CONSTANT, so QML is never told to read it again. The model object must
    // therefore stay the same one, and changes of its rows have to be announced by the model
    // itself.
    QVariant appearanceTypeListModel() const;
    int indexOfFirstVisibleObject() const { return m_IndexOfFirstVisibleObject; }
    QVariantList tutorialMarkerIDs() const;
    QString caption() const { return m_Caption; }
    uint numberOfPages() const { return m_NumberOfPages; }
    uint currentPage() const { return m_CurrentPage; }
    uint numberOfContainerSlots() const { return m_NumberOfContainerSlots; }
    uint numberOfFilledContainerSlots() const { return m_NumberOfFilledContainerSlots; }
    bool levelUpButtonVisible() const { return m_LevelUpButtonVisible; }
    bool searchButtonVisible() const { return m_SearchButtonVisible; }
    bool configButtonVisible() const { return m_ConfigButtonVisible; }
    bool isUpdatable() const { return m_IsUpdatable; }
    bool hasPossiblyMorePages() const { return m_HasPossiblyMorePages; }
    // This and the sort mode have no cached member here. A change in what they are worked out from
    // reaches QML only when containerPropertyChanged is emitted for it.
    bool hasViewFilterOptions() const;
    bool isInManualSortMode() const;
    // These five values follow containerIconChanged and can be read by QML before there is an
    // object, since m_pContainerObject starts out null.
    uint objectID() const;
    uint objectCount() const;
    uint liquidType() const;
    uint hookDirection() const;
    uint decoItemObjectID() const;

signals:
    // Shared by many properties: one emission makes QML read all those bound to it again, however
    // many of them changed.
    void containerPropertyChanged();
    // Kept apart so that a new page or caption does not make QML read the icon values again.
    void containerIconChanged();

public slots:
    void saveWidgetOptions() override;
    void removeThisContainersOptions();
    void onShowConfigurationMenu();
    void onCloseClicked() override;
    void onRequestClose() override;
    void onLevelUpClicked() override;

protected slots:
    void onWidgetOptionsChanged() override;

private slots:
    // All three arguments arrive as plain ints, so their types do not limit them to existing slots
    // or to valid Qt button and modifier values.
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject *pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onNextPageClicked();
    void onPreviousPageClicked();
    void onSearchButtonClicked();
    // A height chosen by the player takes precedence over the automatic one described at
    // EFirstContents.
    void onSizedByPlayer();

private:
    // Placed into a sidebar before the server sent its container, as a
    // stored layout places a window while the character logs in, the window
    // stands at an empty container's height. The first contents give it the
    // height they need, once they are shown, unless the player sized it
    // meanwhile or a stored height holds.
    enum class EFirstContents { Shown, Awaited, Arrived };

    void noteSidebarEntered();
    void announcePropertyChanges();
    // Belongs after the contents are shown, because the height they need is what it applies.
    void applyInitialHeightOfFirstContents();

    // T is deduced from both arguments, so they must have exactly the same type: with the uint
    // m_CurrentPage, a plain 3 does not compile but 3u does. The body is not in this header, so
    // the template is usable only where its definition is visible.
    template<typename T>
    void assignProperty(T &member, const T &value);
    void connectItemSignals();
    // Both lookups return a shared pointer that can be empty; a caller that holds the result keeps
    // the object alive during its work.
    std::shared_ptr<TContainerStorage> containerStorage() const;
    std::shared_ptr<TContainer> container() const;
    input::TGameActionList slotGameActions(int slot) const;
    TObjectSlotInteraction::TSlotKind slotKind() const;
    // Takes the container by reference, so the caller must have found one first.
    void addViewFilterEntries(const TContainer &container);
    void addSortEntries();
    void addManagedContainerEntries();
    void addOptionToggle(const char *textId, config::EClientOption option);
    void sortContainer(EContainerSortCriteria criterion);
    void moveContentToManagedContainers();
    // Runs `send` with true after the player's yes, or at once with `recursive`.
    void confirmRecursive(bool recursive, config::EClientOption showWarningOption, const char *captionId,
        const char *textId, std::function<void(bool recursive)> send);

    TContainerID m_ContainerID;
    std::unique_ptr<appearances::TAppearanceInstanceListModel> m_pModel;
    // The zeros and false flags from here on let bindings evaluated before the first
    // applyRenderInfo show an empty window without buttons.
    int m_IndexOfFirstVisibleObject = 0;
    QList<uint> m_TutorialMarkerIDs;
    QString m_Caption;
    uint m_NumberOfPages = 0;
    uint m_CurrentPage = 0;
    uint m_NumberOfContainerSlots = 0;
    uint m_NumberOfFilledContainerSlots = 0;
    bool m_LevelUpButtonVisible = false;
    bool m_SearchButtonVisible = false;
    bool m_ConfigButtonVisible = false;
    bool m_IsUpdatable = false;
    bool m_HasPossiblyMorePages = false;
    std::shared_ptr<appearances::TAppearanceInstance> m_pContainerObject;
    TObjectSlotInteraction m_SlotInteraction;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    // Held as a member so that the dialog can stay open after the method that raised it has
    // returned.
    std::shared_ptr<gamewindow::TGenericConfirmWithDontShowAgainDialogController> m_pConfirmationDialog;
    // Several changes made before it fires end in one announcement. As a member it stops when the
    // controller is destroyed, so no late timeout reaches a dead window.
    QTimer m_PropertyChangeTimer;
    // Starts in the state where no first height is owed, so a window that never waited for its
    // container is not resized afterwards.
    EFirstContents m_FirstContents = EFirstContents::Shown;
    ::shared::TQtConnectionManager m_ItemConnections;
};

} // namespace dravo::container
