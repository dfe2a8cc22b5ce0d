# Checks that no file under <SOURCE_DIR>/src or <SOURCE_DIR>/tests writes a
# game-action type as a bare number where the compiler cannot see it: every
# type has its one name in src/input/gameactions/GameActionType.h, and a second
# spelling of a number drifts apart from the first unseen.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/DravoCheckGameActionNumbers.cmake
# Every offending line or list is listed before the script fails.
#
# Whatever takes a type takes EGameActionType (the simple action and the other
# classes that carry a type, the templates of one type, the class constants,
# the context-menu layouts, the mouse mapping's rows, the look-ups by type,
# the catalogue, getActionType itself), so a number there does not compile.
# What is left to this check is where a type meets a plain int: a comparison
# with getActionType(), a list of ints named for types, a case label of a
# switch over an action's type, and a list of types made of a single number.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# A comparison or an assertion with an action's type, on one line; and a list
# of types made of one number, which the vector takes as its length.
set(rules
    "TGameActionTypes[ \t]*[({][ \t]*[0-9]"
    "getActionType\\(\\)[ \t]*[!=<>]=?[ \t]*[0-9]"
    "[0-9][ \t]*[!=<>]=?[ \t]*[A-Za-z0-9_>.:()-]*getActionType\\(\\)"
    "getActionType\\(\\)[ \t]*,[ \t]*[0-9]"
    "[(,][ \t]*[0-9]+[ \t]*,[^,;]*getActionType\\(\\)[ \t]*\\)")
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

# A switch over an action's type: over getActionType() itself, or over a name
# the file sets from it.
set(switchHead "switch[ \t]*\\(([^()]|\\([^()]*\\))*\\)[ \t\r\n]*\\{")
set(typeVariable "[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*[^;=\n]*getActionType\\(\\)")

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

    if(NOT content MATCHES "getActionType\\(\\)" OR NOT content MATCHES "case[ \t]+[0-9]")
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
        if(NOT condition MATCHES "getActionType\\(\\)")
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
    message(FATAL_ERROR "${count} game-action type(s) or list(s) of them written as numbers:\n  ${listed}\n"
        "Use the type's name from src/input/gameactions/GameActionType.h (add it there if it is new).")
endif()
message(STATUS "Every game-action type in src/ and tests/ is written by its name.")
