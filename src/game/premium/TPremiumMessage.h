#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace dravo::game {

// One of the forty premium features 0..39; 14 is the premium-time reminder.
using EPremiumFeature = std::uint8_t;
constexpr int PremiumFeatureCount = 40;
constexpr EPremiumFeature PremiumTimeReminderFeature = 14;

// One advertised benefit of a premium account: its text and its icon.
class TPremiumMessage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ getMessage CONSTANT FINAL)
    Q_PROPERTY(QString imageUrl READ getImageUrl CONSTANT)

public:
    using TPremiumMessageMap = std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>>;

    // With the 32x32 icon when `largeIcons`, else the 20x20 one.
    TPremiumMessage(EPremiumFeature feature, bool largeIcons);

    virtual EPremiumFeature getPremiumFeature() const;
    virtual QString getMessage() const;
    virtual QString getImageUrl() const;

    // Fills `messages` with every feature the client advertises: all but the
    // reminder, which has no advertisement of its own.
    static void createPremiumMessageMap(TPremiumMessageMap &messages, bool largeIcons);

private:
    EPremiumFeature m_Feature;
    QString m_Message;
    QString m_ImageUrl;
};

// Reminds of the premium days that are left.
class TPremiumMessageRenewPremium : public TPremiumMessage {
    Q_OBJECT

public:
    explicit TPremiumMessageRenewPremium(bool largeIcons);

    QString getMessage() const override;
    void setRemainingPremiumDays(int days);

private:
    int m_RemainingPremiumDays = 0;
};

} // namespace dravo::game
