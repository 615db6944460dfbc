// The attribute model inside the editor: the attribute window's title and
// the names of the open project's IDs.

#include "AttributeManager.h"

#include "AttributeTestSupport.h"
#include "CGUICommandHandler.h"
#include "CGUIButton.h"
#include "CGUILocalisationHandler.h"
#include "CGUITreeModel.h"
#include "HeadlessEditorTestSupport.h"
#include "IDNotFoundException.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "PropertyIDManager.h"
#include "ScriptedObject.h"
#include "Window.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace
{

class AttributeManagerEditorTest : public AttributeTest
{
protected:
    // The IDs are registered in the workspace before the manager is built, so it finds them from
    // the start. TakeLog() comes last and drops what the setup logged, so a test reads back its
    // own messages.
    void SetUp() override
    {
        AttributeTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        qev::Workspace& workspace = *m_pGui->GetWorkspace();
        workspace.GetImageIDM()->AddID(800, Qo_String("IMG_LOGO"), false);
        workspace.GetPropertyIDM()->AddID(12, Qo_String("COL_TWELVE"), false);
        m_pManager = std::make_unique<qev::AttributeManager>();
        TakeLog();
    }
    // Tears down in reverse order of SetUp(): the manager goes while the GUI and the editor still
    // exist, and the base fixture goes last.
    void TearDown() override
    {
        m_pManager.reset();
        m_pGui.reset();
        m_pEditor.reset();
        AttributeTest::TearDown();
    }

    // A missing object 761, or one that is not a Window, gives "<no window>", so a comparison
    // fails with a readable text instead of a null access.
    std::string Title() const
    {
        auto* pWindow = dynamic_cast<qev::Window*>(m_pGui->GetObjectByID(761, false));
        return pWindow != nullptr ? ToUtf8(pWindow->GetTitle()) : "<no window>";
    }
    static std::string Text(int id)
    {
        return ToUtf8(CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->GetText(id));
    }
    // Position and row are 0 and the tag is a neutral "Tag", which leaves the value and its type
    // to decide the text.
    std::string Display(const char* value, int type) const
    {
        return ToUtf8(m_pManager->GetDisplayText(Qo_String(value), type, qev::AttributeIndex{0, 0, Qo_String("Tag"), type}));
    }

    // Members are destroyed in reverse order of declaration, so this order also lets the manager
    // go before the GUI and the editor.
    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    std::unique_ptr<qev::AttributeManager> m_pManager;
};

TEST_F(AttributeManagerEditorTest, TheWindowTitleNamesTheShownClass)
{
    // An empty text 230 would let an empty title pass the last check, so it is ruled out first.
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
    // 800 and 12 were registered in SetUp(). The unregistered image 801 gives an empty text. A
    // colour can be a property ID, "12", or a literal, which stays as written.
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
    // An unknown name throws instead of yielding some number, and it also leaves a message in the
    // log.
    EXPECT_THROW(m_pManager->GetValueOfDisplayText(image, Qo_String("IMG_NONE")), qev::IDNotFoundException);
    EXPECT_FALSE(TakeLog().empty());
}

TEST_F(AttributeManagerEditorTest, ChangedColoursShowTheirPropertyAndRefusalsTheEditorsTexts)
{
    // Without groups or hidden tags each record has its own row, so position and row are equal in
    // the indices below.
    ScriptedObject object("GUIButton", {Record("Head", "0", qev::ATTRIBUTE_INT),
                                        Record("Color", "0xFF000000", qev::ATTRIBUTE_COLOR),
                                        Record("Alpha", "9", qev::ATTRIBUTE_UBYTE), Record("Tail", "0", qev::ATTRIBUTE_INT)});
    m_pManager->SelectObject(&object);
    const auto shown = [this](unsigned row) {
        return ToUtf8(ModelItem(m_pManager->GetModel(), row, 2)->GetValue().ToString());
    };
    const qev::AttributeIndex color{1, 1, Qo_String("Color"), qev::ATTRIBUTE_COLOR};
    // The record keeps the number "12" while the cell shows the name of that property.
    m_pManager->ChangeAttribute(color, Qo_String("12"));
    EXPECT_EQ(ToUtf8(m_pManager->GetAttributes()[1].value), "12");
    EXPECT_EQ(shown(1), "COL_TWELVE");
    m_pManager->ChangeAttribute(color, Qo_String("0X00FF00FF"));
    EXPECT_EQ(shown(1), "0X00FF00FF");

    // 256 is one above the range 0 to 255, so the cell keeps "9". The log is emptied before
    // Process(), so the box searched for below is one that the command handler brought up.
    m_pManager->ChangeAttribute(qev::AttributeIndex{2, 2, Qo_String("Alpha"), qev::ATTRIBUTE_UBYTE}, Qo_String("256"));
    EXPECT_EQ(shown(2), "9");
    TakeLog();
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    ASSERT_FALSE(Text(750).empty());
    const std::vector<std::string> boxes = TakeLog();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "INFO: " + Text(750) + ": " + Text(235) + " Min: 0 Max: 255\n"),
              boxes.end());
}

} // namespace
