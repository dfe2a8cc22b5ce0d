#pragma once

#include "shared/crashhandler/TMinidumpDescriptor.h"

#include <csignal>
#include <vector>

namespace shared {

// Catches the fatal signals of the process (on an alternate stack, so that a
// stack overflow is caught too), writes a dump file and hands it to a
// callback. The dump is plain text: the signal, the faulting address, the
// crashing thread's return addresses with their symbols and the memory map
// needed to place them. Everything on the crash path is async-signal-safe.
class TExceptionHandler {
public:
    // Runs in the signal handler, after the dump was written (or failed to be).
    // Returning false passes the crash on to the handlers installed before.
    using MinidumpCallback = bool (*)(const TMinidumpDescriptor &descriptor, void *context, bool succeeded);

    TExceptionHandler(
        const TMinidumpDescriptor &descriptor, MinidumpCallback callback, void *context, bool installHandler);
    ~TExceptionHandler();

    TExceptionHandler(const TExceptionHandler &) = delete;
    TExceptionHandler &operator=(const TExceptionHandler &) = delete;

    const TMinidumpDescriptor &minidumpDescriptor() const { return m_descriptor; }

private:
    static void onSignal(int signalNumber, siginfo_t *info, void *context);
    bool handleSignal(int signalNumber, const siginfo_t *info);
    bool writeMinidump(int signalNumber, const siginfo_t *info) const;
    void installHandlers();
    void restorePreviousActions();
    void restorePreviousHandlers();

    TMinidumpDescriptor m_descriptor;
    MinidumpCallback m_callback;
    void *m_pContext;
    bool m_bInstalled = false;
    std::vector<char> m_alternateStack;
    stack_t m_previousStack {};
    std::vector<struct sigaction> m_previousActions;
};

} // namespace shared
