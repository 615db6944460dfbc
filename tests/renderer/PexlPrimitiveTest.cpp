/*
 * Checks the storage of a primitive: which arrays a format brings, how locking and unlocking
 * decide which points are valid, and how the arrays grow. A primitive can hold its positions and a
 * transformed copy of them, and the state bits say which of the two counts. Writing goes through
 * Lock and Unlock, and the mode given to Unlock makes the switch; GetPositions and Is3D then
 * follow it.
 */
#include "PexlScreenFixture.h"
#include "primitives/Pexl_Primitive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

class PexlPrimitiveTest : public PexlScreenFixture {
protected:
    // The caller owns the primitive; the pointer is null when the screen refuses the capacity.
    std::unique_ptr<Pexl_Primitive> Make(uint32_t format, uint32_t capacity)
    {
        return std::unique_ptr<Pexl_Primitive>(screen->CreatePrimitive(format, capacity));
    }
};

} // namespace

TEST_F(PexlPrimitiveTest, TheFormatChoosesTheArraysAndTheirRecordSizes)
{
    struct Case {
        const char* name;
        uint32_t format;
        uint32_t positions, vertexData, vectors;
    };
    // Vertex data sizes are not always a sum of parts. A colour adds 4 bytes to a float pair (8
    // becomes 12), but with further data the record is 20 bytes with or without it. Combinations
    // that have no record give size 0, not an error.
    const Case cases[] = {
        {"2-D points", 0x1, 8, 0, 0},
        {"3-D points", 0x3, 12, 0, 0},
        {"no positions", 0x0, 0, 0, 0},
        {"colour", 0x5, 8, 4, 0},
        {"float", 0x41, 8, 4, 0},
        {"float pair", 0x11, 8, 8, 0},
        {"colour and float", 0x45, 8, 8, 0},
        {"colour and float pair", 0x15, 8, 12, 0},
        {"float pair and further data", 0x31, 8, 20, 0},
        {"colour, float pair and further data", 0x35, 8, 20, 0},
        {"further data alone has no record", 0x21, 8, 0, 0},
        {"float pair and float together have no record", 0x51, 8, 0, 0},
        {"vectors", 0x9, 8, 0, 12},
    };
    for (const Case& c : cases) {
        const auto primitive = Make(c.format, 10);
        ASSERT_NE(primitive, nullptr) << c.name;
        EXPECT_EQ(primitive->GetElementSize(Pexl_Primitive::Positions), c.positions) << c.name;
        EXPECT_EQ(primitive->GetElementSize(Pexl_Primitive::VertexData), c.vertexData) << c.name;
        EXPECT_EQ(primitive->GetElementSize(Pexl_Primitive::Vectors), c.vectors) << c.name;
        if (c.positions != 0) {
            EXPECT_EQ(primitive->GetElementCount(Pexl_Primitive::Positions), 10u) << c.name;
        }
        // The copy, the index list and the per-element data start empty.
        for (uint32_t array = Pexl_Primitive::TransformedPositions; array < Pexl_Primitive::kArrayCount; ++array) {
            EXPECT_EQ(primitive->GetArray(array), nullptr) << c.name << " array " << array;
        }
        EXPECT_EQ(primitive->GetScreen(), screen) << c.name;
    }
    // A capacity of 65536 is refused with null; SetVertexCount has the same limit.
    EXPECT_EQ(Make(1, 65536), nullptr);
}

