#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// One seed of the markup target: a text of the server or a web service.
struct TMarkupSeed {
    QString name;
    QByteArray bytes;
};

// The markup the client takes: what the server and the services send by
// design, every hostile form of the earlier rounds, the two forms that ended
// the process through the assertions of the parser the client had before,
// the texts that once read back otherwise than they were written, and those
// that once lost the rest of their words.
std::vector<TMarkupSeed> markupSeeds();
