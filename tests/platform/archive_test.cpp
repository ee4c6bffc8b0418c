/*
 * Exercises zip extraction and LZMA streams. The zip fixture writes archives with libzip, among
 * them some with odd names, links or passwords, and extracts them into an out folder beside the
 * archive. The failure tests look both for a FileError and for files left as they were. The LZMA
 * tests work in memory and alter single header bytes, whose places follow from the stream's fixed
 * layout.
 */
#include "platform/archive.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <map>

#include "platform/crypto.h"
#include "platform/files.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"
#include "support/zip_bytes.h"

namespace platform {
namespace {

using testing::ElementsAre;

// The bytes of a link are its target. A null password leaves the entry unencrypted.
struct Entry {
    std::string name, bytes;
    bool isLink = false;
    const char* password = nullptr;
};

class Zip : public testing::Test {
protected:
    void Write(const std::vector<Entry>& entries) const {
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const Entry& entry : entries) {
            // The final 0 leaves the bytes in the caller's hands. libzip reads them only in
            // zip_close, so the entries must outlive that call.
            zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
            const auto index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            // Stored without compression, so that an entry's bytes stand in the archive as they
            // are. The test that damages an archive finds them by searching.
            zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
            // On Unix the upper 16 bits of the attributes hold the file's mode, and S_IFLNK there
            // makes the entry a symbolic link.
            if (entry.isLink)
                zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
            if (entry.password) zip_file_set_encryption(zip, index, ZIP_EM_AES_128, entry.password);
        }
        ASSERT_EQ(zip_close(zip), 0);
    }

    // Declared ahead of the two paths built from it, because members are initialised in this
    // order.
    const support::TempFolder folder;
    const std::string archive = folder / "pack.zip";
    const std::string out = folder / "out";
};

TEST_F(Zip, ReplacesItsFilesAndKeepsTheOthers) {
    ReplaceFile(out + "/images/0.jpg", "old");
    ReplaceFile(out + "/images/9.jpg", "kept");
    // The name x/../images/café.jpg steps through a parent but ends inside the folder, so it is
    // accepted and lands in images.
    Write({{"empty/", ""},
           {"images/0.jpg", "new"},
           {"x/../images/café.jpg", "é"},
           {"secret", "s", false, "word"}});
    EXPECT_THROW(ExtractZip(archive, out, "wrong"), FileError);

    ExtractZip(archive, out, "word");
    EXPECT_THAT(ListFiles(out + "/images"), ElementsAre("0.jpg", "9.jpg", "café.jpg"));
    EXPECT_EQ(ReadFile(out + "/images/0.jpg"), "new");
    EXPECT_EQ(ReadFile(out + "/secret"), "s");
    EXPECT_FALSE(IsFolder(out + "/empty"));
}

TEST_F(Zip, WritesNothingOutsideItsFolder) {
    // The names lead out by a parent step, by parent steps behind a folder, by an absolute path,
    // by naming the folder itself, and by a link to the parent that a second entry is written
    // through.
    const std::vector<std::vector<Entry>> attacks{
        {{"../escaped", "x"}},
        {{"images/../../escaped", "x"}},
        {{folder / "escaped", "x"}},
        {{".", "x"}},
        {{"link", "..", true}, {"link/escaped", "x"}},
    };
    for (const auto& entries : attacks) {
        Write(entries);
        EXPECT_THROW(ExtractZip(archive, out), FileError) << entries[0].name;
        EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("pack.zip"));
    }
    EXPECT_FALSE(std::filesystem::is_symlink(out + "/link"));
}

TEST_F(Zip, NeverPutsADamagedFileInPlaceOfAGoodOne) {
    ReplaceFile(out + "/0.jpg", "good");
    Write({{"0.jpg", "picture"}});
    const std::string whole = *ReadFile(archive);
    std::string flipped = whole;
    // Changes one stored byte and not the checksum recorded for it, so the archive still opens and
    // the damage shows only when the entry is read.
    flipped[flipped.find("picture")] = 'P';

    // Half an archive lacks the directory that a zip keeps at its end, and an empty one has
    // nothing to read at all.
    for (const std::string& bytes : {flipped, whole.substr(0, whole.size() / 2), std::string()}) {
        ReplaceFile(archive, bytes);
        EXPECT_THROW(ExtractZip(archive, out), FileError);
        EXPECT_EQ(ReadFile(out + "/0.jpg"), "good");
    }
}

