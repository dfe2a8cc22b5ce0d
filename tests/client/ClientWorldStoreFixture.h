#pragma once

#include "ClientWorldFixture.h"

namespace clienttest {

// The store's real-client tests read and click the store's items by name.
class ClientWorldStoreFixture : public ClientWorldFixture {
protected:
    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }

    bool waitForProperty(const QString &objectAndName, const QString &value)
    {
        return waitUntil([&] { return property(objectAndName) == value; });
    }

    bool waitUntilGone(const QString &objectName)
    {
        return waitUntil([&] {
            return property(objectName + QStringLiteral(" objectName")).startsWith(QLatin1String("error"));
        });
    }

    void click(const QString &objectName)
    {
        EXPECT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(objectName)), QStringLiteral("ok"))
            << objectName.toStdString();
    }
};

} // namespace clienttest
