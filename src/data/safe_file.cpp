#include "data/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

std::string failure(const char* what, const std::string& path, int err) {
  return std::string("Could not ") + what + " " + path + ": " + std::strerror(err);
}

FileResult failed(const char* what, const std::string& path, int err) {
  return FileResult{false, failure(what, path, err)};
}

// The sentence for a name that is not a plain file of ours to write.
std::string not_plain(const std::string& path, mode_t mode) {
  if (S_ISLNK(mode)) return path + " is a link; the game reads and writes no file through a link";
  return path + " is not a plain file";
}

// What opening `path` failed with, said plainly when the name is a link.
std::string open_failure(const std::string& path, int err) {
  if (err == ELOOP) return not_plain(path, S_IFLNK);
  if (err == EISDIR || err == ENXIO) return not_plain(path, S_IFDIR);
  return failure("open", path, err);
}

std::string folder_of(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Writes all of `size` bytes, going on after short writes and interruptions.
bool write_all(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The mode a replacement keeps: the old file's, or 0660 for a new one.
mode_t mode_for(const struct stat& old, bool exists) { return exists ? old.st_mode & 07777 : 0660; }

// Flushes the folder so that the rename itself survives a power cut. Some
// file systems refuse to sync a folder; the file's own data is safe by then,
// so that is not an error.
void sync_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

FileResult fill_temporary(int fd, const std::string& path, std::span<const FilePiece> pieces) {
  for (const FilePiece& piece : pieces) {
    if (piece.size > 0 && !write_all(fd, piece.data, piece.size)) return failed("write", path, errno);
  }
  if (::fdatasync(fd) != 0) return failed("write", path, errno);
  return {};
}

}  // namespace

FileResult write_file_safely(const std::string& path, std::span<const FilePiece> pieces) {
  // A link or a folder under the name is refused, not replaced: whoever put
  // it there meant something by it, and what it names is never written.
  struct stat old {};
  const bool exists = ::lstat(path.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return FileResult{false, not_plain(path, old.st_mode)};
  std::string temporary = path + kTemporarySuffix;
  const int fd = ::mkstemp(temporary.data());  // a new file of its own (O_EXCL)
  if (fd < 0) return failed("write", path, errno);
  FileResult result = fill_temporary(fd, path, pieces);
  if (result && ::fchmod(fd, mode_for(old, exists)) != 0) result = failed("write", path, errno);
  if (::close(fd) != 0 && result) result = failed("write", path, errno);
  if (result && ::rename(temporary.c_str(), path.c_str()) != 0) result = failed("replace", path, errno);
  if (!result) {
    ::unlink(temporary.c_str());
    return result;
  }
  sync_folder(folder_of(path));
  return result;
}

void remove_unfinished_writes(const std::string& path) {
  const std::string folder = folder_of(path);
  const std::string prefix = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1) + ".tmp";
  const std::size_t length = prefix.size() + std::strlen(kTemporarySuffix) - std::strlen(".tmp");
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> unfinished;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() == length && name.compare(0, prefix.size(), prefix) == 0) unfinished.push_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : unfinished) {
    const std::string file = folder + "/" + name;
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(file.c_str());
  }
}

FileResult write_file_safely(const std::string& path, const void* data, std::size_t size) {
  const FilePiece piece{data, size};
  return write_file_safely(path, std::span<const FilePiece>(&piece, 1));
}

NewFile write_new_file(const std::string& path, const void* data, std::size_t size, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0660);
  if (fd < 0) {
    if (errno == EEXIST) return NewFile::kTaken;
    *error = failure("create", path, errno);
    return NewFile::kFailed;
  }
  bool written = size == 0 || write_all(fd, data, size);
  int err = errno;
  if (written && ::fdatasync(fd) != 0) {
    written = false;
    err = errno;
  }
  if (::close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (written) return NewFile::kWritten;
  ::unlink(path.c_str());  // a half-written file is worse than none
  *error = failure("write", path, err);
  return NewFile::kFailed;
}

