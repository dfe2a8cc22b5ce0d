#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "inputhandling/actionbars/IActionBarDialogs.h"

#include <cstdint>

namespace dravo::input {

// A dialog that chooses what one action-bar button (or one hotkey of the
// options page) does. It never stores the choice: confirming emits a request
// with the button id and the content, and the owner stores the binding.
class TAssignActionDialogControllerBase : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(uint actionBarId READ getActionBarId CONSTANT)
    Q_PROPERTY(uint buttonId READ getButtonId CONSTANT)
    Q_PROPERTY(QString buttonName READ getButtonName CONSTANT)
    Q_PROPERTY(bool showActionBarTarget READ getShowActionBarTarget NOTIFY showActionBarTargetChanged)

public:
    // The options page owns its dialogs with the bar id 255.
    static constexpr std::uint8_t OptionsPageActionBarId = 255;

    TAssignActionDialogControllerBase(QQmlEngine *pEngine, QQuickItem *pParentItem, std::uint8_t actionBarId);

    // Opens for the button with the dialog's default content.
    virtual void showForActionButton(TActionButtonID buttonId) = 0;

    virtual uint getActionBarId() const { return m_actionBarId; }
    virtual uint getButtonId() const { return m_buttonId; }
    // "Bar 3, button 07" as the caption names the target.
    virtual QString getButtonName() const;
    virtual bool getShowActionBarTarget() const { return m_showActionBarTarget; }
    virtual void setShowActionBarTarget(bool show);

public slots:
    virtual void onCloseClicked();

signals:
    void showActionBarTargetChanged();

protected:
    // Shows the dialog for this button; one open for another button closes first.
    void reopenFor(TActionButtonID buttonId);

    TActionButtonID m_buttonId = 0;

private:
    std::uint8_t m_actionBarId;
    bool m_showActionBarTarget = true;
};

} // namespace dravo::input
