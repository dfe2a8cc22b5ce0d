# Checks that no file under <SOURCE_DIR>/src writes a game-action type as a
# bare number where the code names a type: every type has its one name in
# src/input/gameactions/GameActionType.h, and a second spelling of a number
# drifts apart from the first unseen.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/DravoCheckGameActionNumbers.cmake
# Every offending line is listed before the script fails.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The classes whose constructor takes the type as its first argument.
set(typedClasses
    TGameActionSimple TGameActionChatChannel TGameActionVisibleChatChannel TGameActionSendChatMessage
    TGameActionCopyTextToClipboard TGameActionManagedContainer TGameActionToggleBlackWhitelistStatus
    TGameActionCreature TGameActionCreatureWithName TGameActionPreySystem TGameActionShowMessageDialog
    TGameActionReportCharacter TGameActionAddTextMessage TGameActionVipGroup)
list(JOIN typedClasses "|" typedClassAlternatives)

# The places where a type is written: a constant or enumerator named for a
# type, a class template of one type, the type argument of a constructor, a
# comparison with an action's type, and a catalogue entry.
set(rules
    "ActionType[ \t]*=[ \t]*[0-9]"
    "(TGameActionValue|TGameActionOfType|TGameActionForMinimapMarkerAtCoordinate)<[ \t]*[0-9]"
    "(^|[^A-Za-z0-9_])(${typedClassAlternatives})(>[ \t]*\\(|[ \t]*[({]|[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({])[ \t]*[0-9]+[ \t]*[,)}]"
    "getActionType\\(\\)[ \t]*[!=<>]=?[ \t]*[0-9]"
    "\\{[ \t]*[0-9]+[ \t]*,[ \t]*(DRAVO_ACTION_|NoClass)")
list(JOIN rules "|" anyRule)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
list(SORT sources)
set(problems)
foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "${anyRule}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*//")
            continue()
        endif()
        string(STRIP "${line}" line)
        list(APPEND problems "${source}: ${line}")
    endforeach()
endforeach()

if(problems)
    list(LENGTH problems count)
    list(JOIN problems "\n  " listed)
    message(FATAL_ERROR "${count} game-action type(s) written as a number:\n  ${listed}\n"
        "Use the type's name from src/input/gameactions/GameActionType.h (add it there if it is new).")
endif()
message(STATUS "Every game-action type in src/ is written by its name.")
