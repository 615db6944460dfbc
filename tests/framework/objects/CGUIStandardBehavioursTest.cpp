/*
 * Checks the stock GUI behaviours by loading settings into them from serialized field blocks,
 * triggering them and comparing the outcome as text. The trigger is a direct DoClick, DoScale or
 * DoMouseWheel call, or simulated mouse input where press and release have to be told apart.
 * Effects are read from the fixture's m_Log, which the probe objects fill, or from the geometry,
 * alpha and state flags of a target. The body builders yield the text that ReadPart takes and
 * WritePart returns, so one string often serves as input and as expected output. Tables that
 * create probes in their loop delete them at the end of the row, because targets are looked up by
 * ID and the next row uses the same IDs again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "BehaviourClassID.h"
#include "BehaviourTestSupport.h"
#include "CGUIException.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIMultitouchBehaviour.h"
#include "CGUIObjectStateBehaviour.h"
#include "CGUIObjectVisualsBehaviour.h"
#include "CGUITabSwitchBehaviour.h"

namespace
{
std::string Bool(bool b)
{
    return b ? "true" : "false";
}

// Formats the geometry as "x,y wxh", for example "5,5 110x60". The cast cuts off fractions, so
// 10.9 would print as 10; the cases here use sizes and deltas that give whole numbers.
std::string Rect(const CGUIObject& object)
{
    auto text = [](float f) { return std::to_string(static_cast<int>(f)); };
    return text(object.GetXPos()) + "," + text(object.GetYPos()) + " " + text(object.GetWidth()) + "x" +
           text(object.GetHeight());
}

// The four states of an object: focussable, invisible, grayed out,
// disabled, as "F I G D" with "-" for a clear one.
std::string States(const CGUIObject& object)
{
    return std::string(object.IsFocussable() ? "F" : "-") + (object.IsInvisible() ? "I" : "-") +
           (object.IsGrayedOut() ? "G" : "-") + (object.IsDisabled() ? "D" : "-");
}
} // namespace

using StandardBehaviourTest = BehaviourTestBase;

// --- keyboard key ----------------------------------------------------------------------------

namespace
{
// The code is passed as text, not as a number, so that a caller can read a short form such as
// "0x2190" and still expect the padded form "0x00002190" on writing.
std::string KeyboardBody(const std::string& code)
{
    return Field("ClassVersion", "1") + Field("KeyCode", code);
}
} // namespace

TEST_F(StandardBehaviourTest, AKeySendsItsCodeToTheFocussedObjectAsACharacterOrAnEditingKey)
{
    struct Case
    {
        int iCode;
        const char* expected;
    };
    // Backspace (8), return (13), delete (127) and the arrows 0x2190 and 0x2192 arrive as keydown
    // events with a different key number, while tab (9) stays a character. 0x20AC arrives as 8364,
    // its decimal value, so codes above 255 are not cut to a byte.
    const Case cases[] = {
        {65, "field char 65 0 0"},          {0x20AC, "field char 8364 0 0"}, {8, "field keydown 11 0"},
        {13, "field keydown 1 0"},          {127, "field keydown 10 0"},     {0x2190, "field keydown 4 0"},
        {0x2192, "field keydown 5 0"},      {9, "field char 9 0 0"},
    };
    CInputProbeObject* pField = Probe("field", 7);
    // The receiver's own callbacks are called, not its behaviour's.
    pField->SetBehaviour(new CInputProbeBehaviour(m_Log, "field's behaviour"));
    EventHandler()->SetFocus(pField);
    // Target 0 below means that the focussed object receives the key, so without the focus no row
    // could log anything and the test stops here.
    ASSERT_EQ(EventHandler()->GetFocussedObject(), pField);
    for (const Case& c : cases)
    {
        // The key belongs to no object: what it sends depends on its code and target ID alone.
        CGUIKeyboardBehaviour key(c.iCode, 0);
        m_Log.clear();
        // A click reports false even when a character was sent, so the return value says nothing
        // about delivery.
        EXPECT_FALSE(key.DoClick(0, 0)) << c.iCode;
        EXPECT_EQ(m_Log, InputLog{c.expected}) << c.iCode;
    }
}

// Three keys share one log, and a single entry is expected. Key 66 goes to its target 8 although
// another object has the focus. Key 67 names the unknown ID 99 and does not fall back to the
// focussed object. Key 68 has neither a target nor a focus to go to.
TEST_F(StandardBehaviourTest, AKeyWithATargetSendsToItAndWithoutAReceiverToNobody)
{
    CInputProbeObject* pFocussed = Probe("focussed", 7);
    Probe("target", 8);
    EventHandler()->SetFocus(pFocussed);
    CGUIKeyboardBehaviour toTarget(66, 8);
    toTarget.DoClick(0, 0);
    CGUIKeyboardBehaviour toMissing(67, 99);
    toMissing.DoClick(0, 0);
    // The focus has to be gone before the third key is clicked, since with target 0 the object
    // "focussed" would otherwise receive character 68.
    EventHandler()->ReleaseFocus();
    CGUIKeyboardBehaviour toNoFocus(68, 0);
    toNoFocus.DoClick(0, 0);
    EXPECT_EQ(m_Log, InputLog{"target char 66 0 0"});
}

TEST_F(StandardBehaviourTest, AKeySendsOnceWhetherThePressBeganOnItOrElsewhere)
{
    CInputProbeObject* pField = Probe("field", 7, nullptr, 200, 200, 50, 20);
    CInputProbeObject* pKey = Probe("key", 8, nullptr, 10, 10, 30, 30);
    CInputProbeObject* pOther = Probe("other", 9, nullptr, 100, 10, 30, 30);
    pKey->SetFocussable(false);
    pOther->SetFocussable(false);
    pKey->SetBehaviour(new CGUIKeyboardBehaviour(65, 7));
    // The clicks below are found by coordinate, so the geometry of the new objects is brought up
    // to date first.
    m_pApp->UpdateGeometryRecursive();
    (void)pField;

    struct Case
    {
        const char* name;
        int iPressX;
        int iReleaseX;
        InputLog expected;
    };
    // The key covers x 10 to 40 and "other" covers 100 to 130, both with y 10 to 40. An x of 20
    // therefore hits the key, 110 hits the other object, and the shared y of 20 lies inside both.
    const Case cases[] = {
        // Sent by the click; the release over the pressed key sends nothing.
        {"pressed and released on the key", 20, 20, {"field char 65 0 0", "key click"}},
        // Sent by the release: the press began elsewhere, so no click follows.
        {"pressed elsewhere, released on the key", 110, 20, {"field char 65 0 0"}},
        {"pressed on the key, released elsewhere", 20, 110, {}},
    };
    for (const Case& c : cases)
    {
        m_Log.clear();
        Press(c.iPressX, 20);
        Release(c.iReleaseX, 20);
        // Time passes before the log is read, so that a second send arriving late would show up as
        // an extra entry, and so that the presses of two rows do not follow closely on each other.
        Run(400);
        EXPECT_EQ(m_Log, c.expected) << c.name;
    }
}

TEST_F(StandardBehaviourTest, AKeyReadsAndWritesItsCodeInHex)
{
    CGUIKeyboardBehaviour key(0, 0);
    ReadPart(key, KeyboardBody("0x2190"));
    // Passing true to WritePart wraps the body in the tag and adds the class ID; with false the
    // tests get the bare body. The code comes back padded to eight hex digits, whatever the length
    // it was read with.
    EXPECT_EQ(WritePart(key, true), "<GUIKeyboardBehaviour>\n" + Field("BehaviourClassID", "-6") +
                                        KeyboardBody("0x00002190") + "</GUIKeyboardBehaviour>\n");
    CInputProbeObject* pField = Probe("field", 7);
    EventHandler()->SetFocus(pField);
    // The block has no field for a target, so the key keeps the 0 from its constructor and sends
    // to the focussed object. The left arrow in the log shows that the code read from the block is
    // the one in use.
    key.DoClick(0, 0);
    EXPECT_EQ(m_Log, InputLog{"field keydown 4 0"});
}

// --- multitouch ------------------------------------------------------------------------------

namespace
{
// The factor is text because reading and writing differ in form: "1.0" is accepted, "1.000000" is
// written.
std::string MultitouchBody(int iGesture, bool bKeepCenter, const char* factor)
{
    return Field("ClassVersion", "1") + Field("GestureType", std::to_string(iGesture)) +
           Field("KeepCenter", Bool(bKeepCenter)) + Field("Factor", factor);
}
} // namespace

TEST_F(StandardBehaviourTest, APinchGrowsAndAScrollMovesTheObjectOfItsOwnGestureOnly)
{
    struct Case
    {
        const char* name;
        std::string body;
        bool bScale;    // DoScale, else DoMouseWheel
        float fDelta;
        bool bHorizontal;
        bool bConsumed;
        const char* rect;
    };
    // A pinch adds delta times factor to both width and height: 5 * 2 = 10 turns 100x50 into
    // 110x60. Keeping the centre moves the position back by half of that, from 10,10 to 5,5. With
    // -20 * 0.5 = -10 the object shrinks to 90x40 and moves to 15,15. A scroll adds the plain
    // delta to one axis; the factor 2.0 in its rows has no effect, so 7 moves x from 10 to 17.
    const Case cases[] = {
        {"scale, factor 2, keep centre, delta 5", MultitouchBody(0, true, "2.0"), true, 5, false, true,
         "5,5 110x60"},
        {"scale, factor 2, delta 5", MultitouchBody(0, false, "2.0"), true, 5, false, true, "10,10 110x60"},
        {"scale, factor 0.5, keep centre, delta -20", MultitouchBody(0, true, "0.5"), true, -20, false, true,
         "15,15 90x40"},
        {"scale behaviour, wheel", MultitouchBody(0, true, "2.0"), false, 5, true, false, "10,10 100x50"},
        {"scroll, horizontal 7", MultitouchBody(1, false, "2.0"), false, 7, true, true, "17,10 100x50"},
        {"scroll, vertical -3", MultitouchBody(1, false, "2.0"), false, -3, false, true, "10,7 100x50"},
        {"scroll behaviour, pinch", MultitouchBody(1, true, "2.0"), true, 5, false, false, "10,10 100x50"},
        {"unknown gesture 2", MultitouchBody(2, true, "2.0"), true, 5, false, false, "10,10 100x50"},
    };
    for (const Case& c : cases)
    {
        // Gestures change the object relative to its current geometry, so a probe left over from
        // the row before would shift the expected numbers.
        CGUIObject* pObject = Probe("pinched", 7, nullptr, 10, 10, 100, 50);
        auto* pBehaviour = new CGUIMultitouchBehaviour();
        ReadPart(*pBehaviour, c.body);
        pObject->SetBehaviour(pBehaviour);
        // The gesture is called on the behaviour itself, without a search for the object under the
        // pointer. The wheel position 0,0 lies outside the object at 10,10 and does not matter.
        const bool bConsumed =
            c.bScale ? pBehaviour->DoScale(c.fDelta) : pBehaviour->DoMouseWheel(0, 0, c.fDelta, c.bHorizontal);
        EXPECT_EQ(bConsumed, c.bConsumed) << c.name;
        EXPECT_EQ(Rect(*pObject), c.rect) << c.name;
        delete pObject;
    }
}

// The return value tells whether the gesture is of the configured type, not whether something
// moved. A default-constructed behaviour handles the pinch and refuses the wheel; after reading
// gesture type 1 it takes the wheel, still without an object to move.
TEST_F(StandardBehaviourTest, AGestureWithoutObjectIsStillConsumed)
{
    CGUIMultitouchBehaviour scale;
    EXPECT_TRUE(scale.DoScale(3));
    EXPECT_FALSE(scale.DoMouseWheel(0, 0, 1, false));
    ReadPart(scale, MultitouchBody(1, false, "1.0"));
    EXPECT_TRUE(scale.DoMouseWheel(0, 0, 1, false));
    EXPECT_EQ(WritePart(scale, true), "<GUIMultitouchBehaviour>\n" + Field("BehaviourClassID", "-12") +
                                          MultitouchBody(1, false, "1.000000") + "</GUIMultitouchBehaviour>\n");
}

// --- object visuals --------------------------------------------------------------------------

namespace
{
// The target values are fixed at 30,40, 70x80 and alpha 128, so the three flags alone decide what
// a click changes. Inactive groups keep their values in the block and are written out with them.
std::string VisualsBody(int iTarget, bool bPosition, bool bSize, bool bAlpha)
{
    return Field("ClassVersion", "1") + Field("TargetObjectID", std::to_string(iTarget)) + "<Position>\n" +
           Field("Active", Bool(bPosition)) + Field("TargetX", "30.000000") + Field("TargetY", "40.000000") +
           "</Position>\n<Size>\n" + Field("Active", Bool(bSize)) + Field("TargetWidth", "70.000000") +
           Field("TargetHeight", "80.000000") + "</Size>\n<Alpha>\n" + Field("Active", Bool(bAlpha)) +
           Field("TargetAlpha", "128") + "</Alpha>\n";
}
} // namespace

TEST_F(StandardBehaviourTest, AVisualsClickSetsTheActiveGroupsOfItsTarget)
{
    struct Case
    {
        const char* name;
        std::string body;
        const char* rect;
        int iAlpha;
    };
    // The target starts as "1,2 10x20" with alpha 255, so whatever still has these values was not
    // touched. Target 0 and the unknown ID 99 leave it alone even with all three groups active.
    const Case cases[] = {
        {"position", VisualsBody(8, true, false, false), "30,40 10x20", 255},
        {"size", VisualsBody(8, false, true, false), "1,2 70x80", 255},
        {"alpha", VisualsBody(8, false, false, true), "1,2 10x20", 128},
        {"all", VisualsBody(8, true, true, true), "30,40 70x80", 128},
        {"none active", VisualsBody(8, false, false, false), "1,2 10x20", 255},
        {"target 0", VisualsBody(0, true, true, true), "1,2 10x20", 255},
        {"missing target", VisualsBody(99, true, true, true), "1,2 10x20", 255},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pButton = Probe("button", 7);
        CGUIObject* pTarget = Probe("target", 8, nullptr, 1, 2, 10, 20);
        // The target is found when it is invisible too.
        pTarget->SetInvisible(true);
        auto* pBehaviour = new CGUIObjectVisualsBehaviour();
        ReadPart(*pBehaviour, c.body);
        pButton->SetBehaviour(pBehaviour);
        // Compared before the click, and with the very text that was read, which also covers the
        // values of groups that are switched off.
        EXPECT_EQ(WritePart(*pBehaviour, false), c.body) << c.name;
        EXPECT_FALSE(pBehaviour->DoClick(0, 0)) << c.name;
        EXPECT_EQ(Rect(*pTarget), c.rect) << c.name;
        EXPECT_EQ(pTarget->GetAlpha(), c.iAlpha) << c.name;
        delete pButton;
        delete pTarget;
    }
}

// --- tab switch ------------------------------------------------------------------------------

namespace
{
// The version can be set for reading older or unknown blocks. The default 2 is the one the
// behaviour writes.
std::string TabSwitchBody(int iContainer, int iTarget, const char* version = "2")
{
    return Field("ClassVersion", version) + Field("Container", std::to_string(iContainer)) +
           Field("TargetObject", std::to_string(iTarget));
}
} // namespace

TEST_F(StandardBehaviourTest, ATabSwitchShowsTheChildrenWithTheTargetIDAndHidesTheOthers)
{
    struct Case
    {
        const char* name;
        std::string body;
        const char* visible; // one letter per child, 'v' visible, 'i' invisible
    };
    // The container's children have the IDs 11, 12, 13, 12 and start as
    // "iviv".
    const Case cases[] = {
        {"target 11", TabSwitchBody(10, 11), "viii"},
        {"target 12, twice there", TabSwitchBody(10, 12), "iviv"},
        {"target 13, version 1", TabSwitchBody(10, 13, "1"), "iivi"},
        {"target not among the children", TabSwitchBody(10, 99), "iiii"},
        {"container 0", TabSwitchBody(0, 11), "iviv"},
        {"target 0", TabSwitchBody(10, 0), "iviv"},
        {"missing container", TabSwitchBody(98, 11), "iviv"},
        {"container no composite", TabSwitchBody(20, 11), "iviv"},
    };
    for (const Case& c : cases)
    {
        CGUICompositeObject* pContainer = ProbeGroup("pages", 10);
        std::vector<CGUIObject*> pages;
        for (ObjectHandle_t id : {11, 12, 13, 12})
        {
            pages.push_back(Probe("page", id, pContainer));
            // The size is taken after the push, so it runs from 1 to 4. The odd ones, first and
            // third, become invisible, which gives the start pattern "iviv".
            pages.back()->SetInvisible(pages.size() % 2 == 1);
        }
        CGUIObject* pButton = Probe("button", 20);
        auto* pBehaviour = new CGUITabSwitchBehaviour();
        ReadPart(*pBehaviour, c.body);
        pButton->SetBehaviour(pBehaviour);
        EXPECT_FALSE(pBehaviour->DoClick(0, 0)) << c.name;
        std::string visible;
        for (CGUIObject* pPage : pages)
            visible += pPage->IsInvisible() ? "i" : "v";
        EXPECT_EQ(visible, c.visible) << c.name;
        delete pButton;
        // The pages are children of the container and are not deleted one by one.
        delete pContainer;
    }
    // A block of version 1 has the same two fields, and writing it back raises the version to 2
    // with the IDs unchanged.
    CGUITabSwitchBehaviour written;
    ReadPart(written, TabSwitchBody(10, 12, "1"));
    EXPECT_EQ(WritePart(written, true), "<GUITabSwitchBehaviour>\n" + Field("BehaviourClassID", "-8") +
                                            TabSwitchBody(10, 12) + "</GUITabSwitchBehaviour>\n");
}

// --- object state ----------------------------------------------------------------------------

namespace
{
// The flags are read by position in the order that States prints, so table rows can use one
// notation for settings and results. The string needs all four characters: "-I--" sets just
// Invisible, and a letter in the wrong place counts as a clear flag.
std::string StateBody(int iObject, bool bToggle, const char* flags)
{
    const std::string f(flags);
    return Field("ClassVersion", "2") + Field("ObjectID", std::to_string(iObject)) + Field("Toggle", Bool(bToggle)) +
           Field("Focussable", Bool(f[0] == 'F')) + Field("Invisible", Bool(f[1] == 'I')) +
           Field("GrayedOut", Bool(f[2] == 'G')) + Field("Disabled", Bool(f[3] == 'D'));
}
} // namespace

TEST_F(StandardBehaviourTest, AnObjectStateClickSetsOrTogglesTheStatesOfItsTarget)
{
    struct Case
    {
        const char* name;
        std::string body;
        const char* initial;
        // One expected state string for each click; the length of the list decides how often the
        // row clicks.
        std::vector<const char*> afterClicks;
    };
    // A toggle turns just the flagged states, so "-I--" takes "F-GD" to "FIGD" and back. Without
    // toggle all four states are overwritten: "-I-D" on "F-G-" also clears F and G, and a second
    // click changes nothing more. An object that is not found leaves the probe as it was.
    const Case cases[] = {
        {"toggle invisible", StateBody(8, true, "-I--"), "F---", {"FI--", "F---"}},
        {"toggle invisible, others set", StateBody(8, true, "-I--"), "F-GD", {"FIGD", "F-GD"}},
        {"toggle all", StateBody(8, true, "FIGD"), "F---", {"-IGD", "F---"}},
        // The focus flag is inverted by whether the object can take the
        // focus, so on a grayed object it is set.
        {"toggle focussable", StateBody(8, true, "F---"), "F---", {"----", "F---"}},
        {"toggle focussable of a grayed object", StateBody(8, true, "F---"), "--G-", {"F-G-", "F-G-"}},
        {"set", StateBody(8, false, "-I-D"), "F-G-", {"-I-D", "-I-D"}},
        {"set nothing", StateBody(8, false, "----"), "FIGD", {"----"}},
        {"missing object", StateBody(99, true, "FIGD"), "F---", {"F---"}},
    };
    for (const Case& c : cases)
    {
        CGUIObject* pButton = Probe("button", 7);
        CGUIObject* pTarget = Probe("target", 8);
        const std::string initial(c.initial);
        pTarget->SetFocussable(initial[0] == 'F');
        pTarget->SetInvisible(initial[1] == 'I');
        pTarget->SetGrayedOut(initial[2] == 'G');
        pTarget->SetDisabled(initial[3] == 'D');
        auto* pBehaviour = new CGUIObjectStateBehaviour();
        ReadPart(*pBehaviour, c.body);
        pButton->SetBehaviour(pBehaviour);
        for (size_t i = 0; i < c.afterClicks.size(); ++i)
        {
            EXPECT_FALSE(pBehaviour->DoClick(0, 0)) << c.name;
            EXPECT_EQ(States(*pTarget), c.afterClicks[i]) << c.name << ", click " << i + 1;
        }
        delete pButton;
        delete pTarget;
    }
}

TEST_F(StandardBehaviourTest, AnObjectStateOnACompositeReachesTheWholeSubtree)
{
    CGUICompositeObject* pGroup = ProbeGroup("group", 8);
    CGUICompositeObject* pInner = ProbeGroup("inner", 9, pGroup);
    CGUIObject* pLeaf = Probe("leaf", 10, pInner);
    CGUIObject* pOther = Probe("other", 11, pGroup);
    // One member starts out different from the rest, so the first click has to level the subtree
    // whatever the single states were.
    pOther->SetGrayedOut(true);

    // The arguments are object ID, toggle, focussable, invisible, grayed out and disabled. This
    // one sets the last two and clears the first two, hence "--GD" below.
    CGUIObjectStateBehaviour set(8, false, false, false, true, true);
    set.DoClick(0, 0);
    // The list mixes object and composite pointers, and an initializer list needs one element
    // type, hence the casts.
    for (CGUIObject* pObject : {static_cast<CGUIObject*>(pGroup), static_cast<CGUIObject*>(pInner), pLeaf, pOther})
        EXPECT_EQ(States(*pObject), "--GD") << ToUtf8(Qo_String(static_cast<int>(pObject->GetObjectID())));

    // A toggle turns every state by the composite's own one.
    pOther->SetGrayedOut(false);
    // The group is grayed at this point and "other" is not. Toggled on its own, "other" would
    // become grayed and read "--GD"; the "---D" expected for all four shows that the group's new
    // value is passed down.
    CGUIObjectStateBehaviour toggle(8, true, false, false, true, false);
    toggle.DoClick(0, 0);
    for (CGUIObject* pObject : {static_cast<CGUIObject*>(pGroup), static_cast<CGUIObject*>(pInner), pLeaf, pOther})
        EXPECT_EQ(States(*pObject), "---D") << ToUtf8(Qo_String(static_cast<int>(pObject->GetObjectID())));
}

TEST_F(StandardBehaviourTest, AnObjectStateBlockOfVersionOneHasNoToggle)
{
    // Starts with toggle on and object 5, so the output shows which settings the block replaced
    // and which it left alone.
    CGUIObjectStateBehaviour behaviour(5, true, false, false, false, false);
    // "Foccusable" is the field name of the version 1 format and has to keep this spelling. Its
    // value ends up in the flag that version 2 writes as "Focussable".
    ReadPart(behaviour, Field("ClassVersion", "1") + Field("ObjectID", "8") + Field("Foccusable", "true") +
                            Field("Invisible", "false") + Field("GrayedOut", "true") + Field("Disabled", "false"));
    // Toggle keeps its value.
    EXPECT_EQ(WritePart(behaviour, true), "<GUIObjectStateBehaviour>\n" + Field("BehaviourClassID", "-5") +
                                              StateBody(8, true, "F-G-") + "</GUIObjectStateBehaviour>\n");
    // The defaults are object 0, no toggle and all four states clear.
    CGUIObjectStateBehaviour fresh;
    EXPECT_EQ(WritePart(fresh, false), StateBody(0, false, "----"));
}

// --- common to all six -----------------------------------------------------------------------

TEST_F(StandardBehaviourTest, EachBehaviourComesFromTheFactoryReadsItsBlockAndClonesIntoAPlainDecorator)
{
    struct Case
    {
        int iClassID;
        std::string body;
    };
    // The bodies are compared letter by letter after a round trip, so they have to be in the form
    // the behaviours write: eight hex digits for the key code and six decimals for the factor.
    const Case cases[] = {
        {BEHAVIOUR_KEYBOARD, KeyboardBody("0x00000041")},
        {BEHAVIOUR_MULTITOUCH, MultitouchBody(1, true, "2.500000")},
        {BEHAVIOUR_OBJECT_VISUALS, VisualsBody(8, true, false, true)},
        {BEHAVIOUR_TABSWITCH, TabSwitchBody(10, 12)},
        {BEHAVIOUR_OBJECT_STATE, StateBody(8, true, "-IG-")},
    };
    for (const Case& c : cases)
    {
        CGUIStandardFactory factory;
        std::unique_ptr<CGUIBehaviourDecorator> pBehaviour(factory.CreateBehaviour(c.iClassID));
        ASSERT_NE(pBehaviour, nullptr) << c.iClassID;
        // A behaviour from the factory belongs to no object until one is given it through
        // SetBehaviour.
        EXPECT_EQ(pBehaviour->GetAssociatedObject(), nullptr) << c.iClassID;
        ReadPart(*pBehaviour, c.body);
        // The tag is asked from the behaviour, so this test ties down the layout around it and the
        // class ID but not the tag's spelling.
        const std::string tag = ToUtf8(pBehaviour->GetTagName());
        const std::string header = "<" + tag + ">\n" + Field("BehaviourClassID", std::to_string(c.iClassID));
        EXPECT_EQ(WritePart(*pBehaviour, true), header + c.body + "</" + tag + ">\n") << c.iClassID;
        std::unique_ptr<CGUIBehaviourDecorator> pClone(pBehaviour->Clone());
        // Applied to the dereferenced pointer, typeid yields the dynamic type. The clone is
        // exactly the base decorator, so it carries none of the members that the concrete
        // behaviour adds.
        EXPECT_EQ(typeid(*pClone), typeid(CGUIBehaviourDecorator)) << c.iClassID;
    }
}

// A failed read has to leave the behaviour as it was. Each row first loads good settings, then a
// block that throws, and expects the good ones to be written back unchanged.
TEST_F(StandardBehaviourTest, AnIncompatibleVersionIsRefusedAndTheSettingsStay)
{
    struct Case
    {
        const char* name;
        int iClassID;
        std::string kept;
        std::string bad;
    };
    // Blocks fail in two ways: the version is higher than the known one, or the fields end too
    // early. The values in the bad blocks differ from the kept ones, so a setting taken over
    // before the exception would show in the output. The visuals block is cut off in front of
    // "<Alpha>", after complete Position and Size groups; the object state block has its first
    // field swapped for version 3.
    const Case cases[] = {
        {"keyboard 2", BEHAVIOUR_KEYBOARD, KeyboardBody("0x00000041"),
         Field("ClassVersion", "2") + Field("KeyCode", "0x42")},
        {"multitouch, short", BEHAVIOUR_MULTITOUCH, MultitouchBody(1, true, "2.500000"),
         Field("ClassVersion", "1") + Field("GestureType", "0") + Field("KeepCenter", "false")},
        {"visuals, short", BEHAVIOUR_OBJECT_VISUALS, VisualsBody(8, true, false, true),
         VisualsBody(9, false, true, false).substr(0, VisualsBody(9, false, true, false).find("<Alpha>"))},
        {"tab switch 3", BEHAVIOUR_TABSWITCH, TabSwitchBody(10, 12), TabSwitchBody(4, 5, "3")},
        {"object state 3", BEHAVIOUR_OBJECT_STATE, StateBody(8, true, "-IG-"),
         StateBody(9, false, "F---").replace(0, Field("ClassVersion", "2").size(), Field("ClassVersion", "3"))},
    };
    for (const Case& c : cases)
    {
        CGUIStandardFactory factory;
        std::unique_ptr<CGUIBehaviourDecorator> pBehaviour(factory.CreateBehaviour(c.iClassID));
        ASSERT_NE(pBehaviour, nullptr) << c.name;
        ReadPart(*pBehaviour, c.kept);
        EXPECT_THROW(ReadPart(*pBehaviour, c.bad), CGUIException) << c.name;
        EXPECT_EQ(WritePart(*pBehaviour, false), c.kept) << c.name;
    }
}
