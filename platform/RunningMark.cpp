#include "platform/RunningMark.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

void RunningMark::hold()
{
#ifdef _WIN32
    // A named mutex in the global namespace, so that a game in another session counts too. The
    // handle is left open on purpose: the mark lasts as long as the process. Other programs
    // started from here do not inherit it.
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, TALVENKA_RUNNING_MARK);
    (void)mark;
#endif
}

}  // namespace platform
