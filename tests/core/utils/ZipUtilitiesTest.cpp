/*
 * Checks reading and extracting zip archives, including archives that try to write outside the
 * target folder, hold damaged data or exceed the size limit. The archives are built byte by byte
 * here, because the tests need names, link entries and declared sizes that an ordinary zip tool
 * would not write. A fixture gives each test a temporary root with the target folder inside, so a
 * file that escapes the target still lands where the test can look for it. The size test also
 * reads the log, so it switches logging on and restores the earlier setting.
 */
#include "core/utils/ZipUtilities.h"

#include "core/log/qvLog.h"
#include <android/log_sink.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using qvUtils::ZipUtilities;

namespace {

struct Entry {
    std::string name;
    std::string data;
    // A link entry carries its destination path as its data; the flag changes just the file mode
    // in the central directory.
    bool symlink = false;
    // Deflated instead of stored; the size the headers declare, when not
    // the data's own.
    bool deflated = false;
    // -1 means the real size, which leaves 0 free as a declared value. The signed 64-bit type also
    // has room for 0xFFFFFFFF.
    std::int64_t declaredSize = -1;
};

std::string rawDeflate(const std::string& data) {
    // Negative window bits ask zlib for a raw deflate stream without its own header and trailer,
    // which is the form a zip entry holds. The buffer gets the worst-case size from deflateBound,
    // so a single Z_FINISH call can complete the stream.
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    // The buffer was sized for the worst case, so it is cut to the bytes really written.
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : data) {
        crc ^= byte;
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch. Empty data never enters the loops and yields
        // 0.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Zip fields are little-endian, so the low byte goes first: 0x0014 is written as 14 00.
void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A zip of stored (uncompressed) entries, so the test can name them freely.
std::string makeZip(const std::vector<Entry>& entries) {
    // Local headers and data go straight into the archive while the central directory grows beside
    // it, since the directory has to follow the last entry.
    std::string zip, central;
    for (const Entry& e : entries) {
        // The offset is taken before the local header is written, because the directory must point
        // at the header's first byte.
        const uint32_t offset = static_cast<uint32_t>(zip.size());
        // The checksum covers the uncompressed data, even for a deflated entry.
        const uint32_t crc = crc32(e.data);
        const std::string stored = e.deflated ? rawDeflate(e.data) : e.data;
        const uint32_t method = e.deflated ? 8 : 0;
        const uint32_t packed = static_cast<uint32_t>(stored.size());
        // The declared size goes into both headers, so they agree with each other even when
        // neither matches the data.
        const uint32_t size = static_cast<uint32_t>(e.declaredSize >= 0 ? e.declaredSize : e.data.size());
        // The fixed part of the local header is 4 + 10 + 12 + 4 = 30 bytes; the name and then the
        // data follow it.
        put32(zip, 0x04034b50);
        put16(zip, 20), put16(zip, 0), put16(zip, method), put16(zip, 0), put16(zip, 0);
        put32(zip, crc), put32(zip, packed), put32(zip, size);
        put16(zip, static_cast<uint32_t>(e.name.size())), put16(zip, 0);
        zip += e.name + stored;

        put32(central, 0x02014b50);
        put16(central, (3u << 8) | 20); // made on Unix
        put16(central, 20), put16(central, 0), put16(central, method), put16(central, 0), put16(central, 0);
        put32(central, crc), put32(central, packed), put32(central, size);
        put16(central, static_cast<uint32_t>(e.name.size())), put16(central, 0), put16(central, 0);
        put16(central, 0), put16(central, 0);
        // The upper 16 bits hold the Unix file mode, which applies because the record above is
        // marked as made on Unix. 0120777 is a symbolic link and 0100644 a regular file.
        put32(central, (e.symlink ? 0120777u : 0100644u) << 16);
        put32(central, offset);
        central += e.name;
    }
    const uint32_t centralOffset = static_cast<uint32_t>(zip.size());
    zip += central;
    put32(zip, 0x06054b50);
    put16(zip, 0), put16(zip, 0);
    // The entry count appears twice: for this disk and for the whole archive, which are the same
    // here.
    put16(zip, static_cast<uint32_t>(entries.size())), put16(zip, static_cast<uint32_t>(entries.size()));
    put32(zip, static_cast<uint32_t>(central.size())), put32(zip, centralOffset);
    put16(zip, 0);
    return zip;
}

bool exists(const std::string& path) {
    struct stat info {};
    // lstat looks at the link itself, so a symbolic link counts as existing even if its
    // destination does not.
    return lstat(path.c_str(), &info) == 0;
}

// A file that cannot be opened gives an empty string, the same as an empty file, so absence is
// checked with exists instead.
std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ZipUtilitiesTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/zip-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        ASSERT_EQ(mkdir(target().c_str(), 0755), 0);
    }
    // The test framework calls this even after a failed assertion in the test body, so the folder
    // does not stay behind.
    void TearDown() override { std::system(("rm -rf '" + m_root + "'").c_str()); }

