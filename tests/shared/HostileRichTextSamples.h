#pragma once

#include <QString>

#include <ostream>
#include <vector>

// Markup a hostile server or news service sends, which the text view takes
// seconds or minutes to lay out as it stands: tables about double its work
// with each level, and deep or long markup is slow however it nests. For the
// filter's tests and the benchmark of its layout.
namespace hostilerichtext {

struct TSample {
    const char *form;
    QString (*markup)();
    // Whether the text at the markup's heart, "heart", is still shown once
    // filtered; one beyond the length the filter reads or keeps is not.
    bool heartKept;
};

const std::vector<TSample> &samples();

inline void PrintTo(const TSample &sample, std::ostream *pOut)
{
    *pOut << sample.form;
}

} // namespace hostilerichtext
