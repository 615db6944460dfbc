/*
 * Rests the pointer on labels and on a canvas control in the editor, without a display, and
 * compares the tool tip's text and previews with what the project knows under that name. For each
 * file resource a test writes a file into the project folder, registers it to get an ID, and
 * enters that ID with a name in the matching ID manager. A label of that name then leads the tool
 * tip back to the entry. The tests pass the delay by advancing the clock and processing the timer
 * themselves, in that order.
 */
#include "CGUIBaseTextField.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIImage.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMouseEvent.h"
#include "CGUIResourceManager.h"
#include "CGUIText.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "EditorAppTestSupport.h"
#include "FixedWidthFntWrap.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "HeadlessEditorTestSupport.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "PropertyIDManager.h"
#include "TextIDManager.h"
#include "CGUICompositeObject.h"
#include "DataPoolIDManager.h"
#include "ObjectIDManager.h"
#include "SelectionPane.h"
#include "ToolTip.h"
#include "Workspace.h"


#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// The editor with a project "demo" whose resources the labels under the
// pointer name.
class ToolTipResourcesTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        // Remembered before the fixed-width font is made, so that TearDown can put this one back
        // into the registry.
        m_pNullFont = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        m_pFont = std::make_unique<FixedWidthFntWrap>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        m_pGui->GetWorkspace()->CreateFolders(FolderText(), Utf8Text("demo"));
        // The project's resources get the IDs the back ends' tables grow by.
        m_pEditor->Gfx().growImageTable = true;
        m_Project = ToUtf8(m_pGui->GetWorkspace()->GetWorkspaceDirectory());
    }
    void TearDown() override
    {
        // The GUI goes first, while the font its labels measured with still exists. The registry
        // gets its former font back before the editor is taken down.
        m_pGui.reset();
        m_pFont.reset();
        CGUIComponentRegistry::GetInstance()->SetFntWrap(m_pNullFont);
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    // A label that fits, showing the name, under the pointer for the delay.
    void RestOnLabel(const char* pName)
    {
        // At 10 pixels a character, "nothing of that name" takes 200 of the 320 pixels. So no
        // label here is cut off, and a tip can't come from the label's own text. Each label covers
        // the whole GUI and stays there, so the one added last must be the one found at 100, 100.
        CGUIBaseTextField* pLabel =
            new CGUIBaseTextField(m_pGui.get(), 0, 0, 320, 240, Qo_String(pName), false, 0, 0);
        pLabel->GetLabel()->SetFont(4);
        CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, 100, 100, false, false);
        CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
        // Null makes the tool tip take the object under the pointer, so the move has to be handled
        // first. The 1000 ms that follow are the tool tip's default delay.
        m_pGui->GetToolTip()->SetHoveredObject(nullptr);
        m_pEditor->Clock().Advance(1000);
        CGUIComponentRegistry::GetInstance()->GetTimer()->Process();
    }
    std::string Shown() const
    {
        // A marker for the hidden tip lets one string comparison check both visibility and text.
        qev::ToolTip* pToolTip = m_pGui->GetToolTip();
        return pToolTip->IsInvisible() ? std::string("<hidden>") : ToUtf8(pToolTip->GetShownText());
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    CFntWrap* m_pNullFont = nullptr;
    std::unique_ptr<FixedWidthFntWrap> m_pFont;
    std::unique_ptr<qev::MyGUI> m_pGui;
    std::string m_Project; // with its trailing separator
};

