// The about dialog: its version and system texts, the web page and the
// licences shown read-only through the edit-text dialog.
#include "client/about/TAboutDialogController.h"
#include "game/view/edittext/TEditTextController.h"
#include "game/view/edittext/TEditTextUIData.h"
#include "input/gameactions/GameActionType.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "shared/filesystemhelper/TPlayerFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using dravo::client::TAboutDialogController;

// Licence texts as a test sets them, without an installation's licence
// files, read on the thread it notes.
class TLicenceFiles : public dravo::shared::TDravoFileSystemHelper {
public:
    TLicenceFiles()
        : TDravoFileSystemHelper(QDir(QDir::tempPath()), std::make_shared<::shared::TFileSystemHelper>())
    {
    }
    QString getAllLicenseTexts() const override
    {
        m_pReadOn = QThread::currentThread();
        return QStringLiteral("Library A\n\nLibrary B");
    }

    // Written by the reader, looked at once it is done.
    mutable QThread *m_pReadOn = nullptr;
};

TEST(AboutDialog, NamesItsVersionWithTheBuildAndTheOperatingSystemsItKnows)
{
    EXPECT_EQ(
        TAboutDialogController(nullptr, nullptr, nullptr, QStringLiteral("13.40"), QStringLiteral("a1b2c3"))
            .dravoVersion(),
        QStringLiteral("13.40.a1b2c3"));
    TAboutDialogController about(nullptr, nullptr, nullptr, QStringLiteral("13.40"), QString());
    EXPECT_EQ(about.dravoVersion(), QStringLiteral("13.40"));
    EXPECT_EQ(about.copyrightPeriod(), QStringLiteral("2024-2026"));

    const std::pair<int, QString> systems[] { { 1, qtTrId("aboutdialog_windows") },
        { 2, qtTrId("aboutdialog_macosx") }, { 3, qtTrId("aboutdialog_linux") }, { 0, QString() },
        { 4, QString() } };
    for (const auto &[kind, name] : systems)
        EXPECT_EQ(TAboutDialogController::operatingSystemNameOfKind(kind), name) << kind;
    EXPECT_EQ(about.operatingSystemName(), qtTrId("aboutdialog_linux"));
}

TEST(AboutDialog, OpensTheWebPageAndShowsTheLicencesReadOnly)
{
    const auto pFiles = std::make_shared<TLicenceFiles>();
    const auto pWriter = std::make_shared<::shared::TPlayerFileWriter>();
    TAboutDialogController about(nullptr, nullptr, pFiles, QStringLiteral("13.40"), QString(), pWriter);
    QSignalSpy published(&about, &TAboutDialogController::publishGameAction);
    about.requestOpenWebsite();
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<dravo::input::IGameAction>>()->getActionType(),
        dravo::input::EGameActionType::OpenGamePage);

    // The licence folder is listed and read off the GUI thread.
    about.requestShowLicensesDialog();
    pWriter->waitUntilIdle();
    EXPECT_NE(pFiles->m_pReadOn, nullptr);
    EXPECT_NE(pFiles->m_pReadOn, QCoreApplication::instance()->thread());
    EXPECT_EQ(about.licensesDialog().data().editText(), QStringLiteral("Library A\n\nLibrary B"));
    EXPECT_FALSE(about.licensesDialog().data().showReportButton());
}

} // namespace
