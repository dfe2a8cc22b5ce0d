/*
 * Checks the time stamp written into a JSON document and the decision, made from that stamp,
 * whether the document is out of date. The rows assume a daily server save at 10:00 Berlin time: a
 * document goes stale once a save comes after its stamp, and a stamp taken exactly at the save
 * still counts as fresh. The current time is passed in, so no result depends on the clock of the
 * machine.
 */
#include "shared/webservice/JsonUpdateTimestamp.h"

#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Naming the zone makes the rows independent of the machine's local zone and applies daylight
// saving: 10:00 is 09:00 UTC in January but 08:00 UTC in July.
QDateTime berlinTime(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(
        QDate(year, month, day), QTime(hour, minute, second), QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// The stamp is written by the setter under test, so the rows check that writer and reader agree on
// its format.
QJsonDocument stampedAt(const QDateTime &time)
{
    QJsonDocument document(QJsonObject { { "news", "x" } });
    shared::setJsonLastUpdateTimestamp(document, time);
    return document;
}

struct OutdatedCase {
    const char *name;
    QDateTime stamp;
    QDateTime now;
    bool outdated;
};

class JsonOutdatedTest : public ::testing::TestWithParam<OutdatedCase> { };

TEST_P(JsonOutdatedTest, StaleOnceTheLatestServerSaveIsAfterTheStamp)
{
    const OutdatedCase &c = GetParam();
    EXPECT_EQ(shared::isJsonOutdatedSinceServerSave(stampedAt(c.stamp), c.now), c.outdated);
}

// Before 10:00 the latest save is yesterday's: at 09:30 on 14 January it is that of the 13th, so a
// stamp from 08:00 on the 14th is fresh. Across the spring change two saves are only 23 hours
// apart; adding a fixed 24 hours would put the second at 11:00 local time and fail the row that
// expects a stale document at 10:00.
INSTANTIATE_TEST_SUITE_P(Berlin, JsonOutdatedTest,
    ::testing::Values(OutdatedCase { "stampedJustBeforeSave", berlinTime(2026, 1, 14, 9, 59, 59),
                          berlinTime(2026, 1, 14, 10, 0), true },
        OutdatedCase { "stampedAtSaveNextMorning", berlinTime(2026, 1, 14, 10, 0),
            berlinTime(2026, 1, 15, 9, 59), false },
        OutdatedCase {
            "stampedAtSaveNextSave", berlinTime(2026, 1, 14, 10, 0), berlinTime(2026, 1, 15, 10, 0), true },
        OutdatedCase { "stampedBeforeSaveNowBeforeSave", berlinTime(2026, 1, 14, 8, 0),
            berlinTime(2026, 1, 14, 9, 30), false },
        OutdatedCase { "summerTimeJustBeforeSave", berlinTime(2026, 7, 1, 9, 59, 59),
            berlinTime(2026, 7, 1, 10, 0), true },
        OutdatedCase {
            "summerTimeAfterSave", berlinTime(2026, 7, 1, 10, 0), berlinTime(2026, 7, 2, 9, 59, 59), false },
        // The clock moves forward at 02:00 on 29 March 2026; the save stays at 10:00 local.
        OutdatedCase {
            "acrossSpringChange", berlinTime(2026, 3, 28, 10, 30), berlinTime(2026, 3, 29, 9, 30), false },
        OutdatedCase { "acrossSpringChangeAtSave", berlinTime(2026, 3, 28, 10, 30),
            berlinTime(2026, 3, 29, 10, 0), true },
        // The same moment seen from another zone: 09:30 UTC is 10:30 Berlin in winter.
        OutdatedCase { "nowGivenInUtc", berlinTime(2026, 1, 14, 10, 15),
            QDateTime(QDate(2026, 1, 14), QTime(9, 30), Qt::UTC), false },
        OutdatedCase { "nowGivenInUtcBeforeSave", berlinTime(2026, 1, 14, 9, 15),
            QDateTime(QDate(2026, 1, 14), QTime(9, 30), Qt::UTC), true }),
    [](const ::testing::TestParamInfo<OutdatedCase> &info) { return std::string(info.param.name); });

TEST(JsonOutdatedTest, UnusableStampIsOutdated)
{
    const QDateTime now = berlinTime(2026, 1, 14, 12, 0);
    const QJsonValue recent(now.toSecsSinceEpoch());
    // Shows that this moment is fresh when stored as a plain number, so the failures below come
    // from the form of the stamp alone.
    ASSERT_FALSE(shared::isJsonOutdatedSinceServerSave(
        QJsonDocument(QJsonObject { { "lastupdatetimestamp", recent } }), now));

    // The stamps are digits in a string, 2 to the power of 32, a fraction of a second and null.
    // The second lies one above the largest unsigned 32-bit number and, read as a date, far in the
    // future, so a mere comparison of times would call it fresh.
    for (const QJsonValue &stamp : { QJsonValue(QString::number(now.toSecsSinceEpoch())),
             QJsonValue(4294967296.0), QJsonValue(now.toSecsSinceEpoch() + 0.5), QJsonValue() }) {
        const QJsonDocument document(QJsonObject { { "lastupdatetimestamp", stamp } });
        EXPECT_TRUE(shared::isJsonOutdatedSinceServerSave(document, now))
            << stamp.toVariant().toString().toStdString();
    }
    EXPECT_TRUE(shared::isJsonOutdatedSinceServerSave(QJsonDocument(QJsonObject { { "news", 1 } }), now));
}

TEST(SetJsonLastUpdateTimestampTest, ReplacesStampAndKeepsOtherMembers)
{
    QJsonDocument document(QJsonObject { { "news", "x" }, { "lastupdatetimestamp", 5 } });
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1768384800, Qt::UTC);
    shared::setJsonLastUpdateTimestamp(document, time);

    // Comparing the whole object also catches a lost or an additional member, not just a wrong
    // stamp.
    EXPECT_EQ(document.object(), (QJsonObject { { "news", "x" }, { "lastupdatetimestamp", 1768384800 } }));
}

} // namespace
