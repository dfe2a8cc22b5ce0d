#pragma once

#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class TJsonDocumentUploaderBase;
}

namespace dravo::config {

class TClientOptions;

// Sends the player's options once, at the first session after the login
// service asked for them.
class TClientOptionsUploader {
public:
    TClientOptionsUploader(QUrl recipient, std::shared_ptr<::shared::TJsonDocumentUploaderBase> pUploader);

    // Uploads the options of this login the first time only; true when it did.
    bool sendOnce(const TClientOptions &clientOptions, const QString &clientId, const QString &account);
    bool wasSent() const { return m_sent; }

private:
    QUrl m_recipient;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    bool m_sent = false;
};

} // namespace dravo::config
