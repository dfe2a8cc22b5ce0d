/*
 * Backs the about box with its texts and carries out its buttons. Opening it discards the old
 * dialog item and builds a new one. The website button only sends out a game action, while the
 * licences button reads the texts through the writer and then shows them in a second dialog owned
 * by this controller.
 */
#include "client/about/TAboutDialogController.h"

#include "game/view/edittext/TEditTextController.h"
#include "game/view/edittext/TEditTextUIData.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "shared/crashhandler/TCrashHandler.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QUrl>
#include <QtDebug>

#include <utility>

namespace dravo::client {

namespace {

// Opens the product's web page (the website handler knows its address).

} // namespace

// A missing writer is replaced by an own one, so m_pWriter can be used unchecked later, whereas
// the file system helper may stay null. Version "1.2" with build "34" becomes "1.2.34"; with an
// empty build it stays "1.2".
TAboutDialogController::TAboutDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
    std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, const QString &clientVersion,
    const QString &buildIdentifier, std::shared_ptr<::shared::TPlayerFileWriter> pWriter)
    : gamewindow::TDialogControllerBase(pEngine, pDialogParentItem)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pWriter(pWriter ? std::move(pWriter) : std::make_shared<::shared::TPlayerFileWriter>())
    , m_pEditTextController(std::make_unique<game::TEditTextController>(pEngine, pDialogParentItem))
    , m_Version(buildIdentifier.isEmpty() ? clientVersion : clientVersion + u'.' + buildIdentifier)
{
}

// Defined here because the unique_ptr needs the complete TEditTextController to delete it, and the
// header only declares that class.
TAboutDialogController::~TAboutDialogController() = default;

void TAboutDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/AboutDialog.qml")));
}

void TAboutDialogController::showDialog()
{
    closeDialog();
    createDialog();
    // The base class has to be named, or this function would call itself.
    gamewindow::TDialogControllerBase::showDialog();
}

QString TAboutDialogController::clientType() const
{
    // Without a loaded translation qtTrId returns the id itself, which would then show in the box.
    return qtTrId("aboutdialog_clientype_regular");
}

QString TAboutDialogController::operatingSystemNameOfKind(int kind)
{
    switch (kind) {
    case 1:
        return qtTrId("aboutdialog_windows");
    case 2:
        return qtTrId("aboutdialog_macosx");
    case 3:
        return qtTrId("aboutdialog_linux");
    default:
        return {};
    }
}

QString TAboutDialogController::operatingSystemName() const
{
    return operatingSystemNameOfKind(::shared::operatingSystemName());
}

QString TAboutDialogController::copyrightPeriod() const
{
    return QStringLiteral("%1-%2").arg(FirstCopyrightYear).arg(LastCopyrightYear);
}

void TAboutDialogController::requestClose()
{
    closeDialog();
}

void TAboutDialogController::requestOpenWebsite()
{
    // Nothing is opened here: the request has an effect only if a receiver is connected to the
    // signal.
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::OpenGamePage));
}

void TAboutDialogController::requestShowLicensesDialog()
{
    // With no helper there is nothing to read, so the dialog opens at once with an empty text.
    if (!m_pFileSystemHelper) {
        showLicences(QString());
        return;
    }
    // The work holds its own reference to the helper, which therefore outlives the read. It only
    // reads; showing the text is left to the function it returns, because QML items belong to the
    // GUI thread.
    m_pWriter->run(
        [this, pFiles = m_pFileSystemHelper]() -> std::function<void()> {
            QString licences;
            try {
                licences = pFiles->getAllLicenseTexts();
            } catch (const std::exception &error) {
                // The dialog shows what could be read: nothing.
                qWarning().noquote() << "The licence texts could not be read:" << error.what();
            }
            return [this, licences] { showLicences(licences); };
        },
        this);
}

void TAboutDialogController::showLicences(const QString &licences)
{
    // The licences are read, never edited or reported.
    m_pEditTextController->showReadOnlyText(qtTrId("aboutdialog_licenses_caption"), licences);
}

} // namespace dravo::client
