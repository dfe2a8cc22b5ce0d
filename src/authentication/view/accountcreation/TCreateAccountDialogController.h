/*
 * Holds the form's values in members that QML reads through properties, while the player's input
 * comes back through the invokable methods. postJsonRequest carries the requests to the service
 * and passes the answer to a handler, and the reply methods below take the same reply type as that
 * handler. The worlds live twice: m_worldCatalogue keeps the list with its filter entries, and
 * m_pWorldModel serves the filtered and sorted table. Many properties share
 * accountCreationDataChanged, so one emission makes QML read that whole group again, and code that
 * changes several of them can emit once at the end.
 */
#pragma once

#include "authentication/view/accountcreation/TAccountPasswordHolder.h"
#include "authentication/view/accountcreation/TWorldSelectionSortProxyModel.h"
#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "gamewindow/dialogs/TMessageDialogController.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <set>
#include <vector>

namespace dravo::authentication {

// A forward declaration is enough because the type appears here only by reference and inside a
// function signature. Code that reads a reply's fields needs the full definition.
struct TAccountServiceReply;

// The account-creation dialog: the form of a new account and its first
// character, judged field by field by the account-creation service while the
// player types, the choice of the game world, and the request that creates
// both. On success the new credentials are handed on for the login.
class TCreateAccountDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(bool showRecaptchaV2 MEMBER m_showRecaptchaV2 NOTIFY recaptchaDataChanged)
    Q_PROPERTY(bool recaptchaDisabled MEMBER m_recaptchaDisabled NOTIFY recaptchaDataChanged)
    Q_PROPERTY(QObject *worldsModel READ worldsModel CONSTANT)
    Q_PROPERTY(QObject *tooltipContainer READ tooltipContainer CONSTANT)
    Q_PROPERTY(bool accountDataValid READ accountDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool allDataValid READ allDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool characterDataValid READ characterDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountEmail MEMBER m_accountEmail NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool eMailDataValid MEMBER m_eMailDataValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString accountPassword READ accountPassword WRITE setAccountPassword NOTIFY
            accountCreationDataChanged)
    Q_PROPERTY(QString accountPasswordRepeat READ accountPasswordRepeat WRITE setAccountPasswordRepeat NOTIFY
            accountCreationDataChanged)
    Q_PROPERTY(bool passwordValid MEMBER m_passwordValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString passwordStrength MEMBER m_passwordStrength NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QColor passwordStrengthColor MEMBER m_passwordStrengthColor NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool capsLock MEMBER m_capsLock NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        bool termsAndServicesAccepted MEMBER m_termsAndServicesAccepted NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString characterName MEMBER m_characterName NOTIFY characterNameChanged)
    Q_PROPERTY(bool characterNameValid MEMBER m_characterNameValid NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString characterNameError MEMBER m_characterNameError NOTIFY accountCreationDataChanged)
    Q_PROPERTY(bool characterSexMale MEMBER m_characterSexMale NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString recommendedWorld MEMBER m_recommendedWorld NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QJsonArray passwordCriteria MEMBER m_passwordCriteria NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorld MEMBER m_selectedWorld NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        int selectedWorldPlayersOnline MEMBER m_selectedWorldPlayersOnline NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldPvPType MEMBER m_selectedWorldPvPType NOTIFY accountCreationDataChanged)
    Q_PROPERTY(
        QString selectedWorldPvPTypeHelp MEMBER m_selectedWorldPvPTypeHelp NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldRegion MEMBER m_selectedWorldRegion NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldCreationDate MEMBER m_selectedWorldCreationDate NOTIFY
            accountCreationDataChanged)
    Q_PROPERTY(
        bool selectedWorldPremiumOnly MEMBER m_selectedWorldPremiumOnly NOTIFY accountCreationDataChanged)
    Q_PROPERTY(QString selectedWorldTransferType MEMBER m_selectedWorldTransferType NOTIFY
            accountCreationDataChanged)
    Q_PROPERTY(QStringList worldRegions READ worldRegions NOTIFY accountCreationDataChanged)
    Q_PROPERTY(int selectedWorldRegionFilterIndex MEMBER m_selectedWorldRegionFilterIndex NOTIFY
            accountCreationDataChanged)
    Q_PROPERTY(
        QVariantMap worldPvPTypesForRegion READ worldPvPTypesForRegion NOTIFY accountCreationDataChanged)
    Q_PROPERTY(int selectedWorldPvPTypeFilterIndex MEMBER m_selectedWorldPvPTypeFilterIndex NOTIFY
            accountCreationDataChanged)
    Q_PROPERTY(bool asyncOperationInProgress READ asyncOperationInProgress NOTIFY asyncOperationStatusChanged)
    Q_PROPERTY(bool asyncStartPlayingInProgress READ asyncStartPlayingInProgress NOTIFY
            asyncStartPlayingStatusChanged)
    Q_PROPERTY(QUrl recaptchaV2ContentUrl MEMBER m_recaptchaV2ContentUrl CONSTANT)
    Q_PROPERTY(QUrl recaptchaV3ContentUrl MEMBER m_recaptchaV3ContentUrl CONSTANT)

public:
    // The two reCAPTCHA addresses back CONSTANT properties, which have no change signal, so they
    // must have their final values before QML first reads them. m_pWorldModel has no default value
    // in the class and must be set here as well, since worldsModel() returns it unchecked.
    TCreateAccountDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem, QUrl serviceUrl,
        QUrl recaptchaV2ContentUrl, QUrl recaptchaV3ContentUrl);
    ~TCreateAccountDialogController() override;

    void createDialog() override;

    // Asks the service whether accounts can be made; true for an HTTP 200 answer.
    void checkIfAccountCreationEnabled(std::function<void(bool)> callback);
    // The one sender of every request; the handler runs from the event loop.
    void postJsonRequest(
        const QJsonDocument &document, std::function<void(const TAccountServiceReply &)> handler);

    // The property is CONSTANT, so QML keeps the pointer it reads first. A new world list
    // therefore has to go into the existing model through setWorlds; replacing the model object
    // would leave the table bound to the old one.
    QObject *worldsModel() const { return m_pWorldModel; }
    QObject *tooltipContainer() const;
    // The three validity checks are worked out from the form's state and have no signal of their
    // own. They notify through accountCreationDataChanged, so whatever changes one of their inputs
    // must emit that signal, or QML keeps showing the earlier result.
    bool accountDataValid() const;
    bool allDataValid() const;
    bool characterDataValid() const;
    // Password and repetition are both kept in m_passwords rather than in plain members. The
    // getters return a QString by value, so the caller holds a string of its own.
    QString accountPassword() const { return m_passwords.password(); }
    void setAccountPassword(const QString &password);
    QString accountPasswordRepeat() const { return m_passwords.repetition(); }
    void setAccountPasswordRepeat(const QString &repetition);
    // Empty until a catalogue has been read: a default TWorldCatalogue has no regions, and even
    // the "all" entry is added by readWorldCatalogue. The reference points into m_worldCatalogue,
    // so its contents change when a new catalogue is assigned.
    const QStringList &worldRegions() const { return m_worldCatalogue.regions; }
    QVariantMap worldPvPTypesForRegion() const;
    // True while at least one identifier is in the set. A set instead of a flag lets requests
    // overlap: with 3 and 4 pending, removing 3 still leaves this true, and it turns false only
    // once 4 is gone too. A change between empty and filled needs asyncOperationStatusChanged.
    bool asyncOperationInProgress() const { return !m_pendingRequestIdentifiers.empty(); }
    // A flag of its own with its own signal, so QML can tell the start of play from a field check.
    // The set of pending identifiers can't show that difference, as it only says whether something
    // is running.
    bool asyncStartPlayingInProgress() const { return m_asyncStartPlayingInProgress; }
    gamewindow::TMessageDialogController &errorDialog() { return m_errorDialog; }

    // QML calls these by name, so renaming one breaks the QML without a compile error here. They
    // differ from writing a MEMBER property: assigning accountEmail in QML only stores the text
    // and emits the signal if it changed, and updateAccountEmail is not run by it.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void updateAccountEmail(const QString &Email);
    Q_INVOKABLE void updateAccountPasswords(const QString &Password01, const QString &Password02);
    Q_INVOKABLE void suggestCharacterName();
    Q_INVOKABLE void updateCharacterName(const QString &Name);
    Q_INVOKABLE void updateWorldRegionFilter(int SelectedIndex);
    Q_INVOKABLE void updateWorldPvPTypeFilter(int SelectedIndex);
    Q_INVOKABLE void updateSelectedWorld(const QString &SelectedWorld);
    Q_INVOKABLE void resetWorldSelection();
    Q_INVOKABLE void setTermsAndServicesAccepted(bool Accepted);
    Q_INVOKABLE void startPlaying(const QString &Recaptcha2Token, const QString &Recaptcha3Token);

