/*
 * Translates between protobuf messages and the locate options types, in both directions. An
 * incoming update is written to the storage, whose own signals then tell listeners what changed.
 * An outgoing update is built from the caller's flags and name changes and leaves by signal,
 * without touching the storage. Both directions use the same LocateOptionsUpdate layout, so a new
 * option has to be added to both.
 */
#include "locateoptions/handlers/TLocateOptionsProtocolMessageHandler.h"

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "locateoptions/storage/TLocateOptionsStorage.h"
#include "proto/ClientFeatureMessages.pb.h"
#include "proto/QuestMessages.pb.h"

namespace dravo::locateoptions {

namespace pp = dravo::protobuf::protocol;

namespace {

// Converts from UTF-8; a name repeated in the message ends up once in the set.
std::set<QString> namesOf(const google::protobuf::RepeatedPtrField<std::string> &names)
{
    std::set<QString> set;
    for (const std::string &name : names)
        set.insert(QString::fromStdString(name));
    return set;
}

void addNames(google::protobuf::RepeatedPtrField<std::string> &field, const std::vector<QString> &names)
{
    for (const QString &name : names)
        field.Add(name.toStdString());
}

} // namespace

TLocateOptionsProtocolMessageHandler::TLocateOptionsProtocolMessageHandler(
    std::shared_ptr<TLocateOptionsStorage> pLocateOptionsStorage)
    : m_pLocateOptionsStorage(std::move(pLocateOptionsStorage))
{
}

// The message's content is not read; its arrival alone triggers the action.
void TLocateOptionsProtocolMessageHandler::handleLocateSuppressedMessage(
    const pp::GameserverMessageLocateSuppressed &)
{
    emit publishGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::LocateSuppressed));
}

void TLocateOptionsProtocolMessageHandler::handleUpdateLocateOptionsMessage(
    const pp::GameserverMessageUpdateLocateOptions &message)
{
    const pp::LocateOptionsUpdate &options = message.options();
    // This flag has its own setter and signal, apart from the five group flags, so an update that
    // changes both kinds emits two signals.
    m_pLocateOptionsStorage->setAllowEveryone(options.allow_everyone());
    m_pLocateOptionsStorage->setAllowedGroups(options.allow_guild(), options.allow_party(),
        options.allow_vips(), options.allow_character_whitelist(), options.allow_guild_whitelist());
    // Additions come before removals, so a name that stands in both lists of one message ends up
    // absent. Swapping the calls would leave it present.
    m_pLocateOptionsStorage->addToCharacterWhitelist(namesOf(options.added_characters()));
    m_pLocateOptionsStorage->removeFromCharacterWhitelist(namesOf(options.removed_characters()));
    m_pLocateOptionsStorage->addToGuildWhitelist(namesOf(options.added_guilds()));
    m_pLocateOptionsStorage->removeFromGuildWhitelist(namesOf(options.removed_guilds()));
}

void TLocateOptionsProtocolMessageHandler::sendUpdateLocateOptions(
    const TLocateOptionFlags &flags, const TLocateWhitelistChanges &changes)
{
    // The message starts empty, so the four name fields hold just what addNames appends; empty
    // change lists, as from the allow-everyone toggle, send flags only.
    pp::GameclientMessageUpdateLocateOptions message;
    pp::LocateOptionsUpdate *pOptions = message.mutable_options();
    // All six flags are set on each send, since the receiving side of this class also reads the
    // six as a complete state.
    pOptions->set_allow_everyone(flags.allowEveryone);
    pOptions->set_allow_guild(flags.allowGuild);
    pOptions->set_allow_party(flags.allowParty);
    pOptions->set_allow_vips(flags.allowVIPs);
    pOptions->set_allow_character_whitelist(flags.allowCharacterWhitelist);
    pOptions->set_allow_guild_whitelist(flags.allowGuildWhitelist);
    addNames(*pOptions->mutable_added_characters(), changes.charactersToAdd);
    addNames(*pOptions->mutable_removed_characters(), changes.charactersToRemove);
    addNames(*pOptions->mutable_added_guilds(), changes.guildsToAdd);
    addNames(*pOptions->mutable_removed_guilds(), changes.guildsToRemove);
    emit sendSetLocateOptions(message);
}

} // namespace dravo::locateoptions
