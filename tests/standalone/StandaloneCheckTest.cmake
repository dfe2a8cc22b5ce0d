# Runs the standalone-compile check on a small unity-built project kept in a
# git repository made here, so that a check that passes on the real tree is
# known to fail where it must and to choose its files as it says.
#   cmake -DCHECK=<check-standalone.py> -DPYTHON=<python3> -DCXX=<compiler> -DWORK_DIR=<scratch dir>
#         -P StandaloneCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

foreach(variable CHECK PYTHON CXX WORK_DIR)
    if(NOT ${variable})
        message(FATAL_ERROR "${variable} must be set")
    endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
set(source "${WORK_DIR}/source")
set(build "${WORK_DIR}/build")

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${source}" RESULT_VARIABLE result
        OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN} failed:\n${output}")
    endif()
endfunction()
function(commit message)
    run(git add -A)
    run(git -c user.name=check -c user.email=check@example.org commit -q -m "${message}")
endfunction()

# One unity batch of three files in this order: a.cpp includes <vector>;
# b.cpp includes what it uses; c.cpp uses std::vector without including it,
# which compiles only after a.cpp in the batch.
file(WRITE "${source}/CMakeLists.txt"
    "cmake_minimum_required(VERSION 3.22)\nproject(planted CXX)\n"
    "set(CMAKE_EXPORT_COMPILE_COMMANDS ON)\n"
    "add_library(planted STATIC a.cpp b.cpp c.cpp)\n"
    "set_target_properties(planted PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)\n")
file(WRITE "${source}/a.cpp" "#include <vector>\nstd::vector<int> a() { return { 1 }; }\n")
set(selfContainedB "#include <vector>\nstd::vector<int> b() { return { 2 }; }\n")
file(WRITE "${source}/b.cpp" "${selfContainedB}")
file(WRITE "${source}/c.h" "#pragma once\nint c();\n")
file(WRITE "${source}/c.cpp" "#include \"c.h\"\nint c() { return std::vector<int>(3).size(); }\n")
run(git init -q)
commit("base")
execute_process(COMMAND git rev-parse HEAD WORKING_DIRECTORY "${source}" OUTPUT_VARIABLE base
    OUTPUT_STRIP_TRAILING_WHITESPACE)
file(WRITE "${source}/scripts/check-standalone.base" "# every file compiled on its own here\n${base}\n")
commit("the recorded base")
run(${CMAKE_COMMAND} -S "${source}" -B "${build}" -G Ninja "-DCMAKE_CXX_COMPILER=${CXX}")

set(failures)
# check(<case> <exit code> <change> [ARGS <check options...>] [EXPECTING <texts...>]
#       [NOT_EXPECTING <texts...>]): makes the change (a CMake command line or
# "none"), runs the check and records a failure when its exit code differs or
# a text is missing from its output, or present where it must not be.
function(check caseName expectedResult change)
    cmake_parse_arguments(ARG "" "" "ARGS;EXPECTING;NOT_EXPECTING" ${ARGN})
    if(NOT change STREQUAL "none")
        cmake_language(EVAL CODE "${change}")
    endif()
    execute_process(COMMAND "${PYTHON}" "${CHECK}" --source-dir "${source}" -j 2 ${ARG_ARGS} "${build}"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(problem "")
    if(NOT result EQUAL expectedResult)
        set(problem "exit code ${result}, expected ${expectedResult}")
    endif()
    foreach(text IN LISTS ARG_EXPECTING)
        string(FIND "${output}" "${text}" position)
        if(position EQUAL -1)
            set(problem "${problem} [output lacks '${text}']")
        endif()
    endforeach()
    foreach(text IN LISTS ARG_NOT_EXPECTING)
        string(FIND "${output}" "${text}" position)
        if(NOT position EQUAL -1)
            set(problem "${problem} [output has '${text}']")
        endif()
    endforeach()
    if(problem)
        set(failures "${failures}\n${caseName}: ${problem}\n${output}" PARENT_SCOPE)
    endif()
endfunction()

# The cases run in this order on the one repository, each changing it further.
check(nothingChangedSinceTheRecordedBase 0 none
    EXPECTING "0 files of the unity batches changed since" "(the recorded base"
    NOT_EXPECTING "FAILED")
check(aChangedFileThatIncludesWhatItUses 0 [[file(APPEND "${source}/a.cpp" "int a2() { return 0; }\n")]]
    EXPECTING "1 of 1 files compile on their own")
check(aBaseLaggingByMoreFilesThanTheCheckTakes 1 none ARGS --most 0
    EXPECTING "the base lags" "--all --record" NOT_EXPECTING "compile on their own")
check(recordingNeedsACheckoutWithoutChanges 2 none ARGS --all --record
    EXPECTING "without uncommitted changes" NOT_EXPECTING "recorded")
check(aChangeLeavingOutAnIncludeANeighbourHas 1
    [[file(WRITE "${source}/b.cpp" "std::vector<int> b() { return { 2 }; }\n")]]
    EXPECTING "FAILED: b.cpp compiles only inside its unity batch" "vector" "does not compile on its own: b.cpp"
    NOT_EXPECTING "c.cpp")
check(committedChangesCountAsWell 1 [[commit("b leans on a")]]
    EXPECTING "does not compile on its own: b.cpp")
check(theLastTagComesBeforeTheRecordedBase 0 [[run(git tag v0.2)]]
    EXPECTING "(the last tag v0.2)" "0 of 0 files")
check(aChangedHeaderChecksItsSourceFile 1 [[file(APPEND "${source}/c.h" "int c2();\n")]]
    EXPECTING "does not compile on its own: c.cpp" NOT_EXPECTING "b.cpp")
check(everyFileOfEveryBatch 1 none ARGS --all
    EXPECTING "all 3 files of the unity batches" "does not compile on its own: b.cpp"
    "does not compile on its own: c.cpp" "1 of 3 files")
check(aGivenBaseComesFirst 0 [[commit("c.h grows")
    file(WRITE "${source}/b.cpp" "${selfContainedB}")]] ARGS --base HEAD
    EXPECTING "(given HEAD)" "1 of 1 files")
check(aGivenBaseThatIsNoCommit 2 none ARGS --base no-such-commit EXPECTING "no-such-commit")
check(aFailingFileRecordsNothing 1 [[commit("b includes what it uses again")]] ARGS --all --record
    EXPECTING "does not compile on its own: c.cpp" NOT_EXPECTING "recorded")
check(recordingAfterEveryFileCompiled 0 [[run(git tag -d v0.2)
    file(WRITE "${source}/c.cpp" "#include \"c.h\"\n#include <vector>\nint c() { return std::vector<int>(3).size(); }\n")
    commit("c includes what it uses")]] ARGS --all --record
    EXPECTING "3 of 3 files" "recorded")
check(theRecordedBaseMovedToWhereEveryFileCompiled 0 none
    EXPECTING "0 files of the unity batches changed since" "(the recorded base")
check(noBaseToCompareWith 77 [[file(REMOVE "${source}/scripts/check-standalone.base")
    commit("no base recorded")]] EXPECTING "skipped")

if(failures)
    message(FATAL_ERROR "The standalone-compile check misbehaved:${failures}")
endif()
