/*
 * Builds objects from the world object table and derives their weight, name and client bytes from
 * the type's entry. An object stores just the type id and looks the entry up again for each query,
 * so the queries that read it allow for null. Contents sit behind a shared pointer, so copies of a
 * container share what it holds.
 */
#include "gameservertestserver/TWorldObject.h"

#include "WorldObjectTypes.h"

#include <stdexcept>

namespace dravo::testserver {

namespace wo = dravo::worldobjects;

TWorldObject TWorldObject::ofType(quint16 typeID, quint16 count)
{
    const wo::TObjectType *pType = wo::findObjectType(typeID);
    if (!pType)
        throw std::invalid_argument(
            "no object type " + std::to_string(typeID) + " in the world object table");
    TWorldObject object;
    object.typeID = typeID;
    // A type that does not pile ignores the count asked for: 5 of it still give one object with
    // count 1.
    object.count = pType->has(wo::Cumulative) ? count : 1;
    if (pType->has(wo::Container))
        object.contents = std::make_shared<TContainerContents>();
    return object;
}

TWorldObject TWorldObject::named(const QString &typeName, quint16 count)
{
    const wo::TObjectType *pType = wo::findObjectType(typeName);
    if (!pType)
        throw std::invalid_argument(
            "no object type \"" + typeName.toStdString() + "\" in the world object table");
    return ofType(pType->id, count);
}

const wo::TObjectType *TWorldObject::type() const
{
    return wo::findObjectType(typeID);
}

bool TWorldObject::isPile() const
{
    const wo::TObjectType *pType = type();
    return pType && pType->has(wo::Cumulative);
}

quint64 TWorldObject::weight() const
{
    const wo::TObjectType *pType = type();
    quint64 weight = pType != nullptr ? quint64 { pType->weight } * count : 0;
    if (contents) {
        // Each held object adds its own contents in turn, so a container must not end up inside
        // itself, or the recursion would not stop.
        for (const TWorldObject &held : contents->objects)
            weight += held.weight();
    }
    return weight;
}

QString TWorldObject::description() const
{
    const wo::TObjectType *pType = type();
    const QString name = pType ? QLatin1String(pType->name) : QStringLiteral("thing");
    const bool countable = !pType || pType->countable;
    // A pile of one falls through to the article: 3 give "3 gold coins", 1 gives "a gold coin".
    if (isPile() && count != 1)
        return (countable ? QStringLiteral("%1 %2s") : QStringLiteral("%1 %2")).arg(count).arg(name);
    if (!countable)
        return name;
    static const QString Vowels = QStringLiteral("aeiou");
    return (Vowels.contains(name.at(0)) ? QStringLiteral("an ") : QStringLiteral("a ")) + name;
}

QByteArray TWorldObject::details() const
{
    // Bytes given by hand win over the flags, even for a type outside the table.
    if (fixedDetails)
        return *fixedDetails;
    const wo::TObjectType *pType = type();
    if (!pType)
        return {};
    // The client reads the first of these its sets hold the type in.
    if (pType->has(wo::Cumulative))
        return QByteArray(1, static_cast<char>(count));
    // A liquid that also piles has already returned its count above and does not get here.
    if (pType->has(wo::Liquid))
        return QByteArray(1, '\0');
    if (pType->has(wo::Container))
        return QByteArray(1, '\0'); // no container flags
    if (pType->has(wo::Upgradeable))
        return QByteArray(1, static_cast<char>(tier));
    if (pType->has(wo::Expiring))
        return QByteArray(5, '\0'); // no time left, not running
    return {};
}

TFieldThing TWorldObject::thing() const
{
    TFieldThing object;
    object.objectTypeID = typeID;
    object.objectDetails = details();
    return object;
}

} // namespace dravo::testserver
