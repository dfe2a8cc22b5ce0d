# Every library comes from the system (scripts/install-deps.sh installs them).

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Concurrent Qml Quick Test WebChannel WebEngine)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(LibLZMA REQUIRED)
find_package(Protobuf 3.21 REQUIRED)
find_package(Threads REQUIRED)
# ZIP archives of the settings backup.
find_package(KF5Archive REQUIRED)

pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)

# lzlib ships neither a CMake package nor a pkg-config file.
find_path(LZLIB_INCLUDE_DIR lzlib.h REQUIRED)
find_library(LZLIB_LIBRARY lz REQUIRED)
add_library(Lzlib::Lzlib UNKNOWN IMPORTED)
set_target_properties(Lzlib::Lzlib PROPERTIES
    IMPORTED_LOCATION "${LZLIB_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${LZLIB_INCLUDE_DIR}")

# Some benchmarks hand their dialogs the tests' session double, a GoogleMock
# class, so the benchmarks need GoogleTest too.
if(DRAVO_BUILD_TESTS OR DRAVO_BUILD_BENCHMARKS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(DRAVO_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
