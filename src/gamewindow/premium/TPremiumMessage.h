#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace dravo::gamewindow {

using EPremiumFeature = std::uint8_t;

// One advertised benefit of a premium account: its text and its icon.
class TPremiumMessage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    using TPremiumMessageMap = std::map<EPremiumFeature, std::shared_ptr<TPremiumMessage>>;

    TPremiumMessage(EPremiumFeature feature, QString message, QString imageUrl);

    EPremiumFeature feature() const { return m_feature; }
    QString message() const { return m_message; }
    QString imageUrl() const { return m_imageUrl; }

    // Fills `messages` with every feature the client advertises (0 to 13 and
    // 15 to 39), with the 32x32 icons when `largeIcons`, else the 20x20 ones.
    static void createPremiumMessageMap(TPremiumMessageMap &messages, bool largeIcons);

private:
    EPremiumFeature m_feature;
    QString m_message;
    QString m_imageUrl;
};

} // namespace dravo::gamewindow
