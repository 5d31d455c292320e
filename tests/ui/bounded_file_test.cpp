// The one way the game reads a file it is given: a regular file only, never
// more than its bound, and a FIFO or a device neither hangs nor fills memory.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "ui/bounded_file.h"

namespace {

TEST(BoundedFile, ReadsOnlyARegularFileWithinItsBound)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    std::ofstream(root + "/ten") << "0123456789";
    std::ofstream(root + "/empty");
    ASSERT_EQ(::mkfifo((root + "/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", (root + "/zero-link").c_str()), 0);
    ASSERT_EQ(::symlink((root + "/ten").c_str(), (root + "/ten-link").c_str()), 0);
    const struct {
        std::string path;
        std::size_t bound;
        std::string text, error;
    } cases[] = {
        {root + "/ten", 10, "0123456789", ""},
        {root + "/ten-link", 10, "0123456789", ""},
        {root + "/empty", 10, "", ""},
        {root + "/ten", 9, "", "is larger than 9 bytes"},
        {root + "/fifo", 10, "", "is not a regular file"},
        {root + "/zero-link", 1 << 20, "", "is not a regular file"},
        {"/dev/zero", 1 << 20, "", "is not a regular file"},
        {root, 10, "", "is a folder, not a regular file"},
        {root + "/none", 10, "", "does not exist"},
        // A regular file by its kind that cannot be read from its start.
        {"/proc/self/mem", 10, "", "cannot be read: Input/output error"},
    };
    for (const auto& c : cases) {
        const vx::BoundedRead r = vx::readBoundedFile(c.path, c.bound);
        EXPECT_EQ(r.text, c.text) << c.path;
        EXPECT_EQ(r.error, c.error) << c.path;
        EXPECT_EQ(r.missing, c.path.ends_with("/none")) << c.path;
    }
}

TEST(BoundedFile, SizesAreWrittenForPeople)
{
    EXPECT_EQ(vx::byteSize(9), "9 bytes");
    EXPECT_EQ(vx::byteSize(64 * 1024), "64 KiB");
    EXPECT_EQ(vx::byteSize(8u << 20), "8 MiB");
    EXPECT_EQ(vx::byteSize(1500), "1500 bytes");
}

} // namespace
