# Runs the layering checks on small source trees made here, so that a check
# that passes on the real tree is known to fail where it must.
#   cmake -DCMAKE_MODULES_DIR=<checkout>/cmake -DWORK_DIR=<scratch dir> -P LayeringCheckTest.cmake

cmake_minimum_required(VERSION 3.22)

if(NOT CMAKE_MODULES_DIR OR NOT WORK_DIR)
    message(FATAL_ERROR "CMAKE_MODULES_DIR and WORK_DIR must be set")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")

set(failures)

include("${CMAKE_MODULES_DIR}/DravoExpectOutcome.cmake")

# A tree that keeps the order: includes of lower modules, of the module
# itself, of libraries and generated schemas, and a commented-out include.
function(make_clean_tree root)
    file(WRITE "${root}/src/shared/clock/IClockService.h"
        "#pragma once\n#include <QtCore/QObject>\n#include \"shared/valuetypes/TimeTypes.h\"\n"
        "// #include \"client/TGameClient.h\" is what shared code must never do\n")
    file(WRITE "${root}/src/shared/valuetypes/TimeTypes.h" "#pragma once\n")
    file(WRITE "${root}/src/config/TClientOptions.h"
        "#pragma once\n#include \"shared/clock/IClockService.h\"\n#include \"proto/Options.pb.h\"\n")
    file(WRITE "${root}/src/input/IGameAction.h" "#pragma once\n#include <memory>\n")
    file(WRITE "${root}/src/client/TGameClient.cpp"
        "#include \"config/TClientOptions.h\"\n#include \"input/IGameAction.h\"\n#include <gtest/gtest.h>\n"
        "#include \"chat/view/TChatController.h\"\n")
    # A feature with its views: the views stand above the frame, the feature below it.
    file(WRITE "${root}/src/chat/storage/TChatChannel.h" "#pragma once\n#include \"config/TClientOptions.h\"\n")
    file(WRITE "${root}/src/chat/view/TChatController.h"
        "#pragma once\n#include \"chat/storage/TChatChannel.h\"\n#include \"gamewindow/dialogs/TDialog.h\"\n")
    file(WRITE "${root}/src/gamewindow/dialogs/TDialog.h" "#pragma once\n#include \"chat/storage/TChatChannel.h\"\n")
endfunction()

make_clean_tree("${WORK_DIR}/clean")
expect(cleanTree PASS ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/clean -P "${CMAKE_MODULES_DIR}/DravoCheckIncludes.cmake")

# Each row plants one include in a copy of the clean tree.
set(rows
    "sharedIncludesConfig|src/shared/clock/IClockService.h|#include \"config/TClientOptions.h\"|'shared' includes 'config'"
    "angleBracketsInASource|src/config/TClientOptions.cpp|#include <client/TGameClient.h>|'config' includes 'client'"
    "laterModuleOfTheSameLayer|src/input/IGameAction.h|#include \"config/TClientOptions.h\"|'input' includes 'config'"
    "indentedDirective|src/shared/valuetypes/TimeTypes.h|  #  include \"input/IGameAction.h\"|'shared' includes 'input'"
    "moduleNotCreatedYet|src/config/deep/folder/TPart.h|#include \"session/TGameSession.h\"|'config' includes 'session'"
    "featureIncludesItsViews|src/chat/storage/TChatChannel.h|#include \"chat/view/TChatController.h\"|'chat' includes 'chat/view'"
    "frameIncludesAView|src/gamewindow/dialogs/TDialog.h|#include \"chat/view/TChatController.h\"|'gamewindow' includes 'chat/view'"
    "viewIncludesTheClient|src/chat/view/TChatController.h|#include \"client/TGameClient.h\"|'chat/view' includes 'client'")
foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 caseName)
    list(GET fields 1 file)
    list(GET fields 2 line)
    list(GET fields 3 complaint)
    make_clean_tree("${WORK_DIR}/${caseName}")
    file(APPEND "${WORK_DIR}/${caseName}/${file}" "${line}\n")
    expect(${caseName} FAIL ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/${caseName}
        -P "${CMAKE_MODULES_DIR}/DravoCheckIncludes.cmake"
        EXPECTING "${file}" "${complaint}")
endforeach()

make_clean_tree("${WORK_DIR}/unknownModule")
file(WRITE "${WORK_DIR}/unknownModule/src/newfeature/TNewStorage.h" "#pragma once\n")
expect(unknownModule FAIL ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/unknownModule
    -P "${CMAKE_MODULES_DIR}/DravoCheckIncludes.cmake"
    EXPECTING "src/newfeature: the module has no place in the module order")

make_clean_tree("${WORK_DIR}/unknownViews")
file(WRITE "${WORK_DIR}/unknownViews/src/config/view/TOptionsDialog.h" "#pragma once\n")
expect(unknownViews FAIL ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/unknownViews
    -P "${CMAKE_MODULES_DIR}/DravoCheckIncludes.cmake"
    EXPECTING "src/config/view: the module has no place in the module order")

# The link check that dravo_add_module and the configure step run.
function(expect_links caseName outcome module)
    cmake_parse_arguments(ARG "" "" "LIBRARIES;EXPECTING" ${ARGN})
    set(script "${WORK_DIR}/links-${caseName}.cmake")
    file(WRITE "${script}" "cmake_minimum_required(VERSION 3.22)\ninclude(\"${CMAKE_MODULES_DIR}/DravoLayers.cmake\")\n"
        "dravo_check_layer_dependencies(${module} ${ARG_LIBRARIES})\n")
    expect(${caseName} ${outcome} ${CMAKE_COMMAND} -P "${script}" EXPECTING ${ARG_EXPECTING})
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect_links(linksDownward PASS config
    LIBRARIES dravo_shared dravo_input dravo_protobuf dravo_appearancesschema Qt5::Core PkgConfig::CRYPTOPP)
expect_links(sharedLinksConfig FAIL shared LIBRARIES Qt5::Core dravo_config
    EXPECTING "The module 'shared' links dravo_config, but 'config' does not stand before 'shared'")
expect_links(laterModuleOfTheSameLayerLinked FAIL input LIBRARIES dravo_network
    EXPECTING "'network' does not stand before 'input'")
expect_links(viewsLinkTheirFeatureAndTheFrame PASS chat/view LIBRARIES dravo_chat dravo_gamewindow dravo_session)
expect_links(featureLinksItsViews FAIL chat LIBRARIES dravo_chat_view
    EXPECTING "The module 'chat' links dravo_chat_view, but 'chat/view' does not stand before 'chat'")
expect_links(frameLinksAView FAIL gamewindow LIBRARIES dravo_chat_view
    EXPECTING "'chat/view' does not stand before 'gamewindow'")
expect_links(moduleWithoutAPlace FAIL newfeature LIBRARIES dravo_shared
    EXPECTING "The module 'newfeature' has no place in the module order")
expect_links(libraryWithoutAPlace FAIL game LIBRARIES dravo_assetgenerator
    EXPECTING "links dravo_assetgenerator, which has no place in the module order")

if(failures)
    message(FATAL_ERROR "The layering checks do not behave as they must:${failures}")
endif()
message(STATUS "The layering checks pass the ordered tree and catch every planted upward use.")
