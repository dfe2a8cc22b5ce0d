#pragma once

#include "config/characterconfiguration/ICharacterConfigurationBase.h"
#include "input/gameactions/IGameAction.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <vector>

namespace shared {
class TFileSystemHelper;
class TPlayerFileWriter;
} // namespace shared

namespace dravo::shared {
class TDravoFileSystemHelper;
}

namespace dravo::config {

class TSidebarOptions;
class TActionBarOptions;
class TSettingsFilesHold;

// Loads the per-character parts of the session's character from its own
// directory under "characterdata" and writes them back once something changed.
// Every load starts from the parts' defaults, so that a character whose files
// are missing or incomplete never takes over settings of the character loaded
// before. Parts are written when another character is loaded and when the
// manager is destroyed with its session: their content is taken then, and
// written on the player files' writer (the program's, or one of the
// manager's own); a load reads the files once those writes have landed. A
// part that cannot be written is marked as changed again and reported, and a
// part file that could not be read is kept aside before it is replaced. While
// a settings backup is restored, the writes wait in the settings files' hold.
//
// The features register their parts when the session makes its storages; the
// manager knows them only as parts, so it stands below every feature.
class TCharacterConfigurationManager : public QObject {
    Q_OBJECT

public:
    explicit TCharacterConfigurationManager(std::shared_ptr<shared::TDravoFileSystemHelper> pFileSystemHelper,
        std::shared_ptr<TSettingsFilesHold> pSettingsFilesHold = nullptr,
        std::shared_ptr<::shared::TPlayerFileWriter> pWriter = nullptr);
    ~TCharacterConfigurationManager() override;

    // Parts are read and written in the order they were registered; one
    // registered after a character was loaded reads that character's file at
    // once. The game actions of a part with a publishGameAction signal are
    // passed on through the manager's own. Throws std::logic_error for an empty
    // part and for a second part of the same name, which would share its file.
    template<typename TPart>
    void registerPart(std::shared_ptr<TPart> pPart);
    // The registered part of that class; empty when there is none.
    template<typename TPart>
    std::shared_ptr<TPart> getPart() const;

    // Failures are reported to the player and the log once the writer has
    // tried, on this object's thread.
    virtual void saveConfiguration();
    // As saveConfiguration, but it waits for the files, and a failure to write
    // the character's folder or any part reaches the caller as
    // std::runtime_error naming them: a caller that goes on to use the files
    // must not take older ones for current.
    void writeConfiguration();
    // As writeConfiguration, without the wait: `told` gets the failures' text,
    // or an empty one, on this object's thread once the files have landed.
    void saveConfigurationAndTell(std::function<void(const QString &failures)> told);
    // Blocks until the saves asked for have landed and their failures have
    // been reported; with the program's writer, those of every player file.
    void waitUntilSaved();
    virtual void loadConfigurationForCharacter(std::uint32_t characterId);
    virtual bool isConfigurationLoaded() const;
    virtual std::shared_ptr<TSidebarOptions> getSidebarOptions() const;
    virtual std::shared_ptr<TActionBarOptions> getActionBarOptions() const;
    // Whether the part's file existed at the last load but could not be read,
    // so the part kept what it held instead of the character's settings.
    bool isPartFileUnreadable(const ICharacterConfigurationBase &part) const;

signals:
    void configurationLoadedForCharacter();
    void configurationChangedFromUserInput();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // The player's creature is known: what changed is written, and the
    // configuration of its character is loaded unless it is loaded already.
    virtual void onPlayerCreatureLoaded(std::uint32_t playerCreatureId);
    void onConfigurationChanged();

private:
    template<typename TPart, typename = void>
    struct TPublishesGameActions : std::false_type {
    };
    template<typename TPart>
    struct TPublishesGameActions<TPart, std::void_t<decltype(&TPart::publishGameAction)>> : std::true_type {
    };

    void checkNewPart(const ICharacterConfigurationBase *pPart) const;
    void addPart(std::shared_ptr<ICharacterConfigurationBase> pPart);
    QString partFilePath(const ICharacterConfigurationBase &part) const;
    void loadPart(ICharacterConfigurationBase &part, const QJsonObject &defaults);
    // The object of the part's file; nothing when the file is missing or cannot be read.
    std::optional<QJsonObject> readPart(const ICharacterConfigurationBase &part);
    // Takes every part as it is now and queues their files; the failures go
    // to the list when one is given, and to the player otherwise.
    void queueSave(const std::shared_ptr<QStringList> &pFailures);
    void onSaved(const QStringList &failures, const QStringList &stillUnreadable,
        const std::shared_ptr<QStringList> &pFailures);
    static void keepUnreadableFile(const ::shared::TFileSystemHelper &files, const QString &filePath);
    void reportError(const QString &text);

    std::shared_ptr<shared::TDravoFileSystemHelper> m_pFileSystemHelper;
    // Never empty: without a restore to wait for, one that is never held.
    std::shared_ptr<TSettingsFilesHold> m_pSettingsFilesHold;
    // Never empty either.
    std::shared_ptr<::shared::TPlayerFileWriter> m_pWriter;
    // The parts in the order they are read and written.
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> m_parts;
    // What each part held when it was registered, in the same order.
    std::vector<QJsonObject> m_defaultConfigurations;
    std::uint32_t m_characterId = 0;
    bool m_loaded = false;
    bool m_changed = false;
    // Part files that could not be read; each is kept aside before it is replaced.
    std::set<QString> m_unreadablePartFiles;
};

template<typename TPart>
void TCharacterConfigurationManager::registerPart(std::shared_ptr<TPart> pPart)
{
    static_assert(std::is_base_of_v<ICharacterConfigurationBase, TPart>,
        "a part of the character configuration implements ICharacterConfigurationBase");
    checkNewPart(pPart.get());
    if constexpr (TPublishesGameActions<TPart>::value) {
        connect(
            pPart.get(), &TPart::publishGameAction, this, &TCharacterConfigurationManager::publishGameAction);
    }
    addPart(std::move(pPart));
}

template<typename TPart>
std::shared_ptr<TPart> TCharacterConfigurationManager::getPart() const
{
    for (const auto &pPart : m_parts) {
        if (auto pFound = std::dynamic_pointer_cast<TPart>(pPart))
            return pFound;
    }
    return nullptr;
}

} // namespace dravo::config
