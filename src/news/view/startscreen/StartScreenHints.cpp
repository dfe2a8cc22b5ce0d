/*
 * Reads hints from JSON, picks one for a given moment and prepares its text for display. Parsing
 * drops what cannot be shown, selection goes from emergency through dated to undated hints, and no
 * state is kept between calls.
 */
#include "news/view/startscreen/StartScreenHints.h"

#include "shared/style/StyleColours.h"
#include "shared/textformatting/RichText.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace dravo::news {

namespace {

// Links in the hint text are light grey on the dark start screen.
const QString HintStylePrefix =
    QStringLiteral("<style>a { color: %1; }</style>").arg(QColor(shared::style::SecondaryTextColor).name());

// A missing date leaves that side of the window open, and both limits are inclusive. The mere
// presence of the emergency key excludes a hint here, even when its value is false.
bool isShownAt(const ::shared::THint &hint, const QDateTime &now)
{
    return !hint.hasEmergencyKey && (!hint.displayAfter.isValid() || hint.displayAfter <= now) &&
        (!hint.displayUntil.isValid() || hint.displayUntil >= now);
}

} // namespace

QList<::shared::THint> parseHints(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qWarning().noquote() << "Could not parse hints file at offset" << error.offset << ":"
                             << error.errorString();
        return {};
    }
    QList<::shared::THint> hints;
    // A valid document whose root is not an array yields an empty array and thus no hints. An
    // element that is not an object becomes an empty one and is dropped for its lack of text.
    for (const QJsonValue &value : document.array()) {
        const QJsonObject object = value.toObject();
        ::shared::THint hint;
        hint.title = object.value(QLatin1String("title")).toString();
        hint.richText = object.value(QLatin1String("richText")).toString();
        // A missing or malformed date string gives an invalid QDateTime, which isShownAt treats as
        // no limit.
        hint.displayAfter =
            QDateTime::fromString(object.value(QLatin1String("displayAfter")).toString(), Qt::ISODate);
        hint.displayUntil =
            QDateTime::fromString(object.value(QLatin1String("displayUntil")).toString(), Qt::ISODate);
        hint.hasEmergencyKey = object.contains(QLatin1String("emergency"));
        hint.emergency = object.value(QLatin1String("emergency")).toBool(false);
        // Has to come before the style is prepended, since the text is never empty afterwards.
        if (hint.richText.isEmpty())
            continue;
        hint.richText.prepend(HintStylePrefix);
        hints.append(hint);
    }
    return hints;
}

std::optional<::shared::THint> selectHint(const QList<::shared::THint> &hints, const QDateTime &now)
{
    for (const ::shared::THint &hint : hints) {
        if (hint.hasEmergencyKey && hint.emergency)
            return hint;
    }
    QList<::shared::THint> candidates;
    for (const ::shared::THint &hint : hints) {
        if (isShownAt(hint, now))
            candidates.append(hint);
    }
    if (candidates.isEmpty())
        return std::nullopt;
    for (const ::shared::THint &hint : candidates) {
        if (hint.displayAfter.isValid() || hint.displayUntil.isValid())
            return hint;
    }
    // The list is not empty here, so the modulo has a valid divisor. With 3 candidates and a time
    // of 1000 ms, 1000 % 3 = 1 picks the second.
    const auto milliseconds = static_cast<quint64>(now.toMSecsSinceEpoch());
    return candidates.at(static_cast<int>(milliseconds % static_cast<quint64>(candidates.size())));
}

QString shownHintText(const QString &richText)
{
    // Added after the conversion, so the style is in the result whatever the conversion keeps of
    // the one parseHints put there.
    return HintStylePrefix + dravo::shared::richTextOfHtml(richText).html();
}

} // namespace dravo::news
