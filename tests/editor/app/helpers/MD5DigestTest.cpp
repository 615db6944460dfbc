/*
 * Checks the MD5 digests of memory, text and files against known hexadecimal texts and against
 * each other. One-call digests are tested beside the stepwise path, where Init starts a message,
 * Update adds pieces and Final completes the digest. The object keeps its last result, so several
 * tests reuse one object to see that a new call replaces the old state. The file tests write their
 * input through the EditorFolderTest fixture.
 */
#include "EditorFolderTest.h"
#include "MD5Digest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace
{

// The test suite of RFC 1321, appendix A.5. The lengths cover one block, a
// message whose padding needs a second block (62 bytes) and one of more than
// a block (80 bytes).
struct RfcCase
{
    const char* message;
    const char* digest;
};
const RfcCase RFC_SUITE[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Digest, DigestsOfTheRfcTestSuiteFromMemoryAndFromText)
{
    MD5Digest digest;
    for (const RfcCase& c : RFC_SUITE)
    {
        EXPECT_STREQ(digest.DigestMemory(c.message, static_cast<Qo_UInt32>(std::strlen(c.message))), c.digest)
            << '"' << c.message << '"';
        EXPECT_STREQ(digest.DigestString(c.message), c.digest) << '"' << c.message << '"';
        EXPECT_STREQ(digest.GetDigestText(), c.digest) << "the text stays in the object";
    }
    EXPECT_STREQ(digest.DigestString(nullptr), RFC_SUITE[0].digest) << "no text is the empty message";
}

// The block buffer: pieces that end inside a block, fill it exactly or run
// over it give the digest of the whole message.
TEST(MD5Digest, UpdateInPiecesEqualsTheWholeMessage)
{
    // Index 6 is the 80-byte message, so the order of the table matters here.
    const RfcCase& longest = RFC_SUITE[6];
    const Qo_UInt32 length = static_cast<Qo_UInt32>(std::strlen(longest.message));
    // Over 80 bytes, 7 gives eleven full pieces and a last one of 3, 56 makes the second piece
    // cross the 64-byte block boundary, 64 fills a block and leaves 16, and 80 is a single call.
    for (Qo_UInt32 piece : {1u, 7u, 56u, 63u, 64u, 65u, 80u})
    {
        MD5Digest digest;
        digest.Init();
        for (Qo_UInt32 offset = 0; offset < length; offset += piece)
            digest.Update(longest.message + offset, length - offset < piece ? length - offset : piece);
        digest.Final();
        EXPECT_STREQ(digest.GetDigestText(), longest.digest) << "pieces of " << piece;
    }
}

TEST(MD5Digest, FinalKeepsTheRawDigestAndInitEmptiesTheText)
{
    MD5Digest digest;
    EXPECT_STREQ(digest.GetDigestText(), "") << "nothing is digested yet";
    digest.DigestString("abc");
    // The same digest as the "abc" row of the table, as 16 raw bytes instead of 32 hexadecimal
    // digits.
    const Qo_UByte expected[16] = {0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                                   0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
    EXPECT_EQ(std::memcmp(digest.GetDigest(), expected, 16), 0);
    digest.Init();
    EXPECT_STREQ(digest.GetDigestText(), "");
}

TEST(MD5Digest, OnlyTheCountedBytesCount)
{
    MD5Digest digest;
    const char bytes[] = "abcdef";
    EXPECT_STREQ(digest.DigestMemory(bytes, 3), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes of every value, not only text.
    const unsigned char binary[] = {0x00, 'a', 0x00};
    // Held as a string so that the check below compares contents; two plain pointers would be
    // compared by address. Stopping at a zero byte would also make this the digest of the empty
    // message.
    const std::string withZeros = digest.DigestMemory(binary, 3);
    EXPECT_NE(withZeros, digest.DigestMemory("a", 1));
}

using MD5DigestFile = EditorFolderTest;

TEST_F(MD5DigestFile, FilesGiveTheDigestOfTheirBytes)
{
    // Sizes around the 1024-byte reads, with every byte value.
    std::string binary;
    // As 7 is odd, i * 7 runs through all 256 byte values in every 256 steps. The 3000 bytes make
    // two full reads and one of 952.
    for (int i = 0; i < 3000; ++i)
        binary += static_cast<char>(i * 7);
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.bin", ""},
        {"abc.txt", "abc"},
        {"block.bin", binary.substr(0, 1024)},
        {"blocks.bin", binary},
    };
    for (const Case& c : cases)
    {
        MakeFile(c.name, c.bytes);
        MD5Digest inMemory;
        MD5Digest fromFile;
        EXPECT_STREQ(fromFile.DigestFile(PathOf(c.name).c_str()),
                     inMemory.DigestMemory(c.bytes.data(), static_cast<Qo_UInt32>(c.bytes.size())))
            << c.name;
    }
    // The expected digest is written out here, so the file path is also checked without
    // DigestMemory. The size gives 976 full reads and a last one of 576 bytes.
    MakeFile("million.txt", std::string(1000000, 'a'));
    MD5Digest digest;
    EXPECT_STREQ(digest.DigestFile(PathOf("million.txt").c_str()), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST_F(MD5DigestFile, AMissingFileGivesTheEmptyTextAndOneLineOnStandardOutput)
{
    MD5Digest digest;
    // Leaves an earlier digest in the object, so the empty result below shows that a failed open
    // does not return the old text.
    digest.DigestString("abc");
    const std::string path = PathOf("gone.xml");
    testing::internal::CaptureStdout();
    const std::string text = digest.DigestFile(path.c_str());
    // Pushes out what stdio still buffers before the captured text is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), path + " can't be opened\n");
    EXPECT_EQ(text, "");
    EXPECT_TRUE(m_Log.lines.empty());
}

} // namespace
