#pragma once

namespace dravo::qmlcomponents {

// The module every QML file imports for the program's native types.
inline constexpr const char *QmlModuleUri = "com.veltrak.qmlcomponents";
inline constexpr int QmlModuleMajorVersion = 1;
inline constexpr int QmlModuleMinorVersion = 0;

// Registers every native type QML can name; called once before the first
// QML file is loaded.
void registerQmlTypes();

} // namespace dravo::qmlcomponents
