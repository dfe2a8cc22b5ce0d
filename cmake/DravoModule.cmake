# The shared build policy of every target: one place for warnings, Qt defines,
# visibility and the precompiled header.

include(DravoLayers)

set(DRAVO_SOURCE_ROOT "${PROJECT_SOURCE_DIR}/src")
set(DRAVO_PCH_SOURCE "${CMAKE_CURRENT_LIST_DIR}/pch.cpp")

set(DRAVO_QT_LIBRARIES Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Concurrent Qt5::Qml Qt5::Quick)

# dravo_apply_policy(<target> [PCH <precompiled-header target>])
# The precompiled header is dravo_pch unless another is named.
function(dravo_apply_policy target)
    cmake_parse_arguments(ARG "" "PCH" "" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH dravo_pch)
    endif()
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
    # CI turns warnings into errors so that none creeps in. The generated
    # protocol code is built in a target of its own, outside this policy.
    if(DRAVO_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_USE_QSTRINGBUILDER
        QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
        QT_DEPRECATED_WARNINGS)
    if(NOT target STREQUAL ARG_PCH)
        target_precompile_headers(${target} REUSE_FROM ${ARG_PCH})
    endif()
endfunction()

# The precompiled header holds Qt and standard headers only, never headers of
# the project, so touching project code never rebuilds it.
set(DRAVO_PCH_HEADERS
    <QtCore/QByteArray>
    <QtCore/QHash>
    <QtCore/QList>
    <QtCore/QMap>
    <QtCore/QObject>
    <QtCore/QPointer>
    <QtCore/QString>
    <QtCore/QStringList>
    <QtCore/QVariant>
    <QtCore/QVector>
    <QtCore/QJsonArray>
    <QtCore/QJsonDocument>
    <QtCore/QJsonObject>
    <algorithm>
    <cstdint>
    <functional>
    <map>
    <memory>
    <optional>
    <stdexcept>
    <string>
    <unordered_map>
    <vector>)

# dravo_add_pch(<target> [<extra headers...>])
# A precompiled header of DRAVO_PCH_HEADERS and the extra headers, for other
# targets to reuse.
function(dravo_add_pch target)
    add_library(${target} STATIC "${DRAVO_PCH_SOURCE}")
    target_link_libraries(${target} PUBLIC ${DRAVO_QT_LIBRARIES})
    target_precompile_headers(${target} PRIVATE ${DRAVO_PCH_HEADERS} ${ARGN})
    dravo_apply_policy(${target} PCH ${target})
endfunction()

dravo_add_pch(dravo_pch)

# With DRAVO_UNITY_BUILD, modules and test programs compile as unity builds:
# the files of one batch share one translation unit, so a name a file keeps to
# itself (anonymous namespace, static, using, macro) must be unique in its
# module or test program, or the batch stops with a redefinition of it.
function(dravo_apply_unity_policy target)
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${DRAVO_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE ${DRAVO_UNITY_BUILD_BATCH_SIZE})
endfunction()

# dravo_compile_qml_resources(<out> <sources...>)
# The sources with each resource file that holds QML replaced by what Qt's
# QML compiler makes of it: the QML is compiled as the module is built, so
# that no start of the client compiles it, and a first start (a new install,
# or the first after an update, with no compiled QML on disk) is as quick as
# the next. The compiled files leave the resources, and their compiled units
# answer for their qrc: addresses; Q_INIT_RESOURCE(<resource file's name>)
# registers both as before. Resource files without QML stay with AUTORCC.
function(dravo_compile_qml_resources out)
    set(sources)
    set(qml_resources)
    foreach(source ${ARGN})
        if(source MATCHES "\\.qrc$")
            get_filename_component(resource_file "${source}" ABSOLUTE)
            file(READ "${resource_file}" resource_list)
            if(resource_list MATCHES "\\.(qml|js|mjs)</file>")
                list(APPEND qml_resources "${source}")
                continue()
            endif()
        endif()
        list(APPEND sources "${source}")
    endforeach()
    if(qml_resources)
        qtquick_compiler_add_resources(compiled ${qml_resources})
        # Generated data: no project header to share, no Qt class to scan,
        # nothing of ours to warn about, and each one a batch of its own.
        set_source_files_properties(${compiled} PROPERTIES
            SKIP_UNITY_BUILD_INCLUSION ON
            SKIP_PRECOMPILE_HEADERS ON
            SKIP_AUTOMOC ON
            COMPILE_OPTIONS "-w")
        list(APPEND sources ${compiled})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# dravo_add_module(<name> SOURCES <files...> [DEPENDS <targets...>])
# Builds src/<name> as the static library dravo_<name> (a feature's views,
# "<feature>/view", as dravo_<feature>_view). Headers are included relative to
# src/, e.g. "shared/json/TJsonObjectValidator.h". DEPENDS names what the
# module itself uses; a module standing at or after this one in the module
# order (DravoLayers.cmake) stops the configure step.
function(dravo_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    dravo_check_layer_dependencies(${name} ${ARG_DEPENDS})
    dravo_module_target(${name} target)
    dravo_compile_qml_resources(sources ${ARG_SOURCES})
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${DRAVO_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${DRAVO_QT_LIBRARIES} ${ARG_DEPENDS})
    dravo_apply_policy(${target})
    dravo_apply_unity_policy(${target})
endfunction()

# Test code is compiled without optimisation: it is mostly calls into the
# modules, which keep theirs, and optimising GoogleTest's and GoogleMock's
# templates is most of a test file's build time. The tests share a
# precompiled header that holds those two as well; a precompiled header is
# only used by code compiled with the same optimisation.
function(dravo_apply_test_policy target)
    dravo_apply_policy(${target} PCH dravo_test_pch)
    target_compile_options(${target} PRIVATE -O0)
endfunction()

# Test programs and benchmarks load the sound module from the build's
# program folder, as the client does from its own.
function(dravo_load_modules_from_the_program_folder target)
    set_target_properties(${target} PROPERTIES BUILD_RPATH "${DRAVO_CLIENT_DIR}")
    add_dependencies(${target} dravo_soundsfml)
endfunction()

# dravo_add_test(<name> SOURCES <files...> [DEPENDS <targets...>])
# One GoogleTest executable per module, discovered by ctest at test time so that
# the build does not have to run every test binary.
function(dravo_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    set(target test_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE dravo_testsupport ${ARG_DEPENDS})
    dravo_apply_test_policy(${target})
    dravo_apply_unity_policy(${target})
    dravo_load_modules_from_the_program_folder(${target})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# dravo_add_benchmark(<name> SOURCES <files...> [DEPENDS <targets...>])
# With the tests, each benchmark also runs once under ctest with the least
# iteration count (label "benchmark"): a smoke test that keeps it building
# and running. No timing is looked at there. A benchmark that reports an error
# (SkipWithError) exits 0 all the same; its report fails the smoke test. So
# does a view that QML could not build or whose pictures did not load: such a
# view is cheaper than the one the player sees, and its figures would flatter it.
function(dravo_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    set(target bench_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE benchmark::benchmark ${ARG_DEPENDS})
    dravo_apply_policy(${target})
    dravo_load_modules_from_the_program_folder(${target})
    if(DRAVO_BUILD_TESTS)
        add_test(NAME ${target} COMMAND ${target} --benchmark_min_time=0)
        set_tests_properties(${target} PROPERTIES
            LABELS benchmark
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            FAIL_REGULAR_EXPRESSION "ERROR OCCURRED;is not a type;Cannot open: qrc:;Invalid image provider")
    endif()
endfunction()
