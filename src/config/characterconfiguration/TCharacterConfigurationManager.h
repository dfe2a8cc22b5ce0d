#pragma once

#include "input/gameactions/IGameAction.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace dravo::shared {
class TDravoFileSystemHelper;
}
namespace dravo::creatures {
class TCreature;
}
namespace dravo::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
class TGainWasteStorage;
class TImpactStorage;
class TDamageInputStorage;
class TProgressStorage;
class THuntingSessionStorage;
class TCyclopediaMapCharacterConfigurationStorage;
} // namespace dravo::cyclopedia
namespace dravo::questlog {
class TQuestLogStorage;
}
namespace dravo::quickloot {
class TQuickLootBlackWhitelistStorage;
}
namespace dravo::game {
class TStatusbarStorage;
class TOutfitDialogStorage;
} // namespace dravo::game
namespace skillwheel {
class TSkillWheelStorage;
}

namespace dravo::config {

class ICharacterConfigurationBase;
class TSidebarOptions;
class TActionBarOptions;

// Loads the per-character parts of the session's character from its own
// directory under "characterdata" and writes them back once something changed.
// Every load starts from the parts' defaults, so that a character whose files
// are missing or incomplete never takes over settings of the character loaded
// before. Parts are written when another character is loaded and when the
// manager is destroyed with its session. A part that cannot be written stays
// marked as changed, and a part file that could not be read is kept aside
// before it is replaced.
class TCharacterConfigurationManager : public QObject {
    Q_OBJECT

public:
    TCharacterConfigurationManager(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<cyclopedia::TItemTrackingStorage> pItemTrackingStorage,
        std::shared_ptr<questlog::TQuestLogStorage> pQuestLogStorage,
        std::shared_ptr<cyclopedia::TGainWasteStorage> pGainWasteStorage,
        std::shared_ptr<cyclopedia::TImpactStorage> pImpactStorage,
        std::shared_ptr<cyclopedia::TDamageInputStorage> pDamageInputStorage,
        std::shared_ptr<cyclopedia::TProgressStorage> pProgressStorage,
        std::shared_ptr<cyclopedia::THuntingSessionStorage> pHuntingSessionStorage,
        std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<TSidebarOptions> pSidebarOptions,
        std::shared_ptr<TActionBarOptions> pActionBarOptions,
        std::shared_ptr<game::TStatusbarStorage> pStatusbarStorage,
        std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> pCyclopediaMapStorage,
        std::shared_ptr<game::TOutfitDialogStorage> pOutfitDialogStorage,
        std::shared_ptr<::skillwheel::TSkillWheelStorage> pSkillWheelStorage);
    ~TCharacterConfigurationManager() override;

    virtual void saveConfiguration();
    virtual void loadConfigurationForCharacter(std::uint32_t characterId);
    virtual bool isConfigurationLoaded() const;
    virtual std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const;
    virtual std::shared_ptr<cyclopedia::TItemTrackingStorage> getItemTrackingStorage() const;
    virtual std::shared_ptr<cyclopedia::TGainWasteStorage> getGainWasteStorage() const;
    virtual std::shared_ptr<cyclopedia::TImpactStorage> getImpactStorage() const;
    virtual std::shared_ptr<cyclopedia::TDamageInputStorage> getDamageInputStorage() const;
    virtual std::shared_ptr<cyclopedia::TProgressStorage> getProgressStorage() const;
    virtual std::shared_ptr<cyclopedia::THuntingSessionStorage> getHuntingSessionStorage() const;
    virtual std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage>
    getQuickLootBlackWhitelistStorage() const;
    virtual std::shared_ptr<TSidebarOptions> getSidebarOptions() const;
    virtual std::shared_ptr<TActionBarOptions> getActionBarOptions() const;
    virtual std::shared_ptr<game::TStatusbarStorage> getStatusbarStorage() const;
    virtual std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage>
    getCyclopediaMapCharacterConfigurationStorage() const;
    virtual std::shared_ptr<::skillwheel::TSkillWheelStorage> getSkillWheelStorage() const;

signals:
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    virtual void onPlayerCreatureLoaded(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    void onConfigurationChanged();

private:
    QString partFilePath(const ICharacterConfigurationBase &part) const;
    void loadPart(ICharacterConfigurationBase &part, const QJsonObject &defaults);
    // The object of the part's file; nothing when the file is missing or cannot be read.
    std::optional<QJsonObject> readPart(const ICharacterConfigurationBase &part);
    void savePart(const ICharacterConfigurationBase &part);
    void keepUnreadableFile(const QString &filePath) const;
    void reportError(const QString &text);

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<cyclopedia::TItemTrackingStorage> m_pItemTrackingStorage;
    std::shared_ptr<questlog::TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<cyclopedia::TGainWasteStorage> m_pGainWasteStorage;
    std::shared_ptr<cyclopedia::TImpactStorage> m_pImpactStorage;
    std::shared_ptr<cyclopedia::TDamageInputStorage> m_pDamageInputStorage;
    std::shared_ptr<cyclopedia::TProgressStorage> m_pProgressStorage;
    std::shared_ptr<cyclopedia::THuntingSessionStorage> m_pHuntingSessionStorage;
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TActionBarOptions> m_pActionBarOptions;
    std::shared_ptr<game::TStatusbarStorage> m_pStatusbarStorage;
    std::shared_ptr<cyclopedia::TCyclopediaMapCharacterConfigurationStorage> m_pCyclopediaMapStorage;
    std::shared_ptr<game::TOutfitDialogStorage> m_pOutfitDialogStorage;
    std::shared_ptr<::skillwheel::TSkillWheelStorage> m_pSkillWheelStorage;
    // The parts in the order they are read and written.
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_parts;
    // What each part held when the manager was made, in the same order.
    std::vector<QJsonObject> m_defaultConfigurations;
    std::uint32_t m_characterId = 0;
    bool m_loaded = false;
    bool m_changed = false;
    // Part files that could not be read; each is kept aside before it is replaced.
    std::set<QString> m_unreadablePartFiles;
};

} // namespace dravo::config
