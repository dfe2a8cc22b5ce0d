#pragma once

// What each view is for, played in the demonstration's village through the
// real client with the mouse and the keys: a row names a view as the gallery
// names it, the one thing a player opens it to do, the steps that do it, the
// checks where the player would look afterwards (the world's state, what the
// client shows, what the client wrote), and for what the player set or
// wrote the checks that must still hold after a logout and login and after
// a restart of the client. A table of rows is played in one client run: every
// row's steps and checks, then one logout and login and the kept checks of
// all rows, then one restart and the same once more.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <vector>

namespace clienttest {

// The steps are words. The driver's own commands ("click", "key", "type",
// "drag", "wheel" ...) pass through and must answer "ok"; beside them:
//   await <object> <property> <value>  until the property shows the value
//   shows <item> <text>                until the item's texts hold the text
//   lacks <item> <text>                until they do not
//   gone <object>                      until the object is not shown
//   menu <item> <x> <y> <entry>        a right click there, the entry chosen;
//                                      the item "field" takes x and y as fields
//                                      east and south of the player
//   menu creature <Name_Name> <entry>  the same where the creature of that
//                                      name stands, "_" for its blanks
//   goto <x> <y>                       the world takes her to a ground field
//   bar <button>                       a button of the button bar, from its
//                                      drop-down when the bar has no room for it
//   open <button>                      the same, unless the button is checked,
//                                      so that the widget it toggles is open
//   close <widget>                     a sidebar widget's close button
//   menubutton <widget>                a sidebar widget's menu button, beside it
//   sidebars                           every sidebar the window leaves room for
//   world <action>                     the world does one of WorldActions
//   state <query> <value>              until the world's state answers the value
//   sent <opcode>                      the world received such a message in
//                                      this part of the row
//   said <text>                        the world heard the player say it in
//                                      this part of the row
//   tick <box>, untick <box>           a click on the box unless it is so already
//   choose <entry>                     the entry of the menu that opens
//   row <name> <text>                  a click on the first of the rows <name>0,
//                                      <name>1 ... that shows the text as one
//                                      of its texts
//   drop <item> <target>               the item dragged with the left button,
//                                      as a hand drags it, onto the target's middle
//   option <key> <value>               until the options file holds the value
//   file <name>                        until the test's directory holds the file
// "%root%" in a step stands for the test's directory, "%world:<query>%" for
// what the world's state answers to the query as the step begins: what the
// world decided by itself (a fusion's dice, say) is what the client must show.
struct TPurposeRow {
    // As the gallery names the view.
    const char *view;
    // What a player opens it to do, in a player's words.
    const char *purpose;
    QStringList act;
    // Where the player checks it, and what closes the view after.
    QStringList check;
    // Played after a logout and login and again after a restart: the view
    // opened again and what it must still show; empty when nothing is kept.
    QStringList kept;
    // Why nothing is kept, or why the purpose cannot be played here.
    const char *notKept = "";
};

class ClientWorldPurposeFixture : public ClientDemoFixture {
protected:
    // The client reports where the world puts the player.
    TClientLoggingRules m_loggingRules { "movement.debug=true" };

    void SetUp() override
    {
        ClientDemoFixture::SetUp();
        // The creatures stand still, so that a click finds them where they stood.
        m_world.setRoamInterval(0);
        QObject::connect(
            &m_world, &TScriptedWorld::playerSaid, &m_world, [this](const QString &text) { m_said << text; });
        addVillageQueries();
    }

