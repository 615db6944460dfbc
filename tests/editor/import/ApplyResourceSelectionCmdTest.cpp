#include "../dialogs/ResourceDialogTestSupport.h"

#include "ApplyResourceSelectionCmd.h"
#include "AttributeManager.h"
#include "AttributeRecord.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "FontIDManager.h"
#include "ManageResourcesListBox.h"
#include "PropertyIDManager.h"
#include "SelectedAttribute.h"
#include "ShowFontSelectorCmd.h"
#include "ShowPropertySelectorCmd.h"
#include "ShowTextSelectorCmd.h"
#include "TextIDManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace apply_resource_selection_cmd_test
{

const char* const SYSTEM_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A text field in the dialog "Main", selected in the attribute window, and
// one project font, text and colour property to pick for it.
class ApplyResourceSelectionCmdTest : public ResourceDialogTest
{
protected:
    void SetUp() override
    {
        ResourceDialogTest::SetUp();
        MakeFolder("list/List/fonts");
        std::filesystem::copy_file(SYSTEM_FONT, PathOf("list/List/fonts/Sans.ttf"));
        m_Font = Workspace().GetFontIDM()->AddFont(Utf8Text("FONT_A"), TextOf("list/List/fonts/Sans.ttf"), 0, 12,
                                                   false, false, 0);
        ASSERT_GT(m_Font, 0);
        m_StandardFont = Workspace().GetFontIDM()->GetID(Utf8Text("FNT_DEFAULT"), true);
        m_Text = static_cast<int>(Workspace().GetTextIDM()->AddText(Utf8Text("Hello"), Utf8Text("TXT_HELLO")));
        m_Property = static_cast<int>(
            Workspace().GetPropertyIDM()->AddProperty(CGUIValue(Qo_UInt32(0xFFFF0000u)), Utf8Text("PROP_RED")));
        AddDialogs({"Main"});
        Dialogs().ShowDialog(Utf8Text("Main"));
        m_pField = new CGUITextField(static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()), 10.0f, 10.0f,
                                     120.0f, 30.0f, Utf8Text("field"), 0, 0);
        Run();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        Attributes().SelectObject(nullptr);
        ResourceDialogTest::TearDown();
    }
    qev::AttributeManager& Attributes() { return *m_pGui->GetQEVController()->GetAttributeManager(); }
    // The attribute's value as the field streams it when it is selected
    // anew.
    std::string ValueOf(const char* tag)
    {
        Attributes().SelectObject(nullptr);
        const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, tag);
        return SelectedAttributeValue(Attributes(), attribute);
    }
    // The entry of the name in the selector's list, clicked as a user would.
    void Pick(Qo_Int32 dialogID, ObjectHandle_t listID, const std::string& name)
    {
        auto& list = In<qev::ManageResourcesListBox>(dialogID, listID);
        for (Qo_UInt32 i = 0; i < list.GetNumberOfItems(); ++i)
            if (ToUtf8(list.GetItem(i)->GetLabel()->GetText()) == name)
            {
                list.ScrollToObject(list.GetItem(i));
                Click(*list.GetItem(i));
                return;
            }
        ADD_FAILURE() << "no entry " << name << " in list " << listID;
    }

    int m_Font = 0;
    // A built-in font: it has an ID but no record in the set.
    int m_StandardFont = 0;
    int m_Text = 0;
    int m_Property = 0;
    CGUITextField* m_pField = nullptr;
};

TEST_F(ApplyResourceSelectionCmdTest, ThePickedIDOfTheSelectorReachesTheAttributeAndTheObject)
{
    using Selector_t = std::function<CGUICommand*(qev::AttributeManager*, const qev::AttributeIndex&)>;
    struct Case
    {
        const char* tag;
        Qo_Int32 typeCode;
        Selector_t selector;
        Qo_Int32 dialogID;
        ObjectHandle_t listID;
        const char* name;
        int* pExpected;
    };
    const Case cases[] = {
        {"TextFontID", qev::ATTRIBUTE_FONT_ID,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) { return new qev::ShowFontSelectorCmd(p, a, -3); },
         611, 621, "FONT_A", &m_Font},
        {"TextFontID", qev::ATTRIBUTE_FONT_ID,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) { return new qev::ShowFontSelectorCmd(p, a, -3); },
         611, 621, "FNT_DEFAULT", &m_StandardFont},
        {"TextID", qev::ATTRIBUTE_TEXT_ID,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) { return new qev::ShowTextSelectorCmd(p, a, 0); },
         592, 605, "TXT_HELLO", &m_Text},
        {"TextColorStandard", qev::ATTRIBUTE_COLOR,
         [](qev::AttributeManager* p, const qev::AttributeIndex& a) {
             return new qev::ShowPropertySelectorCmd(p, a, 0);
         },
         645, 655, "PROP_RED", &m_Property},
    };
    for (const Case& c : cases)
    {
        const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, c.tag);
        ASSERT_EQ(attribute.type, c.typeCode) << c.tag;
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(c.selector(&Attributes(), attribute)));
        Run();
        ASSERT_TRUE(Shown(c.dialogID)) << c.tag;
        Pick(c.dialogID, c.listID, c.name);
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::ApplyResourceSelectionCmd(&Attributes(), attribute, c.typeCode)));
        Run();
        EXPECT_EQ(SelectedAttributeValue(Attributes(), attribute), std::to_string(*c.pExpected)) << c.tag;
        EXPECT_EQ(ValueOf(c.tag), std::to_string(*c.pExpected)) << c.tag;
        Key(GK_ESCAPE);
        EXPECT_FALSE(Shown(c.dialogID)) << c.tag;
    }
    EXPECT_EQ(m_pField->GetLabel()->GetTextID(), m_Text);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(ApplyResourceSelectionCmdTest, WithNothingPickedOrAnotherTypeCodeTheAttributeStays)
{
    const std::string before = ValueOf("TextFontID");
    const qev::AttributeIndex attribute = SelectedAttribute(Attributes(), m_pField, "TextFontID");
    Handler()->Execute(
        NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowFontSelectorCmd(&Attributes(), attribute, -3)));
    Run();
    struct Case
    {
        const char* what;
        bool bPicked;
        Qo_Int32 typeCode;
    };
    const Case cases[] = {
        {"nothing picked", false, qev::ATTRIBUTE_FONT_ID},
        {"a data-pool type code", true, qev::ATTRIBUTE_DATAPOOL_ID},
    };
    for (const Case& c : cases)
    {
        if (c.bPicked)
            Pick(611, 621, "FONT_A");
        Handler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new qev::ApplyResourceSelectionCmd(&Attributes(), attribute, c.typeCode)));
        Run();
        EXPECT_EQ(SelectedAttributeValue(Attributes(), attribute), before) << c.what;
    }
    EXPECT_EQ(ValueOf("TextFontID"), before);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

} // namespace apply_resource_selection_cmd_test
