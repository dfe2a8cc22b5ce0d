/*
 * Shows a dialog for one VIP record and turns OK into either an edited copy of that record or an
 * abort. showEditVipDialog() keeps the record, pushes its fields into the QML item and builds one
 * entry per group, whose tick can change while the dialog is open. onOkClicked() reads the ticks
 * back from those entries and compares the result with the kept record.
 */
#include "creatures/view/vip/TEditVipDialogController.h"

#include "creatures/view/vip/TVipGroupInfo.h"

#include <QQmlEngine>

#include <algorithm>

namespace dravo::creatures {

TEditVipDialogController::TEditVipDialogController(
    QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

// Left to the base destructor this would come too late, as m_GroupInfos is destroyed before the
// base part.
TEditVipDialogController::~TEditVipDialogController()
{
    // The item goes before the entries it shows.
    destroyDialog();
}

void TEditVipDialogController::createDialog()
{
    if (!dialogItem())
        createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

// Without an item the value is dropped, so createDialog() has to come first.
void TEditVipDialogController::setItemProperty(const char *name, const QVariant &value)
{
    if (QQuickItem *pItem = dialogItem())
        pItem->setProperty(name, value);
}

// Non-owning pointers, good only until the next showEditVipDialog() or the end of the controller.
QList<QObject *> TEditVipDialogController::groupInfos() const
{
    QList<QObject *> infos;
    for (const auto &pInfo : m_GroupInfos)
        infos.append(pInfo.get());
    return infos;
}

void TEditVipDialogController::showEditVipDialog(
    const creatures::TVipData &vip, const std::map<std::uint8_t, creatures::TVipGroupData> &groups)
{
    createDialog();
    m_Vip = vip;
    setItemProperty("vipName", m_Vip.name);
    setItemProperty("vipIconID", static_cast<int>(m_Vip.iconID));
    setItemProperty("vipDescription", m_Vip.description);
    setItemProperty("vipNotify", m_Vip.notifyAtLogin);

    std::vector<std::unique_ptr<TVipGroupInfo>> infos;
    for (const auto &[groupID, group] : groups) {
        // The record holds its ids signed and the map unsigned: -56 must be cast to 200 to match
        // group 200.
        const bool selected = std::any_of(vip.groupIDs.begin(), vip.groupIDs.end(),
            [id = groupID](std::int8_t own) { return static_cast<std::uint8_t>(own) == id; });
        auto pInfo = std::make_unique<TVipGroupInfo>(groupID, group.name, selected);
        // Keeps the QML engine from deleting an entry that a unique_ptr owns.
        QQmlEngine::setObjectOwnership(pInfo.get(), QQmlEngine::CppOwnership);
        infos.push_back(std::move(pInfo));
    }
    // Built in id order, so a stable sort leaves equal names in id order.
    std::stable_sort(infos.begin(), infos.end(), [](const auto &left, const auto &right) {
        return left->groupName().toUpper() < right->groupName().toUpper();
    });
    // The earlier entries stay alive until the item no longer shows them.
    std::swap(infos, m_GroupInfos);
    setItemProperty("vipGroupInfos", QVariant::fromValue(groupInfos()));
    // Deleted from the event loop, once the code now running has returned.
    for (auto &pOld : infos)
        pOld.release()->deleteLater();
    showDialog();
}

void TEditVipDialogController::onOkClicked(int VipIconId, QString Description, bool Notify)
{
    closeDialog();
    std::vector<std::int8_t> groupIDs;
    for (const auto &pInfo : m_GroupInfos) {
        if (pInfo->isSelected())
            groupIDs.push_back(static_cast<std::int8_t>(pInfo->groupID()));
    }
    const auto iconID = static_cast<std::uint8_t>(VipIconId);
    if (iconID == m_Vip.iconID && Description == m_Vip.description && Notify == m_Vip.notifyAtLogin &&
        groupIDs == m_Vip.groupIDs) {
        emit abort();
        return;
    }
    // Starting from the stored record keeps the fields the dialog does not edit, such as
    // characterID and state.
    creatures::TVipData edited = m_Vip;
    edited.description = Description;
    edited.iconID = iconID;
    edited.notifyAtLogin = Notify;
    edited.groupIDs = std::move(groupIDs);
    emit vipDataUpdated(edited);
}

void TEditVipDialogController::onCancelClicked()
{
    closeDialog();
    emit abort();
}

void TEditVipDialogController::onControllerFinished()
{
    destroyDialog();
}

} // namespace dravo::creatures
