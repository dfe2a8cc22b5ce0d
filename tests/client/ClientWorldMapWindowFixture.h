#pragma once

// The scripted world with the real client standing in it and its map window
// shown: where each field of the floor the player stands on lies in the map
// window, and the control scheme the player's clicks follow.
#include "ClientWorldFixture.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/hotkeys/THotkeyOptions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QKeySequence>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <utility>
#include <vector>

namespace clienttest {

// The client's attack message, which several world tests wait for.
constexpr quint8 AttackOpcode = 161;

class ClientWorldMapWindowFixture : public ClientWorldFixture {
protected:
    using ClientWorldFixture::ClientWorldFixture;

    // The generated appearances draw on the sprites from id 1 on: grass is the
    // first sprite, stone floor the 118th. Every sprite is one solid colour.
    static inline const QColor Grass = QColor::fromRgb(dravo::assetgenerator::colorForSpriteID(1));
    static inline const QColor Stone = QColor::fromRgb(dravo::assetgenerator::colorForSpriteID(1 + 117));

    // The window sizes a player is likely to use.
    static inline const QSize PlayersWindowSizes[] { { 1600, 1000 }, { 1280, 800 } };

    // The map window shows 15 x 11 fields with the player on the centre one:
    // with the player on (100, 100, 7), where it starts, the top-left field is
    // (93, 95, 7).
    static constexpr int FieldsWestOfThePlayer = 7;
    static constexpr int FieldsNorthOfThePlayer = 5;

    // Control schemes by their place in the options' list: classic 0,
    // legacy 1, left smart click 2 (the default).
    void useControlScheme(int listIndex)
    {
        QJsonObject options = readOptions();
        QJsonObject values = options.value(QStringLiteral("options")).toObject();
        values.insert(QStringLiteral("controlSchemeIndex"), listIndex);
        options.insert(QStringLiteral("options"), values);
        writeOptions(options);
    }

    // The button bar shows these buttons, by their dialogs' and widgets'
    // names, first.
    void enableButtonBarButtons(const QStringList &buttons)
    {
        QJsonObject options = readOptions();
        options.insert(QStringLiteral("controlButtonsOptions"),
            QJsonObject { { QStringLiteral("enabledButtons"), QJsonArray::fromStringList(buttons) } });
        writeOptions(options);
    }

    // Presses a button of the button bar once it shows; false when it never does.
    bool pressButtonBarButton(const QString &button)
    {
        return waitUntil(
                   [&] { return property(button + QStringLiteral(" visible")) == QLatin1String("true"); }) &&
            runDriverCommand(QStringLiteral("click %1 5 5").arg(button)) == QLatin1String("ok");
    }

    // Keys for hotkey actions by their names, in every hotkey set with the
    // chat on and off, the character's own set chosen.
    void bindHotkeys(const std::vector<std::pair<QKeySequence, const char *>> &bindings)
    {
        dravo::config::TClientOptions options;
        dravo::config::THotkeyOptions hotkeys = options.getHotkeyOptions();
        hotkeys.setCurrentHotkeySet(QStringLiteral("Mira Stonehand"));
        for (auto &[name, set] : hotkeys.getHotkeySets()) {
            for (const auto chatMode : { dravo::config::ChatModeOff, dravo::config::ChatModeOn }) {
                for (const auto &[key, action] : bindings) {
                    dravo::config::THotkeyActionSetting setting;
                    setting.action = QString::fromLatin1(action);
                    hotkeys.setHotkey(name, chatMode, key, setting);
                }
            }
        }
        options.setHotkeyOptions(hotkeys);
        QJsonObject document = readOptions();
        document.insert(QStringLiteral("hotkeyOptions"),
            options.toJsonDocument().object().value(QStringLiteral("hotkeyOptions")));
        writeOptions(document);
    }

