#pragma once

#include <QObject>
#include <QString>

namespace dravo::qmlcomponents {

// Number, time and text formatting for QML ("TextHelper").
class TTextHelperQmlService : public QObject {
    Q_OBJECT

public:
    explicit TTextHelperQmlService(QObject *pParent = nullptr);

    Q_INVOKABLE QString formatNumberWithThousandSeparators(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qlonglong Number, bool WithPlusForPositiveValues = false) const;
    Q_INVOKABLE QString formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const;
    Q_INVOKABLE QString formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const;
    Q_INVOKABLE QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
        int Seconds) const;
    Q_INVOKABLE QString formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString formatSecondsToMinutesTimeString(qlonglong Seconds) const;
    Q_INVOKABLE QString capitalizeEachWordInString(const QString &Text) const;
    // Colour markups {#rrggbb|text} become coloured rich text; everything else
    // is escaped, so server text cannot bring its own markup.
    Q_INVOKABLE QString replaceColorCodingsWithHtmlTags(const QString &TextWithColorCodings) const;
    // Local time, without a zone name.
    Q_INVOKABLE QString formatDateTime(int Timestamp, bool WithSeconds = false) const;
    // Game-world time with "CET" or "CEST".
    Q_INVOKABLE QString formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds = false) const;
    // Texts an eliding QML text chooses from, longest first.
    Q_INVOKABLE QString createQmlMultiString(const QString &LongString, const QString &ShortString) const;
};

} // namespace dravo::qmlcomponents
