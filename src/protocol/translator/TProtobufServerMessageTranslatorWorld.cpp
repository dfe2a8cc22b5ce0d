// Map areas, things on fields, creature moves and effects. The area readers
// move the map view position first and lay the fields out around it.
#include "mapcoordinates/StreamedMapVolume.h"
#include "proto/MapMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;

namespace {

constexpr quint16 kCreatureMarker = 0xFFFF;
constexpr int kEffectGridWidth = 18;

void setCoordinate(pp::Coordinate &coordinate, std::int64_t x, std::int64_t y, std::int64_t z)
{
    coordinate.set_x(static_cast<std::uint32_t>(x));
    coordinate.set_y(static_cast<std::uint32_t>(y));
    coordinate.set_z(static_cast<std::uint32_t>(z));
}

} // namespace

void TProtobufServerMessageTranslator::readCoordinate(pp::Coordinate &coordinate)
{
    const TWorldMapCoordinate position = m_pProtocolReader->readWorldMapCoordinate();
    setCoordinate(coordinate, position.x, position.y, position.z);
}

void TProtobufServerMessageTranslator::readMapObjectOrCreature(pp::AppearanceInstance &instance)
{
    readAppearanceInstance(instance);
}

void TProtobufServerMessageTranslator::readMapVolume(pp::MapArea &area, const TWorldMapCuboid &volume)
{
    const worldmap::TWorldMapExtent &extent = volume.extent();
    readMapFields(area, volume.origin(), extent.width(), extent.height(), extent.floorCount());
}

void TProtobufServerMessageTranslator::moveMapViewPosition(int dx, int dy, int dz)
{
    m_mapViewPosition =
        TWorldMapCoordinate(m_mapViewPosition.x + dx, m_mapViewPosition.y + dy, m_mapViewPosition.z + dz);
}