// Bit 0x1 stands for valid positions, 0x2 for positions locked for writing, and 0xC for a valid
// copy. Unlocking with 0 leaves 0x1 alone and unlocking with 3 leaves 0xC alone, so the two are
// not valid together once unlocked.
TEST_F(PexlPrimitiveTest, LockAndUnlockMarkWhichPositionsAreValid)
{
    struct Case {
        const char* name;
        uint32_t startState; // made by a first lock of the positions and an unlock with this mode
        uint32_t array, lockMode, unlockMode;
        uint32_t stateWhileLocked, stateAfter;
    };
    // In the last case the copy is valid at first (0xC), the write lock adds 0x2 to make 0xE, and
    // the unlock returns to 0x1, which drops the outdated copy. A read lock changes no bit.
    const Case cases[] = {
        {"writing the positions", 0, Pexl_Primitive::Positions, 0, 0, 0x3, 0x1},
        {"reading the positions", 0, Pexl_Primitive::Positions, 1, 0, 0x1, 0x1},
        {"writing the copy", 0, Pexl_Primitive::TransformedPositions, 0, 3, 0x1, 0xC},
        {"the copy, then the positions again", 3, Pexl_Primitive::Positions, 0, 0, 0xE, 0x1},
    };
    for (const Case& c : cases) {
        const auto primitive = Make(1, 4);
        primitive->AllocateArray(Pexl_Primitive::TransformedPositions, 4);
        primitive->Lock(Pexl_Primitive::Positions, 0);
        // Despite its name, startState is an unlock mode and not a set of state bits.
        primitive->Unlock(c.startState);
        ASSERT_EQ(primitive->GetLockCount(), 0u) << c.name;
        void* array = primitive->Lock(c.array, c.lockMode);
        EXPECT_EQ(array, primitive->GetArray(c.array)) << c.name;
        EXPECT_EQ(primitive->GetState(), c.stateWhileLocked) << c.name;
        EXPECT_EQ(primitive->GetLockCount(), 1u) << c.name;
        primitive->Unlock(c.unlockMode);
        EXPECT_EQ(primitive->GetState(), c.stateAfter) << c.name;
        EXPECT_EQ(primitive->GetLockCount(), 0u) << c.name;
    }
}

TEST_F(PexlPrimitiveTest, GetPositionsAndDimensionFollowTheValidCopy)
{
    const auto primitive = Make(1, 4);
    uint32_t size = 0;
    // GetPositions also reports the record size through its argument: 8 for the flat positions, 12
    // once the copy has taken over. Callers must step by that size and not by the format's.
    EXPECT_EQ(reinterpret_cast<uint8_t*>(primitive->GetPositions(size)),
        primitive->GetArray(Pexl_Primitive::Positions));
    EXPECT_EQ(size, 8u);
    EXPECT_FALSE(primitive->Is3D());
    EXPECT_FALSE(primitive->HasValidTransformedCopy());
    primitive->AllocateArray(Pexl_Primitive::TransformedPositions, 4);
    primitive->Lock(Pexl_Primitive::TransformedPositions, 0);
    primitive->Unlock(Pexl_Primitive::UnlockTransformed);
    EXPECT_EQ(reinterpret_cast<uint8_t*>(primitive->GetPositions(size)),
        primitive->GetArray(Pexl_Primitive::TransformedPositions));
    EXPECT_EQ(size, 12u);
    EXPECT_TRUE(primitive->Is3D());
    EXPECT_TRUE(primitive->HasValidTransformedCopy());
}

TEST_F(PexlPrimitiveTest, SetVertexCountGrowsAndKeepsThePoints)
{
    const auto primitive = Make(1, 2);
    auto* points = static_cast<float*>(primitive->Lock(Pexl_Primitive::Positions, 0));
    // The first and the last float of the two points, so a growth that copied too little would
    // show.
    points[0] = 1.5f;
    points[3] = 4.5f;
    primitive->Unlock(0);
    primitive->AllocateArray(Pexl_Primitive::TransformedPositions, 2);
    // Growing enlarges the allocated copy along with the positions but does not make it valid, so
    // the state stays 0x1.
    ASSERT_TRUE(primitive->SetVertexCount(100));
    EXPECT_EQ(primitive->GetVertexCount(), 100u);
    EXPECT_EQ(primitive->GetElementCount(Pexl_Primitive::Positions), 100u);
    EXPECT_EQ(primitive->GetElementCount(Pexl_Primitive::TransformedPositions), 100u);
    EXPECT_GE(primitive->GetCapacity(), 100u);
    EXPECT_EQ(primitive->GetState(), 0x1u);
    // The array is fetched again because growing may move it; the pointer from the lock must not
    // be used any more.
    const auto* grown = reinterpret_cast<const float*>(primitive->GetArray(Pexl_Primitive::Positions));
    EXPECT_FLOAT_EQ(grown[0], 1.5f);
    EXPECT_FLOAT_EQ(grown[3], 4.5f);
    // Shrinking keeps the array.
    const uint8_t* before = primitive->GetArray(Pexl_Primitive::Positions);
    ASSERT_TRUE(primitive->SetVertexCount(3));
    EXPECT_EQ(primitive->GetArray(Pexl_Primitive::Positions), before);
    EXPECT_EQ(primitive->GetVertexCount(), 3u);
    // A refused count returns false and leaves the primitive as it was, still with 3 vertices.
    EXPECT_FALSE(primitive->SetVertexCount(65536));
    EXPECT_EQ(primitive->GetVertexCount(), 3u);
}
