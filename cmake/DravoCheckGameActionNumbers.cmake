# Checks that no file under <SOURCE_DIR>/src or <SOURCE_DIR>/tests writes a
# game-action type as a bare number where the code names a type: every type
# has its one name in src/input/gameactions/GameActionType.h, and a second
# spelling of a number drifts apart from the first unseen.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/DravoCheckGameActionNumbers.cmake
# Every offending line or list is listed before the script fails.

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

# The places on one line where a type is written: a constant or enumerator
# named for a type, a class template of one type, the type argument of a
# constructor, a comparison or an assertion on an action's type, a look-up by
# type, and a catalogue entry.
set(rules
    "ActionType[ \t]*=[ \t]*[0-9]"
    "(TGameActionValue|TGameActionOfType|TGameActionForMinimapMarkerAtCoordinate)<[ \t]*[0-9]"
    "(^|[^A-Za-z0-9_])(${typedClassAlternatives})(>[ \t]*\\(|[ \t]*[({]|[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({])[ \t]*[0-9]+[ \t]*[,)}]"
    "getActionType\\(\\)[ \t]*[!=<>]=?[ \t]*[0-9]"
    "getActionType\\(\\)[ \t]*,[ \t]*[0-9]"
    "[(,][ \t]*[0-9]+[ \t]*,[^,;]*getActionType\\(\\)[ \t]*\\)"
    "findGameActionOfType\\(([^;()]|\\(([^;()]|\\([^;()]*\\))*\\))*,[ \t]*[0-9]+[ \t]*\\)"
    "\\{[ \t]*[0-9]+[ \t]*,[ \t]*(DRAVO_ACTION_|NoClass)")
list(JOIN rules "|" anyRule)

# Lists of types, which may span lines: a std::vector<int> named for a layout,
# action types or a priority, or compared with the types of some actions; in a
# file that hands lists to the context-menu arrangement or the mouse mapping,
# every named std::vector<int>, every list handed to those calls and the last
# list of each mapping row ({ context, button, modifiers, { types } }).
set(listHandlers "arrangeContextMenuGameActions|orderGameActionsByTypes|setEntriesFromGameActions")
set(listTakingFile "${listHandlers}|TMouseActionMapping|setSchemeMappings|findMouseActionTypeList")
set(namedForTypes "[Ll]ayout|[Aa]ctionTypes|Priority|typesOf|findMouseActionTypeList")
set(space "[ \t\r\n]*")
set(intVector "[^;{}]*std::vector<int>[ \t]*[A-Za-z0-9_:]*${space}=?${space}\\{[^{};]*\\}")
set(handedList "(${listHandlers})${space}\\(([^;(){}]|\\([^;(){}]*\\)|\\{[^;(){}]*\\})*\\)")
set(field "${space}[A-Za-z0-9_:| \t]+${space}")
set(mappingRow "\\{${field},${field},${field},${space}\\{[^{};]*\\}${space}\\}")
set(bareNumber "(^|[^A-Za-z0-9_])[0-9]")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
list(SORT sources)
set(problems)
foreach(source IN LISTS sources)
    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "${anyRule}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*//")
            continue()
        endif()
        # A semicolon would split the line into two entries of the list.
        string(REGEX REPLACE "[\\;]+[ \t]*$" "" line "${line}")
        string(STRIP "${line}" line)
        list(APPEND problems "${source}: ${line}")
    endforeach()

    file(READ "${SOURCE_DIR}/${source}" content)
    set(takesLists FALSE)
    if(content MATCHES "${listTakingFile}")
        set(takesLists TRUE)
    endif()
    set(numberLists)
    string(REGEX MATCHALL "${intVector}" vectors "${content}")
    foreach(vector IN LISTS vectors)
        string(REGEX MATCH "std::vector<int>.*" span "${vector}")
        string(REGEX MATCH "\\{[^{]*$" items "${span}")
        string(REGEX REPLACE "//[^\n]*" "" statement "${vector}")
        if(items MATCHES "${bareNumber}" AND (statement MATCHES "${namedForTypes}"
                OR (takesLists AND span MATCHES "^std::vector<int>[ \t]*[A-Za-z_]")))
            list(APPEND numberLists "${span}")
        endif()
    endforeach()
    if(takesLists)
        string(REGEX MATCHALL "${handedList}|${mappingRow}" handed "${content}")
        foreach(span IN LISTS handed)
            string(REGEX MATCHALL "\\{[^{}]*\\}" inner "${span}")
            foreach(items IN LISTS inner)
                if(items MATCHES "${bareNumber}")
                    list(APPEND numberLists "${span}")
                    break()
                endif()
            endforeach()
        endforeach()
    endif()
    foreach(span IN LISTS numberLists)
        string(REGEX REPLACE "[ \t\r\n]+" " " span "${span}")
        list(APPEND problems "${source}: ${span}")
    endforeach()
endforeach()

if(problems)
    list(LENGTH problems count)
    list(JOIN problems "\n  " listed)
    message(FATAL_ERROR "${count} game-action type(s) or list(s) of them written as numbers:\n  ${listed}\n"
        "Use the type's name from src/input/gameactions/GameActionType.h (add it there if it is new).")
endif()
message(STATUS "Every game-action type in src/ and tests/ is written by its name.")
