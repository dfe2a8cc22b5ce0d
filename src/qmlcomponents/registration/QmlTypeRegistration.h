#pragma once

namespace dravo::qmlcomponents {

// The module every QML file imports for the program's native types.
inline constexpr const char *QmlModuleUri = "com.veltrak.qmlcomponents";
inline constexpr int QmlModuleMajorVersion = 1;
inline constexpr int QmlModuleMinorVersion = 0;

// Registers a group of types of a module that stands above this one (the game
// window's controllers); it runs inside registerQmlTypes.
using TQmlTypeRegistrar = void (*)();

// Adds a registrar for registerQmlTypes to run; adding one twice runs it once.
void addQmlTypeRegistrar(TQmlTypeRegistrar registrar);

// Registers every native type QML can name, then runs the added registrars;
// called before the first QML file is loaded. Safe to call again: the types
// are registered once, and each registrar runs once, at the first call after
// it was added.
void registerQmlTypes();

} // namespace dravo::qmlcomponents
