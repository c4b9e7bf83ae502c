/*
 * Builds the archive in memory with libarchive, entry by entry in the given order.
 */
#include "support/Zip.h"

#include <archive.h>
#include <archive_entry.h>

namespace support {

std::string zipOf(const std::vector<ZipEntry>& entries) {
    // The buffer does not grow, so the whole archive has to fit in 1 MiB.
    std::string bytes(1 << 20, '\0');
    std::size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    archive_write_open_memory(writer, bytes.data(), bytes.size(), &used);
    for (const auto& [path, contents, isLink] : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, path.c_str());
        archive_entry_set_filetype(entry, isLink ? AE_IFLNK : AE_IFREG);
        if (isLink)
            archive_entry_set_symlink(entry, contents.c_str());
        archive_write_header(writer, entry);
        // A link's target already went out with its header, so it has no data.
        if (!isLink)
            archive_write_data(writer, contents.data(), contents.size());
        archive_entry_free(entry);
    }
    // Freeing also closes the archive, which writes its closing directory, so the used size is
    // final only after this.
    archive_write_free(writer);
    return bytes.substr(0, used);
}

} // namespace support
