#include "container/view/ObjectSlotMenu.h"

namespace dravo::container {

const std::vector<int> &objectSlotContextMenuLayout()
{
    static const std::vector<int> layout { 9, 11, 243, 3, 4, 28, 1, 145, 17, 1, 247, 256, 257, 1, 268, 266, 1,
        154 };
    return layout;
}

} // namespace dravo::container
