# Generates everything that follows from proto/opcodes.table, the one list of
# the game protocol's opcodes. Run at build time in script mode:
#   cmake -DTABLE=<opcodes.table> -DQUEUE_TEMPLATE=<TProtocolMessageQueue.h.in>
#         -DSERVER_IMPORTS=<a,b> -DCLIENT_IMPORTS=<a,b> -DOUTPUT_DIR=<dir>
#         -P DravoProtocolTable.cmake
# Outputs below OUTPUT_DIR:
#   proto/GameserverMessageExtensions.proto  one extension per server opcode
#   proto/GameclientMessageExtensions.proto  one extension per client opcode and
#                                            the enumeration EGameclientMessageType
#   protocol/queue/TProtocolMessageQueue.h   the queue with its typed signals and
#                                            send slots
#   protocol/queue/ProtocolMessageQueueTable.inc   send slots, signal dispatch and
#                                            meta-type registration
#   protocol/translator/ServerMessageDispatch.inc  the translator's opcode switch

cmake_policy(SET CMP0057 NEW)

foreach(var TABLE QUEUE_TEMPLATE SERVER_IMPORTS CLIENT_IMPORTS OUTPUT_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "DravoProtocolTable: ${var} is not set")
    endif()
endforeach()

# TrackQuestflags -> track_questflags, NPCOffer -> npc_offer
function(dravo_snake_case out name)
    string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" s "${name}")
    string(REGEX REPLACE "([A-Z])([A-Z][a-z])" "\\1_\\2" s "${s}")
    string(TOLOWER "${s}" s)
    set(${out} "${s}" PARENT_SCOPE)
endfunction()

function(dravo_write_if_changed path content)
    if(EXISTS "${path}")
        file(READ "${path}" old)
        if(old STREQUAL content)
            return()
        endif()
    endif()
    file(WRITE "${path}" "${content}")
endfunction()

set(ns "dravo::protobuf::protocol")
set(header "// Generated from proto/opcodes.table by cmake/DravoProtocolTable.cmake. Do not edit.\n")

set(server_extensions "")
set(client_extensions "")
set(client_enum "")
set(signals "")
set(slots "")
set(slot_definitions "")
set(dispatch_by_type "")
set(dispatch_by_scan "")
set(registrations "")
set(reader_cases "")
set(server_opcodes "")
set(client_opcodes "")
set(pending_cases "")

