// Preloaded (LD_PRELOAD) into a child that saves a file, to make the disk fail on demand:
// with KORVEL_FAIL_SYNC set fdatasync fails with EIO, with KORVEL_FAIL_WRITE so does every
// write to a regular file, and with KORVEL_KILL_AT_RENAME the process is killed (SIGKILL)
// when it renames a file; with KORVEL_KILL_IN_LINKED_WRITE it is killed halfway through a
// write to a file with several hard links. With KORVEL_COUNT_SYNC each fsync and fdatasync is told on
// standard error as a line "sync". Writes to pipes and terminals still go through, so the
// child can report.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool FailsWrite(int descriptor)
{
    struct stat status {};
    return std::getenv("KORVEL_FAIL_WRITE") && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// Writes half of what a write to a hard-linked file asks for and kills the process.
void KillInLinkedWrite(int descriptor, const void *buffer, size_t count, off_t offset)
{
    struct stat status {};
    if (!std::getenv("KORVEL_KILL_IN_LINKED_WRITE") || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_nlink < 2)
        return;
    ::syscall(SYS_pwrite64, descriptor, buffer, count / 2, offset);
    ::kill(::getpid(), SIGKILL);
}

void CountSync()
{
    if (std::getenv("KORVEL_COUNT_SYNC"))
        ::syscall(SYS_write, STDERR_FILENO, "sync\n", 5);
}

} // namespace

extern "C" {

int fdatasync(int descriptor)
{
    CountSync();
    if (std::getenv("KORVEL_FAIL_SYNC")) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
}

int fsync(int descriptor)
{
    CountSync();
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

ssize_t write(int descriptor, const void *buffer, size_t count)
{
    if (FailsWrite(descriptor)) {
        errno = EIO;
        return -1;
    }
    return ::syscall(SYS_write, descriptor, buffer, count);
}

ssize_t pwrite(int descriptor, const void *buffer, size_t count, off_t offset)
{
    KillInLinkedWrite(descriptor, buffer, count, offset);
    if (FailsWrite(descriptor)) {
        errno = EIO;
        return -1;
    }
    return ::syscall(SYS_pwrite64, descriptor, buffer, count, offset);
}

int rename(const char *from, const char *to)
{
    if (std::getenv("KORVEL_KILL_AT_RENAME"))
        ::kill(::getpid(), SIGKILL);
    return static_cast<int>(::syscall(SYS_rename, from, to));
}

} // extern "C"
