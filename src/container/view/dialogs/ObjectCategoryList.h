#pragma once

#include <memory>
#include <vector>

namespace dravo::container {

class TQmlObjectCategory;

// The object categories a category selection offers, in display order: the
// market's categories in their own order, gold and unsorted placed by their
// translated names, and no coin category. Made anew on each call, so that the
// names follow the translation installed at the time.
std::vector<std::unique_ptr<TQmlObjectCategory>> makeSortedObjectCategoryList();

} // namespace dravo::container
