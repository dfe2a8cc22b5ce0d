/*
 * Gives QML the state of the outfit dialog and the calls the dialog makes back. Values come from
 * two places: the last request, shared with the storage, answers questions such as mode, direction
 * and socket, while view switches such as floor or summon live in plain members with setters. The
 * list models are members too, so their addresses stay the same for the view. A change made in the
 * view runs through a setter or an invokable method into the members, the storage or a published
 * game action.
 */
#pragma once

#include "game/view/outfits/OutfitDialogModels.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QJsonObject>
#include <QVariantList>

#include <memory>
#include <unordered_set>

namespace shared {
class TClipboardHelper;
}

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::gamewindow {
class TGenericEnterTextDialogController;
}

namespace dravo::input {
class IGameAction;
}

namespace dravo::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace dravo::game {

class IGameSession;
class TOutfitDialogStorage;

// The dialog in which the player picks the character's outfit, colours,
// add-ons, mount and summon, keeps named presets of such choices and swaps
// them through the clipboard; in its other modes it lets the player try store
// outfits and mounts, dress a hireling or dress a show-off socket.
class TSelectOutfitDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EDialogMode dialogMode READ dialogMode NOTIFY dialogModeChanged)
    Q_PROPERTY(bool showMovement READ showMovement WRITE setShowMovement NOTIFY showChanged)
    Q_PROPERTY(bool showOutfit READ showOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showSummon READ showSummon WRITE setShowSummon NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ showFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnOutfits READ showOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnMounts READ showOnlyOwnMounts WRITE setShowOnlyOwnMounts NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ showSocket NOTIFY showChanged)
    Q_PROPERTY(bool randomMount READ randomMount WRITE setRandomMount NOTIFY showChanged)
    Q_PROPERTY(int direction READ direction NOTIFY showChanged)
    Q_PROPERTY(QObject *outfitsModel READ outfitsModel CONSTANT)
    Q_PROPERTY(QObject *mountsModel READ mountsModel CONSTANT)
    Q_PROPERTY(QObject *summonsModel READ summonsModel CONSTANT)
    Q_PROPERTY(QObject *presetsModel READ presetsModel CONSTANT)
    Q_PROPERTY(
        dravo::qmlcomponents::TOutfitPresetQmlType *selectedOutfitPreset READ selectedOutfitPreset CONSTANT)
    Q_PROPERTY(QVariantList hsvColors READ hsvColors CONSTANT)
    Q_PROPERTY(bool isMounted READ isMounted CONSTANT)

