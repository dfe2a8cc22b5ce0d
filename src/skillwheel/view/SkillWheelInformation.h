#pragma once

#include "skillwheel/values/SkillWheelRecords.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace dravo::appearances {
struct TAppearanceType;
}

namespace skillwheel {

// Marks the two augmentation lines of a spell-augmenting conviction perk as
// active (from one, and from two full slots of the perk) or inactive; the
// lines of any other perk stay as they are.
void augmentationStatePrefixes(QStringList &lines, int convictionPerk, int count);
bool isAugmentingConvictionPerk(int convictionPerk);
// The capitalised name of the first gem type of the quality and wheel
// vocation; empty when there is none.
QString gemNameText(
    const std::vector<dravo::appearances::TAppearanceType> &gemTypes, int quality, int vocation);

// The pane of one slot: its points, its dedication bonus and its conviction perk.
class TTileInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentSkillPoints MEMBER m_CurrentSkillPoints NOTIFY changed)
    Q_PROPERTY(int maximumSkillPoints MEMBER m_MaximumSkillPoints NOTIFY changed)
    Q_PROPERTY(bool canBeDecreased MEMBER m_CanBeDecreased NOTIFY changed)
    Q_PROPERTY(bool canBeIncreased MEMBER m_CanBeIncreased NOTIFY changed)
    Q_PROPERTY(QString smallPerkSumInfo MEMBER m_SmallPerkSumInfo NOTIFY changed)
    Q_PROPERTY(QString smallPerkHover MEMBER m_SmallPerkHover NOTIFY changed)
    Q_PROPERTY(int mediumPerkCount MEMBER m_MediumPerkCount NOTIFY changed)
    Q_PROPERTY(bool mediumPerkUnlocked MEMBER m_MediumPerkUnlocked NOTIFY changed)
    Q_PROPERTY(QString mediumPerkInfo MEMBER m_MediumPerkInfo NOTIFY changed)
    Q_PROPERTY(QString mediumPerkHover MEMBER m_MediumPerkHover NOTIFY changed)
    Q_PROPERTY(QString mediumPerkAdditional MEMBER m_MediumPerkAdditional NOTIFY changed)
    Q_PROPERTY(QString aug1Info MEMBER m_Aug1Info NOTIFY changed)
    Q_PROPERTY(QString aug1InfoHover MEMBER m_Aug1InfoHover NOTIFY changed)
    Q_PROPERTY(QString aug2Info MEMBER m_Aug2Info NOTIFY changed)
    Q_PROPERTY(QString aug2InfoHover MEMBER m_Aug2InfoHover NOTIFY changed)

public:
    using QObject::QObject;

    // Throws std::out_of_range for a slot outside 0 to 35.
    void updateFromSkillWheelData(const TSkillWheelData &wheel, int slot);
    void clear();

signals:
    void changed();

private:
    void clearValues();

    int m_CurrentSkillPoints = 0;
    int m_MaximumSkillPoints = 0;
    bool m_CanBeDecreased = false;
    bool m_CanBeIncreased = false;
    QString m_SmallPerkSumInfo;
    QString m_SmallPerkHover;
    int m_MediumPerkCount = 0;
    bool m_MediumPerkUnlocked = false;
    QString m_MediumPerkInfo;
    QString m_MediumPerkHover;
    QString m_MediumPerkAdditional;
    QString m_Aug1Info;
    QString m_Aug1InfoHover;
    QString m_Aug2Info;
    QString m_Aug2InfoHover;
};

// The pane of a quarter's large perk.
class TLargePerkInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentSkillPoints MEMBER m_CurrentSkillPoints NOTIFY changed)
    Q_PROPERTY(int nextSkillPointThreshold MEMBER m_NextSkillPointThreshold NOTIFY changed)
    Q_PROPERTY(int currentLevel MEMBER m_CurrentLevel NOTIFY changed)
    Q_PROPERTY(QString currentLevelName MEMBER m_CurrentLevelName NOTIFY changed)
    Q_PROPERTY(QString perkName MEMBER m_PerkName NOTIFY changed)
    Q_PROPERTY(QString shortInformation MEMBER m_ShortInformation NOTIFY changed)
    Q_PROPERTY(QString detailedInformation MEMBER m_DetailedInformation NOTIFY changed)
    Q_PROPERTY(QString largePerkHover MEMBER m_LargePerkHover NOTIFY changed)

public:
    using QObject::QObject;

    // Throws std::out_of_range for a quarter outside 0 to 3.
    void updateFromSkillWheelData(const TSkillWheelData &wheel, int quarter, const TModGrades &grades);
    void clear();

signals:
    void changed();

private:
    int m_CurrentSkillPoints = 0;
    int m_NextSkillPointThreshold = 0;
    int m_CurrentLevel = 0;
    QString m_CurrentLevelName;
    QString m_PerkName;
    QString m_ShortInformation;
    QString m_DetailedInformation;
    QString m_LargePerkHover;
};

// The pane of a quarter's vessel and the gem socketed in it.
class TVesselInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int numberOfActiveMods MEMBER m_NumberOfActiveMods NOTIFY changed)
    Q_PROPERTY(QString gemName MEMBER m_GemName NOTIFY changed)
    Q_PROPERTY(QString gemInfo MEMBER m_GemInfo NOTIFY changed)
    Q_PROPERTY(QString mod1Info MEMBER m_Mod1Info NOTIFY changed)
    Q_PROPERTY(QUrl mod1GradeImage MEMBER m_Mod1GradeImage NOTIFY changed)
    Q_PROPERTY(QString mod2Info MEMBER m_Mod2Info NOTIFY changed)
    Q_PROPERTY(QUrl mod2GradeImage MEMBER m_Mod2GradeImage NOTIFY changed)
    Q_PROPERTY(QString mod3Name MEMBER m_Mod3Name NOTIFY changed)
    Q_PROPERTY(QString mod3Info MEMBER m_Mod3Info NOTIFY changed)
    Q_PROPERTY(QUrl mod3GradeImage MEMBER m_Mod3GradeImage NOTIFY changed)
    Q_PROPERTY(bool hasVesselBonus MEMBER m_HasVesselBonus NOTIFY changed)
    Q_PROPERTY(QString vesselActivation MEMBER m_VesselActivation NOTIFY changed)
    Q_PROPERTY(QString vesselBonus MEMBER m_VesselBonus NOTIFY changed)
    Q_PROPERTY(QString vesselBonusInfo MEMBER m_VesselBonusInfo NOTIFY changed)

public:
    using QObject::QObject;

    // Throws std::out_of_range for a quarter outside 0 to 3.
    void updateFromSkillWheelData(const TSkillWheelData &wheel, int quarter,
        const std::vector<dravo::appearances::TAppearanceType> &gemTypes, const TModGrades &grades);
    void clear();

signals:
    void changed();

private:
    void clearValues();
    void fillGem(const gems::TInventoryGem &gem, int vocation, int activeMods,
        const std::vector<dravo::appearances::TAppearanceType> &gemTypes, const TModGrades &grades);

    int m_NumberOfActiveMods = 0;
    QString m_GemName;
    QString m_GemInfo;
    QString m_Mod1Info;
    QUrl m_Mod1GradeImage;
    QString m_Mod2Info;
    QUrl m_Mod2GradeImage;
    QString m_Mod3Name;
    QString m_Mod3Info;
    QUrl m_Mod3GradeImage;
    bool m_HasVesselBonus = false;
    QString m_VesselActivation;
    QString m_VesselBonus;
    QString m_VesselBonusInfo;
};

} // namespace skillwheel
