#include "host/storage/DataFolder.h"

#include "host/StartError.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr const char* OwnFolderName = "pivot-puzzle";
constexpr const char* SharedFolderName = "vantorel";
constexpr const char* LockFileName = "lock";

fs::path userDataHome() {
    // The XDG rules say that a relative path is to be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return dataHome;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    throw StartError("there is no home folder to keep the players in; name a folder with --data-dir");
}

StartError unwritable(const std::string& path, const std::string& reason) {
    return StartError("cannot write to the data folder " + path + ": " + reason);
}

} // namespace

DataFolder::DataFolder(const std::string& namedFolder) {
    const fs::path root = fs::absolute(namedFolder.empty() ? userDataHome() : fs::path(namedFolder));
    path = namedFolder.empty() ? root / OwnFolderName : root;
    sharedPath = root / SharedFolderName;
    create();
    lock();
}

DataFolder::~DataFolder() {
    ::close(lockFile);
}

void DataFolder::create() const {
    std::error_code error;
    // The children's names and the parent's address are no business of the machine's other users.
    if (fs::create_directories(path, error))
        fs::permissions(path, fs::perms::owner_all, error);
    if (error)
        throw unwritable(path, error.message());
    if (::access(path.c_str(), W_OK | X_OK) != 0)
        throw unwritable(path, std::strerror(errno));
}

void DataFolder::lock() {
    lockFile = ::open((fs::path(path) / LockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0)
        throw unwritable(path, std::strerror(errno));
    // The lock ends with the process, so a crash leaves none behind. A file system without locks lets the game run.
    if (::flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lockFile);
        throw StartError("the game is already running with the data folder " + path);
    }
}

} // namespace host
