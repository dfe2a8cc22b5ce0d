# Checks that no file under <SOURCE_DIR>/src or <SOURCE_DIR>/tests writes a
# game-action type or a mouse context as a bare number where the compiler
# cannot see it: every type has its one name in
# src/input/gameactions/GameActionType.h, and a second spelling of a number
# drifts apart from the first unseen.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/DravoCheckGameActionNumbers.cmake
# Every offending line or list is listed before the script fails.
#
# EGameActionType and EMouseContext are scoped enums and TGameActionTypes is
# made from a list of types only, so a number where a type is taken, compared
# with one or as a case label of a switch over one does not compile. What is
# left to this check is where code steps out of the enums on purpose:
# - a std::vector or QVector of them, which takes a lone number in braces as
#   its length (TGameActionTypes is the list of types);
# - a number turned into a type or context by a cast or by braces;
# - a type turned into a number by a cast (gameActionTypeNumber is the one
#   way out, for texts, the log and message fields), or that number compared
#   with a number, or switched over with numbers as its case labels;
# - a list of ints named for types.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The whole rule set is one regular expression, which holds at most nine
# groups.
set(enums "(EGameActionType|EMouseContext)")
set(number "-?[0-9]")
set(numberCast "static_cast<[^<>;*&]*>[ \t]*\\(")
set(rules
    "[Vv]ector<[ \t]*[A-Za-z0-9_:]*${enums}[ \t]*>"
    "${enums}[ \t]*>?[ \t]*[({][ \t]*${number}"
    "\\([ \t]*[A-Za-z0-9_:]*${enums}[ \t]*\\)[ \t]*\\(?[ \t]*${number}"
    "${numberCast}[^;]*getActionType\\(\\)"
    "${numberCast}[ \t]*[A-Za-z0-9_:]*EGameActionType::"
    "gameActionTypeNumber\\(([^()]|\\([^()]*\\))*\\)[ \t]*[!=<>,]=?[ \t]*${number}"
    "[0-9][ \t]*[!=<>,]=?[ \t]*[A-Za-z0-9_:]*gameActionTypeNumber\\(")
list(JOIN rules "|" anyRule)

# Lists of ints, which may span lines: a std::vector<int>, a std::array of int
# or a C array of int named for a layout, action types or a priority, or
# compared with the types of some actions.
set(namedForTypes "[Ll]ayout|[Aa]ctionTypes|Priority|typesOf")
set(space "[ \t\r\n]*")
set(items "${space}=?${space}\\{[^{};]*\\}")
set(intVector "[^;{}]*std::vector<int>[ \t]*[A-Za-z0-9_:]*${items}")
# An array is judged by its own name.
set(intArray "std::array<int,[ \t]*[0-9]+>[ \t]*[A-Za-z0-9_:]*${items}")
set(cArray "[^A-Za-z0-9_]int[ \t]+[A-Za-z_][A-Za-z0-9_:]*[ \t]*\\[[ \t0-9]*\\]${items}")
set(bareNumber "(^|[^A-Za-z0-9_])[0-9]")

# A switch over a type's number: over gameActionTypeNumber itself, or over a
# name the file sets from it.
set(switchHead "switch[ \t]*\\(([^()]|\\(([^()]|\\([^()]*\\))*\\))*\\)[ \t\r\n]*\\{")
set(typeVariable "[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*[^;=\n]*gameActionTypeNumber\\(")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
list(SORT sources)
set(problems)
# The enum's own header writes each number once and holds the one vector of
# types.
list(REMOVE_ITEM sources "src/input/gameactions/GameActionType.h")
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
    string(REGEX MATCHALL "${intVector}" lists "${content}")
    string(REGEX MATCHALL "${intArray}" arrays "${content}")
    list(APPEND lists ${arrays})
    string(REGEX MATCHALL "${cArray}" arrays "${content}")
    list(APPEND lists ${arrays})
    foreach(list IN LISTS lists)
        string(REGEX MATCH "(std::vector<int>|std::array<int|int[ \t]+[A-Za-z_][A-Za-z0-9_:]*[ \t]*\\[).*" span "${list}")
        string(REGEX MATCH "\\{[^{]*$" listed "${span}")
        string(REGEX REPLACE "//[^\n]*" "" statement "${list}")
        if(listed MATCHES "${bareNumber}" AND statement MATCHES "${namedForTypes}")
            string(REGEX REPLACE "[ \t\r\n]+" " " span "${span}")
            list(APPEND problems "${source}: ${span}")
        endif()
    endforeach()

    if(NOT content MATCHES "gameActionTypeNumber\\(" OR NOT content MATCHES "case[ \t]+[0-9]")
        continue()
    endif()
    set(typeVariables)
    string(REGEX MATCHALL "${typeVariable}" settings "${content}")
    foreach(setting IN LISTS settings)
        string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${setting}")
        list(APPEND typeVariables "${name}")
    endforeach()
    # Each switch in turn: the case labels of its own block, not of blocks
    # nested in it, are the values of its condition.
    set(rest "${content}")
    while(TRUE)
        string(REGEX MATCH "${switchHead}" head "${rest}")
        if(head STREQUAL "")
            break()
        endif()
        string(FIND "${rest}" "${head}" at)
        string(LENGTH "${head}" headLength)
        math(EXPR bodyStart "${at} + ${headLength}")
        string(SUBSTRING "${rest}" ${bodyStart} -1 rest)
        string(REGEX REPLACE "^switch[ \t]*\\([ \t]*" "" condition "${head}")
        string(REGEX REPLACE "[ \t]*\\)[ \t\r\n]*\\{$" "" condition "${condition}")
        if(NOT condition MATCHES "gameActionTypeNumber\\(")
            list(FIND typeVariables "${condition}" known)
            if(known EQUAL -1)
                continue()
            endif()
        endif()
        string(REGEX MATCHALL "[{}]|case[ \t]+[^:;{}]*:" tokens "${rest}")
        set(depth 1)
        foreach(token IN LISTS tokens)
            if(token STREQUAL "{")
                math(EXPR depth "${depth} + 1")
            elseif(token STREQUAL "}")
                math(EXPR depth "${depth} - 1")
                if(depth EQUAL 0)
                    break()
                endif()
            elseif(depth EQUAL 1 AND token MATCHES "^case[ \t]+[0-9]+[ \t]*:$")
                list(APPEND problems "${source}: ${token} in switch (${condition})")
            endif()
        endforeach()
    endwhile()
endforeach()

if(problems)
    list(LENGTH problems count)
    list(JOIN problems "\n  " listed)
    message(FATAL_ERROR "${count} game-action type(s), mouse context(s) or list(s) of them written as numbers:\n"
        "  ${listed}\n"
        "Use the name from src/input/gameactions/GameActionType.h or inputhandling/mouse/MouseContext.h (add it "
        "there if it is new), TGameActionTypes for a list of types, and gameActionTypeNumber where a number must "
        "leave the code.")
endif()
message(STATUS "Every game-action type and mouse context in src/ and tests/ is written by its name.")
