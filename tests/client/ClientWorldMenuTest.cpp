// The context menu of the real client's map window in the scripted world: it
// opens on the clicked field with the field's entries, and an entry chosen in
// it reaches the world as its message.
#include "ClientWorldMapWindowFixture.h"

#include <algorithm>

namespace {

constexpr quint8 LookMessageOpcode = 140;
using clienttest::AttackOpcode;

// The rat of the scripted world stands two fields east of the player.
constexpr int RatFieldX = 103;
constexpr int RatFieldY = 100;

struct TMenuCase {
    const char *name;
    int controlScheme;
    // The driver command of the click that opens the menu; %1 is the place.
    const char *click;
    const char *entry;
    quint8 opcode;
    quint8 otherOpcode;
};

void PrintTo(const TMenuCase &menuCase, std::ostream *pStream)
{
    *pStream << menuCase.name;
}

// A row of the driver's menu answer is the entry's text, with its modifier
// label after a tab when a click with that modifier does the same.
bool hasRow(const QStringList &rows, const QString &text)
{
    return std::any_of(rows.begin(), rows.end(),
        [&text](const QString &row) { return row == text || row.startsWith(text + QLatin1Char('\t')); });
}

class ClientWorldMenuTest : public clienttest::ClientWorldMapWindowFixture,
                            public testing::WithParamInterface<TMenuCase> { };

TEST_P(ClientWorldMenuTest, AClickOnTheRatOpensItsMenuAndTheChosenEntryReachesTheWorld)
{
    const TMenuCase &menuCase = GetParam();
    useControlScheme(menuCase.controlScheme);
    enterTheWorld();

    ASSERT_EQ(runDriverCommand(QString::fromLatin1(menuCase.click).arg(at(RatFieldX, RatFieldY))), "ok");
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return !menu.startsWith(QLatin1String("error"));
    })) << menu.toStdString()
        << m_output.toStdString();
    const QStringList rows = menu.split(QLatin1Char('|'));
    for (const char *entry : { "Attack", "Follow", "Look" })
        EXPECT_TRUE(hasRow(rows, QString::fromLatin1(entry))) << entry << " in " << menu.toStdString();
    EXPECT_TRUE(rows.contains(QStringLiteral("-"))) << "groups are separated: " << menu.toStdString();
    EXPECT_FALSE(rows.first() == QLatin1String("-") || rows.last() == QLatin1String("-"))
        << menu.toStdString();
    // Opening the menu sends nothing.
    EXPECT_EQ(framesWithOpcode(menuCase.opcode), 0) << receivedOpcodes();

    ASSERT_EQ(runDriverCommand(QStringLiteral("choose ") + QString::fromLatin1(menuCase.entry)), "ok");
    EXPECT_TRUE(waitUntil([&] { return framesWithOpcode(menuCase.opcode) == 1; })) << receivedOpcodes();
    EXPECT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("menu")).startsWith(QLatin1String("error"));
    })) << "the menu closes once an entry is chosen";
    EXPECT_EQ(framesWithOpcode(menuCase.opcode), 1) << receivedOpcodes();
    EXPECT_EQ(framesWithOpcode(menuCase.otherOpcode), 0) << receivedOpcodes();
}

INSTANTIATE_TEST_SUITE_P(Schemes, ClientWorldMenuTest,
    testing::Values(TMenuCase { "LeftSmartClickRightClickAttack", 2, "click mapWindow %1 right",
                        "context_attack", AttackOpcode, LookMessageOpcode },
        TMenuCase { "ClassicCtrlRightClickLook", 0, "modclick mapWindow %1 right ctrl", "context_look",
            LookMessageOpcode, AttackOpcode }),
    [](const testing::TestParamInfo<TMenuCase> &info) { return std::string(info.param.name); });

} // namespace
