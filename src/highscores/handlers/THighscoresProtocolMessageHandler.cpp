/*
 * Translates between the highscores protocol messages and the client's own values.
 * requestHighscores checks its arguments, fills one request and emits it for sending, without
 * touching the storage. handleHighscoresMessage copies a reply into THighscoresStorage and reports
 * through the storage's own signals, highScoresError or highScoresUpdated.
 */
#include "highscores/handlers/THighscoresProtocolMessageHandler.h"

#include "highscores/storage/THighscoresStorage.h"
#include "proto/ClientCyclopediaMessages.pb.h"
#include "proto/SocialMessages.pb.h"
#include "shared/clock/IClockService.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/valuetypes/CheckedEnum.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dravo::highscores {

namespace pp = dravo::protobuf::protocol;

namespace {

// The protocol's values of these kinds are the client's own; anything
// outside a kind's range cannot be trusted.
struct TValueRange {
    int lowest;
    int highest;
};
// Both ends of a range belong to it: result code 2 is inside, 3 is not.
constexpr TValueRange ResultCodes { 0, 2 };
constexpr TValueRange VocationFilters { -1, 4 };
constexpr TValueRange ValueTypes { 0, 2 };
constexpr TValueRange WorldTypeRange { 0, 4 };

bool inRange(int value, TValueRange range)
{
    return value >= range.lowest && value <= range.highest;
}

// Leaves values outside the range to shared::checkedEnum; world types are tested with inRange
// instead and throw in this class.
int convertedEnumValue(int value, TValueRange range)
{
    return shared::checkedEnum(value, range.lowest, range.highest);
}

// Protobuf strings hold UTF-8, which is what fromStdString decodes.
QString textOf(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

THighscoreEntry entryOf(const pp::HighscoreEntry &entry)
{
    THighscoreEntry row;
    row.rank = entry.rank();
    row.characterName = textOf(entry.name());
    row.loyaltyTitle = textOf(entry.loyalty_title());
    row.vocationText = shared::vocationDisplayName(
        shared::checkedEnum(entry.vocation(), ::shared::EVocation::None, ::shared::EVocation::Druid),
        entry.is_promoted());
    row.worldName = textOf(entry.world());
    row.level = static_cast<std::uint16_t>(entry.level());
    row.ownCharacter = entry.is_own_character();
    row.score = entry.score();
    return row;
}

} // namespace

// handleHighscoresMessage uses both pointers without a check, so neither may be null.
THighscoresProtocolMessageHandler::THighscoresProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<THighscoresStorage> pHighscoresStorage)
    : m_pClockService(std::move(pClockService))
    , m_pHighscoresStorage(std::move(pHighscoresStorage))
{
}

void THighscoresProtocolMessageHandler::requestHighscores(int RequestType, std::uint32_t Page, int Category,
    const QString &WorldName, int VocationFilter, const std::vector<int> &WorldTypes)
{
    // Stays local until the end, so a bad world type throws before anything is emitted. For the
    // types 1 and 5, 1 is added, 5 lies above the highest value 4, and no request goes out.
    pp::GameclientMessageHighscores message;
    message.set_kind(RequestType);
    message.set_value_7(Page);
    message.set_value_8(EntriesPerPage);
    message.set_text_2(WorldName.toStdString());
    for (const int worldType : WorldTypes) {
        if (!inRange(worldType, WorldTypeRange))
            throw std::invalid_argument("invalid game world type enum value");
        message.add_values_5(worldType);
    }
    message.set_value_4(Category);
    message.set_value_3(convertedEnumValue(VocationFilter, VocationFilters));
    emit sendHighscoresMessage(message);
}

void THighscoresProtocolMessageHandler::handleHighscoresMessage(
    const pp::GameserverMessageHighscores &Message)
{
    THighscoresStorage &storage = *m_pHighscoresStorage;
    storage.m_resultCode = convertedEnumValue(Message.error_code(), ResultCodes);
    // A code other than 0 ends here: the lists, selections and page numbers of the last good reply
    // stay in the storage beside the new result code.
    if (storage.m_resultCode != 0) {
        emit storage.highScoresError();
        return;
    }
    // The names are appended one by one, so those of the previous reply must go first.
    storage.m_worldNames.clear();
    for (const std::string &world : Message.worlds())
        storage.m_worldNames.append(textOf(world));
    storage.m_selectedWorldName = textOf(Message.selected_world());
    // Built aside and moved in, like the categories and entries below, so the stored filters are
    // replaced in one step.
    std::vector<THighscoresChoice> vocations;
    for (const pp::HighscoreVocationFilterInfo &vocation : Message.vocations())
        vocations.push_back(
            { convertedEnumValue(vocation.vocation_id(), VocationFilters), textOf(vocation.name()) });
    storage.m_vocationFilters = std::move(vocations);
    storage.m_selectedVocationFilter = convertedEnumValue(Message.selected_vocation(), VocationFilters);
    std::vector<THighscoresChoice> categories;
    for (const pp::HighscoreCategoryInfo &category : Message.categories())
        categories.push_back({ category.category_id(), textOf(category.name()) });
    storage.m_categories = std::move(categories);
    storage.m_selectedCategory = static_cast<int>(Message.selected_category());
    std::vector<THighscoreEntry> entries;
    entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const pp::HighscoreEntry &entry : Message.entries())
        entries.push_back(entryOf(entry));
    storage.m_entries = std::move(entries);
    // Collected aside too, so a value outside 0 to 4 throws before m_selectedWorldTypes changes
    // and before highScoresUpdated is emitted.
    std::vector<int> worldTypes;
    for (const int worldType : Message.world_types()) {
        if (!inRange(worldType, WorldTypeRange))
            throw std::invalid_argument("invalid protocol world type enum value");
        worldTypes.push_back(worldType);
    }
    storage.m_selectedWorldTypes = std::move(worldTypes);
    storage.m_currentPage = Message.current_page();
    storage.m_totalPages = Message.page_count();
    storage.m_selectedIndex = Message.selected_index();
    storage.m_showLoyaltyTitle = Message.show_loyalty_title();
    storage.m_valueType = static_cast<EValueType>(convertedEnumValue(Message.value_type(), ValueTypes));
    // The server tells how long ago it worked the list out; the storage
    // keeps when that was.
    const qint64 now = m_pClockService->getCurrentDateTime().toSecsSinceEpoch();
    // With now at 1700000000 and an age of 600 seconds this stores 1699999400. An age greater than
    // now gives 0 instead of a negative time, and the upper bound keeps the result within 32 bits.
    storage.m_lastUpdate = static_cast<std::uint32_t>(
        std::clamp<qint64>(now - Message.data_age_seconds(), 0, std::numeric_limits<std::uint32_t>::max()));
    // Emitted last, so listeners find the whole reply in the storage.
    emit storage.highScoresUpdated();
}

} // namespace dravo::highscores