TEST_F(Zip, WritesOnlyTheEntriesAskedForAndPassesOverTheRest) {
    Write({{"images/0.jpg", "0"}, {"notes.txt", "n"}, {"images/./1.jpg", "1"}, {"images/2.jpg", "2"}});
    // The archive holds no images/9.jpg, which is no error. It does hold images/./1.jpg, which
    // matches images/1.jpg once its path is resolved.
    const ZipSelection wanted = std::vector<std::string>{"images/0.jpg", "images/1.jpg", "images/9.jpg"};
    ZipExtraction extraction(archive, out, "", {}, wanted);
    EXPECT_THAT(extraction.Targets(), ElementsAre(out + "/images/0.jpg", out + "/images/1.jpg"));
    EXPECT_EQ(extraction.DeclaredBytes(), 2);
    // Room is counted in whole blocks, so two bytes of content are expected to need 16384 bytes on
    // disk.
    EXPECT_EQ(extraction.DiskBytes(4096), 4 * 4096);
    // Advance does a part of the work at each call and returns false when nothing is left.
    while (extraction.Advance(SIZE_MAX)) {
    }
    EXPECT_THAT(ListFiles(out + "/images"), ElementsAre("0.jpg", "1.jpg"));
    EXPECT_THAT(ListFiles(out), testing::IsEmpty());
    // The limit counts the archive's four entries and not the two that are wanted, so 3 is too
    // few.
    EXPECT_THROW(ZipExtraction(archive, out, "", {.entries = 3}, wanted), FileError);

    // Nor does passing over an entry let its name lead outside.
    Write({{"images/0.jpg", "0"}, {"../escaped", "x"}});
    EXPECT_THROW(ZipExtraction(archive, out, "", {}, wanted), FileError);
    EXPECT_FALSE(IsFile(folder / "escaped"));
}

TEST(ZipOnASmallDisk, CountsTheBlocksThatItsFilesTake) {
    if (!support::HasMountsOfItsOwn()) GTEST_SKIP() << "The system lets this test mount no small disk";
    const support::TempFolder folder;
    const std::string out = folder / "out";
    // Gives the 2048 blocks named in the message below. Each of the 3000 files needs a block of
    // its own, so they cannot fit, though their contents come to only 3000 bytes.
    ASSERT_TRUE(support::MountSmallDisk(out, 8));
    std::map<std::string, std::string> files;
    for (int i = 0; i < 3000; ++i) files[fmt::format("{}.txt", i)] = "x";
    ReplaceFile(folder / "many.zip", support::ZipOf(files));

    try {
        ExtractZip(folder / "many.zip", out);
        ADD_FAILURE() << "3000 bytes in 3000 files fit on a disk of 2048 blocks";
    } catch (const FileError& failure) {
        EXPECT_TRUE(failure.IsDiskFull()) << failure.what();
    }
    // Has to be looked at before unmounting, which would take the disk's files out of sight.
    EXPECT_THAT(ListFiles(out), testing::IsEmpty());
    support::UnmountSmallDisk(out);
}

TEST(Lzma, ReadsAnotherEncodersStreamAndItsOwn) {
    // printf jigsaw | xz --format=lzma | base64
    EXPECT_EQ(LzmaDecompress(*FromBase64("XQAAgAD//////////wA1GkkatfOqO0Af//3WkAA="), 6), "jigsaw");
    for (const std::string& text : {std::string(), std::string(200'000, 'a')}) {
        EXPECT_EQ(LzmaDecompress(LzmaCompress(text), text.size()), text);
    }
}

TEST(Lzma, DeclaresItsLengthAndTrustsNoOneElses) {
    const std::string stream = LzmaCompress(std::string(1000, 'a'));
    // One byte of properties and four of dictionary size come first, then the length in eight
    // bytes, lowest first: 1000 is 0x3e8, hence e8 03.
    EXPECT_EQ(ToHex(stream.substr(5, 8)), "e803000000000000");
    // The second argument is the most that may come out, so a declared 1000 is refused against
    // 999.
    EXPECT_EQ(LzmaDecompress(stream, 999), std::nullopt);

    std::string hugeLength = stream;
    // Byte 9 is the fifth byte of the length, so the stream now declares more than 137 thousand
    // million bytes.
    hugeLength[9] = 0x20;
    std::string hugeDictionary = stream;
    // Byte 4 is the highest byte of the dictionary size, which becomes about two gigabytes.
    hugeDictionary[4] = 0x7f;
    for (const auto& bad :
         {hugeLength, hugeDictionary, stream.substr(0, 20), std::string(), std::string("<html>")}) {
        EXPECT_EQ(LzmaDecompress(bad, 1 << 20), std::nullopt);
    }
}

}  // namespace
}  // namespace platform
