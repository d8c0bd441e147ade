/*
 * Turns the cloud's release answer into an AppUpdateInfo, filling in the installed version where a
 * version is missing.
 */
#include "core/services/app_update_info.h"

#include "core/utils/json_record_reader.h"

using namespace Qt::Literals::StringLiterals;

AppUpdateInfo AppUpdateInfo::fromJson(const QJsonObject& answer, const QString& installedVersion)
{
    const JsonRecordReader fields(answer);
    AppUpdateInfo info;
    info.currentVersion = fields.textOnly({"currentVersion"_L1}).value_or(installedVersion);
    info.latestVersion = fields.textOnly({"latestVersion"_L1}).value_or(installedVersion);
    info.minVersion = fields.textOnly({"minVersion"_L1}).value_or(installedVersion);
    // The comparison is with JSON true itself, so the text "true" or the number 1 leaves the flag
    // false.
    info.updateRequired = fields.value("updateRequired"_L1) == QJsonValue(true);
    info.updateAvailable = fields.value("updateAvailable"_L1) == QJsonValue(true);
    info.downloadUrl = fields.textOnly({"downloadUrl"_L1});
    info.message = fields.textOnly({"message"_L1});
    return info;
}
