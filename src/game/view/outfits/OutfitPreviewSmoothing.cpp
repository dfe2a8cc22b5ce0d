/*
 * Passes the client's antialiasing choice to an outfit dialog's root item as a QML property.
 */
#include "game/view/outfits/OutfitPreviewSmoothing.h"

#include "config/clientoptions/TClientOptions.h"
#include "qmlcomponents/registration/TDravoEnumsQmlType.h"

#include <QQuickItem>

namespace dravo::game {

void applyOutfitPreviewSmoothing(QQuickItem *pDialogItem, const config::TClientOptions *pClientOptions)
{
    if (pDialogItem == nullptr || pClientOptions == nullptr)
        return;
    // Any other antialiasing mode gives false. The property is found by name, so the QML root has
    // to declare it under this spelling.
    pDialogItem->setProperty("clientSettingSmoothFiltering",
        pClientOptions->getAntialiasingMode() ==
            qmlcomponents::TDravoEnumsQmlType::AntialiasingModeAntialiasing);
}

} // namespace dravo::game
