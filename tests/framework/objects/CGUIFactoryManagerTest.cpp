/*
 * Checks how the factory manager turns the class IDs in a stream into controls, layouters,
 * behaviours, commands and texts, and which class the standard factory builds for which ID. Small
 * XML texts are read through the manager, and the outcome is checked on the returned instance, on
 * ProbeLog, where the probe classes note what happens to them, and on the trace in m_Trace. The
 * parts other than controls share their tests through the PartKinds table; controls have their
 * own, because loading them also keeps a current object and flags for created and failed. Bad
 * input is tested with skipping on, where the block is passed over, and off, where an exception
 * travels up. Tests that loop over cases clear the logs they compare.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBaseSlider.h"
#include "CGUIBaseTextField.h"
#include "CGUIBlendButton.h"
#include "CGUIButton.h"
#include "CGUICallAPICmd.h"
#include "CGUICheckBox.h"
#include "CGUICircularSlider.h"
#include "CGUIClock.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIInputField.h"
#include "CGUIProgressBar.h"
#include "CGUIRadialProgressBar.h"
#include "CGUIRadialSlider.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRangeSlider.h"
#include "CGUIRichText.h"
#include "CGUICompositeBehaviour.h"
#include "CGUIConditionalBehaviour.h"
#include "CGUIExpandingComposite.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIKeyboard.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIKnob.h"
#include "CGUIMultiCmdBehaviour.h"
#include "CGUIMultitouchBehaviour.h"
#include "CGUIObjectStateBehaviour.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollingText.h"
#include "CGUIScrollingTextField.h"
#include "CGUISegmentBar.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUISlider.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUIToggleBehaviour.h"
#include "CGUIFactoryManagerTestSupport.h"
#include "FixedWidthFntWrap.h"
#include "CGUIGauge.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUIPrimitiveButton.h"
#include "CGUIQuitCmd.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUISplitContainer.h"
#include "CGUIStopAnimationChainCmd.h"
#include "CGUIDelayCmd.h"
#include "CGUILoadAnimationsCmd.h"
#include "CGUILoadDialogCmd.h"
#include "CGUISetDataPoolCmd.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISwitchResourceSetsCmd.h"
#include "CGUITabSwitchBehaviour.h"
#include "CGUITransitionCmd.h"
#include "CGUIPlaybackSoundCmd.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamingControlException.h"
#include "CGUIProperties.h"
#include "CGUIValue.h"
#include "FixedWidthFntWrap.h"
#include "GlobalPropertyID.h"
#include "RecordingGfxWrap.h"

namespace
{

// The kinds other than controls, each read through its own load operation;
// the result is reported as the probe value read, or -100 for null.
struct PartKind
{
    // Goes into the expected texts: with a capital it forms the operation's name, as in
    // LoadLayouterFromStream, and as it stands it forms the probe's "layouter deleted" entry.
    const char* name;
    // What the invalid-ID message calls the class ID.
    const char* idName;
    const char* blockTag;
    const char* classIDTag;
    // Takes the manager as an argument because the table is static, while a test may replace its
    // manager.
    std::function<Qo_Int32(CGUIFactoryManager&)> load;
};

template <typename TProbe, typename TPart>
Qo_Int32 ValueOf(TPart* pPart)
{
    // -100 has to stay apart from the values the probes hold in these tests, such as 0 for a part
    // whose reading failed.
    if (pPart == nullptr)
        return -100;
    // The cast to a reference throws std::bad_cast when the part is of another class, so a wrongly
    // built part cannot pass for a value.
    const Qo_Int32 iValue = dynamic_cast<TProbe&>(*pPart).m_iValue;
    delete pPart;
    return iValue;
}

const std::vector<PartKind>& PartKinds()
{
    // The order counts: one test picks the behaviour as entry 1.
    static const std::vector<PartKind> kinds = {
        {"layouter", "layouter", "GUILayouter", "LayouterClassID",
         [](CGUIFactoryManager& m) { return ValueOf<CProbeLayouter>(m.LoadLayouterFromStream()); }},
        {"behaviour", "behaviour", "GUIBehaviour", "BehaviourClassID",
         [](CGUIFactoryManager& m) { return ValueOf<CProbeBehaviour>(m.LoadBehaviourFromStream()); }},
        {"command", "command", "GUICommand", "CommandClassID",
         [](CGUIFactoryManager& m) {
             // A command comes back in a shared pointer that frees it, so it must not go through
             // ValueOf, which deletes what it is given.
             NSmartPtr::SharedPtr<CGUICommand> pCommand = m.LoadCommandFromStream();
             return pCommand.IsNull() ? -100 : dynamic_cast<CProbeCommand&>(*pCommand).m_iValue;
         }},
        {"text", "text type", "GUIText", "TextTypeID",
         [](CGUIFactoryManager& m) { return ValueOf<CProbeText>(m.LoadTextFromStream()); }},
    };
    return kinds;
}

// True when the call throws a framework exception that is no streaming
// exception, which no reader of a stream would take for bad data.
template <typename TCall>
bool ThrowsPlainFrameworkException(TCall call)
{
    // The streaming exception has to be caught first, since the handler for the general framework
    // exception would take it too. A call that throws nothing gives false, and an exception of any
    // other type passes through to the test.
    try
    {
        call();
    }
    catch (CGUIStreamingException&)
    {
        return false;
    }
    catch (CGUIException&)
    {
        return true;
    }
    return false;
}

// The value steers the probe: -1 makes its reading fail outside the stream, -2 makes it fail in
// the stream, and values such as 3 or 42 are read normally.
std::string ProbeBlock(const char* tag, const char* classIDTag, Qo_Int32 iClassID, Qo_Int32 iValue)
{
    return XmlBlock(tag, classIDTag, iClassID, XmlValue("Value", std::to_string(iValue)));
}

// Starts without any factory; each test adds the ones it needs, and their order is the order in
// which they are asked.
class FactoryManagerTest : public FactoryManagerTestBase
{
protected:
    // With bKnowsProbes false the factory still logs the requests it gets but builds nothing.
    void AddProbeFactory(const char* name = "probe", bool bKnowsProbes = true)
    {
        m_pManager->AddFactory(new CProbeFactory(name, bKnowsProbes), true);
    }
    void AddStandardFactory() { m_pManager->AddFactory(new CGUIStandardFactory(), true); }

    // The kind's load over the text, then the "Next" value behind the block.
    Qo_Int32 LoadPartThenNext(const PartKind& kind, const std::string& text, Qo_Int32& iNext)
    {
        // Reading "Next" straight after the load shows where the stream stands. If the load had
        // left part of the block or its closing tag behind, the reader would meet the wrong tag
        // here.
        return ReadXml(text, [&](CGUIStreamReader& reader) {
            const Qo_Int32 iResult = kind.load(*m_pManager);
            iNext = reader.ReadInt("Next");
            return iResult;
        });
    }
};

// The dynamic type of a built instance, "null" for none; the factory's
// instance is freed.
template <typename TInstance>
std::string BuiltType(TInstance* pInstance)
{
    if (pInstance == nullptr)
        return "null";
    // Dereferencing the pointer makes typeid give the class that was really built, not TInstance.
    // The name is copied before the instance is deleted.
    const std::string name = typeid(*pInstance).name();
    delete pInstance;
    return name;
}

// As a plain function this is preferred to the template for commands. The shared pointer frees the
// command after the name has been taken.
std::string BuiltType(CGUICommand* pCommand)
{
    if (pCommand == nullptr)
        return "null";
    NSmartPtr::SharedPtr<CGUICommand> pHeld(pCommand);
    return typeid(*pCommand).name();
}

TEST_F(FactoryManagerTest, TheStandardFactoryBuildsEachBuiltClassByItsIDAndNothingElse)
{
    // One row per ID, with the class expected for each kind. The same number means something
    // different for each kind: -1 is a progress bar as a control, an anchor layouter, a
    // multi-command behaviour, a quit command and an editable text.
    struct Case
    {
        Qo_Int32 id;
        const char* control;
        const char* layouter;
        const char* behaviour;
        const char* command;
        // The default lets the rows without a text class leave out the last column.
        const char* text = "null";
    };
    const char* none = "null";
    const char* object = typeid(CGUIObject).name();
    std::vector<Case> cases = {
        {-22, object, none, none, none},
        {-21, typeid(CGUICompositeObject).name(), none, none, none},
        {-1, typeid(CGUIProgressBar).name(), typeid(CGUILayouterAnchor).name(), typeid(CGUIMultiCmdBehaviour).name(), typeid(CGUIQuitCmd).name(), typeid(CGUIEditableText).name()},
        {-4, typeid(CGUIScrollBar).name(), typeid(CGUILayouterList).name(), typeid(CGUICompositeBehaviour).name(), typeid(CGUITransitionCmd).name(), typeid(CGUIRichText).name()},
        {-3, typeid(CGUIRepositionCompositeObject).name(), typeid(CGUILayouterGrid).name(), typeid(CGUIHotkeysBehaviour).name(), typeid(CGUIPlaybackSoundCmd).name(), typeid(CGUIScrollingText).name()},
        {-5, typeid(CGUIKeyboard).name(), typeid(CGUILayouterAlignToParent).name(), typeid(CGUIObjectStateBehaviour).name(), typeid(CGUISetObjectStateCmd).name()},
        {-6, typeid(CGUICircularSlider).name(), typeid(CGUILayouterPercentage).name(), typeid(CGUIKeyboardBehaviour).name(), typeid(CGUILoadAnimationsCmd).name()},
        {-11, typeid(CGUIGeometryObject).name(), none, typeid(CGUIToggleBehaviour).name(), typeid(CGUICallAPICmd).name()},
        {-10, typeid(CGUIBaseCheckBox).name(), none, typeid(CGUIConditionalBehaviour).name(), typeid(CGUIDelayCmd).name()},
        {-2, typeid(CGUIIconButton).name(), typeid(CGUILayouterReposition).name(), typeid(CGUISingleCmdBehaviour).name(), typeid(CGUILoadDialogCmd).name(), typeid(CGUIText).name()},
        {-20, typeid(CGUIButton).name(), none, none, none},
        {-19, typeid(CGUIBaseButton).name(), none, none, none},
        {-18, typeid(CGUIImage).name(), none, none, none},
        {-17, typeid(CGUIBaseSlider).name(), none, none, none},
        {-16, typeid(CGUISlider).name(), none, none, none},
        {-25, typeid(CGUICheckBox).name(), none, none, none},
        {-61, typeid(CGUIGroupContainer).name(), none, none, none},
        {-52, typeid(CGUISplitContainer).name(), none, none, none},
        {-50, typeid(CGUIPrimitiveButton).name(), none, none, none},
        {-40, typeid(CGUIInputField).name(), none, none, none},
        {-28, typeid(CGUIEdit).name(), none, none, none},
        {-27, typeid(CGUIBlendButton).name(), none, none, none},
        {-26, typeid(CGUIExpandingComposite).name(), none, none, none},
        {-24, typeid(CGUIRadioButtonGroup).name(), none, none, none},
        {-15, typeid(CGUIBaseRadioButton).name(), none, none, none},
        {-14, typeid(CGUIRadioButton).name(), none, none, none},
        {-13, typeid(CGUIBaseTextField).name(), none, none, typeid(CGUISetDataPoolCmd).name()},
        {-8, typeid(CGUIBaseInputField).name(), none, typeid(CGUITabSwitchBehaviour).name(), typeid(CGUISwitchResourceSetsCmd).name()},
        {-12, typeid(CGUIGauge).name(), none, typeid(CGUIMultitouchBehaviour).name(), typeid(CGUIStopAnimationChainCmd).name()},
        {-51, typeid(CGUITabContainer).name(), none, none, none},
        {-53, typeid(CGUITabItem).name(), none, none, none},
        {-60, typeid(CGUIRangeSlider).name(), none, none, none},
        {-59, typeid(CGUIClock).name(), none, none, none},
        {-57, typeid(CGUISegmentBar).name(), none, none, none},
        {-56, typeid(CGUIKnob).name(), none, none, none},
        {-67, typeid(CGUITabClientArea).name(), none, none, none},
        {-68, typeid(CGUIRadialProgressBar).name(), none, none, none},
        {-69, typeid(CGUIRadialSlider).name(), none, none, none},
        {-70, typeid(CGUIOnscreenKeyboard).name(), none, none, none},
        {-47, typeid(CGUIScrollingTextField).name(), none, none, none},
        {-87, none, none, none, none},
        {0, none, none, none, none},
        {10002, none, none, none, none},
    };
    // The reserved control IDs are read as plain objects.
    for (Qo_Int32 id : {-86, -80, -71, -45, -44, -39, -38, -37, -36, -31})
        cases.push_back({id, object, none, none, none});

    // The expanding composite measures its headline, editable texts and the
    // edits that hold them their carets, when they are built.
    RecordingGfxWrap gfx;
    // Declared ahead of the loop so that both wraps are in place while the factory builds its
    // instances.
    FixedWidthFntWrap fonts;
    CGUIStandardFactory factory;
    // Each ID is put to all the create calls, so a row also proves that the factory gives null for
    // the kinds that do not use the number.
    for (const Case& c : cases)
    {
        EXPECT_EQ(BuiltType(factory.CreateControl(c.id)), c.control) << "control ID " << c.id;
        EXPECT_EQ(BuiltType(factory.CreateLayouter(c.id)), c.layouter) << "layouter ID " << c.id;
        EXPECT_EQ(BuiltType(factory.CreateCommand(c.id)), c.command) << "command ID " << c.id;
        EXPECT_EQ(BuiltType(factory.CreateBehaviour(c.id)), c.behaviour) << "behaviour ID " << c.id;
        EXPECT_EQ(BuiltType(factory.CreateText(c.id)), c.text) << "text type ID " << c.id;
        // The animation IDs -1 to -7 are the animation tests' own.
        if (c.id < -7 || c.id > -1)
        {
            EXPECT_EQ(factory.CreateAnimation(c.id), nullptr) << c.id;
        }
    }
}

TEST_F(FactoryManagerTest, AReservedControlIDGivesAPlainObjectThatReadsAnObjectBlock)
{
    AddStandardFactory();
    std::unique_ptr<CGUIObject> pObject(
        ReadXml(XmlObjectBlock(55, -31), [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); }));
    ASSERT_NE(pObject, nullptr);
    // Comparing typeid asks for exactly the plain class; a dynamic_cast would accept a derived
    // control as well.
    EXPECT_EQ(typeid(*pObject), typeid(CGUIObject));
    EXPECT_EQ(pObject->GetObjectID(), 55);
    EXPECT_FLOAT_EQ(pObject->GetWidth(), 30.0f);
    EXPECT_TRUE(m_pManager->IsControlCreated());
    EXPECT_FALSE(m_pManager->HasLoadingFailed());
    EXPECT_TRUE(m_Trace.Lines().empty());
}

// The factory itself gives nothing for 10002, as the table above shows, and knows this command
// under -11. The stream load must therefore accept 10002 on its own account.
TEST_F(FactoryManagerTest, CommandClassID10002CreatesTheCallAPICommand)
{
    AddStandardFactory();
    // The values stand in the order in which the command reads them. ClassVersion comes twice, the
    // second time ahead of the count of additional commands.
    const std::string body = XmlValue("ClassVersion", "1") + XmlValue("ApplicationAPI", "Example") +
                             XmlValue("Parameter", "on") + XmlValue("ClassVersion", "1") +
                             XmlValue("AdditionalCmdCount", "0");
    NSmartPtr::SharedPtr<CGUICommand> pCommand =
        ReadXml(XmlBlock("GUICallAPICmd", "CommandClassID", 10002, body),
                [&](CGUIStreamReader&) { return m_pManager->LoadCommandFromStream(); });
    // Borrowed from pCommand, which has to stay alive for the checks. A null command gives null
    // here and is stopped by the ASSERT.
    auto* pCallAPI = dynamic_cast<CGUICallAPICmd*>(pCommand.Get());
    ASSERT_NE(pCallAPI, nullptr);
    EXPECT_EQ(Utf8(pCallAPI->GetApplicationAPI()), "Example");
    EXPECT_EQ(Utf8(pCallAPI->GetParameter()), "on");
    EXPECT_TRUE(m_Trace.Lines().empty());
}

TEST_F(FactoryManagerTest, ClassIDZeroGivesNothingAsksNoFactoryAndConsumesBothTags)
{
    // The factory is added so that it could be asked: the empty probe log at the end proves that
    // it was not.
    AddProbeFactory();
    for (const PartKind& kind : PartKinds())
    {
        Qo_Int32 iNext = 0;
        // The block has no content beyond its class ID, so "Next" is reached only if the closing
        // tag was consumed too.
        const std::string text = XmlBlock(kind.blockTag, kind.classIDTag, 0, "") + XmlValue("Next", "5");
        EXPECT_EQ(LoadPartThenNext(kind, text, iNext), -100) << kind.name;
        EXPECT_EQ(iNext, 5) << kind.name;
    }
    const std::string text = XmlBlock("GUIObject", "ControlClassID", 0, "") + XmlValue("Next", "6");
    Qo_Int32 iNext = 0;
    CGUIObject* pControl = ReadXml(text, [&](CGUIStreamReader& reader) {
        CGUIObject* pResult = m_pManager->LoadDialogFromStream();
        iNext = reader.ReadInt("Next");
        return pResult;
    });
    EXPECT_EQ(pControl, nullptr);
    EXPECT_EQ(iNext, 6);
    // The flag tells an intended empty control from a built one, since the load reports no error
    // for ID 0.
    EXPECT_FALSE(m_pManager->IsControlCreated());
    EXPECT_TRUE(ProbeLog().empty());
    EXPECT_TRUE(m_Trace.Lines().empty());
}

TEST_F(FactoryManagerTest, AKnownPartReadsItsBlockAndTheClosingTagIsConsumed)
{
    AddProbeFactory();
    for (const PartKind& kind : PartKinds())
    {
        ProbeLog().clear();
        Qo_Int32 iNext = 0;
        // The block's tag is a made-up name on purpose: what gets built depends on the class ID,
        // not on the tag.
        const std::string text = ProbeBlock("AnyName", kind.classIDTag, PROBE_ID, 42) + XmlValue("Next", "5");
        EXPECT_EQ(LoadPartThenNext(kind, text, iNext), 42) << kind.name;
        EXPECT_EQ(iNext, 5) << kind.name;
    }
    EXPECT_TRUE(m_Trace.Lines().empty());
}

TEST_F(FactoryManagerTest, FactoriesAreAskedInTheirOrderAndTheFirstInstanceWins)
{
    // A tracking factory placed first sees every request but builds nothing.
    AddProbeFactory("tracking", false);
    // Both factories know the probe ID, but "second" must not show up in the log, because the
    // search ends at the first instance.
    AddProbeFactory("first");
    AddProbeFactory("second");
    const Qo_Int32 iValue = ReadXml(ProbeBlock("GUIBehaviour", "BehaviourClassID", PROBE_ID, 3),
                                    [&](CGUIStreamReader&) { return PartKinds()[1].load(*m_pManager); });
    EXPECT_EQ(iValue, 3);
    // The 7 is the probe's class ID and the 3 the value from the block. The deletion at the end
    // comes from the test's own ValueOf, not from the manager.
    const std::vector<std::string> expected = {"tracking behaviour 7", "first behaviour 7", "behaviour read 3",
                                               "behaviour deleted"};
    EXPECT_EQ(ProbeLog(), expected);
}

TEST_F(FactoryManagerTest, AnUnknownOrUnreadablePartIsLoggedTwiceAndThrownWithoutSkipping)
{
    struct Case
    {
        const char* name;
        Qo_Int32 id;
        Qo_Int32 value;
        Qo_Int32 reportedID;
    };
    // All three cases give the same pair of messages. "Invalid ... ID" is logged even where the ID
    // was known and only the reading failed, so the text alone does not tell the two apart.
    const Case cases[] = {
        {"unknown ID", 99, 0, 99},
        {"reading fails", PROBE_ID, -1, PROBE_ID},
        {"reading fails in the stream", PROBE_ID, -2, PROBE_ID},
    };
    AddProbeFactory();
    m_pManager->SetSkipCorruptedData(false);
    for (const PartKind& kind : PartKinds())
    {
        for (const Case& c : cases)
        {
            m_Trace.Clear();
            ProbeLog().clear();
            const std::string text = ProbeBlock(kind.blockTag, kind.classIDTag, c.id, c.value);
            EXPECT_THROW(ReadXml(text, [&](CGUIStreamReader&) { return kind.load(*m_pManager); }),
                         CGUIStreamingException)
                << kind.name << ", " << c.name;
            // Builds the operation's name from the kind: "layouter" becomes "Layouter" and then
            // "LoadLayouterFromStream". The ID part of the message uses idName, which differs for
            // texts: "text type".
            std::string message = kind.name;
            message[0] = static_cast<char>(std::toupper(message[0]));
            const std::vector<std::string> expected = {
                "ERROR: CGUIFactoryManager::Load" + message + "FromStream: Invalid " + kind.idName + " ID " +
                    std::to_string(c.reportedID) + ".\n",
                "ERROR: CGUIFactoryManager::Load" + message + "FromStream: Could not load " + kind.name +
                    " from streaming file.\n"};
            EXPECT_EQ(m_Trace.Lines(), expected) << kind.name << ", " << c.name;
            // A created instance is not kept.
            if (c.id == PROBE_ID)
            {
                // The deletion is the last log entry, so the manager has freed the half-read part
                // before the exception reaches the caller. For the unknown ID nothing was built
                // and there is nothing to check.
                EXPECT_EQ(ProbeLog().back(), std::string(kind.name) + " deleted") << kind.name << ", " << c.name;
            }
        }
    }
}

TEST_F(FactoryManagerTest, WithoutAnyFactoryEveryUnknownBlockFailsWithTheMissingFactoryMessage)
{
    const std::string check = "ERROR: CGUIFactoryManager::CheckNofFactoryEntries: There are no factories in the "
                              "factory list. Please create and add at least the standard factory.\n";
    for (const PartKind& kind : PartKinds())
    {
        m_Trace.Clear();
        // The ID must not be 0, which would give null without any factory being needed.
        EXPECT_THROW(ReadXml(ProbeBlock(kind.blockTag, kind.classIDTag, 5, 0),
                             [&](CGUIStreamReader&) { return kind.load(*m_pManager); }),
                     CGUIException)
            << kind.name;
        ASSERT_EQ(m_Trace.Lines().size(), 2u) << kind.name;
        // Only the first line is compared; the second differs from kind to kind.
        EXPECT_EQ(m_Trace.Lines()[0], check) << kind.name;
    }

    m_Trace.Clear();
    // For a control the exception must not be a streaming one: a missing factory is a fault of the
    // setup, not of the data.
    EXPECT_TRUE(ThrowsPlainFrameworkException(
        [&] { ReadXml(XmlObjectBlock(1), [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); }); }));
    const std::vector<std::string> expected = {
        check, "ERROR: CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->HasLoadingFailed());
}

TEST_F(FactoryManagerTest, WithSkippingAnUnknownOrUnreadablePartIsSkippedToItsClosingTag)
{
    struct Case
    {
        const char* name;
        Qo_Int32 id;
        Qo_Int32 value;
        Qo_Int32 expectedResult;
    };
    // Null when no factory knew the ID, else the part as far as it was read.
    const Case cases[] = {
        {"unknown ID", 99, 0, -100},
        {"reading fails", PROBE_ID, -1, 0},
    };
    AddProbeFactory();
    m_pManager->SetSkipCorruptedData(true);
    for (const PartKind& kind : PartKinds())
    {
        for (const Case& c : cases)
        {
            m_Trace.Clear();
            // The block holds another block with the same tag, followed by one more value.
            // Skipping has to pair opening and closing tags: if it stopped at the first closing
            // tag, "Rest" would still lie ahead and reading "Next" would fail.
            const std::string block = XmlBlock(kind.blockTag, kind.classIDTag, c.id,
                                               XmlValue("Value", std::to_string(c.value)) + "<" + kind.blockTag +
                                                   ">\n" + XmlValue("Inner", "1") + "</" + kind.blockTag + ">\n" +
                                                   XmlValue("Rest", "2"));
            Qo_Int32 iNext = 0;
            EXPECT_EQ(LoadPartThenNext(kind, block + XmlValue("Next", "5"), iNext), c.expectedResult)
                << kind.name << ", " << c.name;
            EXPECT_EQ(iNext, 5) << kind.name << ", " << c.name;
            // Skipping begins where the part's reading stopped.
            const std::string stop = c.id == PROBE_ID ? "<Value>" : "<" + std::string(kind.classIDTag) + ">";
            // The message names LoadDialogFromStream for each kind of part, not the operation that
            // was called.
            const std::vector<std::string> expected = {
                "ERROR: CGUIFactoryManager::LoadDialogFromStream: skipped corrupted data beginning at line " +
                std::to_string(LineOf(block, stop)) + " ID: " + std::to_string(c.id) + " Tag: " + kind.blockTag +
                "\n"};
            EXPECT_EQ(m_Trace.Lines(), expected) << kind.name << ", " << c.name;
            EXPECT_TRUE(m_pManager->IsDataSkipped());
        }
    }
}

TEST_F(FactoryManagerTest, ADestroyedManagerDeletesOnlyTheFactoriesHandedOverForDeletion)
{
    // Stays in the test's hands through the unique_ptr, so a manager that deleted it as well would
    // free it twice.
    auto pKept = std::make_unique<CProbeFactory>("kept");
    m_pManager->AddFactory(new CProbeFactory("owned"), true);
    m_pManager->AddFactory(pKept.get(), false);
    EXPECT_EQ(m_pManager->GetFactoryList().GetCount(), 2u);
    // m_pManager points to a deleted object from here on and must not be used again in this test.
    CGUIFactoryManager::DeleteInstance();
    // Compared while pKept is still alive, so an entry for "kept" could come only from the
    // manager.
    EXPECT_EQ(ProbeLog(), std::vector<std::string>{"owned deleted"});
    EXPECT_FALSE(CGUIComponentRegistry::GetInstance()->HasFactoryManager());
}

// --- controls --------------------------------------------------------------------------------

TEST_F(FactoryManagerTest, AControlIsTheCurrentObjectWhileItReadsAndNotAfterwards)
{
    AddProbeFactory();
    std::unique_ptr<CGUIObject> pControl(ReadXml(ProbeBlock("Probe", "ControlClassID", PROBE_ID, 4),
                                                 [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); }));
    auto* pProbe = dynamic_cast<CProbeControl*>(pControl.get());
    ASSERT_NE(pProbe, nullptr);
    // The control notes this itself during its reading, because the manager's current object is
    // already null again when the load returns.
    EXPECT_TRUE(pProbe->m_bWasCurrent);
    EXPECT_EQ(pProbe->m_iValue, 4);
    EXPECT_EQ(m_pManager->GetCurrentObject(), nullptr);
    EXPECT_TRUE(m_pManager->IsControlCreated());
}

TEST_F(FactoryManagerTest, AControlWhoseReadingFailsOutsideTheStreamIsKeptAsFarAsItWasRead)
{
    // A control is treated more mildly than the other parts: with the value -1 its reading fails
    // outside the stream, yet it is returned, nothing is traced and no failure is flagged. "Next"
    // can be read, so the stream still ends up behind the block.
    AddProbeFactory();
    Qo_Int32 iNext = 0;
    std::unique_ptr<CGUIObject> pControl(
        ReadXml(ProbeBlock("Probe", "ControlClassID", PROBE_ID, -1) + XmlValue("Next", "8"),
                [&](CGUIStreamReader& reader) {
                    CGUIObject* pResult = m_pManager->LoadDialogFromStream();
                    iNext = reader.ReadInt("Next");
                    return pResult;
                }));
    EXPECT_NE(dynamic_cast<CProbeControl*>(pControl.get()), nullptr);
    EXPECT_EQ(iNext, 8);
    EXPECT_FALSE(m_pManager->HasLoadingFailed());
    EXPECT_TRUE(m_Trace.Lines().empty());
}

TEST_F(FactoryManagerTest, AFactoryThatFailsToConstructAControlIsReported)
{
    // The pointer is kept only to set the flag before the factory is handed over; from AddFactory
    // on the manager owns it.
    auto* pFactory = new CProbeFactory("throwing");
    pFactory->m_bThrowOnCreate = true;
    m_pManager->AddFactory(pFactory, true);
    // Skipping is on to show that it does not cover this case. It passes over bad data, whereas a
    // factory that throws for a valid ID still ends the load with an exception.
    m_pManager->SetSkipCorruptedData(true);
    EXPECT_TRUE(ThrowsPlainFrameworkException([&] {
        ReadXml(ProbeBlock("Probe", "ControlClassID", PROBE_ID, 1),
                [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); });
    }));
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Can not construct control. ControlID 7. ID is valid, but "
        "call to CreateControl failed.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Could not load dialog from streaming file.\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->HasLoadingFailed());
    // The current object must not be left pointing at a control that was never finished.
    EXPECT_EQ(m_pManager->GetCurrentObject(), nullptr);
}

// Records the standard-images switch when it builds a control and when
// the control reads its block.
class CStandardImagesFactory : public CGUIFactory
{
public:
    explicit CStandardImagesFactory(bool bThrow) : m_bThrow(bThrow) {}
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        // Logged before the throw, so the failing case shows the state of the switch as well.
        ProbeLog().push_back("while built " + Switch());
        if (m_bThrow)
            throw CGUIException();
        return iClassID == PROBE_ID ? new CReadingControl() : nullptr;
    }

    // Asks the registry's properties at the moment of the call, so the log shows the switch as the
    // code being run would see it.
    static std::string Switch()
    {
        return CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(
                   GUI_PROP_USE_STANDARD_IMAGES)
                   ? "on"
                   : "off";
    }

private:
    // Stands in for a control that looks at the switch while it reads, which happens after the
    // factory has returned.
    class CReadingControl : public CGUIObject
    {
    public:
        void ReadFromStream() override
        {
            ProbeLog().push_back("while read " + Switch());
            ReadProbeValue("control");
        }
    };
    bool m_bThrow;
};

TEST_F(FactoryManagerTest, TheStandardImagesSwitchIsOffOnlyWhileTheFactoriesBuildAControl)
{
    struct Case
    {
        const char* name;
        bool bThrow;
        std::vector<std::string> log;
    };
    // The switch is off during the build and on again before the control reads its block. When the
    // construction fails there is no control to read, so the log ends after the first entry.
    const Case cases[] = {
        {"built", false, {"while built off", "while read on", "control read 1"}},
        {"construction fails", true, {"while built off"}},
    };
    // Belongs to the registry, so it stays usable while the loop below replaces the factory
    // manager.
    CGUIProperties* pProperties = CGUIComponentRegistry::GetInstance()->GetProperties();
    for (const Case& c : cases)
    {
        // A fresh manager for each case, so the factory of the case before is gone and cannot
        // answer first.
        CGUIComponentRegistry::GetInstance()->DeleteFactoryManager();
        m_pManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
        m_pManager->AddFactory(new CStandardImagesFactory(c.bThrow), true);
        ProbeLog().clear();
        // 3 reads as "on" but is not a plain flag, so the check after the load can tell whether
        // the value itself was put back or just on or off.
        pProperties->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, CGUIValue(3));
        try
        {
            std::unique_ptr<CGUIObject> pControl(
                ReadXml(ProbeBlock("Probe", "ControlClassID", PROBE_ID, 1),
                        [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); }));
            // Reached only when the load did not throw; the catch below checks the opposite, so
            // each case passes on one path alone.
            EXPECT_FALSE(c.bThrow) << c.name;
        }
        catch (CGUIException&)
        {
            EXPECT_TRUE(c.bThrow) << c.name;
        }
        EXPECT_EQ(ProbeLog(), c.log) << c.name;
        // The value is back as it was, not only as a flag.
        EXPECT_EQ(pProperties->GetGlobalPropertyInt(GUI_PROP_USE_STANDARD_IMAGES), 3) << c.name;
    }
    // The properties are not part of the manager and outlast it, so the value set above is
    // replaced by an empty one here.
    pProperties->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, CGUIValue());
}

TEST_F(FactoryManagerTest, AMissingClassIDBecomesAControlExceptionWithoutObject)
{
    AddStandardFactory();
    try
    {
        // The class ID has to be the first value in a block. Here another tag stands in its place,
        // and the exception carries both names, the expected and the read one.
        ReadXml("<GUIObject>\n<ClassVersion>7</ClassVersion>\n",
                [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); });
        FAIL() << "no exception";
    }
    catch (CGUIStreamingControlException& e)
    {
        // Without a class ID no control was built, so there is nothing to hand up.
        EXPECT_EQ(e.GetStreamedObject(), nullptr);
        EXPECT_EQ(Utf8(e.GetExpectedTag()), "ControlClassID");
        EXPECT_EQ(Utf8(e.GetReadTag()), "ClassVersion");
    }
    // The failure is told by the exception and the flag alone; unlike an unknown ID it leaves no
    // trace line at this level.
    EXPECT_TRUE(m_Trace.Lines().empty());
    EXPECT_TRUE(m_pManager->HasLoadingFailed());
}

TEST_F(FactoryManagerTest, AStreamThatEndsBeforeTheClosingTagCarriesTheReadControlUp)
{
    AddStandardFactory();
    std::string text = XmlObjectBlock(12);
    // Cuts the last closing tag and whatever follows it, so all of the object's own values are
    // still there and only the end of the block is missing.
    text.erase(text.rfind("</GUIObject>"));
    try
    {
        ReadXml(text, [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); });
        FAIL() << "no exception";
    }
    catch (CGUIStreamingControlException& e)
    {
        // The exception hands up the control that was read, and whoever catches it has to free it.
        std::unique_ptr<CGUIObject> pObject(e.GetStreamedObject());
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->GetObjectID(), 12);
    }
}

class DialogStreamTest : public FactoryManagerTest
{
protected:
    // A composite with three children whose second one no factory knows.
    std::string ThreeChildren() const
    {
        // The unknown child stands between two good ones, so a test can see whether reading goes
        // on correctly behind it.
        return XmlCompositeBlock(100, {XmlObjectBlock(101), XmlUnknownCompositeBlock(4711), XmlObjectBlock(103)});
    }
};

TEST_F(DialogStreamTest, WithSkippingTheUnknownChildIsSkippedAndTheOthersAreRead)
{
    AddStandardFactory();
    m_pManager->SetSkipCorruptedData(true);
    const std::string text = ThreeChildren();
    std::unique_ptr<CGUIObject> pDialog(
        ReadXml(text, [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); }));
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pDialog.get());
    ASSERT_NE(pComposite, nullptr);
    EXPECT_EQ(ChildIDs(*pComposite), "101 103");
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: skipped corrupted data beginning at line " +
        std::to_string(LineOf(text, "<ControlClassID>4711</ControlClassID>")) +
        " ID: 4711 Tag: GUICompositeObject\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->IsDataSkipped());
    // A skipped child counts as skipped data, not as a failed load; the two flags are independent
    // answers.
    EXPECT_FALSE(m_pManager->HasLoadingFailed());
}

TEST_F(DialogStreamTest, WithoutSkippingTheLoadEndsAtTheUnknownChildWithOneLinePerLevel)
{
    AddStandardFactory();
    // One more composite around the three children makes two known levels above the unknown one,
    // which gives the three lines expected below: 4711 first, then -21 for each composite on the
    // way out.
    const std::string text = XmlCompositeBlock(1, {ThreeChildren()});
    try
    {
        ReadXml(text, [&](CGUIStreamReader&) { return m_pManager->LoadDialogFromStream(); });
        FAIL() << "no exception";
    }
    catch (CGUIStreamingControlException& e)
    {
        // Nothing read so far is handed up here, in contrast to a stream that ends too early,
        // where the exception carries the control.
        EXPECT_EQ(e.GetStreamedObject(), nullptr);
    }
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID 4711 on Element 'GUICompositeObject'.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -21 on Element 'GUICompositeObject'.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -21 on Element 'GUICompositeObject'.\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_TRUE(m_pManager->HasLoadingFailed());
    EXPECT_FALSE(m_pManager->IsDataSkipped());
}

// Writes itself under a class ID that no factory knows.
class CUnknownClassObject : public CGUIObject
{
public:
    CUnknownClassObject(CGUICompositeObject* pParent, ObjectHandle_t id) : CGUIObject(pParent, 0, 0, 5, 5, id) {}
    void WriteToStream(const bool& bWriteClassID) override
    {
        // The header carries the unknown ID, so the base class is called with false and writes its
        // values without a second header. The footer gets the same flag as the header, which keeps
        // the two paired.
        WriteClassHeader(bWriteClassID, "ControlClassID", 4711, 7);
        CGUIObject::WriteToStream(false);
        WriteClassFooter(bWriteClassID);
    }
};

TEST_F(DialogStreamTest, ABinaryStreamNamesNoBlocksSoAnUnknownChildIsNeverSkipped)
{
    AddStandardFactory();
    m_pManager->SetSkipCorruptedData(true);
    CGUICompositeObject top(nullptr, 0, 0, 100, 100, 1);
    // Passing the parent to the constructor makes the object a child of top, so the pointers need
    // not be kept.
    new CGUIObject(&top, 0, 0, 5, 5, 2);
    new CUnknownClassObject(&top, 3);
    new CGUIObject(&top, 0, 0, 5, 5, 4);

    COutputFile output;
    {
        // The writer lives in its own scope so that it is gone before the output is read back.
        CGUIStreamWriterBinary writer;
        writer.SetStreamingFile(output.Get());
        top.WriteToStream(true);
    }
    CInputFile input(output.Text());
    CGUIStreamReaderBinary reader;
    reader.SetStreamingFile(input.Get());
    EXPECT_THROW(m_pManager->LoadDialogFromStream(), CGUIStreamingControlException);
    reader.ClearStreamingFile();

    // The element name is empty because the binary form stores no tags. Skipping needs a closing
    // tag to look for, so the unknown child ends the load although skipping is on, with one line
    // for it and one for the composite around it.
    const std::vector<std::string> expected = {
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID 4711 on Element ''.\n",
        "ERROR: CGUIFactoryManager::LoadDialogFromStream: Invalid control ID -21 on Element ''.\n"};
    EXPECT_EQ(m_Trace.Lines(), expected);
    EXPECT_FALSE(m_pManager->IsDataSkipped());
}

} // namespace
