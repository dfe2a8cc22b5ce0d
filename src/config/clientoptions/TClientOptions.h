#pragma once

#include "config/clientoptions/EClientOption.h"
#include "config/clientoptions/TButtonBarOptions.h"
#include "config/clientoptions/TChatOptions.h"
#include "config/clientoptions/TClientWindowOptions.h"
#include "config/clientoptions/TSurveyInvitationOptions.h"
#include "config/clientoptions/TWhiteBlacklistOptions.h"
#include "config/hotkeys/THotkeyOptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::config {

enum class EUnreadSets;

class TSettingsFilesHold;

using TPinnedCharacters = std::set<QByteArray>;

// The player's options while the client runs: 180 named options by identifier,
// plus the composite settings. Every effective change of a single option is
// announced at once with optionChanged; consumers that watch a group of options
// get one group signal per pass of the event loop instead.
class TClientOptions : public QObject {
    Q_OBJECT

public:
    // Without a file-system helper the store only holds defaults and never saves.
    explicit TClientOptions(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper = nullptr);
    ~TClientOptions() override;

    virtual void emitOptionChangedForAllOptions();
    virtual bool getBoolOption(EClientOption option) const;
    virtual void setBoolOption(EClientOption option, bool value);
    virtual int getIntOption(EClientOption option) const;
    virtual void setIntOption(EClientOption option, int value);
    virtual float getFloatOption(EClientOption option) const;
    virtual void setFloatOption(EClientOption option, float value);
    virtual QString getStringOption(EClientOption option) const;
    virtual void setStringOption(EClientOption option, const QString &value);
    virtual QDateTime getDateTimeOption(EClientOption option) const;
    virtual void setDateTimeOption(EClientOption option, const QDateTime &value);
    virtual bool isRendererChangeConfirmationRequired() const;
    virtual void setRendererChangeConfirmationRequired(bool required);
    virtual int getRendererIndex() const;
    virtual void setRendererIndex(int index);
    virtual int getAntialiasingMode() const;
    virtual void setAntialiasingMode(int mode);
    virtual int getControlScheme() const;
    virtual void setControlScheme(int controlScheme);
    virtual void resetControlScheme();
    virtual int getLootScheme() const;
    virtual void setLootScheme(int lootScheme);
    virtual const TClientWindowOptions &getClientWindowOptions() const;
    virtual void setClientWindowOptions(const TClientWindowOptions &options);
    virtual const TButtonBarOptions &getButtonBarOptions() const;
    virtual void setButtonBarOptions(const TButtonBarOptions &options);
    virtual void setHotkeyOptions(const THotkeyOptions &options);
    virtual const THotkeyOptions &getHotkeyOptions() const;
    virtual void setCurrentHotkeySetBindings(const THotkeyBindingTables &bindingTables);
    virtual THotkeyBindingTables getCurrentHotkeySetBindings() const;
    virtual void setChatOptions(const TChatOptions &options);
    virtual const TChatOptions &getChatOptions() const;
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions &options);
    virtual const TWhiteBlacklistOptions &getWhiteBlacklistOptions() const;
    virtual void setSurveyInvitationOptions(const TSurveyInvitationOptions &options);
    virtual const TSurveyInvitationOptions &getSurveyInvitationOptions() const;
    virtual void setPinnedCharacters(const TPinnedCharacters &pinnedCharacters);
    virtual const TPinnedCharacters &getPinnedCharacters() const;
    virtual void copyOptionValuesFrom(const TClientOptions &other);
    // Reads the player's file once the saves of it asked for have landed.
    virtual void loadFromFile();
    // Whether the file the last load read is missing, of an older layout,
    // unreadable, or holds what the options do not use as it stands (a value
    // they corrected, a name they do not know), so that saving would write
    // it anew even with no option changed; a start saves only then.
    bool isStoredFileOutdated() const;
    virtual void loadTutorialOptions();
    // Applies the document whole; hotkey bindings that cannot be read are left
    // out and reported afterwards by a std::runtime_error naming each of them.
    virtual void applyJsonDocument(const QJsonDocument &document);
    virtual QJsonDocument toJsonDocument() const;
    // The document as compact JSON, zlib-compressed and Base64-encoded, for the options upload.
    virtual QByteArray toCompressedBase64() const;
    virtual void writeBoolOptionsToJson(QJsonObject &options) const;
    virtual void readBoolOptionsFromJson(const QJsonObject &options);
    virtual void writeIntOptionsToJson(QJsonObject &options) const;
    virtual void readIntOptionsFromJson(const QJsonObject &options);
    virtual void writeFloatOptionsToJson(QJsonObject &options) const;
    virtual void readFloatOptionsFromJson(const QJsonObject &options);
    virtual void writeStringOptionsToJson(QJsonObject &options) const;
    virtual void readStringOptionsFromJson(const QJsonObject &options);
    virtual void readDateTimeOptionsFromJson(const QJsonObject &options);
    virtual void writeDateTimeOptionsToJson(QJsonObject &options) const;
    virtual void completeHotkeySets();
    virtual bool hasLoadingFailed() const;
    virtual const QString &getLoadingErrorText() const;
    virtual bool isTutorialOptionsModeActive() const;
    virtual void setClientOptionsMode(int mode);
    virtual int getClientOptionsMode() const;
    virtual bool hasEqualOptionValues(const TClientOptions &other) const;
    virtual int getColorizeLootStyle() const;
    virtual void setColorizeLootStyle(int style);

    void resetToDefaults(bool keepSoundOptions);
    // While a settings backup is restored, the saves wait in the hold.
    void setSettingsFilesHold(std::shared_ptr<TSettingsFilesHold> pSettingsFilesHold);
    // The writer the program's player files share; until one is given, the
    // options have a writer of their own.
    void setPlayerFileWriter(std::shared_ptr<::shared::TPlayerFileWriter> pWriter);
    // Blocks until the saves asked for have landed and their failures have
    // been told; with the program's writer, those of every player file.
    void waitUntilSaved();

    // As saveToJsonFile, but it waits for the file, and a failure reaches the
    // caller as std::runtime_error with the text the signal would carry: a
    // caller that goes on to use the file on disk must not take the older
    // one for the current options.
    void writeToJsonFile();
    // As writeToJsonFile, without the wait: `told` gets the failure's text,
    // or an empty one, on this object's thread once the save has landed.
    void saveToJsonFileAndTell(std::function<void(const QString &failure)> told);

