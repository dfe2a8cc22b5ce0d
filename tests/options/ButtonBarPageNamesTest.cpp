// The Button Bar page names each button as the window it opens calls itself:
// the player finds there the button of what the bar's tooltip and the
// window's caption name. The news button was listed under another name.
#include "config/clientoptions/EControlButton.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/optionspages/TButtonBarQMLOptionsPage.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

using dravo::config::EControlButton;

struct TNamedButton {
    EControlButton button;
    // The caption of the window the button opens.
    const char *captionId;
};

TEST(ButtonBarPageNamesTest, EachButtonIsNamedAsTheWindowItOpens)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(DRAVO_CLIENT_CATALOGUE)));
    QCoreApplication::installTranslator(&english);
    for (const TNamedButton &row : {
             TNamedButton { EControlButton::compendiumDialog, "news_dialog_caption" },
             TNamedButton { EControlButton::cyclopediaDialog, "cyclopedia_dialog_caption" },
             TNamedButton { EControlButton::questDialog, "quest_log_caption" },
             TNamedButton { EControlButton::highscoresDialog, "highscores_dialog_caption" },
         }) {
        SCOPED_TRACE(row.captionId);
        dravo::config::TClientOptions options;
        options.setButtonBarOptions({ { row.button }, {} });
        dravo::config::TButtonBarQMLOptionsPage page;
        page.readOptions(options);
        ASSERT_FALSE(page.enabledButtons().isEmpty());
        EXPECT_EQ(page.enabledButtons().front().toStdString(), qtTrId(row.captionId).toStdString());
    }
    QCoreApplication::removeTranslator(&english);
}

} // namespace
