/*
 * Turns one fuzzer input into a verdict on a reader of web replies or cache files. The first byte
 * picks the kind and the remaining bytes become the body, which readOfKind passes to the function
 * for that kind. Bodies either go through an uploader's reply handling, with its signals counted
 * by lambdas, or are written to a cache file and read back through the client's own file helper. A
 * result says whether the body was accepted, and carries a text when an expectation about the
 * outcome was broken. The readers that need files or a time share one environment, built on first
 * use and kept for later inputs.
 */
#include "WebReplyReading.h"

#include "ManualClock.h"
#include "ScratchInstallation.h"
#include "authentication/login/TAuthenticationJsonDocumentHelper.h"
#include "authentication/login/TLoginRequestUploader.h"
#include "authentication/view/accountcreation/AccountCreationService.h"
#include "game/boostedcreature/TBoostedCreatureRequestUploader.h"
#include "game/liveinformation/TLiveInformationRequestUploader.h"
#include "news/cache/NewsDataJson.h"
#include "news/events/TEventsUploader.h"
#include "news/storage/TNewsData.h"
#include "news/view/startscreen/StartScreenHints.h"
#include "tutorial/hints/TSessiondumpHints.h"

#include <QJsonObject>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

// Named, so that the files of a unity build keep their helpers apart.
namespace webreplyreading {
namespace {

using namespace dravo;
using ::shared::TJsonDocumentUploaderBase;
using TFiles = dravo::shared::TDravoFileSystemHelper;

// The clock stands on a fixed day, so that a cache is fresh or outdated by
// what it says alone.
struct TEnvironment {
    // The default member initialisers below run before this body, so pClock already points to a
    // clock when its time is set to noon UTC.
    TEnvironment() { pClock->now = QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch(); }

