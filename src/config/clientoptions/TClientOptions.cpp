/*
 * Keeps the client options in memory, loads them from a JSON file, saves them back and announces
 * changes. Simple options live in one map per value kind, keyed by EClientOption; larger sections
 * such as hotkeys and chat are separate members. A changed simple option emits optionChanged,
 * which starts zero-interval timers that merge changes into group signals. Loading migrates the
 * document, resets to defaults, applies it and completes the hotkey sets, in that order. Saving
 * snapshots the options, hands the disk work to a file writer and takes the result in onSaved,
 * which updates the members queueSave compares against.
 */
#include "config/clientoptions/TClientOptions.h"

#include "config/backup/TSettingsFilesHold.h"
#include "config/clientoptions/ClientOptionsMigration.h"
#include "config/clientoptions/ClientOptionsSections.h"
#include "config/hotkeys/DefaultHotkeySets.h"
#include "config/hotkeys/HotkeyOptionsJson.h"
#include "input/schemes/SchemeListModelIndex.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"
#include "shared/json/JsonReaders.h"
#include "shared/json/TJsonObjectValidator.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <cryptopp/zlib.h>
#include <limits>
#include <stdexcept>
#include <utility>

namespace dravo::config {
namespace {

const QString ClientOptionsFileName = QStringLiteral("clientoptions.json");

bool sectionIsObject(const QJsonObject &document, const QString &key)
{
    return ::shared::TJsonObjectValidator(document).getValue(key).isObject().isValid();
}

// soundAmbienceVolume and everything listed after it count as sound options, so the order of the
// option list decides what resetToDefaults(true) keeps.
constexpr int FirstSoundOption = static_cast<int>(EClientOption::soundAmbienceVolume);
// A scheme number, not a list position: the controlSchemeIndex option holds positions 0 to 2, so
// this value goes through FindControlSchemeListModelIndex before it is stored.
constexpr int LeftSmartClickControlScheme = 3;

bool isSoundOption(EClientOption option)
{
    return static_cast<int>(option) >= FirstSoundOption;
}

// With keepSoundOptions a sound option keeps its value, but one that has no entry yet still gets
// the default, because the getters and setters need the key to exist.
template<typename T>
void resetValue(
    std::unordered_map<EClientOption, T> &values, EClientOption option, const T &value, bool keepSoundOptions)
{
    if (!keepSoundOptions || !isSoundOption(option) || values.count(option) == 0)
        values[option] = value;
}

// The group signals, in the order of the groups.
using TGroupSignal = void (TClientOptions::*)();
// Entry n is connected to the timer of group n. Group 7 holds the three rotateWith options and
// entry 7 is rotateKeyOptionsChanged; moving one without the other would announce the wrong group,
// with no compile error.
const std::array<TGroupSignal, NumberOfOptionGroups> GroupSignals {
    &TClientOptions::actionBarsOptionsChanged,
    &TClientOptions::chatProtocolMessageHandlerOptionsChanged,
    &TClientOptions::chatChannelControllerOptionsChanged,
    &TClientOptions::mapWindowControllerOptionsChanged,
    &TClientOptions::creatureHUDRenderProviderOptionsChanged,
    &TClientOptions::creatureMarksOptionsChanged,
    &TClientOptions::controlOrLootSchemeOptionsChanged,
    &TClientOptions::rotateKeyOptionsChanged,
    &TClientOptions::screenshotMangerOptionsChanged,
    &TClientOptions::statusBarEnabledChanged,
    &TClientOptions::statusPanelEnabledChanged,
    &TClientOptions::gameWindowControllerOptionsChanged,
    &TClientOptions::itemTrackingStorageOptionsChanged,
    &TClientOptions::containerStorageControllerOptionsChanged,
    &TClientOptions::characterSelectionControllerOptionsChanged,
    &TClientOptions::appearanceTypeListModelOptionsChanged,
    &TClientOptions::marketOtpionsChanged,
    &TClientOptions::mouseCursorControllerOptionsChanged,
    &TClientOptions::soundOptionsChanged,
    &TClientOptions::fpsLagIndicatorOptionsChanged,
    &TClientOptions::containerOptionsChanged,
};

template<typename T>
const T &valueOf(const std::unordered_map<EClientOption, T> &values, EClientOption option)
{
    // at() throws std::out_of_range for an option of another kind.
    return values.at(option);
}

// Works on the stored value in place and emits nothing. With limits 10 and 200, a value of 5
// becomes 10 and 500 becomes 200. The option must already be in the map, or at() throws.
template<typename T>
void clamp(std::unordered_map<EClientOption, T> &values, EClientOption option, T minimum, T maximum)
{
    T &value = values.at(option);
    value = std::min(std::max(value, minimum), maximum);
}

bool sameValueInUse(const QJsonValue &read, const QJsonValue &used);

// Whether every member the file holds is used as it stands. A member the
// file lacks was not read, so it makes no difference; one the options would
// not write back as it is (a value out of range or of another type, a name
// they do not know or write otherwise) does.
bool holdsOnlyValuesInUse(const QJsonObject &read, const QJsonObject &used)
{
    for (auto member = read.begin(); member != read.end(); ++member) {
        const auto inUse = used.constFind(member.key());
        if (inUse == used.constEnd() || !sameValueInUse(member.value(), inUse.value()))
            return false;
    }
    return true;
}

bool sameValueInUse(const QJsonValue &read, const QJsonValue &used)
{
    // Values the document shares with the file are told equal at once.
    if (read == used)
        return true;
    if (read.isObject() && used.isObject())
        return holdsOnlyValuesInUse(read.toObject(), used.toObject());
    // Arrays must match in length and order, so a list element dropped while reading makes the
    // file count as different.
    if (read.isArray() && used.isArray()) {
        const QJsonArray readArray = read.toArray();
        const QJsonArray usedArray = used.toArray();
        if (readArray.size() != usedArray.size())
            return false;
        for (int index = 0; index < readArray.size(); ++index) {
            if (!sameValueInUse(readArray.at(index), usedArray.at(index)))
                return false;
        }
        return true;
    }
    if (read.isDouble() && used.isDouble()) {
        // A real option is used at single precision: 0.4 in the file is the
        // 0.4f in use, which is written back as 0.4000000059604645.
        const double number = read.toDouble();
        // Only numbers with a fraction get the single-precision comparison; whole numbers must
        // match exactly. 16777217 and 16777216 are the same float, yet they count as different
        // here.
        return number == used.toDouble() ||
            (number != std::trunc(number) &&
                static_cast<float>(number) == static_cast<float>(used.toDouble()));
    }
    return read == used;
}

// The order is the display order. resetToDefaults puts the other 15 of the 24 buttons into the
// disabled list.
const std::vector<EControlButton> DefaultEnabledButtons {
    EControlButton::skillsWidget,
    EControlButton::battleListWidget,
    EControlButton::spellListWidget,
    EControlButton::vipWidget,
    EControlButton::lenshelpFunction,
    EControlButton::questDialog,
    EControlButton::compendiumDialog,
    EControlButton::cyclopediaDialog,
    EControlButton::highscoresDialog,
};

} // namespace

TClientOptions::TClientOptions(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper)
    : QObject(nullptr)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    // The order matters for the second call: until resetToDefaults has put the keys into the maps,
    // getters and setters throw and the JSON readers, which walk the existing keys, would read
    // nothing.
    initializeClientOptionNames();
    resetToDefaults(false);
    connectConsolidationTimers();
}

