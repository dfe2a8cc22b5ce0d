#include "news/storage/TNewsEntry.h"

#include "shared/textformatting/RichTextResources.h"

#include <QFile>

#include <utility>

namespace dravo::news {

TNewsEntry::TNewsEntry(TFields fields)
    : m_Fields(std::move(fields))
{
}

void TNewsEntry::setRead(bool isRead)
{
    if (m_IsRead == isRead)
        return;
    m_IsRead = isRead;
    emit changed();
}

QString TNewsEntry::displayedHeadline() const
{
    return shared::richTextWithoutRemoteResources(m_Fields.headline);
}

QString TNewsEntry::displayedText() const
{
    return shared::richTextWithoutRemoteResources(m_Fields.text);
}

QString TNewsEntry::stylesheet()
{
    static const QString style = []() -> QString {
        QString css;
        QFile file(QStringLiteral(":/css/news.css"));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            css = QString::fromUtf8(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
        }
        return QStringLiteral("<style type=\"text/css\">\n") + css + QStringLiteral("\n</style>\n");
    }();
    return style;
}

} // namespace dravo::news
