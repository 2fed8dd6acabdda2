#pragma once

#include <csignal>
#include <sys/resource.h>

namespace testsupport
{
// Lowers this process's file-size limit while it lives, so that writing a file
// past the limit fails as on a full disk, whatever the permissions of the
// user. The limit's signal is ignored, so the write fails with an error
// instead of ending the process; processes started meanwhile inherit both.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();

private:
    rlimit previous {};
    void (*previousHandler)(int) = nullptr;
};
} // namespace testsupport