TClientOptions::~TClientOptions() = default;

// A single-shot timer with interval 0 fires once control is back in the event loop. Starting it
// again before that only restarts it, so setting rotateWithAlt and then rotateWithCtrl in one go
// ends in one rotateKeyOptionsChanged. Without a running event loop no group signal is sent by
// these timers.
void TClientOptions::connectConsolidationTimers()
{
    for (int group = 0; group < NumberOfOptionGroups; ++group) {
        QTimer &timer = m_consolidationTimers[static_cast<std::size_t>(group)];
        timer.setInterval(0);
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, GroupSignals[static_cast<std::size_t>(group)]);
    }
    connect(this, &TClientOptions::optionChanged, this,
        &TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit);
}

// Starts the timer of each group that holds the option. colorizeLootStyle, for instance, is named
// in four groups and so leads to four different group signals.
void TClientOptions::consolidateSignalsAndEnqueueOptionSetSignalsForEmit(EClientOption OptionID)
{
    const auto &groups = getClientOptionGroups();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (groups[group].count(OptionID) != 0)
            m_consolidationTimers[group].start();
    }
}

// Writes the maps and the button bar directly, without a signal; callers that need receivers to
// follow call emitOptionChangedForAllOptions afterwards. Window, hotkey, chat, list, survey and
// pinned character data stay as they are.
void TClientOptions::resetToDefaults(bool keepSoundOptions)
{
#define DRAVO_RESET_FLAG(name, value) resetValue(m_boolOptions, EClientOption::name, value, keepSoundOptions);
#define DRAVO_RESET_INTEGER(name, value)                                                                     \
    resetValue(m_intOptions, EClientOption::name, value, keepSoundOptions);
#define DRAVO_RESET_REAL(name, value)                                                                        \
    resetValue(m_floatOptions, EClientOption::name, value, keepSoundOptions);
#define DRAVO_RESET_TEXT(name) resetValue(m_stringOptions, EClientOption::name, QString(), keepSoundOptions);
    // The list supplies name and default for each kind; a text option starts as a null QString.
    DRAVO_CLIENT_OPTIONS(DRAVO_RESET_FLAG, DRAVO_RESET_INTEGER, DRAVO_RESET_REAL, DRAVO_RESET_TEXT)
#undef DRAVO_RESET_FLAG
#undef DRAVO_RESET_INTEGER
#undef DRAVO_RESET_REAL
#undef DRAVO_RESET_TEXT
    m_intOptions[EClientOption::controlSchemeIndex] =
        input::FindControlSchemeListModelIndex(LeftSmartClickControlScheme);

    // Enabled and disabled buttons together must cover each button once, so the disabled list is
    // built as the rest, in enum order, starting with partyWidget.
    m_buttonBarOptions.enabledButtons = DefaultEnabledButtons;
    m_buttonBarOptions.disabledButtons.clear();
    for (int value = 0; value < NumberOfControlButtons; ++value) {
        const auto button = static_cast<EControlButton>(value);
        if (std::find(DefaultEnabledButtons.begin(), DefaultEnabledButtons.end(), button) ==
            DefaultEnabledButtons.end())
            m_buttonBarOptions.disabledButtons.push_back(button);
    }
}

// Resetting and reading from JSON fill the maps silently, so a load calls this once the new values
// are all in place. Options are announced whether or not their value differs from before.
void TClientOptions::emitOptionChangedForAllOptions()
{
    // Kind by kind; the keys are copied first because a receiver may set options.
    auto emitAll = [this](const auto &values) {
        std::vector<EClientOption> options;
        for (const auto &entry : values)
            options.push_back(entry.first);
        for (const EClientOption option : options)
            emit optionChanged(option);
    };
    emitAll(m_boolOptions);
    emitAll(m_intOptions);
    emitAll(m_floatOptions);
    emitAll(m_stringOptions);
    emitAll(m_dateTimeOptions);
}

