/*
 * Drives the outfit dialog from a server request to the player's answer. Connecting a session
 * links its player handler and preset storage; when the handler signals, the request held in the
 * storage fills the outfit, mount and summon lists and the set of owned ids, and the view opens.
 * The request's mode then decides which preset list may be edited and which game action confirming
 * sends. Preset edits go straight into the storage, whose change signals come back and rebuild the
 * preset model. Colours and presets also travel as JSON through the clipboard.
 */
#include "game/view/outfits/TSelectOutfitDialogController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/types/TAppearanceType.h"
#include "game/IGameSession.h"
#include "game/outfits/TOutfitDialogStorage.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "game/view/outfits/OutfitPreviewSmoothing.h"
#include "game/view/outfits/PastedOutfitData.h"
#include "gamewindow/dialogs/TGenericEnterTextDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/PlayerGameActions.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitColorQmlType.h"
#include "qmlcomponents/valuetypes/TOutfitPresetQmlType.h"
#include "shared/clipboardhelper/TClipboardHelper.h"

#include <QDebug>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace dravo::game {
namespace {

using qmlcomponents::TOutfitColorQmlType;
using qmlcomponents::TOutfitPresetQmlType;

constexpr int OutfitPresetNameLength = 60;

// Whether the outfit's sprites carry a colour mask, and how many add-ons the
// outfit can show. A type the appearances do not know (or that lacks the
// frame groups of an outfit) shows neither, instead of failing the request.
struct TOutfitLooks {
    bool canBeColorized = false;
    std::uint32_t patternHeight = 1;
};

TOutfitLooks outfitLooksOf(const appearances::TAppearanceInstanceFactory *pFactory, std::uint16_t id)
{
    if (pFactory == nullptr || !pFactory->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OUTFIT, id))
        return {};
    const appearances::TAppearanceType &type =
        pFactory->getAppearanceTypeOrDefault(appearances::APPEARANCE_CATEGORY_OUTFIT, id);
    TOutfitLooks looks;
    try {
        looks.canBeColorized = type.getIdleFrameGroup().m_Layers > 1;
    } catch (const std::invalid_argument &) {
        // Outfits without an idle group are judged by their moving frames; if both are absent, the
        // answer stays false.
        try {
            looks.canBeColorized = type.getMovingFrameGroup().m_Layers > 1;
        } catch (const std::invalid_argument &) {
        }
    }
    // Tried separately from the layers, so a missing moving group leaves the colour answer intact
    // and the height at 1, which means no add-ons.
    try {
        looks.patternHeight = type.getMovingFrameGroup().m_PatternHeight;
    } catch (const std::invalid_argument &) {
    }
    return looks;
}

// Keeps the add-on bits below the outfit's pattern height minus one: an
// outfit drawn in h rows of patterns has h - 1 add-ons.
std::uint8_t supportedAddOns(std::uint8_t addOns, std::uint32_t patternHeight)
{
    // The test keeps 0 - 1 from wrapping to a huge unsigned count.
    const std::uint32_t addOnCount = patternHeight > 0 ? patternHeight - 1 : 0;
    // Height 3 gives 2 add-ons and mask 3, so add-on bits 7 become 3. From 8 add-ons on the full
    // byte is kept, which also avoids a shift by 32 or more.
    const std::uint32_t mask = addOnCount >= 8 ? 0xffU : (1U << addOnCount) - 1;
    return static_cast<std::uint8_t>(addOns & mask);
}

input::TOutfitColors actionColors(const TOutfitColorQmlType *pColor)
{
    // The order head, torso, legs, detail is fixed by position in the braces; pColor must not be
    // null.
    return { static_cast<std::uint8_t>(pColor->indexOf(TOutfitColorQmlType::Head)),
        static_cast<std::uint8_t>(pColor->indexOf(TOutfitColorQmlType::Torso)),
        static_cast<std::uint8_t>(pColor->indexOf(TOutfitColorQmlType::Legs)),
        static_cast<std::uint8_t>(pColor->indexOf(TOutfitColorQmlType::Detail)) };
}

