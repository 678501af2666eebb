#pragma once

#include <functional>
#include <string>

namespace yoriyori::test {

// Runs body in a forked child and gives its exit code (or -1 when the child could not
// be set up or died; 101 when body threw). The child stops at the first failed step;
// body's own result is its exit code.

// Just in a child, so that what body does to the process (its signals) ends with it.
int inChild(const std::function<int()>& body);

// As an unprivileged user, so that permissions count even when the tests run as root.
int asUnprivilegedUser(const std::function<int()>& body);

// In a mount namespace of its own, where it may mount a small or read-only tmpfs
// without touching the machine's mounts.
int inOwnMountNamespace(const std::function<int()>& body);
// Why this process could not have such a namespace with a tmpfs in it (a build chroot, a
// container); empty when it can.
std::string whyNoOwnMountNamespace();

// Where unnamed files (O_TMPFILE) are refused, as on a file system without them.
int withoutUnnamedFiles(const std::function<int()>& body);

// Mounts a tmpfs of the given size on folder (inside inOwnMountNamespace).
bool mountTmpfs(const std::string& folder, const std::string& size);
bool remountReadOnly(const std::string& folder);

} // namespace yoriyori::test
