/*
 * Checks that a digest accepts its own password and refuses others, that two digests of one
 * password differ, and that a stored value which is not a digest is compared as plain text.
 */
#include <gtest/gtest.h>
#include "framework/core/passworddigest.h"

TEST(PasswordDigest, ASaltedDigestMatchesOnlyItsPassword) {
    const CString digest = MakePasswordDigest("abcd");
    ASSERT_TRUE(IsPasswordDigest(digest)) << digest;
    EXPECT_EQ(digest.find("abcd"), CString::npos);
    EXPECT_NE(MakePasswordDigest("abcd"), digest) << "a fresh salt each time";
    EXPECT_TRUE(PasswordMatches("abcd", digest));
    EXPECT_FALSE(PasswordMatches("abcD", digest));
    EXPECT_FALSE(PasswordMatches("", digest));
    EXPECT_FALSE(IsPasswordDigest("abcd"));
    // The prefix alone does not make a digest.
    EXPECT_FALSE(IsPasswordDigest("$y$"));
    EXPECT_TRUE(PasswordMatches("abcd", "abcd")) << "a value stored in the clear by an older version";
    EXPECT_FALSE(PasswordMatches("abce", "abcd"));
}
