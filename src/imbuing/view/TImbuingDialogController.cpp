/*
 * Runs the imbuing dialog: it watches the session's storage and handler, turns the stored records
 * into objects for QML and sends the player's confirmed choices back. Storage changes and slot
 * clicks go through onImbuingStorageDataChanged, which shows either the imbuement in the selected
 * slot or, by updateForEmptySlot, the ones on offer. Both ways end in rebuildQmlData and a signal
 * to QML. Imbuing and clearing each take two steps, a request that opens a question and a slot
 * that sends the message after a yes. closeDialog resets the selection and also runs when the
 * session changes.
 */
#include "imbuing/view/TImbuingDialogController.h"

#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "imbuing/handlers/TImbuingProtocolMessageHandler.h"
#include "imbuing/storage/TImbuingStorage.h"
#include "imbuing/view/ImbuingQmlObjects.h"
#include "input/gameactions/FeatureGameActions.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QQuickItem>

#include <algorithm>
#include <limits>

namespace dravo::imbuing {
namespace {

using gamewindow::TMessageDialogController;
using qmlcomponents::TAppearanceInstanceInfoQmlType;
using qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// The dialog has three slot buttons whatever the item offers; those past its slots are shown
// locked.
constexpr int SlotObjects = 3;
constexpr int ShownAstralSources = 3;
constexpr int SmoothFiltering = 1;
// Also the mark by which rebuildQmlData recognises the placeholder, so name and category both have
// to carry it.
const QString NothingAvailable = QStringLiteral("-");

// What the dialog shows when the item can take no imbuement.
TImbuementInformation placeholderImbuement()
{
    // The id stays 0 and the source list empty, so all costs are 0 and three empty sources are
    // shown.
    TImbuementInformation placeholder;
    placeholder.name = NothingAvailable;
    placeholder.category = NothingAvailable;
    placeholder.description = qtTrId("imbuing_nothing_available");
    return placeholder;
}

std::shared_ptr<TMessageDialogController> makeClosingMessageDialog(QQmlEngine *pEngine, QQuickItem *pParent)
{
    auto pDialog = std::make_shared<TMessageDialogController>(pEngine, pParent);
    pDialog->setCloseOnButtonClick(true);
    return pDialog;
}

void callDialogFunction(QQuickItem *pItem, const char *pFunction, QVariant first = {}, QVariant second = {})
{
    // There is no item before the dialog is created, yet a storage change can already arrive then.
    if (!pItem)
        return;
    if (first.isValid())
        QMetaObject::invokeMethod(pItem, pFunction, Q_ARG(QVariant, first), Q_ARG(QVariant, second));
    else
        QMetaObject::invokeMethod(pItem, pFunction);
}

} // namespace

TImbuingDialogController::TImbuingDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pResultDialog(makeClosingMessageDialog(pEngine, pDialogParentItem))
    , m_pImbueConfirmation(makeClosingMessageDialog(pEngine, pDialogParentItem))
    , m_pClearingConfirmation(makeClosingMessageDialog(pEngine, pDialogParentItem))
{
    connect(m_pImbueConfirmation.get(), &TMessageDialogController::acceptClicked, this,
        &TImbuingDialogController::onImbueSlotConfirmed);
    connect(m_pClearingConfirmation.get(), &TMessageDialogController::acceptClicked, this,
        &TImbuingDialogController::onClearSlotConfirmed);
}

TImbuingDialogController::~TImbuingDialogController()
{
    // Disconnected first, so that no signal of the session arrives while the objects go away.
    m_Connections.disconnectAll();
    disconnect(m_PremiumConnection);
    // The QML objects are created without a parent, so they are deleted by hand; a null pointer is
    // fine for delete.
    qDeleteAll(m_ImbuementSlots);
    delete m_pCurrentImbuementData;
    delete m_pExistingImbuement;
}

void TImbuingDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to come before the session is exchanged: closing sends its message through the handler
    // of the old session.
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    const auto pHandler = imbuingHandler();
    const auto pStorage = imbuingStorage();
    if (!pHandler || !pStorage)
        return;
    m_Connections.add(
        connect(pHandler.get(), &TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog, this,
            &TImbuingDialogController::showDialog));
    m_Connections.add(connect(pHandler.get(), &TImbuingProtocolMessageHandler::requestCloseImbuingDialog,
        this, &TImbuingDialogController::closeDialog));
    m_Connections.add(connect(pHandler.get(), &TImbuingProtocolMessageHandler::requestShowResultDialog, this,
        &TImbuingDialogController::onDisplayResultMessage));
    // A refresh message leads to two updates, first by this change and then by the request to show
    // the dialog.
    m_Connections.add(connect(pStorage.get(), &TImbuingStorage::imbuingDataChanged, this,
        &TImbuingDialogController::onImbuingStorageDataChanged));
}

