/*
 * Checks that a handler for CGUIException receives the derived exceptions too, and that the
 * streaming exceptions keep their fields through conversion and copying. The first test gets its
 * descriptions from a template helper that throws its argument, catches it by the base type and
 * returns the text read there. The second builds a plain streaming exception, converts it to the
 * control variant and copies that.
 */
#include <gtest/gtest.h>

#include "CGUIException.h"
#include "CGUIIllegalChildException.h"
#include "CGUIStackUnderflowException.h"
#include "CGUIStreamingControlException.h"
#include "Qo_String.h"

namespace
{

template <typename E>
Qo_String DescriptionOfCaught(const E& thrown)
{
    try
    {
        // E is the argument's own type, so the throw copies the derived object without slicing it
        // to CGUIException.
        throw thrown;
    }
    catch (const CGUIException& e)
    {
        return e.GetDescription();
    }
    catch (...)
    {
        ADD_FAILURE() << "not caught as CGUIException";
    }
    return Qo_String("not caught");
}

} // namespace

TEST(CGUIException, TheBaseHandlerCatchesTheWholeFamily)
{
    const Qo_String expected("A CGUIException is thrown: ");
    struct Case
    {
        const char* name;
        Qo_String description;
    };
    const Case cases[] = {
        {"CGUIException", DescriptionOfCaught(CGUIException())},
        {"CGUIIllegalChildException", DescriptionOfCaught(CGUIIllegalChildException())},
        {"CGUIStackUnderflowException", DescriptionOfCaught(CGUIStackUnderflowException())},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.description == expected) << c.name;

    bool caught = false;
    try
    {
        // Only the catch is checked here; the description of this type is not compared with the
        // common text.
        throw CGUIStreamingControlException(Qo_String(), 3, Qo_String(), Qo_String(), nullptr);
    }
    catch (const CGUIException&)
    {
        caught = true;
    }
    EXPECT_TRUE(caught);
}

TEST(CGUIStreamingException, CarriesItsFieldsAndTheLoaderSetsTheFileName)
{
    CGUIStreamingException plain(Qo_String(), 12, Qo_String("Expected"), Qo_String("Read"));
    plain.SetFileName(Qo_String("dialog.xml"));
    EXPECT_TRUE(plain.GetFileName() == Qo_String("dialog.xml"));
    EXPECT_EQ(plain.GetLineNumber(), 12);
    EXPECT_TRUE(plain.GetExpectedTag() == Qo_String("Expected"));
    EXPECT_TRUE(plain.GetReadTag() == Qo_String("Read"));

    int object = 0;
    // The pointer is only compared, not followed, so the address of an int will do.
    auto* pObject = reinterpret_cast<CGUIObject*>(&object);
    CGUIStreamingControlException fromPlain(plain);
    EXPECT_EQ(fromPlain.GetStreamedObject(), nullptr);
    EXPECT_EQ(fromPlain.GetLineNumber(), 12);
    EXPECT_TRUE(fromPlain.GetFileName() == Qo_String("dialog.xml"));

    fromPlain.SetStreamedObject(pObject);
    CGUIStreamingControlException copy(fromPlain);
    EXPECT_EQ(copy.GetStreamedObject(), pObject);
    EXPECT_TRUE(copy.GetReadTag() == Qo_String("Read"));
}
