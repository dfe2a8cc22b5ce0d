#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <map>
#include <memory>

namespace shared {

// The annotations of one stored crash report, as the crash-report dialog shows them.
struct TCrashReportData {
    std::map<QString, QString> annotations;

    // The members of a stored annotation file as texts; empty when the file
    // is missing or no JSON object, so that the dump is still offered.
    static std::shared_ptr<TCrashReportData> fromAnnotationFile(const QByteArray &json);
};

// Registers the shared pointer under "CrashReportData" for queued signals and QML.
void registerCrashReportDataMetaType();

} // namespace shared

Q_DECLARE_METATYPE(std::shared_ptr<shared::TCrashReportData>)
