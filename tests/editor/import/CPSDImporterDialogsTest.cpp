#include "PsdLayerObjectsTest.h"
#include "PsdTextLayer.h"

#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIDelayCmd.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUISlider.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CGUITrace.h"
#include "CPSDImporter.h"
#include "ExportConfiguration.h"
#include "ReferenceMatcher.h"
#include "WorkspaceSettings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The dialogs of the top-level groups, made step by step as the import does.
class CPSDImporterDialogsTest : public PsdLayerObjectsTest
{
protected:
    // Imports the document's objects and makes the dialogs; the number of
    // steps the dialogs took.
    int ImportDialogs(const std::vector<PsdFileLayer_t>& layers, bool bOverwrite, bool bCreateControls = true)
    {
        Import(layers, {bCreateControls, false});
        Importer().SetOverwriteDialogs(bOverwrite);
        int steps = 1;
        while (steps < 50 && Importer().CreateNextDialog())
            ++steps;
        return steps;
    }
    CGUICompositeObject* DialogOf(const std::string& name)
    {
        return dynamic_cast<CGUICompositeObject*>(DialogList().GetDialog(Utf8Text(name)));
    }
    // The project object of that ID name in the dialog.
    template <typename T>
    T* Object(CGUICompositeObject& dialog, const std::string& idName)
    {
        const int id = Workspace().GetObjectIDM()->GetID(Utf8Text(idName), false);
        auto* pObject = dynamic_cast<T*>(dialog.GetObjectByID(id, false));
        EXPECT_NE(pObject, nullptr) << idName;
        return pObject;
    }
    std::vector<std::string> ChildNames(const CGUICompositeObject& dialog)
    {
        std::vector<std::string> names;
        for (Qo_UInt32 i = 0; i < dialog.GetChildCount(); ++i)
            names.push_back(IDName(*dialog.GetChild(i)));
        return names;
    }
    qev::ExportConfiguration& Configuration() { return Workspace().GetSettings()->GetActiveExportConfiguration(); }

    // The dialog Main of a background, a button, a check box, a slider and a
    // text field, the background at (x, 6).
    static std::vector<PsdFileLayer_t> MainDocument(std::int32_t backgroundX)
    {
        return GroupOf("Main", {SmallLayer("bg", backgroundX), SmallLayer("ok_btn", 40), SmallLayer("on_CHK", 60),
                              PsdPixelLayer("vol_SLD", 10, 100, 110, 120), SmallLayer("name_TXT", 80)});
    }
};

// A new top-level group becomes a dialog of the document's size named after
// the layer, its object ID named as the layer in upper case, holding the
// group's objects in stacking order; it stays shown.
TEST_F(CPSDImporterDialogsTest, ANewGroupBecomesADialog)
{
    EXPECT_EQ(ImportDialogs(GroupOf("Main", {SmallLayer("bg"), SmallLayer("ok_btn")}), false), 1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Main"});
    CGUICompositeObject* pMain = DialogOf("Main");
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetWidth(), 320.0f);
    EXPECT_EQ(pMain->GetHeight(), 240.0f);
    EXPECT_EQ(IDName(*pMain), "MAIN");
    EXPECT_EQ(ChildNames(*pMain), (std::vector<std::string>{"BG", "OK_BTN"}));
    EXPECT_NE(dynamic_cast<CGUIImage*>(pMain->GetChild(0)), nullptr);
    EXPECT_NE(dynamic_cast<CGUIButton*>(pMain->GetChild(1)), nullptr);
    EXPECT_EQ(Shown(), "Main");
    EXPECT_FALSE(Importer().HasSkippedDialogs());
    EXPECT_EQ(Importer().GetRootComposite()->GetChild(0)->GetObjectID(), pMain->GetObjectID());
    EXPECT_EQ(dynamic_cast<CGUICompositeObject*>(Importer().GetRootComposite()->GetChild(0))->GetChildCount(), 0u)
        << "the emptied container stays under the root";
}

