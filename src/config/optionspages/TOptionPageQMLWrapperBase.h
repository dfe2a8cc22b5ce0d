#pragma once

#include <QObject>

namespace dravo::config {

class TClientOptions;
// One value of a page and its option; see OptionPageMembers.h.
template<typename Page>
struct TOptionPageMember;

// A page of the options: a working copy of the values it shows, filled from
// the options and written back only when asked, so that editing a page
// changes nothing until the player applies.
class TOptionPageQMLWrapperBase : public QObject {
    Q_OBJECT

public:
    ~TOptionPageQMLWrapperBase() override = default;

    // Reads every value of the page and announces the page changed once.
    virtual void readOptions(const TClientOptions &options) = 0;
    virtual void writeOptions(TClientOptions &options) const = 0;
};

} // namespace dravo::config
