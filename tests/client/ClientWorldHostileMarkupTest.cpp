// The two short markups on which the HTML parser the client had before ended
// it through its own assertions, in the real client: the stand-in web
// service sends them as event descriptions, which the start screen and the
// calendar take, and the scripted village as details of an inspection. The
// client lives on, shows the words around them and answers the pointer; how
// long its input waits meanwhile is recorded, not held to a time (the
// hostile rich-text benchmark holds the event loop's longest turn).
#include "ClientWorldFixture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Each ended the process: libgumbo's close_current_cell and handle_in_table.
const char *const CellTitleForm = "<table><svg><td><title><select></table>";
const char *const FormulaCharacterDataForm = R"x(<table><math><mi><![CDATA[x]]>")x";

class ClientWorldHostileMarkupTest : public clienttest::ClientWorldFixture {
protected:
    static inline const QSize WindowSize { 1280, 800 };

    ClientWorldHostileMarkupTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        const qint64 noon =
            QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        const auto event = [noon](const QString &name, const QString &description, int priority) {
            return QJsonObject { { "startdate", noon - 86400 }, { "enddate", noon + 86400 }, { "name", name },
                { "description", description }, { "colorlight", "#40a040" }, { "colordark", "#204020" },
                { "displaypriority", priority }, { "isseasonal", false } };
        };
        m_web.setEvents({ event(QStringLiteral("Harvest fair"),
                              QStringLiteral("Stalls %1 in the square").arg(CellTitleForm), 1),
            event(QStringLiteral("Night market"),
                QStringLiteral("Lanterns %1 by the river.").arg(FormulaCharacterDataForm) +
                    QStringLiteral(" Stalls stay open late.").repeated(100),
                2) });
    }

    // How long input waited for the client over half a second, as the
    // driver measures it: "<events> <median ms> <worst ms>".
    void recordInputWaits(const char *name)
    {
        const QString waits = runDriverCommand(QStringLiteral("latency 500"));
        ASSERT_FALSE(waits.startsWith(QLatin1String("error"))) << waits.toStdString();
        RecordProperty(name, waits.toStdString());
    }
};

TEST_F(ClientWorldHostileMarkupTest, TheFormsThatEndedTheClientShowTheirWordsInTheCalendarAndAnInspection)
{
    // At the start screen, the login left to the test; the character list's
    // first character is taken once the list shows.
    startClient({}, {},
        { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() },
            { QStringLiteral("DRAVO_DRIVER_ENTER_WORLD"), QStringLiteral("1") } });
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("startScreenCalendarButton visible")) == "true";
    })) << m_output.toStdString();
    // The calendar lays out the schedule it holds when it opens: the reply has
    // to be in first, which its cache file shows.
    ASSERT_TRUE(waitUntil([this] {
        QFile file(baseDirectory() + QStringLiteral("/cache/eventschedule.json"));
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("Night market");
    })) << m_output.toStdString();
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("resize %1 %2").arg(WindowSize.width()).arg(WindowSize.height())),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click startScreenCalendarButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("calendarGrid visible")) == "true"; }))
        << m_output.toStdString();
    // Over a day's bar the day's tooltip shows, its long description wrapped
    // within the window.
    ASSERT_EQ(runDriverCommand(QStringLiteral("move eventBarTooltipArea@0 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !itemRect(QStringLiteral("textTooltip@0")).isEmpty(); }))
        << m_output.toStdString();
    const QRectF tooltipRect = itemRect(QStringLiteral("textTooltip@0"));
    EXPECT_GE(tooltipRect.left(), 0) << rectText(tooltipRect);
    EXPECT_LE(tooltipRect.right(), WindowSize.width()) << rectText(tooltipRect);
    const QString tooltip = texts(QStringLiteral("textTooltip@0"));
    for (const char *words : { "Harvest fair", "Stalls", "in the square", "Night market", "by the river" })
        EXPECT_TRUE(tooltip.contains(QLatin1String(words))) << words << ": " << tooltip.toStdString();
    recordInputWaits("calendar_input_waits");
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("calendarGrid")));

    ASSERT_EQ(runDriverCommand(QStringLiteral("type loginEmailField ") + m_service.account().eMailAddress),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type loginPasswordField ") + m_service.account().password),
        QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click loginButton 5 5")), QStringLiteral("ok"));
    expectInTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([this] { return property(QStringLiteral("mapWindowPane visible")) == "true"; }))
        << m_output.toStdString();

    m_world.showTomasInspection(
        { { QStringLiteral("Note"), QStringLiteral("Forged %1 in fire").arg(CellTitleForm) },
            { QStringLiteral("Lore"), QStringLiteral("Sung %1 at dusk").arg(FormulaCharacterDataForm) } });
    ASSERT_TRUE(waitForShown(QStringLiteral("inspectPlayerDialog"))) << m_output.toStdString();
    const QString lines = texts(QStringLiteral("inspectPlayerDialog"));
    for (const char *words : { "Level: / 20", "Forged", "in fire", "Sung", "at dusk" })
        EXPECT_TRUE(lines.contains(QLatin1String(words))) << words << ": " << lines.toStdString();
    recordInputWaits("inspection_input_waits");
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntilGone(QStringLiteral("inspectPlayerDialog")));
    EXPECT_EQ(m_client.state(), QProcess::Running);
}

} // namespace
