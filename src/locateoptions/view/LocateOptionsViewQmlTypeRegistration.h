#pragma once

namespace dravo::locateoptions {

// The locate options dialog's QML file.
void registerLocateOptionsViewQmlTypes();

} // namespace dravo::locateoptions
