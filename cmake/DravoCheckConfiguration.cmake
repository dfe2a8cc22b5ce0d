# Configures the project in one of the configurations a script of the README
# builds, without compiling anything, and fails when the configure step does:
# among other reasons when a target links a library that this configuration
# does not build, which otherwise surfaces only as the linker's "cannot find
# -l..." once everything else has been compiled. A configuration CI does not
# build cannot break unseen.
#   cmake -DSOURCE_DIR=<checkout> -DWORK_DIR=<scratch dir> [-DSCRIPT=<script>] [-DOPTIONS=<options>]
#         -P DravoCheckConfiguration.cmake
# SCRIPT names the script whose CMake definitions (-D<name>=<value>) make the
# configuration, relative to SOURCE_DIR; OPTIONS (a list) adds definitions.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "SOURCE_DIR and WORK_DIR must be set")
endif()

set(definitions ${OPTIONS})
if(SCRIPT)
    file(READ "${SOURCE_DIR}/${SCRIPT}" script)
    string(REGEX MATCHALL "-D[A-Za-z0-9_]+=(\"[^\"]*\"|[^ \t\r\n\\\\\"]+)" scriptDefinitions "${script}")
    if(NOT scriptDefinitions)
        message(FATAL_ERROR "${SCRIPT} holds no CMake definitions (-D<name>=<value>): it no longer configures "
            "the project, or not in a form this check reads")
    endif()
    foreach(definition IN LISTS scriptDefinitions)
        string(REPLACE "\"" "" definition "${definition}")
        list(APPEND definitions "${definition}")
    endforeach()
endif()

# Each run starts from an empty build directory: a cache left by an earlier
# configuration would hide what a fresh clone meets. The link check is asked
# for here as well, so that the check does not rest on the project's own
# setting of it.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G Ninja -DCMAKE_LINK_LIBRARIES_ONLY_TARGETS=ON
            ${definitions}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    # CMake's progress lines say nothing of what went wrong.
    string(REGEX REPLACE "(^|\n)-- [^\n]*" "" output "${output}")
    string(STRIP "${output}" output)
    string(REPLACE ";" " " shown "${definitions}")
    message(FATAL_ERROR "The configuration ${shown} does not configure:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
