#pragma once

#include "gamewindow/dialogs/TDialogControllerBase.h"
#include "input/gameactions/IGameAction.h"

#include <QString>

#include <memory>

namespace shared {
class TPlayerFileWriter;
}

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::game {
class TEditTextController;
}

namespace dravo::client {

// The about box: the client's kind, version and operating system, the
// product's web page and the licence texts that ship beside the program.
class TAboutDialogController : public gamewindow::TDialogControllerBase {
    Q_OBJECT
    Q_PROPERTY(QString clientType READ clientType CONSTANT)
    Q_PROPERTY(QString operatingSystemName READ operatingSystemName CONSTANT)
    Q_PROPERTY(QString dravoVersion READ dravoVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ copyrightPeriod CONSTANT)

public:
    static constexpr int FirstCopyrightYear = 2024;
    static constexpr int LastCopyrightYear = 2026;

    // The version and the build identifier are the program's own; an empty
    // build identifier leaves the version alone. The licence files are read
    // on the player files' writer, so that no frame waits for their folder.
    TAboutDialogController(QQmlEngine *pEngine, QQuickItem *pDialogParentItem,
        std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper, const QString &clientVersion,
        const QString &buildIdentifier, std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    ~TAboutDialogController() override;

    void createDialog() override;

    QString clientType() const;
    QString operatingSystemName() const;
    const QString &dravoVersion() const { return m_Version; }
    QString copyrightPeriod() const;
    game::TEditTextController &licensesDialog() { return *m_pEditTextController; }

    // The name of an operating system by its kind: 1 Windows, 2 macOS, 3 Linux; empty for others.
    static QString operatingSystemNameOfKind(int kind);

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestOpenWebsite();
    // Shows the licences once they are read.
    Q_INVOKABLE void requestShowLicensesDialog();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Made afresh each time, so that a second open rebuilds it.
    void showDialog() override;

private:
    void showLicences(const QString &licences);

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    std::unique_ptr<game::TEditTextController> m_pEditTextController;
    QString m_Version;
};

} // namespace dravo::client
