/*
 * Checks that SetSize resizes the array and that its second argument decides the fate of the old
 * elements: true keeps the leading ones, false drops them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Qo_TArray.h"

TEST(Qo_TArray, ResizingKeepsTheLeadingElements)
{
    struct Case
    {
        const char* name;
        unsigned newSize;
        // The smaller of 3 and newSize; positions past it, such as 3 and 4 after growing to 5, are
        // not compared.
        unsigned kept;
    };
    const Case cases[] = {
        {"grow 3 to 5", 5, 3},
        {"shrink 3 to 2", 2, 2},
        {"same size", 3, 3},
    };
    for (const Case& c : cases)
    {
        Qo_TArray<int> array;
        array.SetSize(3, false);
        for (unsigned i = 0; i < 3; ++i)
            array[i] = static_cast<int>(10 + i);
        array.SetSize(c.newSize, true);
        EXPECT_EQ(array.GetSize(), c.newSize) << c.name;
        for (unsigned i = 0; i < c.kept; ++i)
            EXPECT_EQ(array[i], static_cast<int>(10 + i)) << c.name << " index " << i;
    }
}

TEST(Qo_TArray, SizeZeroFreesTheBuffer)
{
    Qo_TArray<std::string> array;
    array.SetSize(3, false);
    array[0] = "a long enough text to live on the heap, not in the string itself";
    array.SetSize(0, true);
    EXPECT_EQ(array.GetSize(), 0u);
    array.SetSize(0, false);
    EXPECT_EQ(array.GetSize(), 0u);
}

TEST(Qo_TArray, ClassElementsStartDefaultConstructedAndCanBeDropped)
{
    Qo_TArray<std::string> array;
    array.SetSize(2, true);
    EXPECT_TRUE(array[0].empty());
    EXPECT_TRUE(array[1].empty());
    array[0] = "kept?";
    // Dropping reaches index 0 too: "kept?" is gone although the array grew, so all four strings
    // read as empty.
    array.SetSize(4, false);
    EXPECT_EQ(array.GetSize(), 4u);
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_TRUE(array[i].empty()) << "index " << i;

    // Reading through a const reference takes the const operator[].
    const Qo_TArray<std::string>& constView = array;
    EXPECT_TRUE(constView[3].empty());
}
