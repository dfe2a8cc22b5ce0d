#pragma once

#include "inputhandling/view/actionbars/TAssignActionDialogControllerBase.h"

namespace dravo::input {

// A chat text for a button and whether it is sent at once.
class TAssignTextActionDialogController : public TAssignActionDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString text READ getText NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ getSendAutomatically NOTIFY changed)

public:
    TAssignTextActionDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId);

    void createDialog() override;
    void showForActionButton(TActionButtonID buttonId) override;
    virtual void setActionButton(TActionButtonID buttonId, const QString &text, bool sendAutomatically);

    virtual QString getText() const { return m_text; }
    virtual bool getSendAutomatically() const { return m_sendAutomatically; }

public slots:
    // Neither checks the text: the view offers no OK for an empty one.
    void onOkClicked(QString Text, bool SendAutomatically);
    void onApplyClicked(QString Text, bool SendAutomatically);

signals:
    void changed();
    void requestAssignText(dravo::input::TActionButtonID ButtonId, QString Text, bool SendAutomatically);

private:
    QString m_text;
    bool m_sendAutomatically = false;
};

} // namespace dravo::input
