#pragma once

#include "screenshot/EScreenshotReason.h"

#include <QObject>
#include <QSharedPointer>

#include <cstdint>

class QQuickItemGrabResult;

namespace dravo::screenshot {

// One grab whose image may not be ready yet; says so with its id when it is.
class TOutstandingScreenshot : public QObject {
    Q_OBJECT

public:
    TOutstandingScreenshot(
        std::uint32_t id, QSharedPointer<QQuickItemGrabResult> pGrabResult, EScreenshotReason reason);

    std::uint32_t getId() const { return m_Id; }
    const QSharedPointer<QQuickItemGrabResult> &getGrabResult() const { return m_pGrabResult; }
    EScreenshotReason getReason() const { return m_Reason; }

signals:
    void ready(unsigned Id);

private:
    std::uint32_t m_Id;
    QSharedPointer<QQuickItemGrabResult> m_pGrabResult;
    EScreenshotReason m_Reason;
};

} // namespace dravo::screenshot
