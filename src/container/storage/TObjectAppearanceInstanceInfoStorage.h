#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>
#include <utility>

namespace dravo::container {

// What the server has told about the kinds of object the player deals with:
// how many of each the player carries, what each is called and what one
// weighs. A kind is its type id and the byte that tells its variants apart
// (liquid or tier); a pile's count is not part of it. Changes are announced
// once per turn of the event loop, however many values a message changed.
class TObjectAppearanceInstanceInfoStorage : public QObject {
    Q_OBJECT

public:
    // The type id and variant byte the server names a kind of object by.
    using TObjectKey = std::pair<std::uint16_t, std::uint8_t>;

    TObjectAppearanceInstanceInfoStorage();

    static TObjectKey keyOf(const appearances::TObjectAppearanceInstanceTypeID &typeId);

    // Every count becomes 0; a kind without name and weight is forgotten.
    // Announced when a count was not 0 already.
    virtual void resetObjectCounts();
    virtual void setObjectCount(const TObjectKey &key, std::uint16_t count);
    virtual void setObjectName(const TObjectKey &key, const QString &name);
    virtual void setObjectWeight(const TObjectKey &key, std::int32_t weight);
    // 0 or empty while the server has not told.
    virtual std::uint16_t getObjectCount(const TObjectKey &key) const;
    virtual QString getObjectName(const TObjectKey &key) const;
    virtual std::int32_t getObjectWeight(const TObjectKey &key) const;
    std::uint16_t getObjectCount(const appearances::TObjectAppearanceInstanceTypeID &typeId) const
    {
        return getObjectCount(keyOf(typeId));
    }
    QString getObjectName(const appearances::TObjectAppearanceInstanceTypeID &typeId) const
    {
        return getObjectName(keyOf(typeId));
    }

signals:
    void objectInfosChanged();

private slots:
    void onAsyncEmitObjectInfosChanged();

private:
    struct TObjectInfo {
        std::uint16_t count = 0;
        QString name;
        std::int32_t weight = 0;
    };

    template<typename Value>
    void setValue(const TObjectKey &key, Value TObjectInfo::*pField, Value value);
    const TObjectInfo *findObjectInfo(const TObjectKey &key) const;

    QTimer m_NotificationTimer;
    std::map<TObjectKey, TObjectInfo> m_ObjectInfos;
};

} // namespace dravo::container
