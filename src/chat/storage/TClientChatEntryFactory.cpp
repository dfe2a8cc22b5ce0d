/*
 * Builds the chat lines that the client writes itself: each create method picks a text id and a
 * colour, and one shared helper turns them into a finished entry.
 */
#include "chat/storage/TClientChatEntryFactory.h"

#include "shared/clock/IClockService.h"
#include "shared/style/StyleColours.h"

#include <QCoreApplication>

namespace dravo::chat {
namespace {

const QColor ClosingColor = QColor(shared::style::ErrorMessageColor);
const QColor IntroductionColor = QColor(shared::style::MessageColor);

} // namespace

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService)
    : m_pClockService(std::move(pClockService))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

// The translation is looked up here, so an entry holds finished text and keeps the language in
// which it was made. Fields that are not set below keep the defaults of TChatEntry.
TChatEntry TClientChatEntryFactory::plainEntry(const char *textId, const QColor &color) const
{
    TChatEntry entry;
    entry.kind = EChatEntryKind::PLAIN;
    entry.time = m_pClockService->getCurrentDateTime();
    entry.text = qtTrId(textId);
    entry.color = color;
    return entry;
}

TChatEntry TClientChatEntryFactory::createChannelClosedEntry() const
{
    // QT_TRID_NOOP only marks the id for the translation tools and passes it on unchanged;
    // plainEntry does the lookup.
    return plainEntry(QT_TRID_NOOP("chat_channel_closed_message"), ClosingColor);
}

TChatEntry TClientChatEntryFactory::createTeamFinderChannelClosedEntry() const
{
    return plainEntry(QT_TRID_NOOP("chat_team_finder_channel_closed_message"), ClosingColor);
}

TChatEntry TClientChatEntryFactory::createHelpChannelIntroductionEntry() const
{
    return plainEntry(QT_TRID_NOOP("chat_help_channel_introduction"), IntroductionColor);
}

TChatEntry TClientChatEntryFactory::createAdvertisingChannelIntroductionEntry() const
{
    return plainEntry(QT_TRID_NOOP("chat_advertising_channel_introduction"), IntroductionColor);
}

} // namespace dravo::chat
