#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace dravo::config {

// A fixed two-way table between enumerated values and the names the sidebars
// file stores them under.
class TSidebarNameTable {
public:
    TSidebarNameTable(std::initializer_list<std::pair<std::int32_t, const char *>> entries);

    std::optional<QString> nameOf(std::int32_t value) const;
    // Names compare exactly, case included.
    std::optional<std::int32_t> valueOf(const QString &name) const;

private:
    std::vector<std::pair<std::int32_t, QString>> m_entries;
};

const TSidebarNameTable &widgetTypeNames();
const TSidebarNameTable &sidebarPanelTypeNames();

} // namespace dravo::config