void TImbuingDialogController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Kept apart from m_Connections, so a change of session leaves this connection alone.
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TImbuingDialogController::premiumStatusChanged);
    }
    emit premiumStatusChanged();
}

void TImbuingDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

std::shared_ptr<TImbuingStorage> TImbuingDialogController::imbuingStorage() const
{
    // Asked from the session each time, so there is no pointer to a former session's storage to go
    // stale; null without a session.
    return m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
}

std::shared_ptr<TImbuingProtocolMessageHandler> TImbuingDialogController::imbuingHandler() const
{
    return m_pGameSession ? m_pGameSession->getImbuingProtocolMessageHandler() : nullptr;
}

uint TImbuingDialogController::imbuedItemObjectID() const
{
    return TAppearanceInstanceInfoQmlType::getQmlTypeID(m_pImbuedItem);
}

uint TImbuingDialogController::imbuedItemObjectCount() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(m_pImbuedItem);
}

uint TImbuingDialogController::imbuedItemObjectUpgradeTier() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(m_pImbuedItem);
}

TImbuingDialogController::ELiquidType TImbuingDialogController::imbuedItemLiquidType() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(m_pImbuedItem);
}

TImbuingDialogController::EHookDirection TImbuingDialogController::imbuedItemHookDirection() const
{
    return TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(m_pImbuedItem);
}

QStringList TImbuingDialogController::imbuementNamesForCategory() const
{
    // Same order and length as m_ImbuementsOfCategory, which requestSelectImbuement indexes.
    QStringList names;
    for (const TImbuementInformation &imbuement : m_ImbuementsOfCategory)
        names << (imbuement.premiumOnly ? imbuement.name + qtTrId("imbuing_premium_mark") : imbuement.name);
    return names;
}

QObject *TImbuingDialogController::currentImbuementData() const
{
    return m_pCurrentImbuementData;
}

QObject *TImbuingDialogController::existingImbuement() const
{
    return m_pExistingImbuement;
}

bool TImbuingDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TImbuingDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == SmoothFiltering;
}

void TImbuingDialogController::showDialog()
{
    // An open dialog is left in place and just refilled, so a refresh does not make a second one.
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
    // Needed even after the storage's own signal: on the first refresh that one came before the
    // item existed, so the combo boxes could not be set.
    onImbuingStorageDataChanged();
}

bool TImbuingDialogController::selectedSlotIsStored() const
{
    const auto pStorage = imbuingStorage();
    return pStorage && m_SelectedSlot < pStorage->getSlots().size();
}

