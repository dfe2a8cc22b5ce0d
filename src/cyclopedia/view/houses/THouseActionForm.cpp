/*
 * Answers, for the one action held in m_action, what the form shows and whether its input may be
 * sent. The texts come from a table indexed by action, and the day rules rest on the last server
 * save. The form keeps none of the player's input: the view passes the written fields to
 * dayProblem and maySend with each call. openAction is the one place that changes the action and
 * tells the view.
 */
#include "cyclopedia/view/houses/THouseActionForm.h"

#include "shared/textformatting/DateTimeFormatting.h"

#include <QDateTime>

#include <iterator>

namespace dravo::cyclopedia {

namespace {

// The texts of each action's form, by action from HouseActionBid on.
struct TActionFormTexts {
    const char *pCaption;
    const char *pName;
    // Null when the action has no explaining text, as for the bid.
    const char *pInformation;
};

// The rows must follow the order of EHouseAction, since textsOf finds a row by position alone.
const TActionFormTexts ActionFormTexts[] = {
    { "houses_action_auction_dialog_caption", "houses_action_name_bid", nullptr },
    { "houses_action_move_out_dialog_caption", "houses_action_name_move_out",
        "houses_action_dialog_move_empties_house" },
    { "houses_action_transfer_dialog_caption", "houses_action_name_transfer",
        "houses_action_dialog_transfer_information" },
    { "houses_action_cancel_move_out_dialog_caption", "houses_action_name_cancel_move_out",
        "houses_action_dialog_cancel_move_out_information" },
    // The cancelled transfer is explained by the cancelled move-out's text.
    { "houses_action_cancel_transfer_dialog_caption", "houses_action_name_cancel_transfer",
        "houses_action_dialog_cancel_move_out_information" },
    { "houses_action_accept_transfer_dialog_caption", "houses_action_name_accept_transfer",
        "houses_action_dialog_accept_transfer_information" },
    { "houses_action_reject_transfer_dialog_caption", "houses_action_name_reject_transfer",
        "houses_action_dialog_reject_transfer_information" },
};
// Catches an action added without a row, but not two rows in the wrong order.
static_assert(std::size(ActionFormTexts) == _EHouseAction_AfterLast - HouseActionBid);

const TActionFormTexts *textsOf(EHouseAction action)
{
    // The first row belongs to HouseActionBid, so the index is shifted by it. There is no range
    // check here; openAction lets no other value into m_action.
    return action == HouseActionNone ? nullptr : &ActionFormTexts[action - HouseActionBid];
}

QString translated(const char *pId)
{
    return pId ? qtTrId(pId) : QString();
}

} // namespace

bool THouseActionForm::needsDate() const
{
    return m_action == HouseActionMoveOut || m_action == HouseActionTransfer;
}

bool THouseActionForm::needsTransferTerms() const
{
    return m_action == HouseActionTransfer;
}

bool THouseActionForm::showsPendingMoveOut() const
{
    return m_action == HouseActionCancelMoveOut;
}

bool THouseActionForm::showsPendingTransfer() const
{
    return m_action == HouseActionCancelTransfer || m_action == HouseActionAcceptTransfer ||
        m_action == HouseActionRejectTransfer;
}

QString THouseActionForm::caption() const
{
    const TActionFormTexts *pTexts = textsOf(m_action);
    return pTexts ? translated(pTexts->pCaption) : QString();
}

QString THouseActionForm::actionName() const
{
    const TActionFormTexts *pTexts = textsOf(m_action);
    return pTexts ? translated(pTexts->pName) : qtTrId("dummy_unknown");
}

QString THouseActionForm::information() const
{
    const TActionFormTexts *pTexts = textsOf(m_action);
    if (!pTexts || !pTexts->pInformation)
        return QString();
    // The cancellations name the button that confirms them.
    if (m_action == HouseActionCancelMoveOut || m_action == HouseActionCancelTransfer)
        return qtTrId(pTexts->pInformation).arg(actionName());
    return qtTrId(pTexts->pInformation);
}

void THouseActionForm::openAction(int action)
{
    // Checked as an int before the cast, because QML may pass any number and the result is later
    // used as a table index.
    const bool known = action >= HouseActionBid && action < _EHouseAction_AfterLast;
    const auto next = known ? static_cast<EHouseAction>(action) : HouseActionNone;
    // Opening the action that is already open emits nothing, so the view's bindings are not
    // evaluated again.
    if (next == m_action)
        return;
    m_action = next;
    emit actionChanged();
}

void THouseActionForm::close()
{
    openAction(HouseActionNone);
}

QDate THouseActionForm::dayOf(const QString &dayText)
{
    return QDate::fromString(dayText, QStringLiteral("yyyy-MM-dd"));
}

bool THouseActionForm::isPossibleDay(const QDate &day)
{
    if (!day.isValid())
        return false;
    const QDateTime start = day.startOfDay();
    const QDateTime lastServerSave = shared::lastServerSaveDateTime();
    // The start of the day is compared with the moment of the save. If the last save was on 10
    // June at 10:00, in the same time zone, then 10 June starts before it and is refused, 11 June
    // is the first possible day and 10 July the last, as 11 July starts after the limit of 10
    // July, 10:00.
    return start > lastServerSave && start <= lastServerSave.addDays(30);
}

QString THouseActionForm::dayProblem(const QString &dayText) const
{
    const QDate day = dayOf(dayText);
    if (dayText.isEmpty() || isPossibleDay(day))
        return QString();
    // A day that is not after the last save gets the first text; a day too far ahead and a text
    // that is no date at all share the second.
    return day.isValid() && day.startOfDay() <= shared::lastServerSaveDateTime()
        ? qtTrId("houses_action_dialog_date_not_in_future_hover_text")
        : qtTrId("houses_error_message_own_house18");
}

bool THouseActionForm::maySend(bool bidCovered, const QString &dayText, const QString &newOwner,
    const QString &price, bool isGuildHall, bool guildHallRulesRead) const
{
    if (m_action == HouseActionNone)
        return false;
    // A bid depends on the player's balances alone, so the day and transfer fields are not looked
    // at and may hold anything.
    if (m_action == HouseActionBid)
        return bidCovered;
    if (needsDate() && !isPossibleDay(dayOf(dayText)))
        return false;
    // Reached with a possible day. An owner of nothing but spaces counts as missing, and the rules
    // have to be read for a guild hall alone.
    if (needsTransferTerms())
        return !newOwner.trimmed().isEmpty() && !price.isEmpty() && (!isGuildHall || guildHallRulesRead);
    return true;
}

} // namespace dravo::cyclopedia
