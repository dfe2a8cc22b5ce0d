/*
 * Keeps the result row for both depot-search subclasses, which inherit this constructor.
 */
#include "input/gameactioncontexts/TLocationDepotSearchGameActionContext.h"

namespace dravo::input {

TLocationDepotSearchGameActionContext::TLocationDepotSearchGameActionContext(std::int32_t index)
    : m_index(index)
{
}

} // namespace dravo::input