void TImbuingDialogController::updateSlotObjects(const TImbuingStorage &storage)
{
    // Made once and reused until closeDialog, so QML keeps the same buttons over a refresh and
    // their setters report the changes.
    while (m_ImbuementSlots.size() < SlotObjects)
        m_ImbuementSlots.append(new TQmlImbuementSlots());
    const auto &slotRecords = storage.getSlots();
    for (int i = 0; i < SlotObjects; ++i) {
        auto *pSlot = static_cast<TQmlImbuementSlots *>(m_ImbuementSlots[i]);
        const bool available = static_cast<std::size_t>(i) < slotRecords.size();
        pSlot->setSlotId(static_cast<uint>(i));
        pSlot->setIsActiveInUi(i == m_SelectedSlot);
        pSlot->setIsAvailableForImbuement(available);
        pSlot->setImbuementName(available ? slotRecords[i].imbuement.name : QString());
        // With two slots, the first of them holding an imbuement with icon 7, the buttons show
        // icon 7, the empty picture and the locked picture.
        if (!available)
            pSlot->setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-locked.png"));
        else if (slotRecords[i].imbuement.id != 0)
            pSlot->setImageSource(QStringLiteral("image://%1/%2")
                                      .arg(QStringLiteral("imbuement-icons"))
                                      .arg(slotRecords[i].imbuement.iconID));
        else
            pSlot->setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-empty.png"));
    }
}

void TImbuingDialogController::onImbuingStorageDataChanged()
{
    const auto pStorage = imbuingStorage();
    if (!pStorage)
        return;
    const auto &slotRecords = pStorage->getSlots();
    // A smaller item may have arrived: with slot 2 selected and one slot left, the selection goes
    // back to 0. For an item without slots 0 is still out of range, which the test further down
    // catches.
    if (m_SelectedSlot >= slotRecords.size())
        m_SelectedSlot = 0;
    const std::uint16_t objectID = pStorage->getImbuedItemObjectID();
    // Tests whether there is a tier, not its value: tier 0 still makes an upgradeable object.
    if (const auto tier = pStorage->getImbuedItemUpgradeTier())
        m_pImbuedItem = m_pAppearanceInstanceFactory->createUpgradeableObjectInstance(objectID, *tier, {});
    else
        m_pImbuedItem = m_pAppearanceInstanceFactory->createObjectInstance(objectID, {}, {});
    updateSlotObjects(*pStorage);
    // An item without any slot shows its locked slots and what it could take.
    if (m_SelectedSlot >= slotRecords.size() || slotRecords[m_SelectedSlot].isEmpty) {
        updateForEmptySlot();
    } else {
        // An occupied slot offers no choice: the category and imbuement lists are cut down to the
        // one it holds.
        const TImbuementSlotInformation &slot = slotRecords[m_SelectedSlot];
        m_pCurrentImbuement = std::make_unique<TImbuementInformation>(slot.imbuement);
        // A copy, as requestClearImbuement reads the clearing cost later, when the storage may
        // have been refilled.
        m_pSelectedSlotCopy = std::make_unique<TImbuementSlotInformation>(slot);
        m_Categories = QStringList { slot.imbuement.category };
        m_ImbuementsOfCategory = { slot.imbuement };
        updateComboBoxes();
        rebuildQmlData();
        emit imbuingCategoriesChanged();
    }
    // Also makes QML let go of the old data objects, which rebuildQmlData has just scheduled for
    // deletion.
    emit imbuingQmlDataChanged();
}

// Keeps the current choice as long as the server still offers it, and otherwise takes the first
// imbuement of the first category. Emits just the category signal; callers have to emit
// imbuingQmlDataChanged afterwards.
void TImbuingDialogController::updateForEmptySlot()
{
    const auto pStorage = imbuingStorage();
    if (!pStorage)
        return;
    m_Categories = pStorage->collectImbuementCategories();
    if (m_Categories.isEmpty())
        m_Categories = QStringList { NothingAvailable };
    m_pSelectedSlotCopy.reset();
    std::optional<TImbuementInformation> current;
    // Looked up again by id, so a refresh brings in new prices and sources for the same choice.
    // After a slot was cleared this picks the imbuement just removed, if it is on offer.
    if (m_pCurrentImbuement)
        current = pStorage->findAvailableImbuement(m_pCurrentImbuement->id);
    if (current) {
        m_pCurrentImbuement = std::make_unique<TImbuementInformation>(*current);
        // The category follows from the imbuement, so selecting a category works by selecting its
        // first imbuement.
        m_ImbuementsOfCategory = pStorage->imbuementsOfCategory(current->category);
    } else {
        // When nothing is on offer the first category is the mark itself, which matches no
        // imbuement, and the placeholder takes over.
        m_ImbuementsOfCategory = pStorage->imbuementsOfCategory(m_Categories.first());
        if (m_ImbuementsOfCategory.empty())
            m_ImbuementsOfCategory = { placeholderImbuement() };
        m_pCurrentImbuement = std::make_unique<TImbuementInformation>(m_ImbuementsOfCategory.front());
    }
    updateComboBoxes();
    rebuildQmlData();
    emit imbuingCategoriesChanged();
}

