// The audio library stands behind a module of the client's own, which the
// program loads as its sound is first asked for: a program that links the
// sound classes, as the client and this test program do, does not load it
// with itself.
#include "sound/backend/SoundBackend.h"

#include "SoundsWriter.h"
#include "sound/backend/ISoundBackend.h"
#include "sound/engine/SoundEngineProbe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>

#include <cstring>
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The libraries the program itself names to the dynamic loader.
std::vector<std::string> librariesTheProgramNeeds()
{
    std::vector<std::string> needed;
    dl_iterate_phdr(
        [](dl_phdr_info *pInfo, std::size_t, void *pNeeded) {
            // The program is the first object, the one without a name.
            for (int index = 0; index < pInfo->dlpi_phnum; ++index) {
                const ElfW(Phdr) &header = pInfo->dlpi_phdr[index];
                if (header.p_type != PT_DYNAMIC)
                    continue;
                const auto *pDynamic = reinterpret_cast<const ElfW(Dyn) *>(pInfo->dlpi_addr + header.p_vaddr);
                const char *pStrings = nullptr;
                for (const ElfW(Dyn) *pEntry = pDynamic; pEntry->d_tag != DT_NULL; ++pEntry) {
                    if (pEntry->d_tag == DT_STRTAB)
                        pStrings = reinterpret_cast<const char *>(pEntry->d_un.d_ptr);
                }
                for (const ElfW(Dyn) *pEntry = pDynamic; pStrings != nullptr && pEntry->d_tag != DT_NULL;
                     ++pEntry) {
                    if (pEntry->d_tag == DT_NEEDED)
                        static_cast<std::vector<std::string> *>(pNeeded)->emplace_back(
                            pStrings + pEntry->d_un.d_val);
                }
            }
            return 1;
        },
        &needed);
    return needed;
}

// Whether an object whose path holds the name is loaded.
bool isLibraryLoaded(const char *pName)
{
    struct TSearch {
        const char *pName;
        bool found;
    } search { pName, false };
    dl_iterate_phdr(
        [](dl_phdr_info *pInfo, std::size_t, void *pSearch) {
            auto &searched = *static_cast<TSearch *>(pSearch);
            searched.found = searched.found || std::strstr(pInfo->dlpi_name, searched.pName) != nullptr;
            return 0;
        },
        &search);
    return search.found;
}

TEST(SoundBackendTest, TheProgramNeedsNoAudioLibraryAndTheFirstSoundLoadsIt)
{
    const std::vector<std::string> needed = librariesTheProgramNeeds();
    ASSERT_FALSE(needed.empty());
    for (const std::string &library : needed) {
        for (const char *audio : { "sfml", "openal", "vorbis", "FLAC", "ogg" })
            EXPECT_EQ(library.find(audio), std::string::npos) << library;
    }

    const std::optional<dravo::sound::TRawSoundSamples> samples =
        dravo::sound::soundBackend().decode(dravo::assetgenerator::makeToneWav(440.0, 100, 22050, 1));
    ASSERT_TRUE(samples.has_value());
    EXPECT_EQ(samples->samples.size(), 2205u);
    EXPECT_TRUE(isLibraryLoaded("sfml-audio")) << "the module brought the audio library";
}

// In a program of its own, as the client starts: no other test has loaded
// the audio library there before.
TEST(SoundBackendTest, WithoutADeviceTheProbeLoadsOpenAlAlone)
{
    if (qEnvironmentVariableIsSet("DRAVO_SOUND_PROBE_WITHOUT_DEVICE")) {
        EXPECT_FALSE(isLibraryLoaded("openal"));
        EXPECT_FALSE(dravo::sound::probeSoundEngine());
        EXPECT_TRUE(isLibraryLoaded("openal"));
        EXPECT_FALSE(isLibraryLoaded("sfml-audio"));
        EXPECT_FALSE(isLibraryLoaded("vorbis"));
        return;
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DRAVO_SOUND_PROBE_WITHOUT_DEVICE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("ALSOFT_DRIVERS"), QStringLiteral("no-such-driver"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=SoundBackendTest.WithoutADeviceTheProbeLoadsOpenAlAlone") });
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

} // namespace
