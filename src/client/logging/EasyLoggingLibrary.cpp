// The logging library ships as a source file; it is compiled once, here.
#include "client/logging/EasyLogging.h"

#include <easylogging++.cc>
