/*
 * Covers writing text to disk and reading it back, down to the exact bytes. Text is UTF-8 in
 * memory and UTF-16 little-endian with a leading mark on disk, while loading also accepts other
 * encodings by their mark. The first tests use a real temporary folder. The last one swaps in a
 * simulated file system that fails at a chosen call, to show that an interrupted save does not
 * destroy the previous text.
 */
#include "kit/ResourceManager/OxSimpleSave/FileSaving.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "host/storage/FaultInjectingFileSystem.h"
#include "tests/support/TempFolder.h"

namespace velmo {
namespace {

using Fault = host::FaultInjectingFileSystem::Fault;

std::string ReadBytes(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they are on every platform, which the byte comparisons need.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(FileSaving, SavesUtf16LittleEndianAfterItsMarkAndLoadsTheSameText) {
    host::testing::TempFolder folder;
    const auto path = folder.path() / "note.txt";
    const std::string text = "Zimmer \xC3\xBC \xE6\x88\xBF\xE9\x97\xB4 \xF0\x9F\x8F\xA0\n";  // ü 房间 🏠
    FileSaving::Save(path, text);
    const std::string bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 4u);
    // The explicit length keeps the zero byte after Z, where a plain C string would end.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\xFF\xFEZ\0", 4));
    // The house sign lies above U+FFFF and is stored as D83C DFE0, each half with its low byte
    // first.
    EXPECT_EQ(bytes.substr(bytes.size() - 6), std::string("\x3C\xD8\xE0\xDF\n\0", 6));  // surrogate pair, LF
    EXPECT_EQ(FileSaving::Load(path), text);

    FileSaving::Save(path, "");  // replaced, not appended
    // Even an empty text leaves the two-byte mark in the file.
    EXPECT_EQ(ReadBytes(path), "\xFF\xFE");
    EXPECT_EQ(FileSaving::Load(path), "");
}

TEST(FileSaving, LoadsByTheByteOrderMarkAndUtf8WithoutOne) {
    host::testing::TempFolder folder;
    const auto path = folder.path() / "in.txt";
    // The mark picks the decoder and is not part of the loaded text; bytes without one are taken
    // as UTF-8.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain \xC3\xA9", "plain \xC3\xA9"},
        {"\xEF\xBB\xBFmarked", "marked"},
        {std::string("\xFE\xFF\0h\0i", 6), "hi"},
        {std::string("\xFF\xFEh\0i\0", 6), "hi"},
        {"", ""},
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.bytes);
        EXPECT_EQ(FileSaving::Load(path), c.text);
    }
}

TEST(FileSaving, AMissingFileLoadsNoneAndOtherFailuresThrow) {
    host::testing::TempFolder folder;
    // Only a missing file is an ordinary result; a path that exists but cannot be read as a file
    // throws.
    EXPECT_EQ(FileSaving::Load(folder.path() / "none.txt"), std::nullopt);
    EXPECT_THROW(FileSaving::Load(folder.path()), std::system_error);  // a folder
    EXPECT_THROW(FileSaving::Save(folder.path() / "no" / "such" / "x.txt", "a"), std::system_error);
}

TEST(FileSaving, AFailedOrInterruptedSaveKeepsTheOldText) {
    for (const Fault fault : {Fault::Error, Fault::ShortWrite, Fault::DiskFull, Fault::Crash}) {
        // Moves the fault through the first six file system calls, so each step of the save gets
        // its turn to fail. If the save makes fewer calls, the later positions leave it
        // undisturbed.
        for (std::size_t call = 0; call < 6; ++call) {
            SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(fault) << " at call " << call);
            host::FaultInjectingFileSystem fs;
            fs.CreateDirectories("/save");
            fs.PutFile("/save/note.txt", std::string("\xFF\xFEo\0l\0d\0", 8));
            fs.InjectFault(call, fault);
            bool thrown = false;
            try {
                FileSaving::Save(fs, "/save/note.txt", "new text");
            } catch (const std::system_error&) {
                thrown = true;
            }
            // Power loss is applied to a copy, because fs is still needed below to list the folder
            // as the save left it.
            host::FaultInjectingFileSystem after = fs;
            after.PowerLoss();
            // The fallback matches neither expected text, so a lost file fails the checks too.
            const std::string text = FileSaving::Load(after, "/save/note.txt").value_or("<none>");
            if (thrown) {
                EXPECT_EQ(text, "old");
            } else {
                // Without an exception either complete text may survive the power loss, but a
                // mixture or a cut-off text may not.
                EXPECT_TRUE(text == "old" || text == "new text") << text;
            }
            std::vector<std::string> names;
            fs.List("/save", names);
            // After an error the save has to remove anything it created beside the target. A crash
            // leaves it no chance to do so, and extra files are accepted there.
            if (fault != Fault::Crash) {
                EXPECT_EQ(names, std::vector<std::string>{"note.txt"});
            }
        }
    }
}

}  // namespace
}  // namespace velmo