// Groups become dialogs one per step, in the document's order from the top;
// top-level layers and buttons give none.
TEST_F(CPSDImporterDialogsTest, EachTopLevelGroupIsOneStep)
{
    const int steps = ImportDialogs(
        JoinRecords({{SmallLayer("Backdrop")}, GroupOf("Second", {SmallLayer("b")}), {SmallLayer("go_BTN")},
                     GroupOf("First", {SmallLayer("a")})}),
        false);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(Shown(), "Second");
    EXPECT_NE(dynamic_cast<CGUIImage*>(Importer().GetRootComposite()->GetChild(0)), nullptr);
}

// Re-imported with overwrite dialogs off, the objects keep what the user set
// up (commands, texts, states, ranges) and take the new images and
// positions; objects the user added stay at their place.
TEST_F(CPSDImporterDialogsTest, AReimportKeepsWhatTheUserSetUp)
{
    ImportDialogs(MainDocument(5), false);
    CPSDImporter::DeleteInstance();
    CGUICompositeObject& main = *DialogOf("Main");
    const NSmartPtr::SharedPtr<CGUICommand> command(new CGUIDelayCmd(10));
    Object<CGUIButton>(main, "OK_BTN")->SetCommand(command);
    Object<CGUICheckBox>(main, "ON_CHK")->SetSelected(true);
    Object<CGUISlider>(main, "VOL_SLD")->GetRange().SetMinMax(5, 50);
    Object<CGUISlider>(main, "VOL_SLD")->SetAlpha(77);
    Object<CGUITextField>(main, "NAME_TXT")->SetLabel(Utf8Text("Typed"));
    const int userID = Workspace().GetObjectIDM()->AddObjectID(Utf8Text("USER"), true);
    new CGUIGeometryObject(&main, 7.0f, 8.0f, 20.0f, 10.0f, 0xFF00FF00u, CGUIGeometryObject::RECTANGLE, 1.0f, true,
                           userID);
    const int bgID = Object<CGUIImage>(main, "BG")->GetObjectID();

    ImportDialogs(MainDocument(9), false);
    CGUICompositeObject& again = *DialogOf("Main");
    EXPECT_EQ(Object<CGUIButton>(again, "OK_BTN")->GetCommand(), command.Get());
    EXPECT_TRUE(Object<CGUICheckBox>(again, "ON_CHK")->IsSelected());
    EXPECT_EQ(Object<CGUISlider>(again, "VOL_SLD")->GetRange().GetMinValue(), 5);
    EXPECT_EQ(Object<CGUISlider>(again, "VOL_SLD")->GetRange().GetMaxValue(), 50);
    EXPECT_EQ(Object<CGUISlider>(again, "VOL_SLD")->GetAlpha(), 77);
    EXPECT_EQ(ToUtf8(Object<CGUITextField>(again, "NAME_TXT")->GetLabel()->GetText()), "Typed");
    CGUIImage* pBackground = Object<CGUIImage>(again, "BG");
    ASSERT_NE(pBackground, nullptr);
    EXPECT_EQ(pBackground->GetXPos(), 9.0f);
    EXPECT_EQ(pBackground->GetObjectID(), bgID);
    EXPECT_EQ(pBackground->GetImage(), ImageOf("bg"));
    CGUIGeometryObject* pUser = Object<CGUIGeometryObject>(again, "USER");
    ASSERT_NE(pUser, nullptr);
    EXPECT_EQ(pUser->GetParent(), &again);
    EXPECT_EQ(pUser->GetXPos(), 7.0f);
    EXPECT_EQ(pUser->GetYPos(), 8.0f);
    EXPECT_EQ(ChildNames(again), (std::vector<std::string>{"BG", "OK_BTN", "ON_CHK", "VOL_SLD", "NAME_TXT", "USER"}));
    EXPECT_FALSE(Importer().HasSkippedDialogs());
}

