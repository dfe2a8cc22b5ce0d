# Checks that every C++ file of the checkout is formatted as the repository's
# .clang-format says, with the clang-format of the CI machine (Debian's
# clang-format 14; other versions format some constructs differently).
#   cmake -DSOURCE_DIR=<checkout> -DCLANG_FORMAT=<program> -P cmake/DravoCheckFormat.cmake
# The files are those git tracks; outside a git checkout, every .cpp and .h
# below the source directory except build directories.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR OR NOT CLANG_FORMAT)
    message(FATAL_ERROR "SOURCE_DIR and CLANG_FORMAT must be set")
endif()

execute_process(COMMAND "${CLANG_FORMAT}" --version
    OUTPUT_VARIABLE version RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0 OR NOT version MATCHES "version 14\\.")
    message(FATAL_ERROR "'${CLANG_FORMAT}' is not clang-format 14 (${version}); "
        "scripts/install-deps.sh installs it.")
endif()

set(files)
find_program(GIT git)
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
    execute_process(COMMAND "${GIT}" ls-files -- "*.cpp" "*.h"
        WORKING_DIRECTORY "${SOURCE_DIR}" OUTPUT_VARIABLE listed RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
    endif()
    string(REPLACE "\n" ";" files "${listed}")
else()
    file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
    list(FILTER files EXCLUDE REGEX "(^|/)build[^/]*/")
endif()
list(FILTER files EXCLUDE REGEX "^$")
list(LENGTH files count)
if(count EQUAL 0)
    message(FATAL_ERROR "No C++ files found below ${SOURCE_DIR}")
endif()

# One clang-format run per batch keeps the command lines short.
set(unformatted)
set(batch)
set(index 0)
foreach(file IN LISTS files)
    list(APPEND batch "${file}")
    math(EXPR index "${index} + 1")
    list(LENGTH batch batchSize)
    if(batchSize EQUAL 200 OR index EQUAL count)
        execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror --style=file ${batch}
            WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
        if(NOT result EQUAL 0)
            string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error: code should be clang-formatted" findings "${report}")
            if(NOT findings)
                message(FATAL_ERROR "clang-format failed:\n${report}")
            endif()
            foreach(finding IN LISTS findings)
                string(REGEX REPLACE ":[0-9]+:[0-9]+: error: code should be clang-formatted$" "" finding
                    "${finding}")
                list(APPEND unformatted "${finding}")
            endforeach()
        endif()
        set(batch)
    endif()
endforeach()

if(unformatted)
    list(REMOVE_DUPLICATES unformatted)
    list(LENGTH unformatted unformattedCount)
    list(JOIN unformatted "\n  " listed)
    message(FATAL_ERROR "${unformattedCount} of ${count} files are not formatted; run clang-format -i on:\n  ${listed}")
endif()
message(STATUS "All ${count} C++ files are formatted.")
