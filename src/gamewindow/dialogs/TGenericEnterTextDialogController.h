/*
 * Declares a reusable text prompt whose settings are kept as plain members and read by the QML
 * item through properties. Apart from intOnly these properties are CONSTANT and have no change
 * signal, so owners set them first and then call showDialogWithText. The answer comes back through
 * textEntered, or through an abort when the player cancels.
 */
#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"

#include <QString>

#include <cstdint>

namespace dravo::gamewindow {

// Asks for one line of text or a number. An empty answer counts as a cancel
// unless the owner accepts empty texts.
class TGenericEnterTextDialogController : public TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(uint maxInputLength READ maxInputLength CONSTANT)
    Q_PROPERTY(QString enteredText READ enteredText CONSTANT)
    Q_PROPERTY(bool readOnly READ readOnly CONSTANT)
    Q_PROPERTY(int dialogWidth READ dialogWidth CONSTANT)
    Q_PROPERTY(QString confirmLable READ confirmLable CONSTANT)
    Q_PROPERTY(bool intOnly READ intOnly NOTIFY changed)

public:
    TGenericEnterTextDialogController(QString caption, QString description, std::uint32_t maxInputLength,
        QQmlEngine *pEngine, QQuickItem *pDialogParentItem, QObject *pParent = nullptr);

    void createDialog() override;
    bool standsOverDialogBelow() const override { return true; }
    virtual void showDialogWithText(const QString &text);

    const QString &caption() const { return m_Caption; }
    const QString &description() const { return m_Description; }
    std::uint32_t maxInputLength() const { return m_MaxInputLength; }
    const QString &enteredText() const { return m_EnteredText; }
    bool readOnly() const { return m_ReadOnly; }
    int dialogWidth() const { return m_DialogWidth; }
    const QString &confirmLable() const { return m_ConfirmLable; }
    bool intOnly() const { return m_IntOnly; }
    // Stored for the owner alone: neither the properties nor the signals carry it, so a receiver
    // that tells requests apart has to ask for it here.
    int requestCode() const { return m_RequestCode; }

    // Read when the item is made, i.e. at the next showing.
    void setCaption(const QString &caption) { m_Caption = caption; }
    void setDescription(const QString &description) { m_Description = description; }
    void setReadOnly(bool readOnly) { m_ReadOnly = readOnly; }
    void setDialogWidth(int width) { m_DialogWidth = width; }
    void setConfirmLable(const QString &label) { m_ConfirmLable = label; }
    // Emits changed when the value differs, so an item that is already open follows it, unlike the
    // setters above.
    void setIntOnly(bool intOnly);
    void setRequestCode(int requestCode) { m_RequestCode = requestCode; }
    // Consulted when the player confirms, so it can still be changed while the dialog is open.
    void setAcceptEmptyText(bool accept) { m_AcceptEmptyText = accept; }

signals:
    void changed();
    void textEntered(QString EnteredText);

public slots:
    void onCancelClicked();
    void onOkClicked(const QString &EnteredText);
    virtual void onControllerFinished();

private:
    QString m_Caption;
    QString m_Description;
    std::uint32_t m_MaxInputLength;
    // Holds the preset while the dialog is open and the answer after a confirmation. A cancel
    // leaves the preset in place, a refused empty answer clears it.
    QString m_EnteredText;
    bool m_ReadOnly = false;
    int m_DialogWidth = -1;
    QString m_ConfirmLable;
    bool m_IntOnly = false;
    int m_RequestCode = -1;
    bool m_AcceptEmptyText = false;
};

} // namespace dravo::gamewindow
