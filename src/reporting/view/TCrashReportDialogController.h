#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QVariantMap>

#include <memory>

namespace shared {
struct TCrashReportData;
}

namespace dravo::reporting {

// Offers the report of a crash of an earlier run: shows what it says and
// asks for the player's comment and how much to send.
class TCrashReportDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QVariantMap annotations READ annotations NOTIFY annotationsChanged)

public:
    TCrashReportDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem);
    ~TCrashReportDialogController() override;

    using gamewindow::TDialogControllerBase::showDialog;
    void createDialog() override;
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData);

    QVariantMap annotations() const;

    Q_INVOKABLE void sendReport(const QString &PlayerComment, bool FullReport);
    Q_INVOKABLE void discardReport();

signals:
    void requestSendCrashReport(bool SendFullReport);
    void annotationsChanged();

private:
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
};

} // namespace dravo::reporting
