# Runs the format check on a small tree made here, outside any git checkout:
# a formatted tree passes, an unformatted file is named, and files in build
# directories are left alone.
#   cmake -DCMAKE_MODULES_DIR=<checkout>/cmake -DCLANG_FORMAT=<program>
#         -DSTYLE_FILE=<checkout>/.clang-format -DWORK_DIR=<scratch dir> -P FormatCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CMAKE_MODULES_DIR OR NOT CLANG_FORMAT OR NOT STYLE_FILE OR NOT WORK_DIR)
    message(FATAL_ERROR "CMAKE_MODULES_DIR, CLANG_FORMAT, STYLE_FILE and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
configure_file("${STYLE_FILE}" "${WORK_DIR}/.clang-format" COPYONLY)

set(unformatted "class TPart{public:int  size( ) const {return 1;}};\n")
file(WRITE "${WORK_DIR}/src/part/TPart.h" "${unformatted}")
file(WRITE "${WORK_DIR}/src/part/TPart.cpp" "#include \"part/TPart.h\"\nint answer( ) {return 42;}\n")
execute_process(COMMAND "${CLANG_FORMAT}" -i src/part/TPart.h src/part/TPart.cpp
    WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "clang-format could not format the sample files")
endif()
# A build directory holds generated code that nobody formats.
file(WRITE "${WORK_DIR}/build-debug/generated/TGenerated.h" "${unformatted}")

function(check outVar)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${WORK_DIR} -DCLANG_FORMAT=${CLANG_FORMAT}
        -P "${CMAKE_MODULES_DIR}/DravoCheckFormat.cmake"
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${outVar} "${result}|${output}" PARENT_SCOPE)
endfunction()

check(formatted)
if(NOT formatted MATCHES "^0\\|")
    message(FATAL_ERROR "A formatted tree failed the check:\n${formatted}")
endif()

file(WRITE "${WORK_DIR}/src/part/TOther.cpp" "${unformatted}")
check(planted)
if(planted MATCHES "^0\\|" OR NOT planted MATCHES "src/part/TOther.cpp" OR planted MATCHES "TPart.cpp")
    message(FATAL_ERROR "The check did not name exactly the unformatted file:\n${planted}")
endif()
message(STATUS "The format check passes formatted files and names an unformatted one.")
