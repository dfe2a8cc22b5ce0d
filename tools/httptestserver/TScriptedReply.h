#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace httptest {

// What the test server answers to one request.
struct TScriptedReply {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Milliseconds between the request and the answer.
    int delayMs = 0;
    // Kept unanswered until the test releases it (or never, to provoke timeouts).
    bool held = false;
    // The connection is closed without an answer.
    bool dropConnection = false;

    static TScriptedReply json(const QJsonDocument &document, int status = 200);
    static TScriptedReply html(const QString &page, int status = 200);
    static TScriptedReply bytes(const QByteArray &body, const QByteArray &contentType, int status = 200);
    static TScriptedReply redirect(const QUrl &location, int status = 302);
    // 401 asking for basic credentials.
    static TScriptedReply authenticationChallenge();
    static TScriptedReply droppedConnection();

    TScriptedReply &withHeader(const QByteArray &name, const QByteArray &value);
    TScriptedReply &withDelay(int milliseconds);
    TScriptedReply &heldBack();
};

} // namespace httptest
