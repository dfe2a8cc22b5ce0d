#pragma once

#include "config/hotkeys/THotkeyActionSetting.h"

#include <QKeySequence>

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>
#include <cstdint>
#include <map>

namespace dravo::config {

struct THotkeyBinding {
    QKeySequence keySequence;
    THotkeyActionSetting setting;

    bool operator==(const THotkeyBinding &other) const
    {
        return keySequence == other.keySequence && setting == other.setting;
    }
};

struct TByTableOrder { };
struct TByKeySequence { };

// The bindings of one set in one chat mode: kept in the order they were added
// (the order they are written and reported in), with each key sequence bound
// at most once.
using THotkeyBindingTable = boost::multi_index_container<THotkeyBinding,
    boost::multi_index::indexed_by<boost::multi_index::sequenced<boost::multi_index::tag<TByTableOrder>>,
        boost::multi_index::ordered_unique<boost::multi_index::tag<TByKeySequence>,
            boost::multi_index::member<THotkeyBinding, QKeySequence, &THotkeyBinding::keySequence>>>>;

// 0 while the chat input is off, 1 while it is on.
using TChatMode = std::uint8_t;
constexpr TChatMode ChatModeOff = 0;
constexpr TChatMode ChatModeOn = 1;

using THotkeyBindingTables = std::map<TChatMode, THotkeyBindingTable>;

} // namespace dravo::config
