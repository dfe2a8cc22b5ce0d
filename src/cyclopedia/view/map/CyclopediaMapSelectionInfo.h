/*
 * Declares the plain records of a map selection and the QObject wrappers that expose them to the
 * panel. A record goes in through a wrapper's setter, which keeps its own copy and signals once
 * the getters have new values. The creature wrappers have no setter: they are filled at
 * construction and replaced as a whole when the selection changes. The wrappers belong to their
 * QObject parents, so the raw pointers handed to the view do not carry ownership.
 */
#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <variant>
#include <vector>

namespace dravo::cyclopedia {

struct TCyclopediaCreatureEntry {
    std::uint16_t raceId = 0;
    QString displayName;
    bool unknown = false;
};

// The creatures of one sub-area by category: 0 common, 1 rare, 2 dynamic.
struct TCyclopediaCreatureOccurrencesData {
    std::uint16_t subAreaId = 0;
    QString subAreaName;
    // A category without creatures may be absent, so look it up with find rather than expect all
    // three keys.
    std::map<int, std::vector<TCyclopediaCreatureEntry>> creaturesByCategory;
};

struct TCyclopediaMapAreaSelectionData {
    std::uint16_t areaId = 0;
    bool areaFinished = false;
    QString areaName;
    // Above 1 for an area that cannot be explored.
    float exploredFraction = 0.0F;
    std::set<std::uint16_t> subAreaIds;
    bool donationFlag = false;
    std::uint64_t donatedAmount = 0;
    QString donationsTooltip;
    // With 0 here percentUnlockedImprovedRespawn reports 0 instead of dividing.
    std::uint64_t donationThreshold = 0;
    bool rejectDonations = false;
};

struct TCyclopediaMapSubAreaSelectionData {
    std::uint16_t subAreaId = 0;
    QString subAreaName;
    // The parent area's full record. setSubAreaData passes it to setAreaData, which is how the
    // inherited area properties get their values.
    TCyclopediaMapAreaSelectionData area;
    std::uint8_t viewpointsCount = 0;
    std::uint8_t viewpointsFound = 0;
    bool unlockable = false;
    bool explorationComplete = false;
    TCyclopediaCreatureOccurrencesData occurrences;
};

struct TCyclopediaMapPassageSelectionData {
    worldmap::TWorldMapCoordinate coordinate;
    // The key only sets the order; the id shown to the view is the subAreaId inside the value.
    std::map<std::uint16_t, TCyclopediaCreatureOccurrencesData> occurrencesBySubArea;
};

// What the map tab has selected: nothing, a passage, an area or a sub-area.
using TCyclopediaMapSelection = std::variant<std::monostate, TCyclopediaMapPassageSelectionData,
    TCyclopediaMapAreaSelectionData, TCyclopediaMapSubAreaSelectionData>;

// One creature of a sub-area as the selection panel shows it.
class TCyclopediaCreatureInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID CONSTANT)
    Q_PROPERTY(QString raceName READ raceName CONSTANT)
    Q_PROPERTY(bool isUnknown READ isUnknown CONSTANT)

public:
    TCyclopediaCreatureInfo(TCyclopediaCreatureEntry entry, QObject *pParent);

    int raceID() const { return m_Entry.raceId; }
    const QString &raceName() const { return m_Entry.displayName; }
    bool isUnknown() const { return m_Entry.unknown; }

private:
    // Not changed after construction, which is what allows the properties to be CONSTANT.
    TCyclopediaCreatureEntry m_Entry;
};

// The common, rare and dynamic creatures of one sub-area; other categories
// are not shown.
class TCyclopediaCreatureOccurrencesInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int subAreaID READ subAreaID CONSTANT)
    Q_PROPERTY(QString subAreaName READ subAreaName CONSTANT)
    Q_PROPERTY(QList<QObject *> commonCreatures READ commonCreatures CONSTANT)
    Q_PROPERTY(QList<QObject *> rareCreatures READ rareCreatures CONSTANT)
    Q_PROPERTY(QList<QObject *> dynamicCreatures READ dynamicCreatures CONSTANT)

public:
    // Takes the record by value and moves it in, then wraps each creature of categories 0 to 2.
    // Since the properties are CONSTANT, new data needs a new object.
    TCyclopediaCreatureOccurrencesInfo(TCyclopediaCreatureOccurrencesData data, QObject *pParent);

    int subAreaID() const { return m_Data.subAreaId; }
    const QString &subAreaName() const { return m_Data.subAreaName; }
    QList<QObject *> commonCreatures() const { return m_Creatures[0]; }
    QList<QObject *> rareCreatures() const { return m_Creatures[1]; }
    QList<QObject *> dynamicCreatures() const { return m_Creatures[2]; }

private:
    TCyclopediaCreatureOccurrencesData m_Data;
    // Indexed by the category number, so the getters above must keep to 0 common, 1 rare and 2
    // dynamic.
    QList<QObject *> m_Creatures[3];
};

// The selection as the panel beside the map reads it; the panel picks its
// content by the type.
class ICyclopediaMapSelectionInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectionType READ selectionType CONSTANT)

public:
    // These numbers differ from the positions in TCyclopediaMapSelection, where a passage is 1, an
    // area 2 and a sub-area 3. A variant's index() therefore cannot serve as a selection type.
    enum ESelectionType { SelectionTypeArea = 0, SelectionTypeSubArea = 1, SelectionTypePassage = 2 };
    Q_ENUM(ESelectionType)

    virtual int selectionType() const = 0;
};

