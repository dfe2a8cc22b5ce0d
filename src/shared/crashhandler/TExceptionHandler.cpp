#include "shared/crashhandler/TExceptionHandler.h"

#include "shared/crashhandler/SignalSafeWriting.h"

#include <atomic>
#include <execinfo.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace shared {

namespace {

constexpr int fatalSignals[] = { SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTRAP };
constexpr int maximumFrames = 128;
constexpr std::size_t minimumAlternateStackSize = 64 * 1024;

std::atomic<TExceptionHandler *> s_pInstalledHandler { nullptr };
// A second crash while a dump is being written goes straight to the default action.
std::atomic_flag s_handlingCrash = ATOMIC_FLAG_INIT;

void setDefaultActions()
{
    for (const int signalNumber : fatalSignals)
        ::signal(signalNumber, SIG_DFL);
}

// A fault re-raises itself when the handler returns; a sent signal (abort,
// kill) has to be sent again to reach the restored action.
void resendIfNotAFault(int signalNumber, const siginfo_t *info)
{
    if (info->si_code <= 0 || signalNumber == SIGABRT) {
        if (::syscall(SYS_tgkill, ::getpid(), ::syscall(SYS_gettid), signalNumber) < 0)
            ::_exit(1);
    }
}

} // namespace

TExceptionHandler::TExceptionHandler(
    const TMinidumpDescriptor &descriptor, MinidumpCallback callback, void *context, bool installHandler)
    : m_descriptor(descriptor)
    , m_callback(callback)
    , m_pContext(context)
{
    // The first call loads the unwinder, which allocates; never let that happen in a crash.
    void *frames[1];
    ::backtrace(frames, 1);
    if (installHandler)
        installHandlers();
}

TExceptionHandler::~TExceptionHandler()
{
    if (m_bInstalled)
        restorePreviousHandlers();
}

void TExceptionHandler::installHandlers()
{
    // A handler installed earlier is replaced; only one writes dumps.
    if (TExceptionHandler *previous = s_pInstalledHandler.load(); previous && previous != this)
        previous->restorePreviousHandlers();

    const long configuredSize = ::sysconf(_SC_SIGSTKSZ);
    m_alternateStack.resize(std::max<std::size_t>(
        minimumAlternateStackSize, configuredSize > 0 ? static_cast<std::size_t>(configuredSize) : 0));
    stack_t stack {};
    stack.ss_sp = m_alternateStack.data();
    stack.ss_size = m_alternateStack.size();
    ::sigaltstack(&stack, &m_previousStack);

    struct sigaction action { };
    action.sa_sigaction = &TExceptionHandler::onSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : fatalSignals)
        sigaddset(&action.sa_mask, signalNumber);

    m_previousActions.resize(std::size(fatalSignals));
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i)
        ::sigaction(fatalSignals[i], &action, &m_previousActions[i]);
    m_bInstalled = true;
    s_pInstalledHandler.store(this);
}

void TExceptionHandler::restorePreviousActions()
{
    for (std::size_t i = 0; i < m_previousActions.size(); ++i)
        ::sigaction(fatalSignals[i], &m_previousActions[i], nullptr);
}

void TExceptionHandler::restorePreviousHandlers()
{
    restorePreviousActions();
    ::sigaltstack(&m_previousStack, nullptr);
    m_bInstalled = false;
    TExceptionHandler *self = this;
    s_pInstalledHandler.compare_exchange_strong(self, nullptr);
}

void TExceptionHandler::onSignal(int signalNumber, siginfo_t *info, void *)
{
    TExceptionHandler *handler = s_pInstalledHandler.load();
    if (handler == nullptr || s_handlingCrash.test_and_set()) {
        setDefaultActions();
        resendIfNotAFault(signalNumber, info);
        return;
    }
    // The alternate stack stays: the handler is running on it.
    if (handler->handleSignal(signalNumber, info))
        setDefaultActions();
    else
        handler->restorePreviousActions();
    resendIfNotAFault(signalNumber, info);
}

bool TExceptionHandler::handleSignal(int signalNumber, const siginfo_t *info)
{
    const bool written = writeMinidump(signalNumber, info);
    if (m_callback == nullptr)
        return written;
    return m_callback(m_descriptor, m_pContext, written);
}

bool TExceptionHandler::writeMinidump(int signalNumber, const siginfo_t *info) const
{
    using namespace signalsafe;
    const int fd = createFile(m_descriptor.path());
    if (fd < 0)
        return false;
    void *frames[maximumFrames];
    const int frameCount = ::backtrace(frames, maximumFrames);
    bool ok = writeText(fd, "Dravo crash dump 1\nsignal ") &&
        writeDecimal(fd, static_cast<unsigned>(signalNumber)) && writeText(fd, "\ncode ") &&
        writeDecimal(fd, static_cast<std::uint32_t>(info->si_code)) && writeText(fd, "\naddress ") &&
        writeHexadecimal(fd, reinterpret_cast<std::uintptr_t>(info->si_addr)) && writeText(fd, "\nthread ") &&
        writeDecimal(fd, static_cast<std::uint64_t>(::syscall(SYS_gettid))) &&
        writeText(fd, "\n\nbacktrace\n");
    if (ok)
        ::backtrace_symbols_fd(frames, frameCount, fd);
    // The memory map places the return addresses in their libraries.
    ok = ok && writeText(fd, "\nmaps\n") && copyFile(fd, "/proc/self/maps");
    closeFile(fd);
    return ok;
}

} // namespace shared
