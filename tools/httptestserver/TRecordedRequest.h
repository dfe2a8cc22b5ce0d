#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace httptest {

// One request as the test server received it.
struct TRecordedRequest {
    QByteArray method;
    // Path and query as sent on the request line.
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The value of the first header with that name (case-insensitive); empty when absent.
    QByteArray header(const QByteArray &name) const;
    bool hasHeader(const QByteArray &name) const;
};

} // namespace httptest

#include <QMetaType>
Q_DECLARE_METATYPE(httptest::TRecordedRequest)
