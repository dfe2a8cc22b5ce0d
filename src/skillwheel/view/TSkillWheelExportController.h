/*
 * Declares the export part of the wheel page, which only reads the page's data and reports its
 * result through publishGameAction.
 */
#pragma once

#include "gamewindow/dialogs/TMessageDialogButton.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace dravo::gamewindow {
class TMessageDialogController;
}

namespace dravo::input {
class IGameAction;
}

namespace skillwheel {

class TSkillWheelPageData;

// The wheel page's export: the choice between the wheel's code and the
// planner's address, either copied to the clipboard.
class TSkillWheelExportController : public QObject {
    Q_OBJECT

public:
    TSkillWheelExportController(QString plannerUrlPrefix, const TSkillWheelPageData &data,
        QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);
    // Defined in the source file, where the message dialog's class is complete, as unique_ptr
    // requires.
    ~TSkillWheelExportController() override;

    // Exposed so that the page and the dialog can close it; ownership stays here.
    dravo::gamewindow::TMessageDialogController *exportDialog() const { return m_pExportDialog.get(); }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    void requestExportPresetClicked();
    void requestCopyExportCodeToClipboard();
    void requestCopyExportCodeOrUrlToClipboardClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);

private:
    void publishClipboardText(const QString &text);

    // Put directly before the export code, so it must already end in whatever separates the two.
    const QString m_PlannerUrlPrefix;
    // A reference, not a copy: the page data must outlive this object.
    const TSkillWheelPageData &m_Data;
    std::unique_ptr<dravo::gamewindow::TMessageDialogController> m_pExportDialog;
};

} // namespace skillwheel
