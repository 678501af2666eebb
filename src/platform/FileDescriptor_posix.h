/*
 * Gives a descriptor one owner at a time: a move empties the source, so it is closed once.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace yoriyori {

// An open descriptor, closed when it goes; -1 holds none.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // Without this test, a self-move would close the descriptor and keep its stale number.
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.release();
        }
        return *this;
    }
    ~FileDescriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // The caller must close what it gets.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace yoriyori
