#pragma once

#include <QAuthenticator>
#include <QMetaType>

// Authentication requests travel as signal arguments; declared once here so
// that they can also pass queued connections and signal spies.
Q_DECLARE_METATYPE(QAuthenticator *)
