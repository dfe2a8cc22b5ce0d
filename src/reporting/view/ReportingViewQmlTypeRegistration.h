#pragma once

namespace dravo::reporting {

// The QML types and files of the crash-report dialog; the client adds it as a
// registrar of the QML module before the module is registered.
void registerReportingViewQmlTypes();

} // namespace dravo::reporting
