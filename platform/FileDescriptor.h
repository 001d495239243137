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

private:
    int handle;
};

} // namespace modAPI
