# ccache keeps rebuilds of a clean clone cheap. The sloppiness settings let it
# cache translation units that use the shared precompiled header.
find_program(DRAVO_CCACHE_PROGRAM ccache)
if(DRAVO_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
        "${DRAVO_CCACHE_PROGRAM}"
        CACHE STRING "Compiler launcher")
endif()
