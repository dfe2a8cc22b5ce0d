# Checks that no module under <SOURCE_DIR>/src includes a module that stands
# at or after its own place in the module order (cmake/DravoLayers.cmake),
# and that every folder under src/ has a place in that order.
#   cmake -DSOURCE_DIR=<checkout> -P cmake/DravoCheckIncludes.cmake
# Every offending line is listed before the script fails.

cmake_minimum_required(VERSION 3.22)

include("${CMAKE_CURRENT_LIST_DIR}/DravoLayers.cmake")

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The modules under src/: every folder, and the view folder of a feature
# whose views are a module of their own.
file(GLOB entries LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*")
set(modules)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${SOURCE_DIR}/src/${entry}")
        list(APPEND modules "${entry}")
        if(IS_DIRECTORY "${SOURCE_DIR}/src/${entry}/view")
            list(APPEND modules "${entry}/view")
        endif()
    endif()
endforeach()

# dravo_included_module(<include line> <out-var>): the module the line's path
# begins with ("chat/view/..." is the chat's views where they are a module).
function(dravo_included_module line outVar)
    string(REGEX MATCH "[\"<]([A-Za-z0-9_]+)/(view/)?" _ "${line}")
    set(included "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_2)
        dravo_layer_rank("${included}/view" viewRank)
        if(NOT viewRank EQUAL -1)
            set(included "${included}/view")
        endif()
    endif()
    set(${outVar} "${included}" PARENT_SCOPE)
endfunction()

set(problems)
foreach(module IN LISTS modules)
    dravo_layer_rank("${module}" ownRank)
    if(ownRank EQUAL -1)
        list(APPEND problems "src/${module}: the module has no place in the module order (cmake/DravoLayers.cmake)")
        continue()
    endif()
    file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
        "${SOURCE_DIR}/src/${module}/*.h" "${SOURCE_DIR}/src/${module}/*.hpp"
        "${SOURCE_DIR}/src/${module}/*.cpp" "${SOURCE_DIR}/src/${module}/*.in"
        "${SOURCE_DIR}/src/${module}/*.inc")
    # A feature's view folder is checked as the module it is.
    list(FILTER sources EXCLUDE REGEX "^src/${module}/view/")
    foreach(source IN LISTS sources)
        file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z0-9_]+/")
        foreach(line IN LISTS includes)
            dravo_included_module("${line}" included)
            if(included STREQUAL module)
                continue()
            endif()
            # Qt, the standard library, generated schemas and other libraries
            # are not modules of ours.
            dravo_layer_rank("${included}" includedRank)
            if(includedRank EQUAL -1)
                continue()
            endif()
            if(NOT includedRank LESS ownRank)
                string(STRIP "${line}" line)
                list(APPEND problems "${source}: '${module}' includes '${included}', which stands after it: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(problems)
    list(LENGTH problems count)
    list(JOIN problems "\n  " listed)
    message(FATAL_ERROR "${count} include(s) against the module order (cmake/DravoLayers.cmake):\n  ${listed}\n"
        "Move the code that is needed down, or let the upper module implement an interface that the lower one owns.")
endif()
message(STATUS "Every include of src/ follows the module order.")
