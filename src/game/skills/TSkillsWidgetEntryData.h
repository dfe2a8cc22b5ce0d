#pragma once

#include <QColor>
#include <QObject>
#include <QString>

namespace dravo::game {

// One line of a list of character values in QML (the skills widget, the
// status bar, the character information): a caption, a value, an optional
// progress bar and a tooltip, or a separator row. Its owner fills it anew on
// every refresh; QML only reads it.
class TSkillsWidgetEntryData : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY changed FINAL)
    Q_PROPERTY(QString valueString READ getValueString NOTIFY changed FINAL)
    Q_PROPERTY(EValueColorType valueStringColor READ getValueStringColor NOTIFY changed FINAL)
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed FINAL)
    Q_PROPERTY(bool progressBarVisible READ isProgressBarVisible NOTIFY changed FINAL)
    Q_PROPERTY(QColor progressBarColor READ getProgressBarColor NOTIFY changed FINAL)
    Q_PROPERTY(double progressBarValue READ getProgressBarValue NOTIFY changed FINAL)
    Q_PROPERTY(ESeparatorType separatorType READ getSeparatorType NOTIFY changed FINAL)
    Q_PROPERTY(bool changeHighlight READ getChangeHighlight NOTIFY changed FINAL)
    Q_PROPERTY(bool showButton READ getShowButton NOTIFY changed FINAL)
    Q_PROPERTY(QString iconSource READ getIconSource NOTIFY changed FINAL)
    Q_PROPERTY(QString iconTooltip READ getIconTooltip NOTIFY changed FINAL)
    Q_PROPERTY(QString additionalValueString READ getAdditionalValueString NOTIFY changed FINAL)
    Q_PROPERTY(bool entryVisible READ isEntryVisible NOTIFY changed FINAL)

public:
    enum ESeparatorType {
        NONE = 0,
        BIGGER_SPACE = 1,
        SEPARATOR = 2,
        CAPTION = 3,
        XP_BOOST_BUTTON = 4,
    };
    Q_ENUM(ESeparatorType)

    enum EValueColorType {
        DEFAULT = 0,
        MODIFIER_POSITIVE = 1,
        MODIFIER_NEGATIVE = 2,
        MODIFIER_ZERO = 3,
    };
    Q_ENUM(EValueColorType)

    // The kinds of character values; those of the skills are also the skill
    // ids of the player data.
    enum EEntryType {
        NO_VALUE = 0,
        EXPERIENCE = 1,
        LEVEL = 2,
        EXPERIENCE_GAIN = 3,
        MAGIC_LEVEL = 4,
        HIT_POINTS = 6,
        MANA = 7,
        SPEED = 8,
        CAPACITY = 9,
        SHIELDING = 10,
        DISTANCE_FIGHTING = 11,
        CLUB_FIGHTING = 12,
        SWORD_FIGHTING = 13,
        AXE_FIGHTING = 14,
        FIST_FIGHTING = 15,
        FISHING = 16,
        FOOD = 17,
        SOUL_POINTS = 18,
        STAMINA = 19,
        OFFLINE_TRAINING = 20,
        CRITICAL_HIT_CHANCE = 21,
        CRITICAL_EXTRA_DAMAGE = 22,
        LIFE_LEECH = 23,
        MANA_LEECH = 24,
        ONSLAUGHT = 25,
        RUSE = 26,
        MOMENTUM = 27,
        TRANSCENDENCE = 28,
        CLEAVE = 29,
        MAGIC_SHIELD_CAPACITY_FLAT = 30,
        MAGIC_SHIELD_CAPACITY_PERCENT = 31,
        PERFECT_SHOT_RANGE_1 = 32,
        PERFECT_SHOT_RANGE_2 = 33,
        PERFECT_SHOT_RANGE_3 = 34,
        PERFECT_SHOT_RANGE_4 = 35,
        PERFECT_SHOT_RANGE_5 = 36,
        DAMAGE_REFLECTION = 37,
    };
    Q_ENUM(EEntryType)

    // A value row of kind 1 without caption, as QML makes one.
    TSkillsWidgetEntryData();
    explicit TSkillsWidgetEntryData(int kind, ESeparatorType separatorType = NONE);

    // The caption of a value row of the kind.
    static QString getSkillEntryCaption(int kind);

    int getKind() const;
    QString getCaption() const;
    QString getValueString() const;
    void setValueString(const QString &valueString);
    EValueColorType getValueStringColor() const;
    void setValueStringColor(EValueColorType color);
    QString getTooltip() const;
    void setTooltip(const QString &tooltip);
    bool isProgressBarVisible() const;
    void setProgressBarEnabled(bool enabled);
    QColor getProgressBarColor() const;
    void setProgressBarColor(const QColor &color);
    double getProgressBarValue() const;
    void setProgressBarValue(double value);
    ESeparatorType getSeparatorType() const;
    bool getChangeHighlight() const;
    void setChangeHighlight(bool highlight);
    bool getShowButton() const;
    void setShowButton(bool show);
    QString getIconSource() const;
    // Announced on every call, so a view reloads the same picture.
    void setIconSource(const QString &iconSource);
    QString getIconTooltip() const;
    void setIconTooltip(const QString &iconTooltip);
    QString getAdditionalValueString() const;
    void setAdditionalValueString(const QString &valueString);
    bool isEntryVisible() const;
    // Announced on every call.
    void setEntryVisible(bool visible);

signals:
    void changed();

private:
    template<typename T>
    void storeAndAnnounce(T &member, const T &value);

    int m_Kind;
    ESeparatorType m_SeparatorType;
    bool m_HasProgressBar;
    bool m_ProgressBarEnabled = false;
    QString m_Caption;
    QString m_ValueString;
    EValueColorType m_ValueStringColor = DEFAULT;
    QString m_Tooltip;
    QColor m_ProgressBarColor;
    double m_ProgressBarValue = 0.0;
    bool m_ChangeHighlight = false;
    bool m_ShowButton = false;
    QString m_IconSource;
    QString m_IconTooltip;
    QString m_AdditionalValueString;
    bool m_EntryVisible = true;
};

} // namespace dravo::game
