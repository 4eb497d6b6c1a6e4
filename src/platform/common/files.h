// The buffering of the numbered text files, shared with the tests that read across its boundary.
#pragma once

#include <cstddef>

// Bytes taken from the file by one read: a line, or its CR LF, may straddle two of them.
constexpr size_t k_file_read_chunk = 256 * 1024;