std::uint8_t addOnBits(const TOutfitPresetQmlType &preset)
{
    // Value 1 is the first add-on and 2 the second, so both together give 3; selectedOutfitPreset
    // reads the same bits back.
    return static_cast<std::uint8_t>(
        (preset.outfitFirstAddOn() ? 1 : 0) | (preset.outfitSecondAddOn() ? 2 : 0));
}

int paletteIndexOfRequest(std::uint8_t index)
{
    return appearances::clampOutfitColorIndex(appearances::normalizeOutfitColorIndex(index));
}

void setRequestColors(TOutfitColorQmlType *pColor, const TOutfitColors &colors)
{
    pColor->setHeadColorIndex(paletteIndexOfRequest(colors.head));
    pColor->setTorsoColorIndex(paletteIndexOfRequest(colors.torso));
    pColor->setLegsColorIndex(paletteIndexOfRequest(colors.legs));
    pColor->setDetailColorIndex(paletteIndexOfRequest(colors.detail));
}

template<typename T>
T *scriptOwned(T *pObject)
{
    // QML takes over parentless objects returned by invokable methods, but not those read from a
    // property, so selectedOutfitPreset depends on this call. C++ code must not delete the object
    // afterwards.
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

} // namespace

TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem,
    std::shared_ptr<::shared::TClipboardHelper> pClipboard)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pAppearanceFactory(std::move(pAppearanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClipboard(pClipboard ? std::move(pClipboard) : std::make_shared<::shared::TClipboardHelper>())
    , m_pRenameDialog(std::make_unique<gamewindow::TGenericEnterTextDialogController>(
          qtTrId("outfit_preset_rename_dialog_caption"), QString(), OutfitPresetNameLength, pEngine,
          pParentItem))
{
    m_pRenameDialog->setConfirmLable(qtTrId("ok"));
    // An empty text is a valid answer here: it lets the player clear a preset's name, and
    // onPresetNameEntered stores it as it is.
    m_pRenameDialog->setAcceptEmptyText(true);
    connect(m_pRenameDialog.get(), &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &TSelectOutfitDialogController::onPresetNameEntered);
}

TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

void TSelectOutfitDialogController::createDialog()
{
    // An existing item is kept, so a new request while the dialog exists reuses it and the
    // smoothing is applied once per item.
    if (dialogItem())
        return;
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/OutfitDialog.qml")));
    applyOutfitPreviewSmoothing(dialogItem(), m_pClientOptions.get());
}

void TSelectOutfitDialogController::connectToGameSession(std::shared_ptr<IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Dropped before the null check, so that without a session the preset and show methods find no
    // storage and return.
    m_pStorage.reset();
    if (!m_pGameSession)
        return;
    if (auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_Connections.add(connect(pHandler.get(), &TPlayerProtocolMessageHandler::showSelectOutfitDialog,
            this, &TSelectOutfitDialogController::onShowSelectOutfitDialog));
    }
    m_pStorage = m_pGameSession->getOutfitDialogStorage();
    if (!m_pStorage)
        return;
    m_Connections.add(connect(m_pStorage.get(), &TOutfitDialogStorage::customizeCharacterPresetsChanged, this,
        &TSelectOutfitDialogController::onCharacterPresetsChanged));
    m_Connections.add(connect(m_pStorage.get(), &TOutfitDialogStorage::configureShowOffSocketPresetsChanged,
        this, &TSelectOutfitDialogController::onCharacterPresetsChanged));
    // Shows presets already in the storage without waiting for a change signal.
    onCharacterPresetsChanged();
}

void TSelectOutfitDialogController::onShowSelectOutfitDialog()
{
    if (!m_pStorage)
        return;
    m_pRequest = m_pStorage->m_pSelectOutfitDialogData;
    // Cleared before the lists are filled, because both fill methods add to it.
    m_OwnedIds.clear();
    if (m_pRequest) {
        fillOutfitList();
        fillMountAndSummonLists();
        assign(m_RandomMount, m_pRequest->randomMount);
    }
    createDialog();
    showDialog();
    // Runs last, since the choice of list depends on the new request's mode and the ownership
    // marks on the freshly filled ids.
    onCharacterPresetsChanged();
}

// Copies what outfits, mounts and summons have in common; the callers add the colour flag and the
// other gender's id, and for outfits the add-ons.
template<typename TEntry>
TCustomiseCharacterOutfitData TSelectOutfitDialogController::listEntryOf(const TEntry &entry) const
{
    TCustomiseCharacterOutfitData data;
    data.outfitId = entry.id;
    data.name = entry.name;
    data.type = entry.type;
    data.offerId = entry.storeOfferId;
    data.source = qmlcomponents::TDravoEnumsQmlType::OutfitSourceStandard;
    return data;
}

// Needs a request. In a gender pair the first id is male and the second female: with the pair (10,
// 20), outfit 10 becomes male with other id 20, and outfit 20 female with other id 10. When pairs
// exist, an outfit in none of them keeps its own id as the other one and, as neither search finds
// it, gets an unknown gender.
void TSelectOutfitDialogController::fillOutfitList()
{
    const auto &pairs = m_pRequest->genderPairs;
    auto isMaleId = [&pairs](std::uint16_t id) {
        return std::any_of(pairs.begin(), pairs.end(), [id](const auto &pair) { return pair.first == id; });
    };
    auto isFemaleId = [&pairs](std::uint16_t id) {
        return std::any_of(pairs.begin(), pairs.end(), [id](const auto &pair) { return pair.second == id; });
    };
    std::vector<TCustomiseCharacterOutfitData> outfits;
    outfits.reserve(m_pRequest->outfits.size());
    for (const auto &entry : m_pRequest->outfits) {
        TCustomiseCharacterOutfitData data = listEntryOf(entry);
        const TOutfitLooks looks = outfitLooksOf(m_pAppearanceFactory.get(), entry.id);
        data.addOns = supportedAddOns(entry.addOns, looks.patternHeight);
        data.canBeColorized = looks.canBeColorized;
        data.otherGenderId = entry.id;
        if (!pairs.empty()) {
            const auto pair = std::find_if(pairs.begin(), pairs.end(), [&entry](const auto &candidate) {
                return candidate.first == entry.id || candidate.second == entry.id;
            });
            if (pair != pairs.end())
                data.otherGenderId = pair->first == entry.id ? pair->second : pair->first;
            if (data.otherGenderId != 0) {
                data.gender = isMaleId(entry.id) ? OutfitGenderMale
                    : isFemaleId(entry.id)       ? OutfitGenderFemale
                                                 : OutfitGenderUnknown;
            }
        }
        // Owning one gender's outfit counts for the other too, so a preset made with either id
        // shows as owned.
        if (data.type == OutfitTypeOwned) {
            m_OwnedIds.insert(data.outfitId);
            if (data.otherGenderId != 0)
                m_OwnedIds.insert(data.otherGenderId);
        }
        outfits.push_back(std::move(data));
    }
    m_Outfits.sourceList().setElements(std::move(outfits));
}

void TSelectOutfitDialogController::fillMountAndSummonLists()
{
    auto listOf = [this](const std::vector<TSelectOutfitListEntry> &entries) {
        std::vector<TCustomiseCharacterOutfitData> list;
        list.reserve(entries.size());
        for (const auto &entry : entries) {
            TCustomiseCharacterOutfitData data = listEntryOf(entry);
            data.canBeColorized = outfitLooksOf(m_pAppearanceFactory.get(), entry.id).canBeColorized;
            data.otherGenderId = 0;
            // Ids of all three lists share one set, because mounts and summons are looked up in
            // the same outfit category.
            if (data.type == OutfitTypeOwned)
                m_OwnedIds.insert(data.outfitId);
            list.push_back(std::move(data));
        }
        return list;
    };
    m_Mounts.sourceList().setElements(listOf(m_pRequest->mounts));
    m_Summons.sourceList().setElements(listOf(m_pRequest->summons));
}

bool TSelectOutfitDialogController::isOwned(std::uint16_t id) const
{
    // Id 0 stands for nothing chosen, so a preset without a mount or summon can still be fully
    // owned.
    return id == 0 || m_OwnedIds.count(id) != 0;
}

void TSelectOutfitDialogController::onCharacterPresetsChanged()
{
    // Works on a copy, so the everythingOwned mark goes to the model and not into the stored
    // presets. Without an editable list the copy stays empty and clears the model.
    std::vector<QJsonObject> presets;
    if (const std::vector<QJsonObject> *pList = editablePresets())
        presets = *pList;
    TOutfitPresetQmlType reader;
    for (QJsonObject &preset : presets) {
        // An entry the reader cannot take stays in the list unmarked; removing it would shift the
        // indexes of those behind it.
        if (!reader.canBeFilledFromJsonObject(preset))
            continue;
        reader.fromJsonObject(preset);
        const bool everythingOwned = isOwned(static_cast<std::uint16_t>(reader.outfitID())) &&
            isOwned(static_cast<std::uint16_t>(reader.mountID())) &&
            isOwned(static_cast<std::uint16_t>(reader.summonID()));
        preset.insert(QStringLiteral("everythingOwned"), everythingOwned);
    }
    m_Presets.setElements(std::move(presets));
}

// Returns a pointer into the storage, so edits change the stored list itself. The try, hireling
// and character info modes get null, which makes the preset methods do nothing.
std::vector<QJsonObject> *TSelectOutfitDialogController::editablePresets() const
{
    if (!m_pStorage)
        return nullptr;
    switch (dialogMode()) {
    case SelectOutfit:
        return &m_pStorage->m_CustomiseCharacterPresets;
    case ConfigureShowOffSocket:
        return &m_pStorage->m_ConfigureShowOffSocketPresets;
    default:
        return nullptr;
    }
}

// Call only after editablePresets returned a list: the storage is used here without a check, and
// the else branch takes the mode to be SelectOutfit. The second signal leads back to
// onCharacterPresetsChanged and refreshes the model.
void TSelectOutfitDialogController::emitPresetsChanged() const
{
    // The player changed the presets: the character's files keep them.
    emit m_pStorage->configurationChangedFromUserInput();
    if (dialogMode() == ConfigureShowOffSocket)
        emit m_pStorage->configureShowOffSocketPresetsChanged();
    else
        emit m_pStorage->customizeCharacterPresetsChanged();
}

// Index -1 appends and an index within the list replaces that entry: with 3 presets, -1 creates
// entry 3 and 2 overwrites the last one. Other indexes leave the list as it is.
void TSelectOutfitDialogController::outfitPresetsSaveIndex(const QJsonObject &JsonObject, int Index)
{
    std::vector<QJsonObject> *pList = editablePresets();
    if (pList == nullptr)
        return;
    if (Index == -1)
        pList->push_back(JsonObject);
    else if (Index >= 0 && static_cast<std::size_t>(Index) < pList->size())
        (*pList)[static_cast<std::size_t>(Index)] = JsonObject;
    emitPresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsDeleteIndex(int Index)
{
    std::vector<QJsonObject> *pList = editablePresets();
    if (pList == nullptr || Index < 0 || static_cast<std::size_t>(Index) >= pList->size())
        return;
    // Later presets move down: after deleting index 1 of 3, the former index 2 is 1.
    pList->erase(pList->begin() + Index);
    emitPresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsRenameIndex(int Index)
{
    std::vector<QJsonObject> *pList = editablePresets();
    if (pList == nullptr || Index < 0 || static_cast<std::size_t>(Index) >= pList->size())
        return;
    // The new name arrives later through onPresetNameEntered, which needs to know the row.
    m_RenameIndex = Index;
    TOutfitPresetQmlType preset;
    preset.fromJsonObject((*pList)[static_cast<std::size_t>(Index)]);
    m_pRenameDialog->showDialogWithText(preset.name());
}

void TSelectOutfitDialogController::onPresetNameEntered(const QString &PlayerName)
{
    std::vector<QJsonObject> *pList = editablePresets();
    // Checked again, because the list can shrink or change with the mode while the name dialog is
    // open.
    if (pList == nullptr || m_RenameIndex < 0 || static_cast<std::size_t>(m_RenameIndex) >= pList->size())
        return;
    (*pList)[static_cast<std::size_t>(m_RenameIndex)].insert(
        QStringLiteral("name"), PlayerName.left(OutfitPresetNameLength));
    emitPresetsChanged();
}

// Turns the preset into the game action of the current mode and closes the dialog. Without a
// preset or request, and in the modes not listed, it only closes. Look direction and ShowSocket
// matter just for a socket.
void TSelectOutfitDialogController::setCharacterConfiguration(
    TOutfitPresetQmlType *pOutfitPreset, int LookDirectionRaw, bool ShowSocket, bool MountCharacter)
{
    if (pOutfitPreset != nullptr && m_pRequest) {
        const TOutfitPresetQmlType &preset = *pOutfitPreset;
        const auto outfitId = static_cast<std::uint16_t>(preset.outfitID());
        const auto mountId = static_cast<std::uint16_t>(preset.mountID());
        switch (dialogMode()) {
        case SelectOutfit:
            // The mount id is sent even when MountCharacter is false; the flag travels beside it.
            emit publishGameAction(std::make_shared<input::TGameActionSetPlayerOutfit>(
                input::TPlayerOutfitData { outfitId, actionColors(preset.outfitColor()), addOnBits(preset),
                    mountId, actionColors(preset.mountColor()), MountCharacter,
                    static_cast<std::uint16_t>(preset.summonID()), m_RandomMount }));
            break;
        case HirelingSelectOutfit:
            emit publishGameAction(std::make_shared<input::TGameActionSetHirelingOutfit>(
                input::THirelingOutfitData { outfitId, actionColors(preset.outfitColor()),
                    preset.outfitFirstAddOn(), preset.outfitSecondAddOn(), m_pRequest->hirelingId }));
            break;
        case ConfigureShowOffSocket:
            // No mount flag is among these values, so an unmounted character is sent as mount id
            // 0. The position and object type come unchanged from the request.
            emit publishGameAction(std::make_shared<input::TGameActionSetShowOffSocketConfiguration>(
                input::TShowOffSocketConfigurationData { m_pRequest->socketPosition,
                    m_pRequest->socketStackPosition, m_pRequest->socketObjectTypeId, outfitId,
                    actionColors(preset.outfitColor()), addOnBits(preset),
                    MountCharacter ? mountId : std::uint16_t(0), actionColors(preset.mountColor()),
                    static_cast<std::uint8_t>(LookDirectionRaw), ShowSocket }));
            break;
        default:
            break;
        }
    }
    closeDialog();
}

void TSelectOutfitDialogController::onClickedOpenStoreOffer(int offerID)
{
    closeDialog();
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(
        store::TStoreOpenParameters::atOfferID(static_cast<std::uint32_t>(offerID))));
}

void TSelectOutfitDialogController::onCancelClicked()
{
    closeDialog();
}

void TSelectOutfitDialogController::onControllerFinished()
{
    destroyDialog();
}

void TSelectOutfitDialogController::copyToClipboard(QObject *pData)
{
    // qobject_cast gives null for other types and for a null pointer, so those leave the clipboard
    // unchanged.
    if (auto *pColor = qobject_cast<TOutfitColorQmlType *>(pData))
        m_pClipboard->setJsonObjectAsBase64String(pColor->toJsonObject());
    else if (auto *pPreset = qobject_cast<TOutfitPresetQmlType *>(pData))
        m_pClipboard->setJsonObjectAsBase64String(pPreset->toJsonObject());
}

QObject *TSelectOutfitDialogController::createFromClipboard()
{
    const QString text = m_pClipboard->getTextFromClipboard();
    const TPastedOutfitData pasted = readPastedOutfitData(text, *m_pClipboard);
    // Unusable text ends in a warning and null, which the calling QML has to expect.
    if (!pasted.error.isEmpty()) {
        qWarning().noquote() << "The clipboard holds no usable outfit data:" << pasted.error;
        return nullptr;
    }
    if (pasted.kind == TPastedOutfitData::Colors) {
        auto *pColor = scriptOwned(new TOutfitColorQmlType);
        pColor->fromJsonObject(pasted.object);
        return pColor;
    }
    auto *pPreset = scriptOwned(new TOutfitPresetQmlType);
    pPreset->fromJsonObject(pasted.object);
    return pPreset;
}

TSelectOutfitDialogController::EDialogMode TSelectOutfitDialogController::dialogMode() const
{
    // The mode arrives as a number; one outside 0 to 6, such as 7, or a missing request falls back
    // to SelectOutfit, so the cast yields a declared mode.
    if (!m_pRequest || m_pRequest->dialogMode < SelectOutfit ||
        m_pRequest->dialogMode > ConfigureShowOffSocket)
        return SelectOutfit;
    return static_cast<EDialogMode>(m_pRequest->dialogMode);
}

bool TSelectOutfitDialogController::showOutfit() const
{
    if (!m_pRequest)
        return false;
    // A socket takes the setting from its request; the other modes use the member.
    return dialogMode() == ConfigureShowOffSocket ? m_pRequest->showOutfit : m_ShowOutfit;
}

bool TSelectOutfitDialogController::showSocket() const
{
    return m_pRequest && dialogMode() == ConfigureShowOffSocket && m_pRequest->showSocket;
}

int TSelectOutfitDialogController::direction() const
{
    return m_pRequest ? m_pRequest->lookDirection : 2;
}

bool TSelectOutfitDialogController::isMounted() const
{
    return m_pRequest && m_pRequest->isMounted;
}

TOutfitPresetQmlType *TSelectOutfitDialogController::selectedOutfitPreset() const
{
    // Starts from the look in the request; without a request the preset keeps its defaults.
    auto *pPreset = scriptOwned(new TOutfitPresetQmlType);
    if (!m_pRequest)
        return pPreset;
    pPreset->setOutfitID(m_pRequest->outfitId);
    setRequestColors(pPreset->outfitColor(), m_pRequest->outfitColors);
    pPreset->setOutfitFirstAddOn((m_pRequest->addOns & 1) != 0);
    pPreset->setOutfitSecondAddOn((m_pRequest->addOns & 2) != 0);
    pPreset->setMountID(m_pRequest->mountId);
    setRequestColors(pPreset->mountColor(), m_pRequest->mountColors);
    pPreset->setSummonID(m_pRequest->summonId);
    return pPreset;
}

QVariantList TSelectOutfitDialogController::hsvColors() const
{
    // Built once on the first call; later calls copy a list that shares its data.
    static const QVariantList colors = [] {
        QVariantList list;
        for (const QColor &color : appearances::outfitColorGrid())
            list.append(color);
        return list;
    }();
    return colors;
}

void TSelectOutfitDialogController::assign(bool &member, bool value)
{
    // The show properties share one change signal, so an unchanged value must not emit it, or the
    // bindings on them would be evaluated again for nothing.
    if (member == value)
        return;
    member = value;
    emit showChanged();
}

} // namespace dravo::game
