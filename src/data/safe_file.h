// Files that are never left half-written, and locks that keep two games (or
// two endings of games) from writing the same file at once.
//
// A whole file is written to a temporary file in the same folder, flushed to
// disk and then renamed over the old one, so a reader sees either the old
// file or the new one, never a mixture; when anything fails on the way (a
// full disk, a read-only folder) the old file is kept and the error says why.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// One run of bytes of a file being written.
struct FilePiece {
  const void* data;
  std::size_t size;
};

// The outcome of a file operation: ok, or a sentence saying what went wrong
// ("Could not write ab.sav: No space left on device").
struct FileResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

// The name of a file being written is `path` followed by this suffix (its
// last six characters made unique) until it is complete and renamed.
inline constexpr char kTemporarySuffix[] = ".tmpXXXXXX";

// Removes the unfinished files a killed writer of `path` left beside it
// (plain files named `path` with the temporary suffix). Only a caller that
// holds the lock every writer of `path` takes may call it.
void remove_unfinished_writes(const std::string& path);

// Writes the pieces one after another as the whole new content of `path`
// (mode 0660 for a new file; an existing file's mode is kept). A `path` that
// is a symbolic link or not a plain file is refused and left as it is.
FileResult write_file_safely(const std::string& path, std::span<const FilePiece> pieces);
FileResult write_file_safely(const std::string& path, const void* data, std::size_t size);

// Writes a file that must be new: it is created only when nothing of that
// name exists (a link is never followed, a dangling one included), so
// nothing is ever overwritten. kTaken when the name is in use; kFailed with
// `error` set ("Could not write ...") when anything else went wrong, and
// then no part of the file is left.
enum class NewFile { kWritten, kTaken, kFailed };
NewFile write_new_file(const std::string& path, const void* data, std::size_t size, std::string* error);

enum class ReadStatus {
  kOk,
  kMissing,   // no such file
  kTooLarge,  // longer than the limit: nothing was read
  kFailed,    // any other error (permissions, an I/O error, not a regular file)
};

struct ReadResult {
  ReadStatus status = ReadStatus::kFailed;
  std::vector<unsigned char> bytes;  // the whole file when status is kOk
  std::string error;
};

// Reads the whole of `path`, refusing a file longer than `max_size` bytes, a
// symbolic link and anything that is not a plain file.
ReadResult read_whole_file(const std::string& path, std::size_t max_size);

// Where a chain of symbolic links starting at `path` ends: `path` itself
// when it is no link, else the name the last link points to (a relative
// target is taken from the link's own folder), whether that exists or not.
// Empty, with `error` set, for a chain longer than a few links.
std::string end_of_links(const std::string& path, std::string& error);

// An exclusive advisory lock (flock) on a file, held for the life of the
// object. The file is opened read-write without following a link, created
// empty (0660, exclusively) when missing, and never truncated; a link or
// anything but a plain file under the name is refused. Because a file renamed over or deleted keeps its old
// lock, the lock checks after taking it that the path still names the file
// it locked, and tries again when it does not.
class FileLock {
 public:
  enum class Wait { kNo, kYes };

  FileLock() = default;
  FileLock(const std::string& path, Wait wait);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool locked() const { return fd_ >= 0; }
  // True when the lock was refused only because someone else holds it.
  bool held_elsewhere() const { return held_elsewhere_; }
  const std::string& error() const { return error_; }
  // The locked file's descriptor (read-write), or -1.
  int fd() const { return fd_; }
  // Gives the lock up and closes the file.
  void release();

 private:
  int fd_ = -1;
  bool held_elsewhere_ = false;
  std::string error_;
};
