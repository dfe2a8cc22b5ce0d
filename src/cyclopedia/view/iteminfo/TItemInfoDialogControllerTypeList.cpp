// The item information tab's type list: the category and name filters, the
// classification box and the navigation context they make up.
#include "container/view/dialogs/TStashDialogController.h"
#include "cyclopedia/view/iteminfo/TItemInfoDialogController.h"

#include <algorithm>

namespace dravo::cyclopedia {

// Gathers the four button flags and the classification choice into one settings object. The
// classification comes from the members, not from the arguments, so a caller must bring
// m_EnableTierAndClassificationSelection and m_IndexOfSelectedClassification up to date before it
// calls this.
appearances::TAppearanceTypeFilterSettings TItemInfoDialogController::typeFilter(
    bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const
{
    appearances::TAppearanceTypeFilterSettings settings;
    settings.FilterByLevel = filterByLevel;
    settings.FilterByVocation = filterByVocation;
    settings.OnlyOneHandWeapons = onlyOneHandWeapons;
    settings.OnlyTwoHandWeapons = onlyTwoHandWeapons;
    settings.classification = appearances::classificationFilterFromIndex(
        m_EnableTierAndClassificationSelection, m_IndexOfSelectedClassification, m_Classifications);
    return settings;
}

// The index is assigned after the first two signals. Handlers connected directly can rebuild the
// box's texts first, and an index they write back meanwhile is overwritten by the one passed in.
// The signals go out even when nothing has changed.
void TItemInfoDialogController::setTierAndClassificationSelection(bool enable, int index)
{
    m_EnableTierAndClassificationSelection = enable;
    emit enableTierAndClassificationSelectionChanged();
    emit availableClassificationsChanged();
    m_IndexOfSelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

// Stores and announces the index without filtering the list again;
// onClassificationFilterWasSelected does both. The value is not checked against the available
// texts.
void TItemInfoDialogController::setIndexOfSelectedClassification(int index)
{
    m_IndexOfSelectedClassification = index;
    emit indexOfSelectedClassificationChanged();
}

// The texts depend on both the enable flag and m_Classifications, so
// availableClassificationsChanged has to follow a change of either.
QStringList TItemInfoDialogController::availableClassifications() const
{
    return appearances::classificationFilterTexts(m_EnableTierAndClassificationSelection, m_Classifications);
}

void TItemInfoDialogController::requestCategorySelect(int CategoryIdentifier, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    // With index 2 chosen, picking the same category again keeps 2, another classified category
    // starts at 0, and an unclassified one turns the box off with -1.
    if (m_TypeList.hasClassifiedObjectInCategory(CategoryIdentifier)) {
        // The same category again keeps the player's classification.
        setTierAndClassificationSelection(
            true, CategoryIdentifier == m_SelectedCategory ? m_IndexOfSelectedClassification : 0);
    } else {
        setTierAndClassificationSelection(false, -1);
    }
    // Stored only now because the comparison above needs the former category.
    m_SelectedCategory = CategoryIdentifier;
    m_NameFilter.clear();
    // typeFilter runs after the classification was settled above. The closing false is the place
    // of ShowLockerOnly, so a newly picked category lists types without that restriction.
    m_TypeList.setCategoryFilter(CategoryIdentifier,
        typeFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
}

// A search replaces the category, just as requestCategorySelect clears the name. A classification
// index of 0 or more survives the search; only -1, the turned-off box, is switched on at index 0.
void TItemInfoDialogController::requestNameSelect(const QString &NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons)
{
    m_NameFilter = NameFilter;
    m_SelectedCategory = appearances::TAppearanceTypeListModelSortFilterProxy::NoCategory;
    // A name search runs over every category, classified or not.
    if (m_IndexOfSelectedClassification < 0)
        setTierAndClassificationSelection(true, 0);
    m_TypeList.setNameFilter(NameFilter,
        typeFilter(FilterByLevel, FilterByVocation, OnlyOneHanWeapons, OnlyTwoHandWeapons), false);
}

void TItemInfoDialogController::onClassificationFilterWasSelected(int SelectedIndex,
    const QString &NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
    bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    // Must come before typeFilter, which reads the index from the member.
    setIndexOfSelectedClassification(SelectedIndex);
    const appearances::TAppearanceTypeFilterSettings filter =
        typeFilter(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons);
    // A search text takes precedence over the category, and both branches hand on ShowLockerOnly.
    if (!NameFilter.isEmpty())
        m_TypeList.setNameFilter(NameFilter, filter, ShowLockerOnly);
    else
        m_TypeList.setCategoryFilter(m_SelectedCategory, filter, ShowLockerOnly);
}

TCyclopediaDialogContext TItemInfoDialogController::captureContext() const
{
    // Read from the list itself, so the context records the filter the list holds. The
    // classification index is not part of it.
    const appearances::TAppearanceTypeFilterSettings &filter = m_TypeList.filterSettings();
    TItemInfoCyclopediaContext context;
    context.categoryIdentifier = m_TypeList.categoryFilter();
    context.nameFilter = m_TypeList.nameFilter();
    context.filterByLevel = filter.FilterByLevel;
    context.filterByVocation = filter.FilterByVocation;
    context.onlyOneHandWeapons = filter.OnlyOneHandWeapons;
    context.onlyTwoHandWeapons = filter.OnlyTwoHandWeapons;
    context.selectedObjectType = m_SelectedObjectType;
    return context;
}

void TItemInfoDialogController::restoreContext(const TCyclopediaDialogContext &CyclopediaContext)
{
    const auto &context = requireCyclopediaContext<TItemInfoCyclopediaContext>(CyclopediaContext);
    // The buttons go first, since requestCategorySelect and requestNameSelect are given their
    // states as arguments.
    emit filterOptionsUpdateRequest(context.filterByLevel, context.filterByVocation,
        context.onlyOneHandWeapons, context.onlyTwoHandWeapons);
    if (context.categoryIdentifier == appearances::TAppearanceTypeListModelSortFilterProxy::NoCategory) {
        if (!context.nameFilter.isEmpty()) {
            emit setNameFilterRequest(context.nameFilter);
        } else {
            // Neither category, name nor item was captured, so there is nothing more to restore.
            if (context.selectedObjectType == 0)
                return;
            // The list shows the one type, which the view then selects.
            if (m_TypeList.typeIdFilter != context.selectedObjectType) {
                // The former filter is dropped before the single type is set, and invalidate()
                // then makes the proxy evaluate its rows again.
                m_TypeList.resetFilter();
                m_TypeList.typeIdFilter = context.selectedObjectType;
                m_TypeList.invalidate();
            }
            requestItemSelect(context.selectedObjectType);
            emit itemListSelectionRequest(0);
        }
    } else {
        const auto found = std::find_if(m_Categories.begin(), m_Categories.end(), [&](const auto &pCategory) {
            return pCategory->categoryIdentifier() == context.categoryIdentifier;
        });
        // The position in m_Categories serves as the view's index: a match in the third entry
        // requests 2. A category that is not found sends no request, but the row search below
        // still runs.
        if (found != m_Categories.end())
            emit categoryListSelectionRequest(static_cast<int>(found - m_Categories.begin()));
    }
    if (context.selectedObjectType == 0)
        return;
    // Rows are counted in the filtered list. A type that the filter hides matches no row and
    // leaves the view's selection alone.
    for (int row = 0; row < m_TypeList.rowCount(); ++row) {
        if (appearances::typeIdAtRow(m_TypeList, row) == context.selectedObjectType) {
            emit itemListSelectionRequest(row);
            return;
        }
    }
}

} // namespace dravo::cyclopedia
