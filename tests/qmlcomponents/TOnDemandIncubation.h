#pragma once

#include <QQmlIncubationController>

namespace dravo::testsupport {

// Finishes incubations only when the test says so, so that a frame before
// and a frame after an item exists can both be looked at.
class TOnDemandIncubation : public QQmlIncubationController {
public:
    void finishAll() { incubateFor(10000); }
};

} // namespace dravo::testsupport