// Stores first and emits second, so a directly connected receiver already reads the new value.
// Setting an equal value is silent. An option of another kind has no key in this map, and at()
// throws std::out_of_range instead of adding it.
template<typename T>
void TClientOptions::setOption(
    std::unordered_map<EClientOption, T> &values, EClientOption option, const T &value)
{
    T &stored = values.at(option);
    if (stored == value)
        return;
    stored = value;
    emit optionChanged(option);
}

bool TClientOptions::getBoolOption(EClientOption option) const
{
    return valueOf(m_boolOptions, option);
}

void TClientOptions::setBoolOption(EClientOption option, bool value)
{
    setOption(m_boolOptions, option, value);
}

int TClientOptions::getIntOption(EClientOption option) const
{
    return valueOf(m_intOptions, option);
}

void TClientOptions::setIntOption(EClientOption option, int value)
{
    setOption(m_intOptions, option, value);
}

float TClientOptions::getFloatOption(EClientOption option) const
{
    return valueOf(m_floatOptions, option);
}

void TClientOptions::setFloatOption(EClientOption option, float value)
{
    setOption(m_floatOptions, option, value);
}

QString TClientOptions::getStringOption(EClientOption option) const
{
    return valueOf(m_stringOptions, option);
}

void TClientOptions::setStringOption(EClientOption option, const QString &value)
{
    setOption(m_stringOptions, option, value);
}

QDateTime TClientOptions::getDateTimeOption(EClientOption option) const
{
    return valueOf(m_dateTimeOptions, option);
}

void TClientOptions::setDateTimeOption(EClientOption option, const QDateTime &value)
{
    setOption(m_dateTimeOptions, option, value);
}

bool TClientOptions::isRendererChangeConfirmationRequired() const
{
    return m_rendererChangeConfirmationRequired;
}

// Stored without a signal; the flag has its own member in the document, outside the "options"
// section.
void TClientOptions::setRendererChangeConfirmationRequired(bool required)
{
    m_rendererChangeConfirmationRequired = required;
}

int TClientOptions::getRendererIndex() const
{
    return getIntOption(EClientOption::rendererIndex);
}

void TClientOptions::setRendererIndex(int index)
{
    setIntOption(EClientOption::rendererIndex, index);
}

int TClientOptions::getAntialiasingMode() const
{
    return getIntOption(EClientOption::antialiasingMode);
}

void TClientOptions::setAntialiasingMode(int mode)
{
    setIntOption(EClientOption::antialiasingMode, mode);
}

// The option stores the position in the scheme list, so the getter and setter translate between
// that position and the scheme number callers use.
int TClientOptions::getControlScheme() const
{
    return input::FindControlSchemeForListModelIndex(getIntOption(EClientOption::controlSchemeIndex));
}

void TClientOptions::setControlScheme(int controlScheme)
{
    setIntOption(EClientOption::controlSchemeIndex, input::FindControlSchemeListModelIndex(controlScheme));
}

void TClientOptions::resetControlScheme()
{
    setControlScheme(LeftSmartClickControlScheme);
}

int TClientOptions::getLootScheme() const
{
    return input::FindLootSchemeForListModelIndex(getIntOption(EClientOption::lootSchemeIndex));
}

// Translated like the control scheme: callers pass a scheme number and the option keeps its list
// position.
void TClientOptions::setLootScheme(int lootScheme)
{
    setIntOption(EClientOption::lootSchemeIndex, input::FindLootSchemeListModelIndex(lootScheme));
}

const TClientWindowOptions &TClientOptions::getClientWindowOptions() const
{
    return m_clientWindowOptions;
}

// This and the section setters below share one pattern: compare, store, then emit at once. Their
// signals do not go through the consolidation timers, so two different values set in a row give
// two signals.
void TClientOptions::setClientWindowOptions(const TClientWindowOptions &options)
{
    if (m_clientWindowOptions == options)
        return;
    m_clientWindowOptions = options;
    emit clientWindowOptionsChanged();
}

const TButtonBarOptions &TClientOptions::getButtonBarOptions() const
{
    return m_buttonBarOptions;
}

void TClientOptions::setButtonBarOptions(const TButtonBarOptions &options)
{
    if (m_buttonBarOptions == options)
        return;
    m_buttonBarOptions = options;
    emit buttonBarOptionsChanged();
}

void TClientOptions::setHotkeyOptions(const THotkeyOptions &options)
{
    if (m_hotkeyOptions == options)
        return;
    m_hotkeyOptions = options;
    emit hotkeyOptionsChanged();
}

// Like setHotkeyOptions, but moves the tables in instead of copying them; applyJsonObject uses it
// for a freshly parsed value. When the options are equal, the argument is left untouched.
void TClientOptions::takeHotkeyOptions(THotkeyOptions &&options)
{
    if (m_hotkeyOptions == options)
        return;
    m_hotkeyOptions = std::move(options);
    emit hotkeyOptionsChanged();
}

const THotkeyOptions &TClientOptions::getHotkeyOptions() const
{
    return m_hotkeyOptions;
}

// With no current set, the comparison is made against empty tables, so passing empty tables then
// changes nothing and emits nothing.
void TClientOptions::setCurrentHotkeySetBindings(const THotkeyBindingTables &bindingTables)
{
    if (getCurrentHotkeySetBindings() == bindingTables)
        return;
    m_hotkeyOptions.setHotkeySetBindings(m_hotkeyOptions.getCurrentHotkeySetName(), bindingTables);
    emit hotkeyOptionsChanged();
}

THotkeyBindingTables TClientOptions::getCurrentHotkeySetBindings() const
{
    const THotkeySet *pSet = m_hotkeyOptions.currentHotkeySet();
    return pSet == nullptr ? THotkeyBindingTables() : pSet->bindingTables;
}

