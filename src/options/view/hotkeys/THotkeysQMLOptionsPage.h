#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"
#include "config/hotkeys/THotkeyOptions.h"
#include "config/optionspages/TOptionPageQMLWrapperBase.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "inputhandling/view/actionbars/TAssignObjectActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignSpellActionDialogController.h"
#include "inputhandling/view/actionbars/TAssignTextActionDialogController.h"
#include "inputhandling/view/actionbars/TRecordKeyboardShortcutDialogController.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

namespace dravo::appearances {
class TAppearanceInstanceFactory;
}

namespace dravo::game {
class IGameSession;
class TSpellInfoStorage;
} // namespace dravo::game

namespace dravo::options {

class TDravoHotkeyActionSettingQmlWrapper;

// The hotkeys page: the bindings of the hotkey sets in three views (the named
// actions, the action-button triggers, and the custom texts, spells and
// objects), per chat mode. Every edit goes to a working copy of the hotkey
// options, which Apply writes into the client options.
class THotkeysQMLOptionsPage : public config::TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(EHotkeyMode hotkeyMode READ hotkeyMode NOTIFY hotkeyModeChanged)
    Q_PROPERTY(bool autoSwitchHotkeyPreset READ autoSwitchHotkeyPreset WRITE setAutoSwitchHotkeyPreset NOTIFY
            autoswitchHotkeyPresetChanged)
    Q_PROPERTY(bool chatModeOn READ chatModeOn WRITE setChatModeOn NOTIFY hotkeySetsChanged)
    Q_PROPERTY(QStringList hotkeySetNamesModel READ hotkeySetNamesModel NOTIFY hotkeySetsChanged)
    Q_PROPERTY(int hotkeySetNamesIndex READ hotkeySetNamesIndex WRITE setHotkeySetNamesIndex NOTIFY
            hotkeySetsChanged)
    Q_PROPERTY(QList<QObject *> hotkeyModel READ hotkeyModel NOTIFY hotkeyListModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY hotkeyListModelChanged)

public:
    enum class EHotkeyMode : int {
        DefaultHotkeys = 0,
        ActionButtons = 1,
        CustomHotkeys = 2,
    };
    Q_ENUM(EHotkeyMode)

    static constexpr int MaximumSetNameLength = 29;

    THotkeysQMLOptionsPage(QQmlEngine *pEngine, QQuickItem *pParentItem,
        std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
        std::shared_ptr<const game::TSpellInfoStorage> pSpellInfoStorage);
    ~THotkeysQMLOptionsPage() override;

    void readOptions(const config::TClientOptions &options) override;
    // Writes the working copy with the rows as they stand; rows without keys
    // do not go into the options.
    void writeOptions(config::TClientOptions &options) const override;
    // Apply's step: writes, then goes on from what was written.
    void writeOptionsAndRebuild(config::TClientOptions &options);

    EHotkeyMode hotkeyMode() const { return m_mode; }
    void setHotkeyMode(EHotkeyMode mode);
    bool autoSwitchHotkeyPreset() const { return m_workingCopy.isAutoSwitchHotkeyPreset(); }
    void setAutoSwitchHotkeyPreset(bool enabled);
    bool chatModeOn() const { return m_chatModeOn; }
    void setChatModeOn(bool on);
    QStringList hotkeySetNamesModel() const { return m_workingCopy.hotkeySetNames(); }
    int hotkeySetNamesIndex() const;
    void setHotkeySetNamesIndex(int index);
    const QList<QObject *> &hotkeyModel() const { return m_shownRows; }
    const QString &nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString &filter);
    // The modifiers that turn the character take those keys with the walk keys.
    void setRotationKeys(bool withAlt, bool withShift, bool withCtrl);

    // The dialog's Apply empties bars; their buttons lose their bindings.
    void clearActionBarOfCurrentSet(std::uint8_t actionBar);
    // The current set's bindings of the shown chat mode become its preset's.
    void resetCurrentSetToDefault();
    void setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession);
    void closeAllDialogs();

    const config::THotkeyOptions &workingCopy() const { return m_workingCopy; }
    const std::vector<TDravoHotkeyActionSettingQmlWrapper *> &rows() const { return m_rows; }

    gamewindow::TGenericEnterTextDialogController &setNameDialog() { return m_setNameDialog; }
    gamewindow::TMessageDialogController &messageDialog() { return m_messageDialog; }
    input::TAssignSpellActionDialogController &spellDialog() { return m_spellDialog; }
    input::TAssignObjectActionDialogController &objectDialog() { return m_objectDialog; }
    input::TAssignTextActionDialogController &textDialog() { return m_textDialog; }
    input::TRecordKeyboardShortcutDialogController &recordDialog() { return m_recordDialog; }

    Q_INVOKABLE void requestAddPreset();
    Q_INVOKABLE void requestRenameCurrentPreset();
    Q_INVOKABLE void requestCloneCurrentPreset();
    Q_INVOKABLE void requestRemoveCurrentPreset();
    Q_INVOKABLE void requestEditActionForHotkey(int HotkeyActionSettingIndex);
    Q_INVOKABLE void requestEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    Q_INVOKABLE void requestAddNewCustomHotkey();

