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
// DRAVO_DRIVER_COMMAND_FILE: the test appends commands to this file, one per
// line; each is carried out once, in order, and answered with
// "DRIVER done <n> <command>: <result>", n counting from 1. The commands are
// in the table of TDriverCommands below.
// DRAVO_DRIVER_RESOURCES: a binary resource file registered at start, so that
// the client finds resources of the test (a tutorial catalogue) among its own.
// DRAVO_DRIVER_KILL_AT_RESTORED_FILE: a settings restore kills the client (as a
// power cut stops it, without a chance to clean up) right after it has put
// this many of its files in place.
//
// From the start on, the driver notes every translation id that the client's
// own catalogue has no text for, as the player would see it: the command
// "untranslated" answers with them.
#include "TDialogCheck.h"
#include "TSidebarRoomWatch.h"
#include "support/ScreenConnections.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <vector>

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

// A non-visual object (a popup, say) declared in an item of the scene.
QObject *findSceneObject(QQuickItem *pItem, const QString &name)
{
    if (QObject *pObject = pItem->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return pObject;
    for (QQuickItem *pChild : pItem->childItems()) {
        if (QObject *pFound = findSceneObject(pChild, name))
            return pFound;
    }
    return nullptr;
}

// "<name>@<n>" names the n-th shown item of that name, counted from 0, where
// several views show items of one name (the slots of two container windows).
QObject *findObject(QQuickWindow *pWindow, const QString &name)
{
    const int at = name.lastIndexOf(QLatin1Char('@'));
    bool isIndex = false;
    const int index = at > 0 ? name.mid(at + 1).toInt(&isIndex) : 0;
    if (isIndex) {
        QList<QQuickItem *> items;
        collectShownItems(pWindow->contentItem(), name.left(at), items);
        return index >= 0 && index < items.size() ? items.at(index) : nullptr;
    }
    if (QObject *pObject = pWindow->findChild<QObject *>(name))
        return pObject;
    if (QQuickItem *pItem = findSceneItem(pWindow->contentItem(), name))
        return pItem;
    if (QObject *pObject = findSceneObject(pWindow->contentItem(), name))
        return pObject;
    return QCoreApplication::instance()->findChild<QObject *>(name);
}

// A dialog lies in the "placeholder" of its mouse shield under the dialog placeholder.
// Every dialog in its mouse shield, with whether it shows.
QList<QPair<QQuickItem *, bool>> dialogsOf(QQuickItem *pDialogPlaceholder)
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

Qt::MouseButton mouseButton(const QString &name)
{
    if (name == QLatin1String("right"))
        return Qt::RightButton;
    if (name == QLatin1String("middle"))
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

// Installed before the client installs its own catalogue, it is asked only
// for what that catalogue has no text for: an id that reaches it is shown to
// the player as the bare id. It listens once the catalogue is there (the
// client's options compare the texts of their lists before, which nobody
// reads). Texts of qsTr carry their file's context and are no ids. The
// driver's own look-ups (a menu row named by its id) do not count.
class TUntranslatedIds : public QTranslator {
public:
    static TUntranslatedIds &instance()
    {
        static TUntranslatedIds *pInstance = new TUntranslatedIds(QCoreApplication::instance());
        return *pInstance;
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (m_Listening && !m_Ignoring && (context == nullptr || *context == '\0') && sourceText != nullptr &&
            *sourceText != '\0')
            m_Ids.insert(QString::fromUtf8(sourceText));
        return {};
    }

    // Every translator the client installs is announced to the application.
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pWatched == QCoreApplication::instance() && pEvent->type() == QEvent::LanguageChange)
            m_Listening = true;
        return false;
    }

    // The driver's own translation of a text.
    QString driversOwn(const QString &text)
    {
        m_Ignoring = true;
        const QString translated = qtTrId(text.toUtf8().constData());
        m_Ignoring = false;
        return translated;
    }

    QStringList ids() const { return QStringList(m_Ids.cbegin(), m_Ids.cend()); }

private:
    explicit TUntranslatedIds(QObject *pParent)
        : QTranslator(pParent)
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::instance()->installEventFilter(this);
    }

    mutable std::set<QString> m_Ids;
    bool m_Listening = false;
    bool m_Ignoring = false;
};

// The one watch of the sidebars' closes for room, from the start on.
TSidebarRoomWatch &sidebarRoomWatch()
{
    static auto *pWatch = new TSidebarRoomWatch(QCoreApplication::instance());
    return *pWatch;
}

// The commands a test can give through the command file. Each takes the words
// after the command's name and returns the text of its answer; a command that
// cannot be carried out answers with a text that starts with "error".
// An event that carries when it was posted, on the clock of its probe.
class TStampedEvent : public QEvent {
public:
    static inline const auto Kind = static_cast<QEvent::Type>(QEvent::registerEventType());

    explicit TStampedEvent(qint64 postedAt)
        : QEvent(Kind)
        , m_PostedAt(postedAt)
    {
    }
    qint64 postedAt() const { return m_PostedAt; }

private:
    qint64 m_PostedAt;
};

