// The attribute model inside the editor: the attribute window's title and
// the names of the open project's IDs.

#include "AttributeManager.h"

#include "AttributeTestSupport.h"
#include "CGUIButton.h"
#include "CGUILocalisationHandler.h"
#include "HeadlessEditorTestSupport.h"
#include "IDNotFoundException.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "PropertyIDManager.h"
#include "Window.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Puts a headless editor and a GUI with a workspace beneath the manager, since window titles and
// ID names come from there and not from the manager alone. Two IDs are registered, image 800 and
// property 12, so other numbers can stand for unknown ones.
class AttributeManagerEditorTest : public AttributeTest
{
protected:
    void SetUp() override
    {
        // The base attaches the log observer first, so lines written while the editor starts are
        // captured too and can be dropped below.
        AttributeTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        qev::Workspace& workspace = *m_pGui->GetWorkspace();
        workspace.GetImageIDM()->AddID(800, Qo_String("IMG_LOGO"), false);
        workspace.GetPropertyIDM()->AddID(12, Qo_String("COL_TWELVE"), false);
        m_pManager = std::make_unique<qev::AttributeManager>();
        // Forgets what the set-up logged, so that a later TakeLog holds only the lines of the test
        // itself.
        TakeLog();
    }
    void TearDown() override
    {
        // Teardown runs against the order of SetUp: the manager goes before the GUI, the GUI
        // before the editor, and the log observer is detached last.
        m_pManager.reset();
        m_pGui.reset();
        m_pEditor.reset();
        AttributeTest::TearDown();
    }

    std::string Title() const
    {
        // A missing object and one that is no Window both give null here, so the comparison fails
        // with a readable text instead of a null access.
        auto* pWindow = dynamic_cast<qev::Window*>(m_pGui->GetObjectByID(761, false));
        return pWindow != nullptr ? ToUtf8(pWindow->GetTitle()) : "<no window>";
    }
    static std::string Text(int id)
    {
        return ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(id));
    }
    std::string Display(const char* value, int type) const
    {
        return ToUtf8(m_pManager->GetDisplayText(Qo_String(value), type, qev::AttributeIndex{0, 0, Qo_String("Tag"), type}));
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    std::unique_ptr<qev::AttributeManager> m_pManager;
};

TEST_F(AttributeManagerEditorTest, TheWindowTitleNamesTheShownClass)
{
    // With an empty base text the last comparison would also accept a window without any title.
    ASSERT_FALSE(Text(230).empty());
    CGUIButton button;
    m_pManager->SelectObject(&button);
    EXPECT_EQ(Title(), Text(230) + "  (GUIButton)");
    ASSERT_FALSE(m_pManager->GetAttributes().empty());
    m_pManager->SelectObject(nullptr);
    EXPECT_EQ(Title(), Text(230));
}

TEST_F(AttributeManagerEditorTest, IDsShowTheProjectsNames)
{
    struct Case
    {
        const char* value;
        int type;
        const char* expected;
    };
    // Image 801 is unregistered and shows as empty, while a colour written as a hexadecimal value
    // is shown unchanged. The number 12 finds the same property name as a colour and as a property
    // ID.
    const Case cases[] = {{"800", qev::ATTRIBUTE_IMAGE_ID, "IMG_LOGO"},
                          {"801", qev::ATTRIBUTE_IMAGE_ID, ""},
                          {"12", qev::ATTRIBUTE_COLOR, "COL_TWELVE"},
                          {"0xFF00FF00", qev::ATTRIBUTE_COLOR, "0xFF00FF00"},
                          {"12", qev::ATTRIBUTE_PROPERTY_ID, "COL_TWELVE"}};
    for (const Case& c : cases)
        EXPECT_EQ(Display(c.value, c.type), c.expected) << c.value << " " << c.type;
}

TEST_F(AttributeManagerEditorTest, IDNamesConvertBackToTheirNumbers)
{
    const qev::AttributeIndex image{0, 0, Qo_String("ImageIDNormal"), qev::ATTRIBUTE_IMAGE_ID};
    EXPECT_EQ(ToUtf8(m_pManager->GetValueOfDisplayText(image, Qo_String("IMG_LOGO"))), "800");
    // An unknown name has no number to fall back on: the call throws, and it leaves at least one
    // line in the log.
    EXPECT_THROW(m_pManager->GetValueOfDisplayText(image, Qo_String("IMG_NONE")), qev::IDNotFoundException);
    EXPECT_FALSE(TakeLog().empty());
}

} // namespace
