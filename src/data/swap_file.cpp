/*
 * Keeps one byte grid per numbered slot in a single locked file, reading and writing at fixed
 * offsets through the lock's own descriptor. Each slot access goes through held_fd, which takes
 * the lock if the run does not hold it yet, so a lock failure comes back as an ordinary
 * FileResult. fill_swap_file has to run before slots are read, because locking alone may leave an
 * empty file, on which reads fail.
 */
#include "data/swap_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "frame/fatal.h"

namespace {

FileLock run_lock;

std::string system_error(const char* what, int err) {
  return std::string("Could not ") + what + " " + kSwapFileName + ": " + std::strerror(err);
}

FileResult failed(const char* what, int err) { return FileResult{false, system_error(what, err)}; }

// The locked file's descriptor, taking the lock first when the run has not.
int held_fd(FileResult& result) {
  std::string error;
  if (lock_swap_file(&error) != SwapLock::kLocked) {
    result = FileResult{false, error};
    return -1;
  }
  return run_lock.fd();
}

bool slot_in_range(int slot) { return slot >= kFirstSwapSlot && slot <= kLastSwapSlot; }

FileResult bad_slot(int slot) {
  return FileResult{false, std::string("There is no slot ") + std::to_string(slot) + " in " + kSwapFileName};
}

// Loops because pwrite may store fewer bytes than asked; a call interrupted by a signal is simply
// repeated. A write of zero bytes sets errno itself, so the caller's message has a cause to print.
bool write_at(int fd, const unsigned char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t done = ::pwrite(fd, data, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = EIO;
      return false;
    }
    data += done;
    size -= static_cast<std::size_t>(done);
    offset += done;
  }
  return true;
}

bool read_at(int fd, unsigned char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t done = ::pread(fd, data, size, offset);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = ENODATA;  // the file is shorter than its slots
      return false;
    }
    data += done;
    size -= static_cast<std::size_t>(done);
    offset += done;
  }
  return true;
}

}  // namespace

SwapLock lock_swap_file(std::string* error) {
  if (run_lock.locked()) return SwapLock::kLocked;
  // A failed attempt leaves run_lock unlocked, so a later call tries again.
  run_lock = FileLock(kSwapFileName, FileLock::Wait::kNo);
  if (run_lock.locked()) return SwapLock::kLocked;
  const bool busy = run_lock.held_elsewhere();
  if (error != nullptr) {
    *error = busy ? "A game is already running in this folder." : run_lock.error();
  }
  return busy ? SwapLock::kBusy : SwapLock::kFailed;
}

bool swap_file_locked() { return run_lock.locked(); }

void release_swap_file() { run_lock.release(); }

void remove_swap_file() {
  // Only the holder deletes: an unlocked run must not remove another game's file.
  if (!run_lock.locked()) return;
  ::unlink(kSwapFileName);
  // Released only after the unlink: the other way round, another run could lock the file in
  // between and have it deleted.
  run_lock.release();
}

FileResult fill_swap_file(const unsigned char* slots) {
  FileResult result;
  const int fd = held_fd(result);
  if (fd < 0) return result;
  std::vector<unsigned char> whole(kSwapFileSize, 0);
  // Copying starts one slot in, so bytes 0 to 10,200 (slot 0) stay zero and the 173,417 bytes of
  // slots 1 to 17 fill the rest.
  if (slots != nullptr) std::memcpy(whole.data() + kSwapSlotSize, slots, kStoredSlotsSize);
  if (!write_at(fd, whole.data(), whole.size(), 0)) return failed("write", errno);
  // Cuts off whatever a longer existing file held past 183,618 bytes.
  if (::ftruncate(fd, kSwapFileSize) != 0) return failed("write", errno);
  return result;
}

void create_swap_file() {
  if (!fill_swap_file(nullptr)) fatal_error("Could not open temp01.$$$");
}

FileResult read_swap_slot(int slot, SeenGrid& seen) {
  if (!slot_in_range(slot)) return bad_slot(slot);
  FileResult result;
  const int fd = held_fd(result);
  if (fd < 0) return result;
  // Slot 13, for example, starts at byte 132,613. A read that fails midway can leave `seen` partly
  // overwritten.
  if (!read_at(fd, &seen[0][0], kSwapSlotSize, off_t{slot} * kSwapSlotSize)) return failed("read", errno);
  return result;
}

FileResult write_swap_slot(int slot, const SeenGrid& seen) {
  if (!slot_in_range(slot)) return bad_slot(slot);
  FileResult result;
  const int fd = held_fd(result);
  if (fd < 0) return result;
  if (!write_at(fd, &seen[0][0], kSwapSlotSize, off_t{slot} * kSwapSlotSize)) return failed("write", errno);
  return result;
}

FileResult read_swap_slots(unsigned char* out) {
  FileResult result;
  const int fd = held_fd(result);
  if (fd < 0) return result;
  if (!read_at(fd, out, kStoredSlotsSize, kSwapSlotSize)) return failed("read", errno);
  return result;
}
