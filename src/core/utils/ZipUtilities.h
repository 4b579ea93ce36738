// Reading and extracting zip archives.
//
// Extraction never writes outside its target folder: an entry whose name is
// absolute or has a ".." component, an entry that is a symbolic link, and a
// target path that runs through an existing link all fail the extraction,
// as does any entry that cannot be read or written whole.
//
// No entry larger than 64 MiB is read or extracted (refused with a log line);
// the sizes an archive declares are checked against what it really holds.
#pragma once

#include <string>

namespace qvUtils {

class ZipUtilities {
public:
    // A new buffer (delete[]) with the bytes of fileName (matched
    // case-sensitively) and *size set to their count; null, with *size 0, when
    // the archive or the entry cannot be read.
    static unsigned char* getFileDataFromZip(const char* zipPath, const char* fileName, unsigned long* size);
    // Writes the entry's bytes to path (created or truncated); false when the
    // entry cannot be read or the file cannot be written.
    static bool unzipFileToPath(const char* zipPath, const char* fileName, const char* path);
    // Extracts every entry in archive order under the folder path ("__MACOSX/"
    // entries are skipped; folders are created as needed). False when the
    // archive cannot be opened or any entry could not be extracted safely;
    // entries extracted before the failing one stay.
    static bool unzipAllFilesToPath(const char* zipPath, const char* path);
};

} // namespace qvUtils
