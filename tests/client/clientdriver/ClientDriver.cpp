// Drives the real client program from inside, for the end-to-end tests and
// the screenshot script: loaded with LD_PRELOAD, it types the login into the
// start screen's form with key events, answers the e-mail code dialog, and
// reports every dialog and the character list on standard output as lines
// that start with "DRIVER ". The program itself knows nothing of it.
//
// DRAVO_DRIVER_EMAIL, DRAVO_DRIVER_PASSWORD: the login to type.
// DRAVO_DRIVER_EMAIL_CODE: the code to type into the e-mail code dialog.
// DRAVO_DRIVER_LOGIN_DELAY_MS: how long the empty form stays before typing.
// DRAVO_DRIVER_ENTER_WORLD: when set, the first character of the list is
// chosen with Return, once.
// DRAVO_DRIVER_LOGOUT_FILE: once this file exists, the window is asked to
// close, and the question that follows is answered with Return, which logs
// out.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void report(const QString &line)
{
    std::printf("DRIVER %s\n", qPrintable(line));
    std::fflush(stdout);
}

void typeText(QWindow *pWindow, const QString &text)
{
    for (const QChar character : text)
        QTest::keyClick(pWindow, character.toLatin1());
}

QQuickItem *firstTextInput(QQuickItem *pItem)
{
    for (QQuickItem *pChild : pItem->childItems()) {
        if (pChild->isVisible() && pChild->inherits("QQuickTextInput"))
            return pChild;
        if (QQuickItem *pFound = firstTextInput(pChild))
            return pFound;
    }
    return nullptr;
}

class TClientDriver : public QObject {
public:
    TClientDriver()
        : QObject(QCoreApplication::instance())
        , m_email(qEnvironmentVariable("DRAVO_DRIVER_EMAIL"))
        , m_password(qEnvironmentVariable("DRAVO_DRIVER_PASSWORD"))
        , m_code(qEnvironmentVariable("DRAVO_DRIVER_EMAIL_CODE"))
        , m_enterWorld(qEnvironmentVariableIsSet("DRAVO_DRIVER_ENTER_WORLD"))
        , m_logoutFile(qEnvironmentVariable("DRAVO_DRIVER_LOGOUT_FILE"))
    {
        connect(&m_timer, &QTimer::timeout, this, &TClientDriver::look);
        m_timer.start(100);
    }

private:
    QQuickWindow *clientWindow() const
    {
        for (QWindow *pWindow : QGuiApplication::topLevelWindows()) {
            if (auto *pQuickWindow = qobject_cast<QQuickWindow *>(pWindow);
                pQuickWindow && pWindow->isExposed())
                return pQuickWindow;
        }
        return nullptr;
    }

    void look()
    {
        QQuickWindow *pWindow = clientWindow();
        if (pWindow == nullptr)
            return;
        // Items declared in the window belong to the window, not to its content item.
        if (!m_loginTyped)
            typeLogin(pWindow);
        if (!m_closeRequested && !m_logoutFile.isEmpty() && QFile::exists(m_logoutFile)) {
            m_closeRequested = true;
            pWindow->close();
            report(QStringLiteral("close requested"));
        }
        if (auto *pPlaceholder = pWindow->findChild<QQuickItem *>(QStringLiteral("dialogPlaceholder")))
            lookAtDialogs(pWindow, pPlaceholder);
    }

    void typeLogin(QQuickWindow *pWindow)
    {
        auto *pEmail = pWindow->findChild<QQuickItem *>(QStringLiteral("loginEmailField"));
        if (pEmail == nullptr || !pEmail->isVisible())
            return;
        report(QStringLiteral("login form shown"));
        m_loginTyped = true;
        if (m_email.isEmpty())
            return;
        QTimer::singleShot(qEnvironmentVariableIntValue("DRAVO_DRIVER_LOGIN_DELAY_MS"), this,
            [this, pWindow, pEmail = QPointer<QQuickItem>(pEmail)] {
                if (pEmail)
                    typeInto(pWindow, pEmail);
            });
    }

