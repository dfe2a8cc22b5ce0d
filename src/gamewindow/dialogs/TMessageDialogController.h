#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogButton.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace dravo::gamewindow {

// The generic dialog for errors, notices and simple questions: a caption, a
// message and a row of buttons that report what they mean. The message is
// plain text unless the owner asks for another format; an owner that does
// must escape whatever it inserts from the server or the player.
class TMessageDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(EMessageDialogTextFormat messageDialogTextFormat READ messageDialogTextFormat WRITE
            setMessageDialogTextFormat NOTIFY messageDialogTextFormatChanged)

public:
    enum EMessageDialogTextFormat : int {
        PLAIN_TEXT = 0,
        STYLED_TEXT = 1,
        RICH_TEXT = 2,
        MARKDOWN_TEXT = 3,
    };
    Q_ENUM(EMessageDialogTextFormat)

    using EButtonIdentifier = TMessageDialogButton::EMessageDialogButtonIdentifier;

    TMessageDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);
    ~TMessageDialogController() override;

    void createDialog() override;
    bool standsOverDialogBelow() const override { return true; }
    void setupMessageDialog(
        const QString &caption, const QString &message, const TMessageDialogButtons &buttons);

    EMessageDialogTextFormat messageDialogTextFormat() const { return m_MessageDialogTextFormat; }
    void setMessageDialogTextFormat(EMessageDialogTextFormat format);
    // Both are read at the next set-up.
    void setCloseOnButtonClick(bool close) { m_CloseOnButtonClick = close; }
    void setTextCentered(bool centered) { m_TextCentered = centered; }

    const QString &caption() const { return m_Caption; }
    const QString &message() const { return m_Message; }
    const std::vector<std::unique_ptr<TMessageDialogButton>> &buttons() const { return m_Buttons; }

    Q_INVOKABLE void onDialogButtonClicked(const QVariant &Identifier, bool CheckBoxIsChecked);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);

signals:
    void buttonClicked(
        dravo::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier,
        bool CheckBoxIsChecked);
    void acceptClicked(bool CheckBoxIsChecked);
    void discardClicked(bool CheckBoxIsChecked);
    void messageDialogTextFormatChanged();

private:
    void pressButtonsWithShortcut(const QKeySequence &sequence);

    std::vector<std::unique_ptr<TMessageDialogButton>> m_Buttons;
    bool m_CloseOnButtonClick = false;
    bool m_TextCentered = false;
    EMessageDialogTextFormat m_MessageDialogTextFormat = PLAIN_TEXT;
    QString m_Caption;
    QString m_Message;
};

} // namespace dravo::gamewindow
