import QtQuick 2.15

// How wide the widest date and time the client writes is, seconds and zone
// included ("2026-12-31, 23:59:59 CEST"), in the font given: a column of
// them is at least as wide, or the zone runs under the next column.
TextMetrics {
    text: "8888-88-88, 88:88:88 CEST"
}