signals:
    void hotkeyModeChanged();
    void autoswitchHotkeyPresetChanged();
    void hotkeySetsChanged();
    void hotkeyListModelChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private slots:
    void onMessageDialogConfirmed();
    void onPresetTextEntered(QString EnteredText);
    void onNewKeySequenceSelectedForCurrentHotkeyActionSetting(QKeySequence NewKeySequence);
    void onObjectAssignedToHotkeyAction(dravo::input::TActionButtonID HotkeyActionSettingIndex,
        dravo::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
        dravo::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void onTextAssignedToHotkeyAction(
        dravo::input::TActionButtonID HotkeyActionSettingIndex, QString Text, bool SendAutomatically);
    void onSpellAssignedToHotkeyAction(
        dravo::input::TActionButtonID HotkeyActionSettingIndex, std::uint16_t Spell, QString Parameters);

private:
    enum class ESetNameRequest { None, Add, Rename, Copy };
    enum class EMessageRequest { None, RemoveCurrentSet };

    config::TChatMode chatMode() const { return m_chatModeOn ? config::ChatModeOn : config::ChatModeOff; }
    const QString &currentSetName() const { return m_workingCopy.getCurrentHotkeySetName(); }
    void refreshHotkeyModel();
    void storeRowsInWorkingCopy(config::THotkeyOptions &options, bool keepRowsWithoutKeys) const;
    // Storing the rows binds in row order; bindings that did not change keep
    // the order the options have, so an unchanged page changes nothing.
    void keepLiveOrderOfUnchangedBindings(
        config::THotkeyOptions &written, const config::THotkeyOptions &live) const;
    // A shown row's place in all rows; -1 outside the shown list.
    int rowOfShownIndex(int shownIndex) const;
    void openRecordDialogForRow(TDravoHotkeyActionSettingQmlWrapper *pRow, int keyIndex);
    void showEditActionContextMenu(int row);
    void clearCustomRow(TDravoHotkeyActionSettingQmlWrapper *pRow);
    // The row an assignment goes to; a new one without keys for an index
    // outside the list.
    TDravoHotkeyActionSettingQmlWrapper *assignmentRow(input::TActionButtonID index, bool &isNew);
    void finishAssignment(bool isNew);
    void showObjectOfRow(TDravoHotkeyActionSettingQmlWrapper &row) const;
    void askForSetName(
        ESetNameRequest request, const char *captionId, const char *descriptionId, const QString &text);
    // A set name that another set already has is refused: taking it would
    // throw that set's bindings away.
    bool refuseTakenSetName(const QString &name);
    void selectSet(const QString &name, bool rebuild);

    config::THotkeyOptions m_workingCopy;
    EHotkeyMode m_mode = EHotkeyMode::DefaultHotkeys;
    bool m_chatModeOn = false;
    bool m_rotateWithAlt = false;
    bool m_rotateWithShift = false;
    bool m_rotateWithCtrl = false;
    QString m_nameFilter;
    std::vector<TDravoHotkeyActionSettingQmlWrapper *> m_rows;
    QList<QObject *> m_shownRows;
    QPointer<TDravoHotkeyActionSettingQmlWrapper> m_pEditedRow;
    ESetNameRequest m_setNameRequest = ESetNameRequest::None;
    EMessageRequest m_messageRequest = EMessageRequest::None;
    std::shared_ptr<const game::TSpellInfoStorage> m_pSpellInfoStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;

    gamewindow::TGenericEnterTextDialogController m_setNameDialog;
    gamewindow::TMessageDialogController m_messageDialog;
    input::TAssignSpellActionDialogController m_spellDialog;
    input::TAssignObjectActionDialogController m_objectDialog;
    input::TAssignTextActionDialogController m_textDialog;
    input::TRecordKeyboardShortcutDialogController m_recordDialog;
};

} // namespace dravo::options