    // What the village keeps that rows look at: the account's store coins
    // and those it may give away, the apples in her backpack, what she wears
    // ("<outfit> <head>-<body>-<legs>-<feet>"), what waits in her store
    // inbox, by name, the names on her VIP list, each VIP with the icon and
    // the description she gave it ("<name>:<icon>:<description>") and how
    // many offers of hers the market holds.
    void addVillageQueries()
    {
        addWorldQuery(QStringLiteral("coins"),
            [](const TScriptedWorld &world) { return QString::number(world.storeCoins()); });
        addWorldQuery(QStringLiteral("transferable"),
            [](const TScriptedWorld &world) { return QString::number(world.transferableStoreCoins()); });
        addWorldQuery(QStringLiteral("apples"), [](const TScriptedWorld &world) {
            return QString::number(carried(world.inventoryObject(BackpackSlot), QStringLiteral("apple")));
        });
        addWorldQuery(QStringLiteral("outfit"), [](const TScriptedWorld &world) {
            const auto &outfit = world.playerOutfit();
            QStringList colours;
            for (const quint8 colour : outfit.outfitColours)
                colours << QString::number(colour);
            return QStringLiteral("%1 %2").arg(outfit.outfitID).arg(colours.join(QLatin1Char('-')));
        });
        addWorldQuery(QStringLiteral("inbox"), [](const TScriptedWorld &world) {
            return names(world.inventoryObject(TScriptedWorld::StoreInboxSlot));
        });
        addWorldQuery(QStringLiteral("vips"), [](const TScriptedWorld &world) {
            QStringList vips;
            for (const auto &vip : world.vipList())
                vips << vip.first;
            return vips.join(QLatin1Char('|'));
        });
        addWorldQuery(QStringLiteral("vip-notes"), [](const TScriptedWorld &world) {
            QStringList notes;
            for (const auto &[name, note] : world.vipList())
                notes << QStringLiteral("%1:%2:%3").arg(name).arg(note.icon).arg(note.description);
            return notes.join(QLatin1Char('|'));
        });
        addWorldQuery(QStringLiteral("own-offers"),
            [](const TScriptedWorld &world) { return QString::number(world.ownMarketOfferCount()); });
    }

    static constexpr quint8 BackpackSlot = 3;

    // How many of a kind a container holds; 0 without the container.
    static int carried(const dravo::testserver::TWorldObject *pContainer, const QString &typeName)
    {
        int count = 0;
        if (pContainer != nullptr && pContainer->isContainer()) {
            for (const auto &object : pContainer->contents->objects)
                count += object.type() != nullptr && QLatin1String(object.type()->name) == typeName
                    ? object.count
                    : 0;
        }
        return count;
    }
    // The names of what a container holds, first slot first, "|" between them.
    static QString names(const dravo::testserver::TWorldObject *pContainer)
    {
        QStringList held;
        if (pContainer != nullptr && pContainer->isContainer()) {
            for (const auto &object : pContainer->contents->objects)
                held << (object.type() != nullptr ? QString::fromLatin1(object.type()->name)
                                                  : QStringLiteral("?"));
        }
        return held.join(QLatin1Char('|'));
    }

    // What the world does when a row asks for it, as a server would by itself.
    using TWorldAction = std::function<void(TScriptedWorld &)>;
    // What the world's state answers, as text.
    using TWorldQuery = std::function<QString(const TScriptedWorld &)>;
    void addWorldAction(const QString &name, TWorldAction action) { m_actions[name] = std::move(action); }
    void addWorldQuery(const QString &name, TWorldQuery query) { m_queries[name] = std::move(query); }

    // The table's rows, played in one run of the client, with a logout and
    // login and a restart where any row keeps something.
    void playTheTable(const std::vector<TPurposeRow> &rows)
    {
        startTheTable();
        ASSERT_FALSE(HasFatalFailure());
        for (const TPurposeRow &row : rows) {
            // What the checks find the world received counts from the row's first step.
            if (play(row, "playing it", row.act))
                play(row, "checking it", row.check, false);
        }
        if (std::all_of(
                rows.cbegin(), rows.cend(), [](const TPurposeRow &row) { return row.kept.isEmpty(); }))
            return;
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        enterAs(QStringLiteral("Mira Stonehand"));
        ASSERT_FALSE(HasFatalFailure());
        for (const TPurposeRow &row : rows)
            play(row, "after a logout and login", row.kept);
        restartTheClient();
        ASSERT_FALSE(HasFatalFailure());
        for (const TPurposeRow &row : rows)
            play(row, "after a restart", row.kept);
    }

    // Where the table's first row begins: in the village, as the README's
    // newcomer enters it.
    virtual void startTheTable() { enterTheVillage(); }

    // Logged out, the client quit and started again, in the world once more
    // as the character she played.
    void restartTheClient()
    {
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        quitTheClient();
        ASSERT_FALSE(HasFatalFailure());
        // The run's log is read here: the next run's starts empty.
        expectNoScriptErrors();
        const QStringList warnings = qmlWarningsOfOurs(m_output);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
        QFile::remove(commandFile());
        m_commandsGiven = 0;
        m_output.clear();
        enterTheWorldAgain();
        ASSERT_FALSE(HasFatalFailure());
        measureTheMapWindow();
    }

