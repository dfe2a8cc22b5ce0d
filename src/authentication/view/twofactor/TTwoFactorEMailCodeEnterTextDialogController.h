#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QString>

namespace dravo::authentication {

// Asks for the login code the login service sent by e-mail, and offers to
// send a new one. The values are pushed into the QML item, which has no
// bindings back to the controller.
class TTwoFactorEMailCodeEnterTextDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT

public:
    TTwoFactorEMailCodeEnterTextDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        QString caption, QString description, QString buttonDescription);

    void createDialog() override;
    virtual void showWithText(const QString &text);
    virtual void finishDialog();

    QString enteredText() const { return m_enteredText; }
    QString additionalInfo() const { return m_additionalInfo; }
    bool additionalInfoTextVisible() const { return m_additionalInfoTextVisible; }
    bool buttonVisible() const { return m_buttonVisible; }

    void setAdditionalInfo(const QString &additionalInfo);
    void setAdditionalInfoTextVisible(bool visible);
    void setButtonVisible(bool visible);

signals:
    void textEntered(QString EnteredText);
    void buttonClicked();

public slots:
    void onCancelClicked();
    void onOkClicked(const QString &text);
    void onButtonClicked();
    void onControllerFinished();

private:
    void pushToItem(const char *name, const QVariant &value);

    QString m_caption;
    QString m_description;
    QString m_buttonDescription;
    QString m_additionalInfo;
    bool m_buttonVisible = false;
    int m_maxInputLength = 6;
    QString m_enteredText;
    bool m_intOnly = false;
    bool m_additionalInfoTextVisible = false;
};

} // namespace dravo::authentication
