# Runs the game-action number check on small source trees made here, so that a
# check that passes on the real tree is known to fail where it must.
#   cmake -DCMAKE_MODULES_DIR=<checkout>/cmake -DWORK_DIR=<scratch dir> -P GameActionNumbersCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CMAKE_MODULES_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "CMAKE_MODULES_DIR and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")

# A tree that names its types: the enum itself, class constants, templates,
# constructors, comparisons and lists by name, numbers that are payloads or no
# type at all (a list of lengths, mouse contexts, message types in a test), and
# a number in a comment.
function(make_tree root)
    file(WRITE "${root}/src/input/gameactions/GameActionType.h"
        "enum EGameActionType : int { GAME_ACTION_CONTEXT_MENU_SEPARATOR = 1, GAME_ACTION_USE = 3,\n"
        "    GAME_ACTION_OPEN_PREY_DIALOG = 83 }\;\n")
    file(WRITE "${root}/src/input/gameactions/TGameActionUse.h"
        "class TGameActionUse { static constexpr int ActionType = GAME_ACTION_USE\; }\;\n"
        "using TGameActionOpenPreyDialog = TGameActionValue<GAME_ACTION_OPEN_PREY_DIALOG, std::int32_t>\;\n")
    file(WRITE "${root}/src/chat/TChatController.cpp"
        "auto a = std::make_shared<TGameActionSimple>(input::GAME_ACTION_USE)\;\n"
        "auto b = std::make_shared<input::TGameActionOpenPreyDialog>(0)\;\n"
        "if (pAction->getActionType() != input::GAME_ACTION_USE) {}\n"
        "constexpr int SavedChannelMessageMode = 30\;\n"
        "const std::vector<int> TabContextMenuLayout = { input::GAME_ACTION_USE,\n"
        "    input::GAME_ACTION_CONTEXT_MENU_SEPARATOR, input::GAME_ACTION_OPEN_PREY_DIALOG }\;\n"
        "const std::vector<int> lengths { 7, 14, 30 }\;\n"
        "// TGameActionSimple(306) opened the wheel before it had a name\n")
    file(WRITE "${root}/src/inputhandling/mouse/TMouseInputToGameActionMapper.cpp"
        "const std::vector<int> Use { GAME_ACTION_USE }\;\n"
        "TMouseActionMappings mappings() { return { { 6, Left, CtrlShift, { GAME_ACTION_USE } },\n"
        "    { MouseContextObjectSlot, Right, None, Use } }\; }\n"
        "auto menu = arrangeContextMenuGameActions(offered(inSlot(0, 1)), { GAME_ACTION_USE })\;\n")
    file(WRITE "${root}/tests/chat/ChatTest.cpp"
        "EXPECT_EQ(published(0)->getActionType(), dravo::input::GAME_ACTION_USE)\;\n"
        "EXPECT_EQ(actionTypes(), (std::vector<int> { dravo::input::GAME_ACTION_USE }))\;\n"
        "EXPECT_TRUE(findGameActionOfType(objectActions(inSlot(0, 1)), GAME_ACTION_USE))\;\n"
        "EXPECT_EQ(types, (std::vector<int> { 20, 255, 20 }))\;\n")
    file(WRITE "${root}/src/input/gameactions/GameActionCatalogue.cpp"
        "{ GAME_ACTION_USE, DRAVO_ACTION_CLASS(TGameActionUse), true, \"TGenericGameActionHandler\" },\n")
endfunction()

# Each case is a file, a line or list written into it with a type as a number,
# and what the check names (the line itself where that part is empty). Lists
# are written as the context menus and the mouse mapping wrote them, over more
# than one line. No case holds a semicolon, which would split the list.
set(chat "src/chat/TChatController.cpp")
set(mapper "src/inputhandling/mouse/TMouseInputToGameActionMapper.cpp")
set(test "tests/chat/ChatTest.cpp")
set(plantedCases
    "${chat}=>constexpr int OpenChannelActionType = 44=>"
    "${chat}=>static constexpr int ActionType = 42=>"
    "${chat}=>using TGameActionQuitGame = TGameActionValue<69, bool>=>"
    "${chat}=>using TGameActionMark = TGameActionOfType< 91>=>"
    "${chat}=>return std::make_shared<TGameActionSimple>(306)=>"
    "${chat}=>emit publishGameAction(std::make_shared<input::TGameActionCreature>(305, id))=>"
    "${chat}=>TGameActionSimple action { 148 }=>"
    "${chat}=>if (pAction->getActionType() != 2) {=>"
    "${chat}=>{ 72, NoClass, false, \"TPremiumPanelController\" },=>"
    "${chat}=>{ 13, DRAVO_ACTION_CLASS(gameactions::TGameActionSimple), true, \"TQuickLootGameActionHandler\" },=>"
    "${chat}=>static const std::vector<int> layout { 9, 11, 243, 3, 4, 28, 21, 22, 23, 24, 12, 301, 26, 1, 170, 1, 145,\n        1, 256, 257, 1, 71 }=>std::vector<int> layout { 9, 11, 243, 3, 4, 28, 21, 22, 23, 24, 12, 301, 26, 1, 170, 1, 145, 1, 256, 257, 1, 71 }"
    "${chat}=>const std::vector<int> ObjectMenuActionTypes { 9, 11, 243, 247 }=>std::vector<int> ObjectMenuActionTypes { 9, 11, 243, 247 }"
    "${chat}=>const std::vector<int> TChatChannelController::ContextMenuLayout = { 45, 62, 124, 161, 162, 1, 58, 142, 59, 1,\n    149, 150, 1, 171, 163, 1, 1, 60 }=>std::vector<int> TChatChannelController::ContextMenuLayout = { 45, 62, 124, 161, 162, 1, 58, 142, 59, 1, 149, 150, 1, 171, 163, 1, 1, 60 }"
    "${mapper}=>const std::vector<int> Look { 9, 10, 158 }=>std::vector<int> Look { 9, 10, 158 }"
    "${mapper}=>TMouseActionMappings more() { return { { 0, Left, Ctrl, { 2, 158 } },\n        { 0, Left, Alt, { GAME_ACTION_USE, 158 } } } }=>{ 0, Left, Ctrl, { 2, 158 } }"
    "${mapper}=>auto entries = arrangeContextMenuGameActions(creatureActions(Rat), { 71, 34, 1, 45, 1, 39 })=>arrangeContextMenuGameActions(creatureActions(Rat), { 71, 34, 1, 45, 1, 39 })"
    "${test}=>EXPECT_EQ(published(0)->getActionType(), 129)=>"
    "${test}=>EXPECT_EQ(findGameActionOfType(offered, 34), pFirst)=>"
    "${test}=>EXPECT_EQ(actionTypes(),\n        (std::vector<int> { 228, 228, 228, 228 }))=>std::vector<int> { 228, 228, 228, 228 }")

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

# Each planted case alone makes the check fail and is named with its file.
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
        endif()
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "The game-action number check does not behave as it must:\n  ${listed}")
endif()
message(STATUS "The game-action number check passes named types and catches every planted number.")
