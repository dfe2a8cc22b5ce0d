#pragma once

namespace dravo::gamewindow {

// The QML types and files of the survey invitation; the client adds it as a
// registrar of the QML module before the module is registered.
void registerSystemSurveyViewQmlTypes();

} // namespace dravo::gamewindow