// With overwrite dialogs on the new import replaces the content; the object
// IDs of the same names are used again.
TEST_F(CPSDImporterDialogsTest, AReimportWithOverwriteReplacesTheContent)
{
    ImportDialogs(MainDocument(5), false);
    CPSDImporter::DeleteInstance();
    CGUICompositeObject& main = *DialogOf("Main");
    Object<CGUIButton>(main, "OK_BTN")->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new CGUIDelayCmd(10)));
    const int userID = Workspace().GetObjectIDM()->AddObjectID(Utf8Text("USER"), true);
    new CGUIGeometryObject(&main, 7.0f, 8.0f, 20.0f, 10.0f, 0xFF00FF00u, CGUIGeometryObject::RECTANGLE, 1.0f, true,
                           userID);
    const int buttonID = Object<CGUIButton>(main, "OK_BTN")->GetObjectID();
    const int next = Workspace().GetObjectIDM()->GetNextObjectID();

    ImportDialogs(MainDocument(9), true);
    CGUICompositeObject& again = *DialogOf("Main");
    EXPECT_EQ(Object<CGUIButton>(again, "OK_BTN")->GetCommand(), nullptr);
    EXPECT_EQ(Object<CGUIButton>(again, "OK_BTN")->GetObjectID(), buttonID);
    EXPECT_EQ(again.GetObjectByID(userID, false), nullptr);
    EXPECT_EQ(Workspace().GetObjectIDM()->GetNextObjectID(), next) << "no new IDs";
    EXPECT_EQ(ChildNames(again), (std::vector<std::string>{"BG", "OK_BTN", "ON_CHK", "VOL_SLD", "NAME_TXT"}));
}

// An object of the import whose reference of the same ID is of another
// class takes nothing over and is logged with both class names.
TEST_F(CPSDImporterDialogsTest, AClassMismatchIsLoggedAndTakesNothingOver)
{
    ImportDialogs(GroupOf("Main", {SmallLayer("ok_btn")}), false);
    CPSDImporter::DeleteInstance();
    CGUICompositeObject& main = *DialogOf("Main");
    Object<CGUIButton>(main, "OK_BTN")->SetAlpha(10);
    m_Log.lines.clear();

    ImportDialogs(GroupOf("Main", {SmallLayer("ok_btn")}), false, false);
    CGUIImage* pImage = Object<CGUIImage>(*DialogOf("Main"), "OK_BTN");
    ASSERT_NE(pImage, nullptr);
    EXPECT_EQ(pImage->GetAlpha(), 255);
    const std::string expected = "ERROR: Found object does not match the type of reference object (Class1: " +
                                 ToUtf8(pImage->GetTagName()) + " Class2: GUIButton ID: OK_BTN).\n";
    EXPECT_EQ(ToUtf8(pImage->GetTagName()), "GUIImage");
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(), expected), m_Log.lines.end());
}

// An added object whose parent container is imported again moves with it;
// a container gone from the import is carried over with its content.
TEST_F(CPSDImporterDialogsTest, AddedObjectsFollowTheirContainer)
{
    const std::vector<PsdFileLayer_t> withPanel =
        GroupOf("Main", JoinRecords({GroupOf("Panel", {SmallLayer("p", 30, 40)}),
                                     GroupOf("Side", {SmallLayer("s", 100, 50)})}));
    ImportDialogs(withPanel, false);
    CPSDImporter::DeleteInstance();
    CGUICompositeObject& main = *DialogOf("Main");
    auto* pPanel = Object<CGUICompositeObject>(main, "PANEL");
    auto* pSide = Object<CGUICompositeObject>(main, "SIDE");
    ASSERT_NE(pPanel, nullptr);
    ASSERT_NE(pSide, nullptr);
    const int inPanel = Workspace().GetObjectIDM()->AddObjectID(Utf8Text("IN_PANEL"), true);
    const int inSide = Workspace().GetObjectIDM()->AddObjectID(Utf8Text("IN_SIDE"), true);
    new CGUIGeometryObject(pPanel, 1.0f, 2.0f, 5.0f, 5.0f, 0xFF0000FFu, CGUIGeometryObject::RECTANGLE, 1.0f, true,
                           inPanel);
    new CGUIGeometryObject(pSide, 3.0f, 4.0f, 5.0f, 5.0f, 0xFF0000FFu, CGUIGeometryObject::RECTANGLE, 1.0f, true,
                           inSide);

    // The panel's layer moved by (10, 5); the side panel is gone.
    ImportDialogs(GroupOf("Main", GroupOf("Panel", {SmallLayer("p", 40, 45)})), false);
    CGUICompositeObject& again = *DialogOf("Main");
    auto* pAdded = dynamic_cast<CGUIGeometryObject*>(again.GetObjectByID(inPanel, false));
    ASSERT_NE(pAdded, nullptr);
    auto* pNewPanel = Object<CGUICompositeObject>(again, "PANEL");
    EXPECT_EQ(pAdded->GetParent(), pNewPanel);
    // The same place relative to the dialog: the old panel's corner plus
    // the old offset, now relative to the new panel's corner.
    EXPECT_EQ(pAdded->GetXPos() + pNewPanel->GetXPos(), 1.0f + 30.0f);
    EXPECT_EQ(pAdded->GetYPos() + pNewPanel->GetYPos(), 2.0f + 40.0f);
    // The side panel exists only in the old dialog: it is carried over
    // whole, with what was added to it.
    auto* pOldSide = Object<CGUICompositeObject>(again, "SIDE");
    ASSERT_NE(pOldSide, nullptr);
    EXPECT_EQ(pOldSide->GetParent(), &again);
    auto* pInSide = dynamic_cast<CGUIGeometryObject*>(again.GetObjectByID(inSide, false));
    ASSERT_NE(pInSide, nullptr);
    EXPECT_EQ(pInSide->GetParent(), pOldSide);
    EXPECT_EQ(pInSide->GetXPos(), 3.0f);
}

