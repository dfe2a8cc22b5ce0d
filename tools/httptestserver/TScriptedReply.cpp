/*
 * Builds the reply values that the test server later sends. The factories for pages and JSON go
 * through bytes(), which sets status, body and content type, and the with-style methods change a
 * reply in place and return it, so that calls can be chained.
 */
#include "httptestserver/TScriptedReply.h"

namespace httptest {

TScriptedReply TScriptedReply::json(const QJsonDocument &document, int status)
{
    return bytes(document.toJson(QJsonDocument::Compact), "application/json", status);
}

TScriptedReply TScriptedReply::html(const QString &page, int status)
{
    return bytes(page.toUtf8(), "text/html; charset=utf-8", status);
}

TScriptedReply TScriptedReply::bytes(const QByteArray &body, const QByteArray &contentType, int status)
{
    TScriptedReply reply;
    reply.status = status;
    reply.body = body;
    reply.headers.append(qMakePair(QByteArray("Content-Type"), contentType));
    return reply;
}

TScriptedReply TScriptedReply::redirect(const QUrl &location, int status)
{
    TScriptedReply reply;
    reply.status = status;
    reply.headers.append(qMakePair(QByteArray("Location"), location.toEncoded()));
    return reply;
}

TScriptedReply TScriptedReply::authenticationChallenge()
{
    TScriptedReply reply = html(QStringLiteral("<html><body>Who are you?</body></html>"), 401);
    reply.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"test\"")));
    return reply;
}

TScriptedReply TScriptedReply::droppedConnection()
{
    // The status stays 200 but is not sent: the server checks the flag before it writes anything.
    TScriptedReply reply;
    reply.dropConnection = true;
    return reply;
}

TScriptedReply &TScriptedReply::withHeader(const QByteArray &name, const QByteArray &value)
{
    // Appends without replacing, so a name given twice is sent twice, in that order.
    headers.append(qMakePair(name, value));
    return *this;
}

TScriptedReply &TScriptedReply::withDelay(int milliseconds)
{
    delayMs = milliseconds;
    return *this;
}

TScriptedReply &TScriptedReply::heldBack()
{
    held = true;
    return *this;
}

} // namespace httptest
