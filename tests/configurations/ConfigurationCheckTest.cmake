# Runs the configuration check on a small project made here, whose library
# for the tests is built only with them, so that a check that passes on the
# real tree is known to fail where it must.
#   cmake -DCMAKE_MODULES_DIR=<checkout>/cmake -DWORK_DIR=<scratch dir> -P ConfigurationCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CMAKE_MODULES_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "CMAKE_MODULES_DIR and WORK_DIR must be set")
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
include("${CMAKE_MODULES_DIR}/DravoExpectOutcome.cmake")
set(check "${CMAKE_MODULES_DIR}/DravoCheckConfiguration.cmake")

# expectCheck(<case> PASS|FAIL <definitions...> [EXPECTING <texts...>]): the
# check run on the tree with the definitions.
function(expectCheck caseName outcome)
    cmake_parse_arguments(ARG "" "" "EXPECTING" ${ARGN})
    expect(${caseName} ${outcome} "${CMAKE_COMMAND}" "-DSOURCE_DIR=${tree}" "-DWORK_DIR=${WORK_DIR}/${caseName}"
        ${ARG_UNPARSED_ARGUMENTS} -P "${check}" EXPECTING ${ARG_EXPECTING})
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

expectCheck(withTests PASS -DSCRIPT=scripts/test.sh)
expectCheck(withoutTests FAIL -DSCRIPT=scripts/bench.sh
    EXPECTING "-DWITH_TESTS=OFF does not configure" "testserver which is not a target")
expectCheck(optionsGivenDirectly FAIL "-DOPTIONS=-DWITH_TESTS=OFF" EXPECTING "testserver which is not a target")
expectCheck(scriptWithoutDefinitions FAIL -DSCRIPT=scripts/other.sh EXPECTING "holds no CMake definitions")

if(failures)
    message(FATAL_ERROR "The configuration check misjudged a planted project:${failures}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
