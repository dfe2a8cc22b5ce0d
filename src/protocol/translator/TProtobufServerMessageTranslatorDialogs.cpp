// Messages that open character dialogs: outfits, the outfit memorial, the
// creature podium, inspection, editable texts and lists, modal and message
// dialogs.
#include "proto/DialogMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QString>

#include <stdexcept>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

// Shared by the outfit dialog in mode 5 and the creature podium, so a change of layout here
// affects both messages.
void TProtobufServerMessageTranslator::readShowOffSocketConfiguration(
    pp::ShowOffSocketConfiguration &configuration)
{
    pp::ShowOffSocketTarget *pTarget = configuration.mutable_target();
    readCoordinate(*pTarget->mutable_position());
    // The wire order differs from the field numbering: the 16-bit value 3 comes before the 8-bit
    // value 2.
    pTarget->set_value_3(m_pDeviceReader->readUInt16());
    pTarget->set_value_2(m_pDeviceReader->readUInt8());
    configuration.set_flag_2(m_pDeviceReader->readBool());
    configuration.set_flag_3(m_pDeviceReader->readBool());
    configuration.set_mode(m_pDeviceReader->readUInt8());
}

// Two outfits and a value come first, then three lists of available outfits, then a mode byte that
// selects the tail.
void TProtobufServerMessageTranslator::readOutfitMessage(pp::GameserverMessageOutfit &message)
{
    auto &reader = *m_pDeviceReader;
    // The last argument is false here, whereas the podium and the inspected player pass true, so
    // these calls are not interchangeable.
    readOutfit(*message.mutable_outfit_1(), true, true, false);
    // This outfit is filled by hand since it consists of just a look type and colours here,
    // without the other parts readOutfit deals with.
    message.mutable_outfit_2()->set_look_type(reader.readUInt16());
    readOutfitColors(*message.mutable_outfit_2()->mutable_colors());
    message.set_value_3(reader.readUInt16());
    // The order inside the braces is the wire order of the lists. Just the first one is read with
    // addons; passing the wrong flag would change how an element is read.
    for (auto [pList, withAddons] : { std::make_pair(message.mutable_outfits_4(), true),
             std::make_pair(message.mutable_outfits_5(), false),
             std::make_pair(message.mutable_outfits_6(), false) }) {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            readAvailableOutfitData(*pList->Add(), withAddons);
        }
    }
    const quint8 mode = reader.readUInt8();
    message.set_mode_7(mode);
    // Precedes the mode's tail in all modes, so it has to be read before the switch.
    message.set_flag_8(reader.readBool());
    switch (mode) {
    case 0:
        message.set_flag_12(reader.readBool());
        break;
    // These modes are valid and have no tail. They are listed so that they do not end in the
    // exception below.
    case 1:
    case 2:
        break;
    case 3:
        message.set_value_9(reader.readUInt32());
        break;
    case 4:
    // Both modes send a list of outfit pairs, and mode 5 adds the socket configuration behind it.
    // With a count of 2, the list takes 10 bytes: 2 for the count and 4 for each pair.
    case 5: {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            pp::OutfitForBothGenders *pOutfits = message.add_both_genders_outfits();
            pOutfits->set_first(reader.readUInt16());
            pOutfits->set_second(reader.readUInt16());
        }
        if (mode == 5) {
            readShowOffSocketConfiguration(*message.mutable_show_off_socket());
        }
        break;
    }
    default:
        // The tail of an unknown mode has no known length, so reading cannot go on. The message is
        // already partly filled when this is thrown.
        throw std::runtime_error(QStringLiteral("unknown outfit dialog mode %1").arg(mode).toStdString());
    }
}

// Two groups of three text lists enclose six 16-bit values. An empty list still sends its count,
// so none of the six list reads may be skipped.
void TProtobufServerMessageTranslator::readOutfitMemorial(pp::GameserverMessageOutfitMemorial &message)
{
    auto &reader = *m_pDeviceReader;
    const auto readTexts = [this, &reader](google::protobuf::RepeatedPtrField<std::string> &texts) {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            texts.Add(readText());
        }
    };
    message.set_value_1(reader.readUInt32());
    message.set_value_2(reader.readUInt32());
    message.set_value_3(reader.readUInt32());
    readTexts(*message.mutable_texts_4());
    readTexts(*message.mutable_texts_5());
    readTexts(*message.mutable_texts_6());
    message.set_value_7(reader.readUInt16());
    message.set_value_8(reader.readUInt16());
    message.set_value_9(reader.readUInt16());
    message.set_value_10(reader.readUInt16());
    message.set_value_11(reader.readUInt16());
    message.set_value_12(reader.readUInt16());
    readTexts(*message.mutable_texts_13());
    readTexts(*message.mutable_texts_14());
    readTexts(*message.mutable_texts_15());
}

