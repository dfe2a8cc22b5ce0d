#pragma once

#include <QJsonObject>

namespace dravo::config {

constexpr int CurrentClientOptionsVersion = 8;

void setClientOptionsVersion(QJsonObject &document, int version);
// Whether the document is of an older layout, which migrateClientOptions changes.
bool isOlderClientOptionsVersion(const QJsonObject &document);
// Whether the document is of the layout the client writes.
bool isCurrentClientOptionsVersion(const QJsonObject &document);

// Brings an options document of any older layout to the current one, step by
// step. Never fails on account of the document; a version that is not older
// than the current one (or not a version) leaves it as it is.
QJsonObject migrateClientOptions(QJsonObject document);

QJsonObject migrateHotkeySetsToChatModes(QJsonObject document);
QJsonObject migrateMessageOptions(QJsonObject document);
QJsonObject migrateToFlatOptions(QJsonObject document);

} // namespace dravo::config