void TImbuingDialogController::disposeQmlData()
{
    // Bindings to the old objects stay valid until the event loop runs again.
    if (m_pCurrentImbuementData)
        m_pCurrentImbuementData->deleteLater();
    if (m_pExistingImbuement)
        m_pExistingImbuement->deleteLater();
    // Cleared at once, so QML asking before the deletion gets the new objects or null, not the old
    // ones.
    m_pCurrentImbuementData = nullptr;
    m_pExistingImbuement = nullptr;
}

void TImbuingDialogController::rebuildQmlData()
{
    disposeQmlData();
    const auto pStorage = imbuingStorage();
    if (m_pCurrentImbuement && pStorage) {
        const TImbuementInformation &current = *m_pCurrentImbuement;
        const auto &stock = pStorage->getAstralSourceStock();
        const auto held = [&stock](std::uint16_t objectID) {
            return std::find_if(stock.begin(), stock.end(),
                [objectID](const TAstralSourceInformation &entry) { return entry.objectID == objectID; });
        };
        // Stays false for an imbuement that is not on offer, such as the placeholder; an offered
        // one that needs no sources counts as enough, because all_of is true for an empty list.
        bool enough = false;
        if (const auto offered = pStorage->findAvailableImbuement(current.id)) {
            enough = std::all_of(offered->astralSources.begin(), offered->astralSources.end(),
                [&](const TAstralSourceInformation &required) {
                    const auto found = held(required.objectID);
                    return found != stock.end() && found->count >= required.count;
                });
        }
        QList<TQmlAstralSource *> sources;
        // Always three objects: with two sources the third is an empty one. A fourth source would
        // not be shown, though it counts for enough.
        for (int i = 0; i < ShownAstralSources; ++i) {
            if (static_cast<std::size_t>(i) >= current.astralSources.size()) {
                sources.append(new TQmlAstralSource({}, nullptr, 0, 0));
                continue;
            }
            const TAstralSourceInformation &required = current.astralSources[i];
            const auto found = held(required.objectID);
            sources.append(new TQmlAstralSource(required.name,
                m_pAppearanceInstanceFactory->createObjectInstance(required.objectID, {}, {}), required.count,
                found != stock.end() ? found->count : 0));
        }
        const bool isPlaceholder = current.name == NothingAvailable && current.category == NothingAvailable;
        m_pCurrentImbuementData = new TQmlImbuementData(current, sources, enough, isPlaceholder);
    }
    if (m_pSelectedSlotCopy) {
        const TImbuementSlotInformation &slot = *m_pSelectedSlotCopy;
        const std::int64_t duration = slot.imbuement.duration;
        // An imbuement the server gives no duration shows as used up.
        const double percentage =
            duration > 0 ? static_cast<double>(slot.remainingDuration) / static_cast<double>(duration) : 0.0;
        // 36000 of 72000 seconds left give the share 0.5 and 600 minutes for the text; the
        // division drops leftover seconds, so 59 seconds count as 0 minutes. The cost is clipped
        // before the cast, which could otherwise turn it negative.
        m_pExistingImbuement = new TQmlExistingImbuement(
            static_cast<std::int32_t>(
                std::min<std::uint32_t>(slot.clearingGoldCost, std::numeric_limits<std::int32_t>::max())),
            shared::formatDaysHoursAndMinutesShort(slot.remainingDuration / 60), percentage);
    }
}