public:
    // Requests carry the mode as a number, and dialogMode accepts the range from the first to the
    // last value. A mode added behind ConfigureShowOffSocket would be read as SelectOutfit until
    // that check is widened.
    enum EDialogMode {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    Q_ENUM(EDialogMode)

    TSelectOutfitDialogController(std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory,
        std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<::shared::TClipboardHelper> pClipboard = nullptr);
    // Must be defined where the text dialog's full type is known, because m_pRenameDialog deletes
    // it.
    ~TSelectOutfitDialogController() override;

    void createDialog() override;
    // A null session detaches the dialog from the old handler and storage.
    virtual void connectToGameSession(std::shared_ptr<IGameSession> pGameSession);
    virtual void onShowSelectOutfitDialog();

    EDialogMode dialogMode() const;
    bool showMovement() const { return m_ShowMovement; }
    // Setters go through assign, so writing back the current value emits nothing.
    void setShowMovement(bool value) { assign(m_ShowMovement, value); }
    bool showOutfit() const;
    bool showSummon() const { return m_ShowSummon; }
    void setShowSummon(bool value) { assign(m_ShowSummon, value); }
    bool showFloor() const { return m_ShowFloor; }
    void setShowFloor(bool value) { assign(m_ShowFloor, value); }
    bool showOnlyOwnOutfits() const { return m_ShowOnlyOwnOutfits; }
    void setShowOnlyOwnOutfits(bool value) { assign(m_ShowOnlyOwnOutfits, value); }
    bool showOnlyOwnMounts() const { return m_ShowOnlyOwnMounts; }
    void setShowOnlyOwnMounts(bool value) { assign(m_ShowOnlyOwnMounts, value); }
    bool showSocket() const;
    bool randomMount() const { return m_RandomMount; }
    void setRandomMount(bool value) { assign(m_RandomMount, value); }
    int direction() const;
    // Read through a property, the pointer does not pass to the script engine, which must not
    // delete a model that is a member here.
    QObject *outfitsModel() { return &m_Outfits; }
    QObject *mountsModel() { return &m_Mounts; }
    QObject *summonsModel() { return &m_Summons; }
    QObject *presetsModel() { return &m_Presets; }
    // A new value on every read, owned by the script engine.
    qmlcomponents::TOutfitPresetQmlType *selectedOutfitPreset() const;
    QVariantList hsvColors() const;
    bool isMounted() const;

    const TCustomizeCharacterSortProxyModel &outfits() const { return m_Outfits; }
    const TCustomizeCharacterSortProxyModel &mounts() const { return m_Mounts; }
    const TCustomizeCharacterSortProxyModel &summons() const { return m_Summons; }
    const TOutfitPresetsModel &presets() const { return m_Presets; }
    gamewindow::TGenericEnterTextDialogController &renameDialog() const { return *m_pRenameDialog; }

    // Closes the dialog in every case, even when there is nothing to send.
    Q_INVOKABLE void setCharacterConfiguration(dravo::qmlcomponents::TOutfitPresetQmlType *pOutfitPreset,
        int LookDirectionRaw, bool ShowSocket, bool MountCharacter);
    Q_INVOKABLE void outfitPresetsSaveIndex(const QJsonObject &JsonObject, int Index);
    Q_INVOKABLE void outfitPresetsDeleteIndex(int Index);
    Q_INVOKABLE void outfitPresetsRenameIndex(int Index);
    // Takes a colour value or a preset; other objects are ignored.
    Q_INVOKABLE void copyToClipboard(QObject *pData);
    // A colour value or a preset from the clipboard (owned by the script
    // engine), or null when the clipboard holds neither.
    Q_INVOKABLE QObject *createFromClipboard();

signals:
    void outfitSelected();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void dialogModeChanged();
    // Shared by the view switches and request values alike; one change makes the bindings on them
    // read again.
    void showChanged();

public slots:
    void onCancelClicked();
    void onClickedOpenStoreOffer(int offerID);
    virtual void onControllerFinished();
    void onCharacterPresetsChanged();

private slots:
    void onPresetNameEntered(const QString &PlayerName);

private:
    void assign(bool &member, bool value);
    // The preset list of the request's mode; null in the modes without presets.
    std::vector<QJsonObject> *editablePresets() const;
    void emitPresetsChanged() const;
    bool isOwned(std::uint16_t id) const;
    // Defined in the source file, so it can be used only there.
    template<typename TEntry>
    TCustomiseCharacterOutfitData listEntryOf(const TEntry &entry) const;
    void fillOutfitList();
    void fillMountAndSummonLists();

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Never null: the constructor makes a helper when none is passed.
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboard;
    std::shared_ptr<IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    // These switches start with the defaults here and keep the player's choice from one request to
    // the next.
    bool m_ShowMovement = false;
    bool m_ShowOutfit = true;
    bool m_ShowSummon = true;
    bool m_ShowFloor = true;
    bool m_ShowOnlyOwnOutfits = false;
    bool m_ShowOnlyOwnMounts = false;
    // Unlike the switches above, overwritten by each new request.
    bool m_RandomMount = false;
    // Row waiting for its new name; checked against the list again before use.
    int m_RenameIndex = 0;
    // Ids of owned outfits, mounts and summons together, with the other gender's id of an owned
    // outfit. Filled anew for each request.
    std::unordered_set<std::uint16_t> m_OwnedIds;
    TCustomizeCharacterSortProxyModel m_Outfits;
    TCustomizeCharacterSortProxyModel m_Mounts;
    TCustomizeCharacterSortProxyModel m_Summons;
    // Holds marked copies of the stored presets, rebuilt as a whole after each change.
    TOutfitPresetsModel m_Presets;
    // Null until a request has been shown, so the getters test it first and fall back to defaults.
    std::shared_ptr<TSelectOutfitDialogData> m_pRequest;
    // Null without a session or when the session has none. Preset edits are made in its lists, not
    // in the model.
    std::shared_ptr<TOutfitDialogStorage> m_pStorage;
    std::unique_ptr<gamewindow::TGenericEnterTextDialogController> m_pRenameDialog;
};

} // namespace dravo::game
