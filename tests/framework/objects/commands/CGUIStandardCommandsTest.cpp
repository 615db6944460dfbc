/*
 * Runs the standard commands against a small object tree and checks both their effect and their
 * XML blocks. The fixture adds a group with a button to the transition tree and installs the
 * standard factory, so that a block can be turned back into a command through its class ID. Most
 * tests call Do directly and then look at the tree, the animation list or the logged lines; the
 * delay test goes through the command handler, because waiting is the handler's work. Time
 * advances only where a test moves it, by Run or the clock, which makes the values halfway through
 * an animation predictable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../PartStreamTestSupport.h"
#include "../TransitionTestSupport.h"
#include "CGUIAnimationHandler.h"
#include "CGUICallAPICmd.h"
#include "CGUICommandHandler.h"
#include "CGUIDataPool.h"
#include "CGUIDelayCmd.h"
#include "CGUIEasing.h"
#include "CGUIFactoryManager.h"
#include "CGUILoadAnimationsCmd.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIPlaybackSoundCmd.h"
#include "CGUIQuitCmd.h"
#include "CGUISetDataPoolCmd.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
#include "CGUIStandardFactory.h"
#include "CGUIStartAnimationChainCmd.h"
#include "CGUIStopAnimationChainCmd.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamingException.h"
#include "CGUISwitchResourceSetsCmd.h"
#include "CGUITransitionBlend.h"
#include "CGUITransitionCmd.h"
#include "CGUITransitionDissolve.h"
#include "CGUITransitionEnterLeave.h"
#include "CGUITransitionPush.h"
#include "CGUITransitionRotation.h"
#include "CGUIValue.h"
#include "CommandTestSupport.h"

namespace
{

// Linear easing lets the tests compute values in between by simple proportion, such as half the
// way after half the duration.
constexpr int COMMAND_LINEAR = CGUIEasing::EASE_LINEAR;
// MainMenu is a composite with ID 100 of 320 x 240 at (0, 0).
const std::string MAIN_MENU = std::string(VELTRA_TEST_DATA_DIR) + "/dialogs/MainMenu";

// The transition fixture's tree (source 10, destination 20) with a button
// 50 inside a group 40, the standard factory and an XML reader for the
// dialog files.
class StandardCommandsTest : public TransitionTestBase
{
protected:
    StandardCommandsTest()
    {
        m_pGroup = new CProbeComposite(m_Log, "group", m_pRoot.get(), 0, 0, 100, 100, 40);
        m_pButton = new CProbeObject(m_Log, "button", m_pGroup, 5, 5, 20, 10, 50);
        // Deleting the manager first makes the next GetFactoryManager call create a new one, so
        // factories registered earlier cannot answer for a class ID.
        Registry()->DeleteFactoryManager();
        Registry()->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    }
    ~StandardCommandsTest() override
    {
        // Commands still queued belong to the registry's handler and would outlive this test. They
        // are dropped here, before the members and the base fixture's tree are destroyed.
        Registry()->GetCommandHandler()->RemoveAllCommands();
        Registry()->DeleteFactoryManager();
    }

    // The command written with its class ID and read back through the
    // factory manager, as a command behaviour's block is.
    NSmartPtr::SharedPtr<CGUICommand> Reload(CGUICommand& command)
    {
        // The class ID has to be written, since the factory manager uses it to choose the class to
        // build.
        const std::string text = WritePart(command, true);
        CInputFile input(text);
        CGUIStreamReaderXML reader;
        reader.SetStreamingFile(input.Get());
        NSmartPtr::SharedPtr<CGUICommand> pRead;
        try
        {
            pRead = Registry()->GetFactoryManager()->LoadCommandFromStream();
        }
        catch (...)
        {
            // The file belongs to the local input object, so the reader lets go of it when loading
            // throws as well as on the normal way out.
            reader.ClearStreamingFile();
            throw;
        }
        reader.ClearStreamingFile();
        return pRead;
    }

    // Compares whole lines, so the text passed in has to include the line end that the log entry
    // carries.
    int CountLines(const std::string& line) const
    {
        int iCount = 0;
        for (const std::string& logged : m_Trace.Lines())
            iCount += logged == line ? 1 : 0;
        return iCount;
    }

    CGUIStreamReaderXML m_Reader;
    // Neither object is deleted by this fixture, because both hang in the tree below m_pRoot.
    // After a command has deleted the button, m_pButton must not be used any more.
    CProbeComposite* m_pGroup = nullptr;
    CProbeObject* m_pButton = nullptr;
};

TEST_F(StandardCommandsTest, EveryCommandIsBuiltByItsClassIDAndReadsBackWhatItWrote)
{
    struct Case
    {
        // Only the start of the block, up to the fields worth spelling out. The rest, including
        // the base part, is covered by the comparison after reloading.
        const char* header;
        std::function<CGUICommand*()> make;
    };
    const Case cases[] = {
        {"<GUIQuitCommand>\n<CommandClassID>-1</CommandClassID>\n<ClassVersion>1</ClassVersion>\n",
         [] { return new CGUIQuitCmd(); }},
        {"<GUILoadDialogCommand>\n<CommandClassID>-2</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<DialogFileName>Main</DialogFileName>\n<ParentObjectID>5</ParentObjectID>\n"
         "<DeleteObjectID>-6</DeleteObjectID>\n",
         [] { return new CGUILoadDialogCmd(Qo_String("Main"), 5, -6); }},
        {"<GUIPlaybackSoundCommand>\n<CommandClassID>-3</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<SoundID>0</SoundID>\n",
         [] { return new CGUIPlaybackSoundCmd(); }},
        {"<GUITransitionCmd>\n<CommandClassID>-4</CommandClassID>\n<ClassVersion>2</ClassVersion>\n"
         "<DestDialogFileName>Next</DestDialogFileName>\n<SourceObjectID>10</SourceObjectID>\n"
         "<TransitionType>15</TransitionType>\n<EasingType>1</EasingType>\n<TransitionTime>500</TransitionTime>\n",
         [] { return new CGUITransitionCmd(15, 10, Qo_String("Next"), 500); }},
        {"<GUISetObjectStateCmd>\n<CommandClassID>-5</CommandClassID>\n<ClassVersion>2</ClassVersion>\n"
         "<TargetObjectID>7</TargetObjectID>\n<Toggle>true</Toggle>\n<Focussable>false</Focussable>\n"
         "<Invisible>true</Invisible>\n<GrayedOut>false</GrayedOut>\n<Disabled>true</Disabled>\n",
         [] { return new CGUISetObjectStateCmd(7, true, false, true, false, true); }},
        {"<GUILoadAnimationsCommand>\n<CommandClassID>-6</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<AnimationsFileName></AnimationsFileName>\n<DeleteExistingAnimations>true</DeleteExistingAnimations>\n",
         [] { return new CGUILoadAnimationsCmd(); }},
        {"<GUIStartAnimationChainCmd>\n<CommandClassID>-7</CommandClassID>\n<ClassVersion>2</ClassVersion>\n"
         "<AnimationChainID>0</AnimationChainID>\n",
         [] { return new CGUIStartAnimationChainCmd(); }},
        {"<GUISwitchResourceSetsCmd>\n<CommandClassID>-8</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<ResourceType>0</ResourceType>\n<ResourceSetName></ResourceSetName>\n",
         [] { return new CGUISwitchResourceSetsCmd(); }},
        {"<GUISetObjectVisualsCmd>\n<CommandClassID>-9</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<TargetObjectID>7</TargetObjectID>\n<Position>\n<Active>true</Active>\n<TargetX>1.500000</TargetX>\n"
         "<TargetY>2.500000</TargetY>\n<Animate>true</Animate>\n<Duration>100</Duration>\n"
         "<EasingType>3</EasingType>\n</Position>\n<Size>\n<Active>true</Active>\n"
         "<TargetWidth>30.000000</TargetWidth>\n<TargetHeight>40.000000</TargetHeight>\n<Animate>false</Animate>\n"
         "<Duration>200</Duration>\n<EasingType>4</EasingType>\n</Size>\n<Alpha>\n<Active>true</Active>\n"
         "<TargetAlpha>128</TargetAlpha>\n<Animate>true</Animate>\n<Duration>300</Duration>\n"
         "<EasingType>5</EasingType>\n</Alpha>\n",
         [] {
             // The arguments form three groups, position, size and alpha, each with an active
             // flag, its targets, an animate flag, a duration and an easing type. Durations 100,
             // 200, 300 and easings 3, 4, 5 differ, so values that end up in the wrong group show
             // in the text.
             return new CGUISetObjectVisualsCmd(7, true, 1.5f, 2.5f, true, 100, 3, true, 30, 40, false, 200, 4, true,
                                                128, true, 300, 5);
         }},
        {"<GUIDelayCmd>\n<CommandClassID>-10</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<Duration>500</Duration>\n",
         [] { return new CGUIDelayCmd(500); }},
        {"<GUICallAPICmd>\n<CommandClassID>-11</CommandClassID>\n<ClassVersion>1</ClassVersion>\n",
         [] { return new CGUICallAPICmd(Qo_String("Api"), Qo_String("p")); }},
        {"<GUIStopAnimationChainCmd>\n<CommandClassID>-12</CommandClassID>\n<ClassVersion>1</ClassVersion>\n"
         "<AnimationChainID>0</AnimationChainID>\n<StopAllChains>false</StopAllChains>\n",
         [] { return new CGUIStopAnimationChainCmd(); }},
        {"<GUISetDataPoolCmd>\n<CommandClassID>-13</CommandClassID>\n<ClassVersion>2</ClassVersion>\n"
         "<DataPoolID>0</DataPoolID>\n<X>0</X>\n<Y>0</Y>\n",
         [] { return new CGUISetDataPoolCmd(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.header);
        NSmartPtr::SharedPtr<CGUICommand> pCommand(c.make());
        const std::string text = WritePart(*pCommand, true);
        // The fixed text pins down the format. A round trip alone would also pass if writing and
        // reading had changed in the same way.
        EXPECT_EQ(text.substr(0, std::string(c.header).size()), c.header);
        NSmartPtr::SharedPtr<CGUICommand> pRead = Reload(*pCommand);
        ASSERT_FALSE(pRead.IsNull());
        // Writing the reloaded command again compares all streamed fields at once, without a
        // getter for each of them.
        EXPECT_EQ(WritePart(*pRead, true), text);
    }
}

TEST_F(StandardCommandsTest, OlderBlocksAreReadWithTheirOwnFieldsAndTooOldOnesRefused)
{
    CGUITransitionCmd transition;
    // Starts with a value other than the expected one, so that the 1 below must have been set by
    // reading.
    transition.SetEasingType(7);
    ReadPart(transition, "<ClassVersion>1</ClassVersion>\n<DestDialogFileName>A</DestDialogFileName>\n"
                         "<SourceObjectID>3</SourceObjectID>\n<TransitionType>12</TransitionType>\n"
                         "<TransitionTime>250</TransitionTime>\n<ClassVersion>1</ClassVersion>\n"
                         "<AdditionalCmdCount>0</AdditionalCmdCount>\n");
    // Version 1 has no easing field. Reading it puts in 1, the value that a transition command
    // made without an easing writes in the table above, instead of keeping the 7.
    EXPECT_EQ(transition.GetEasingType(), 1);
    EXPECT_EQ(transition.GetTransitionTime(), 250);
    EXPECT_EQ(transition.GetTransitionType(), 12);

    // The flag of the first version is read over, so the base part is found.
    CGUIStartAnimationChainCmd start;
    ReadPart(start, "<ClassVersion>1</ClassVersion>\n<AnimationChainID>4</AnimationChainID>\n"
                    "<StartSingleAnimationChain>true</StartSingleAnimationChain>\n<ClassVersion>1</ClassVersion>\n"
                    "<AdditionalCmdCount>0</AdditionalCmdCount>\n");
    EXPECT_EQ(start.GetAnimationChainID(), 4);

    CGUISetObjectStateCmd state(7, false, false, false, false, false);
    // For this command version 1 is too old, while the two commands above still accept theirs. The
    // refusal comes before the target ID is stored, so 7 stays and 9 is not taken over.
    EXPECT_THROW(ReadPart(state, "<ClassVersion>1</ClassVersion>\n<TargetObjectID>9</TargetObjectID>\n"),
                 CGUIStreamingException);
    EXPECT_EQ(state.GetTargetObjectID(), 7);
    // The upper limit holds too: the transition command writes version 2, so 3 is refused.
    EXPECT_THROW(ReadPart(transition, "<ClassVersion>3</ClassVersion>\n"), CGUIStreamingException);
}

// The value travels as its type code and its text; what comes back is what
// the text can carry.
TEST_F(StandardCommandsTest, TheDataPoolValueReadsBackFromItsText)
{
    struct Case
    {
        // The first pair is what the stream contains, the second pair is what the command holds
        // after reading.
        int iType;
        const char* text;
        int iReadType;
        const char* readText;
    };
    // Hex text is accepted with or without its prefix and gets the prefix when written, so "ff"
    // turns into "0xff". A pointer cannot be restored from text, so the same characters come back
    // as a string value.
    const Case cases[] = {
        {CGUIValue::HEX, "0xff", CGUIValue::HEX, "0xff"},
        {CGUIValue::HEX, "ff", CGUIValue::HEX, "0xff"},
        {CGUIValue::INT, "-5", CGUIValue::INT, "-5"},
        {CGUIValue::FLOAT, "0.250000", CGUIValue::FLOAT, "0.250000"},
        {CGUIValue::BOOL, "true", CGUIValue::BOOL, "true"},
        {CGUIValue::POINTER, "0x10", CGUIValue::STRING, "0x10"},
    };
    // All cases share this entry; each Do overwrites what the previous case stored.
    const DataPoolResource_t id = CGUIDataPool::AddEntry();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CGUISetDataPoolCmd command;
        ReadPart(command, "<ClassVersion>2</ClassVersion>\n<DataPoolID>" + std::to_string(id) +
                              "</DataPoolID>\n<X>0</X>\n<Y>0</Y>\n<PropertyType>" + std::to_string(c.iType) +
                              "</PropertyType>\n<PropertyValue>" + c.text +
                              "</PropertyValue>\n<ClassVersion>1</ClassVersion>\n"
                              "<AdditionalCmdCount>0</AdditionalCmdCount>\n");
        EXPECT_EQ(command.GetValue().GetType(), c.iReadType);
        EXPECT_EQ(Utf8(command.GetValue().ToString()), c.readText);
        // The command writes the text of the value it holds, not the text it once read, so the
        // second case writes "0xff".
        EXPECT_NE(WritePart(command, false).find(std::string("<PropertyValue>") + c.readText + "</PropertyValue>"),
                  std::string::npos);

        // Carries the value on into the pool, at the X and Y of 0 from the block, which is where
        // Get looks for it.
        command.Do();
        CGUIValue stored;
        CGUIDataPool::Get(id, stored, 0, 0);
        EXPECT_EQ(stored.GetType(), c.iReadType);
        EXPECT_EQ(Utf8(stored.ToString()), c.readText);
    }
}

TEST_F(StandardCommandsTest, AFirstVersionDataPoolBlockCarriesTheValuesOwnBlock)
{
    CGUISetDataPoolCmd command;
    // In the first version the value is a nested block with a ClassVersion of its own and stands
    // before X and Y; the second version has X and Y first, then type and text. The three
    // ClassVersion lines therefore belong to the command, the value and the base part. X is 2 and
    // Y is 1 so that swapped coordinates would be noticed.
    ReadPart(command, "<ClassVersion>1</ClassVersion>\n<DataPoolID>3</DataPoolID>\n<ClassVersion>2</ClassVersion>\n"
                      "<PropertyType>0</PropertyType>\n<PropertyValue>42</PropertyValue>\n<X>2</X>\n<Y>1</Y>\n"
                      "<ClassVersion>1</ClassVersion>\n<AdditionalCmdCount>0</AdditionalCmdCount>\n");
    EXPECT_EQ(command.GetDataPoolID(), 3);
    EXPECT_EQ(command.GetX(), 2u);
    EXPECT_EQ(command.GetY(), 1u);
    EXPECT_EQ(Utf8(command.GetValue().ToString()), "42");
}

TEST_F(StandardCommandsTest, ALoadedDialogGoesToItsDesignatedParentAndReplacesAnObject)
{
    struct Case
    {
        // In both IDs 0 means that no object was chosen: the dialog goes to the root and nothing
        // is deleted, without a line in the log.
        ObjectHandle_t parentID;
        ObjectHandle_t deleteID;
        CGUICompositeObject* pExpectedParent;
        std::vector<std::string> log;
    };
    // A bad ID never stops the loading. The button 50 cannot take children, so its parent, the
    // group, is used; the unknown -77 falls back to the root; the unknown 99 only costs a log
    // line. The first case really deletes the source, so the later ones run without it.
    const Case cases[] = {
        {0, 10, m_pRoot.get(), {}},
        {40, 0, m_pGroup, {}},
        {50, 0, m_pGroup,
         {"ERROR: CGUILoadDialogCmd::Do: Designated parent object with ID 50 is no composite object. Using its "
          "parent instead.\n"}},
        {-77, 0, m_pRoot.get(),
         {"ERROR: CGUILoadDialogCmd::Do: Designated parent object with ID -77 not found. Using root object.\n"}},
        {0, 99, m_pRoot.get(), {"ERROR: CGUILoadDialogCmd::Do: Object for deletion not found. ID 99.\n"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("parent " + std::to_string(c.parentID) + ", delete " + std::to_string(c.deleteID));
        // The lines are compared exactly, so those of the previous case have to go first.
        m_Trace.Clear();
        CGUILoadDialogCmd command(Qo_String(MAIN_MENU.c_str()), c.parentID, c.deleteID);
        command.Do();
        CGUIObject* pDialog = command.GetLoadedDialog();
        ASSERT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->GetObjectID(), 100);
        EXPECT_EQ(pDialog->GetParent(), c.pExpectedParent);
        EXPECT_EQ(m_Trace.Lines(), c.log);
        // Removes the dialog again, because the next case loads the same file and would add a
        // second object with ID 100.
        delete pDialog;
    }
    EXPECT_TRUE(WasDeleted("source"));

    // Nothing to load: only the deletion.
    CGUILoadDialogCmd deleteOnly(Qo_String(), 0, 50);
    // Without a dialog to load, the command still deletes the object with ID 50 and leaves its
    // loaded dialog null.
    deleteOnly.Do();
    EXPECT_EQ(deleteOnly.GetLoadedDialog(), nullptr);
    EXPECT_TRUE(WasDeleted("button"));
}

TEST_F(StandardCommandsTest, TheTransitionTypeChoosesTheTransitionAndItsVariant)
{
    struct Case
    {
        int iType;
        const char* kind;
    };
    // The numbers are the two ends of each range, for instance 4 and 7 for push or 15 and 22 for
    // entering and leaving. 23 and -1 lie just outside and give no transition. 13 and 14 are
    // blends again, behind the dissolve.
    const Case cases[] = {{0, "blend"},      {3, "blend"},       {4, "push"},         {7, "push"},
                          {8, "rotation"},   {11, "rotation"},   {12, "dissolve"},    {13, "blend"},
                          {14, "blend"},     {15, "enterleave"}, {22, "enterleave"},  {23, "none"},
                          {-1, "none"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.iType));
        // The caller owns the transition that is returned, hence the unique_ptr.
        std::unique_ptr<CGUITransitionBase> pTransition(
            CGUITransitionCmd::CreateTransition(c.iType, 100, COMMAND_LINEAR));
        // This value remains when no transition was created: dynamic_cast on a null pointer yields
        // null, so the chain below needs no check of its own.
        std::string kind = "none";
        if (dynamic_cast<CGUITransitionBlend*>(pTransition.get()) != nullptr)
            kind = "blend";
        else if (dynamic_cast<CGUITransitionPush*>(pTransition.get()) != nullptr)
            kind = "push";
        else if (dynamic_cast<CGUITransitionRotation*>(pTransition.get()) != nullptr)
            kind = "rotation";
        else if (dynamic_cast<CGUITransitionDissolve*>(pTransition.get()) != nullptr)
            kind = "dissolve";
        else if (dynamic_cast<CGUITransitionEnterLeave*>(pTransition.get()) != nullptr)
            kind = "enterleave";
        EXPECT_EQ(kind, c.kind);
    }
    // The simple blends fade without planes.
    std::unique_ptr<CGUITransitionBase> pSimple(CGUITransitionCmd::CreateTransition(14, 100, COMMAND_LINEAR));
    pSimple->StartTransition(m_pSource, m_pDestination, false);
    // The static_cast relies on type 14 being a blend, which the loop above has checked with
    // dynamic_cast.
    EXPECT_FALSE(static_cast<CGUITransitionBlend*>(pSimple.get())->GetUsePlanes());
}

TEST_F(StandardCommandsTest, ATransitionTypeWithoutTransitionOnlyAttachesTheDestination)
{
    // 23 is the first number past the known types, so the dialog is loaded but nothing is there to
    // animate it.
    CGUITransitionCmd command(23, 10, Qo_String(MAIN_MENU.c_str()), 160);
    command.Do();
    EXPECT_EQ(command.GetTransition(), nullptr);
    // Input is locked only while a transition runs. A lock taken here would have no end of a
    // transition to release it.
    EXPECT_FALSE(InputLocked());
    EXPECT_TRUE(m_Trace.Lines().empty());
    CGUIObject* pDialog = m_pRoot->GetObjectByID(100, false);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->GetParent(), m_pRoot.get());
    // Right above the source in the painting order.
    EXPECT_EQ(Names(m_pRoot->GetZOrderList()), "source ? destination group");
    EXPECT_FALSE(WasDeleted("source"));
}

// A file that cannot be opened makes the load throw, which ends the command
// silently after the file handler's and factory manager's own lines.
TEST_F(StandardCommandsTest, ATransitionWithoutDestinationChangesNothing)
{
    // Counted beforehand, so that a destination attached in spite of the failure would be noticed.
    const Qo_UInt32 uiChildren = m_pRoot->GetChildCount();
    CGUITransitionCmd command(15, 10, Qo_String("NoSuchDialog"), 160);
    command.Do();
    EXPECT_FALSE(m_Trace.Lines().empty());
    // This line belongs to the other failure, where no file is named and the load is not even
    // tried; the second command below produces it.
    EXPECT_EQ(CountLines("ERROR: CGUITransitionCmd::Do: Destination object not found. Aborting\n"), 0);
    EXPECT_EQ(m_pRoot->GetChildCount(), uiChildren);
    EXPECT_FALSE(InputLocked());
    EXPECT_FALSE(WasDeleted("source"));

    // The second half compares the complete log, so the lines of the failed load must be gone.
    m_Trace.Clear();
    CGUITransitionCmd noName(15, 10, Qo_String(), 160);
    noName.Do();
    EXPECT_EQ(m_Trace.Lines(),
              std::vector<std::string>{"ERROR: CGUITransitionCmd::Do: Destination object not found. Aborting\n"});
}

TEST_F(StandardCommandsTest, ATransitionReplacesTheSourceInItsParentAndASecondOneOnItIsRefused)
{
    // The source inside the group: the destination joins the group.
    m_pGroup->AddObject(m_pSource);
    // The source has just been moved into the group, so the command has to take the parent from
    // the source and not assume the root.
    CGUITransitionCmd command(CGUITransitionCmd::ENTER_FROM_LEFT, 10, Qo_String(MAIN_MENU.c_str()), 160);
    command.Do();
    ASSERT_NE(command.GetTransition(), nullptr);
    EXPECT_TRUE(InputLocked());
    CGUIObject* pDialog = m_pGroup->GetObjectByID(100, false);
    // The dialog is looked up in the group without a delay: it is attached as soon as the
    // transition starts. It begins at 10 - 100 = -90, which uses the width of the source and not
    // the 320 of the dialog.
    ASSERT_NE(pDialog, nullptr);
    // One source width to the left of the source.
    EXPECT_EQ(pDialog->GetXPos(), 10.0f - 100.0f);

    // The source still exists and is still moving, as no time has passed since the first command.
    // Two transitions on it would both want to delete it at their end.
    CGUITransitionCmd second(CGUITransitionCmd::PUSH_FROM_LEFT, 10, Qo_String(MAIN_MENU.c_str()), 160);
    second.Do();
    EXPECT_EQ(second.GetTransition(), nullptr);
    EXPECT_EQ(CountLines("ERROR:  Transition source is already part of a transition. Transition is aborted \n"), 1);

    // Runs the full duration. At its end the source is deleted, the input lock is released, the
    // dialog stands at the x position 10 of the source, and the command no longer refers to the
    // finished transition.
    Run(160);
    EXPECT_EQ(command.GetTransition(), nullptr);
    EXPECT_TRUE(WasDeleted("source"));
    EXPECT_FALSE(InputLocked());
    EXPECT_EQ(pDialog->GetXPos(), 10.0f);
}

TEST_F(StandardCommandsTest, SetObjectStateSetsAllFourOrTogglesTheChosenOnes)
{
    // Gives the flag a known true value, so that a toggle which wrongly touched it would show.
    m_pButton->SetFocussable(true);
    // After the target come the toggle flag and then focussable, invisible, grayed out and
    // disabled. When toggling, true means "flip this one" and false means "leave it", so only the
    // visibility changes.
    CGUISetObjectStateCmd toggleHidden(40, true, false, true, false, false);
    toggleHidden.Do();
    EXPECT_TRUE(m_pGroup->IsInvisible());
    // The button was not addressed; it follows the group that contains it.
    EXPECT_TRUE(m_pButton->IsInvisible());
    EXPECT_TRUE(m_pButton->IsFocussable());
    EXPECT_FALSE(m_pButton->IsGrayedOut());
    EXPECT_FALSE(m_pButton->IsDisabled());
    toggleHidden.Do();
    EXPECT_FALSE(m_pGroup->IsInvisible());
    EXPECT_FALSE(m_pButton->IsInvisible());

    // Without toggling, all four arguments are the new values, so the false for focussable is
    // applied and not skipped.
    CGUISetObjectStateCmd set(50, false, false, true, true, true);
    set.Do();
    EXPECT_FALSE(m_pButton->IsFocussable());
    EXPECT_TRUE(m_pButton->IsInvisible());
    EXPECT_TRUE(m_pButton->IsGrayedOut());
    EXPECT_TRUE(m_pButton->IsDisabled());
    // States spread from a parent to its children but not upwards, so the group keeps its own.
    EXPECT_FALSE(m_pGroup->IsGrayedOut());

    // No object: nothing happens.
    CGUISetObjectStateCmd(99, false, true, false, false, false).Do();
}

TEST_F(StandardCommandsTest, SetObjectVisualsSetsAtOnceOrAnimatesEachGroupOnItsOwn)
{
    // All three groups are active but none is animated, so the values are there right after Do and
    // the durations of 0 play no part.
    CGUISetObjectVisualsCmd atOnce(50, true, 7, 8, false, 0, COMMAND_LINEAR, true, 30, 40, false, 0, COMMAND_LINEAR,
                                   true, 99, false, 0, COMMAND_LINEAR);
    atOnce.Do();
    EXPECT_EQ(m_pButton->GetXPos(), 7.0f);
    EXPECT_EQ(m_pButton->GetYPos(), 8.0f);
    EXPECT_EQ(m_pButton->GetWidth(), 30.0f);
    EXPECT_EQ(m_pButton->GetHeight(), 40.0f);
    EXPECT_EQ(m_pButton->GetAlpha(), 99);

    // Starts from the values just set: x goes from 7 to 57 in 100, the width from 30 to 130 in 200
    // and alpha from 99 to 199 in 300. The different durations let each group finish at its own
    // time.
    CGUISetObjectVisualsCmd animated(50, true, 57, 8, true, 100, COMMAND_LINEAR, true, 130, 40, true, 200,
                                     COMMAND_LINEAR, true, 199, true, 300, COMMAND_LINEAR);
    animated.Do();
    // One animation for each active group, not one for the whole command.
    EXPECT_EQ(Registry()->GetAnimationHandler()->GetAnimationList().GetCount(), 3u);
    Run(50);
    // Half of 100 has passed, so x is 7 + 50 / 2 = 32. For the width it is a quarter of 200, so 30
    // + 100 / 4 = 55.
    EXPECT_EQ(m_pButton->GetXPos(), 32.0f);
    EXPECT_EQ(m_pButton->GetWidth(), 55.0f);
    Run(50);
    EXPECT_EQ(m_pButton->GetXPos(), 57.0f);
    // The position is done after 100, while the width is only halfway, at about 80.
    EXPECT_LT(m_pButton->GetWidth(), 130.0f);
    Run(100);
    EXPECT_EQ(m_pButton->GetWidth(), 130.0f);
    // After 200 of 300 alpha has covered two thirds of its way, about 166.
    EXPECT_LT(m_pButton->GetAlpha(), 199);
    Run(100);
    EXPECT_EQ(m_pButton->GetAlpha(), 199);
    // Each one was deleted when it finished.
    EXPECT_EQ(Registry()->GetAnimationHandler()->GetAnimationList().GetCount(), 0u);
}

// The handler counts the time to wait from its last turn before the command
// was queued.
TEST_F(StandardCommandsTest, ADelayRunsItsAdditionalCommandsAfterItsDuration)
{
    CGUICommandHandler* pHandler = Registry()->GetCommandHandler();
    RunLog log;
    NSmartPtr::SharedPtr<CGUIDelayCmd> pDelay(new CGUIDelayCmd(500));
    pDelay->AddAdditionalCmd(NSmartPtr::SharedPtr<CGUICommand>(new CRecordingCmd("after", log)), false);
    // This turn sets the point from which the handler counts. Without it the 499 below would not
    // be measured from the moment of queueing.
    pHandler->Process();
    pHandler->Execute(pDelay);
    // Leaves 1 of the 500, so the delay must not have run yet.
    m_Clock.Advance(499);
    pHandler->Process();
    EXPECT_TRUE(log.empty());
    // Its time reaches 0 in this turn; it runs in the next one.
    m_Clock.Advance(1);
    pHandler->Process();
    EXPECT_TRUE(log.empty());
    m_Clock.Advance(1);
    pHandler->Process();
    EXPECT_EQ(log, RunLog{"after"});
    // Ready to wait again when queued again.
    EXPECT_EQ(pDelay->GetTimeToWait(), 500u);
}

TEST_F(StandardCommandsTest, LoadAnimationsDeletesTheRegisteredOnesFirstWhenAsked)
{
    CGUIAnimationHandler* pHandler = Registry()->GetAnimationHandler();
    // Only the position group is active, so exactly one animation is registered. The command
    // itself is a temporary and gone after this statement, while the animation stays with the
    // handler.
    CGUISetObjectVisualsCmd(50, true, 57, 8, true, 100, COMMAND_LINEAR, false, 0, 0, false, 0, COMMAND_LINEAR, false, 0,
                            false, 0, COMMAND_LINEAR)
        .Do();
    ASSERT_EQ(pHandler->GetAnimationList().GetCount(), 1u);
    // A command made without arguments has the flag for deleting existing animations set, as its
    // block in the table above shows.
    CGUILoadAnimationsCmd command;
    command.Do();
    EXPECT_EQ(pHandler->GetAnimationList().GetCount(), 0u);
    Run(100);
    // The animation would have moved the button to 57 by now. It is still at its initial 5, so the
    // animation was removed and not just finished early.
    EXPECT_EQ(m_pButton->GetXPos(), 5.0f);

    // Unknown chains are nobody's business.
    CGUIStartAnimationChainCmd start;
    start.Do();
    // A start command that finds no chain still counts as finished; otherwise the handler would
    // queue it again.
    EXPECT_TRUE(start.IsFinished());
    CGUIStopAnimationChainCmd().Do();
}

// The list files carry the reader's suffix; the language handler is given
// the set name as it stands.
TEST_F(StandardCommandsTest, SwitchingResourceSetsAddsTheReadersSuffixExceptForTheLanguage)
{
    struct Case
    {
        int iType;
        bool bSuffixNamed;
    };
    // Type 3 is the language, the one case in which the name is passed on without a suffix.
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, false}, {4, true}, {5, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.iType));
        m_Trace.Clear();
        CGUISwitchResourceSetsCmd command;
        // No such set exists, so the attempt to open its list file fails and the log reveals which
        // file name was built.
        ReadPart(command, "<ClassVersion>1</ClassVersion>\n<ResourceType>" + std::to_string(c.iType) +
                              "</ResourceType>\n<ResourceSetName>NoSuchSet</ResourceSetName>\n"
                              "<ClassVersion>1</ClassVersion>\n<AdditionalCmdCount>0</AdditionalCmdCount>\n");
        command.Do();
        // Other lines may be logged as well, so it is enough that one of them contains the name
        // with its suffix.
        bool bSuffixNamed = false;
        for (const std::string& line : m_Trace.Lines())
            bSuffixNamed = bSuffixNamed || line.find("NoSuchSet.xml") != std::string::npos;
        EXPECT_EQ(bSuffixNamed, c.bSuffixNamed);
    }
}

} // namespace
