#pragma once

#include "appearances/manager/TUseableAppearances.h"
#include "appearances/types/TAppearanceType.h"
#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"

#include <QByteArray>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace dravo::sprites {
class TAppearanceTypeSpritesheetMapping;
class TSpritesheetsMetadataManager;
} // namespace dravo::sprites

namespace dravo::appearances {

// Every appearance type of the client by category and id, loaded from the
// appearances file.
class TAppearancesManager {
public:
    explicit TAppearancesManager(
        std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> pSpritesheetMapping);
    virtual ~TAppearancesManager();

    // Throws when the bytes are no appearances message, for values the client
    // does not know, and for objects of two special kinds at once.
    virtual void loadAppearances(
        const QByteArray &bytes, const std::shared_ptr<sprites::TSpritesheetsMetadataManager> &pMetadata);
    // Makes outfit 0 from effect 13, registers every type's sheets and gives
    // the coins their category.
    virtual void postprocessAppearances(const sprites::TSpritesheetsMetadataManager &metadata);
    virtual const TAppearanceType &getAppearanceType(int category, const std::uint16_t &id) const;
    virtual void insertAppearanceType(int category, const std::uint16_t &id, const TAppearanceType &type);
    virtual bool hasAppearanceType(int category, const std::uint16_t &id) const;
    // None when there is no such type: one look-up where a miss is common.
    // Inline, for the factory asks it for every thing of a map description.
    const TAppearanceType *findAppearanceType(int category, std::uint16_t id) const
    {
        if (category < 0 || std::size_t(category) >= m_AppearanceTypesByID.size())
            return nullptr;
        const std::vector<const TAppearanceType *> &index = m_AppearanceTypesByID[std::size_t(category)];
        return id < index.size() ? index[id] : nullptr;
    }
    virtual const protocol::TSpecialAppearancesForProtocolParsing &
    getSpecialAppearancesForProtocolParsing() const;
    virtual std::shared_ptr<TUseableAppearances> getUseableAppearances() const;
    virtual std::vector<TAppearanceType> getMarketAppearanceTypes() const;
    virtual std::vector<TAppearanceType> getNpcTradedAppearanceTypes() const;
    virtual std::vector<TAppearanceType> getCyclopediaAppearanceTypes() const;
    virtual std::vector<TAppearanceType> getSkillWheelGemAppearanceTypes() const;
    // Categories, then ids ascending; stops at the first false.
    virtual void forEachAppearanceType(const std::function<bool(const TAppearanceType &)> &function) const;
    virtual std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping>
    getAppearanceTypeSpritesheetMapping() const;

private:
    std::vector<TAppearanceType> objectTypesWhere(
        const std::function<bool(const TAppearanceType &)> &condition) const;
    void linkExpireCounterparts();
    void indexAppearanceTypes(int category);

    std::map<int, std::map<std::uint16_t, TAppearanceType>> m_AppearanceTypes;
    // The same types by category and id, null where there is none: the
    // factory looks up every thing of a map description.
    std::array<std::vector<const TAppearanceType *>, 4> m_AppearanceTypesByID;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_pUseableAppearances;
    std::shared_ptr<protocol::TSpecialAppearancesForProtocolParsing> m_pSpecialAppearancesForProtocolParsing;
    std::shared_ptr<std::vector<TAppearanceType>> m_pMarketAppearanceTypes;
    std::unique_ptr<std::vector<TAppearanceType>> m_pSkillWheelGemAppearanceTypes;
};

} // namespace dravo::appearances