    std::shared_ptr<TFiles> pFiles = TScratchInstallation::instance().pFiles;
    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
};

TEnvironment &environment()
{
    // Built on the first call and reused by every later input, so a reader must write its own
    // cache file before it reads one.
    static TEnvironment instance;
    return instance;
}

// An uploader that counts what it would post instead of posting it.
template<typename TUploader>
class TOffline : public TUploader {
public:
    using TUploader::TUploader;
    // Both arguments are dropped: only the fact that a request would have gone out matters to
    // readNumbers.
    void upload(const QUrl &, const QJsonDocument &) override { ++m_Uploads; }
    int m_Uploads = 0;
};

// Judges the body as every uploader's reply is judged; the document when it
// counts as a successful answer.
struct TJudgedReply {
    // A count rather than a flag, so that a reply that ends twice can be told from one that ends
    // once, and 0 shows that it never ended.
    int finished = 0;
    bool successful = false;
    QJsonDocument document;
};

TJudgedReply judge(TJsonDocumentUploaderBase &uploader, const QByteArray &body)
{
    TJudgedReply judged;
    // The lambda holds a reference to the local result, which is why the connection is taken down
    // again before the function returns. If the signal comes more than once, the last verdict and
    // document stay.
    const QMetaObject::Connection connection = QObject::connect(&uploader,
        &TJsonDocumentUploaderBase::finished, [&judged](bool successful, const QJsonDocument &document) {
            ++judged.finished;
            judged.successful = successful;
            judged.document = document;
        });
    // The qualified name calls the base class's version without virtual dispatch, so it is the
    // entry point whatever uploader is passed. The result is read straight after, so only signals
    // emitted during this call are counted.
    uploader.TJsonDocumentUploaderBase::onFinished(QNetworkReply::NoError, QString(), body);
    QObject::disconnect(connection);
    return judged;
}

// A reply read further by a reader of its own once the common path took it.
TSelectedReadingResult readSuccessfulReply(
    const QByteArray &body, const std::function<TSelectedReadingResult(const QJsonDocument &)> &read)
{
    TJsonDocumentUploaderBase uploader(nullptr);
    const TJudgedReply judged = judge(uploader, body);
    // Checked before the verdict is looked at: with 0 or 2 endings the success flag and document
    // say nothing reliable, so the reader is not run.
    if (judged.finished != 1)
        return selectedResult(false, QStringLiteral("the reply ended %1 times").arg(judged.finished));
    // An unsuccessful reply is an ordinary refusal without a text, and the document never reaches
    // the reader.
    return judged.successful ? read(judged.document) : selectedResult(false);
}

TSelectedReadingResult readReply(const QByteArray &body)
{
    return readSuccessfulReply(body, [](const QJsonDocument &) { return selectedResult(true); });
}

// Every reply ends the attempt in exactly one way the login dialog shows.
TSelectedReadingResult readLogin(const QByteArray &body)
{
    authentication::TLoginRequestUploader uploader(nullptr, QUrl(QStringLiteral("https://127.0.0.1/login")),
        std::make_shared<authentication::TAuthenticationJsonDocumentHelper>(), environment().pClock, nullptr);
    int outcomes = 0;
    bool successful = false;
    const auto count = [&outcomes] { ++outcomes; };
    using U = authentication::TLoginRequestUploader;
    // Success both counts as an outcome and sets the flag. The signals connected below only count,
    // so a reply that merely confirms an e-mail code request is one valid outcome but not a
    // successful login.
    QObject::connect(&uploader, &U::loginSuccessful, [&] {
        ++outcomes;
        successful = true;
    });
    QObject::connect(&uploader, &U::loginFailed, count);
    QObject::connect(&uploader, &U::loginFailedDueToMissingTwoFactorToken, count);
    QObject::connect(&uploader, &U::loginFailedDueToMissingEMailLoginCode, count);
    QObject::connect(&uploader, &U::loginFailedDueToInvalidServerResponse, count);
    QObject::connect(&uploader, &U::tooManyEmailCodeRequests, count);
    QObject::connect(&uploader, &U::alreadyRequestedEMailCodeRecently, count);
    QObject::connect(&uploader, &U::emailCodeRequestSuccessful, count);
    uploader.TJsonDocumentUploaderBase::onFinished(QNetworkReply::NoError, QString(), body);
    // A reply that raised both a success and a failure gives 2, and one that raised nothing gives
    // 0; either is reported.
    if (outcomes != 1)
        return selectedResult(successful, QStringLiteral("the login ended %1 times").arg(outcomes));
    return selectedResult(successful);
}

TSelectedReadingResult readAccountCreation(const QByteArray &body)
{
    const QJsonObject reply = authentication::accountServiceReplyObject(body);
    // The integers and the error message are read for the sake of running those readers on every
    // value; their results do not affect the verdict.
    for (const QJsonValue &value : reply)
        authentication::readAccountServiceInteger(value);
    authentication::replyErrorMessage(reply);
    // An empty object is not accepted even when it holds no error, since it answers nothing.
    return selectedResult(authentication::replyHasNoError(reply) && !reply.isEmpty());
}

// The hint shown is one of the hints read, and has a text.
TSelectedReadingResult readStartScreenHints(const QByteArray &body)
{
    const QList<::shared::THint> hints = news::parseHints(body);
    // Selection uses the fixed clock, so the same body gives the same time to choose by on every
    // run.
    const std::optional<::shared::THint> shown =
        news::selectHint(hints, environment().pClock->getCurrentDateTime());
    if (shown && shown->richText.isEmpty())
        return selectedResult(true, QStringLiteral("a hint without text is shown"));
    // The optional holds a hint of its own, so it is matched by text and title rather than by
    // address; two hints alike in both count as the same.
    if (shown && std::none_of(hints.begin(), hints.end(), [&](const ::shared::THint &hint) {
            return hint.richText == shown->richText && hint.title == shown->title;
        }))
        return selectedResult(true, QStringLiteral("the hint shown is none of the hints read"));
    // Accepted as soon as one hint was read, even if none of them is shown at the fixed time.
    return selectedResult(!hints.isEmpty());
}

// The numbers are announced once for every reply and for every request a
// fresh cache answers, else posted for once; no number is negative.
template<typename TUploader, typename TSignal>
TSelectedReadingResult readNumbers(const QByteArray &body, bool fromCache, TSignal announced,
    QString (TFiles::*cachePath)() const,
    const std::function<std::vector<std::int32_t>(const TUploader &)> &numbers)
{
    TEnvironment &env = environment();
    TOffline<TUploader> uploader(nullptr, env.pFiles, env.pClock, QUrl(QStringLiteral("https://127.0.0.1/")));
    int announcements = 0;
    QObject::connect(&uploader, announced, [&announcements] { ++announcements; });
    if (fromCache) {
        // The file has to be in place before the update is requested, so that the request meets
        // this input's bytes.
        TScratchInstallation::writeFile(((*env.pFiles).*cachePath)(), body);
        uploader.requestUpdate();
    } else {
        uploader.TJsonDocumentUploaderBase::onFinished(QNetworkReply::NoError, QString(), body);
    }
    const bool served = announcements == 1 && uploader.m_Uploads == 0;
    // One announcement with no request, or no announcement with one request, adds up to 1 and
    // passes. Doing neither gives 0 and doing both gives 2, and each is reported with its two
    // counts.
    if (announcements + uploader.m_Uploads != 1)
        return selectedResult(served,
            QStringLiteral("%1 announcements and %2 requests").arg(announcements).arg(uploader.m_Uploads));
    // The numbers are also checked when a request was counted instead of an announcement, so what
    // the uploader holds by then must not be negative either.
    for (const std::int32_t number : numbers(uploader)) {
        if (number < 0)
            return selectedResult(served, QStringLiteral("a negative number %1").arg(number));
    }
    return selectedResult(served);
}

TSelectedReadingResult readBoostedCreature(const QByteArray &body, bool fromCache)
{
    using U = game::TBoostedCreatureRequestUploader;
    // Only the uploader type is named; the signal's type is deduced from the member pointer, which
    // lets both number readers share one template.
    return readNumbers<U>(body, fromCache, &U::boostedCreatureReceived, &TFiles::getBoostedCreatureFilePath,
        [](const U &uploader) {
            return std::vector<std::int32_t> { uploader.getBoostedCreatureRaceId(),
                uploader.getBoostedBossRaceId() };
        });
}

TSelectedReadingResult readOnlineNumbers(const QByteArray &body, bool fromCache)
{
    using U = game::TLiveInformationRequestUploader;
    return readNumbers<U>(body, fromCache, &U::newLiveInformationReceived, &TFiles::getOnlineNumbersFilePath,
        [](const U &uploader) {
            return std::vector<std::int32_t> { uploader.getPlayersOnline(), uploader.getTwitchStreams(),
                uploader.getTwitchViewers(), uploader.getGamingYoutubeStreams(),
                uploader.getGamingYoutubeViewers() };
        });
}

// A document that is no hints document is refused with std::invalid_argument;
// the hints read stay in time order, as the replay takes them.
TSelectedReadingResult readTutorialHints(const QJsonDocument &document)
{
    // Optional because construction may throw: the object is made inside the try block and still
    // outlives it for the order check.
    std::optional<tutorial::TSessiondumpHints> hints;
    try {
        hints.emplace(document);
    } catch (const std::invalid_argument &) {
        return selectedResult(false);
    }
    const auto list = hints->getHints();
    // Starting at 1 leaves empty and single-entry lists without a comparison and keeps index - 1
    // from wrapping. Equal times pass: 100, 100, 250 is in order, while 100, 250, 200 fails at
    // index 2.
    for (std::size_t index = 1; index < list.size(); ++index) {
        if (list[index - 1]->getTimestamp() > list[index]->getTimestamp())
            return selectedResult(true, QStringLiteral("hints out of time order"));
    }
    return selectedResult(true);
}

// What is read can be cached, and the cache reads back the same.
TSelectedReadingResult readNewsDocument(const QJsonDocument &document)
{
    QJsonDocument cached;
    try {
        // Parsing and writing share the try block, so an std::invalid_argument from either is
        // reported as a broken expectation, not as a refused document.
        cached = news::newsDataToJson(*news::parseNewsData(document));
    } catch (const std::invalid_argument &error) {
        return selectedResult(
            true, QStringLiteral("news read that cannot be cached: %1").arg(QString::fromUtf8(error.what())));
    }
    // Compared with the first cached form and not with the reply, so whatever the first reading
    // leaves out does not count as a difference. This second pass stands outside the try block, so
    // an exception from it escapes.
    if (news::newsDataToJson(*news::parseNewsData(cached)) != cached)
        return selectedResult(true, QStringLiteral("the news cache reads back otherwise"));
    return selectedResult(true);
}

TSelectedReadingResult readEventDocument(const QJsonDocument &document)
{
    const news::EventList events = news::parseEventList(document);
    return selectedResult(!events.empty());
}

// A reply the common path took, or the content of its cache file as the
// client reads it back, read by the document's reader.
TSelectedReadingResult readReplyOrCache(const QByteArray &body, bool fromCache,
    QString (TFiles::*cachePath)() const, QJsonDocument (TFiles::*readCache)() const,
    TSelectedReadingResult (*read)(const QJsonDocument &))
{
    // Only a reply goes through the common judgement. Cache content skips it, and the reader gets
    // whatever document the file helper returns, even for a body that is no JSON.
    if (!fromCache)
        return readSuccessfulReply(body, read);
    const TFiles &files = *environment().pFiles;
    TScratchInstallation::writeFile((files.*cachePath)(), body);
    return read((files.*readCache)());
}

TSelectedReadingResult readOfKind(EWebReplyKind kind, const QByteArray &body)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added without a case. Kinds that differ only in their source share a case, and
    // the comparison yields the fromCache flag.
    switch (kind) {
    case EWebReplyKind::Reply:
        return readReply(body);
    case EWebReplyKind::Login:
        return readLogin(body);
    case EWebReplyKind::AccountCreation:
        return readAccountCreation(body);
    case EWebReplyKind::StartScreenHints:
        return readStartScreenHints(body);
    case EWebReplyKind::BoostedCreature:
    case EWebReplyKind::BoostedCreatureCache:
        return readBoostedCreature(body, kind == EWebReplyKind::BoostedCreatureCache);
    case EWebReplyKind::OnlineNumbers:
    case EWebReplyKind::OnlineNumbersCache:
        return readOnlineNumbers(body, kind == EWebReplyKind::OnlineNumbersCache);
    case EWebReplyKind::TutorialHints:
        return readSuccessfulReply(body, readTutorialHints);
    case EWebReplyKind::News:
    case EWebReplyKind::NewsCache:
        return readReplyOrCache(body, kind == EWebReplyKind::NewsCache, &TFiles::getCompendiumFilePath,
            &TFiles::readCompendiumJson, readNewsDocument);
    case EWebReplyKind::Events:
    case EWebReplyKind::EventsCache:
        return readReplyOrCache(body, kind == EWebReplyKind::EventsCache, &TFiles::getEventScheduleFilePath,
            &TFiles::readEventScheduleJson, readEventDocument);
    }
    return {};
}

} // namespace
} // namespace webreplyreading

TSelectedReadingResult readWebReply(const QByteArray &input)
{
    using namespace webreplyreading;
    // Without a first byte there is no kind to select, so an empty input gets a default result.
    if (input.isEmpty())
        return {};
    const auto kind = selectedKind<EWebReplyKind>(input, WebReplyKindCount);
    // Dropping the selector leaves the body; an input of a single byte therefore tests its reader
    // with an empty body.
    return readOfKind(kind, input.mid(1));
}