void TClientOptions::setChatOptions(const TChatOptions &options)
{
    if (m_chatOptions == options)
        return;
    m_chatOptions = options;
    emit chatOptionsChanged();
}

const TChatOptions &TClientOptions::getChatOptions() const
{
    return m_chatOptions;
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions &options)
{
    if (m_whiteBlacklistOptions == options)
        return;
    m_whiteBlacklistOptions = options;
    emit whiteBlacklistOptionsChanged();
}

const TWhiteBlacklistOptions &TClientOptions::getWhiteBlacklistOptions() const
{
    return m_whiteBlacklistOptions;
}

void TClientOptions::setSurveyInvitationOptions(const TSurveyInvitationOptions &options)
{
    if (m_surveyInvitationOptions == options)
        return;
    m_surveyInvitationOptions = options;
    emit surveyInvitationOptionsChanged();
}

const TSurveyInvitationOptions &TClientOptions::getSurveyInvitationOptions() const
{
    return m_surveyInvitationOptions;
}

// Emits a signal that also belongs to a timer group. It is sent at once here, so receivers may get
// it again from the timer when options 21 to 24 change in the same turn.
void TClientOptions::setPinnedCharacters(const TPinnedCharacters &pinnedCharacters)
{
    if (m_pinnedCharacters == pinnedCharacters)
        return;
    m_pinnedCharacters = pinnedCharacters;
    emit characterSelectionControllerOptionsChanged();
}

const TPinnedCharacters &TClientOptions::getPinnedCharacters() const
{
    return m_pinnedCharacters;
}

// Copies the simple options and the renderer flag, not the sections such as hotkeys or chat, and
// emits nothing. Receivers of this object learn of the new values only if the caller announces
// them.
void TClientOptions::copyOptionValuesFrom(const TClientOptions &other)
{
    if (&other == this)
        return;
    m_boolOptions = other.m_boolOptions;
    m_intOptions = other.m_intOptions;
    m_floatOptions = other.m_floatOptions;
    m_stringOptions = other.m_stringOptions;
    m_dateTimeOptions = other.m_dateTimeOptions;
    m_rendererChangeConfirmationRequired = other.m_rendererChangeConfirmationRequired;
}

// Ends in one of three ways: the player's options set aside during the tutorial come back from
// memory, the file is read, or a failure is recorded and the client goes on with the options it
// has. The hotkey sets are completed in each case.
void TClientOptions::loadFromFile()
{
    if (!m_pFileSystemHelper)
        return;
    if (m_unsavedPlayerOptions) {
        // The file is older than what the player had when the tutorial began.
        const QJsonDocument document = *std::exchange(m_unsavedPlayerOptions, std::nullopt);
        // What is in memory is newer than the file, so the file counts as outdated. The document
        // came from toJsonDocument, which stamps the current version, so it needs no migration.
        m_storedFileOutdated = true;
        resetToDefaults(false);
        applyJsonObject(document.object());
        emitOptionChangedForAllOptions();
        completeHotkeySets();
        return;
    }
    // The file is read as the saves asked for before leave it.
    if (m_savingPlayerOptions)
        waitUntilSaved();
    try {
        // Reading and migrating come before the reset, so if either throws, the simple options in
        // use are not yet touched.
        const QJsonDocument stored = m_pFileSystemHelper->readClientOptions();
        // Kept as read, before migration, because queueSave compares against what the file really
        // holds.
        m_storedPlayerOptions = stored;
        m_storedFileOutdated = stored.isNull() || isOlderClientOptionsVersion(stored.object());
        const QJsonObject document = migrateClientOptions(stored.object());
        // The reset must come before applying: the flag, integer and real readers fall back on the
        // value in the map, so values from an earlier load would otherwise survive where the file
        // has no member.
        resetToDefaults(false);
        const QStringList problems = applyJsonObject(document);
        // Problems come from the hotkey section only. What could be read stays in use, but the
        // load counts as failed, so the next save first puts a copy of the file aside.
        if (!problems.isEmpty())
            recordLoadingFailure(problems.join(QLatin1Char('\n')));
        emitOptionChangedForAllOptions();
    } catch (const std::runtime_error &error) {
        recordLoadingFailure(QString::fromUtf8(error.what()));
        applyJsonObject(QJsonObject());
    }
    // Comes after the options are applied, because completing the sets uses the three rotateWith
    // flags.
    completeHotkeySets();
    // The hotkey sets not read yet are in use as the file holds them: each is
    // written back as it was read once a save comes after its first use.
    if (!m_storedFileOutdated && m_storedPlayerOptions &&
        isCurrentClientOptionsVersion(m_storedPlayerOptions->object()))
        m_storedFileOutdated = !holdsOnlyValuesInUse(
            m_storedPlayerOptions->object(), documentOf(EUnreadSets::AsStored).object());
}

bool TClientOptions::isStoredFileOutdated() const
{
    return m_storedFileOutdated;
}

// Prepares the next save as well as the report: the keep flag makes queueSave copy the file before
// writing over it, and dropping the stored document means no later save is skipped as already on
// disk.
void TClientOptions::recordLoadingFailure(const QString &text)
{
    m_loadingFailed = true;
    m_storedFileOutdated = true;
    m_loadingErrorText = text;
    m_keepUnreadableFileOnSave = true;
    m_storedPlayerOptions.reset();
}