// Notes how long each stamped event waited for the main thread.
class TLatencyProbe : public QObject {
public:
    explicit TLatencyProbe(const QElapsedTimer &clock)
        : m_Clock(clock)
    {
    }
    const std::vector<qint64> &waits() const { return m_Waits; }

protected:
    bool event(QEvent *pEvent) override
    {
        if (pEvent->type() != TStampedEvent::Kind)
            return QObject::event(pEvent);
        m_Waits.push_back(m_Clock.nsecsElapsed() - static_cast<TStampedEvent *>(pEvent)->postedAt());
        return true;
    }

private:
    const QElapsedTimer &m_Clock;
    std::vector<qint64> m_Waits;
};

class TDriverCommands {
public:
    QString run(QQuickWindow *pWindow, const QString &line) const
    {
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty())
            return QStringLiteral("error: empty command");
        const auto command = m_commands.find(words.takeFirst());
        if (command == m_commands.end())
            return QStringLiteral("error: unknown command");
        return command->second(pWindow, words);
    }

private:
    using TCommand = std::function<QString(QQuickWindow *, const QStringList &)>;

    // key <sequence>: one press and release, e.g. "Up", "Ctrl+Left", "F1".
    static QString key(QQuickWindow *pWindow, const QStringList &words)
    {
        const QKeySequence sequence = QKeySequence::fromString(words.value(0));
        if (sequence.isEmpty())
            return QStringLiteral("error: no key");
        const int combined = sequence[0];
        QTest::keyClick(pWindow, static_cast<Qt::Key>(combined & ~Qt::KeyboardModifierMask),
            static_cast<Qt::KeyboardModifiers>(combined & Qt::KeyboardModifierMask));
        return QStringLiteral("ok");
    }

    // Where a point given in an item's own coordinates lies in the window.
    static bool windowPoint(QQuickWindow *pWindow, const QStringList &words, int first, QPoint &point)
    {
        auto *pItem = qobject_cast<QQuickItem *>(findObject(pWindow, words.value(0)));
        if (pItem == nullptr)
            return false;
        point = pItem->mapToScene(QPointF(words.value(first).toDouble(), words.value(first + 1).toDouble()))
                    .toPoint();
        return true;
    }

    // A scroll area that only the wheel and its bar move: a clipping
    // Flickable that a drag leaves alone and that is no list (a dialog's
    // content, a column of one of its pages).
    static bool isWheelScroller(const QQuickItem *pItem)
    {
        return pItem->clip() && pItem->inherits("QQuickFlickable") && !pItem->inherits("QQuickItemView") &&
            !pItem->property("interactive").toBool();
    }

    // Turns the wheel over each such area around the item, the innermost
    // first, until the point shows in it, as a player turns the wheel first.
    // The wheel turns over the area's right edge, where its bar stands and
    // nothing of its content takes the wheel; that place is itself brought
    // into sight of the areas around it first.
    static void bringIntoSight(QQuickWindow *pWindow, QQuickItem *pItem, const QPointF &local)
    {
        // More than the tallest dialog needs, 40 pixels a notch.
        constexpr int MostNotches = 30;
        for (QQuickItem *pScroller = pItem->parentItem(); pScroller != nullptr;
             pScroller = pScroller->parentItem()) {
            if (!isWheelScroller(pScroller))
                continue;
            for (int notch = 0; notch < MostNotches; ++notch) {
                const qreal y = pScroller->mapFromItem(pItem, local).y();
                if (y >= 0 && y < pScroller->height())
                    break;
                const QPointF edge(pScroller->width() - 4, pScroller->height() / 2);
                bringIntoSight(pWindow, pScroller, edge);
                const QPointF scene = pScroller->mapToScene(edge);
                QWheelEvent event(scene, pWindow->mapToGlobal(scene.toPoint()), QPoint(),
                    QPoint(0, y < 0 ? 120 : -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(pWindow, &event);
            }
        }
    }

    // The same for a point the pointer goes to, to click or to rest on: one
    // of a dialog's content that the dialog, lower than its content, or a
    // scrolling part of it has scrolled out of sight is first brought into it.
    static bool pointedPoint(QQuickWindow *pWindow, const QStringList &words, int first, QPoint &point)
    {
        auto *pItem = qobject_cast<QQuickItem *>(findObject(pWindow, words.value(0)));
        if (pItem == nullptr)
            return false;
        bringIntoSight(
            pWindow, pItem, QPointF(words.value(first).toDouble(), words.value(first + 1).toDouble()));
        return windowPoint(pWindow, words, first, point);
    }

    // click <item> <x> <y> [left|right|middle]
    static QString click(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!pointedPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        QTest::mouseClick(pWindow, mouseButton(words.value(3)), Qt::NoModifier, point);
        return QStringLiteral("ok");
    }

    // doubleclick <item> <x> <y>: a double click of the left button.
    static QString doubleclick(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!pointedPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        QTest::mouseDClick(pWindow, Qt::LeftButton, Qt::NoModifier, point);
        return QStringLiteral("ok");
    }

    // chord <item> <x> <y>: both buttons pressed together and let go, left first.
    static QString chord(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!windowPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mousePress(pWindow, Qt::RightButton, Qt::NoModifier, point);
        QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(pWindow, Qt::RightButton, Qt::NoModifier, point);
        return QStringLiteral("ok");
    }

    // drag <item> <x1> <y1> <x2> <y2> [shift|ctrl|alt, joined by +]: left
    // button, in steps, as a hand would, the keys held from press to release.
    static QString drag(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint from;
        QPoint to;
        if (!windowPoint(pWindow, words, 1, from) || !windowPoint(pWindow, words, 3, to))
            return QStringLiteral("error: no item");
        QString unknown;
        const Qt::KeyboardModifiers modifiers = modifiersNamed(words.value(5), unknown);
        if (!unknown.isEmpty())
            return QStringLiteral("error: no modifier ") + unknown;
        QTest::mousePress(pWindow, Qt::LeftButton, modifiers, from);
        constexpr int Steps = 8;
        for (int step = 1; step <= Steps; ++step)
            QTest::mouseMove(pWindow, from + (to - from) * step / Steps);
        QTest::mouseRelease(pWindow, Qt::LeftButton, modifiers, to);
        return QStringLiteral("ok");
    }

    // clickdrag <item> <x1> <y1> <x2> <y2>: a click and at once a drag from
    // the same point, in steps, as a hand that clicks a row and straight
    // away grabs it: the drag's press is the second of a double click, as
    // the window system reports it. (QTest keeps its presses apart.)
    static QString clickdrag(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint from;
        QPoint to;
        if (!windowPoint(pWindow, words, 1, from) || !windowPoint(pWindow, words, 3, to))
            return QStringLiteral("error: no item");
        const auto send = [pWindow](QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(
                type, point, point, pWindow->mapToGlobal(point), button, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(pWindow, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from, Qt::NoButton);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseButtonDblClick, from, Qt::LeftButton);
        constexpr int Steps = 8;
        for (int step = 1; step <= Steps; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / Steps, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        return QStringLiteral("ok");
    }

    // press <item> <x> <y>, move <item> <x> <y>, release <item> <x> <y>: the
    // steps of a drag with the left button, each on its own, so that a test
    // can look at the client between them.
    static QString press(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!windowPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        QTest::mousePress(pWindow, Qt::LeftButton, Qt::NoModifier, point);
        return QStringLiteral("ok");
    }
    static QString move(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!pointedPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        // The pointer itself moves too, as a hand moves it: what follows the
        // cursor during a drag reads its place from there.
        QCursor::setPos(pWindow->mapToGlobal(point));
        QTest::mouseMove(pWindow, point);
        return QStringLiteral("ok");
    }
    static QString release(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!windowPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        QTest::mouseRelease(pWindow, Qt::LeftButton, Qt::NoModifier, point);
        return QStringLiteral("ok");
    }

    // cursor: the hot spot of the cursor the client set, "x y", or "none".
    // The client's cursors differ in their hot spots: the crosshair of a drag
    // has its own.
    static QString cursor(QQuickWindow *, const QStringList &)
    {
        const QCursor *pCursor = QGuiApplication::overrideCursor();
        if (pCursor == nullptr)
            return QStringLiteral("none");
        return QStringLiteral("%1 %2").arg(pCursor->hotSpot().x()).arg(pCursor->hotSpot().y());
    }

    // grab <file>: the window as the player sees it, as a PNG file. The
    // screen's copy is what was last shown; a software-drawn window has no
    // other.
    static QString grab(QQuickWindow *pWindow, const QStringList &words)
    {
        const QPixmap shown = pWindow->screen()->grabWindow(pWindow->winId());
        if (shown.isNull())
            return QStringLiteral("error: nothing shown");
        return shown.save(words.value(0), "PNG") ? QStringLiteral("ok") : QStringLiteral("error: not saved");
    }

    // property <object> <name>: a property of an object found by its name.
    // A name with dots goes through the objects the properties before them
    // hold: "button.text" reads the text of the item's button.
    static QString property(QQuickWindow *pWindow, const QStringList &words)
    {
        const QObject *pObject = findObject(pWindow, words.value(0));
        if (pObject == nullptr)
            return QStringLiteral("error: no object");
        const QStringList path = words.value(1).split(QLatin1Char('.'));
        QVariant value;
        for (const QString &name : path) {
            if (pObject == nullptr)
                return QStringLiteral("error: no object");
            value = pObject->property(name.toLatin1().constData());
            if (!value.isValid())
                return QStringLiteral("error: no property");
            pObject = value.value<QObject *>();
        }
        return value.toString();
    }

    // context <name> <property>: a property of an object that the QML
    // engine's root context holds under a name (the client's helpers for
    // every view).
    static QString context(QQuickWindow *pWindow, const QStringList &words)
    {
        const QQmlEngine *pEngine = qmlEngine(pWindow);
        if (pEngine == nullptr)
            return QStringLiteral("error: no engine");
        const QObject *pObject = pEngine->rootContext()->contextProperty(words.value(0)).value<QObject *>();
        if (pObject == nullptr)
            return QStringLiteral("error: no object");
        const QVariant value = pObject->property(words.value(1).toLatin1().constData());
        return value.isValid() ? value.toString() : QStringLiteral("error: no property");
    }

    // rect <item>: the item's place in the window, "x y width height".
    static QString rect(QQuickWindow *pWindow, const QStringList &words)
    {
        auto *pItem = qobject_cast<QQuickItem *>(findObject(pWindow, words.value(0)));
        if (pItem == nullptr)
            return QStringLiteral("error: no item");
        const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    }

    // The tooltip shown in the window, or null. A control's tooltip stands in
    // the window's overlay, a tooltip area's on the window's content item.
    static QQuickItem *shownTooltip(QQuickWindow *pWindow)
    {
        const auto isTooltip = [](const QQuickItem *pItem) {
            const QObject *pOwner = pItem->parent();
            return pItem->isVisible() && pOwner &&
                (pOwner->inherits("QQuickToolTip") ||
                    pOwner->inherits("dravo::qmlcomponents::TManualTooltipAreaQuickItem"));
        };
        QList<QQuickItem *> candidates = pWindow->contentItem()->childItems();
        for (QQuickItem *pChild : pWindow->contentItem()->childItems()) {
            if (pChild->inherits("QQuickOverlay"))
                candidates += pChild->childItems();
        }
        for (QQuickItem *pItem : candidates) {
            if (isTooltip(pItem))
                return pItem;
        }
        return nullptr;
    }

    // tooltip: where the shown tooltip lies in the window, "x y width
    // height", with the window's size after it; "none" without one.
    static QString tooltip(QQuickWindow *pWindow, const QStringList &)
    {
        const QQuickItem *pItem = shownTooltip(pWindow);
        if (pItem == nullptr)
            return QStringLiteral("none");
        const QRectF rect = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
        return QStringLiteral("%1 %2 %3 %4 %5 %6")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .arg(pWindow->width())
            .arg(pWindow->height());
    }

    // tooltiptext: what the shown control's tooltip reads, its markup read
    // as its label reads it, after the width its label would take for its
    // text unwrapped and the width it has: "natural width|text", its lines
    // run together; "none" without one.
    static QString tooltiptext(QQuickWindow *pWindow, const QStringList &)
    {
        const QQuickItem *pItem = shownTooltip(pWindow);
        const QObject *pToolTip = pItem != nullptr ? pItem->parent() : nullptr;
        auto *pLabel =
            pToolTip != nullptr ? pToolTip->property("contentItem").value<QQuickItem *>() : nullptr;
        if (pLabel == nullptr)
            return QStringLiteral("none");
        QString text = pLabel->property("text").toString();
        if (pLabel->property("textFormat").toInt() == Qt::RichText) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        // An answer is one line.
        return QStringLiteral("%1 %2|%3")
            .arg(pLabel->implicitWidth())
            .arg(pLabel->width())
            .arg(text.simplified());
    }

    // menu: the open context menu's rows, "|" between them: "-" for a
    // separator, else the text and, after a tab, its modifier label.
    static QString menu(QQuickWindow *pWindow, const QStringList &)
    {
        QQuickItem *pMenu = findSceneItem(pWindow->contentItem(), QStringLiteral("contextMenu"), true);
        const QObject *pController = pMenu ? pMenu->property("controller").value<QObject *>() : nullptr;
        if (pController == nullptr)
            return QStringLiteral("error: no menu");
        QStringList rows;
        for (const QObject *pEntry : pController->property("entries").value<QList<QObject *>>()) {
            const QString shortcut = pEntry->property("shortcutString").toString();
            rows.append(pEntry->property("isSeparator").toBool() ? QStringLiteral("-")
                    : shortcut.isEmpty()
                    ? pEntry->property("text").toString()
                    : pEntry->property("text").toString() + QLatin1Char('\t') + shortcut);
        }
        return rows.join(QLatin1Char('|'));
    }

    // Keys held, named shift, ctrl or alt and joined by +; the first unknown
    // name is left in unknown.
    static Qt::KeyboardModifiers modifiersNamed(const QString &names, QString &unknown)
    {
        Qt::KeyboardModifiers modifiers;
        for (const QString &name : names.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
            if (name == QLatin1String("shift"))
                modifiers |= Qt::ShiftModifier;
            else if (name == QLatin1String("ctrl"))
                modifiers |= Qt::ControlModifier;
            else if (name == QLatin1String("alt"))
                modifiers |= Qt::AltModifier;
            else if (unknown.isEmpty())
                unknown = name;
        }
        return modifiers;
    }

    // modclick <item> <x> <y> <left|right> <shift|ctrl|alt, joined by +>:
    // a click with keys held.
    static QString modclick(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!pointedPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        QString unknown;
        const Qt::KeyboardModifiers modifiers = modifiersNamed(words.value(4), unknown);
        if (!unknown.isEmpty())
            return QStringLiteral("error: no modifier ") + unknown;
        QTest::mouseClick(pWindow, mouseButton(words.value(3)), modifiers, point);
        return QStringLiteral("ok");
    }

    // wheel <item> <x> <y> <up|down> [shift|ctrl|alt, joined by +]: one notch
    // of the mouse wheel, with keys held.
    static QString wheel(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!windowPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        const QString direction = words.value(3);
        if (direction != QLatin1String("up") && direction != QLatin1String("down"))
            return QStringLiteral("error: no direction");
        QString unknown;
        const Qt::KeyboardModifiers modifiers = modifiersNamed(words.value(4), unknown);
        if (!unknown.isEmpty())
            return QStringLiteral("error: no modifier ") + unknown;
        const QPoint notch(0, direction == QLatin1String("up") ? 120 : -120);
        QWheelEvent event(QPointF(point), QPointF(pWindow->mapToGlobal(point)), QPoint(), notch, Qt::NoButton,
            modifiers, Qt::NoScrollPhase, false);
        // A wheel's notches come at times of their own, as a hand turns it: a
        // list that reckons its speed from them takes notches of one instant
        // for one.
        static QElapsedTimer sinceStart;
        if (!sinceStart.isValid())
            sinceStart.start();
        static qint64 lastNotch = 0;
        lastNotch = std::max(lastNotch + 50, sinceStart.elapsed());
        event.setTimestamp(static_cast<ulong>(lastNotch));
        QCoreApplication::sendEvent(pWindow, &event);
        return QStringLiteral("ok");
    }

    // choose <text>: clicks the open context menu's row with this text, as
    // the player would; the text may hold blanks. A translation id stands for
    // its text in the client's language.
    static QString choose(QQuickWindow *pWindow, const QStringList &words)
    {
        QQuickItem *pMenu = findSceneItem(pWindow->contentItem(), QStringLiteral("contextMenu"), true);
        if (pMenu == nullptr)
            return QStringLiteral("error: no menu");
        const QString text = words.join(QLatin1Char(' '));
        const QString translated = TUntranslatedIds::instance().driversOwn(text);
        const std::function<QQuickItem *(QQuickItem *)> findRow = [&](QQuickItem *pItem) -> QQuickItem * {
            const auto *pEntry = pItem->property("entry").value<QObject *>();
            if (pEntry != nullptr && !pEntry->property("isSeparator").toBool() &&
                (pEntry->property("text").toString() == text ||
                    pEntry->property("text").toString() == translated))
                return pItem;
            for (QQuickItem *pChild : pItem->childItems()) {
                if (QQuickItem *pFound = findRow(pChild))
                    return pFound;
            }
            return nullptr;
        };
        QQuickItem *pRow = findRow(pMenu);
        if (pRow == nullptr)
            return QStringLiteral("error: no row ") + text;
        const QPoint centre = pRow->mapToScene(QPointF(pRow->width() / 2, pRow->height() / 2)).toPoint();
        QTest::mouseClick(pWindow, Qt::LeftButton, Qt::NoModifier, centre);
        return QStringLiteral("ok");
    }

    // resize <width> <height>: the window's size, as the player would drag its edge.
    static QString resize(QQuickWindow *pWindow, const QStringList &words)
    {
        const int width = words.value(0).toInt();
        const int height = words.value(1).toInt();
        if (width <= 0 || height <= 0)
            return QStringLiteral("error: no size");
        pWindow->resize(width, height);
        return QStringLiteral("ok");
    }

    // texts <item>: what the player reads in the shown texts inside the item,
    // "|" between them and " / " between lines; rich text as its characters.
    static QString texts(QQuickWindow *pWindow, const QStringList &words)
    {
        QQuickItem *pItem = words.value(0).contains(QLatin1Char('@'))
            ? qobject_cast<QQuickItem *>(findObject(pWindow, words.value(0)))
            : findSceneItem(pWindow->contentItem(), words.value(0), true);
        if (pItem == nullptr)
            return QStringLiteral("error: no item");
        QStringList shown;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *pParent) {
            for (QQuickItem *pChild : pParent->childItems()) {
                if (!pChild->isVisible())
                    continue;
                if (pChild->inherits("QQuickText") || pChild->inherits("QQuickTextEdit")) {
                    QString text = pChild->property("text").toString();
                    // Text.PlainText is 0; every other format reads markup.
                    if (pChild->property("textFormat").toInt() != 0) {
                        QTextDocument document;
                        document.setHtml(text);
                        text = document.toPlainText();
                    }
                    if (!text.isEmpty())
                        shown << text.replace(QRegularExpression(QStringLiteral("[\\n\\x{2028}\\x{2029}]")),
                            QStringLiteral(" / "));
                }
                collect(pChild);
            }
        };
        collect(pItem);
        return shown.join(QLatin1Char('|'));
    }

    // markup <item>: the text of a text item as its markup stands, line
    // breaks as blanks, so that a test reads what the markup makes of it.
    static QString markup(QQuickWindow *pWindow, const QStringList &words)
    {
        const QObject *pItem = findObject(pWindow, words.value(0));
        if (pItem == nullptr)
            return QStringLiteral("error: no item");
        QTextDocument document;
        document.setHtml(pItem->property("text").toString());
        return document.toHtml().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }

    // pick <item> <x> <y>: what a mouse press there reaches, the topmost
    // shown item under the point that takes mouse buttons: its object name,
    // else its class (a QML file's type starts with the file's name). A point
    // outside the window, or cut off by a clipping item, reaches nothing.
    static QString pick(QQuickWindow *pWindow, const QStringList &words)
    {
        QPoint point;
        if (!windowPoint(pWindow, words, 1, point))
            return QStringLiteral("error: no item");
        if (!QRect(QPoint(), pWindow->size()).contains(point))
            return QStringLiteral("nothing");
        const QQuickItem *pFound = topmostMouseItem(pWindow->contentItem(), point);
        if (pFound == nullptr)
            return QStringLiteral("nothing");
        return pFound->objectName().isEmpty() ? QString::fromLatin1(pFound->metaObject()->className())
                                              : pFound->objectName();
    }

    // swaps <milliseconds>: how many frames the window swapped while the
    // driver waited that long, events running, and how long it really waited:
    // "<frames> <elapsed ms>".
    static QString swaps(QQuickWindow *pWindow, const QStringList &words)
    {
        const int milliseconds = words.value(0).toInt();
        if (milliseconds <= 0)
            return QStringLiteral("error: no duration");
        // A threaded render loop reports swaps from its own thread.
        std::atomic<int> frames { 0 };
        const QMetaObject::Connection counting = QObject::connect(
            pWindow, &QQuickWindow::frameSwapped, pWindow, [&frames] { ++frames; }, Qt::DirectConnection);
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::qWait(milliseconds);
        QObject::disconnect(counting);
        return QStringLiteral("%1 %2").arg(frames.load()).arg(elapsed.elapsed());
    }

    // latency <milliseconds>: for that long, events running, another thread
    // posts an event to the main thread every ten milliseconds, as the
    // window system hands on the player's input, and each one's wait until
    // the main thread takes it is noted: "<events> <median ms> <worst ms>".
    // Input is answered no sooner than such an event. "DRIVER latency
    // measuring" tells when the measuring starts.
    static QString latency(QQuickWindow *, const QStringList &words)
    {
        const int milliseconds = words.value(0).toInt();
        if (milliseconds <= 0)
            return QStringLiteral("error: no duration");
        QElapsedTimer clock;
        clock.start();
        TLatencyProbe probe(clock);
        std::atomic<bool> posting { true };
        std::thread poster([&] {
            while (posting) {
                QCoreApplication::postEvent(&probe, new TStampedEvent(clock.nsecsElapsed()));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        report(QStringLiteral("latency measuring"));
        QTest::qWait(milliseconds);
        posting = false;
        poster.join();
        QCoreApplication::sendPostedEvents(&probe, TStampedEvent::Kind);
        std::vector<qint64> waits = probe.waits();
        if (waits.empty())
            return QStringLiteral("error: no event arrived");
        std::sort(waits.begin(), waits.end());
        const auto inMilliseconds = [](qint64 nanoseconds) {
            return QString::number(nanoseconds / 1e6, 'f', 1);
        };
        return QStringLiteral("%1 %2 %3")
            .arg(waits.size())
            .arg(inMilliseconds(waits[waits.size() / 2]), inMilliseconds(waits.back()));
    }

    // type <item> <text>: gives the item the keyboard and types the text, as
    // the player would; the text may hold blanks.
    static QString type(QQuickWindow *pWindow, const QStringList &words)
    {
        auto *pItem = qobject_cast<QQuickItem *>(findObject(pWindow, words.value(0)));
        if (pItem == nullptr)
            return QStringLiteral("error: no item");
        pItem->forceActiveFocus();
        typeText(pWindow, words.mid(1).join(QLatin1Char(' ')));
        return QStringLiteral("ok");
    }

    // keys <text>: types the text wherever the keyboard is, as the player's
    // fingers would after a click elsewhere; no item is given the keyboard
    // first. The text may hold blanks.
    static QString keys(QQuickWindow *pWindow, const QStringList &words)
    {
        if (words.isEmpty())
            return QStringLiteral("error: no text");
        typeText(pWindow, words.join(QLatin1Char(' ')));
        return QStringLiteral("ok");
    }

    // choosefile <path>: picks the file in the open file dialog and accepts
    // it, as the player would in the desktop's dialog.
    static QString choosefile(QQuickWindow *, const QStringList &words)
    {
        const QString path = words.join(QLatin1Char(' '));
        if (path.isEmpty())
            return QStringLiteral("error: no file");
        for (QWidget *pWidget : QApplication::topLevelWidgets()) {
            auto *pDialog = qobject_cast<QFileDialog *>(pWidget);
            if (pDialog == nullptr || !pDialog->isVisible())
                continue;
            // The player types the name: a dialog that has the keyboard keeps
            // its name field as typed when a file is selected by code.
            auto *pNameField = pDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (pNameField == nullptr)
                return QStringLiteral("error: no file name field");
            pNameField->setText(path);
            // The dialog's accept button, as a click would.
            QMetaObject::invokeMethod(pDialog, "accept");
            return pDialog->result() == QDialog::Accepted
                ? QStringLiteral("ok")
                : QStringLiteral("error: the dialog did not take ") + path;
        }
        return QStringLiteral("error: no file dialog");
    }

    // check [item]: what a player would notice at once in the shown item, a
    // widget say, in every shown item of a name ("sidebarLowerPane@*"), or
    // in every shown dialog, as the window last showed it: "ok", or the
    // findings, "|" between them.
    static QString check(QQuickWindow *pWindow, const QStringList &words)
    {
        return findingsIn(pWindow, words, [](const TDialogCheck &check) { return check.findings(); });
    }

    // What no dialog may cover, by the object names of the items that show
    // it: the chat, the action bars, and the start screen's logo, which the
    // dialogs before the world stand below.
    inline static const std::map<QString, QString> KeptFreeAreas { { QStringLiteral("chat"),
                                                                       QStringLiteral("the chat") },
        { QStringLiteral("actionBarContainer"), QStringLiteral("an action bar") },
        { QStringLiteral("startScreenLogo"), QStringLiteral("the logo") } };

    // strictcheck [item]: the same, and what else a newcomer stumbles on: a
    // translation id shown as it stands, a control captioned by a bare
    // number, a value nothing names, a date and time without its zone, a
    // list or page not shown from its start, a dialog over the chat, an
    // action bar or the logo.
    static QString strictcheck(QQuickWindow *pWindow, const QStringList &words)
    {
        TDialogCheck::TKeptFree keptFree;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *pItem) {
            if (!pItem->isVisible())
                return;
            const QString name = pItem->objectName();
            const auto kept = KeptFreeAreas.find(name);
            if (kept != KeptFreeAreas.end()) {
                const QRectF area = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
                if (!area.isEmpty())
                    keptFree.emplace_back(kept->second, area);
                return;
            }
            for (QQuickItem *pChild : pItem->childItems())
                collect(pChild);
        };
        collect(pWindow->contentItem());
        return findingsIn(
            pWindow, words, [&](const TDialogCheck &check) { return check.strictFindings(keptFree); });
    }

    // The findings of a check of the shown item named first in the words,
    // of every shown item of a name followed by "@*" (each sidebar's lower
    // pane), or of every shown dialog.
    static QString findingsIn(QQuickWindow *pWindow, const QStringList &words,
        const std::function<QStringList(const TDialogCheck &)> &found)
    {
        QList<QQuickItem *> checked;
        if (words.value(0).endsWith(QLatin1String("@*"))) {
            collectShownItems(pWindow->contentItem(), words.value(0).chopped(2), checked);
        } else if (!words.isEmpty()) {
            checked << findSceneItem(pWindow->contentItem(), words.value(0), true);
        } else if (auto *pPlaceholder =
                       pWindow->findChild<QQuickItem *>(QStringLiteral("dialogPlaceholder"))) {
            for (const auto &[pDialog, isShown] : dialogsOf(pPlaceholder)) {
                if (isShown)
                    checked << pDialog;
            }
        }
        checked.removeAll(nullptr);
        if (checked.isEmpty())
            return QStringLiteral("error: nothing shown");
        const QImage shown = pWindow->screen()->grabWindow(pWindow->winId()).toImage();
        QStringList findings;
        for (QQuickItem *pItem : checked)
            findings << found(TDialogCheck(pItem, pWindow->contentItem(), shown));
        return findings.isEmpty() ? QStringLiteral("ok") : findings.join(QLatin1Char('|'));
    }

    // untranslated: the translation ids the client looked up so far without
    // finding a text, "|" between them, in their order; "none" when there is
    // none.
    static QString untranslated(QQuickWindow *, const QStringList &)
    {
        const QStringList ids = TUntranslatedIds::instance().ids();
        return ids.isEmpty() ? QStringLiteral("none") : ids.join(QLatin1Char('|'));
    }

    // maptexts: the texts over the map that lie on another, a speaker's
    // words on another's or on a creature's name, "|" between them; "ok"
    // when none does.
    static QString maptexts(QQuickWindow *pWindow, const QStringList &)
    {
        const QStringList findings = mapTextsLyingOnOthers(pWindow->contentItem());
        return findings.isEmpty() ? QStringLiteral("ok") : findings.join(QLatin1Char('|'));
    }

    // roomclosures: the widgets a sidebar closed for room since the last
    // look although they would have stood beside the others, each at the
    // least height that shows its first rows whole, "|" between them;
    // "none" when there is none.
    static QString roomclosures(QQuickWindow *, const QStringList &)
    {
        const QStringList findings = sidebarRoomWatch().takeFindings();
        return findings.isEmpty() ? QStringLiteral("none") : findings.join(QLatin1Char('|'));
    }

    // quit: ends the client's event loop once this answer is out, as any
    // quit does, so that the program takes itself down and its checks at
    // exit run (the sanitized suite's leak check among them).
    static QString quit(QQuickWindow *, const QStringList &)
    {
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return QStringLiteral("ok");
    }

    const std::map<QString, TCommand> m_commands { { QStringLiteral("key"), key },
        { QStringLiteral("click"), click }, { QStringLiteral("chord"), chord },
        { QStringLiteral("drag"), drag }, { QStringLiteral("grab"), grab },
        { QStringLiteral("property"), property }, { QStringLiteral("rect"), rect },
        { QStringLiteral("menu"), menu }, { QStringLiteral("modclick"), modclick },
        { QStringLiteral("choose"), choose }, { QStringLiteral("resize"), resize },
        { QStringLiteral("texts"), texts }, { QStringLiteral("pick"), pick },
        { QStringLiteral("type"), type }, { QStringLiteral("doubleclick"), doubleclick },
        { QStringLiteral("swaps"), swaps }, { QStringLiteral("press"), press },
        { QStringLiteral("move"), move }, { QStringLiteral("release"), release },
        { QStringLiteral("cursor"), cursor }, { QStringLiteral("wheel"), wheel },
        { QStringLiteral("context"), context }, { QStringLiteral("check"), check },
        { QStringLiteral("strictcheck"), strictcheck }, { QStringLiteral("choosefile"), choosefile },
        { QStringLiteral("latency"), latency }, { QStringLiteral("untranslated"), untranslated },
        { QStringLiteral("markup"), markup }, { QStringLiteral("tooltip"), tooltip },
        { QStringLiteral("tooltiptext"), tooltiptext }, { QStringLiteral("quit"), quit },
        { QStringLiteral("keys"), keys }, { QStringLiteral("roomclosures"), roomclosures },
        { QStringLiteral("clickdrag"), clickdrag }, { QStringLiteral("maptexts"), maptexts } };
};

class TClientDriver : public QObject {
public:
    TClientDriver()
        : QObject(QCoreApplication::instance())
        , m_email(qEnvironmentVariable("DRAVO_DRIVER_EMAIL"))
        , m_password(qEnvironmentVariable("DRAVO_DRIVER_PASSWORD"))
        , m_code(qEnvironmentVariable("DRAVO_DRIVER_EMAIL_CODE"))
        , m_enterWorld(qEnvironmentVariableIsSet("DRAVO_DRIVER_ENTER_WORLD"))
        , m_logoutFile(qEnvironmentVariable("DRAVO_DRIVER_LOGOUT_FILE"))
        , m_commandFile(qEnvironmentVariable("DRAVO_DRIVER_COMMAND_FILE"))
    {
        connect(&m_timer, &QTimer::timeout, this, &TClientDriver::look);
        m_timer.start(100);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &testsupport::cutScreenConnections);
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
        sidebarRoomWatch().follow(pWindow);
        if (!m_commandFile.isEmpty())
            runNewCommands(pWindow);
    }

    // Lines are read whole: a line the test is still writing waits for the next look.
    void runNewCommands(QQuickWindow *pWindow)
    {
        QFile file(m_commandFile);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_commandFileOffset))
            return;
        const QByteArray unread = file.readAll();
        const int complete = unread.lastIndexOf('\n') + 1;
        m_commandFileOffset += complete;
        for (const QByteArray &raw : unread.left(complete).split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty())
                continue;
            ++m_commandsRun;
            report(
                QStringLiteral("done %1 %2: %3").arg(m_commandsRun).arg(line, m_commands.run(pWindow, line)));
        }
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
                connect(pDialog, &QObject::destroyed, this, [this, pClosed = pDialog] {
                    report(QStringLiteral("dialog closed: ") + m_reported.take(pClosed));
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
    QString m_commandFile;
    qint64 m_commandFileOffset = 0;
    int m_commandsRun = 0;
    TDriverCommands m_commands;
    bool m_characterChosen = false;
    bool m_closeRequested = false;
    bool m_logoutAnswered = false;
    QTimer m_timer;
    bool m_loginTyped = false;
    QHash<QQuickItem *, QString> m_reported;
};

// The programs the client starts inherit its environment, and Qt
// WebEngine's helper process would load the driver as well: a copy of it
// there drives nothing, and in a sanitized build, where the driver needs the
// sanitizer runtime linked into the client, the helper cannot load it and no
// page shows. So the driver leaves the preload list once it is in.
void leavePreloadList()
{
    Dl_info library {};
    if (dladdr(reinterpret_cast<const void *>(&leavePreloadList), &library) == 0 ||
        library.dli_fname == nullptr)
        return;
    const QString driver = QFileInfo(QString::fromLocal8Bit(library.dli_fname)).canonicalFilePath();
    QStringList preloads = qEnvironmentVariable("LD_PRELOAD")
                               .split(QRegularExpression(QStringLiteral("[: ]")), Qt::SkipEmptyParts);
    preloads.erase(std::remove_if(preloads.begin(), preloads.end(),
                       [&](const QString &path) { return QFileInfo(path).canonicalFilePath() == driver; }),
        preloads.end());
    if (preloads.isEmpty())
        qunsetenv("LD_PRELOAD");
    else
        qputenv("LD_PRELOAD", preloads.join(QLatin1Char(':')).toLocal8Bit());
}

// Run as the application object goes, once the client has taken its windows
// down: a window still there was never deleted. The leak check at exit can
// miss one, as any word left behind in memory that holds its address keeps
// it (Qt's queue of posted events keeps such words of events long sent).
void reportWindowsLeftAtExit()
{
    QStringList left;
    for (const QWindow *pWindow : QGuiApplication::allWindows())
        left << QString::fromLatin1(pWindow->metaObject()->className());
    if (!left.isEmpty())
        report(QStringLiteral("windows left at exit: ") + left.join(QLatin1Char(' ')));
}

void startClientDriver()
{
    leavePreloadList();
    qAddPostRoutine(reportWindowsLeftAtExit);
    TUntranslatedIds::instance();
    sidebarRoomWatch();
    if (qEnvironmentVariableIsSet("DRAVO_DRIVER_RESOURCES") &&
        !QResource::registerResource(qEnvironmentVariable("DRAVO_DRIVER_RESOURCES")))
        report(QStringLiteral("resources not registered"));
    new TClientDriver;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startClientDriver)

// Stands before the C library's rename, which a settings restore moves each
// of its staged files into place with: a restored file is a rename from the
// staged name.
extern "C" int rename(const char *pFrom, const char *pTo)
{
    using TRename = int (*)(const char *, const char *);
    static const auto real = reinterpret_cast<TRename>(::dlsym(RTLD_NEXT, "rename"));
    static const int killAt = qEnvironmentVariableIntValue("DRAVO_DRIVER_KILL_AT_RESTORED_FILE");
    static std::atomic_int restored { 0 };
    const int result = real(pFrom, pTo);
    if (result == 0 && killAt > 0 && QByteArray(pFrom).endsWith(".importing") && ++restored == killAt) {
        report(QStringLiteral("killed at restored file %1").arg(killAt));
        ::raise(SIGKILL);
    }
    return result;
}
