#pragma once

#include "appearances/factory/TObjectAppearanceInstanceTypeID.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>

namespace dravo::container {

// What the server has told about the kinds of object the player deals with:
// how many of each the player owns and what each is called. A kind is its
// type id and the byte that tells its variants apart (liquid or tier); a
// pile's count is not part of it.
class TObjectAppearanceInstanceInfoStorage : public QObject {
    Q_OBJECT

public:
    // The type id and variant byte the server names a kind of object by.
    using TObjectKey = std::pair<std::uint16_t, std::uint8_t>;

    TObjectAppearanceInstanceInfoStorage() = default;

    static TObjectKey keyOf(const appearances::TObjectAppearanceInstanceTypeID &typeId);

    // 0 while the server has not told.
    std::uint16_t getOwnedAmount(const appearances::TObjectAppearanceInstanceTypeID &typeId) const;
    // Empty while the server has not told.
    QString getName(const appearances::TObjectAppearanceInstanceTypeID &typeId) const;

    // Names add to those known; a later name for a kind replaces the earlier one.
    void addNames(const std::map<TObjectKey, QString> &names);
    // The server always lists everything the player owns, so the amounts replace all earlier ones.
    void setOwnedAmounts(std::map<TObjectKey, std::uint16_t> amounts);

signals:
    // Emitted once on the next turn of the event loop after one or more changes,
    // so that a listener sees a whole batch of news together.
    void objectInfosChanged();

private:
    void announceChange();

    std::map<TObjectKey, QString> m_names;
    std::map<TObjectKey, std::uint16_t> m_ownedAmounts;
    bool m_changeAnnounced = false;
};

} // namespace dravo::container