// Call this before setClientOptionsMode switches the tutorial on. Once that mode is active, the
// options in memory are taken for the tutorial's and are not set aside as the player's.
void TClientOptions::loadTutorialOptions()
{
    if (!m_pFileSystemHelper)
        return;
    // What the last save could not write, or has not written yet, would be
    // lost with the tutorial's options in place: it is kept until a save
    // writes it.
    if ((m_lastSaveFailed || m_savingPlayerOptions) && !isTutorialOptionsModeActive())
        m_unsavedPlayerOptions = toJsonDocument();
    try {
        const QJsonObject document =
            migrateClientOptions(m_pFileSystemHelper->readTutorialClientOptions().object());
        // The player's sound settings are carried into the tutorial, except where the tutorial
        // document has values of its own, since it is applied afterwards.
        resetToDefaults(true);
        // Sets only the failure flag and does not call recordLoadingFailure, which would mark the
        // player's own file as unreadable and have it copied at the next save.
        if (!applyJsonObject(document).isEmpty())
            m_loadingFailed = true;
        emitOptionChangedForAllOptions();
    } catch (const std::runtime_error &) {
        m_loadingFailed = true;
        applyJsonObject(QJsonObject());
    }
}

// Throws only after the whole document has been applied, so on failure the readable parts are
// already in use. It does not reset, migrate or announce the simple options; the caller takes care
// of that.
void TClientOptions::applyJsonDocument(const QJsonDocument &document)
{
    const QStringList problems = applyJsonObject(document.object());
    if (!problems.isEmpty())
        throw std::runtime_error(problems.join(QLatin1Char('\n')).toStdString());
}

// Applies each section on its own; one that is absent or of the wrong type leaves the current
// values. Returns the problems found while parsing hotkeys, empty when there were none.
QStringList TClientOptions::applyJsonObject(const QJsonObject &document)
{
    QStringList problems;
    // Assigned directly, so unlike the sections below it emits no signal. The current options are
    // passed in to supply fallback values.
    if (sectionIsObject(document, QStringLiteral("clientWindowOptions")))
        m_clientWindowOptions = clientWindowOptionsFromJson(
            document.value(QStringLiteral("clientWindowOptions")).toObject(), m_clientWindowOptions);
    if (sectionIsObject(document, QStringLiteral("controlButtonsOptions")))
        setButtonBarOptions(
            buttonBarOptionsFromJson(document.value(QStringLiteral("controlButtonsOptions")).toObject()));
    if (sectionIsObject(document, QStringLiteral("hotkeyOptions")))
        takeHotkeyOptions(
            hotkeyOptionsFromJson(document.value(QStringLiteral("hotkeyOptions")).toObject(), problems));
    if (sectionIsObject(document, QStringLiteral("chatOptions")))
        setChatOptions(chatOptionsFromJson(document.value(QStringLiteral("chatOptions")).toObject()));
    if (sectionIsObject(document, QStringLiteral("whiteBlacklistOptions")))
        setWhiteBlacklistOptions(whiteBlacklistOptionsFromJson(
            document.value(QStringLiteral("whiteBlacklistOptions")).toObject()));
    if (sectionIsObject(document, QStringLiteral("survey")))
        setSurveyInvitationOptions(
            surveyInvitationOptionsFromJson(document.value(QStringLiteral("survey")).toObject()));
    if (document.value(QStringLiteral("pinnedCharacters")).isArray())
        setPinnedCharacters(
            pinnedCharactersFromJson(document.value(QStringLiteral("pinnedCharacters")).toArray()));
    // Comes after the sections, whose setters emit at once: a receiver directly connected to one
    // of those signals still sees the simple options from before this document.
    if (sectionIsObject(document, QStringLiteral("options"))) {
        const QJsonObject options = document.value(QStringLiteral("options")).toObject();
        readBoolOptionsFromJson(options);
        readIntOptionsFromJson(options);
        readFloatOptionsFromJson(options);
        readStringOptionsFromJson(options);
        readDateTimeOptionsFromJson(options);
    }
    if (::shared::TJsonObjectValidator(document)
            .getValue(QStringLiteral("rendererChangeConfirmationRequired"))
            .isBool()
            .isValid())
        m_rendererChangeConfirmationRequired =
            document.value(QStringLiteral("rendererChangeConfirmationRequired")).toBool();
    return problems;
}

QJsonDocument TClientOptions::toJsonDocument() const
{
    return documentOf(EUnreadSets::Read);
}

// Builds the whole document from memory. The argument says how hotkey sets that have not been read
// yet are written: saves use Read, while the check at the end of loadFromFile uses AsStored.
// QJsonObject comparison ignores insertion order, so the unordered maps do not disturb later
// comparisons.
QJsonDocument TClientOptions::documentOf(EUnreadSets unreadHotkeySets) const
{
    QJsonObject options;
    writeBoolOptionsToJson(options);
    writeIntOptionsToJson(options);
    writeFloatOptionsToJson(options);
    writeStringOptionsToJson(options);
    writeDateTimeOptionsToJson(options);

    QJsonObject document {
        { QStringLiteral("clientWindowOptions"), clientWindowOptionsToJson(m_clientWindowOptions) },
        { QStringLiteral("controlButtonsOptions"), buttonBarOptionsToJson(m_buttonBarOptions) },
        { QStringLiteral("hotkeyOptions"), hotkeyOptionsToJson(m_hotkeyOptions, unreadHotkeySets) },
        { QStringLiteral("chatOptions"), chatOptionsToJson(m_chatOptions) },
        { QStringLiteral("whiteBlacklistOptions"), whiteBlacklistOptionsToJson(m_whiteBlacklistOptions) },
        { QStringLiteral("survey"), surveyInvitationOptionsToJson(m_surveyInvitationOptions) },
        { QStringLiteral("pinnedCharacters"), pinnedCharactersToJson(m_pinnedCharacters) },
        { QStringLiteral("options"), options },
        { QStringLiteral("rendererChangeConfirmationRequired"), m_rendererChangeConfirmationRequired },
    };
    // Stamped with the current version, so that a later load knows which migrations the document
    // no longer needs.
    setClientOptionsVersion(document, CurrentClientOptionsVersion);
    return QJsonDocument(document);
}

