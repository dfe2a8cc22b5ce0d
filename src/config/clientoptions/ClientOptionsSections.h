#pragma once

#include "config/clientoptions/TButtonBarOptions.h"
#include "config/clientoptions/TChatOptions.h"
#include "config/clientoptions/TClientWindowOptions.h"
#include "config/clientoptions/TSurveyInvitationOptions.h"
#include "config/clientoptions/TWhiteBlacklistOptions.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <set>

namespace dravo::config {

// The composite sections of the options file. Readers are lenient: a missing
// member or one of another type takes its default.

// The flags default to those of the current options.
TClientWindowOptions clientWindowOptionsFromJson(
    const QJsonObject &section, const TClientWindowOptions &current);
QJsonObject clientWindowOptionsToJson(const TClientWindowOptions &options);

// Every control button in neither list is appended to the enabled ones.
TButtonBarOptions buttonBarOptionsFromJson(const QJsonObject &section);
QJsonObject buttonBarOptionsToJson(const TButtonBarOptions &options);
void appendMissingControlButtons(TButtonBarOptions &options);

TChatOptions chatOptionsFromJson(const QJsonObject &section);
QJsonObject chatOptionsToJson(const TChatOptions &options);

TWhiteBlacklistOptions whiteBlacklistOptionsFromJson(const QJsonObject &section);
QJsonObject whiteBlacklistOptionsToJson(const TWhiteBlacklistOptions &options);

TSurveyInvitationOptions surveyInvitationOptionsFromJson(const QJsonObject &section);
QJsonObject surveyInvitationOptionsToJson(const TSurveyInvitationOptions &options);

std::set<QByteArray> pinnedCharactersFromJson(const QJsonArray &section);
QJsonArray pinnedCharactersToJson(const std::set<QByteArray> &pinnedCharacters);

} // namespace dravo::config
