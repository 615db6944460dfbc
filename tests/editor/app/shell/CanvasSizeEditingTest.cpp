// A control's size set in the attribute window and by a drag of its
// selection frame's handle: both resize it the same way, and either may
// follow the other.

#include "EditingSessionTest.h"

#include "AttributeRecord.h"
#include "SelectionFrame.h"
#include "SelectionPane.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace canvas_size_editing_test
{

class CanvasSizeEditingTest : public EditingSessionTest
{
protected:
    qev::SelectionPane& Pane()
    {
        return *dynamic_cast<qev::SelectionPane*>(m_pGui->GetObjectByID(qev::SelectionPane::OBJECT_ID, false));
    }
    // A drag of the one selection frame's bottom right handle, pressed
    // inside the handle: the pointer's first report, which starts the
    // gesture, comes only after it left the handle, as a quick hand makes
    // it; the distances follow from there.
    void DragCorner(float fDx, float fDy)
    {
        ASSERT_EQ(Pane().GetFrames().size(), 1u);
        m_pGui->UpdateGeometryRecursive();
        const CGUIRect frame = Pane().GetFrames().front()->GetAbsRect();
        const float fX = frame.x2 - 2.0f;
        const float fY = frame.y2 - 2.0f;
        m_pEditor->Clock().Advance(1000);
        Press(fX, fY);
        for (const auto& [fToX, fToY] : {std::pair{fX + LEAVE_HANDLE, fY + LEAVE_HANDLE},
                                         std::pair{fX + LEAVE_HANDLE + fDx, fY + LEAVE_HANDLE + fDy}})
        {
            m_pEditor->Clock().Advance(20);
            CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, static_cast<int>(fToX), static_cast<int>(fToY), true,
                                false);
            Events().HandleEvent(&move);
        }
        Release(fX + LEAVE_HANDLE + fDx, fY + LEAVE_HANDLE + fDy);
    }
    // Farther than the 8-pixel handles reach.
    static constexpr float LEAVE_HANDLE = 10.0f;
    // The control's records as the attribute window lists them, without
    // those of its identity and its place, and without the distances that
    // the anchors of its parts measure anew when they are read.
    std::vector<std::string> Records(const std::string& name)
    {
        SelectInHierarchy(name);
        std::vector<std::string> records;
        for (const qev::AttributeRecord& record : Attributes().GetAttributes())
        {
            const std::string tag = ToUtf8(record.tag);
            if (tag != "ObjectID" && tag != "XPos" && tag != "YPos" && tag != "UUID" && tag.rfind("Distance", 0) != 0)
                records.push_back(tag + "=" + ToUtf8(record.value));
        }
        return records;
    }
};

TEST_F(CanvasSizeEditingTest, ASizeTypedIntoTheAttributeWindowResizesTheInnerPartsAsAHandleDoes)
{
    struct Case
    {
        const char* entry;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Textfield", "AID_TEXTFIELD_1", "AID_TEXTFIELD_2"},
        {"Button", "AID_BUTTON_1", "AID_BUTTON_2"},
        {"Progressbar", "AID_PROGRESSBAR_1", "AID_PROGRESSBAR_2"},
        {"Combobox", "AID_COMBOBOX_1", "AID_COMBOBOX_2"},
    };
    float fY = 10.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry);
        CGUIObject* pDragged = Place(c.entry, 10.0f, fY);
        ASSERT_NE(pDragged, nullptr);
        const float fWidth = pDragged->GetWidth() + 60.0f;
        const float fHeight = pDragged->GetHeight() + 18.0f;
        ASSERT_NE(Place(c.entry, 300.0f, fY), nullptr);
        fY += fHeight + 20.0f;

        // The hierarchy window selects the control itself; a click on the
        // canvas takes the innermost part under the pointer.
        SelectInHierarchy(c.first);
        DragCorner(60.0f, 18.0f);
        ASSERT_EQ(Control(c.first)->GetWidth(), fWidth) << "the handle drag";
        ASSERT_EQ(Control(c.first)->GetHeight(), fHeight) << "the handle drag";

        SelectInHierarchy(c.second);
        TypeAttribute("Width", std::to_string(static_cast<int>(fWidth)));
        TypeAttribute("Height", std::to_string(static_cast<int>(fHeight)));
        EXPECT_EQ(Control(c.second)->GetWidth(), fWidth);
        EXPECT_EQ(Control(c.second)->GetHeight(), fHeight);
        // The window shows what the control keeps.
        EXPECT_EQ(ShownValue("Height"), std::to_string(static_cast<int>(fHeight)) + ".000000");
        const std::vector<std::string> typed = Records(c.second);
        const std::vector<std::string> dragged = Records(c.first);
        ASSERT_EQ(typed.size(), dragged.size());
        for (size_t i = 0; i < typed.size(); ++i)
            EXPECT_EQ(typed[i], dragged[i]) << "record " << i << ": typed into the attribute window, then dragged";

    }
}

TEST_F(CanvasSizeEditingTest, AHandleDragAfterATypedSizeResizesInOneUndoStep)
{
    ASSERT_NE(Place("Textfield", 40.0f, 60.0f), nullptr);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    TypeAttribute("Width", "200");
    TypeAttribute("Height", "40");
    ASSERT_EQ(Control("AID_TEXTFIELD_1")->GetWidth(), 200.0f);
    const Qo_UInt32 uiSteps = Undo().GetUndoIndex();
    for (int i = 1; i <= 3; ++i)
    {
        SCOPED_TRACE(i);
        DragCorner(20.0f, 10.0f);
        CGUIObject* pText = Control("AID_TEXTFIELD_1");
        EXPECT_EQ(pText->GetXPos(), 40.0f) << "the drag moved the control";
        EXPECT_EQ(pText->GetYPos(), 60.0f) << "the drag moved the control";
        EXPECT_EQ(pText->GetWidth(), 200.0f + 20.0f * static_cast<float>(i));
        EXPECT_EQ(pText->GetHeight(), 40.0f + 10.0f * static_cast<float>(i));
        EXPECT_EQ(Undo().GetUndoIndex(), uiSteps + static_cast<Qo_UInt32>(i));
        // The window follows each drag; the next size typed starts from it.
        EXPECT_EQ(ShownValue("Width"), std::to_string(200 + 20 * i) + ".000000");
    }
    Undo().Undo(true);
    Turns();
    EXPECT_EQ(Control("AID_TEXTFIELD_1")->GetWidth(), 240.0f);
    EXPECT_EQ(Control("AID_TEXTFIELD_1")->GetHeight(), 60.0f);
}

} // namespace