    // Plays a part of a row; a step that fails fails the row, named with
    // the step and what was seen, and ends that part.
    bool play(const TPurposeRow &row, const char *part, const QStringList &steps, bool partOfItsOwn = true)
    {
        if (partOfItsOwn) {
            m_partStart = m_server.frames().size();
            m_saidAtPartStart = m_said.size();
        }
        for (const QString &step : steps) {
            m_seen.clear();
            if (!runStep(step)) {
                // The end of the client's log tells what it did last.
                ADD_FAILURE() << row.view << " (" << row.purpose << "), " << part << ": \""
                              << step.toStdString() << "\" failed" << (m_seen.isEmpty() ? "" : "; seen: ")
                              << m_seen.toStdString() << "\nthe client's log ends:\n"
                              << m_output.right(LogTail).toStdString();
                return false;
            }
        }
        return true;
    }
    static constexpr int LogTail = 3000;

    bool runStep(const QString &written)
    {
        const QString step =
            withTheWorldsAnswers(QString(written).replace(QLatin1String("%root%"), m_root.path()));
        const QStringList words = step.split(QLatin1Char(' '));
        const auto verb = m_verbs.find(words.first());
        if (verb != m_verbs.end())
            return verb->second(words.mid(1));
        if (const std::optional<bool> done = runSharedStep(words))
            return *done;
        m_seen = runDriverCommand(step);
        return m_seen == QLatin1String("ok");
    }

    QString withTheWorldsAnswers(const QString &step) const
    {
        static const QRegularExpression asked(QStringLiteral("%world:([^% ]+)%"));
        QString answered;
        int end = 0;
        for (auto match = asked.globalMatch(step); match.hasNext();) {
            const QRegularExpressionMatch next = match.next();
            const auto query = m_queries.find(next.captured(1));
            answered += step.mid(end, next.capturedStart() - end) +
                (query != m_queries.end() ? query->second(m_world) : QStringLiteral("(no such query)"));
            end = next.capturedEnd();
        }
        return answered + step.mid(end);
    }

    bool textsOf(const QStringList &words, bool holding)
    {
        const QString text = words.mid(1).join(QLatin1Char(' '));
        return until([&] { return texts(words.value(0)); },
            [&](const QString &shown) { return shown.contains(text) == holding; });
    }

    // "creature <Name_Name> <entry>": the entry of the menu on the field
    // where the creature stands; any other place as the shared step takes it.
    bool chooseFromTheMenu(const QStringList &words)
    {
        if (words.value(0) != QLatin1String("creature"))
            return chooseFromTheMenuAt(words);
        const auto where =
            m_world.creaturePosition(m_world.creatureNamed(QString(words.value(1)).replace('_', ' ')));
        return chooseFromTheMenuAt(
            QStringList { QStringLiteral("field"), QString::number(where.x - m_playerX),
                QString::number(where.y - m_playerY) } +
            words.mid(2));
    }

    bool chooseWhenOpen(const QStringList &words)
    {
        return until([this] { return runDriverCommand(QStringLiteral("menu")); },
                   [](const QString &menu) { return !menu.startsWith(QLatin1String("error")); }) &&
            ok(QStringLiteral("choose ") + words.join(QLatin1Char(' ')));
    }

    bool clickTheRowShowing(const QStringList &words)
    {
        const QString text = words.mid(1).join(QLatin1Char(' '));
        return waitUntil([&] {
            for (int row = 0; shown(words.value(0) + QString::number(row)); ++row) {
                const QString name = words.value(0) + QString::number(row);
                if (texts(name).split(QLatin1Char('|')).contains(text))
                    return ok(QStringLiteral("click %1 5 5").arg(name));
            }
            return false;
        });
    }

    // 13 pixels wide, 2 left of the close button at the header's right end.
    bool pressTheWidgetsMenuButton(const QString &widget)
    {
        const QRectF shownAt = itemRect(widget);
        return !shownAt.isEmpty() &&
            ok(QStringLiteral("click %1 %2 7").arg(widget).arg(shownAt.width() - 21));
    }

    bool drop(const QString &item, const QString &target)
    {
        const QRectF from = itemRect(item);
        const QRectF onto = itemRect(target);
        if (from.isEmpty() || onto.isEmpty())
            return false;
        const QPointF grip = from.center() - from.topLeft();
        const QPointF end = onto.center() - from.topLeft();
        return ok(QStringLiteral("drag %1 %2 %3 %4 %5")
                      .arg(item)
                      .arg(grip.x())
                      .arg(grip.y())
                      .arg(end.x())
                      .arg(end.y()));
    }

    bool tick(const QString &box, bool ticked)
    {
        const QString wanted = QString::fromLatin1(ticked ? "true" : "false");
        const QString checked = box + QStringLiteral(" checked");
        return showsSoon(box) && (property(checked) == wanted || click(box) == QLatin1String("ok")) &&
            until([&] { return property(checked); }, [&](const QString &value) { return value == wanted; });
    }

