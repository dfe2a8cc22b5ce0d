/*
 * Moves the interface page's values between the client options and its fields, and supplies the
 * loot style list. The plain values sit in two tables, with the loot style handled by hand between
 * them, in the same order for reading and writing. The style passes one check whether it comes
 * from the options or from the combo box, so the stored one is always a valid entry.
 */
#include "config/optionspages/TInterfaceQMLOptionsPage.h"

#include "config/optionspages/OptionPageMembers.h"

namespace dravo::config {

// Holds the rows handled before the loot style; a plain value added to the page belongs in one of
// the two tables, not in both.
const TOptionPageMembers<TInterfaceQMLOptionsPage> &TInterfaceQMLOptionsPage::membersBefore()
{
    static const TOptionPageMembers<TInterfaceQMLOptionsPage> table {
        { EClientOption::mouseHighlightTarget, &TInterfaceQMLOptionsPage::m_highlightMouseTarget },
        { EClientOption::mouseSystemCursor, &TInterfaceQMLOptionsPage::m_systemCursor },
        { EClientOption::mouseAnimatedCursor, &TInterfaceQMLOptionsPage::m_animatedMouseCursor },
        { EClientOption::mouseBigCursor, &TInterfaceQMLOptionsPage::m_bigMouseCursor },
        { EClientOption::cooldownBarEnabled, &TInterfaceQMLOptionsPage::m_showCooldownBar },
        { EClientOption::linkCopyWarningEnabled, &TInterfaceQMLOptionsPage::m_showLinkCopyWarning },
    };
    return table;
}

const TOptionPageMembers<TInterfaceQMLOptionsPage> &TInterfaceQMLOptionsPage::membersAfter()
{
    static const TOptionPageMembers<TInterfaceQMLOptionsPage> table {
        { EClientOption::showExpireInInventory, &TInterfaceQMLOptionsPage::m_showExpireInInventory },
        { EClientOption::showExpireInContainers, &TInterfaceQMLOptionsPage::m_showExpireInContainers },
        { EClientOption::showExpireWhenUnused, &TInterfaceQMLOptionsPage::m_showExpireWhenUnused },
    };
    return table;
}

namespace {

// In the order of the styles: the combo box's entry is the style.
const char *const LootStyleTextIds[] { QT_TRID_NOOP("colorizelootstyle_none"),
    QT_TRID_NOOP("colorizelootstyle_normal"), QT_TRID_NOOP("colorizelootstyle_compact") };
// Has to match the number of text ids above, since it bounds the styles while the list is built
// from the ids.
constexpr int LootStyleCount = 3;

// A style the file should not hold shows, and is written back, as none.
int validLootStyle(int style)
{
    // Styles 0, 1 and 2 pass unchanged; 3 or -1 gives 0.
    return style >= 0 && style < LootStyleCount ? style : 0;
}

} // namespace

void TInterfaceQMLOptionsPage::readOptions(const TClientOptions &options)
{
    readOptionPageMembers(*this, membersBefore(), options);
    // Kept out of the tables because it needs the check; a table row would copy the number as it
    // stands.
    m_colorizeLootStyle = validLootStyle(options.getColorizeLootStyle());
    readOptionPageMembers(*this, membersAfter(), options);
    emit changed();
}

void TInterfaceQMLOptionsPage::writeOptions(TClientOptions &options) const
{
    writeOptionPageMembers(*this, membersBefore(), options);
    // Needs no second check: the field starts at 1 and both places that assign it go through
    // validLootStyle.
    options.setColorizeLootStyle(m_colorizeLootStyle);
    writeOptionPageMembers(*this, membersAfter(), options);
}

void TInterfaceQMLOptionsPage::setColorizeLootStyleIndex(int index)
{
    const int style = validLootStyle(index);
    // Compares after the check, so an index of -1 while the style is already 0 sends no signal.
    if (style == m_colorizeLootStyle)
        return;
    m_colorizeLootStyle = style;
    emit changed();
}

QStringList TInterfaceQMLOptionsPage::colorizeLootStyleListModel() const
{
    QStringList texts;
    for (const char *pTextId : LootStyleTextIds)
        texts.append(qtTrId(pTextId));
    // Translated on each call, so the list follows the language installed at that moment.
    return texts;
}

} // namespace dravo::config
