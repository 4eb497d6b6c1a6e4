// Numbered text files: buffered reading by lines (ended by CR LF, LF or a lone CR) and writing of CR LF
// lines.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/common/files.h"
#include "platform/platform.h"

namespace {
constexpr int k_file_numbers = 8;
constexpr size_t k_write_chunk = 64 * 1024;
// A line longer than this is cut: no file the game writes comes close, and a damaged one must not
// take all memory.
constexpr size_t k_max_line = 1024 * 1024;

enum class FileMode { closed, reading, writing };

struct OpenFile {
    FileMode mode = FileMode::closed;
    int fd = -1;
    std::unique_ptr<char[]> buffer;  // reading: the chunk last read
    size_t pos = 0, len = 0;
    bool ended = false;              // reading: the end of the file (or an error) has been met
    std::string pending;             // writing: bytes not yet written
    bool failed = false;             // writing: a write has failed
};

std::array<OpenFile, k_file_numbers> g_files;

OpenFile* slot(int file) {
    if (file < 0 || file >= k_file_numbers) return nullptr;
    return &g_files[static_cast<size_t>(file)];
}

bool write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void flush_pending(OpenFile& f) {
    if (!f.failed && !f.pending.empty() && !write_all(f.fd, f.pending.data(), f.pending.size())) f.failed = true;
    f.pending.clear();
}

// Refills the read buffer; false at the end of the file or on a read error.
bool refill(OpenFile& f) {
    if (f.ended) return false;
    for (;;) {
        const ssize_t n = ::read(f.fd, f.buffer.get(), k_file_read_chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            f.ended = true;
            f.pos = f.len = 0;
            return false;
        }
        f.pos = 0;
        f.len = static_cast<size_t>(n);
        return true;
    }
}

// Closes whatever the number holds; false when pending writes or the close failed.
bool close_slot(OpenFile& f) {
    if (f.mode == FileMode::closed) return false;
    bool ok = true;
    if (f.mode == FileMode::writing) {
        flush_pending(f);
        ok = !f.failed;
        // A save is renamed over the last good one after this close: its bytes must be on disk first.
        if (ok && ::fsync(f.fd) != 0 && errno != EINVAL && errno != EROFS) ok = false;
    }
    if (::close(f.fd) != 0) ok = false;
    f = OpenFile{};
    return ok;
}
}  // namespace

bool file_create(int file, const std::string& path) {
    OpenFile* f = slot(file);
    if (!f) return false;
    if (f->mode != FileMode::closed) close_slot(*f);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    f->mode = FileMode::writing;
    f->fd = fd;
    f->pending.reserve(k_write_chunk + 1024);
    return true;
}

bool file_open_read(int file, const std::string& path) {
    OpenFile* f = slot(file);
    if (!f) return false;
    if (f->mode != FileMode::closed) close_slot(*f);
    // Non-blocking open so that a pipe given as a path cannot hang; only regular files are read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    f->mode = FileMode::reading;
    f->fd = fd;
    f->buffer = std::make_unique<char[]>(k_file_read_chunk);
    return true;
}

std::string file_read_line(int file) {
    std::string line;
    OpenFile* f = slot(file);
    if (!f || f->mode != FileMode::reading) return line;
    for (;;) {
        if (f->pos == f->len && !refill(*f)) break;
        const char* start = f->buffer.get() + f->pos;
        const char* stop = start + (f->len - f->pos);
        const char* end = start;
        while (end != stop && *end != '\n' && *end != '\r') ++end;
        const size_t take = static_cast<size_t>(end - start);
        line.append(start, std::min(take, k_max_line - line.size()));
        f->pos += take;
        if (end == stop) continue;
        ++f->pos;
        // CR LF is one line end, also when the LF is the first byte of the next chunk.
        if (*end == '\r' && (f->pos < f->len || refill(*f)) && f->buffer[f->pos] == '\n') ++f->pos;
        break;
    }
    return line;
}

bool file_at_end(int file) {
    OpenFile* f = slot(file);
    if (!f || f->mode != FileMode::reading) return true;
    return f->pos == f->len && !refill(*f);
}

bool file_write_line(int file, const std::string& line) {
    OpenFile* f = slot(file);
    if (!f || f->mode != FileMode::writing || f->failed) return false;
    f->pending.append(line);
    f->pending.append("\r\n");
    if (f->pending.size() >= k_write_chunk) flush_pending(*f);
    return !f->failed;
}

bool file_close(int file) {
    OpenFile* f = slot(file);
    return f && close_slot(*f);
}

bool file_rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

bool file_remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }
