#pragma once

#include "news/storage/NewsTypes.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>

namespace dravo::news {

// One news entry as the service delivered it. Only its read flag ever
// changes; a newer version of the entry replaces the whole object. QML reads
// the rich text the client shows of the headline and the text, made once
// with the entry.
class TNewsEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(uint id READ id CONSTANT)
    Q_PROPERTY(uint index READ index CONSTANT)
    Q_PROPERTY(int category READ categoryValue CONSTANT)
    Q_PROPERTY(int type READ typeValue CONSTANT)
    Q_PROPERTY(QString headline READ shownHeadline CONSTANT)
    Q_PROPERTY(QString text READ shownText CONSTANT)
    Q_PROPERTY(QDateTime displayFrom READ displayFrom NOTIFY changed)
    Q_PROPERTY(bool isRead READ isRead NOTIFY changed)
    Q_PROPERTY(QString stylesheet READ stylesheet CONSTANT)

public:
    struct TFields {
        TNewsEntryID id = 0;
        std::uint32_t index = 0;
        ENewsCategory category = ENewsCategory::CLIENT_FEATURES;
        ENewsType type = ENewsType::REGULAR;
        QString headline;
        QString text;
        QDateTime displayFrom;
        std::int32_t campaignId = 0;
    };

    explicit TNewsEntry(TFields fields);

    TNewsEntryID id() const { return m_Fields.id; }
    std::uint32_t index() const { return m_Fields.index; }
    ENewsCategory category() const { return m_Fields.category; }
    ENewsType type() const { return m_Fields.type; }
    const QString &headline() const { return m_Fields.headline; }
    const QString &text() const { return m_Fields.text; }
    const QDateTime &displayFrom() const { return m_Fields.displayFrom; }
    std::int32_t campaignId() const { return m_Fields.campaignId; }
    bool isRead() const { return m_IsRead; }
    // Emits `changed` when the flag really changes.
    void setRead(bool isRead);

    // The style every entry's headline and body are shown with.
    static QString stylesheet();

signals:
    void changed();

private:
    const QString &shownHeadline() const { return m_ShownHeadline; }
    const QString &shownText() const { return m_ShownText; }
    int categoryValue() const { return static_cast<int>(m_Fields.category); }
    int typeValue() const { return static_cast<int>(m_Fields.type); }

    TFields m_Fields;
    QString m_ShownHeadline;
    QString m_ShownText;
    bool m_IsRead = false;
};

} // namespace dravo::news