// An area's exploration and donations.
class TCyclopediaMapSelectionInfoArea : public ICyclopediaMapSelectionInfo {
    Q_OBJECT
    Q_PROPERTY(QString areaName READ areaName NOTIFY infoChanged)
    Q_PROPERTY(int areaID READ areaID NOTIFY infoChanged)
    Q_PROPERTY(double percentExplored READ percentExplored NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationString READ areaDonationString NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationThreshold READ areaDonationThreshold NOTIFY infoChanged)
    Q_PROPERTY(QString areaDonationsTooltip READ areaDonationsTooltip NOTIFY infoChanged)
    Q_PROPERTY(double percentUnlockedImprovedRespawn READ percentUnlockedImprovedRespawn NOTIFY infoChanged)
    Q_PROPERTY(bool rejectDonations READ rejectDonations NOTIFY infoChanged)

public:
    int selectionType() const override { return SelectionTypeArea; }
    // Replaces the whole record and emits infoChanged once, even when the data is equal.
    void setAreaData(const TCyclopediaMapAreaSelectionData &data);

    const QString &areaName() const { return m_Area.areaName; }
    int areaID() const { return m_Area.areaId; }
    // Passes the fraction on unscaled, so 0.5 means half rather than 50, and values above 1 reach
    // the view as they are.
    double percentExplored() const { return m_Area.exploredFraction; }
    // The amounts are 64-bit and go to the view as text with thousand separators, not as numbers.
    QString areaDonationString() const;
    QString areaDonationThreshold() const;
    const QString &areaDonationsTooltip() const { return m_Area.donationsTooltip; }
    // From 0.0 to 1.0; donations beyond the threshold do not raise it further.
    double percentUnlockedImprovedRespawn() const;
    bool rejectDonations() const { return m_Area.rejectDonations; }

signals:
    // Shared by all area properties, so one emission has the view read each of them again.
    void infoChanged();

private:
    TCyclopediaMapAreaSelectionData m_Area;
};

// A sub-area with its parent area's record, its viewpoints and creatures.
class TCyclopediaMapSelectionInfoSubArea : public TCyclopediaMapSelectionInfoArea {
    Q_OBJECT
    Q_PROPERTY(QString subAreaName READ subAreaName NOTIFY subAreaInfoChanged)
    Q_PROPERTY(int subAreaID READ subAreaID NOTIFY subAreaInfoChanged)
    Q_PROPERTY(int viewpointsCount READ viewpointsCount NOTIFY subAreaInfoChanged)
    Q_PROPERTY(int viewpointsFound READ viewpointsFound NOTIFY subAreaInfoChanged)
    Q_PROPERTY(bool unlockable READ unlockable NOTIFY subAreaInfoChanged)
    Q_PROPERTY(QObject *creatureOccurrences READ creatureOccurrences NOTIFY subAreaInfoChanged)

public:
    // A sub-area is also an area object, so code that must tell them apart should ask
    // selectionType() and not only cast to the base class.
    int selectionType() const override { return SelectionTypeSubArea; }
    // The previous creatures go on a later turn of the event loop, so that
    // the view never reads a deleted object.
    void setSubAreaData(const TCyclopediaMapSubAreaSelectionData &data);

    const QString &subAreaName() const { return m_SubArea.subAreaName; }
    int subAreaID() const { return m_SubArea.subAreaId; }
    int viewpointsCount() const { return m_SubArea.viewpointsCount; }
    int viewpointsFound() const { return m_SubArea.viewpointsFound; }
    bool unlockable() const { return m_SubArea.unlockable; }
    // Null until the first setSubAreaData, and a different object after each further call.
    QObject *creatureOccurrences() const { return m_pOccurrences; }

signals:
    // Covers only the sub-area's own properties; the inherited ones still announce themselves
    // through infoChanged.
    void subAreaInfoChanged();

private:
    // Its area member is also copied into the base class. Calling setAreaData directly changes
    // only the base's copy.
    TCyclopediaMapSubAreaSelectionData m_SubArea;
    // A child of this object, so it needs no delete in a destructor.
    TCyclopediaCreatureOccurrencesInfo *m_pOccurrences = nullptr;
};

// The creatures of every sub-area a passage leads to, by ascending id.
class TCyclopediaMapSelectionInfoPassage : public ICyclopediaMapSelectionInfo {
    Q_OBJECT
    Q_PROPERTY(
        QList<QObject *> reachableCreatureOccurrences READ reachableCreatureOccurrences NOTIFY infoChanged)

public:
    int selectionType() const override { return SelectionTypePassage; }
    // Builds every occurrence object anew, even for a sub-area that was already listed. Pointers
    // taken from the earlier list must not be kept past the call, since those objects are then due
    // for deletion.
    void setPassageData(const TCyclopediaMapPassageSelectionData &data);

    QList<QObject *> reachableCreatureOccurrences() const { return m_Occurrences; }

signals:
    void infoChanged();

private:
    TCyclopediaMapPassageSelectionData m_Passage;
    // One object for each entry of m_Passage.occurrencesBySubArea, all children of this object.
    // Each holds its own copy of the creatures.
    QList<QObject *> m_Occurrences;
};

} // namespace dravo::cyclopedia
