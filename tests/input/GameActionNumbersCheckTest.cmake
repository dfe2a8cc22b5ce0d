# Runs the game-action number check on small source trees made here, so that a
# check that passes on the real tree is known to fail where it must.
#   cmake -DCMAKE_MODULES_DIR=<checkout>/cmake -DWORK_DIR=<scratch dir> -P GameActionNumbersCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CMAKE_MODULES_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "CMAKE_MODULES_DIR and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
# A semicolon of its own: one written as \; in a quoted argument would stay
# escaped in the file.
string(ASCII 59 semicolon)

# A tree that names its types and contexts where code steps out of the
# enums: lists of types, numbers of types for a text, a switch over such a
# number and one compared with a named type, a value probed by a cast of a
# variable; and numbers that are no type at all: a list of lengths, an array
# of categories, casts of other values, the case labels of a switch over
# something else, also one nested in a switch over a type's number, and a
# number in a comment.
function(make_tree root)
    file(WRITE "${root}/src/input/gameactions/GameActionType.h"
        "enum class EGameActionType : int { ContextMenuSeparator = 1, Use = 3, OpenPreyDialog = 83 }${semicolon}\n"
        "class TGameActionTypes { std::vector<EGameActionType> m_types${semicolon} }${semicolon}\n")
    file(WRITE "${root}/src/chat/TChatController.cpp"
        "constexpr int SavedChannelMessageMode = 30${semicolon}\n"
        "const TGameActionTypes TabContextMenuLayout = { input::EGameActionType::Use,\n"
        "    input::EGameActionType::ContextMenuSeparator, input::EGameActionType::OpenPreyDialog }${semicolon}\n"
        "const std::vector<int> TabContextMenuLayout = { gameActionTypeNumber(input::EGameActionType::Use) }${semicolon}\n"
        "const std::vector<int> lengths { 7, 14, 30 }${semicolon}\n"
        "constexpr std::array<int, 3> DepotSearchCategories { 1, 2, 29 }${semicolon}\n"
        "constexpr int pageSizes[] = { 10, 20 }${semicolon}\n"
        "const std::vector<EVocation> vocations { EVocation::Knight }${semicolon}\n"
        "// TGameActionSimple(306) opened the wheel before it had a name\n"
        "const auto *pLook = static_cast<const TGameActionLook *>(pAction.get())->getActionType()${semicolon}\n"
        "const auto type = std::dynamic_pointer_cast<TGameActionLook>(pAction)->getActionType()${semicolon}\n"
        "const auto probed = static_cast<EGameActionType>(number)${semicolon}\n"
        "const int after = gameActionTypeNumber(type) + 1${semicolon}\n"
        "const int shown = static_cast<int>(m_mode) + int(lengths.size()) + (int) m_count${semicolon}\n"
        "const bool used = number == gameActionTypeNumber(input::EGameActionType::Use) && m_mode > 2${semicolon}\n"
        "qWarning() << QStringLiteral(\"Unknown Game Action (%1)\").arg(gameActionTypeNumber(type))${semicolon}\n"
        "void TChatController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)\n"
        "{\n"
        "    const int number = gameActionTypeNumber(pGameAction->getActionType())${semicolon}\n"
        "    switch (number) {\n"
        "    case gameActionTypeNumber(input::EGameActionType::Use): {\n"
        "        switch (m_mode) {\n"
        "        case 2:\n"
        "            break${semicolon}\n"
        "        }\n"
        "        break${semicolon}\n"
        "    }\n"
        "    }\n"
        "    switch (m_mode) {\n"
        "    case 4:\n"
        "        break${semicolon}\n"
        "    }\n"
        "}\n")
    file(WRITE "${root}/tests/chat/ChatTest.cpp"
        "EXPECT_EQ(published(0)->getActionType(), dravo::input::EGameActionType::Use)${semicolon}\n"
        "EXPECT_EQ(actionTypes(), (TGameActionTypes { dravo::input::EGameActionType::Use }))${semicolon}\n"
        "EXPECT_EQ(types, (std::vector<int> { 20, 255, 20 }))${semicolon}\n"
        "EXPECT_EQ(mapper.findMouseActionTypeList(EMouseContext::Minimap, 1, 0), TGameActionTypes {})${semicolon}\n")
endfunction()

