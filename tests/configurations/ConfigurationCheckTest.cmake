# Runs the configuration check on a small project made here, whose library
# for the tests is built only with them, so that a check that passes on the
# real tree is known to fail where it must.
#   cmake -DCHECK=<DravoCheckConfiguration.cmake> -DWORK_DIR=<scratch dir> -P ConfigurationCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CHECK OR NOT WORK_DIR)
    message(FATAL_ERROR "CHECK and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
set(tree "${WORK_DIR}/tree")

# The generator links the test server, which only a build with tests has. The
# project does not ask for the link check itself.
file(WRITE "${tree}/CMakeLists.txt" [[
cmake_minimum_required(VERSION 3.22)
project(planted LANGUAGES NONE)
option(WITH_TESTS "Build the tests" ON)
set(GREETING "" CACHE STRING "Checks that a quoted value arrives whole")
if(NOT GREETING STREQUAL "" AND NOT GREETING STREQUAL "two words")
    message(FATAL_ERROR "GREETING arrived as '${GREETING}'")
endif()
add_library(generator INTERFACE)
target_link_libraries(generator INTERFACE testserver)
if(WITH_TESTS)
    add_library(testserver INTERFACE)
endif()
]])
file(WRITE "${tree}/scripts/test.sh" "scripts/build.sh -B build -DWITH_TESTS=ON \\\n    -DGREETING=\"two words\"\n")
file(WRITE "${tree}/scripts/bench.sh" "scripts/build.sh -B build-bench -DWITH_TESTS=OFF\n")
file(WRITE "${tree}/scripts/other.sh" "cmake --build build\n")

set(failures)
# expect(<case> PASS|FAIL <check arguments...> [EXPECTING <texts...>])
function(expect caseName outcome)
    cmake_parse_arguments(ARG "" "" "EXPECTING" ${ARGN})
    execute_process(
        COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" "-DWORK_DIR=${WORK_DIR}/${caseName}"
                ${ARG_UNPARSED_ARGUMENTS} -P "${CHECK}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " folded "${output}")
    set(problem "")
    if(outcome STREQUAL "PASS" AND NOT result EQUAL 0)
        set(problem "failed where it should pass")
    elseif(outcome STREQUAL "FAIL" AND result EQUAL 0)
        set(problem "passed where it should fail")
    endif()
    foreach(text IN LISTS ARG_EXPECTING)
        string(FIND "${folded}" "${text}" position)
        if(position EQUAL -1)
            set(problem "${problem} [output lacks '${text}']")
        endif()
    endforeach()
    if(problem)
        set(failures "${failures}\n${caseName}: ${problem}\n${output}" PARENT_SCOPE)
    endif()
endfunction()

expect(withTests PASS -DSCRIPT=scripts/test.sh)
expect(withoutTests FAIL -DSCRIPT=scripts/bench.sh
    EXPECTING "-DWITH_TESTS=OFF does not configure" "testserver which is not a target")
expect(optionsGivenDirectly FAIL "-DOPTIONS=-DWITH_TESTS=OFF" EXPECTING "testserver which is not a target")
expect(scriptWithoutDefinitions FAIL -DSCRIPT=scripts/other.sh EXPECTING "holds no CMake definitions")

if(failures)
    message(FATAL_ERROR "The configuration check misjudged a planted project:${failures}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
