#include "shared/crashhandler/TCrashReportData.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace shared {

std::shared_ptr<TCrashReportData> TCrashReportData::fromAnnotationFile(const QByteArray &json)
{
    auto pData = std::make_shared<TCrashReportData>();
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        pData->annotations.insert_or_assign(it.key(), it.value().toString());
    return pData;
}

void registerCrashReportDataMetaType()
{
    qRegisterMetaType<std::shared_ptr<TCrashReportData>>("CrashReportData");
}

} // namespace shared
