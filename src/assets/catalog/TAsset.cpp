/*
 * Builds asset records and tests whether a name is a bare file name, the check that catalog
 * reading and path building both apply before a name is used on disk.
 */
#include "assets/catalog/TAsset.h"

#include <QDir>

namespace dravo::assets {

TAsset::TAsset(EAssetType type, const QString &fileName)
    : m_Type(type)
    , m_FileName(fileName)
    , m_IsValid(true)
{
}

bool isPlainAssetFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) || c == QLatin1Char(':'))
            return false;
    }
    return QDir::isRelativePath(fileName);
}

} // namespace dravo::assets
