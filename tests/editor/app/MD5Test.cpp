#include "LogCapture.h"
#include "MD5.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{

// The test suite of RFC 1321, appendix A.5. The lengths cover one block, a
// message whose padding needs a second block (62 bytes) and one of more than
// a block (80 bytes).
TEST(MD5, DigestsOfTheRfcTestSuite)
{
    struct Case
    {
        const char* message;
        const char* digest;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(MD5::GetDigestText(c.message, static_cast<Qo_UInt32>(std::strlen(c.message)))), c.digest)
            << '"' << c.message << '"';
}

TEST(MD5, OnlyTheCountedBytesCount)
{
    const char bytes[] = "abcdef";
    EXPECT_EQ(ToUtf8(MD5::GetDigestText(bytes, 3)), "900150983cd24fb0d6963f7d28e17f72");
    // Bytes of every value, not only text.
    const unsigned char binary[] = {0x00, 'a', 0x00};
    EXPECT_NE(MD5::GetDigestText(binary, 3), MD5::GetDigestText("a", 1));
}

} // namespace
