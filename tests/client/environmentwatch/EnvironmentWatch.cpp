// Loaded into the real client program with LD_PRELOAD by the start-up test.
// It stands in for the C library's functions that change the environment and
// writes a line to the standard error when one is called while another
// thread of the process runs:
//   ENVIRONMENT CHANGED WITH OTHER THREADS: setenv QSG_RENDER_LOOP beside <names>
// then lets the C library make the change. getenv reads the environment
// without a lock, and a new variable moves the array it walks and frees the
// old one, so any thread that reads a variable then (OpenSSL, the audio
// library and Qt read many) can read freed memory.
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// The names of the process's threads but the calling one, blank-separated;
// empty when it runs alone.
std::string otherThreadNames()
{
    std::string names;
    DIR *pTasks = opendir("/proc/self/task");
    if (pTasks == nullptr)
        return names;
    const std::string self = std::to_string(gettid());
    while (const dirent *pTask = readdir(pTasks)) {
        if (pTask->d_name[0] == '.' || self == pTask->d_name)
            continue;
        char name[64] = "?";
        const std::string path = std::string("/proc/self/task/") + pTask->d_name + "/comm";
        const int file = open(path.c_str(), O_RDONLY);
        if (file >= 0) {
            const ssize_t length = read(file, name, sizeof(name) - 1);
            name[length > 0 ? length : 0] = '\0';
            name[std::strcspn(name, "\n")] = '\0';
            close(file);
        }
        names += names.empty() ? "" : " ";
        names += name;
    }
    closedir(pTasks);
    return names;
}

void reportIfOtherThreadsRun(const char *pFunction, const char *pName)
{
    const std::string others = otherThreadNames();
    if (others.empty())
        return;
    const std::string line = std::string("ENVIRONMENT CHANGED WITH OTHER THREADS: ") + pFunction + " " +
        (pName != nullptr ? pName : "") + " beside " + others + "\n";
    // Straight to the descriptor: no buffer of stdio's to mix with the program's.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
}

template<typename TFunction>
TFunction *nextDefinition(const char *pSymbol)
{
    return reinterpret_cast<TFunction *>(dlsym(RTLD_NEXT, pSymbol));
}

} // namespace

extern "C" {

int setenv(const char *pName, const char *pValue, int overwrite) noexcept
{
    reportIfOtherThreadsRun("setenv", pName);
    static auto *const pNext = nextDefinition<int(const char *, const char *, int)>("setenv");
    return pNext(pName, pValue, overwrite);
}

int unsetenv(const char *pName) noexcept
{
    reportIfOtherThreadsRun("unsetenv", pName);
    static auto *const pNext = nextDefinition<int(const char *)>("unsetenv");
    return pNext(pName);
}

int putenv(char *pNameAndValue) noexcept
{
    reportIfOtherThreadsRun("putenv", pNameAndValue);
    static auto *const pNext = nextDefinition<int(char *)>("putenv");
    return pNext(pNameAndValue);
}

int clearenv() noexcept
{
    reportIfOtherThreadsRun("clearenv", nullptr);
    static auto *const pNext = nextDefinition<int()>("clearenv");
    return pNext();
}

} // extern "C"