    std::string target() const { return m_root + "/target"; }
    // Using the same name twice overwrites the earlier archive, which lets the table tests reuse
    // one file.
    std::string archive(const std::vector<Entry>& entries, const std::string& name = "a.zip") const {
        const std::string path = m_root + "/" + name;
        std::ofstream(path, std::ios::binary) << makeZip(entries);
        return path;
    }

    std::string m_root;
};

} // namespace

TEST_F(ZipUtilitiesTest, ReadsAndExtractsEntries) {
    const std::string zip = archive({{"top.txt", "top"},
                                     {"dir/", ""},
                                     {"dir/inner.txt", "inner"},
                                     {"deep/er/x.bin", std::string("a\0b", 3)},
                                     {"__MACOSX/._top.txt", "junk"}});
    // The starting value of 99 makes it visible that a failed lookup sets the size to 0.
    unsigned long size = 99;
    unsigned char* data = ZipUtilities::getFileDataFromZip(zip.c_str(), "dir/inner.txt", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), "inner");
    // The buffer belongs to the caller and was handed out as an array, so it is released with
    // delete[].
    delete[] data;
    EXPECT_EQ(ZipUtilities::getFileDataFromZip(zip.c_str(), "DIR/inner.txt", &size), nullptr); // case-sensitive
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(ZipUtilities::getFileDataFromZip("", "top.txt", &size), nullptr);
    EXPECT_EQ(ZipUtilities::getFileDataFromZip((m_root + "/none.zip").c_str(), "top.txt", &size), nullptr);

    EXPECT_TRUE(ZipUtilities::unzipFileToPath(zip.c_str(), "top.txt", (m_root + "/copy.txt").c_str()));
    EXPECT_EQ(contents(m_root + "/copy.txt"), "top");
    EXPECT_FALSE(ZipUtilities::unzipFileToPath(zip.c_str(), "absent", (m_root + "/absent.txt").c_str()));
    // Extracting one file does not create missing parent folders, while extracting the whole
    // archive below creates "deep/er".
    EXPECT_FALSE(ZipUtilities::unzipFileToPath(zip.c_str(), "top.txt", (m_root + "/no/dir/copy.txt").c_str()));

    EXPECT_TRUE(ZipUtilities::unzipAllFilesToPath(zip.c_str(), (target() + "/").c_str()));
    EXPECT_EQ(contents(target() + "/top.txt"), "top");
    EXPECT_EQ(contents(target() + "/dir/inner.txt"), "inner");
    EXPECT_EQ(contents(target() + "/deep/er/x.bin"), std::string("a\0b", 3));
    // The __MACOSX entry is left out without making the extraction fail.
    EXPECT_FALSE(exists(target() + "/__MACOSX"));
}

TEST_F(ZipUtilitiesTest, UnsafeEntriesWriteNothingOutsideTheTarget) {
    ASSERT_EQ(mkdir((m_root + "/elsewhere").c_str(), 0755), 0);
    // This link already sits in the target before extraction, so an entry named "escape/x" has a
    // harmless-looking name but leads outside.
    ASSERT_EQ(symlink((m_root + "/elsewhere").c_str(), (target() + "/escape").c_str()), 0);
    struct Case {
        const char* what;
        std::vector<Entry> entries;
    };
    // In "ok/../../x" the first ".." cancels "ok" and the second leaves the target, so checking
    // just the start of the name would miss it. The absolute row rebuilds the root path, so its
    // file would land at the root's "x", where the loop looks.
    const std::vector<Case> cases = {
        {"parent", {{"../x", "evil"}}},
        {"nested parent", {{"ok/../../x", "evil"}}},
        {"absolute", {{"/" + m_root.substr(1) + "/x", "evil"}}},
        {"link entry", {{"link", m_root, true}, {"link/x", "evil"}}},
        {"through existing link", {{"escape/x", "evil"}}},
    };
    for (const Case& c : cases) {
        const std::string zip = archive(c.entries, "unsafe.zip");
        EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(zip.c_str(), target().c_str())) << c.what;
        EXPECT_FALSE(exists(m_root + "/x")) << c.what;
        EXPECT_FALSE(exists(m_root + "/elsewhere/x")) << c.what;
        EXPECT_FALSE(exists(target() + "/link")) << c.what;
    }
}

