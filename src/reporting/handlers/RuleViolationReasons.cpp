/*
 * Turns a table of reason keys and codes into the translated list that a report of one kind can
 * offer. Each kind reads one column of the table, and a reason without a code in that column is
 * left out. A separate function maps the kind to the type of its dialog.
 */
#include "reporting/handlers/RuleViolationReasons.h"

#include "shared/valuetypes/CheckedEnum.h"

#include <array>

namespace dravo::reporting {

namespace {

// Marks a reason that a kind cannot give. It is negative because 0 is a real code, the one
// "insulting" has for a name.
constexpr std::int32_t None = -1;

// The codes by kind, in the order NAME and HIRELING, STATEMENT, TEXT, BOT.
struct TReasonRow {
    const char *key;
    std::array<std::int32_t, 4> codes;
};

// The order of the rows is the order of the returned list. No code here exceeds 20, the highest
// that emitRuleViolationReport() accepts.
const TReasonRow ReasonRows[] = {
    { "insulting", { 0, 5, 5, None } },
    { "racist", { 0, 5, 5, None } },
    { "sexually_related", { 0, 5, 5, None } },
    { "drug_related", { 0, 5, 5, None } },
    { "harassing", { 0, 5, 5, None } },
    { "generally_objectionable", { 0, 5, 5, None } },
    { "duplicated_statement", { None, 6, None, None } },
    { "badly_formatted_nonsensical", { None, 6, None, None } },
    { "advertising_brand", { 2, 7, 7, None } },
    { "advertising_rl", { 2, 7, 7, None } },
    { "advertising_money", { 2, 7, 7, None } },
    { "religious_political", { 3, 8, 8, None } },
    { "off_topic", { None, 8, None, None } },
    { "violating_language_restriction", { None, 9, None, None } },
    { "disclosing_personal_data", { None, 10, 10, None } },
    { "supporting_rule_violation", { 4, 11, 11, None } },
    { "bug_abuse", { None, 12, 12, None } },
    { "using_unofficial_software_to_play", { None, 13, 13, 13 } },
    { "pretending_to_be_veltrak", { None, 14, 14, None } },
    { "wrong_information_about_veltrak", { None, 15, 15, None } },
    { "boycott_veltrak", { None, 15, 15, None } },
    { "false_information_to_veltrak", { None, 16, None, None } },
    { "account_theft", { None, 18, 18, None } },
    { "attacking_veltrak", { None, 19, 19, None } },
    { "applicable_law", { None, 20, 20, None } },
    { "dravo_service_agreement", { None, 20, 20, None } },
    { "right_third_party", { None, 20, 20, None } },
};

// exampleWord becomes part of the description's text id. Kinds with different columns can share
// it: STATEMENT and TEXT both use "statement".
struct TKindColumn {
    std::size_t column;
    const char *exampleWord;
};

// The columns are not the enum's values: BOT is 2 but reads column 3, and TEXT is 4 but reads
// column 2. When this returns false, column has not been written.
bool columnOf(ERuleViolationReportKind kind, TKindColumn &column)
{
    switch (kind) {
    case ERuleViolationReportKind::NAME:
    case ERuleViolationReportKind::HIRELING:
        column = { 0, "name" };
        return true;
    case ERuleViolationReportKind::STATEMENT:
        column = { 1, "statement" };
        return true;
    case ERuleViolationReportKind::TEXT:
        column = { 2, "statement" };
        return true;
    case ERuleViolationReportKind::BOT:
        column = { 3, "bot" };
        return true;
    }
    return false;
}

} // namespace

std::vector<TRuleViolationReason> getRuleViolationReasons(ERuleViolationReportKind kind)
{
    std::vector<TRuleViolationReason> reasons;
    TKindColumn column;
    if (!columnOf(kind, column))
        return reasons;
    for (const TReasonRow &row : ReasonRows) {
        const std::int32_t code = row.codes[column.column];
        if (code == None)
            continue;
        // The ids are built at run time, so searching the code for a full id finds nothing. For
        // BOT, the row with code 13 gives "using_unofficial_software_to_play_reason_caption" and
        // "using_unofficial_software_to_play_bot_example".
        const QByteArray key(row.key);
        const QByteArray nameId = key + "_reason_caption";
        const QByteArray descriptionId = key + '_' + column.exampleWord + "_example";
        reasons.push_back({ qtTrId(nameId.constData()), qtTrId(descriptionId.constData()), code });
    }
    return reasons;
}

QString getRuleViolationDialogType(ERuleViolationReportKind kind)
{
    switch (kind) {
    case ERuleViolationReportKind::NAME:
        return QStringLiteral("name");
    case ERuleViolationReportKind::STATEMENT:
        return QStringLiteral("statement");
    case ERuleViolationReportKind::BOT:
        return QStringLiteral("bot");
    case ERuleViolationReportKind::HIRELING:
        return QStringLiteral("hireling");
    case ERuleViolationReportKind::TEXT:
        return QStringLiteral("text");
    }
    // Reached by a number cast into the enum that matches no named kind, since the named ones
    // return above.
    throw shared::TUnhandledEnumValue("ERuleViolationReportKind");
}

} // namespace dravo::reporting
