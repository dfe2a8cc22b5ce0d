#pragma once

#include "authentication/gameserverlogin/TLoginProtocolMessageHandler.h"

#include <QObject>

#include <string>
#include <vector>

// Appends one line to events for each login reply the handler passes on, so
// that a test can compare what the session's consumers saw, in order.
inline void recordLoginReplies(
    dravo::authentication::TLoginProtocolMessageHandler *handler, std::vector<std::string> &events)
{
    using dravo::authentication::TLoginProtocolMessageHandler;
    QObject::connect(handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage,
        [&events] { events.push_back("challenge"); });
    QObject::connect(handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage,
        [&events](const QString &text) { events.push_back("error " + text.toStdString()); });
    QObject::connect(handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage,
        [&events](const QString &text, ::shared::TSeconds seconds) {
            events.push_back("wait " + text.toStdString() + " " + std::to_string(seconds));
        });
    QObject::connect(handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage,
        [&events](const QString &text) { events.push_back("advice " + text.toStdString()); });
    QObject::connect(handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection,
        [&events] { events.push_back("ready for secondary"); });
}