TEST_F(ToolTipResourcesTest, AProjectImageIsDescribedAndPreviewed)
{
    MakeFile("demo/images/photo.png", "png");
    const ImageResource_t id = CGUIComponentRegistry::GetInstance()->GetResourceManager()->RegisterDynamicImage(
        Utf8Text(m_Project + "images/photo.png"), false);
    // The checks below are about an ID beyond the start of the user's own images, so the test
    // stops here if the ID is not one.
    ASSERT_GT(id, m_pGui->GetWorkspace()->GetImageIDM()->GetUserStartTagID());
    m_pGui->GetWorkspace()->GetImageIDM()->AddID(id, Qo_String("photo"), false);
    ASSERT_TRUE(m_pGui->GetWorkspace()->GetImageIDM()->ChangeImage(
        Qo_String("photo"), Utf8Text(m_Project + "images/photo.png"), false, false, 0, false));
    // The size in the expected text comes from here and not from the file, which is no real
    // picture.
    m_pEditor->Gfx().AddImage(id, 100, 50);
    RestOnLabel("photo");
    EXPECT_EQ(Shown(), "photo\nFilename: <PROJECTDIR>/images/photo.png\nSize: 100x50 Export-Format: default\n"
                       "Permanent: false Marked As Used: false");
    qev::ToolTip* pToolTip = m_pGui->GetToolTip();
    EXPECT_EQ(pToolTip->GetImageID(), id);
    // Both sides of 100 x 50 are below 200, so the preview grows by 2 to 200 x 100. The background
    // behind it has to match that size exactly.
    for (CGUIImage* pImage : {pToolTip->GetPreviewImage(), pToolTip->GetAlphaBackground()})
    {
        EXPECT_FALSE(pImage->IsInvisible());
        EXPECT_FLOAT_EQ(pImage->GetWidth(), 200.0f);
        EXPECT_FLOAT_EQ(pImage->GetHeight(), 100.0f);
    }
    EXPECT_EQ(pToolTip->GetPreviewImage()->GetImage(), id);
    EXPECT_TRUE(pToolTip->GetFontPreviewField()->IsInvisible());
}

// Unlike in the test above, both flags and the format are set to something other than their
// defaults, which shows that the text follows the record: true, true and 4 give two times "true"
// and "ZBM". A property has no file, and its tip is a single line without the name.
TEST_F(ToolTipResourcesTest, AProjectResourceShowsItsRecordAndAPropertyItsTypeAndValue)
{
    qev::Workspace* pWorkspace = m_pGui->GetWorkspace();
    MakeFile("demo/images/photo.png", "png");
    const ImageResource_t id = CGUIComponentRegistry::GetInstance()->GetResourceManager()->RegisterDynamicImage(
        Utf8Text(m_Project + "images/photo.png"), false);
    pWorkspace->GetImageIDM()->AddID(id, Qo_String("photo"), false);
    ASSERT_TRUE(pWorkspace->GetImageIDM()->ChangeImage(Qo_String("photo"), Utf8Text(m_Project + "images/photo.png"),
                                                       true, true, 4, false));
    m_pEditor->Gfx().AddImage(id, 100, 50);
    RestOnLabel("photo");
    EXPECT_EQ(Shown(), "photo\nFilename: <PROJECTDIR>/images/photo.png\nSize: 100x50 Export-Format: ZBM\n"
                       "Permanent: true Marked As Used: true");

    pWorkspace->GetPropertyIDM()->AddProperty(CGUIValue(Qo_Int32(12)), Qo_String("limit"));
    RestOnLabel("limit");
    EXPECT_EQ(Shown(), "Type: INT Value: 12");
}

