/*
 * Turns catalog bytes into a list of assets. parseJsonDocument yields the document, loadFromJson
 * walks its array, and readEntry checks each object before the virtual hook sees it. Bad entries
 * stay in the list with their own valid flag off, and one of them turns the catalog's flag off for
 * good.
 */
#include "assets/catalog/TAssetCatalog.h"

#include "shared/json/TJsonObjectValidator.h"

#include <QDebug>
#include <QJsonArray>

#include <array>
#include <stdexcept>
#include <utility>

namespace dravo::assets {

namespace {

// The match is exact and case-sensitive. Neither catalog type has a keyword, so a catalog cannot
// list another catalog; such an entry comes back INVALID like any unknown word.
EAssetType assetTypeForKeyword(const QString &keyword)
{
    static const std::array<std::pair<QLatin1String, EAssetType>, 7> keywords { {
        { QLatin1String("sprite"), SPRITESHEET },
        { QLatin1String("appearances"), APPEARANCES },
        { QLatin1String("staticdata"), STATIC_DATA },
        { QLatin1String("staticmapdata"), STATIC_MAP_DATA },
        { QLatin1String("map"), MAP },
        { QLatin1String("sounds"), SOUNDS },
        { QLatin1String("sound"), SOUND },
    } };
    for (const auto &[text, type] : keywords) {
        if (keyword == text)
            return type;
    }
    return INVALID;
}

TAsset readEntry(const QJsonObject &object)
{
    TAsset entry;
    ::shared::TJsonObjectValidator validator(object);
    const ::shared::TJsonValueValidator file = validator.getValue(QStringLiteral("file")).isString();
    const ::shared::TJsonValueValidator type = validator.getValue(QStringLiteral("type")).isString();
    if (!file.isValid() || !type.isValid())
        return entry;

    entry.m_FileName = file.value().toString();
    entry.m_Type = assetTypeForKeyword(type.value().toString());
    entry.m_IsValid = entry.m_Type != INVALID;
    if (entry.m_IsValid && !isPlainAssetFileName(entry.m_FileName)) {
        qWarning() << "Catalog entry names a file outside its asset directory:" << entry.m_FileName;
        entry.m_IsValid = false;
    }
    return entry;
}

} // namespace

QJsonDocument parseJsonDocument(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    // Decoding and encoding again replaces malformed UTF-8 with the replacement character, so the
    // parser is given well-formed text.
    const QString text = QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error(error.errorString().toStdString());
    return document;
}

bool TAssetCatalog::loadFromJson(const QJsonDocument &document)
{
    // array() is empty when the document holds an object instead, so that case also returns false
    // with no entry stored.
    const QJsonArray entries = document.array();
    if (entries.isEmpty() || !entries.first().isObject())
        return false;

    m_IsValid = true;
    m_Entries.reserve(static_cast<std::size_t>(entries.size()));
    for (const QJsonValue &element : entries) {
        // An element that is not an object becomes an empty one here and goes through the same key
        // checks as the others.
        const QJsonObject object = element.toObject();
        TAsset entry = readEntry(object);
        if (entry.m_IsValid)
            handleCatalogEntry(entry, object);
        else
            m_IsValid = false;
        m_Entries.push_back(std::move(entry));
    }
    return m_IsValid;
}

void TAssetCatalog::handleCatalogEntry(const TAsset &, const QJsonObject &) { }

} // namespace dravo::assets
