#pragma once

#include "support/TableTranslator.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace dravo::imbuing::test {

// The English texts of the imbuing ids the tests read, installed while an
// instance lives; every other id reads as itself.
class TImbuingTestTranslation : public dravo::test::TInstalledTableTranslator {
public:
    TImbuingTestTranslation()
        : TInstalledTableTranslator({
              { "imbuing_confirm_imbuing_text", "Imbue with %1 at %2% for %3 gold?" },
              { "imbuing_confirm_clearing_text", "Clear for %1 gold: %2?" },
              { "imbuing_resource_count", "%1/%2" },
              { "imbuing_premium_mark", " (premium)" },
              { "imbuing_nothing_available", "Nothing to imbue." },
              { "time_minutes_short", "%1min" },
              { "time_hours_and_minutes_short", "%1h %2min" },
              { "time_days_hours_and_minutes_short", "%1d %2h %3min" },
          })
    {
    }
};

} // namespace dravo::imbuing::test