signals:
    void recaptchaDataChanged();
    void accountCreationDataChanged();
    void asyncOperationStatusChanged();
    void asyncStartPlayingStatusChanged();
    void accountCreated(QString EMailAddress, QString Password);
    // characterName alone uses this signal. Writing the name through its property does not emit
    // accountCreationDataChanged, so characterDataValid and characterNameError are read again only
    // when that signal is emitted as well.
    void characterNameChanged();

public slots:
    // Asks the service first; the dialog shows once the world list is in,
    // through the base's own show operation.
    void showDialog() override;
    // Follows the QObject rule for filters: returning true stops the event before it reaches the
    // watched object, and returning false lets it through.
    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

private:
    // The methods for replies match the handler signature of postJsonRequest. Since those handlers
    // run from the event loop, the form may have changed between sending a request and its reply.
    void onAccountCreationStatusReply(const TAccountServiceReply &reply);
    void applyAccountCreationStatus(const QJsonObject &status);
    void onCheckEMailReply(const TAccountServiceReply &reply);
    void onCheckPasswordReply(const TAccountServiceReply &reply);
    void onCheckCharacterNameReply(const TAccountServiceReply &reply);
    void onGenerateCharacterNameReply(const TAccountServiceReply &reply);
    void onCreateAccountReply(const TAccountServiceReply &reply);
    // Shows the network failure and gives an empty object for anything but
    // an HTTP 200 answer; the object of the body otherwise.
    bool readSuccessfulReply(const TAccountServiceReply &reply, QJsonObject &object);
    void showErrorMessage(const QString &text);
    void selectWorld(const QString &name);
    void selectWorldAndFilters(const QString &name);
    void setAsyncStartPlayingInProgress(bool inProgress);

    bool m_showRecaptchaV2 = false;
    bool m_recaptchaDisabled = false;
    // Held by value, so the reference given out by errorDialog() stays valid exactly as long as
    // this controller lives.
    gamewindow::TMessageDialogController m_errorDialog;
    TWorldCatalogue m_worldCatalogue;
    TWorldSelectionSortProxyModel *m_pWorldModel;
    QString m_accountEmail;
    TAccountPasswordHolder m_passwords;
    // Like m_characterNameValid and m_eMailDataValid, starts as false, so a field counts as
    // rejected until something has accepted it.
    bool m_passwordValid = false;
    QString m_passwordStrength;
    QColor m_passwordStrengthColor { QStringLiteral("black") };
    bool m_capsLock = false;
    bool m_termsAndServicesAccepted = false;
    QString m_characterName;
    bool m_characterNameValid = false;
    QString m_characterNameError;
    bool m_characterSexMale = true;
    QString m_recommendedWorld;
    // This name and the selectedWorld members after it describe one world and need to change
    // together. QML reads them as separate properties under one signal, so a partial update would
    // show the name of one world beside the region or PvP type of another.
    QString m_selectedWorld;
    int m_selectedWorldPlayersOnline = 0;
    QString m_selectedWorldPvPType;
    QString m_selectedWorldPvPTypeHelp;
    QString m_selectedWorldRegion;
    QString m_selectedWorldCreationDate;
    bool m_selectedWorldPremiumOnly = false;
    QString m_selectedWorldTransferType;
    std::set<int> m_pendingRequestIdentifiers;
    bool m_asyncStartPlayingInProgress = false;
    bool m_eMailDataValid = false;
    // Both filter indexes are positions in the lists of the catalogue, where "all" comes first, so
    // the default 0 means no restriction. With the regions "all", "Europe" and "South America",
    // index 1 stands for Europe. The positions follow the order of the worlds in the reply, so an
    // index is meaningful only for the catalogue it was chosen from.
    int m_selectedWorldRegionFilterIndex = 0;
    int m_selectedWorldPvPTypeFilterIndex = 0;
    QJsonArray m_passwordCriteria;
    QUrl m_serviceUrl;
    QUrl m_recaptchaV2ContentUrl;
    QUrl m_recaptchaV3ContentUrl;
};

} // namespace dravo::authentication
