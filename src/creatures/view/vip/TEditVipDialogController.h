#pragma once

#include "creatures/vip/TVipData.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace dravo::creatures {

class TVipGroupInfo;

// Edits what the client keeps about one VIP: icon, description, notification
// and groups. OK hands back the whole edited record, and only when something
// changed.
class TEditVipDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT

public:
    static constexpr const char *QmlFile = "qrc:/qml/EditVipDialog.qml";

    TEditVipDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TEditVipDialogController() override;

    void createDialog() override;
    virtual void showEditVipDialog(
        const creatures::TVipData &vip, const std::map<std::uint8_t, creatures::TVipGroupData> &groups);

    // The entries in display order: by upper-cased name, equal names by id.
    QList<QObject *> groupInfos() const;

signals:
    void vipDataUpdated(dravo::creatures::TVipData VipData);

public slots:
    void onCancelClicked();
    void onOkClicked(int VipIconId, QString Description, bool Notify);
    virtual void onControllerFinished();

private:
    void setItemProperty(const char *name, const QVariant &value);

    creatures::TVipData m_Vip;
    std::vector<std::unique_ptr<TVipGroupInfo>> m_GroupInfos;
};

} // namespace dravo::creatures
