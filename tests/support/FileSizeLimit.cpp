/*
 * The signal is ignored before the limit is lowered and restored after the limit is put back, so
 * it cannot end the process in between.
 */
#include "FileSizeLimit.h"

namespace testsupport
{
FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &previous);
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = previous;
    // Only the soft limit changes: an unprivileged process could not raise a lowered hard limit
    // again.
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
}
} // namespace testsupport
