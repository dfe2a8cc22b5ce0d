/*
 * Keeps two separate lists of outfit presets and converts them to and from one JSON configuration
 * object. The presets stay opaque JSON objects here, so their contents pass through unchecked in
 * both directions.
 */
#include "game/outfits/TOutfitDialogStorage.h"

#include "game/outfits/TOutfitDialogData.h"

#include <QJsonArray>

namespace dravo::game {

namespace {

// Saving and loading share these keys; renaming one makes presets stored under the old name load
// as an empty list.
const QString CustomiseCharacterPresetsKey = QStringLiteral("customiseCharacterPresets");
const QString ConfigureShowOffSocketPresetsKey = QStringLiteral("configureShowOffSocketPresets");

QJsonArray toArray(const std::vector<QJsonObject> &presets)
{
    QJsonArray array;
    for (const QJsonObject &preset : presets)
        array.append(preset);
    return array;
}

// A missing key or a value that is no array yields an empty list, and elements that are not
// objects are skipped: an array of an object, a number and an object gives two presets.
std::vector<QJsonObject> presetsOf(const QJsonValue &value)
{
    std::vector<QJsonObject> presets;
    for (const QJsonValue &element : value.toArray()) {
        if (element.isObject())
            presets.push_back(element.toObject());
    }
    return presets;
}

} // namespace

TOutfitDialogStorage::TOutfitDialogStorage() = default;
TOutfitDialogStorage::~TOutfitDialogStorage() = default;

QString TOutfitDialogStorage::getConfigurationName() const
{
    return QStringLiteral("outfitdialog");
}

// Both keys are written even when a list is empty, as an empty array.
QJsonObject TOutfitDialogStorage::saveConfiguration() const
{
    QJsonObject configuration;
    configuration.insert(CustomiseCharacterPresetsKey, toArray(m_CustomiseCharacterPresets));
    configuration.insert(ConfigureShowOffSocketPresetsKey, toArray(m_ConfigureShowOffSocketPresets));
    return configuration;
}

// Replaces both lists instead of merging, and emits both signals even if nothing differs. A
// directly connected listener to the first signal still finds the old show-off socket presets,
// since those are replaced after it.
void TOutfitDialogStorage::loadConfiguration(const QJsonObject &configuration)
{
    m_CustomiseCharacterPresets = presetsOf(configuration.value(CustomiseCharacterPresetsKey));
    emit customizeCharacterPresetsChanged();
    m_ConfigureShowOffSocketPresets = presetsOf(configuration.value(ConfigureShowOffSocketPresetsKey));
    emit configureShowOffSocketPresetsChanged();
}

} // namespace dravo::game