// The skins come in a short or a described form, chosen once for the whole list and not per skin.
void TProtobufServerMessageTranslator::readConfigureCreaturePodium(
    pp::GameserverMessageConfigureCreaturePodium &message)
{
    auto &reader = *m_pDeviceReader;
    readOutfit(*message.mutable_outfit(), true, true, true);
    message.set_value_2(reader.readUInt16());
    const bool skinsAreDescribed = reader.readBool();
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::CreaturePodiumSkin *pSkin = message.add_skins();
        pSkin->set_value_1(reader.readUInt16());
        // With the flag unset and a count of 3, the list body is 6 bytes, one 16-bit value per
        // skin. With it set, each skin also brings a text and an outfit, which are otherwise left
        // unset.
        if (skinsAreDescribed) {
            pSkin->set_text(readText());
            readOutfit(*pSkin->mutable_outfit(), true, true, true);
        }
    }
    readShowOffSocketConfiguration(*message.mutable_show_off_socket());
}

void TProtobufServerMessageTranslator::readHirelingNameChange(
    pp::GameserverMessageHirelingNameChange &message)
{
    message.set_value_1(m_pDeviceReader->readUInt32());
    message.set_value_2(m_pDeviceReader->readUInt32());
}

// Kind 0 lists plain objects. Kind 1 inspects a player: each object gets an inventory slot, and
// the player follows as one more entry.
void TProtobufServerMessageTranslator::readInspectionList(pp::GameserverMessageInspectionList &message)
{
    auto &reader = *m_pDeviceReader;
    const quint8 kind = reader.readUInt8();
    message.set_inspection_kind(kind);
    // Checked before the body is read, because the kind decides whether the slot bytes and the
    // player entry exist.
    if (kind > 1) {
        throw std::runtime_error(QStringLiteral("unknown inspection kind %1").arg(kind).toStdString());
    }
    const bool isPlayer = kind == 1;
    // Reads an 8-bit count and that many pairs. Key and value are read in separate statements,
    // which fixes their order; as arguments of one call they could be evaluated either way round.
    const auto readDetails = [this, &reader](google::protobuf::RepeatedPtrField<pp::KeyValuePair> &details) {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::KeyValuePair *pPair = details.Add();
            pPair->set_key(readText());
            pPair->set_value(readText());
        }
    };
    message.set_value_2(reader.readUInt8());
    message.set_value_3(reader.readUInt32());
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::InspectObjectInformation *pObject = message.add_objects();
        if (isPlayer) {
            pObject->set_inventory_slot(reader.readUInt8());
        }
        pObject->set_name(readText());
        readAppearanceInstance(*pObject->mutable_object());
        const quint8 iconCount = reader.readUInt8();
        for (int icon = 0; icon < iconCount; ++icon) {
            pObject->add_imbuement_icon_ids(reader.readUInt16());
        }
        readDetails(*pObject->mutable_details());
    }
    if (isPlayer) {
        // The player is not included in the count above. With kind 1 and a count of 2 the message
        // ends up with three objects, the last of which has a name, an outfit and details but no
        // slot or appearance.
        pp::InspectObjectInformation *pPlayer = message.add_objects();
        pPlayer->set_name(readText());
        readOutfit(*pPlayer->mutable_outfit(), true, true, true);
        readDetails(*pPlayer->mutable_details());
    }
}

void TProtobufServerMessageTranslator::readInspectionState(pp::GameserverMessageInspectionState &message)
{
    readCreatureId(*message.mutable_creature());
    // The extra byte is stored in the same sub-message that readCreatureId has just filled, and
    // follows the id on the wire.
    message.mutable_creature()->set_creature_value_b(m_pDeviceReader->readUInt8());
}

void TProtobufServerMessageTranslator::readEditText(pp::GameserverMessageEditText &message)
{
    message.set_value_1(m_pDeviceReader->readUInt32());
    readAppearanceInstance(*message.mutable_object());
    message.set_value_3(m_pDeviceReader->readUInt16());
    message.set_text_4(readText());
    message.set_text_5(readText());
    // The flag sits between the second and third text, ahead of text 6 despite its higher number.
    message.set_flag_7(m_pDeviceReader->readBool());
    message.set_text_6(readText());
}

void TProtobufServerMessageTranslator::readEditList(pp::GameserverMessageEditList &message)
{
    message.set_list_kind(m_pDeviceReader->readUInt8());
    message.set_value_2(m_pDeviceReader->readUInt32());
    message.set_text(readText());
}

void TProtobufServerMessageTranslator::readShowModalDialog(pp::GameserverMessageShowModalDialog &message)
{
    auto &reader = *m_pDeviceReader;
    message.set_value_1(reader.readUInt32());
    message.set_text_2(readText());
    message.set_text_3(readText());
    // Two lists in the same format, each with its own 8-bit count. A choice is a label followed by
    // a one-byte value.
    for (auto *pChoices : { message.mutable_choices_4(), message.mutable_choices_5() }) {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::LabelValuePair *pChoice = pChoices->Add();
            pChoice->set_label(readText());
            pChoice->set_value(reader.readUInt8());
        }
    }
    message.set_value_6(reader.readUInt8());
    message.set_value_7(reader.readUInt8());
    message.set_flag_8(reader.readBool());
}

// The kind does not affect the layout: a single text follows whatever its value is.
void TProtobufServerMessageTranslator::readShowMessageDialog(pp::GameserverMessageShowMessageDialog &message)
{
    message.set_dialog_kind(m_pDeviceReader->readUInt8());
    message.set_text(readText());
}

} // namespace dravo::protocol
