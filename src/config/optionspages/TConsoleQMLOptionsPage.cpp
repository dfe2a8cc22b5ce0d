/*
 * Loads and saves the chat console switches by way of one table of options and member pointers,
 * which both directions share. Loading ends with a single changed signal after the whole table has
 * been read, while saving leaves the page as it is.
 */
#include "config/optionspages/TConsoleQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TConsoleQMLOptionsPage> &TConsoleQMLOptionsPage::members()
{
    // Option and member names do not always match: consoleShowStatusMessagesOwn belongs to
    // m_showStatusMessages. The pairing in a row is what counts, and as the members are all bool,
    // a mixed-up pair would still compile.
    static const TOptionPageMembers<TConsoleQMLOptionsPage> table {
        { EClientOption::consoleShowInfoMessages, &TConsoleQMLOptionsPage::m_showInfoMessages },
        { EClientOption::consoleShowEventMessages, &TConsoleQMLOptionsPage::m_showEventMessages },
        { EClientOption::consoleShowStatusMessagesOwn, &TConsoleQMLOptionsPage::m_showStatusMessages },
        { EClientOption::consoleShowStatusMessagesOfOthers,
            &TConsoleQMLOptionsPage::m_showStatusMessagesOfOthers },
        { EClientOption::consoleShowTimestamps, &TConsoleQMLOptionsPage::m_showTimestamps },
        { EClientOption::consoleShowTimestampsSeconds, &TConsoleQMLOptionsPage::m_showTimestampsSeconds },
        { EClientOption::consoleShowLevels, &TConsoleQMLOptionsPage::m_showLevels },
        { EClientOption::openNewPrivateMessagesInNewTab,
            &TConsoleQMLOptionsPage::m_openNewPrivateMessagesInNewTab },
    };
    return table;
}

void TConsoleQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    emit changed();
}

void TConsoleQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, members(), options);
}

} // namespace dravo::config
