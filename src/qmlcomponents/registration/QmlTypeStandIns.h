#pragma once

#include <QObject>

namespace dravo::qmlcomponents {

// Stand in under the QML names of features that are not built yet, so that
// the QML files naming them load; they hold and show nothing.
class TQmlObjectStandIn : public QObject {
    Q_OBJECT

public:
    explicit TQmlObjectStandIn(QObject *pParent = nullptr);
};

} // namespace dravo::qmlcomponents
