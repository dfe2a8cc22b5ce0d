# Runs the game-action number check on small source trees made here, so that a
# check that passes on the real tree is known to fail where it must.
#   cmake -DCMAKE_MODULES_DIR=<checkout>/cmake -DWORK_DIR=<scratch dir> -P GameActionNumbersCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CMAKE_MODULES_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "CMAKE_MODULES_DIR and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")

# A tree that names its types: the enum itself, class constants, templates,
# constructors and comparisons by name, numbers that are payloads or no type
# at all, and a number in a comment.
function(make_tree root)
    file(WRITE "${root}/src/input/gameactions/GameActionType.h"
        "enum EGameActionType : int { GAME_ACTION_USE = 3, GAME_ACTION_OPEN_PREY_DIALOG = 83 }\;\n")
    file(WRITE "${root}/src/input/gameactions/TGameActionUse.h"
        "class TGameActionUse { static constexpr int ActionType = GAME_ACTION_USE\; }\;\n"
        "using TGameActionOpenPreyDialog = TGameActionValue<GAME_ACTION_OPEN_PREY_DIALOG, std::int32_t>\;\n")
    file(WRITE "${root}/src/chat/TChatController.cpp"
        "auto a = std::make_shared<TGameActionSimple>(input::GAME_ACTION_USE)\;\n"
        "auto b = std::make_shared<input::TGameActionOpenPreyDialog>(0)\;\n"
        "if (pAction->getActionType() != input::GAME_ACTION_USE) {}\n"
        "constexpr int SavedChannelMessageMode = 30\;\n"
        "// TGameActionSimple(306) opened the wheel before it had a name\n")
    file(WRITE "${root}/src/input/gameactions/GameActionCatalogue.cpp"
        "{ GAME_ACTION_USE, DRAVO_ACTION_CLASS(TGameActionUse), true, \"TGenericGameActionHandler\" },\n")
endfunction()

# Each of these lines is a type written as a number (without semicolons, which
# would split the list).
set(plantedLines
    "constexpr int OpenChannelActionType = 44"
    "static constexpr int ActionType = 42"
    "using TGameActionQuitGame = TGameActionValue<69, bool>"
    "using TGameActionMark = TGameActionOfType< 91>"
    "return std::make_shared<TGameActionSimple>(306)"
    "emit publishGameAction(std::make_shared<input::TGameActionCreature>(305, id))"
    "TGameActionSimple action { 148 }"
    "if (pAction->getActionType() != 2) {"
    "{ 72, NoClass, false, \"TPremiumPanelController\" },"
    "{ 13, DRAVO_ACTION_CLASS(gameactions::TGameActionSimple), true, \"TQuickLootGameActionHandler\" },")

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

# Each planted line alone makes the check fail and is named with its file.
set(index 0)
foreach(line IN LISTS plantedLines)
    set(root "${WORK_DIR}/planted${index}")
    make_tree("${root}")
    file(APPEND "${root}/src/chat/TChatController.cpp" "${line}\n")
    run_check("${root}" result output)
    if(result EQUAL 0)
        list(APPEND failures "passed with '${line}'")
    else()
        string(FIND "${output}" "src/chat/TChatController.cpp: ${line}" position)
        if(position EQUAL -1)
            list(APPEND failures "'${line}' is not named: ${output}")
        endif()
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "The game-action number check does not behave as it must:\n  ${listed}")
endif()
message(STATUS "The game-action number check passes named types and catches every planted number.")
