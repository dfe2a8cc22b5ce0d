/*
 * Gives QML a read-only view of one category. Its properties are CONSTANT, so bindings read them
 * once and a change of texts needs a new object.
 */
#pragma once

#include "news/storage/NewsTypes.h"

#include <QObject>
#include <QString>

namespace dravo::news {

// One tab of the news dialog: the category's caption, tooltip and icon.
class TQmlNewsCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(bool highlight READ highlight CONSTANT)
    Q_PROPERTY(QString imageUrl READ imageUrl CONSTANT)

public:
    explicit TQmlNewsCategory(ENewsCategory category);

    ENewsCategory category() const { return m_Category; }
    QString name() const { return m_Name; }
    QString description() const { return m_Description; }
    // The same for every category. To make it vary, the property would need a NOTIFY signal
    // instead of CONSTANT.
    bool highlight() const { return false; }
    QString imageUrl() const { return m_ImageUrl; }

private:
    ENewsCategory m_Category;
    QString m_Name;
    QString m_Description;
    QString m_ImageUrl;
};

} // namespace dravo::news