// Compact JSON, packed as a zlib stream at level 6 with a window of 2^15 = 32768 bytes, then
// Base64. Base64 adds a third: 300 compressed bytes become 400 characters.
QByteArray TClientOptions::toCompressedBase64() const
{
    const QByteArray json = toJsonDocument().toJson(QJsonDocument::Compact);
    CryptoPP::ZlibCompressor compressor;
    compressor.IsolatedInitialize(
        CryptoPP::MakeParameters("DeflateLevel", 6)("Log2WindowSize", 15)("DetectUncompressible", true));
    compressor.Put(
        reinterpret_cast<const CryptoPP::byte *>(json.constData()), static_cast<std::size_t>(json.size()));
    // Flushes the compressor. Before this call MaxRetrievable() would not count the whole stream,
    // and the buffer, sized from it and left uninitialized, would be too short.
    compressor.MessageEnd();
    QByteArray compressed(static_cast<int>(compressor.MaxRetrievable()), Qt::Uninitialized);
    compressor.Get(
        reinterpret_cast<CryptoPP::byte *>(compressed.data()), static_cast<std::size_t>(compressed.size()));
    return compressed.toBase64();
}

void TClientOptions::setSettingsFilesHold(std::shared_ptr<TSettingsFilesHold> pSettingsFilesHold)
{
    m_pSettingsFilesHold = std::move(pSettingsFilesHold);
}