ReadResult read_whole_file(const std::string& path, std::size_t max_size) {
  ReadResult result;
  // Never through a link, and never waiting on a pipe planted under the name.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    result.status = errno == ENOENT ? ReadStatus::kMissing : ReadStatus::kFailed;
    result.error = open_failure(path, errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = S_ISREG(info.st_mode) ? failure("read", path, errno) : not_plain(path, info.st_mode);
    ::close(fd);
    return result;
  }
  // The buffer starts at the file's own size, not at the limit, and grows
  // only for a file that grew since fstat (or reports no size, as /proc
  // does). One byte past the limit is read so that such a file is still
  // caught as too long.
  const std::size_t ceiling = max_size + 1;
  const std::size_t stated = static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0);
  std::vector<unsigned char> bytes(std::min(stated, max_size) + 1);
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (bytes.size() >= ceiling) break;
      bytes.resize(std::min(ceiling, bytes.size() * 2));
    }
    const ssize_t got = ::read(fd, bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      result.error = failure("read", path, errno);
      ::close(fd);
      return result;
    }
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (have > max_size) {
    result.status = ReadStatus::kTooLarge;
    result.error = "Could not read " + path + ": the file is longer than " +
                   std::to_string(max_size) + " bytes";
    return result;
  }
  bytes.resize(have);
  result.status = ReadStatus::kOk;
  result.bytes = std::move(bytes);
  return result;
}

namespace {

constexpr int kMostLinksFollowed = 8;

// The target of the link `path`, or "" when it is none.
std::string link_target(const std::string& path) {
  std::vector<char> buffer(4096);
  const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "";
  const std::string target(buffer.data(), static_cast<std::size_t>(length));
  if (target.front() == '/') return target;
  return folder_of(path) + "/" + target;
}

}  // namespace

std::string end_of_links(const std::string& path, std::string& error) {
  std::string name = path;
  for (int hop = 0; hop <= kMostLinksFollowed; ++hop) {
    struct stat info {};
    if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return name;
    const std::string next = link_target(name);
    if (next.empty()) break;
    name = next;
  }
  error = path + " is a link that leads too far";
  return "";
}

namespace {

constexpr int kLockAttempts = 8;

bool same_file(int fd, const std::string& path) {
  struct stat held {}, named {};
  if (::fstat(fd, &held) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Opens the file to lock without following a link: a new one is created
// exclusively, an existing one must be a plain file. -1 with `error` set
// when neither can be had.
int open_lock_file(const std::string& path, std::string& error) {
  constexpr int kFlags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    int fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0660);
    if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) continue;  // removed between the two opens
    if (fd < 0) {
      error = open_failure(path, errno);
      return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    error = ::fstat(fd, &info) == 0 ? not_plain(path, info.st_mode) : failure("open", path, errno);
    ::close(fd);
    return -1;
  }
  error = "Could not open " + path + ": it keeps being removed";
  return -1;
}

}  // namespace

FileLock::FileLock(const std::string& path, Wait wait) {
  const int how = LOCK_EX | (wait == Wait::kNo ? LOCK_NB : 0);
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = open_lock_file(path, error_);
    if (fd < 0) return;
    int status;
    do status = ::flock(fd, how); while (status != 0 && errno == EINTR);
    if (status != 0) {
      held_elsewhere_ = errno == EWOULDBLOCK;
      error_ = held_elsewhere_ ? path + " is locked by another game" : failure("lock", path, errno);
      ::close(fd);
      return;
    }
    if (same_file(fd, path)) {
      fd_ = fd;
      return;
    }
    ::close(fd);  // the path was replaced or removed while we waited: take the new file
  }
  error_ = "Could not lock " + path + ": it keeps being replaced";
}

FileLock::~FileLock() { release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      held_elsewhere_(other.held_elsewhere_),
      error_(std::move(other.error_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = std::exchange(other.fd_, -1);
    held_elsewhere_ = other.held_elsewhere_;
    error_ = std::move(other.error_);
  }
  return *this;
}

void FileLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}
