/*
 * Carries the confirmation and login settings between the client options and the page through one
 * table used in both directions, without converting any value.
 */
#include "config/optionspages/TMiscQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

const TOptionPageMembers<TMiscQMLOptionsPage> &TMiscQMLOptionsPage::members()
{
    // The option names and the field names differ in places:
    // containerSortRecursiveShowWarningAgain, for one, fills m_askBeforeSortContainerRecursive.
    // Both sides mean the same when true, so no row needs a negation.
    static const TOptionPageMembers<TMiscQMLOptionsPage> table {
        { EClientOption::storeAskBeforeBuyingProducts, &TMiscQMLOptionsPage::m_askBeforeBuyingStoreProducts },
        { EClientOption::stashAskBeforeStowContainerContent,
            &TMiscQMLOptionsPage::m_askBeforeStowContainerContent },
        { EClientOption::containerSortRecursiveShowWarningAgain,
            &TMiscQMLOptionsPage::m_askBeforeSortContainerRecursive },
        { EClientOption::containerMoveToManagedContainerRecursiveShowWarningAgain,
            &TMiscQMLOptionsPage::m_askBeforeMoveContainerContentToManagedContainersRecursive },
        { EClientOption::sessionRemainLoggedIn, &TMiscQMLOptionsPage::m_stayLoggedInByDefault },
        { EClientOption::connectionStabilityOptimizationEnabled,
            &TMiscQMLOptionsPage::m_optimizeConnectionStability },
        { EClientOption::quickLogin, &TMiscQMLOptionsPage::m_quickLogin },
    };
    return table;
}

void TMiscQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, members(), options);
    // Sent even if every value read equals the old one, so a reload always refreshes the bindings.
    emit changed();
}

void TMiscQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    // Leaves the page as it was and sends no signal, since only the options change.
    writeOptionPageMembers(*this, members(), options);
}

} // namespace dravo::config
