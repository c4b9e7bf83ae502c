/*
 * Makes real writes fail for as long as an object lives, by changing what the kernel allows and
 * leaving the code under test alone. FullDisk lowers the process's limit on file size.
 * ReadOnlyFolder replaces the descriptors already open in the folder, removes the owner's write
 * permission and drops root's power to ignore it. The destructors lift these restrictions again.
 */
#include "support/FailingDisk.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <map>

namespace fs = std::filesystem;

namespace support {
namespace {

/// Takes away or gives back root's right to write whatever the permissions say. For other users it changes nothing.
void setOverridingPermissions(bool allowed) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    // The current sets are read first, so that the permitted and inheritable ones are written back
    // unchanged. Pid 0 in the header means the calling thread.
    syscall(SYS_capget, &header, rights.data());
    // Only the effective set loses the capability. It stays in the permitted set, from which a
    // later call with true raises it again.
    rights[0].effective = rights[0].permitted & (allowed ? ~0u : ~CAP_TO_MASK(CAP_DAC_OVERRIDE));
    syscall(SYS_capset, &header, rights.data());
}

std::map<int, fs::path> findOpenFilesIn(const fs::path& folder) {
    std::map<int, fs::path> found;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        // A link that cannot be read gives an empty path, which matches no folder.
        std::error_code ignored;
        const fs::path file = fs::read_symlink(entry, ignored);
        // SQLite's "-shm" file is open for its locks, which a real read-only file system would still grant.
        if (file.parent_path() == folder && !file.string().ends_with("-shm"))
            found.emplace(std::stoi(entry.path().filename()), file);
    }
    return found;
}

} // namespace

FullDisk::FullDisk(rlim_t room) {
    // Writing past the limit raises SIGXFSZ, which would end the process by default. Once it is
    // ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. The hard one stays, so even an ordinary user may raise the soft
    // limit again.
    const rlimit lowered{room, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual);
}

ReadOnlyFolder::ReadOnlyFolder(const fs::path& folder) : root(fs::canonical(folder)) {
    for (const auto& [number, file] : findOpenFilesIn(root)) {
        openFiles.push_back({number, dup(number)});
        const int readOnly = open(file.c_str(), O_RDONLY);
        // The number stays the same, so code that holds it goes on using it, but its writes now
        // fail. The duplicate made above keeps the writable file open until the destructor puts it
        // back.
        dup2(readOnly, number);
        close(readOnly);
    }
    setWritable(fs::perm_options::remove);
    setOverridingPermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setOverridingPermissions(true);
    setWritable(fs::perm_options::add);
    for (const auto& [number, writableCopy] : openFiles) {
        dup2(writableCopy, number);
        close(writableCopy);
    }
}

void ReadOnlyFolder::setWritable(fs::perm_options change) const {
    // The folder's own permission governs making, renaming and removing entries; that of each
    // entry governs opening it for writing.
    fs::permissions(root, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry, fs::perms::owner_write, change);
}

} // namespace support
