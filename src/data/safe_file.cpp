#include "data/safe_file.h"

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
mode_t mode_for(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  return 0660;
}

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
  std::string temporary = path + ".tmpXXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return failed("write", path, errno);
  FileResult result = fill_temporary(fd, path, pieces);
  if (result && ::fchmod(fd, mode_for(path)) != 0) result = failed("write", path, errno);
  if (::close(fd) != 0 && result) result = failed("write", path, errno);
  if (result && ::rename(temporary.c_str(), path.c_str()) != 0) result = failed("replace", path, errno);
  if (!result) {
    ::unlink(temporary.c_str());
    return result;
  }
  sync_folder(folder_of(path));
  return result;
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
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.status = errno == ENOENT ? ReadStatus::kMissing : ReadStatus::kFailed;
    result.error = failure("open", path, errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = failure("read", path, S_ISREG(info.st_mode) ? errno : EINVAL);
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

constexpr int kLockAttempts = 8;

bool same_file(int fd, const std::string& path) {
  struct stat held {}, named {};
  if (::fstat(fd, &held) != 0 || ::stat(path.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

FileLock::FileLock(const std::string& path, Wait wait) {
  const int how = LOCK_EX | (wait == Wait::kNo ? LOCK_NB : 0);
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
    if (fd < 0) {
      error_ = failure("open", path, errno);
      return;
    }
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
