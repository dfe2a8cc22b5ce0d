/*
 * Holds the three fixed texts of a yes-or-no dialog and declares the slots and signals that carry
 * its answer. The text properties are CONSTANT, so a QML binding does not follow a later change to
 * them. A yes travels with the state of the check box, while a no is reported without it.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QString>

namespace dravo::gamewindow {

// A yes-or-no question with a "do not ask again" check box. The owner keeps
// the player's choice; this dialog only reports it.
class TGenericConfirmWithDontShowAgainDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString captionText READ captionText CONSTANT)
    Q_PROPERTY(QString contentText READ contentText CONSTANT)
    Q_PROPERTY(QString dontShowAgainText READ dontShowAgainText CONSTANT)
    Q_PROPERTY(bool showThisDialogAgain READ showThisDialogAgain CONSTANT)

public:
    TGenericConfirmWithDontShowAgainDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        QString captionText, QString contentText, QString dontShowAgainText);

    void createDialog() override;
    bool standsOverDialogBelow() const override { return true; }

    const QString &captionText() const { return m_CaptionText; }
    const QString &contentText() const { return m_ContentText; }
    const QString &dontShowAgainText() const { return m_DontShowAgainText; }
    bool showThisDialogAgain() const { return m_ShowThisDialogAgain; }

signals:
    void yesClicked(bool ShowDialogAgain);
    void noClicked();

public slots:
    void showDialog() override;
    void onYesClicked(bool ShowDialogAgain);
    void onNoClicked();

private:
    QString m_CaptionText;
    QString m_ContentText;
    QString m_DontShowAgainText;
    // Counted in the positive sense: true means the question may come again, the opposite of what
    // m_DontShowAgainText offers to tick.
    bool m_ShowThisDialogAgain = true;
};

} // namespace dravo::gamewindow