TEST_F(ToolTipResourcesTest, ACanvasControlNamesTheDataPoolsItIsConnectedTo)
{
    qev::Workspace* pWorkspace = m_pGui->GetWorkspace();
    CGUICompositeObject* pDialogParent = new CGUICompositeObject(m_pGui.get(), 0, 100, 320, 140, 0);
    CGUICompositeObject* pDialog = new CGUICompositeObject(pDialogParent, 0, 0, 320, 140, 0);
    new qev::SelectionPane(m_pGui.get(), 0, 100, 320, 140, pDialogParent, qev::SelectionPane::OBJECT_ID);
    pWorkspace->GetObjectIDM()->AddObjectID(Qo_String("OBJ_GAUGE"), 905, true);
    // The dialog starts at y 100, so the control covers 10 to 40 by 120 to 160 and the pointer at
    // 20, 130 is on it. The expected text still says Y 20, because it gives the position within
    // the dialog.
    CGUIObject* pGauge = new CGUIObject(pDialog, 10, 20, 30, 40, 905);
    const int speed = pWorkspace->GetDataPoolIDM()->AddDataPoolEntry(Qo_String("DP_SPEED"), Qo_String("speed"));
    pWorkspace->GetDataPoolIDM()->AddObserver(speed, 905);

    CGUIMouseEvent move(CGUIEvent::MOUSE_MOVE, 0, 20, 130, false, false);
    CGUIComponentRegistry::GetInstance()->GetEventHandler()->HandleEvent(&move);
    // The control is handed over directly, since the selection pane lies above it and would be
    // found under the pointer.
    m_pGui->GetToolTip()->SetHoveredObject(pGauge);
    m_pEditor->Clock().Advance(1000);
    CGUIComponentRegistry::GetInstance()->GetTimer()->Process();
    EXPECT_EQ(Shown(), "ID: OBJ_GAUGE\nX: 10.000000 Y: 20.000000\nWidth: 30.000000 Height: 40.000000\n"
                       "Connected to DataPool: DP_SPEED");
    // Takes back the connection made above before the fixture destroys the workspace.
    pWorkspace->GetDataPoolIDM()->RemoveObserver(speed, 905);
}

TEST_F(ToolTipResourcesTest, FontsTextsAndGeneralResourcesAreDescribed)
{
    qev::Workspace* pWorkspace = m_pGui->GetWorkspace();
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    MakeFile("demo/fonts/big.ttf", "ttf");
    MakeFile("demo/other_resources/manual.pdf", "pdf");
    const FontResource_t fontID = pResources->RegisterDynamicFont(Utf8Text(m_Project + "fonts/big.ttf"), 24, 0, false);
    pWorkspace->GetFontIDM()->AddID(fontID, Qo_String("bigfont"), false);
    ASSERT_TRUE(pWorkspace->GetFontIDM()->ChangeFont(Qo_String("bigfont"), Utf8Text(m_Project + "fonts/big.ttf"), 0,
                                                     24, false, false, 0, false));
    const int iTextID = CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->AddDynamicText(
        Qo_String("Hello there"));
    pWorkspace->GetTextIDM()->AddID(iTextID, Qo_String("greeting"), false);
    const Qo_Int32 resourceID =
        pResources->RegisterDynamicGeneralResource(Utf8Text(m_Project + "other_resources/manual.pdf"), false);
    pWorkspace->GetGenResIDM()->AddID(resourceID, Qo_String("manual"), false);

    struct Case
    {
        const char* pName;
        std::string expected;
        bool bFontPreview;
    };
    // Only the font brings a preview field. The last name belongs to no resource, so nothing at
    // all may be shown.
    const Case cases[] = {
        {"bigfont", "Filename: <PROJECTDIR>/fonts/big.ttf\nSize: 24 Export-Format: default\n"
                    "Permanent: false Marked As Used: false",
         true},
        {"greeting", "Text: Hello there", false},
        {"manual", "Filename: <PROJECTDIR>/other_resources/manual.pdf", false},
        {"nothing of that name", "<hidden>", false},
    };
    for (const Case& c : cases)
    {
        RestOnLabel(c.pName);
        EXPECT_EQ(Shown(), c.expected) << c.pName;
        // The preview field is judged only while the tip is shown.
        if (Shown() != "<hidden>")
        {
            EXPECT_EQ(!m_pGui->GetToolTip()->GetFontPreviewField()->IsInvisible(), c.bFontPreview) << c.pName;
        }
        // Every message logged so far fails the test, so describing a resource has to stay silent.
        // The log is not emptied between cases, so an early message is reported again for later
        // ones.
        for (const std::string& line : m_Log.lines)
            ADD_FAILURE() << line;
    }
    CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->FreeDynamicText(iTextID);
}

} // namespace
