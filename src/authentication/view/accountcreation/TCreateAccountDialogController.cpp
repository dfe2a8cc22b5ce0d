/*
 * Runs the account-creation dialog: asks the service for its status and worlds, has the e-mail
 * address, password and character name checked, and sends the finished form. showDialog starts the
 * path; a good status reply fills the world list and then opens the dialog. Requests go through
 * postJsonRequest, which counts each as pending until its answer is in, and startPlaying does
 * nothing while one is pending. Answers may come late or out of order, so the check handlers
 * compare the value echoed in a reply with the current one. cancel wipes the credentials and
 * closes the dialog.
 */
#include "authentication/view/accountcreation/TCreateAccountDialogController.h"

#include "authentication/view/accountcreation/AccountCreationService.h"
#include "shared/network/ServiceUrlPolicy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

#include <array>
#include <exception>

namespace dravo::authentication {
namespace {

// Numbers the requests of every dialog of the process.
int nextRequestIdentifier = 0;

// The service's error code after which the player may correct the form and try again.
constexpr int CorrectableCreationError = 2;

// These keys both look up the requirements in the reply and label the resulting criteria, which
// keep this order.
constexpr std::array<const char *, 5> PasswordCriterionKeys { "PasswordLength", "InvalidCharacters",
    "HasLowerCase", "HasUpperCase", "HasNumber" };

QJsonArray passwordCriteria(const QJsonObject &requirements)
{
    QJsonArray criteria;
    for (const char *key : PasswordCriterionKeys) {
        const QString name = QString::fromLatin1(key);
        // A requirement missing from the reply counts as not met, so the list has the same length
        // for every reply.
        criteria.append(QJsonObject { { QStringLiteral("criterionKey"), name },
            { QStringLiteral("criterionMet"), requirements.value(name).toBool() } });
    }
    return criteria;
}

// A challenge page runs script with a channel into this controller: it is
// shown only from the same kind of address the service itself is asked at.
QUrl challengePageUrl(QUrl url)
{
    // An empty address passes unchanged and without a warning.
    if (url.isEmpty() || ::shared::isAcceptableServiceUrl(url))
        return url;
    qWarning().noquote() << "The account-creation challenge page" << url.toDisplayString()
                         << "is not https: it is not shown";
    return QUrl();
}

} // namespace

// The filter sits on the application object, so it sees the events of all objects in the main
// thread, not just those of the dialog.
TCreateAccountDialogController::TCreateAccountDialogController(QQmlEngine *pEngine, QQuickItem *pParentItem,
    QUrl serviceUrl, QUrl recaptchaV2ContentUrl, QUrl recaptchaV3ContentUrl)
    : gamewindow::TDialogControllerBase(pEngine, pParentItem)
    , m_errorDialog(pEngine, pParentItem)
    , m_pWorldModel(new TWorldSelectionSortProxyModel)
    , m_serviceUrl(std::move(serviceUrl))
    , m_recaptchaV2ContentUrl(challengePageUrl(std::move(recaptchaV2ContentUrl)))
    , m_recaptchaV3ContentUrl(challengePageUrl(std::move(recaptchaV3ContentUrl)))
{
    // Any key release ends the caps-lock warning.
    QCoreApplication::instance()->installEventFilter(this);
}

TCreateAccountDialogController::~TCreateAccountDialogController()
{
    // The application object may already be gone at shutdown.
    if (QCoreApplication *pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(this);
    // The model was made without a parent, so nothing else in this class frees it.
    delete m_pWorldModel;
}

void TCreateAccountDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/CreateAccountDialog.qml")));
}

QObject *TCreateAccountDialogController::tooltipContainer() const
{
    // Null until the dialog item exists and is placed in a window.
    QQuickItem *pItem = dialogItem();
    return pItem != nullptr && pItem->window() != nullptr ? pItem->window()->contentItem() : nullptr;
}

bool TCreateAccountDialogController::accountDataValid() const
{
    // The first two flags come from answers of the service, the other two conditions are judged
    // here. Two empty passwords match as well, so the comparison alone does not show that one was
    // typed.
    return m_eMailDataValid && m_passwordValid && m_passwords.repetitionMatches() &&
        m_termsAndServicesAccepted;
}

bool TCreateAccountDialogController::allDataValid() const
{
    return accountDataValid() && characterDataValid();
}

bool TCreateAccountDialogController::characterDataValid() const
{
    // The selected world is emptied again when a filter hides it, which makes this false.
    return m_characterNameValid && !m_selectedWorld.isEmpty();
}

// Only stores the text and signals the change; the check by the service is started by
// updateAccountPasswords.
void TCreateAccountDialogController::setAccountPassword(const QString &password)
{
    if (m_passwords.passwordIs(password))
        return;
    m_passwords.setPassword(password);
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::setAccountPasswordRepeat(const QString &repetition)
{
    if (m_passwords.repetition() == repetition)
        return;
    m_passwords.setRepetition(repetition);
    emit accountCreationDataChanged();
}

QVariantMap TCreateAccountDialogController::worldPvPTypesForRegion() const
{
    QVariantMap types;
    for (auto region = m_worldCatalogue.pvpTypesByRegion.cbegin();
         region != m_worldCatalogue.pvpTypesByRegion.cend(); ++region)
        types.insert(region.key(), QVariant(region.value()));
    return types;
}

// Looks at the HTTP status alone; an error code in the body is not read here, unlike in
// onAccountCreationStatusReply. The callback is not called if this controller is destroyed before
// the answer comes.
void TCreateAccountDialogController::checkIfAccountCreationEnabled(std::function<void(bool)> callback)
{
    postJsonRequest(
        accountCreationStatusRequest(), [callback = std::move(callback)](const TAccountServiceReply &reply) {
            callback(reply.httpStatus == 200);
        });
}

void TCreateAccountDialogController::postJsonRequest(
    const QJsonDocument &document, std::function<void(const TAccountServiceReply &)> handler)
{
    const int identifier = nextRequestIdentifier++;
    // Entered before the request is posted, so that a second startPlaying call right after the
    // first already finds it pending.
    m_pendingRequestIdentifiers.insert(identifier);
    emit asyncOperationStatusChanged();
    postAccountServiceRequest(m_serviceUrl, document,
        [pThis = QPointer<TCreateAccountDialogController>(this), identifier, handler = std::move(handler)](
            const TAccountServiceReply &reply) {
            // The handlers capture a bare `this`. The QPointer turns null when the dialog is
            // destroyed during a request, and this test keeps them from running on a dead object.
            if (!pThis)
                return;
            // Removed before the handler runs and for failed answers too; otherwise one failure
            // would leave startPlaying blocked for good.
            pThis->m_pendingRequestIdentifiers.erase(identifier);
            emit pThis->asyncOperationStatusChanged();
            // A reply the dialog cannot take is dropped here, not in the event loop.
            try {
                handler(reply);
            } catch (const std::exception &error) {
                qWarning().noquote() << "An account-creation reply was not handled:" << error.what();
            }
        });
}

// Shows the error itself when the request failed and leaves `object` as it was. True means only
// that the status was 200: the object may be empty or carry an error code, which is for the caller
// to test.
bool TCreateAccountDialogController::readSuccessfulReply(
    const TAccountServiceReply &reply, QJsonObject &object)
{
    if (reply.httpStatus != 200) {
        showErrorMessage(reply.errorString);
        return false;
    }
    object = accountServiceReplyObject(reply.body);
    return true;
}

void TCreateAccountDialogController::showErrorMessage(const QString &text)
{
    // The service's texts are shown as they are, never read as markup.
    m_errorDialog.setCloseOnButtonClick(true);
    m_errorDialog.setMessageDialogTextFormat(gamewindow::TMessageDialogController::PLAIN_TEXT);
    m_errorDialog.setupMessageDialog(qtTrId("error"), text, gamewindow::makeOkButton());
}

void TCreateAccountDialogController::showDialog()
{
    // Calls the base method and not cancel, so the entered values stay in the members. The dialog
    // comes up only once the status reply is in.
    gamewindow::TDialogControllerBase::closeDialog();
    postJsonRequest(accountCreationStatusRequest(),
        [this](const TAccountServiceReply &reply) { onAccountCreationStatusReply(reply); });
}

void TCreateAccountDialogController::onAccountCreationStatusReply(const TAccountServiceReply &reply)
{
    // A failed request shows a fixed text, whereas an error code in a good reply shows the
    // service's own message.
    if (reply.httpStatus != 200) {
        showErrorMessage(qtTrId("create_account_dialog_error_account_creation_disabled"));
        return;
    }
    const QJsonObject status = accountServiceReplyObject(reply.body);
    if (!replyHasNoError(status)) {
        showErrorMessage(replyErrorMessage(status));
        return;
    }
    try {
        applyAccountCreationStatus(status);
    } catch (const std::exception &error) {
        // The exception may come after the dialog item was made, so that is closed before the
        // error is shown.
        gamewindow::TDialogControllerBase::closeDialog();
        qDebug().noquote() << "Failed to show Account Creation Dialog: " << error.what();
        showErrorMessage(qtTrId("create_account_dialog_error_account_creation_disabled"));
    }
}

// The order matters: the catalogue comes first because selecting a world searches it, and the
// dialog is created last so that its first bindings already read the new worlds and selection.
void TCreateAccountDialogController::applyAccountCreationStatus(const QJsonObject &status)
{
    m_worldCatalogue = readWorldCatalogue(status.value(QLatin1String("Worlds")).toArray());
    // Stays 0 if the recommended world is not in the list, as selectWorldAndFilters then changes
    // nothing.
    m_selectedWorldRegionFilterIndex = 0;
    m_pWorldModel->setWorlds(m_worldCatalogue.worlds);
    const bool recaptchaDisabled = status.value(QLatin1String("IsCaptchaDeactivated")).toBool();
    if (recaptchaDisabled != m_recaptchaDisabled) {
        m_recaptchaDisabled = recaptchaDisabled;
        emit recaptchaDataChanged();
    }
    m_recommendedWorld = status.value(QLatin1String("RecommendedWorld")).toString();
    selectWorldAndFilters(m_recommendedWorld);
    suggestCharacterName();
    createDialog();
    gamewindow::TDialogControllerBase::showDialog();
}

// An empty address is judged here without a request. For another one the previous verdict stands
// until the answer is in, and the pending request keeps startPlaying from sending the form
// meanwhile.
void TCreateAccountDialogController::updateAccountEmail(const QString &Email)
{
    m_accountEmail = Email;
    if (Email.isEmpty()) {
        m_eMailDataValid = false;
        emit accountCreationDataChanged();
        return;
    }
    postJsonRequest(
        checkEMailRequest(Email), [this](const TAccountServiceReply &reply) { onCheckEMailReply(reply); });
}

// An error code only makes the address invalid; no message is shown for it, unlike in the password
// check.
void TCreateAccountDialogController::onCheckEMailReply(const TAccountServiceReply &reply)
{
    QJsonObject object;
    if (!readSuccessfulReply(reply, object))
        return;
    // An answer about an address the player has typed on from is no answer.
    m_eMailDataValid = replyHasNoError(object) && object.value(QLatin1String("IsValid")).toBool() &&
        object.value(QLatin1String("EMail")).toString() == m_accountEmail;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateAccountPasswords(
    const QString &Password01, const QString &Password02)
{
    // Stored before the request goes out, because the reply is compared with the password held
    // here.
    m_passwords.setPassword(Password01);
    m_passwords.setRepetition(Password02);
    if (Password01.isEmpty()) {
        m_passwordValid = false;
        m_passwordStrength.clear();
        emit accountCreationDataChanged();
        return;
    }
    // Only the first password is judged; the repetition never leaves the client.
    postJsonRequest(checkPasswordRequest(Password01),
        [this](const TAccountServiceReply &reply) { onCheckPasswordReply(reply); });
}

void TCreateAccountDialogController::onCheckPasswordReply(const TAccountServiceReply &reply)
{
    QJsonObject object;
    if (!readSuccessfulReply(reply, object))
        return;
    // Tested before the echoed password, so an error is shown even if the password has changed
    // since.
    if (!replyHasNoError(object)) {
        showErrorMessage(replyErrorMessage(object));
        return;
    }
    // If "abc" was sent and updateAccountPasswords then got "abcd", the answer for "abc" differs
    // from the held password and is dropped; "abcd" gets its verdict from its own request.
    if (!m_passwords.passwordIs(object.value(QLatin1String("Password1")).toString()))
        return;
    m_passwordValid = object.value(QLatin1String("PasswordValid")).toBool();
    const int strength = readAccountServiceInteger(object.value(QLatin1String("PasswordStrength")));
    // Strength 3 looks up the text "create_account_dialog_password_strength_3"; a missing or
    // fractional strength was read as 0 and looks up the one ending in 0. The temporary byte array
    // lives until the whole expression is done, so the pointer holds during the lookup.
    m_passwordStrength = qtTrId(
        QStringLiteral("create_account_dialog_password_strength_%1").arg(strength).toLatin1().constData());
    // A colour text that QColor cannot read gives an invalid colour, not an error.
    m_passwordStrengthColor = QColor(object.value(QLatin1String("PasswordStrengthColor")).toString());
    m_passwordCriteria = passwordCriteria(object.value(QLatin1String("PasswordRequirements")).toObject());
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateCharacterName(const QString &Name)
{
    m_characterName = Name;
    // An empty name is not sent; it is invalid at once, and the message about the previous name
    // goes away.
    if (Name.isEmpty()) {
        m_characterNameError.clear();
        m_characterNameValid = false;
        emit accountCreationDataChanged();
        return;
    }
    postJsonRequest(checkCharacterNameRequest(Name),
        [this](const TAccountServiceReply &reply) { onCheckCharacterNameReply(reply); });
}

void TCreateAccountDialogController::onCheckCharacterNameReply(const TAccountServiceReply &reply)
{
    QJsonObject object;
    if (!readSuccessfulReply(reply, object))
        return;
    // The echo is compared first here. An error in a reply that does not repeat the current name
    // is shown in the error dialog, while one that does repeat it goes into m_characterNameError
    // below. Without an error, a reply about another name is dropped.
    if (object.value(QLatin1String("CharacterName")).toString() != m_characterName) {
        if (!replyHasNoError(object))
            showErrorMessage(replyErrorMessage(object));
        return;
    }
    m_characterNameValid = object.value(QLatin1String("IsAvailable")).toBool();
    m_characterNameError = replyErrorMessage(object);
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::suggestCharacterName()
{
    postJsonRequest(generateCharacterNameRequest(),
        [this](const TAccountServiceReply &reply) { onGenerateCharacterNameReply(reply); });
}

void TCreateAccountDialogController::onGenerateCharacterNameReply(const TAccountServiceReply &reply)
{
    QJsonObject object;
    if (!readSuccessfulReply(reply, object))
        return;
    if (!replyHasNoError(object)) {
        showErrorMessage(replyErrorMessage(object));
        return;
    }
    m_characterName = object.value(QLatin1String("GeneratedName")).toString();
    // A slot may react by calling updateCharacterName; the error and the flag are set after this
    // signal and so overrule what it did to them.
    emit characterNameChanged();
    // The text is taken from "Error" here, not from "errorMessage" as in the name check.
    m_characterNameError = object.value(QLatin1String("Error")).toString();
    // The service made the name, so it needs no check of its own.
    m_characterNameValid = true;
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::startPlaying(
    const QString &Recaptcha2Token, const QString &Recaptcha3Token)
{
    // Waits for open checks, whose verdicts may still change, and also stops a double click: the
    // first creation request is itself pending.
    if (!m_pendingRequestIdentifiers.empty())
        return;
    // The log tells only whether a token was given, not the token.
    const auto given = [](const QString &token) {
        return token.isEmpty() ? QStringLiteral("false") : QStringLiteral("true");
    };
    qDebug().noquote() << QStringLiteral("Start playing( V2:%1, V3:%2 )")
                              .arg(given(Recaptcha2Token), given(Recaptcha3Token));
    TCreateAccountRequestData data;
    data.recaptcha2Token = Recaptcha2Token;
    data.recaptcha3Token = Recaptcha3Token;
    data.eMailAddress = m_accountEmail;
    data.password = m_passwords.password();
    data.characterName = m_characterName;
    data.characterSexMale = m_characterSexMale;
    data.selectedWorld = m_selectedWorld;
    // Reset at the start of onCreateAccountReply, whether the creation worked or not.
    setAsyncStartPlayingInProgress(true);
    postJsonRequest(createAccountAndCharacterRequest(data),
        [this](const TAccountServiceReply &reply) { onCreateAccountReply(reply); });
}

// A reply ends in one of four ways: success closes the form, a wanted challenge keeps it open, a
// reply without an error code changes nothing more, and an error is shown and may close the form.
void TCreateAccountDialogController::onCreateAccountReply(const TAccountServiceReply &reply)
{
    setAsyncStartPlayingInProgress(false);
    QJsonObject object;
    if (!readSuccessfulReply(reply, object))
        return;
    if (object.value(QLatin1String("Success")).toBool()) {
        // The login takes the credentials before the form forgets them.
        emit accountCreated(m_accountEmail, m_passwords.password());
        // password() handed the slots a copy of its own, so wiping the holder leaves theirs
        // intact.
        cancel();
        return;
    }
    // A wanted challenge is not treated as an error: the form keeps its values, and a later
    // startPlaying call can bring the token.
    const bool recaptchaRequested = object.value(QLatin1String("IsRecaptcha2Requested")).toBool();
    if (recaptchaRequested != m_showRecaptchaV2) {
        m_showRecaptchaV2 = recaptchaRequested;
        emit recaptchaDataChanged();
    }
    if (recaptchaRequested) {
        emit accountCreationDataChanged();
        return;
    }
    if (replyHasNoError(object))
        return;
    // The error has a dialog controller of its own, so it is not what cancel closes below.
    showErrorMessage(replyErrorMessage(object));
    // Code 2 leaves the form as it is for another try; code 3, for instance, wipes and closes it.
    if (readAccountServiceInteger(object.value(QLatin1String("errorCode"))) != CorrectableCreationError)
        cancel();
}

void TCreateAccountDialogController::setAsyncStartPlayingInProgress(bool inProgress)
{
    if (inProgress == m_asyncStartPlayingInProgress)
        return;
    m_asyncStartPlayingInProgress = inProgress;
    emit asyncStartPlayingStatusChanged();
}

// Requests under way are not stopped, and their handlers still run. A late answer about the e-mail
// address or password then no longer matches the emptied field. The character name and the
// selected world are kept.
void TCreateAccountDialogController::cancel()
{
    m_accountEmail.clear();
    m_passwords.wipe();
    m_passwordStrength.clear();
    m_eMailDataValid = false;
    m_passwordValid = false;
    m_termsAndServicesAccepted = false;
    m_showRecaptchaV2 = false;
    m_characterSexMale = true;
    m_pWorldModel->setWorlds({});
    m_asyncStartPlayingInProgress = false;
    gamewindow::TDialogControllerBase::closeDialog();
}

void TCreateAccountDialogController::setTermsAndServicesAccepted(bool Accepted)
{
    m_termsAndServicesAccepted = Accepted;
    emit accountCreationDataChanged();
}

// Only watches: the base method returns false, so the event goes on to its receiver. Returning
// true would swallow key releases for the whole application.
bool TCreateAccountDialogController::eventFilter(QObject *pObject, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::KeyRelease && m_capsLock) {
        m_capsLock = false;
        emit accountCreationDataChanged();
    }
    return QObject::eventFilter(pObject, pEvent);
}

// Emits no signal, which is left to the callers. An unknown name empties only m_selectedWorld; the
// other members keep the values of the last world, so whether one is selected is told by the name
// alone.
void TCreateAccountDialogController::selectWorld(const QString &name)
{
    const WorldData *pWorld = findWorld(m_worldCatalogue.worlds, name);
    if (pWorld == nullptr) {
        m_selectedWorld.clear();
        return;
    }
    m_selectedWorld = pWorld->name;
    m_selectedWorldPlayersOnline = pWorld->playersOnline;
    m_selectedWorldPvPType = pWorld->pvpType;
    m_selectedWorldPvPTypeHelp = pvpTypeHelpText(pWorld->pvpType);
    m_selectedWorldRegion = pWorld->region;
    m_selectedWorldCreationDate = pWorld->creationDate;
    m_selectedWorldPremiumOnly = pWorld->premiumOnly;
    m_selectedWorldTransferType = pWorld->transferType;
}

// An unknown name changes nothing here, whereas selectWorld would drop the selection.
void TCreateAccountDialogController::selectWorldAndFilters(const QString &name)
{
    const WorldData *pWorld = findWorld(m_worldCatalogue.worlds, name);
    if (pWorld == nullptr)
        return;
    m_pWorldModel->setWorldRegionFilter(pWorld->region);
    // Set before the type index, which is a position in this region's own list. With regions A, B,
    // C and a world in B this gives 1; if B lists the types x, y and the world has y, the type
    // index is 1 too.
    m_selectedWorldRegionFilterIndex = m_worldCatalogue.regions.indexOf(pWorld->region);
    m_pWorldModel->setWorldPvPTypeFilter(pWorld->pvpType);
    // value() accepts an index of -1 and gives an empty list in the end, so the type index becomes
    // -1 as well.
    m_selectedWorldPvPTypeFilterIndex =
        m_worldCatalogue.pvpTypesByRegion
            .value(m_worldCatalogue.regions.value(m_selectedWorldRegionFilterIndex))
            .indexOf(pWorld->pvpType);
    selectWorld(name);
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateWorldRegionFilter(int SelectedIndex)
{
    const QStringList &regions = m_worldCatalogue.regions;
    // Choosing the current entry again leaves the filter and the selection alone and sends no
    // signal.
    if (SelectedIndex < 0 || SelectedIndex >= regions.size() ||
        SelectedIndex == m_selectedWorldRegionFilterIndex)
        return;
    m_selectedWorldRegionFilterIndex = SelectedIndex;
    const QString region = regions.at(SelectedIndex);
    // This entry stands for no filter, and as it hides no world by region, the selection stays.
    if (region == AllWorldsFilterEntry) {
        m_pWorldModel->setWorldRegionFilter(QString());
    } else {
        m_pWorldModel->setWorldRegionFilter(region);
        // A selected world that the filter hides is no longer selected.
        const WorldData *pSelected = findWorld(m_worldCatalogue.worlds, m_selectedWorld);
        if (pSelected != nullptr && pSelected->region != region)
            m_selectedWorld.clear();
    }
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateWorldPvPTypeFilter(int SelectedIndex)
{
    const QStringList &regions = m_worldCatalogue.regions;
    if (m_selectedWorldRegionFilterIndex >= 0 && m_selectedWorldRegionFilterIndex < regions.size()) {
        // The index counts within the types of the chosen region. For a region without a list,
        // operator[] adds an empty one, and no index fits it.
        const QStringList &types =
            m_worldCatalogue.pvpTypesByRegion[regions.at(m_selectedWorldRegionFilterIndex)];
        if (SelectedIndex >= 0 && SelectedIndex < types.size()) {
            if (SelectedIndex == m_selectedWorldPvPTypeFilterIndex)
                return;
            m_selectedWorldPvPTypeFilterIndex = SelectedIndex;
            const QString type = types.at(SelectedIndex);
            if (type == AllWorldsFilterEntry) {
                m_pWorldModel->setWorldPvPTypeFilter(QString());
            } else {
                m_pWorldModel->setWorldPvPTypeFilter(type);
                const WorldData *pSelected = findWorld(m_worldCatalogue.worlds, m_selectedWorld);
                // The selection is dropped only if its world has another type than the one chosen.
                if (pSelected != nullptr && pSelected->pvpType != type)
                    m_selectedWorld.clear();
            }
        }
    }
    // Also sent for an index out of range, unlike in updateWorldRegionFilter.
    emit accountCreationDataChanged();
}

void TCreateAccountDialogController::updateSelectedWorld(const QString &SelectedWorld)
{
    if (SelectedWorld == m_selectedWorld)
        return;
    // A name that is not in the catalogue ends with no world selected.
    selectWorld(SelectedWorld);
    emit accountCreationDataChanged();
}

// Brings back the filters and the world set when the dialog opened; without a listed recommended
// world, the player's choice stays.
void TCreateAccountDialogController::resetWorldSelection()
{
    selectWorldAndFilters(m_recommendedWorld);
}

} // namespace dravo::authentication
