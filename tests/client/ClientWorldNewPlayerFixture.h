#pragma once

// The real client as a new player meets it through scripts/run.sh
// --scripted-world: the village with the pictures a person can read, a free
// account whose first character, Mira Stonehand, the driver chooses, the
// client's default options (but for the software renderer the offscreen
// platform needs) and the player where the village puts her. A test reaches
// every view as that player does, with the mouse and the keys: a button of the
// bar through its drop-down while the bar is folded, a place by walking there.
#include "ClientLoggingRules.h"
#include "ClientWorldMapWindowFixture.h"

#include <QImage>
#include <QSize>

#include <string>
#include <vector>

namespace clienttest {

class ClientWorldNewPlayerFixture : public ClientWorldMapWindowFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    // The window sizes a player is likely to use.
    static inline const std::vector<QSize> WindowSizes { { 1600, 1000 }, { 1280, 800 } };

    ClientWorldNewPlayerFixture()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::Readable)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_service.setPremium(false);
        // The village's own start, where the fixture's field arithmetic expects her.
        m_playerX = 32021;
        m_playerY = 32025;
    }

    bool resizeWindow(const QSize &size)
    {
        return runDriverCommand(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())) ==
            QLatin1String("ok");
    }

    bool clickOn(const QString &item, int x = 5, int y = 5)
    {
        return runDriverCommand(QStringLiteral("click %1 %2 %3").arg(item).arg(x).arg(y)) ==
            QLatin1String("ok");
    }

    bool showsProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    bool shows(const QString &item) { return showsProperty(item + QStringLiteral(" visible"), "true"); }

    // Whether the first item is drawn wholly inside the second.
    bool liesWithin(const QString &inner, const QString &outer)
    {
        const QRectF shown = itemRect(inner);
        return !shown.isEmpty() && itemRect(outer).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown);
    }

    // A button of the button bar, from its drop-down when the bar does not
    // show it.
    bool pressBarButton(const QString &button)
    {
        const QString visible = button + QStringLiteral(" visible");
        if (property(visible) != QLatin1String("true") &&
            !clickOn(QStringLiteral("buttonBarDropdown"), 10, 10))
            return false;
        return shows(button) && clickOn(button);
    }

    // A right click on a field east and south of the player, and the row of
    // the menu that opens. Right after a step the map may still glide to the
    // player's new field: a menu without the row is closed and the click
    // given again.
    bool chooseOnField(int east, int south, const QString &row)
    {
        return waitUntil([&] {
            if (runDriverCommand(QStringLiteral("click mapWindow %1 right")
                                     .arg(at(m_playerX + east, m_playerY + south))) != QLatin1String("ok") ||
                !waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }))
                return false;
            if (runDriverCommand(QStringLiteral("choose ") + row) == QLatin1String("ok"))
                return true;
            runDriverCommand(QStringLiteral("key Escape"));
            return false;
        });
    }

    // The translation ids the client showed so far without an English text,
    // one a line; "none" when there are none.
    std::string untranslatedIds()
    {
        return runDriverCommand(QStringLiteral("untranslated"))
            .replace(QLatin1Char('|'), QLatin1Char('\n'))
            .toStdString();
    }
};

} // namespace clienttest
