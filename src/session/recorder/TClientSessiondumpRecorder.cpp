#include "session/recorder/TClientSessiondumpRecorder.h"

#include "game/IGameSession.h"
#include "game/metainfo/TGameSessionMetaInfo.h"
#include "proto/GameserverMessage.pb.h"

#include <QtEndian>

#include <string>

namespace dravo::game {

namespace {

void appendLength(QByteArray &target, std::size_t length)
{
    char bytes[4];
    qToLittleEndian(static_cast<quint32>(length), bytes);
    target.append(bytes, 4);
}

void appendText(QByteArray &target, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    appendLength(target, static_cast<std::size_t>(utf8.size()));
    target.append(utf8);
}

} // namespace

TClientSessiondumpRecorder::TClientSessiondumpRecorder(
    const std::shared_ptr<IGameSession> &pGameSession, int maximumSize)
    : m_pGameSession(pGameSession)
    , m_MaximumSize(maximumSize)
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::beginRecording(const TGameSessionMetaInfo &metaInfo)
{
    m_Header = QByteArrayLiteral("DRAVO-SESSIONDUMP 1\n");
    const auto *pLive = dynamic_cast<const TGameserverGameSessionMetaInfo *>(&metaInfo);
    appendText(m_Header, pLive ? pLive->getLoginData().characterName : QString());
    appendText(m_Header, pLive ? pLive->getLoginData().worldName : QString());
    appendText(m_Header, pLive ? pLive->getLoginData().assetsHash : QString());
    m_Recording = m_Header;
}

void TClientSessiondumpRecorder::handleAnyMessage(
    std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage)
{
    if (!pMessage)
        return;
    const std::string bytes = pMessage->SerializeAsString();
    const qint64 entrySize = 4 + static_cast<qint64>(bytes.size());
    if (m_Recording.size() + entrySize > m_MaximumSize)
        m_Recording = m_Header;
    if (m_Recording.size() + entrySize > m_MaximumSize)
        return;
    appendLength(m_Recording, bytes.size());
    m_Recording.append(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace dravo::game
