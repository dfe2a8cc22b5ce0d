/*
 * Prepares an entry's rich text at construction, reports changes of its read flag and supplies the
 * common style block.
 */
#include "news/storage/TNewsEntry.h"

#include "shared/textformatting/RichText.h"

#include <QFile>

#include <utility>

namespace dravo::news {

// The shown texts are built from m_Fields, as the parameter has been moved from; m_Fields must
// therefore stay declared before them.
TNewsEntry::TNewsEntry(TFields fields)
    : m_Fields(std::move(fields))
    , m_ShownHeadline(shared::richTextOfHtml(m_Fields.headline).html())
    , m_ShownText(shared::richTextOfHtml(m_Fields.text).html())
{
}

void TNewsEntry::setRead(bool isRead)
{
    if (m_IsRead == isRead)
        return;
    m_IsRead = isRead;
    emit changed();
}

QString TNewsEntry::stylesheet()
{
    // Built on the first call and kept, even when the file could not be opened and the style block
    // is empty.
    static const QString style = []() -> QString {
        QString css;
        QFile file(QStringLiteral(":/css/news.css"));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            // Keeps only the bytes before the first NUL, or all of them if there is none.
            css = QString::fromUtf8(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
        }
        return QStringLiteral("<style type=\"text/css\">\n") + css + QStringLiteral("\n</style>\n");
    }();
    return style;
}

} // namespace dravo::news
