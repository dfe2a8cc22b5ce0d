#pragma once

#include "config/clientoptions/EClientOption.h"
#include "config/clientoptions/TClientOptions.h"

#include <variant>
#include <vector>

namespace dravo::config {

// One value of a page and the option it is read from and written to. Pages
// keep floats as doubles, as QML works with them.
template<typename Page>
struct TOptionPageMember {
    EClientOption option;
    std::variant<bool Page::*, int Page::*, double Page::*> member;
};

template<typename Page>
using TOptionPageMembers = std::vector<TOptionPageMember<Page>>;

// Reads the values in the table's order, each through the getter of its type.
template<typename Page>
void readOptionPageMembers(Page &page, const TOptionPageMembers<Page> &members, const TClientOptions &options)
{
    for (const TOptionPageMember<Page> &entry : members) {
        if (const auto *pBool = std::get_if<bool Page::*>(&entry.member))
            page.*(*pBool) = options.getBoolOption(entry.option);
        else if (const auto *pInt = std::get_if<int Page::*>(&entry.member))
            page.*(*pInt) = options.getIntOption(entry.option);
        else
            page.*std::get<double Page::*>(entry.member) = options.getFloatOption(entry.option);
    }
}

template<typename Page>
void writeOptionPageMembers(
    const Page &page, const TOptionPageMembers<Page> &members, TClientOptions &options)
{
    for (const TOptionPageMember<Page> &entry : members) {
        if (const auto *pBool = std::get_if<bool Page::*>(&entry.member))
            options.setBoolOption(entry.option, page.*(*pBool));
        else if (const auto *pInt = std::get_if<int Page::*>(&entry.member))
            options.setIntOption(entry.option, page.*(*pInt));
        else
            options.setFloatOption(
                entry.option, static_cast<float>(page.*std::get<double Page::*>(entry.member)));
    }
}

} // namespace dravo::config
