# Every library comes from the system (scripts/install-deps.sh installs them).

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network Concurrent Qml Quick Test WebChannel WebEngine)
# Compiles the QML of the resource files as the program is built.
find_package(Qt5QuickCompiler REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(LibLZMA REQUIRED)
# Protobuf and Crypto++ are linked statically. As shared libraries they cost
# every start of the client thousands of symbol look-ups in the dynamic
# linker (Crypto++ alone carries 28,000 symbol relocations for its own
# vtables), while the client uses a small part of either.
# Both protobuf targets name the full archive, whose objects include the lite
# runtime's, so that no object is linked twice.
find_package(Protobuf 3.21 REQUIRED)
find_library(DRAVO_PROTOBUF_STATIC_LIBRARY libprotobuf.a HINTS "${Protobuf_INCLUDE_DIR}/../lib" REQUIRED)
foreach(protobuf_target protobuf::libprotobuf protobuf::libprotobuf-lite)
    set_target_properties(${protobuf_target} PROPERTIES
        IMPORTED_LOCATION "${DRAVO_PROTOBUF_STATIC_LIBRARY}"
        IMPORTED_LOCATION_RELEASE "${DRAVO_PROTOBUF_STATIC_LIBRARY}"
        IMPORTED_LOCATION_DEBUG "${DRAVO_PROTOBUF_STATIC_LIBRARY}")
endforeach()
find_package(Threads REQUIRED)
# The dynamic loader's functions (dlopen, dlsym), as a target like every library we link.
add_library(Dravo::DynamicLoader INTERFACE IMPORTED)
set_target_properties(Dravo::DynamicLoader PROPERTIES INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")
# ZIP archives of the settings backup: KArchive packs them; libzip reads them
# entry by entry as the archive lists them, folder entries included, which
# KArchive's tree of folders hides.
find_package(KF5Archive REQUIRED)
pkg_check_modules(LIBZIP REQUIRED libzip)
# libzip is loaded as the first backup is read, not with the program: it
# brings the system's TLS library, which every start would otherwise load and
# relocate for nothing. The reader gets its headers and the name to load it by.
find_library(DRAVO_LIBZIP_LIBRARY zip HINTS ${LIBZIP_LIBRARY_DIRS} REQUIRED)
execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${DRAVO_LIBZIP_LIBRARY}" OUTPUT_VARIABLE dravo_libzip_headers)
if(NOT dravo_libzip_headers MATCHES "SONAME +([^ \t\r\n]+)")
    message(FATAL_ERROR "The shared library name of ${DRAVO_LIBZIP_LIBRARY} cannot be read")
endif()
add_library(Dravo::LibzipLoadedLater INTERFACE IMPORTED)
set_target_properties(Dravo::LibzipLoadedLater PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${LIBZIP_INCLUDE_DIRS}"
    INTERFACE_COMPILE_DEFINITIONS "DRAVO_LIBZIP_SONAME=\"${CMAKE_MATCH_1}\""
    INTERFACE_LINK_LIBRARIES Dravo::DynamicLoader)

# The HTML parser of the rich text that the server and the web services send.
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)

pkg_check_modules(CRYPTOPP REQUIRED libcrypto++)
find_library(DRAVO_CRYPTOPP_STATIC_LIBRARY libcrypto++.a HINTS ${CRYPTOPP_LIBRARY_DIRS} REQUIRED)
add_library(PkgConfig::CRYPTOPP STATIC IMPORTED)
set_target_properties(PkgConfig::CRYPTOPP PROPERTIES
    IMPORTED_LOCATION "${DRAVO_CRYPTOPP_STATIC_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CRYPTOPP_INCLUDE_DIRS}")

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
