#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QJsonDocument>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::authentication {

// Shows the notice about the latest balancing changes that ships with the
// graphics resources. A player who ticks "don't show again" does not see the
// same notice at later logins.
class TEmergencyDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showAgain READ showAgain WRITE setShowAgain NOTIFY showAgainChanged)
    Q_PROPERTY(QVariant dialogData READ dialogData NOTIFY dialogDataChanged)

public:
    // Reads the notice from the resources; without it the data is empty and its id 0.
    TEmergencyDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<config::TClientOptions> pClientOptions);

    void createDialog() override;

    bool showAgain() const { return m_ShowAgain; }
    void setShowAgain(bool showAgain);
    QVariant dialogData() const;
    std::int32_t dialogDataId() const { return m_DialogDataID; }
    void setDialogData(const QJsonDocument &data);

signals:
    void showAgainChanged();
    void dialogDataChanged();

public slots:
    void onOKClicked();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    bool m_ShowAgain = true;
    QJsonDocument m_DialogData;
    std::int32_t m_DialogDataID = 0;
};

} // namespace dravo::authentication
