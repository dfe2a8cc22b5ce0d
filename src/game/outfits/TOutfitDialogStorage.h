#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"

#include <QJsonObject>

#include <memory>
#include <vector>

namespace dravo::game {

struct TSelectOutfitDialogData;
struct TConfigureCreaturePodiumData;

// The outfit presets the character saved, and the latest outfit and podium
// requests of the server on their way to their dialogs. Presets are kept as
// the JSON objects the preset type writes; the dialogs judge them. The select
// outfit dialog edits the two lists and emits their change signal itself.
class TOutfitDialogStorage : public dravo::config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    TOutfitDialogStorage();
    ~TOutfitDialogStorage() override;

    QString getConfigurationName() const override;
    QJsonObject saveConfiguration() const override;
    // Keeps the object elements of the two arrays and skips anything else;
    // both change signals are emitted in every case.
    void loadConfiguration(const QJsonObject &configuration) override;

    std::shared_ptr<TSelectOutfitDialogData> m_pSelectOutfitDialogData;
    std::shared_ptr<TConfigureCreaturePodiumData> m_pConfigureCreaturePodiumData;
    std::vector<QJsonObject> m_CustomiseCharacterPresets;
    std::vector<QJsonObject> m_ConfigureShowOffSocketPresets;

signals:
    void customizeCharacterPresetsChanged();
    void configureShowOffSocketPresetsChanged();
};

} // namespace dravo::game