    void typeInto(QQuickWindow *pWindow, QQuickItem *pEmail)
    {
        pEmail->forceActiveFocus();
        typeText(pWindow, m_email);
        QTest::keyClick(pWindow, Qt::Key_Tab);
        typeText(pWindow, m_password);
        QTest::keyClick(pWindow, Qt::Key_Return);
        report(QStringLiteral("login submitted"));
    }

    // A dialog lies in the "placeholder" of its mouse shield under the dialog placeholder.
    // Every dialog in its mouse shield, with whether it shows.
    static QList<QPair<QQuickItem *, bool>> dialogsOf(QQuickItem *pDialogPlaceholder)
    {
        QList<QPair<QQuickItem *, bool>> dialogs;
        for (QQuickItem *pShield : pDialogPlaceholder->childItems()) {
            for (QQuickItem *pInner : pShield->childItems()) {
                if (pInner->objectName() != QLatin1String("placeholder"))
                    continue;
                for (QQuickItem *pDialog : pInner->childItems())
                    dialogs.append({ pDialog, pShield->isVisible() && pDialog->isVisible() });
            }
        }
        return dialogs;
    }

    void lookAtDialogs(QQuickWindow *pWindow, QQuickItem *pPlaceholder)
    {
        for (const auto &[pDialog, isShown] : dialogsOf(pPlaceholder)) {
            if (!isShown) {
                // Shown again later, it is reported again.
                if (m_reported.remove(pDialog) > 0)
                    report(QStringLiteral("dialog hidden"));
                continue;
            }
            const auto *pController = pDialog->property("controller").value<QObject *>();
            const QByteArray className =
                QByteArray(pController ? pController->metaObject()->className() : "");
            QString line;
            if (pController != nullptr && pController->property("characterList").isValid()) {
                QStringList names;
                for (QObject *pRow : pController->property("characterList").value<QList<QObject *>>())
                    names.append(pRow->property("characterName").toString());
                line = QStringLiteral("characters: ") + names.join(QLatin1Char(','));
            } else {
                line = QStringLiteral("dialog %1: %2: %3")
                           .arg(QString::fromLatin1(className), pDialog->property("caption").toString(),
                               pDialog->property("message").toString());
            }
            // A dialog item can be set up again with another text.
            if (m_reported.value(pDialog) == line)
                continue;
            if (!m_reported.contains(pDialog))
                connect(pDialog, &QObject::destroyed, this, [this, pDialog] {
                    report(QStringLiteral("dialog closed: ") + m_reported.take(pDialog));
                });
            m_reported.insert(pDialog, line);
            report(line);
            if (line.startsWith(QStringLiteral("characters: ")) && m_enterWorld && !m_characterChosen) {
                m_characterChosen = true;
                pDialog->forceActiveFocus();
                QTest::keyClick(pWindow, Qt::Key_Return);
                report(QStringLiteral("character chosen"));
            } else if (m_closeRequested && !m_logoutAnswered &&
                !line.startsWith(QStringLiteral("characters: "))) {
                m_logoutAnswered = true;
                pDialog->forceActiveFocus();
                QTest::keyClick(pWindow, Qt::Key_Return);
                report(QStringLiteral("logout answered"));
            }
            if (className.contains("TwoFactorEMailCode") && !m_code.isEmpty()) {
                if (QQuickItem *pInput = firstTextInput(pDialog)) {
                    pInput->forceActiveFocus();
                    typeText(pWindow, m_code);
                    QTest::keyClick(pWindow, Qt::Key_Return);
                    report(QStringLiteral("code entered"));
                }
            }
        }
    }

    QString m_email;
    QString m_password;
    QString m_code;
    bool m_enterWorld = false;
    QString m_logoutFile;
    bool m_characterChosen = false;
    bool m_closeRequested = false;
    bool m_logoutAnswered = false;
    QTimer m_timer;
    bool m_loginTyped = false;
    QHash<QQuickItem *, QString> m_reported;
};

void startClientDriver()
{
    new TClientDriver;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startClientDriver)
