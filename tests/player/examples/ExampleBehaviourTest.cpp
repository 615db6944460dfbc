/*
 * Checks a behaviour that moves or resizes its object when dragged, and that its drag action
 * survives streaming. Drags are made by calling DoDrag directly and once through simulated pointer
 * events, with the result read from the object's geometry text. The streaming tests write the
 * behaviour as text, read it back and try class versions on both sides of the accepted range.
 */
#include "CGUIStreamingException.h"
#include "CustomExtensionTestSupport.h"
#include "ExampleBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using ExampleBehaviourTest = CustomExtensionTest;
} // namespace

TEST_F(ExampleBehaviourTest, DraggingMovesOrResizesTheObject)
{
    struct Case
    {
        const char* name;
        Qo_Int32 iDragAction;
        float fDx;
        float fDy;
        bool bHandled;
        const char* geometry;
    };
    // The object starts as 10,10,40,20. Moving adds the drag to the position: 10 + 5 = 15 and 10 -
    // 3 = 7. Resizing adds it to the size: 40 + 5 = 45 and 20 + 6 = 26. Width and height are
    // judged separately, so a height that would become 0 stays 20 while the width still grows to
    // 41.
    const Case cases[] = {
        {"move", ExampleBehaviour::DRAG_MOVE, 5.0f, -3.0f, true, "15,7,40,20"},
        {"resize", ExampleBehaviour::DRAG_RESIZE, 5.0f, 6.0f, true, "10,10,45,26"},
        // A width that would become 0 or less stays; the height follows.
        {"width to 0", ExampleBehaviour::DRAG_RESIZE, -40.0f, 5.0f, true, "10,10,40,25"},
        {"width below 0", ExampleBehaviour::DRAG_RESIZE, -50.0f, -5.0f, true, "10,10,40,15"},
        {"height to 0", ExampleBehaviour::DRAG_RESIZE, 1.0f, -20.0f, true, "10,10,41,20"},
        {"unknown action", 2, 5.0f, 5.0f, false, "10,10,40,20"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGUIObject object(Root(), 10.0f, 10.0f, 40.0f, 20.0f, ObjectHandle_t(5));
        auto* pBehaviour = new ExampleBehaviour();
        pBehaviour->SetDragAction(c.iDragAction);
        object.SetBehaviour(pBehaviour);
        Refresh();
        // Clears what setting up and refreshing invalidated, so that the areas checked below come
        // from DoDrag alone.
        m_Gfx.ClearInvalidatedAreas();
        EXPECT_EQ(pBehaviour->DoDrag(c.fDx, c.fDy, 0.0f, 0.0f), c.bHandled);
        EXPECT_EQ(GeometryOf(&object), c.geometry);
        // Invalidated also for an unknown action.
        EXPECT_FALSE(m_Gfx.Areas().empty());
        // The object lives on the stack and must leave the root before its scope ends, or the root
        // would keep a dangling pointer.
        Root()->RemoveObject(&object);
    }
}

TEST_F(ExampleBehaviourTest, WithoutAnObjectADragIsNotHandled)
{
    ExampleBehaviour behaviour;
    EXPECT_EQ(behaviour.GetDragAction(), ExampleBehaviour::DRAG_MOVE);
    EXPECT_EQ(behaviour.GetAssociatedObject(), nullptr);
    EXPECT_FALSE(behaviour.DoDrag(1.0f, 1.0f, 0.0f, 0.0f));
}

TEST_F(ExampleBehaviourTest, APointerDragReachesTheBehaviour)
{
    CGUIObject object(Root(), 10.0f, 10.0f, 40.0f, 20.0f, ObjectHandle_t(5));
    auto* pBehaviour = new ExampleBehaviour();
    pBehaviour->SetDragAction(ExampleBehaviour::DRAG_RESIZE);
    object.SetBehaviour(pBehaviour);
    Refresh();
    // The press lies inside the object, and the move covers 20 by 10. Resizing therefore gives 40
    // + 20 = 60 and 20 + 10 = 30, while the position stays. The release at the same point adds
    // nothing.
    Press(20, 20);
    MoveTo(40, 30);
    Release(40, 30);
    EXPECT_EQ(GeometryOf(&object), "10,10,60,30");
    Root()->RemoveObject(&object);
}

TEST_F(ExampleBehaviourTest, StreamsOutAndBackIn)
{
    ExampleBehaviour behaviour;
    behaviour.SetDragAction(ExampleBehaviour::DRAG_RESIZE);
    const std::string text = WritePart(behaviour, true);
    EXPECT_EQ(text, "<ExampleBehaviour>\n<BehaviourClassID>1649080213</BehaviourClassID>\n"
                    "<ClassVersion>2</ClassVersion>\n<DragAction>1</DragAction>\n</ExampleBehaviour>\n");
    std::unique_ptr<CGUIBehaviourDecorator> pRead = LoadBehaviour(text);
    // The loader is given only the text, so the cast shows that the class ID in it led to the
    // right type.
    auto* pBehaviour = dynamic_cast<ExampleBehaviour*>(pRead.get());
    ASSERT_NE(pBehaviour, nullptr);
    EXPECT_EQ(pBehaviour->GetDragAction(), ExampleBehaviour::DRAG_RESIZE);
    EXPECT_EQ(ToUtf8(pBehaviour->GetTagName()), "ExampleBehaviour");
}

TEST_F(ExampleBehaviourTest, VersionOneIsReadAndVersionThreeRefused)
{
    struct Case
    {
        int iVersion;
        bool bRead;
    };
    const Case cases[] = {{1, true}, {2, true}, {3, false}, {0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iVersion);
        ExampleBehaviour behaviour;
        // 7 is not a known drag action, yet reading takes it as it is; an unknown action only
        // shows when DoDrag returns false.
        const std::string block =
            "<ClassVersion>" + std::to_string(c.iVersion) + "</ClassVersion>\n<DragAction>7</DragAction>\n";
        if (c.bRead)
        {
            ReadPart(behaviour, block);
            EXPECT_EQ(behaviour.GetDragAction(), 7);
        }
        else
        {
            EXPECT_THROW(ReadPart(behaviour, block), CGUIStreamingException);
            // Still the starting value and not 7, so the version is checked before the action is
            // stored.
            EXPECT_EQ(behaviour.GetDragAction(), 0);
        }
    }
}
