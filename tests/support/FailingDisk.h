#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <vector>

namespace support {

/// While this lives, every write of the process fails once its file is so many bytes long.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 4);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
};

/// While this lives, the folder is as on a file system that has turned read-only, even for root: nothing in it can be
/// made, renamed or removed, and the files that are open already refuse writes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    struct OpenFile {
        int number;
        int writableCopy;
    };

    void setWritable(std::filesystem::perm_options change) const;

    std::filesystem::path root;
    std::vector<OpenFile> openFiles;
};

} // namespace support