void TImbuingDialogController::updateComboBoxes()
{
    if (!m_pCurrentImbuement || m_ImbuementsOfCategory.empty())
        return;
    // A category not in the list gets the index past the end, 3 for three categories, and a
    // missing imbuement below does the same.
    const int categoryIndex = m_Categories.contains(m_pCurrentImbuement->category)
        ? m_Categories.indexOf(m_pCurrentImbuement->category)
        : m_Categories.size();
    const auto found = std::find_if(m_ImbuementsOfCategory.begin(), m_ImbuementsOfCategory.end(),
        [this](const TImbuementInformation &imbuement) { return imbuement.id == m_pCurrentImbuement->id; });
    const int imbuementIndex = static_cast<int>(found - m_ImbuementsOfCategory.begin());
    callDialogFunction(dialogItem(), "updateImbuementComboBoxes", categoryIndex, imbuementIndex);
}

void TImbuingDialogController::requestSelectImbuementSlot(uint Slot)
{
    // Refuses everything until the buttons exist. A locked button passes, but the update below
    // then falls back to slot 0.
    if (Slot == m_SelectedSlot || Slot >= static_cast<uint>(m_ImbuementSlots.size()))
        return;
    m_SelectedSlot = static_cast<std::uint8_t>(Slot);
    // Forgotten so that an empty slot starts with the first imbuement instead of the choice made
    // for the other slot.
    m_pCurrentImbuement.reset();
    onImbuingStorageDataChanged();
    callDialogFunction(dialogItem(), "imbuementSlotSelectionChanged");
}

void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    const auto pStorage = imbuingStorage();
    if (!pStorage)
        return;
    QString category;
    // An index outside the list, such as -1, means the first category in sorted order.
    if (CategoryIndex >= 0 && CategoryIndex < m_Categories.size()) {
        category = m_Categories.at(CategoryIndex);
    } else {
        const QStringList categories = pStorage->collectImbuementCategories();
        if (categories.isEmpty())
            return;
        category = categories.first();
    }
    m_ImbuementsOfCategory = pStorage->imbuementsOfCategory(category);
    if (m_ImbuementsOfCategory.empty())
        return;
    // updateForEmptySlot takes the category from this imbuement and so shows the chosen one.
    m_pCurrentImbuement = std::make_unique<TImbuementInformation>(m_ImbuementsOfCategory.front());
    updateForEmptySlot();
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    if (!m_pGameSession || ImbuementIndex < 0 ||
        static_cast<std::size_t>(ImbuementIndex) >= m_ImbuementsOfCategory.size())
        return;
    const TImbuementInformation &chosen = m_ImbuementsOfCategory[static_cast<std::size_t>(ImbuementIndex)];
    if (m_pCurrentImbuement && chosen.id == m_pCurrentImbuement->id)
        return;
    // Copied before the update, which replaces the list that chosen refers to.
    m_pCurrentImbuement = std::make_unique<TImbuementInformation>(chosen);
    updateForEmptySlot();
    emit imbuingQmlDataChanged();
}

void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    if (!m_pCurrentImbuement)
        return;
    // Remembered until the answer, as onImbueSlotConfirmed gets no arguments.
    m_UseProtectionCharm = UseProtectionCharm;
    const TImbuementInformation &imbuement = *m_pCurrentImbuement;
    const int percent = UseProtectionCharm ? 100 : static_cast<int>(100.0 * imbuement.successRate);
    // With costs of 15000 and 10000 for protection the question names 25,000 and 100 percent,
    // without it 15,000 and the imbuement's own rate. The sum is made in 64 bits so it cannot
    // wrap.
    const std::uint64_t price =
        std::uint64_t { imbuement.goldCost } + (UseProtectionCharm ? imbuement.protectionGoldCost : 0);
    // One pass over the text, so that a name with a place marker stays as it is.
    m_pImbueConfirmation->setupMessageDialog(qtTrId("imbuing_confirm_imbuing_title"),
        qtTrId("imbuing_confirm_imbuing_text")
            .arg(imbuement.name, QString::number(percent), formatGoldAmount(price)),
        gamewindow::makeYesNoButtons());
}