file(STRINGS "${TABLE}" lines)
foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(#|$)")
        continue()
    endif()
    string(REGEX MATCHALL "[^ \t]+" f "${line}")
    list(GET f 0 direction)
    list(GET f 1 opcode)
    list(GET f 2 name)
    list(GET f 3 member)
    dravo_snake_case(snake "${name}")
    if(direction STREQUAL "server")
        list(LENGTH f n)
        if(NOT n EQUAL 5)
            message(FATAL_ERROR "opcodes.table: server row needs 5 columns: ${line}")
        endif()
        list(GET f 4 reader)
        if(opcode IN_LIST server_opcodes)
            message(FATAL_ERROR "opcodes.table: server opcode ${opcode} twice")
        endif()
        list(APPEND server_opcodes ${opcode})
        set(type "GameserverMessage${name}")
        set(ext "gameserver_${snake}")
        string(APPEND server_extensions "    optional ${type} ${ext} = ${opcode};\n")
        string(APPEND signals "    void ${member}(const ${ns}::${type} &message);\n")
        string(APPEND dispatch_by_type
            "    case ${opcode}:\n"
            "        if (message.HasExtension(${ns}::${ext})) {\n"
            "            emit ${member}(message.GetExtension(${ns}::${ext}));\n"
            "            return;\n"
            "        }\n"
            "        break;\n")
        string(APPEND dispatch_by_scan
            "    if (message.HasExtension(${ns}::${ext})) {\n"
            "        emit ${member}(message.GetExtension(${ns}::${ext}));\n"
            "        return;\n"
            "    }\n")
        string(APPEND registrations "    qRegisterMetaType<${ns}::${type}>(\"${ns}::${type}\");\n")
        if(reader STREQUAL "-")
            string(APPEND reader_cases "    case ${opcode}:\n        message.MutableExtension(${ns}::${ext});\n        break;\n")
        elseif(reader STREQUAL "pending")
            string(APPEND pending_cases "    case ${opcode}:\n")
        else()
            string(APPEND reader_cases "    case ${opcode}:\n        ${reader}(*message.MutableExtension(${ns}::${ext}));\n        break;\n")
        endif()
    elseif(direction STREQUAL "client")
        if(opcode IN_LIST client_opcodes)
            message(FATAL_ERROR "opcodes.table: client opcode ${opcode} twice")
        endif()
        list(APPEND client_opcodes ${opcode})
        set(type "GameclientMessage${name}")
        set(ext "gameclient_${snake}")
        string(TOUPPER "${snake}" upper)
        string(APPEND client_extensions "    optional ${type} ${ext} = ${opcode};\n")
        string(APPEND client_enum "    GAMECLIENT_${upper} = ${opcode};\n")
        if(NOT member STREQUAL "-")
            string(APPEND slots "    void ${member}(const ${ns}::${type} &message);\n")
            string(APPEND slot_definitions
                "void TProtocolMessageQueue::${member}(const ${ns}::${type} &message)\n"
                "{\n"
                "    wrapAndEnqueue(${ns}::${ext}, message, ${ns}::GAMECLIENT_${upper});\n"
                "}\n\n")
            string(APPEND registrations "    qRegisterMetaType<${ns}::${type}>(\"${ns}::${type}\");\n")
        endif()
    else()
        message(FATAL_ERROR "opcodes.table: unknown direction in: ${line}")
    endif()
endforeach()

function(dravo_proto_file out imports body)
    set(text "${header}syntax = \"proto2\";\n\npackage dravo.protobuf.protocol;\n\noption optimize_for = LITE_RUNTIME;\n\n")
    string(REPLACE "," ";" imports "${imports}")
    foreach(import IN LISTS imports)
        string(APPEND text "import \"${import}\";\n")
    endforeach()
    string(APPEND text "\n${body}")
    dravo_write_if_changed("${OUTPUT_DIR}/proto/${out}" "${text}")
endfunction()

dravo_proto_file(GameserverMessageExtensions.proto "${SERVER_IMPORTS}"
    "extend GameserverMessage {\n${server_extensions}}\n")
dravo_proto_file(GameclientMessageExtensions.proto "${CLIENT_IMPORTS}"
    "enum EGameclientMessageType {\n    GAMECLIENT_NONE = 0;\n${client_enum}}\n\nextend GameclientMessage {\n${client_extensions}}\n")

file(READ "${QUEUE_TEMPLATE}" queue_header)
string(REPLACE "@DRAVO_TYPED_SIGNALS@" "${signals}" queue_header "${queue_header}")
string(REPLACE "@DRAVO_SEND_SLOTS@" "${slots}" queue_header "${queue_header}")
dravo_write_if_changed("${OUTPUT_DIR}/protocol/queue/TProtocolMessageQueue.h" "${header}${queue_header}")

dravo_write_if_changed("${OUTPUT_DIR}/protocol/queue/ProtocolMessageQueueTable.inc"
"${header}
${slot_definitions}void TProtocolMessageQueue::emitTypedSignal(const ${ns}::GameserverMessage &message)
{
    // The type field names the extension in every message the translator
    // makes; a parsed record may disagree, so fall back to looking for it.
    switch (message.type()) {
${dispatch_by_type}    default:
        break;
    }
${dispatch_by_scan}}

void TProtocolMessageQueue::registerMessageTypes()
{
${registrations}}
")

# Opcodes whose reader is still pending fail instead of reading as unknown.
set(pending_block "")
if(pending_cases)
    set(pending_block "${pending_cases}        throw std::runtime_error(QStringLiteral(\"no reader for server message %1\").arg(opcode).toStdString());\n")
endif()

dravo_write_if_changed("${OUTPUT_DIR}/protocol/translator/ServerMessageDispatch.inc"
"${header}
void TProtobufServerMessageTranslator::readTypedMessage(quint8 opcode, ${ns}::GameserverMessage &message)
{
    switch (opcode) {
${reader_cases}${pending_block}    default:
        message.MutableExtension(${ns}::gameserver_unknown)->set_opcode(opcode);
        break;
    }
}
")
