# The shared build policy of every target: one place for warnings, Qt defines,
# visibility and the precompiled header.

include(DravoLayers)

set(DRAVO_SOURCE_ROOT "${PROJECT_SOURCE_DIR}/src")

set(DRAVO_QT_LIBRARIES Qt5::Core Qt5::Gui Qt5::Widgets Qt5::Network Qt5::Concurrent Qt5::Qml Qt5::Quick)

function(dravo_apply_policy target)
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
    target_compile_definitions(${target} PRIVATE
        QT_USE_QSTRINGBUILDER
        QT_NO_CAST_FROM_BYTEARRAY
        QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
        QT_DEPRECATED_WARNINGS)
    if(NOT target STREQUAL "dravo_pch")
        target_precompile_headers(${target} REUSE_FROM dravo_pch)
    endif()
endfunction()

# The precompiled header holds Qt and standard headers only, never headers of
# the project, so touching project code never rebuilds it.
add_library(dravo_pch STATIC "${CMAKE_CURRENT_LIST_DIR}/pch.cpp")
target_link_libraries(dravo_pch PUBLIC ${DRAVO_QT_LIBRARIES})
target_precompile_headers(dravo_pch PRIVATE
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
dravo_apply_policy(dravo_pch)

# dravo_add_module(<name> SOURCES <files...> [DEPENDS <targets...>])
# Builds src/<name> as the static library dravo_<name>. Headers are included
# relative to src/, e.g. "shared/json/TJsonObjectValidator.h". DEPENDS names
# what the module itself uses; a module standing at or after this one in the
# module order (DravoLayers.cmake) stops the configure step.
function(dravo_add_module name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    dravo_check_layer_dependencies(${name} ${ARG_DEPENDS})
    set(target dravo_${name})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC "${DRAVO_SOURCE_ROOT}")
    target_link_libraries(${target} PUBLIC ${DRAVO_QT_LIBRARIES} ${ARG_DEPENDS})
    dravo_apply_policy(${target})
    # Only the modules compile as unity builds: test files are many small
    # worlds of their own, each free to name its fixtures and tables as it likes.
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ${DRAVO_UNITY_BUILD}
        UNITY_BUILD_BATCH_SIZE ${DRAVO_UNITY_BUILD_BATCH_SIZE})
endfunction()

# dravo_add_test(<name> SOURCES <files...> [DEPENDS <targets...>])
# One GoogleTest executable per module, discovered by ctest at test time so that
# the build does not have to run every test binary.
function(dravo_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    set(target test_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE dravo_testsupport ${ARG_DEPENDS})
    dravo_apply_policy(${target})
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
# (SkipWithError) exits 0 all the same; its report fails the smoke test.
function(dravo_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    set(target bench_${name})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE benchmark::benchmark ${ARG_DEPENDS})
    dravo_apply_policy(${target})
    if(DRAVO_BUILD_TESTS)
        add_test(NAME ${target} COMMAND ${target} --benchmark_min_time=0)
        set_tests_properties(${target} PROPERTIES
            LABELS benchmark
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
            FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
    endif()
endfunction()