signals:
    void clientWindowOptionsChanged();
    void buttonBarOptionsChanged();
    void hotkeyOptionsChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    void failedToSaveClientOptions(const QString &ErrorString);
    // The options file could not be read; before it was replaced, it was kept
    // under another name, which the message gives.
    void failedToLoadClientOptions(const QString &ErrorString);
    void optionChanged(dravo::config::EClientOption OptionID);
    void actionBarsOptionsChanged();
    void chatProtocolMessageHandlerOptionsChanged();
    void chatChannelControllerOptionsChanged();
    void mapWindowControllerOptionsChanged();
    void creatureHUDRenderProviderOptionsChanged();
    void creatureMarksOptionsChanged();
    void controlOrLootSchemeOptionsChanged();
    void rotateKeyOptionsChanged();
    void screenshotMangerOptionsChanged();
    void statusBarEnabledChanged();
    void statusPanelEnabledChanged();
    void gameWindowControllerOptionsChanged();
    void itemTrackingStorageOptionsChanged();
    void containerStorageControllerOptionsChanged();
    void characterSelectionControllerOptionsChanged();
    void appearanceTypeListModelOptionsChanged();
    void marketOtpionsChanged();
    void mouseCursorControllerOptionsChanged();
    void soundOptionsChanged();
    void fpsLagIndicatorOptionsChanged();
    void containerOptionsChanged();

public slots:
    // Takes the options as they are now and writes them on the player files'
    // writer; a failure is told by failedToSaveClientOptions on this thread.
    virtual void saveToJsonFile();
    void consolidateSignalsAndEnqueueOptionSetSignalsForEmit(dravo::config::EClientOption OptionID);

protected:
    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;

private:
    void connectConsolidationTimers();
    // The document with the hotkey sets not read yet written as asked.
    QJsonDocument documentOf(EUnreadSets unreadHotkeySets) const;
    QStringList applyJsonObject(const QJsonObject &document);
    void recordLoadingFailure(const QString &text);
    // As setHotkeyOptions, for options read just now that are not needed afterwards.
    void takeHotkeyOptions(THotkeyOptions &&options);
    // Where a failure goes: to failedToSaveClientOptions, or to the caller that waits.
    enum class EFailureReport { Signal, Caller };
    // Queues the save of the options as they are now, unless the file will
    // hold them anyway.
    void queueSave(EFailureReport failure);
    // The options file's path, found without touching the disk.
    QString optionsFilePath() const;
    void onSaved(const QJsonDocument &document, const QString &error, bool keepFailed,
        const QString &keptPath, const QString &loadingErrorText, EFailureReport failure);
    template<typename T>
    void setOption(std::unordered_map<EClientOption, T> &values, EClientOption option, const T &value);

    std::unordered_map<EClientOption, bool> m_boolOptions;
    std::unordered_map<EClientOption, int> m_intOptions;
    std::unordered_map<EClientOption, float> m_floatOptions;
    std::unordered_map<EClientOption, QString> m_stringOptions;
    std::unordered_map<EClientOption, QDateTime> m_dateTimeOptions;
    bool m_rendererChangeConfirmationRequired = false;
    TClientWindowOptions m_clientWindowOptions;
    TButtonBarOptions m_buttonBarOptions;
    THotkeyOptions m_hotkeyOptions;
    TChatOptions m_chatOptions;
    TWhiteBlacklistOptions m_whiteBlacklistOptions;
    TSurveyInvitationOptions m_surveyInvitationOptions;
    TPinnedCharacters m_pinnedCharacters;
    bool m_loadingFailed = false;
    // Set when the player's file failed to load, so that the next save keeps it first.
    bool m_keepUnreadableFileOnSave = false;
    QString m_loadingErrorText;
    bool m_lastSaveFailed = false;
    QString m_lastSaveError;
    // The player's options, held while the tutorial's are in force because the
    // save before the tutorial failed or had not landed yet: the next save
    // writes them, and leaving the tutorial brings them back instead of the
    // older file.
    std::optional<QJsonDocument> m_unsavedPlayerOptions;
    // What the player's file holds, as last read or written: a save of the
    // same document leaves the file alone (writing the file waits for the disk).
    std::optional<QJsonDocument> m_storedPlayerOptions;
    // The last document asked to be written, until its save has answered.
    std::optional<QJsonDocument> m_savingPlayerOptions;
    bool m_storedFileOutdated = true;
    int m_clientOptionsMode = 0;
    std::shared_ptr<TSettingsFilesHold> m_pSettingsFilesHold;
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    std::array<QTimer, NumberOfOptionGroups> m_consolidationTimers;
};

QString rendererDisplayName(int rendererIndex);
QString antialiasingModeDisplayName(int antialiasingMode);

} // namespace dravo::config
