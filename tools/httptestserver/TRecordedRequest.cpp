/*
 * Looks up the recorded headers by name, ignoring case and taking the first match in the order
 * received.
 */
#include "httptestserver/TRecordedRequest.h"

namespace httptest {

QByteArray TRecordedRequest::header(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return {};
}

// Tells a header sent with an empty value from an absent one; header() returns empty for both.
bool TRecordedRequest::hasHeader(const QByteArray &name) const
{
    for (const auto &entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace httptest
