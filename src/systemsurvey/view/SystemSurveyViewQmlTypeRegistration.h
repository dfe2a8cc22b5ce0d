#pragma once

namespace systemsurvey {

// The QML types and files of the survey invitation; the client adds it as a
// registrar of the QML module before the module is registered.
void registerSystemSurveyViewQmlTypes();

} // namespace systemsurvey
