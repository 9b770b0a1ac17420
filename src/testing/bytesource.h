#pragma once
// A source of a list's bytes for the readers' tests: it gives its chunks one after the other
// (a read never gets more than one chunk), then ends or fails like a disk that gives up.

#include "wordlists/filebytes.h"
#include "wordlists/ioerror.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace varlenc::testing {

// `failure`: 0 to end after the chunks, else the error number of the read that fails then.
inline TReadSome ChunkSource(std::vector<std::string> chunks, int failure = 0) {
    return [chunks = std::move(chunks), failure, chunk = std::size_t{0},
            offset = std::size_t{0}](char* buffer, std::size_t size) mutable -> std::size_t {
        while (chunk < chunks.size() && offset == chunks[chunk].size()) {
            ++chunk;
            offset = 0;
        }
        if (chunk == chunks.size()) {
            if (failure != 0) {
                throw EInOutError(failure, IoErrorMessage(failure));
            }
            return 0;
        }
        const std::size_t got = std::min(size, chunks[chunk].size() - offset);
        chunks[chunk].copy(buffer, got, offset);
        offset += got;
        return got;
    };
}

} // namespace varlenc::testing