    // Drags one slot onto another item with the left button, as a hand would.
    void dragSlotOnto(const QString &from, const QString &to)
    {
        const QRectF source = itemRect(from);
        const QPointF target = itemRect(to).center();
        ASSERT_FALSE(source.isNull() || target.isNull()) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("drag %1 16 16 %2 %3")
                                       .arg(from)
                                       .arg(target.x() - source.left())
                                       .arg(target.y() - source.top())),
            QStringLiteral("ok"));
    }

    // In the world, with the map window shown; its place in the window.
    void enterTheWorld()
    {
        enterTheGameScreen();
        if (HasFatalFailure())
            return;
        measureTheMapWindow();
    }

    // Where the map window is shown and at what scale.
    void measureTheMapWindow()
    {
        const QStringList rect = runDriverCommand(QStringLiteral("rect mapWindow")).split(QLatin1Char(' '));
        ASSERT_EQ(rect.size(), 4) << rect.join(QLatin1Char(' ')).toStdString();
        m_mapWindow = QRectF(
            rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble());
        m_scale = m_mapWindow.height() / 352.0;
        ASSERT_GT(m_scale, 0.0);
    }

    // The centre of a floor-7 field in the map window's own coordinates, with
    // the player where the client last showed it.
    QPointF fieldCentre(int x, int y) const
    {
        const int left = m_playerX - FieldsWestOfThePlayer;
        const int top = m_playerY - FieldsNorthOfThePlayer;
        return QPointF((32 * (x - left) + 16) * m_scale, (32 * (y - top) + 16) * m_scale);
    }
    // The same as the words of a driver command.
    QString at(int x, int y) const
    {
        const QPointF point = fieldCentre(x, y);
        return QStringLiteral("%1 %2").arg(qRound(point.x())).arg(qRound(point.y()));
    }

    // One step with an arrow key, "Up", "Down", "Left" or "Right", once the
    // world has moved the player there: the client reports where she stands
    // with the logging rule "movement.debug=true".
    bool walk(const QString &key, int steps = 1)
    {
        for (int step = 0; step < steps; ++step) {
            const int x = m_playerX +
                (key == QLatin1String("Right")         ? 1
                        : key == QLatin1String("Left") ? -1
                                                       : 0);
            const int y = m_playerY +
                (key == QLatin1String("Down")        ? 1
                        : key == QLatin1String("Up") ? -1
                                                     : 0);
            if (!stepOnto(key, x, y, 7))
                return false;
        }
        return true;
    }

    // A step with an arrow key onto a field, stairs to another floor among
    // them, once the client reports her there anew: a path that comes back
    // over a field finds it reported from before.
    bool stepOnto(const QString &key, int x, int y, int floor)
    {
        const QString arrived = QStringLiteral("player position %1,%2,%3").arg(x).arg(y).arg(floor);
        const int before = m_output.count(arrived);
        if (runDriverCommand(QStringLiteral("key ") + key) != QLatin1String("ok") ||
            !waitUntil([&] { return m_output.count(arrived) > before; }))
            return false;
        m_playerX = x;
        m_playerY = y;
        return true;
    }

    // In the world beside the village's first locker, east of it, in the
    // classic control scheme, with a right click on the locker to open it.
    void enterBesideTheFirstLockerAndOpenIt()
    {
        m_playerX = 32005;
        m_playerY = 32026;
        m_world.placePlayer({ m_playerX, m_playerY, 7 });
        useControlScheme(0);
        enterTheWorld();
        if (HasFatalFailure())
            return;
        const QPointF locker = fieldCentre(m_playerX - 1, m_playerY);
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("click mapWindow %1 %2 right").arg(locker.x()).arg(locker.y())),
            QStringLiteral("ok"));
    }

    // The cyclopedia, from the button bar, on one of its tabs (counted from 1).
    void openTheCyclopediaTab(int tab)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click buttonBarButton14 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return runDriverCommand(QStringLiteral("property cyclopediaDialog visible")) ==
                QLatin1String("true");
        }));
        ASSERT_EQ(
            runDriverCommand(QStringLiteral("click cyclopediaTab_%1 5 5").arg(tab)), QStringLiteral("ok"));
    }

    // The houses tab opens on the player's own houses: its town box's next
    // entry, the village's town, lists them all.
    void showTheTownsHouses()
    {
        ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("housesTownFilter count")) == "2"; }))
            << property(QStringLiteral("housesTownFilter count")).toStdString();
        ASSERT_EQ(runDriverCommand(QStringLiteral("click housesTownFilter 5 5")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    // What the world received, for failure messages.
    std::string receivedOpcodes() const
    {
        QStringList opcodes;
        for (const auto &frame : m_server.frames())
            opcodes << QString::number(
                frame.message.isEmpty() ? -1 : static_cast<quint8>(frame.message.at(0)));
        return opcodes.join(QLatin1Char(' ')).toStdString();
    }

    QRectF m_mapWindow;
    double m_scale = 1.0;
    int m_playerX = 100;
    int m_playerY = 100;
};

} // namespace clienttest