    bool doInTheWorld(const QString &name)
    {
        const auto action = m_actions.find(name);
        if (action == m_actions.end())
            return false;
        action->second(m_world);
        return true;
    }

    bool worldAnswers(const QStringList &words)
    {
        const auto query = m_queries.find(words.value(0));
        if (query == m_queries.end())
            return false;
        const QString wanted = words.mid(1).join(QLatin1Char(' '));
        return until(
            [&] { return query->second(m_world); }, [&](const QString &value) { return value == wanted; });
    }

    // The client's messages of an opcode since this part of the row began.
    bool sentInThisPart(const QStringList &words)
    {
        const int opcode = words.value(0).toInt();
        return waitUntil([&] {
            const auto &frames = m_server.frames();
            for (int frame = m_partStart; frame < frames.size(); ++frame) {
                if (!frames.at(frame).message.isEmpty() &&
                    static_cast<quint8>(frames.at(frame).message.at(0)) == opcode)
                    return true;
            }
            return false;
        });
    }

    bool saidInThisPart(const QStringList &words)
    {
        const QString text = words.join(QLatin1Char(' '));
        return until([&] { return m_said.mid(m_saidAtPartStart).join(QLatin1Char('|')); },
            [&](const QString &said) { return said.split(QLatin1Char('|')).contains(text); });
    }

    // An option in the options file, wherever its group keeps it: a flag
    // as true or false, a number as its digits.
    bool optionKept(const QStringList &words)
    {
        const QString wanted = words.mid(1).join(QLatin1Char(' '));
        return until([&] { return storedOption(readOptions(), words.value(0)); },
            [&](const QString &value) { return value == wanted; });
    }
    static QString storedOption(const QJsonObject &object, const QString &key)
    {
        if (object.contains(key)) {
            const QJsonValue value = object.value(key);
            return value.isBool()  ? QString::fromLatin1(value.toBool() ? "true" : "false")
                : value.isDouble() ? QString::number(value.toDouble())
                                   : value.toVariant().toString();
        }
        for (const QJsonValue &value : object) {
            if (value.isObject()) {
                const QString found = storedOption(value.toObject(), key);
                if (!found.isNull())
                    return found;
            }
        }
        return {};
    }

    QStringList m_said;

private:
    using TVerb = std::function<bool(const QStringList &)>;
    const std::map<QString, TVerb> m_verbs {
        { QStringLiteral("shows"), [this](const QStringList &words) { return textsOf(words, true); } },
        { QStringLiteral("lacks"), [this](const QStringList &words) { return textsOf(words, false); } },
        { QStringLiteral("gone"),
            [this](const QStringList &words) { return waitUntil([&] { return !shown(words.value(0)); }); } },
        { QStringLiteral("menu"), [this](const QStringList &words) { return chooseFromTheMenu(words); } },
        { QStringLiteral("menubutton"),
            [this](const QStringList &words) { return pressTheWidgetsMenuButton(words.value(0)); } },
        { QStringLiteral("world"),
            [this](const QStringList &words) { return doInTheWorld(words.value(0)); } },
        { QStringLiteral("state"), [this](const QStringList &words) { return worldAnswers(words); } },
        { QStringLiteral("sent"), [this](const QStringList &words) { return sentInThisPart(words); } },
        { QStringLiteral("said"), [this](const QStringList &words) { return saidInThisPart(words); } },
        { QStringLiteral("drop"),
            [this](const QStringList &words) { return drop(words.value(0), words.value(1)); } },
        { QStringLiteral("tick"), [this](const QStringList &words) { return tick(words.value(0), true); } },
        { QStringLiteral("untick"),
            [this](const QStringList &words) { return tick(words.value(0), false); } },
        { QStringLiteral("choose"), [this](const QStringList &words) { return chooseWhenOpen(words); } },
        { QStringLiteral("row"), [this](const QStringList &words) { return clickTheRowShowing(words); } },
        { QStringLiteral("file"),
            [this](const QStringList &words) {
                return waitUntil([&] { return QFileInfo(m_root.filePath(words.value(0))).size() > 0; });
            } },
        { QStringLiteral("option"), [this](const QStringList &words) { return optionKept(words); } }
    };
    std::map<QString, TWorldAction> m_actions;
    std::map<QString, TWorldQuery> m_queries;
    int m_partStart = 0;
    int m_saidAtPartStart = 0;
};

} // namespace clienttest
