#pragma once

// Every file that uses the logging library includes it through here, so that
// all of them agree on its build switches: thread safe, no log file of its own
// before ours is configured, and no crash handling of its own (the crash
// handler writes the dumps).
#define ELPP_THREAD_SAFE
#define ELPP_NO_DEFAULT_LOG_FILE
#define ELPP_DISABLE_DEFAULT_CRASH_HANDLING
#define ELPP_NO_CHECK_MACROS
#define AUTO_INITIALIZE_EASYLOGGINGPP

#include <easylogging++.h>
