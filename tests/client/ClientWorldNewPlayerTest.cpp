// What a new player reads in the smaller corners of the client, each reached
// as she reaches it.
#include "ClientWorldNewPlayerFixture.h"

#include <QDate>
#include <QDateTime>

namespace {

class ClientWorldNewPlayerTest : public clienttest::ClientWorldNewPlayerFixture {
protected:
    // The texts of the first row of a table that holds the text.
    QString rowHolding(const QString &rowPrefix, const QString &text, int rows)
    {
        for (int row = 0; row < rows; ++row) {
            const QString shown = texts(rowPrefix + QString::number(row));
            if (shown.contains(text))
                return shown;
        }
        return {};
    }
};

TEST_F(ClientWorldNewPlayerTest, TheHighscoresListThePlayerAtHerOwnLevelAndExperience)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton23"))) << m_output.toStdString();
    ASSERT_TRUE(shows(QStringLiteral("highscoresDialog")));
    ASSERT_TRUE(showsProperty(QStringLiteral("highscoresDialog loading"), "false"));
    QString own;
    EXPECT_TRUE(waitUntil([&] {
        own = rowHolding(QStringLiteral("highscoresRow_"), QStringLiteral("Mira Stonehand"), 20);
        return !own.isEmpty();
    })) << texts(QStringLiteral("highscoresTable")).toStdString();
    // Rank, name, vocation, world, level and experience.
    EXPECT_EQ(own.split(QLatin1Char('|')).mid(1),
        (QStringList { "Mira Stonehand", "Knight", "Aurelia", "8", "4,200" }))
        << own.toStdString();
}

TEST_F(ClientWorldNewPlayerTest, TheSkillsWidgetShowsTheCharactersFoodAndStamina)
{
    enterTheWorld();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(pressBarButton(QStringLiteral("buttonBarButton0"))) << m_output.toStdString();
    // Fed for a quarter of an hour, rested for 42 hours.
    EXPECT_TRUE(waitUntil([&] {
        const QString skills = texts(QStringLiteral("skillColumn"));
        return skills.contains(QStringLiteral("Food|00:15")) &&
            skills.contains(QStringLiteral("Stamina|42:00"));
    })) << texts(QStringLiteral("skillColumn")).toStdString();
}

} // namespace