TEST_F(ZipUtilitiesTest, FailedWriteFailsExtraction) {
    // A folder where the file should go cannot be written over.
    ASSERT_EQ(mkdir((target() + "/taken").c_str(), 0755), 0);
    // Entries are handled in archive order and nothing is rolled back: the file before the failure
    // stays, and the one after it is never written.
    const std::string zip = archive({{"first.txt", "1"}, {"taken", "2"}, {"never.txt", "3"}});
    EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(zip.c_str(), target().c_str()));
    EXPECT_EQ(contents(target() + "/first.txt"), "1");
    EXPECT_FALSE(exists(target() + "/never.txt"));

    const std::string corrupt = m_root + "/corrupt.zip";
    std::string bytes = makeZip({{"data.txt", "payload"}});
    // The data starts after the 30-byte header and the 8 characters of "data.txt", so byte 38 is
    // the "p" of "payload".
    bytes[30 + 8] ^= 0x01; // flip a byte of the stored data: the checksum fails
    std::ofstream(corrupt, std::ios::binary) << bytes;
    EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(corrupt.c_str(), target().c_str()));
    unsigned long size = 0;
    EXPECT_EQ(ZipUtilities::getFileDataFromZip(corrupt.c_str(), "data.txt", &size), nullptr);
}

// Declared sizes are claims: a tiny entry that declares 4 GiB is refused
// before anything is allocated, and a real entry past 64 MiB is refused
// while it inflates, whether read or extracted.
TEST_F(ZipUtilitiesTest, EntriesBeyondTheSizeLimitAreRefused) {
    const bool logWasEnabled = QVLOG_ENABLED;
    qvLogEnable(true);
    struct Case {
        const char* what;
        Entry entry;
    };
    // This is 67,108,864 bytes plus one. A single repeated character deflates very well, so the
    // archive on disk stays small.
    const std::string big((64u << 20) + 1, 'z');
    // The second row declares 6 bytes while its deflated data holds 5, so it is well within the
    // limit but still has to fail.
    const Case cases[] = {
        {"declares 4 GiB", {"claim.bin", "12345", false, false, 0xFFFFFFFFll}},
        {"declares more than it holds", {"claim.bin", "12345", false, true, 6}},
        {"64 MiB and a byte", {"big.bin", big, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zip = archive({c.entry}, "big.zip");
        unsigned long size = 99;
        EXPECT_EQ(ZipUtilities::getFileDataFromZip(zip.c_str(), c.entry.name.c_str(), &size), nullptr);
        EXPECT_EQ(size, 0u);
        EXPECT_FALSE(ZipUtilities::unzipAllFilesToPath(zip.c_str(), target().c_str()));
        EXPECT_FALSE(ZipUtilities::unzipFileToPath(zip.c_str(), c.entry.name.c_str(), (m_root + "/copy").c_str()));
    }
    // The claim in the message is 0xFFFFFFFF written in decimal.
    EXPECT_TRUE(androidlog::contains("QV", "claim.bin: it claims 4294967295 bytes, more than 67108864"));
    EXPECT_TRUE(androidlog::contains("QV", "Refusing an archive entry larger than 67108864 bytes"));
    qvLogEnable(logWasEnabled);
    // Just within the limit still reads whole.
    const std::string zip = archive({{"edge.bin", std::string(64u << 20, 'e'), false, true}}, "edge.zip");
    unsigned long size = 0;
    unsigned char* data = ZipUtilities::getFileDataFromZip(zip.c_str(), "edge.bin", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 64ul << 20);
    delete[] data;
}
