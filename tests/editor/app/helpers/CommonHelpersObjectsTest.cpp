/*
 * Checks how CommonHelpers finds an object by its UUID and how it renews the UUIDs of a subtree.
 * The fixture builds a small tree with known UUIDs for each test, so a test may change them
 * freely. The search is checked by the pointer it returns, the renewal by comparing UUIDs inside
 * and outside the subtree.
 */
#include "CGUICompositeObject.h"
#include "CommonHelpers.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Only data1 and data3 vary, so two UUIDs can differ in the third value alone. The fixed parts are
// not zero, which keeps each result apart from a default UUID_t.
UUID_t MakeUUID(uint32_t data1, uint16_t data3)
{
    UUID_t uuid;
    uuid.data1 = data1;
    uuid.data2 = 0x1111;
    uuid.data3 = data3;
    uuid.data4 = 0x2222;
    for (int i = 0; i < 6; ++i)
        uuid.data5[i] = static_cast<uint8_t>(0xA0 + i);
    return uuid;
}

// root > (a > a1), b, each with its own UUID.
class CommonHelpersObjects : public ::testing::Test
{
protected:
    CommonHelpersObjects() : m_pRoot(std::make_unique<CGUICompositeObject>(nullptr, 0, 0, 100, 100, 0))
    {
        m_pA = new CGUICompositeObject(m_pRoot.get(), 0, 0, 50, 50, 0);
        m_pA1 = new CGUIObject(m_pA, 0, 0, 10, 10, 0);
        m_pB = new CGUIObject(m_pRoot.get(), 50, 0, 10, 10, 0);
        m_pRoot->SetUUID(MakeUUID(1, 0));
        m_pA->SetUUID(MakeUUID(2, 0));
        m_pA1->SetUUID(MakeUUID(3, 0));
        m_pB->SetUUID(MakeUUID(4, 0));
    }

    // Declared before the root, so it exists before the first object is built and is destroyed
    // after the tree.
    RecordingGfxWrap m_Gfx;
    std::unique_ptr<CGUICompositeObject> m_pRoot;
    CGUICompositeObject* m_pA;
    CGUIObject* m_pA1;
    CGUIObject* m_pB;
};

TEST_F(CommonHelpersObjects, FindObjectByUUIDSearchesTheWholeTree)
{
    struct Case
    {
        const char* name;
        UUID_t uuid;
        CGUIObject* expected;
    };
    const Case cases[] = {
        {"root", MakeUUID(1, 0), m_pRoot.get()},
        {"inside a composite", MakeUUID(3, 0), m_pA1},
        {"last child", MakeUUID(4, 0), m_pB},
        {"none", MakeUUID(5, 0), nullptr},
        // All 16 bytes count, the third 16-bit value too.
        {"third value differs", MakeUUID(3, 7), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommonHelpers::FindObjectByUUID(c.uuid, m_pRoot.get()), c.expected) << c.name;
    // A null root is allowed and finds nothing.
    EXPECT_EQ(CommonHelpers::FindObjectByUUID(MakeUUID(1, 0), nullptr), nullptr);

    // The first match in the walk wins; one that differs only in the third
    // value is passed over.
    m_pA1->SetUUID(MakeUUID(4, 9));
    EXPECT_EQ(CommonHelpers::FindObjectByUUID(MakeUUID(4, 0), m_pRoot.get()), m_pB);
}

TEST_F(CommonHelpersObjects, RenewUUIDsGivesTheWholeSubtreeNewOnes)
{
    const UUID_t rootBefore = m_pRoot->GetUUID();
    CommonHelpers::RenewUUIDs(m_pA);
    EXPECT_TRUE(m_pRoot->GetUUID() == rootBefore) << "outside the subtree nothing changes";
    EXPECT_TRUE(m_pB->GetUUID() == MakeUUID(4, 0));
    EXPECT_FALSE(m_pA->GetUUID() == MakeUUID(2, 0));
    EXPECT_FALSE(m_pA1->GetUUID() == MakeUUID(3, 0));
    // The subtree must not share one new UUID: a search would then find only the first object that
    // has it.
    EXPECT_FALSE(m_pA->GetUUID() == m_pA1->GetUUID());
    EXPECT_FALSE(m_pA1->GetUUID() == UUID_t());
}

} // namespace
