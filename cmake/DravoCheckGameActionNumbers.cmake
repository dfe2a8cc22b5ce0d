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
# left to this check is where code steps out of the enums on purpose. It
# reads one line at a time, and catches:
# - a std::vector or QVector of types or contexts, which takes a lone number
#   in braces as its length (TGameActionTypes is the list of types);
# - a number written out as a type or context, by a cast or by braces, and
#   an empty one (`EGameActionType {}`, `EMouseContext()`), which is 0
#   unnamed;
# - a type or context turned into a number (gameActionTypeNumber is the one
#   way out, for texts, the log and message fields): by a static_cast, a
#   functional or a C-style cast to an integer, or std::underlying_type, of
#   getActionType(), of a named value or of a name the file declares with
#   the enum's name or sets from getActionType() alone;
# - a type's number, from gameActionTypeNumber itself or from a name the file
#   sets from it, compared with a number as it stands (gameActionTypeNumber
#   also as an argument beside one), or switched over with numbers as its
#   case labels;
# - a list of ints named for types.
# It does not see a number computed into a type (tests probe values that no
# name holds that way), a type held under another name (an alias, a template
# parameter, `auto` from anything but getActionType(), a loop over a list of
# types), a number compared after arithmetic on it, nor a statement split
# over lines; review keeps those.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# Each rule is a regular expression of its own, which holds at most nine
# groups; a line is read only when it names a type, a context, getActionType,
# gameActionTypeNumber or a name the file keeps one in.
set(enums "(EGameActionType|EMouseContext)")
set(number "-?[0-9]")
set(numberCast "static_cast<[^<>;*&]*>[ \t]*\\(")
set(integer "(unsigned|signed|int|long|short|char|size_t|u?int[0-9]+_t|qu?int[0-9]*|uint|ushort)")
# A functional or a C-style cast to an integer type.
set(integerCast "(^|[^A-Za-z0-9_])(std::)?${integer}[ \t]*\\(|\\([ \t]*(std::)?${integer}[ \t]*\\)[ \t]*\\(?")
set(rules
    "[Vv]ector<[ \t]*[A-Za-z0-9_:]*${enums}[ \t]*>"
    "${enums}[ \t]*>?[ \t]*[({][ \t]*${number}"
    "\\([ \t]*[A-Za-z0-9_:]*${enums}[ \t]*\\)[ \t]*\\(?[ \t]*${number}"
    "${enums}[ \t]*(\\{[ \t]*\\}|\\([ \t]*\\))"
    "${enums}[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(=[ \t]*)?\\{[ \t]*\\}"
    "${numberCast}[^;]*getActionType\\(\\)"
    "${numberCast}[ \t]*[A-Za-z0-9_:]*${enums}::"
    "(${integerCast})[^;]*getActionType\\(\\)"
    "(${integerCast})[ \t]*[A-Za-z0-9_:]*${enums}::"
    "underlying_type(_t)?[ \t]*<[ \t]*[A-Za-z0-9_:]*${enums}"
    "gameActionTypeNumber\\(([^()]|\\([^()]*\\))*\\)[ \t]*[!=<>,]=?[ \t]*${number}"
    "[0-9][ \t]*[!=<>,]=?[ \t]*[A-Za-z0-9_:]*gameActionTypeNumber\\(")
set(named "EGameActionType|EMouseContext|getActionType|gameActionTypeNumber")
# Names a file keeps a type in: declared with the enum's name, or set from
# getActionType() alone.
set(typeDeclaration "${enums}[ \t&]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[=,;){]")
set(typeSetting "[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*[^;=\n]*getActionType\\(\\)[ \t]*[;\r\n]")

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

# The names that the matches of a pattern in the text held by textVariable
# give to nameOfMatch's first group.
function(matched_names pattern nameOfMatch textVariable outNames)
    string(REGEX MATCHALL "${pattern}" matches "${${textVariable}}")
    set(names)
    foreach(match IN LISTS matches)
        if(match MATCHES "${nameOfMatch}")
            list(APPEND names "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${outNames} ${names} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp")
list(SORT sources)
set(problems)
# The enum's own header writes each number once and holds the one vector of
# types.
list(REMOVE_ITEM sources "src/input/gameactions/GameActionType.h")
foreach(source IN LISTS sources)
    file(READ "${SOURCE_DIR}/${source}" content)

    # The names this file keeps a type in, and those it keeps a type's
    # number in.
    matched_names("${typeDeclaration}" "^[A-Za-z]+[ \t&]+([A-Za-z_][A-Za-z0-9_]*)" content declared)
    matched_names("${typeSetting}" "^([A-Za-z_][A-Za-z0-9_]*)" content assigned)
    set(typeNames ${declared} ${assigned})
    matched_names("${typeVariable}" "^([A-Za-z_][A-Za-z0-9_]*)" content typeVariables)
    list(REMOVE_DUPLICATES typeNames)
    list(REMOVE_DUPLICATES typeVariables)

    set(fileRules ${rules})
    set(readLines "${named}")
    if(typeNames)
        list(JOIN typeNames "|" names)
        list(APPEND fileRules
            "${numberCast}[ \t]*(${names})[ \t]*\\)"
            "(${integerCast})[ \t]*(${names})[ \t]*[)}]"
            "\\([ \t]*(std::)?${integer}[ \t]*\\)[ \t]*\\(?[ \t]*(${names})([^A-Za-z0-9_(]|$)")
        string(APPEND readLines "|${names}")
    endif()
    if(typeVariables)
        list(JOIN typeVariables "|" names)
        list(APPEND fileRules
            "(^|[^A-Za-z0-9_.>])(${names})[ \t]*(==|!=|<=|>=|<|>)[ \t]*${number}"
            "[0-9][ \t]*(==|!=|<=|>=|<|>)[ \t]*(${names})([^A-Za-z0-9_(]|$)")
        string(APPEND readLines "|${names}")
    endif()

    file(STRINGS "${SOURCE_DIR}/${source}" lines REGEX "${readLines}")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*//")
            continue()
        endif()
        set(matched FALSE)
        foreach(rule IN LISTS fileRules)
            if(line MATCHES "${rule}")
                set(matched TRUE)
                break()
            endif()
        endforeach()
        if(NOT matched)
            continue()
        endif()
        # A semicolon would split the line into two entries of the list.
        string(REGEX REPLACE "[\\;]+[ \t]*$" "" line "${line}")
        string(STRIP "${line}" line)
        list(APPEND problems "${source}: ${line}")
    endforeach()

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
            elseif(depth EQUAL 1 AND token MATCHES "^case[ \t]+[0-9][0-9A-Fa-fxXuUlL']*[ \t]*:$")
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
        "leave the code. A name a file keeps a type in counts as one in the whole file: give a number another "
        "name.")
endif()
message(STATUS "Every game-action type and mouse context in src/ and tests/ is written by its name.")