// Best set before the first save: queueSave creates a writer of its own when there is none, and
// waitUntilSaved waits only for the writer held at that moment.
void TClientOptions::setPlayerFileWriter(std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
{
    m_pWriter = std::move(pWriter);
}

// Without a writer no save has been queued, so there is nothing to wait for.
void TClientOptions::waitUntilSaved()
{
    if (m_pWriter)
        m_pWriter->waitUntilIdle();
}

void TClientOptions::saveToJsonFile()
{
    if (m_pFileSystemHelper && m_pSettingsFilesHold && m_pSettingsFilesHold->isHeld()) {
        // A backup is being restored over the file: the save runs once the
        // restore has ended, unless it brought the options back. Until then
        // the options count as unsaved, which a switch to the tutorial's keeps.
        m_lastSaveFailed = true;
        // The callback comes back into this method, which checks the hold again and then reaches
        // queueSave. The document is built at that point, so changes made during the wait are
        // included.
        m_pSettingsFilesHold->saveOrWait(
            { optionsFilePath() }, [this] { saveToJsonFile(); }, this);
        return;
    }
    queueSave(EFailureReport::Signal);
}

// Calls told with an empty text on success, otherwise with the error. The failure is not signalled
// through failedToSaveClientOptions as well.
void TClientOptions::saveToJsonFileAndTell(std::function<void(const QString &failure)> told)
{
    queueSave(EFailureReport::Caller);
    // Reads the result when it is called, not when it is created, so it must run after onSaved.
    const auto tell = [this, told] { told(m_lastSaveFailed ? m_lastSaveError : QString()); };
    // queueSave creates a writer as soon as it has something to write, so none here means nothing
    // was queued. told is then called before this method returns.
    if (!m_pWriter) {
        tell();
        return;
    }
    // After the save: the writer gives its answers in order.
    m_pWriter->run([tell]() -> std::function<void()> { return tell; }, this);
}

QString TClientOptions::optionsFilePath() const
{
    // Without the disk: the folder is made where the file is written.
    return m_pFileSystemHelper->getFilePath(shared::EDirectory::CONFIGURATION, ClientOptionsFileName);
}

// Blocks until the file is written and throws std::runtime_error on failure. This relies on
// onSaved having run when waitUntilSaved returns, since the result is read right after it.
void TClientOptions::writeToJsonFile()
{
    queueSave(EFailureReport::Caller);
    waitUntilSaved();
    if (m_lastSaveFailed)
        throw std::runtime_error(m_lastSaveError.toStdString());
}

namespace {

// Where the unreadable file went; empty when there was nothing to keep.
QString keepUnreadableOptionsFile(const shared::TDravoFileSystemHelper &files)
{
    const QString path = files.getConfigurationFilePath(ClientOptionsFileName);
    const auto pFiles = files.getFileSystemHelper();
    const QByteArray content = pFiles->readFileIfExists(path);
    if (content.isEmpty())
        return {};
    // The suffix is the UTC time to the second, largest unit first, so kept copies sort by age
    // when sorted by name.
    const QString keptPath = path + QStringLiteral(".unreadable-") +
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    pFiles->writeFile(keptPath, content);
    return keptPath;
}

} // namespace

// Takes a snapshot of the options and queues it for writing unless the file already holds it.
// EFailureReport says whether a failure is signalled or left for the caller to pick up from
// m_lastSaveFailed and m_lastSaveError.
void TClientOptions::queueSave(EFailureReport failure)
{
    // The tutorial's own options are never written; the player's that could not
    // be written before the tutorial began are tried again.
    if (!m_pFileSystemHelper || (isTutorialOptionsModeActive() && !m_unsavedPlayerOptions))
        return;
    const QJsonDocument document = isTutorialOptionsModeActive() ? *m_unsavedPlayerOptions : toJsonDocument();
    // A file that could not be read is never overwritten before it is kept.
    const bool keepUnreadableFile = std::exchange(m_keepUnreadableFileOnSave, false);
    if (!keepUnreadableFile) {
        // While a save is under way, the new document is compared with that one, not with the
        // file. If the file holds A, B is being written and A is asked for again, A must be
        // queued, or B would end up in the file.
        if (m_savingPlayerOptions ? document == *m_savingPlayerOptions : document == m_storedPlayerOptions) {
            // What the file holds, or will hold once the save under way lands.
            if (!m_savingPlayerOptions) {
                // Nothing needs writing, so an earlier failure no longer matters. With a save
                // under way its result is still open, and these members are left for onSaved.
                m_lastSaveFailed = false;
                m_unsavedPlayerOptions.reset();
            }
            return;
        }
    }
    if (!m_pWriter)
        m_pWriter = std::make_shared<::shared::TPlayerFileWriter>();
    // Set before the job is queued, so that a further save request already compares with this
    // document.
    m_savingPlayerOptions = document;
    // The job works on its captured copies and the shared file helper and reads no member of this
    // object. It returns the function that calls onSaved, and only there are the members updated.
    auto job = [this, pFiles = m_pFileSystemHelper, document, keepUnreadableFile,
                   loadingErrorText = m_loadingErrorText, failure]() -> std::function<void()> {
        QString keptPath;
        QString error;
        try {
            if (keepUnreadableFile)
                keptPath = keepUnreadableOptionsFile(*pFiles);
        } catch (const std::runtime_error &keepError) {
            error = QString::fromUtf8(keepError.what());
        }
        // Fixed before the write, because error can also come from the write and onSaved must tell
        // the two apart. When the copy failed, the write is skipped and the unread file stays as
        // it is.
        const bool keepFailed = !error.isEmpty();
        try {
            if (!keepFailed)
                pFiles->writeClientOptions(document);
        } catch (const std::runtime_error &writeError) {
            error = QString::fromUtf8(writeError.what());
        }
        return [=] { onSaved(document, error, keepFailed, keptPath, loadingErrorText, failure); };
    };
    // A save that keeps the unreadable file first is never replaced by a
    // later one, which would write over the file without keeping it.
    if (keepUnreadableFile)
        m_pWriter->run(std::move(job), this);
    else
        m_pWriter->save(optionsFilePath(), std::move(job), this);
}

// Takes over the result of one save job. Later saves may already be queued, so members are cleared
// only where they still match this document.
void TClientOptions::onSaved(const QJsonDocument &document, const QString &error, bool keepFailed,
    const QString &keptPath, const QString &loadingErrorText, EFailureReport failure)
{
    // If A and then B were queued, the answer for A finds B here and leaves it, so B still counts
    // as under way.
    if (m_savingPlayerOptions == document)
        m_savingPlayerOptions.reset();
    // Reported even when the write after it failed, since the copy exists either way. The text is
    // the loading error as it stood when the save was queued.
    if (!keptPath.isEmpty())
        emit failedToLoadClientOptions(
            QStringLiteral("Dravo could not load your configuration:\n%1\nThe file was kept as \"%2\".")
                .arg(loadingErrorText, keptPath));
    if (error.isEmpty()) {
        m_storedPlayerOptions = document;
        m_lastSaveFailed = false;
        // The player's options set aside for the tutorial are dropped only when exactly this
        // document was written; another document leaves them for the next try.
        if (m_unsavedPlayerOptions == document)
            m_unsavedPlayerOptions.reset();
        return;
    }
    if (keepFailed)
        m_keepUnreadableFileOnSave = true;
    // After a failure the file's content is not known, so the next save must not be skipped even
    // if the options have not changed.
    m_storedPlayerOptions.reset();
    m_lastSaveFailed = true;
    m_lastSaveError = QStringLiteral("Dravo could not save your configuration:\n%1").arg(error);
    // With EFailureReport::Caller the text reaches the caller through told or the exception
    // instead, so it is not reported twice.
    if (failure == EFailureReport::Signal)
        emit failedToSaveClientOptions(m_lastSaveError);
}

void TClientOptions::writeBoolOptionsToJson(QJsonObject &options) const
{
    for (const auto &entry : m_boolOptions)
        options.insert(getClientOptionName(entry.first), entry.second);
}

// Goes through the options, not the JSON members, so unknown names in the file are ignored and not
// written back; this alone makes the file count as outdated. The current value is the fallback.
void TClientOptions::readBoolOptionsFromJson(const QJsonObject &options)
{
    for (auto &entry : m_boolOptions)
        entry.second = ::shared::getJsonBool(options, getClientOptionName(entry.first), entry.second);
}

void TClientOptions::writeIntOptionsToJson(QJsonObject &options) const
{
    for (const auto &entry : m_intOptions)
        options.insert(getClientOptionName(entry.first), entry.second);
}

void TClientOptions::readIntOptionsFromJson(const QJsonObject &options)
{
    for (auto &entry : m_intOptions)
        entry.second = ::shared::getClampedJsonInt(
            options, getClientOptionName(entry.first), std::numeric_limits<int>::max(), entry.second);
    // A frame rate limit of 5 in the file is used as 10, and 500 as 200.
    clamp(m_intOptions, EClientOption::frameRateLimit, 10, 200);
    // A list position outside the scheme lists would make every later start fail.
    clamp(m_intOptions, EClientOption::controlSchemeIndex, 0, 2);
    clamp(m_intOptions, EClientOption::lootSchemeIndex, 0, 2);
}

void TClientOptions::writeFloatOptionsToJson(QJsonObject &options) const
{
    for (const auto &entry : m_floatOptions)
        options.insert(getClientOptionName(entry.first), static_cast<double>(entry.second));
}

// Limits every real option to zero or more first, then narrows the ones that are fractions. A
// playerHudArcHeight of -3 becomes 0 in the first step and 0.1 in the second.
void TClientOptions::readFloatOptionsFromJson(const QJsonObject &options)
{
    for (auto &entry : m_floatOptions)
        entry.second =
            static_cast<float>(::shared::getJsonDoubleClamped(options, getClientOptionName(entry.first), 0.0,
                std::numeric_limits<float>::max(), static_cast<double>(entry.second)));
    clamp(m_floatOptions, EClientOption::lightAmbientLevel, 0.0f, 1.0f);
    clamp(m_floatOptions, EClientOption::lightLevelSeparatorLevel, 0.0f, 1.0f);
    clamp(m_floatOptions, EClientOption::lightAttenuationCloudsIndoor, 0.0f, 1.0f);
    clamp(m_floatOptions, EClientOption::playerHudArcOpacity, 0.2f, 1.0f);
    clamp(m_floatOptions, EClientOption::playerHudArcDistance, 0.0f, 1.0f);
    clamp(m_floatOptions, EClientOption::playerHudArcHeight, 0.1f, 1.0f);
}

void TClientOptions::writeStringOptionsToJson(QJsonObject &options) const
{
    for (const auto &entry : m_stringOptions)
        options.insert(getClientOptionName(entry.first), entry.second);
}

// Passes no fallback, so unlike the flags and numbers a missing text does not keep the value from
// before.
void TClientOptions::readStringOptionsFromJson(const QJsonObject &options)
{
    for (auto &entry : m_stringOptions)
        entry.second = ::shared::getJsonString(options, getClientOptionName(entry.first));
}

// Times are whole seconds since the epoch, in UTC. A missing member becomes 0, the epoch itself,
// and larger values stop at 2147483647, which fits the 32-bit number the writer uses.
void TClientOptions::readDateTimeOptionsFromJson(const QJsonObject &options)
{
    for (auto &entry : m_dateTimeOptions)
        entry.second = QDateTime::fromSecsSinceEpoch(
            ::shared::getClampedJsonInt(
                options, getClientOptionName(entry.first), std::numeric_limits<int>::max(), 0),
            Qt::UTC);
}

void TClientOptions::writeDateTimeOptionsToJson(QJsonObject &options) const
{
    for (const auto &entry : m_dateTimeOptions)
        options.insert(
            getClientOptionName(entry.first), static_cast<std::int32_t>(entry.second.toSecsSinceEpoch()));
}

// Run after the simple options are read, and emits nothing itself. A player with at least one
// hotkey set gets no default sets; they are added only when there is none.
void TClientOptions::completeHotkeySets()
{
    m_hotkeyOptions.completeHotkeySets(THotkeySetCompletion { getBoolOption(EClientOption::rotateWithCtrl),
        getBoolOption(EClientOption::rotateWithShift), getBoolOption(EClientOption::rotateWithAlt) });
    if (m_hotkeyOptions.hotkeySetNames().isEmpty()) {
        for (const char *vocation : { "Knight", "Paladin", "Sorcerer", "Druid" }) {
            const QString name = QString::fromLatin1(vocation);
            m_hotkeyOptions.getHotkeySets()[name] = loadDefaultHotkeySet(name);
        }
        // The sets are put in place first, so that the name chosen here already exists.
        m_hotkeyOptions.setCurrentHotkeySet(QStringLiteral("Knight"));
        m_hotkeyOptions.setAutoSwitchHotkeyPreset(true);
    }
}

bool TClientOptions::hasLoadingFailed() const
{
    return m_loadingFailed;
}

const QString &TClientOptions::getLoadingErrorText() const
{
    return m_loadingErrorText;
}

// Any mode other than 0 counts as the tutorial. Setting the mode only stores it; loading the
// matching options is a separate call.
bool TClientOptions::isTutorialOptionsModeActive() const
{
    return m_clientOptionsMode != 0;
}

void TClientOptions::setClientOptionsMode(int mode)
{
    m_clientOptionsMode = mode;
}

int TClientOptions::getClientOptionsMode() const
{
    return m_clientOptionsMode;
}

// Compares the flag, integer, real and text maps. Timestamps, the renderer flag and the sections
// take no part in the result.
bool TClientOptions::hasEqualOptionValues(const TClientOptions &other) const
{
    // Reals compare with ==, so a NaN never equals.
    return m_boolOptions == other.m_boolOptions && m_intOptions == other.m_intOptions &&
        m_floatOptions == other.m_floatOptions && m_stringOptions == other.m_stringOptions;
}

int TClientOptions::getColorizeLootStyle() const
{
    return getIntOption(EClientOption::colorizeLootStyle);
}

void TClientOptions::setColorizeLootStyle(int style)
{
    setIntOption(EClientOption::colorizeLootStyle, style);
}

namespace {

// The value is the position in the list: for the renderers, 2 gives "renderer_opengl_emulator". A
// negative value or one past the end, such as 6 there, gives the text for "dummy_unknown".
QString displayName(int value, std::initializer_list<const char *> translationIds)
{
    if (value >= 0 && value < static_cast<int>(translationIds.size()))
        return qtTrId(*(translationIds.begin() + value));
    return qtTrId("dummy_unknown");
}

} // namespace

QString rendererDisplayName(int rendererIndex)
{
    return displayName(rendererIndex,
        { "renderer_auto", "renderer_opengl", "renderer_opengl_emulator", "renderer_software",
            "renderer_anglev1", "renderer_anglev2" });
}

// QT_TRID_NOOP marks the ids for Qt's translation tools, which cannot see them through the
// variable passed to qtTrId in displayName.
QString antialiasingModeDisplayName(int antialiasingMode)
{
    return displayName(antialiasingMode,
        { QT_TRID_NOOP("antialiasingmode_none"), QT_TRID_NOOP("antialiasingmode_antialiasing"),
            QT_TRID_NOOP("antialiasingmode_retro") });
}

} // namespace dravo::config
