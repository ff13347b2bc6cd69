/*
 * Ignores SIGXFSZ where the system defines it; elsewhere does nothing.
 */
#include "platform/ProcessSignals.h"

#include <csignal>

namespace platform {

void ProcessSignals::failWritesPastFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace platform
