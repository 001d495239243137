#pragma once

#include <unistd.h>

namespace modAPI {

// Owns an open file descriptor and closes it however the block that holds it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : handle(descriptor) {}
    ~FileDescriptor()
    {
        if (handle >= 0)
            ::close(handle);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int Handle() const { return handle; }
    // Gives the descriptor up to the caller, who closes it.
    int Release()
    {
        const int released = handle;
        handle = -1;
        return released;
    }

private:
    int handle;
};

} // namespace modAPI
