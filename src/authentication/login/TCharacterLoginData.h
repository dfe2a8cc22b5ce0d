#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace dravo::authentication {

// Where and as whom the game-server login of one chosen character goes.
struct TCharacterLoginData {
    QString characterName;
    QString externalAddressUnprotected;
    QString externalAddressProtected;
    std::int32_t externalPortUnprotected = 0;
    std::int32_t externalPortProtected = 0;
    QString worldName;
    bool tutorial = false;
    bool isMale = false;
};

} // namespace dravo::authentication

Q_DECLARE_METATYPE(dravo::authentication::TCharacterLoginData)
