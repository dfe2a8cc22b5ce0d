#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::reporting {

// What a report is about; the values are the wire's.
enum class ERuleViolationReportKind : std::int32_t {
    NAME = 0,
    STATEMENT = 1,
    BOT = 2,
    HIRELING = 3,
    TEXT = 4,
};

struct TRuleViolationReason {
    QString name;
    QString description;
    std::int32_t code = 0;
};

struct TRuleViolationReportTarget {
    QString characterName;
    QString statement;
    std::int32_t hirelingID = 0;
    std::int32_t statementID = 0;
    std::int32_t textID = 0;
};

// The reasons a report of this kind can give, translated now; empty for a
// kind outside the enumeration.
std::vector<TRuleViolationReason> getRuleViolationReasons(ERuleViolationReportKind kind);
// "name", "statement", "bot", "hireling" or "text"; throws
// shared::TUnhandledEnumValue for a kind outside the enumeration.
QString getRuleViolationDialogType(ERuleViolationReportKind kind);

} // namespace dravo::reporting
