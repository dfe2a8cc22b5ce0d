// Drives the real client program from inside, for the end-to-end tests and
// the screenshot script: loaded with LD_PRELOAD, it types the login into the
// start screen's form with key events, answers the e-mail code dialog, and
// reports every dialog and the character list on standard output as lines
// that start with "DRIVER ". The program itself knows nothing of it.
//
// DRAVO_DRIVER_EMAIL, DRAVO_DRIVER_PASSWORD: the login to type.
// DRAVO_DRIVER_EMAIL_CODE: the code to type into the e-mail code dialog.
// DRAVO_DRIVER_LOGIN_DELAY_MS: how long the empty form stays before typing.
#include <QCoreApplication>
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
    static QList<QQuickItem *> visibleDialogs(QQuickItem *pDialogPlaceholder)
    {
        QList<QQuickItem *> dialogs;
        for (QQuickItem *pShield : pDialogPlaceholder->childItems()) {
            if (!pShield->isVisible())
                continue;
            for (QQuickItem *pInner : pShield->childItems()) {
                if (pInner->objectName() != QLatin1String("placeholder"))
                    continue;
                for (QQuickItem *pDialog : pInner->childItems()) {
                    if (pDialog->isVisible())
                        dialogs.append(pDialog);
                }
            }
        }
        return dialogs;
    }

    void lookAtDialogs(QQuickWindow *pWindow, QQuickItem *pPlaceholder)
    {
        for (QQuickItem *pDialog : visibleDialogs(pPlaceholder)) {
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
                connect(pDialog, &QObject::destroyed, this, [this, pDialog] { m_reported.remove(pDialog); });
            m_reported.insert(pDialog, line);
            report(line);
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
