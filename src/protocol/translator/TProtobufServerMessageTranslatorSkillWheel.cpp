// The skill wheel with its gems and mods, and the small records of the gem
// atelier, game news, tutorial hints, screenshots and reports.
#include "proto/MiscellaneousMessages.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// The tile values come without a count, so this number is part of the wire layout. Another value
// would shift the lists behind the grid.
constexpr int kGridTileCount = 36;

} // namespace

// The kind decides the length: 6 bytes for kind 0, 7 for kind 1 and 8 for kind 2. Gems follow each
// other directly in the wheel, so a wrong length spoils the next one.
void TProtobufServerMessageTranslator::readGem(pp::Gem &gem)
{
    auto &reader = *m_pDeviceReader;
    gem.set_gem_id(reader.readUInt16());
    gem.set_flag_2(reader.readBool());
    gem.set_value_3(reader.readUInt8());
    const quint8 kind = reader.readUInt8();
    gem.set_value_4(kind);
    gem.set_value_5(reader.readUInt8());
    // The check stands after value_5, which is read for any kind, and before the fields that
    // depend on the kind. The gem is already partly filled when this throws.
    if (kind > 2) {
        throw std::runtime_error(QStringLiteral("unknown gem kind %1").arg(kind).toStdString());
    }
    if (kind >= 1) {
        gem.set_value_6(reader.readUInt8());
    }
    if (kind == 2) {
        gem.set_value_7(reader.readUInt8());
    }
}

void TProtobufServerMessageTranslator::readSkillWheel(pp::GameserverMessageSkillWheel &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt32());
    // A false flag ends the message, and only value_1 is set then. The flag itself is not stored.
    if (!reader.readBool()) {
        return;
    }
    message.set_value_2(reader.readUInt8());
    message.set_vocation(reader.readUInt8());
    message.set_value_4(reader.readUInt16());
    message.set_value_5(reader.readUInt16());
    for (int i = 0; i < kGridTileCount; ++i) {
        message.add_grid_tile_values(reader.readUInt16());
    }
    // The counts differ in width: 16 bits here, 8 for the next list and 16 again for the gems. The
    // entries of both value lists have 16 bits.
    const quint16 valueCount = reader.readUInt16();
    for (int i = 0; i < valueCount; ++i) {
        message.add_values_7(reader.readUInt16());
    }
    const quint8 moreValueCount = reader.readUInt8();
    for (int i = 0; i < moreValueCount; ++i) {
        message.add_values_8(reader.readUInt16());
    }
    const quint16 gemCount = reader.readUInt16();
    for (int i = 0; i < gemCount; ++i) {
        readGem(*message.add_gems());
    }
    // Two lists of the same format, each with its own 8-bit count. The order in the braces puts
    // mods_10 first on the wire, and a list of two mods takes 1 + 2 * 2 = 5 bytes.
    for (auto *pMods : { message.mutable_mods_10(), message.mutable_mods_11() }) {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::ModWithGrade *pMod = pMods->Add();
            pMod->set_mod_id(reader.readUInt8());
            pMod->set_grade(reader.readUInt8());
        }
    }
}

void TProtobufServerMessageTranslator::readGemAtelierGemRevealed(
    pp::GameserverMessageGemAtelierGemRevealed &message)
{
    message.set_gem_id(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readShowGameNews(pp::GameserverMessageShowGameNews &message)
{
    message.set_value_1(m_pDeviceReader->readUInt32());
    message.set_flag_2(m_pDeviceReader->readBool());
}

void TProtobufServerMessageTranslator::readTutorialHint(pp::GameserverMessageTutorialHint &message)
{
    message.set_hint_id(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readScreenshotEvent(pp::GameserverMessageScreenshotEvent &message)
{
    message.set_event(m_pDeviceReader->readUInt8());
}

// Nothing marks which text is which, so only the order of the two reads keeps them apart.
void TProtobufServerMessageTranslator::readTextForReport(pp::GameserverMessageTextForReport &message)
{
    message.set_value_1(m_pDeviceReader->readUInt32());
    message.set_text_2(readText());
    message.set_text_3(readText());
}

} // namespace dravo::protocol