void TImbuingDialogController::requestClearImbuement()
{
    if (!m_pSelectedSlotCopy || !m_pCurrentImbuement)
        return;
    m_pClearingConfirmation->setupMessageDialog(qtTrId("imbuing_confirm_clearing_title"),
        qtTrId("imbuing_confirm_clearing_text")
            .arg(formatGoldAmount(m_pSelectedSlotCopy->clearingGoldCost), m_pCurrentImbuement->name),
        gamewindow::makeYesNoButtons());
}

void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
}

void TImbuingDialogController::requestClose()
{
    closeDialog();
}

void TImbuingDialogController::onImbueSlotConfirmed()
{
    const auto pHandler = imbuingHandler();
    // Checked again, because a refresh may have changed the slots while the question was open.
    if (!pHandler || !m_pCurrentImbuement || !selectedSlotIsStored())
        return;
    protobuf::protocol::GameclientMessageApplyImbuement message;
    message.set_slot(m_SelectedSlot);
    message.set_imbuement_id(m_pCurrentImbuement->id);
    message.set_flag_3(m_UseProtectionCharm);
    emit pHandler->sendApplyImbuement(message);
}

void TImbuingDialogController::onClearSlotConfirmed()
{
    const auto pHandler = imbuingHandler();
    // A refresh that emptied the slot in the meantime has dropped the copy, so nothing is sent.
    if (!pHandler || !m_pSelectedSlotCopy || !selectedSlotIsStored())
        return;
    protobuf::protocol::GameclientMessageApplyClearingCharm message;
    message.set_slot(m_SelectedSlot);
    emit pHandler->sendApplyClearingCharm(message);
}

void TImbuingDialogController::onDisplayResultMessage(const QString &ResultMessage)
{
    // The message dialog shows plain text: nothing of the server's text becomes markup.
    m_pResultDialog->setupMessageDialog(qtTrId("info"), ResultMessage, gamewindow::makeOkButton());
}

void TImbuingDialogController::closeDialog()
{
    // An open question must not outlive the dialog, or its yes would act on a reset selection.
    for (const auto &pDialog : { m_pResultDialog, m_pImbueConfirmation, m_pClearingConfirmation })
        pDialog->closeDialog();
    callDialogFunction(dialogItem(), "aboutToBeClosed");
    // The members are emptied before the signal, so that QML reads them again as empty and lets go
    // of the old objects before they are deleted.
    const QList<QObject *> slotObjects = std::exchange(m_ImbuementSlots, {});
    TQmlImbuementData *pData = std::exchange(m_pCurrentImbuementData, nullptr);
    TQmlExistingImbuement *pExisting = std::exchange(m_pExistingImbuement, nullptr);
    emit imbuingQmlDataChanged();
    qDeleteAll(slotObjects);
    TDialogControllerBase::closeDialog();
    // Sent on any close while there is a handler, also when the server asked for it.
    if (const auto pHandler = imbuingHandler())
        emit pHandler->sendCloseImbuingDialog({});
    m_SelectedSlot = 0;
    m_pImbuedItem.reset();
    m_pCurrentImbuement.reset();
    m_pSelectedSlotCopy.reset();
    m_ImbuementsOfCategory.clear();
    // Deleted last, after the base class has closed the dialog that was bound to them.
    delete pData;
    delete pExisting;
}

} // namespace dravo::imbuing
