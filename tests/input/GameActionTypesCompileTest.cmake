# Compiles small snippets of code against the real headers, with the compile
# command of the input handling tests: written with the names of game-action
# types and mouse contexts they compile, and each way of writing a bare
# number where a type or a context is taken fails to compile for that reason.
# The number check (DravoCheckGameActionNumbers.cmake) leaves these places to
# the compiler, so this test keeps them there.
#   cmake -DCOMPILE_COMMANDS=<build>/compile_commands.json -DWORK_DIR=<scratch dir> -P GameActionTypesCompileTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT COMPILE_COMMANDS OR NOT WORK_DIR)
    message(FATAL_ERROR "COMPILE_COMMANDS and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The compile command of a file of the input handling tests, which see the
# headers of both modules.
file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(command)
foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    if(file MATCHES "/tests/inputhandling/")
        string(JSON command GET "${commands}" ${index} command)
        string(JSON directory GET "${commands}" ${index} directory)
        break()
    endif()
endforeach()
if(NOT command)
    message(FATAL_ERROR "${COMPILE_COMMANDS} has no file of tests/inputhandling")
endif()
separate_arguments(arguments UNIX_COMMAND "${command}")
set(compile)
set(skip FALSE)
foreach(argument IN LISTS arguments)
    if(skip)
        set(skip FALSE)
    elseif(argument STREQUAL "-o" OR argument STREQUAL "-c")
        set(skip TRUE)
    else()
        list(APPEND compile "${argument}")
    endif()
endforeach()

set(prologue [=[
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"

#include <memory>

using namespace dravo::input;

void typed([[maybe_unused]] const TGameActionList &actions,
    [[maybe_unused]] const TMouseInputToGameActionMapper &mapper)
{
]=])
set(epilogue "}\n")

# Each form: the named way of writing it, which must compile, and the same
# with a number, which must not. A list of one number, named or not, is the
# form a std::vector took as its length (87 blank entries); a type kept in a
# variable compares with names only. <semicolon> separates two statements of
# one form. The compilers name the enum or the list of types that refuses the
# number.
set(forms
    "simple action|gameactions::TGameActionSimple stop(EGameActionType::StopAll)|gameactions::TGameActionSimple stop(189)"
    "class carrying its type|TGameActionCreature attack(EGameActionType::Attack, 7u)|TGameActionCreature attack(34, 7u)"
    "template of one type|TGameActionOfType<EGameActionType::MinimapFloorUp> up|TGameActionOfType<91> up"
    "context-menu layout|arrangeContextMenuGameActions(actions, { EGameActionType::Look, EGameActionType::Use })|arrangeContextMenuGameActions(actions, { 9, 3 })"
    "look-up by type|findGameActionOfType(actions, EGameActionType::Look)|findGameActionOfType(actions, 9)"
    "mouse row's types|TMouseActionMapping row { EMouseContext::Minimap, 1, 0, { EGameActionType::PlayerMovementIntent } }|TMouseActionMapping row { EMouseContext::Minimap, 1, 0, { 42 } }"
    "mouse row's context|TMouseActionMapping row { EMouseContext::Minimap, 1, 0, {} }|TMouseActionMapping row { 6, 1, 0, {} }"
    "click's context|mapper.getDefaultMouseGameAction(EMouseContext::ChatTab, 2, 0, actions)|mapper.getDefaultMouseGameAction(4, 2, 0, actions)"
    "published types|(void)(TGameActionTypes { actions.front()->getActionType() } == TGameActionTypes { EGameActionType::Look, EGameActionType::Use })|(void)(TGameActionTypes { actions.front()->getActionType() } == TGameActionTypes { 9, 3 })"
    "named layout of one type|const TGameActionTypes layout { EGameActionType::ShowDialogCreateMinimapMarker }|const TGameActionTypes layout { 87 }"
    "unnamed list of one type|(void)(TGameActionTypes { EGameActionType::ShowDialogCreateMinimapMarker } == TGameActionTypes {})|(void)(TGameActionTypes { 87 } == TGameActionTypes {})"
    "type kept in a variable|const auto type = actions.front()->getActionType()<semicolon> (void)(type == EGameActionType::StopAll)|const auto type = actions.front()->getActionType()<semicolon> (void)(type == 189)")

# A semicolon of its own: one written in a quoted argument would stay escaped.
string(ASCII 59 semicolon)

set(failures)
function(compile name body outResult outOutput)
    set(source "${WORK_DIR}/${name}.cpp")
    string(REPLACE "<semicolon>" "${semicolon}" body "${body}")
    file(WRITE "${source}" "${prologue}    ${body}${semicolon}\n${epilogue}")
    execute_process(COMMAND ${compile} -fsyntax-only "${source}" WORKING_DIRECTORY "${directory}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${outResult} "${result}" PARENT_SCOPE)
    set(${outOutput} "${output}" PARENT_SCOPE)
endfunction()

set(named)
set(index 0)
foreach(form IN LISTS forms)
    string(REPLACE "|" ";" parts "${form}")
    list(GET parts 1 good)
    string(APPEND named "    { ${good}${semicolon} }\n")
endforeach()
compile(named "${named}" result output)
if(NOT result EQUAL 0)
    list(APPEND failures "the named forms do not compile:\n${output}")
endif()

foreach(form IN LISTS forms)
    string(REPLACE "|" ";" parts "${form}")
    list(GET parts 0 what)
    list(GET parts 2 bad)
    compile("number${index}" "${bad}" result output)
    if(result EQUAL 0)
        list(APPEND failures "${what}: '${bad}' compiles")
    elseif(NOT output MATCHES "EGameActionType|EMouseContext|TGameActionTypes")
        list(APPEND failures "${what}: '${bad}' fails for another reason:\n${output}")
    endif()
    math(EXPR index "${index} + 1")
endforeach()

if(failures)
    list(JOIN failures "\n  " listed)
    message(FATAL_ERROR "A game-action type or mouse context written as a number is not refused:\n  ${listed}\n")
endif()
message(STATUS "Every named form compiles and every form with a number is refused by the compiler.")
