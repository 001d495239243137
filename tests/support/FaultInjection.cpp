// Preloaded (LD_PRELOAD) into a child that saves a file, to make the disk fail on demand:
// fdatasync always fails with EIO, and with KORVEL_FAIL_WRITE set so does every write to a
// regular file. Writes to pipes and terminals still go through, so the child can report.
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

int fdatasync(int)
{
    errno = EIO;
    return -1;
}

ssize_t write(int descriptor, const void *buffer, size_t count)
{
    struct stat status {};
    if (std::getenv("KORVEL_FAIL_WRITE") && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return ::syscall(SYS_write, descriptor, buffer, count);
}

} // extern "C"