void TProtobufServerMessageTranslator::readFullMap(pp::GameserverMessageFullMap &message)
{
    m_mapViewPosition = m_pProtocolReader->readWorldMapCoordinate();
    setCoordinate(*message.mutable_position(), m_mapViewPosition.x, m_mapViewPosition.y, m_mapViewPosition.z);
    readMapVolume(*message.mutable_area(), worldmap::streamedMapVolumeAround(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readTopRow(pp::GameserverMessageTopRow &message)
{
    moveMapViewPosition(0, -1, 0);
    readMapVolume(*message.mutable_area(), worldmap::topRowVolume(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readRightColumn(pp::GameserverMessageRightColumn &message)
{
    moveMapViewPosition(1, 0, 0);
    readMapVolume(*message.mutable_area(), worldmap::rightColumnVolume(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readBottomRow(pp::GameserverMessageBottomRow &message)
{
    moveMapViewPosition(0, 1, 0);
    readMapVolume(*message.mutable_area(), worldmap::bottomRowVolume(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readLeftColumn(pp::GameserverMessageLeftColumn &message)
{
    moveMapViewPosition(-1, 0, 0);
    readMapVolume(*message.mutable_area(), worldmap::leftColumnVolume(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readFieldData(pp::GameserverMessageFieldData &message)
{
    const TWorldMapCoordinate position = m_pProtocolReader->readWorldMapCoordinate();
    setCoordinate(*message.mutable_position(), position.x, position.y, position.z);
    readMapFields(*message.mutable_area(), position, 1, 1, 1);
}

void TProtobufServerMessageTranslator::readTopFloor(pp::GameserverMessageTopFloor &message)
{
    moveMapViewPosition(1, 1, -1);
    readMapVolume(*message.mutable_area(), worldmap::topFloorChangeVolume(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readBottomFloor(pp::GameserverMessageBottomFloor &message)
{
    moveMapViewPosition(-1, -1, 1);
    readMapVolume(*message.mutable_area(), worldmap::bottomFloorChangeVolume(m_mapViewPosition));
}

void TProtobufServerMessageTranslator::readCreateOnMap(pp::GameserverMessageCreateOnMap &message)
{
    readCoordinate(*message.mutable_position());
    message.set_stack_position(m_pDeviceReader->readUInt8());
    readMapObjectOrCreature(*message.mutable_thing());
}

void TProtobufServerMessageTranslator::readChangeOnMap(pp::GameserverMessageChangeOnMap &message)
{
    const quint16 x = m_pDeviceReader->readUInt16();
    if (x == kCreatureMarker) {
        const quint32 creatureId = m_pDeviceReader->readUInt32();
        readMapObjectOrCreature(*message.mutable_thing());
        message.mutable_thing()->MutableExtension(pp::creature_data)->set_creature_id(creatureId);
        return;
    }
    const TWorldMapCoordinate position = m_pProtocolReader->readWorldMapCoordinate(x);
    setCoordinate(*message.mutable_position(), position.x, position.y, position.z);
    message.set_stack_position(m_pDeviceReader->readUInt8());
    readMapObjectOrCreature(*message.mutable_thing());
}

void TProtobufServerMessageTranslator::readDeleteOnMap(pp::GameserverMessageDeleteOnMap &message)
{
    const quint16 x = m_pDeviceReader->readUInt16();
    if (x == kCreatureMarker) {
        message.set_creature_id(m_pDeviceReader->readUInt32());
        return;
    }
    const TWorldMapCoordinate position = m_pProtocolReader->readWorldMapCoordinate(x);
    pp::WorldmapObjectPosition *pObject = message.mutable_object_position();
    setCoordinate(*pObject->mutable_coordinate(), position.x, position.y, position.z);
    pObject->set_stack_position(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readMoveCreature(pp::GameserverMessageMoveCreature &message)
{
    const quint16 x = m_pDeviceReader->readUInt16();
    if (x == kCreatureMarker) {
        message.set_creature_id(m_pDeviceReader->readUInt32());
    } else {
        const TWorldMapCoordinate from = m_pProtocolReader->readWorldMapCoordinate(x);
        setCoordinate(*message.mutable_from_position(), from.x, from.y, from.z);
        message.set_stack_position(m_pDeviceReader->readUInt8());
    }
    readCoordinate(*message.mutable_to_position());
}

void TProtobufServerMessageTranslator::readAmbientLight(pp::GameserverMessageAmbientLight &message)
{
    message.set_light_intensity(m_pDeviceReader->readUInt8());
    message.set_light_color(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readGraphicalEffects(pp::GameserverMessageGraphicalEffects &message)
{
    auto &reader = *m_pDeviceReader;
    const TWorldMapCoordinate start = m_pProtocolReader->readWorldMapCoordinate();
    std::int64_t x = start.x;
    std::int64_t y = start.y;
    std::int64_t offset = 0;
    quint16 delay = 0;
    const auto readMissile = [&](bool fromTarget) {
        pp::AppearanceInstance *pEffect = message.add_effects();
        pEffect->set_type_id(reader.readUInt16());
        const qint8 dx = reader.readInt8();
        const qint8 dy = reader.readInt8();
        pp::MissileEffectAppearanceInstance *pMissile = pEffect->MutableExtension(pp::missile_effect);
        setCoordinate(fromTarget ? *pMissile->mutable_target() : *pMissile->mutable_source(), x, y, start.z);
        setCoordinate(
            fromTarget ? *pMissile->mutable_source() : *pMissile->mutable_target(), x + dx, y + dy, start.z);
        delay = 0;
    };
    const auto addSound = [&](int source, int kind, quint16 soundId) {
        pp::SoundEffectAppearanceInstance *pSound = message.add_effects()->MutableExtension(pp::sound_effect);
        setCoordinate(*pSound->mutable_coordinate(), x, y, start.z);
        pSound->set_sound_id(soundId);
        pSound->set_sound_source(source);
        pSound->set_sound_kind(kind);
    };
    for (;;) {
        const quint8 kind = reader.readUInt8();
        switch (kind) {
        case 0:
            return;
        case 1:
            offset += reader.readUInt8();
            x = start.x + offset % kEffectGridWidth;
            y = start.y + offset / kEffectGridWidth;
            break;
        case 2:
            delay = reader.readUInt16();
            break;
        case 3: {
            pp::AppearanceInstance *pEffect = message.add_effects();
            pEffect->set_type_id(reader.readUInt16());
            pp::GraphicalEffectAppearanceInstance *pGraphical =
                pEffect->MutableExtension(pp::graphical_effect);
            setCoordinate(*pGraphical->mutable_coordinate(), x, y, start.z);
            pGraphical->set_delay(delay);
            delay = 0;
            break;
        }
        case 4:
            readMissile(false);
            break;
        case 5:
            readMissile(true);
            break;
        case 6: {
            const quint8 soundKind = reader.readUInt8();
            addSound(0, soundKind, reader.readUInt16());
            break;
        }
        case 7: {
            const quint8 source = reader.readUInt8();
            const quint8 soundKind = reader.readUInt8();
            addSound(source, soundKind, reader.readUInt16());
            break;
        }
        default:
            // Without knowing the record's size the rest of the packet cannot be read.
            throw std::runtime_error(
                QStringLiteral("unknown graphical effect kind %1").arg(kind).toStdString());
        }
    }
}

void TProtobufServerMessageTranslator::readRemoveGraphicalEffect(
    pp::GameserverMessageRemoveGraphicalEffect &message)
{
    pp::AppearanceInstance *pEffect = message.mutable_effect();
    readCoordinate(*pEffect->MutableExtension(pp::graphical_effect)->mutable_coordinate());
    pEffect->set_type_id(m_pDeviceReader->readUInt16());
}

void TProtobufServerMessageTranslator::readSoundTrigger(pp::GameserverMessageSoundTrigger &message)
{
    const quint8 kind = m_pDeviceReader->readUInt8();
    message.set_trigger_kind(kind);
    switch (kind) {
    case 0:
        message.set_sound_id_0(m_pDeviceReader->readUInt16());
        break;
    case 1:
        message.set_sound_id_1(m_pDeviceReader->readUInt16());
        break;
    case 2:
        message.set_sound_id_2(m_pDeviceReader->readUInt16());
        break;
    default:
        throw std::runtime_error(QStringLiteral("unknown sound trigger kind %1").arg(kind).toStdString());
    }
}

void TProtobufServerMessageTranslator::readSnapBack(pp::GameserverMessageSnapBack &message)
{
    message.set_direction(m_pDeviceReader->readUInt8());
}

} // namespace dravo::protocol
