#pragma once

#include "gameservertestserver/TServerMessageWriter.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace dravo::worldobjects {
struct TObjectType;
}

namespace dravo::testserver {

struct TWorldObject;

// What a container holds, first slot first. Shared between the container
// object, wherever it is moved, and the windows that show it.
struct TContainerContents {
    std::vector<TWorldObject> objects;
};

// An object of a scripted world: a type of the world object table, a count
// for a pile, the upgrade tier of one the forge works on, what a sign says
// and, for a container, its contents.
struct TWorldObject {
    quint16 typeID = 0;
    quint16 count = 1;
    quint8 tier = 0;
    QString text;
    std::shared_ptr<TContainerContents> contents;
    // The bytes after the type id as a test gave them, instead of those the
    // type's flags call for.
    std::optional<QByteArray> fixedDetails;

    // Throws std::invalid_argument for a type the table does not know.
    static TWorldObject ofType(quint16 typeID, quint16 count = 1);
    static TWorldObject named(const QString &typeName, quint16 count = 1);

    // Null for a type outside the table, as tests may place.
    const worldobjects::TObjectType *type() const;
    bool isContainer() const { return contents != nullptr; }
    // One of the kind as traders and the market count and take it: an object
    // with a tier is not one of the plain kind.
    bool isPlain(quint16 plainTypeID) const { return typeID == plainTypeID && tier == 0; }
    bool isPile() const;
    // In hundredths of an ounce, a pile whole and a container with all it
    // holds; nothing for a type outside the table.
    quint64 weight() const;
    // "a rat", "3 gold coins": how a text names it.
    QString description() const;
    // The bytes the client reads after the type id, by the type's flags.
    QByteArray details() const;
    TFieldThing thing() const;
};

} // namespace dravo::testserver
