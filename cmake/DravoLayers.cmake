# The order in which the modules under src/ stand on each other, lowest first.
# A module may include and link only the modules listed before it; a module
# that needs something of a later one owns a small interface that the later
# one implements and registers. A new module gets its place here before it is
# added; modules named here that do not exist yet have their place kept.
#
# A feature's interface (its controllers, models for QML, dialogs, widgets and
# QML files) is a module of its own beside the feature: src/<feature>/view,
# named "<feature>/view" here and built as the library dravo_<feature>_view.
# It stands in the interface layer, above the session and the game-window
# frame, while the feature's storages and handlers stay below them.
#
# Used by dravo_add_module (a DEPENDS on a later module stops the configure
# step), by the configure-time check of every module's link libraries, and by
# the layering test, which reads the #include lines of src/.
set(DRAVO_MODULE_LAYERS
    # 1 ground: files, blobs, streams, crypto, clocks, formatting
    shared
    # 2 values and platform
    mapcoordinates animation input config network
    # 3 wire and data
    protocol sprites appearances assets
    # 4 features, each with its storages, handlers and models
    minimap cyclopedia sound creatures game effects worldmap creaturehandlers inputhandling renderer
    chat news friends questlog quickloot skillwheel systemsurvey authentication
    container sessiondump tutorial bossbestiary store market trade teamfinder highscores
    prey imbuing exaltation dailyreward locateoptions screenshot reporting options
    # 5 session: the game sessions, their build steps and routers
    session
    # 6 interface: QML types, the game-window frame every view shares, then
    # each feature's views
    qmlcomponents gamewindow
    appearances/view game/view creatures/view inputhandling/view container/view chat/view minimap/view
    tutorial/view cyclopedia/view bossbestiary/view teamfinder/view friends/view store/view market/view trade/view
    systemsurvey/view news/view reporting/view authentication/view
    questlog/view dailyreward/view locateoptions/view
    highscores/view
    prey/view
    imbuing/view exaltation/view
    skillwheel/view
    options/view
    # 7 application
    client)

# Libraries generated from the message schemas in proto/: they hold no code of
# ours, so every module may link them.
set(DRAVO_SCHEMA_LIBRARIES dravo_protobuf dravo_appearancesschema)

# dravo_layer_rank(<module> <out-var>): the module's place in the order, or -1.
function(dravo_layer_rank module outVar)
    list(FIND DRAVO_MODULE_LAYERS "${module}" rank)
    set(${outVar} ${rank} PARENT_SCOPE)
endfunction()

# dravo_module_target(<module> <out-var>): the library a module is built as
# ("chat" -> dravo_chat, "chat/view" -> dravo_chat_view).
function(dravo_module_target module outVar)
    string(REPLACE "/" "_" name "${module}")
    set(${outVar} "dravo_${name}" PARENT_SCOPE)
endfunction()

# dravo_library_module(<library> <out-var>): the module a library of ours is
# built from, or the empty string for any other library.
function(dravo_library_module library outVar)
    set(module "")
    if(library MATCHES "^dravo_(.+)$")
        set(module "${CMAKE_MATCH_1}")
        if(module MATCHES "^(.+)_view$")
            list(FIND DRAVO_MODULE_LAYERS "${CMAKE_MATCH_1}/view" viewRank)
            if(NOT viewRank EQUAL -1)
                set(module "${CMAKE_MATCH_1}/view")
            endif()
        endif()
    endif()
    set(${outVar} "${module}" PARENT_SCOPE)
endfunction()

# dravo_check_layer_dependencies(<module> <libraries...>): stops with an error
# when the module is not in the order, or when one of the libraries is a module
# at or after the module's own place. Libraries that are not ours pass.
function(dravo_check_layer_dependencies module)
    dravo_layer_rank("${module}" ownRank)
    if(ownRank EQUAL -1)
        message(FATAL_ERROR "The module '${module}' has no place in the module order: "
            "add it to DRAVO_MODULE_LAYERS in cmake/DravoLayers.cmake.")
    endif()
    foreach(library IN LISTS ARGN)
        list(FIND DRAVO_SCHEMA_LIBRARIES "${library}" schemaIndex)
        dravo_library_module("${library}" used)
        if(NOT used OR NOT schemaIndex EQUAL -1)
            continue()
        endif()
        dravo_layer_rank("${used}" usedRank)
        if(usedRank EQUAL -1)
            message(FATAL_ERROR "The module '${module}' links ${library}, which has no place in the module "
                "order: add '${used}' to DRAVO_MODULE_LAYERS in cmake/DravoLayers.cmake.")
        endif()
        if(NOT usedRank LESS ownRank)
            message(FATAL_ERROR "The module '${module}' links ${library}, but '${used}' does not stand "
                "before '${module}' in the module order (cmake/DravoLayers.cmake). Move the code it "
                "needs down, or let '${used}' implement an interface that '${module}' owns.")
        endif()
    endforeach()
endfunction()

# dravo_check_module_links(): checks what every module target links, whether
# it came through dravo_add_module or a later target_link_libraries.
function(dravo_check_module_links)
    foreach(module IN LISTS DRAVO_MODULE_LAYERS)
        dravo_module_target("${module}" target)
        if(NOT TARGET ${target})
            continue()
        endif()
        get_target_property(linked ${target} LINK_LIBRARIES)
        get_target_property(interfaceLinked ${target} INTERFACE_LINK_LIBRARIES)
        set(libraries)
        foreach(library IN LISTS linked interfaceLinked)
            if(library AND NOT library MATCHES "-NOTFOUND$")
                list(APPEND libraries "${library}")
            endif()
        endforeach()
        dravo_check_layer_dependencies(${module} ${libraries})
    endforeach()
endfunction()