# Each case is a file, a line or block written into it with a type or a
# context as a number, and what the check names (the line itself where that
# part is empty). Lists are written over more than one line, as the code
# writes long ones. No case holds a semicolon, which would split the list; a
# switch case ends with the end of the file instead of a break.
set(chat "src/chat/TChatController.cpp")
set(test "tests/chat/ChatTest.cpp")
set(plantedCases
    "${chat}=>const std::vector<EGameActionType> FieldContextMenuLayout { 87 }=>"
    "${test}=>EXPECT_EQ(typesOf(actions), (std::vector<dravo::input::EGameActionType> { 87 }))=>"
    "${test}=>const QVector<input::EMouseContext> contexts { 6 }=>"
    "${chat}=>const TGameActionTypes layout { EGameActionType { 87 } }=>"
    "${chat}=>findGameActionOfType(actions, static_cast<input::EGameActionType>(189))=>"
    "${test}=>mapper.getDefaultMouseGameAction(static_cast<EMouseContext>(6), 1, 0, actions)=>"
    "${test}=>mapper.getDefaultMouseGameAction(EMouseContext(4), 2, 0, actions)=>"
    "${chat}=>publish((dravo::input::EGameActionType) 34)=>"
    "${chat}=>findGameActionOfType(actions, EGameActionType {})=>"
    "${test}=>mapper.getDefaultMouseGameAction(input::EMouseContext(), 1, 0, actions)=>"
    "${chat}=>input::EGameActionType m_pendingType = {}=>"
    "${chat}=>const int type = static_cast<int>(pAction->getActionType())=>"
    "${chat}=>qWarning() << int(pGameAction->getActionType())=>"
    "${chat}=>message.set_kind((int) input::EGameActionType::Use)=>"
    "${test}=>EXPECT_EQ(row.context, std::uint8_t(EMouseContext::ChatTab))=>"
    "${test}=>EXPECT_EQ(static_cast<int>(EMouseContext::Minimap), 6)=>"
    "${chat}=>message.set_kind(static_cast<std::underlying_type_t<input::EGameActionType>>(type))=>"
    "${chat}=>switch (static_cast<int>(type)) {\n    case 91:\n        onFloorUp()=>switch (static_cast<int>(type)) {"
    "${test}=>void expectContext(EMouseContext context)\n{\n    EXPECT_EQ(int(context), 6)=>EXPECT_EQ(int(context), 6)"
    "${chat}=>message.set_kind((unsigned) type)=>"
    "${chat}=>message.set_kind(static_cast<int>(input::EGameActionType::Use))=>"
    "${chat}=>if (gameActionTypeNumber(pAction->getActionType()) != 2) {=>"
    "${chat}=>if (42 == input::gameActionTypeNumber(type)) {=>"
    "${test}=>EXPECT_EQ(gameActionTypeNumber(published(0)->getActionType()), 129)=>"
    "${test}=>EXPECT_EQ(34, dravo::input::gameActionTypeNumber(pGameAction->getActionType()))=>"
    "${chat}=>if (number == 83) {=>"
    "${chat}=>if (90 <= number) {=>"
    "${chat}=>constexpr int ContextMenuLayout[] = { 87, 88,\n    90 }=>int ContextMenuLayout[] = { 87, 88, 90 }"
    "${chat}=>const std::array<int, 2> ObjectMenuActionTypes { 9, 11 }=>std::array<int, 2> ObjectMenuActionTypes { 9, 11 }"
    "${chat}=>const std::vector<int> TChatChannelController::ContextMenuLayout = { 45, 62, 124,\n    1, 60 }=>std::vector<int> TChatChannelController::ContextMenuLayout = { 45, 62, 124, 1, 60 }"
    "${test}=>EXPECT_EQ(typesOf(actions),\n        (std::vector<int> { 228, 228 }))=>std::vector<int> { 228, 228 }"
    "${chat}=>void TMinimapController::handleGameAction(std::shared_ptr<IGameAction> pAction)\n{\n    switch (gameActionTypeNumber(pAction->getActionType())) {\n    case 91:\n        onFloorUp()=>case 91: in switch (gameActionTypeNumber(pAction->getActionType()))"
    "${chat}=>switch (number) {\n    case 0x5B:\n        onFloorUp()=>case 0x5B: in switch (number)"
    "${test}=>void TOptions::handleGameAction(std::shared_ptr<IGameAction> pGameAction)\n{\n    const auto actionType = input::gameActionTypeNumber(pGameAction->getActionType())\n    switch (actionType) {\n    case gameActionTypeNumber(input::EGameActionType::Use):\n        break\n    case 312:\n        restart()=>case 312: in switch (actionType)"
    "${chat}=>void TForge::handleGameAction(std::shared_ptr<IGameAction> pAction)\n{\n    switch (gameActionTypeNumber(pAction->getActionType())) {\n    case gameActionTypeNumber(input::EGameActionType::Use): {\n        switch (m_page) {\n        case 1:\n            break\n        }\n        break\n    }\n    case 285:\n        open()=>case 285: in switch (gameActionTypeNumber(pAction->getActionType()))")

set(failures)
function(run_check root outResult outOutput)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${root}
        -P "${CMAKE_MODULES_DIR}/DravoCheckGameActionNumbers.cmake"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
    set(${outResult} "${result}" PARENT_SCOPE)
    set(${outOutput} "${output}" PARENT_SCOPE)
endfunction()

make_tree("${WORK_DIR}/clean")
run_check("${WORK_DIR}/clean" result output)
if(NOT result EQUAL 0)
    list(APPEND failures "the clean tree failed: ${output}")
endif()

# Each planted case alone makes the check fail, is named with its file, and
# is the only thing named: a number beside it that is no type stays unnamed.
set(index 0)
foreach(case IN LISTS plantedCases)
    string(REPLACE "=>" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 planted)
    list(GET parts 2 named)
    if(named STREQUAL "")
        set(named "${planted}")
    endif()
    set(root "${WORK_DIR}/planted${index}")
    make_tree("${root}")
    file(APPEND "${root}/${file}" "${planted}\n")
    run_check("${root}" result output)
    string(REGEX REPLACE "[ \t\r\n]+" " " planted "${planted}")
    if(result EQUAL 0)
        list(APPEND failures "passed with '${planted}' in ${file}")
    else()
        string(FIND "${output}" "${file}: ${named}" position)
        if(position EQUAL -1)
            list(APPEND failures "'${planted}' is not named as '${named}': ${output}")
        elseif(NOT output MATCHES "[^0-9]1 game-action type")
            list(APPEND failures "'${planted}' is not named alone: ${output}")
        endif()
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "The game-action number check does not behave as it must:\n  ${listed}\n")
endif()
message(STATUS "The game-action number check passes named types and catches every planted number.")