// A group whose name can be no dialog's file name gives no dialog; it is
// named as skipped.
TEST_F(CPSDImporterDialogsTest, ALayerNameThatIsNoFileNameGivesNoDialog)
{
    ImportDialogs(GroupOf("../Main", {SmallLayer("bg")}), false);
    EXPECT_TRUE(ListedNames().empty());
    ASSERT_TRUE(Importer().HasSkippedDialogs());
    EXPECT_EQ(ToUtf8(Importer().GetSkippedDialogs()[0]), "../Main");
    EXPECT_EQ(Errors(), std::vector<std::string>{"ERROR: CPSDImporter::FillDialog: The layer name '../Main' cannot "
                                                 "name a dialog (it is no file name).\n"});
}

// Once no entry is left the dialogs reach their memory files and a screen
// width or height of 0 takes the document's.
TEST_F(CPSDImporterDialogsTest, WithoutDialogsLeftTheScreenSizeComesFromTheDocument)
{
    struct Case
    {
        const char* name;
        int width;
        int height;
        const char* expected;
    };
    const Case cases[] = {
        {"both unset", 0, 0, "320 240"}, {"width set", 800, 0, "800 240"}, {"both set", 80, 60, "80 60"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PsdFileDocument_t document;
        document.width = 320;
        document.height = 240;
        document.layers = GroupOf("Main", {SmallLayer("bg")});
        ASSERT_TRUE(ReadDocument(document));
        Importer().SetImportDialogs(true);
        // Nothing selected: the dialog cursor stands at the end.
        Importer().SelectTopLevelEntry(0, false);
        EXPECT_EQ(Importer().GetDialogCursor(), 1u);
        Configuration().SetScreenWidth(c.width);
        Configuration().SetScreenHeight(c.height);
        EXPECT_FALSE(Importer().CreateNextDialog());
        EXPECT_EQ(std::to_string(Configuration().GetScreenWidth()) + " " +
                      std::to_string(Configuration().GetScreenHeight()),
                  c.expected);
        EXPECT_TRUE(ListedNames().empty());
        CPSDImporter::DeleteInstance();
    }
}

// Selecting entries puts the cursors on the first records the steps handle
// and gives the counts the progress shows.
TEST_F(CPSDImporterDialogsTest, SelectingEntriesSetsCursorsAndCounts)
{
    PsdFileDocument_t document;
    EngineText_t text;
    // File order, bottom first: the top-level layer Floor, the group Low
    // (a, a text layer), the group High (b, c).
    document.layers = JoinRecords({{SmallLayer("Floor")},
                            GroupOf("Low", {SmallLayer("a"), TextLayer("t", text)}),
                            GroupOf("High", {SmallLayer("b"), SmallLayer("c")})});
    ASSERT_TRUE(ReadDocument(document));
    CPSDImporter& importer = Importer();
    ASSERT_EQ(importer.GetTopLevelEntryCount(), 3u);
    EXPECT_EQ(importer.GetTopLevelEntryName(0), "High");
    EXPECT_EQ(importer.GetTopLevelEntryName(1), "Low");
    EXPECT_EQ(importer.GetTopLevelEntryName(2), "Floor");
    EXPECT_EQ(importer.GetTopLevelEntryName(3), "");
    importer.SetImportDialogs(false);
    EXPECT_EQ(importer.GetImageCount(), 4u);
    EXPECT_EQ(importer.GetObjectCount(), 9u);
    EXPECT_EQ(importer.GetDialogCount(), 0u);

    importer.SetImportDialogs(true);
    importer.SelectTopLevelEntry(1, true);
    // Records: Floor 0, end 1, a 2, t 3, Low 4, end 5, b 6, c 7, High 8.
    EXPECT_EQ(importer.GetDialogCursor(), 1u);
    EXPECT_EQ(importer.GetObjectCursor(), 4u);
    EXPECT_EQ(importer.GetImageCursor(), 2u);
    EXPECT_EQ(importer.GetImageCount(), 1u);
    EXPECT_EQ(importer.GetObjectCount(), 4u);
    EXPECT_EQ(importer.GetDialogCount(), 1u);

    importer.SelectTopLevelEntry(2, true);
    EXPECT_EQ(importer.GetDialogCursor(), 1u);
    EXPECT_EQ(importer.GetImageCursor(), 0u);
    EXPECT_EQ(importer.GetObjectCount(), 5u);
    importer.SelectTopLevelEntry(1, false);
    EXPECT_EQ(importer.GetDialogCursor(), 2u);
    EXPECT_EQ(importer.GetObjectCursor(), 8u);
    importer.SelectTopLevelEntry(7, true);
    EXPECT_EQ(importer.GetDialogCount(), 1u);
}

// The matcher on its own: nodes in pre-order, states of matched and
// unmatched nodes, and nothing for another mode.
TEST_F(CPSDImporterDialogsTest, TheMatcherComparesTreesByObjectID)
{
    CGUICompositeObject reference(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 1);
    auto* pInner = new CGUICompositeObject(&reference, 10.0f, 10.0f, 50.0f, 50.0f, 2);
    new CGUIImage(pInner, 0.0f, 0.0f, 5.0f, 5.0f, 0, true, 3);
    new CGUIImage(&reference, 0.0f, 0.0f, 5.0f, 5.0f, 0, true, 4);
    CGUICompositeObject imported(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 1);
    new CGUIImage(&imported, 0.0f, 0.0f, 5.0f, 5.0f, 0, true, 3);
    new CGUIImage(&imported, 0.0f, 0.0f, 5.0f, 5.0f, 0, true, 9);

    ReferenceMatcher matcher;
    matcher.SetObjects(&reference, &imported);
    matcher.Apply(0);
    EXPECT_EQ(matcher.GetReferenceTree(), nullptr);
    matcher.Apply(ReferenceMatcher::MATCH_BY_OBJECT_ID);
    ReferenceNode_t* pRoot = matcher.GetReferenceTree();
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(pRoot->childCount, 2u);
    EXPECT_EQ(ReferenceMatcher::FindNode(pRoot, 3)->objectID, 3);
    EXPECT_EQ(ReferenceMatcher::FindNode(pRoot, 7), nullptr);
    EXPECT_EQ(pRoot->state, ReferenceNode_t::STATE_MATCHED);
    EXPECT_EQ(ReferenceMatcher::FindNode(matcher.GetImportedTree(), 3)->state, ReferenceNode_t::STATE_MATCHED);
    // The inner container matched nothing and its parent is the imported
    // root's: it moved there, with its subtree, and its node and its
    // children's count as handled.
    EXPECT_EQ(pInner->GetParent(), &imported);
    EXPECT_EQ(ReferenceMatcher::FindNode(pRoot, 2)->state, ReferenceNode_t::STATE_UNMATCHED);
    EXPECT_EQ(ReferenceMatcher::FindNode(pRoot, 3)->state, ReferenceNode_t::STATE_UNMATCHED);
    EXPECT_EQ(ReferenceMatcher::FindNode(matcher.GetImportedTree(), 9)->state, ReferenceNode_t::STATE_UNMATCHED);
    EXPECT_EQ(imported.GetChildCount(), 4u);
    EXPECT_EQ(reference.GetChildCount(), 0u);
}

} // namespace
