/*
 * Builds GUI objects through their different constructors, and for some classes by copying or
 * assigning, and checks that each one reports the tag name expected for its class. A table pairs a
 * deferred recipe with the expected name and the extent of the checks, and a single loop then runs
 * the recipes in table order. Beyond the spelling, the loop compares the address of the name text
 * among objects of the same name, which exposes a constructor that gives its object a private
 * copy. For some animations it also writes the object out as XML, checks how the name frames the
 * block, and confirms that a block with a wrong inner name is refused on reading.
 */
#include <gtest/gtest.h>

#include "CGUIAbstractBar.h"
#include "CGUIAnimatedImage.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationBlinking.h"
#include "CGUIAnimationChain.h"
#include "CGUIAnimationMove.h"
#include "CGUIAnimationMoveInOut.h"
#include "CGUIAnimationSize.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUIAnimationTrigger.h"
#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseMessageBox.h"
#include "CGUIBaseRadioButton.h"
#include "CGUIBaseSlider.h"
#include "CGUIBaseTextField.h"
#include "CGUIBlendButton.h"
#include "CGUIButton.h"
#include "CGUICalendar.h"
#include "CGUICarousel.h"
#include "CGUICenterFocusContainer.h"
#include "CGUIChart.h"
#include "CGUICheckBox.h"
#include "CGUICircularSlider.h"
#include "CGUIClock.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIExpandingComposite.h"
#include "CGUIFragmentContainer.h"
#include "CGUIGauge.h"
#include "CGUIGeometryObject.h"
#include "CGUIGraph.h"
#include "CGUIGroupContainer.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUIImageStack.h"
#include "CGUIInputField.h"
#include "CGUIKeyboard.h"
#include "CGUIKnob.h"
#include "CGUILayerContainer.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIMenu.h"
#include "CGUIMenuBar.h"
#include "CGUIMenuBase.h"
#include "CGUIMenuItem.h"
#include "CGUIMultiLineEdit.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIPageContainer.h"
#include "CGUIPlot.h"
#include "CGUIPrimitiveButton.h"
#include "CGUIProgressBar.h"
#include "CGUIRadialBar.h"
#include "CGUIRadialProgressBar.h"
#include "CGUIRadialSlider.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRangeSlider.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIRichText.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIScrollingText.h"
#include "CGUIScrollingTextField.h"
#include "CGUISegmentBar.h"
#include "CGUIShape.h"
#include "CGUIStreamingException.h"
#include "CGUISlider.h"
#include "CGUISplitContainer.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITabItemBehaviour.h"
#include "CGUITableView.h"
#include "CGUIText.h"
#include "CGUITextContainer.h"
#include "CGUITextField.h"
#include "CGUITouchScrollView.h"
#include "CGUIVideo.h"
#include "CGUIWheel.h"
#include "CGUIWheelContainer.h"
#include "ControlTestSupport.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Made = std::unique_ptr<CGUIStreamableObject>;
using Make = std::function<Made()>;
using Command = NSmartPtr::SharedPtr<CGUICommand>;

// Builds a T from the arguments each time it is called.
template <class T, class... Args>
Make New(Args... args)
{
    // The arguments are captured by value, so the recipe stays valid after the call to New has
    // returned and can build a fresh object on each run. With an empty argument list this becomes
    // new T(), which is how the "for streaming" rows reach the default constructor. The result is
    // held as a CGUIStreamableObject pointer, so T must derive from that class, and deleting it
    // correctly depends on the base having a virtual destructor.
    return [=] { return Made(new T(args...)); };
}

// A T whose copy is made from one built from the arguments.
template <class T, class... Args>
Make CopyOf(Args... args)
{
    // The source is a local of the lambda and is destroyed as soon as the copy has been handed
    // out. The copy therefore outlives what it was made from, and its name is read only later, in
    // the loop. A copy whose name still referred to storage inside the source would be left with a
    // dangling reference.
    return [=] {
        const T source(args...);
        return Made(new T(source));
    };
}

// A default T that the assignment of one built from the arguments names.
template <class T, class... Args>
Make AssignedFrom(Args... args)
{
    // T needs a default constructor here, because the target first exists as a plain default
    // object and only then receives the source. That differs from CopyOf, where the copy
    // constructor does the whole job: here the name set by the default constructor has to survive
    // the assignment or be replaced by an equally shared one.
    return [=] {
        const T source(args...);
        // The target is held as a T, not yet as a Made, so that the assignment on the next line
        // resolves to T's own operator=. Through a CGUIStreamableObject pointer the base's
        // operator would be looked up instead. Until release is called the smart pointer also
        // deletes the target should the assignment throw.
        auto pTarget = std::make_unique<T>();
        *pTarget = source;
        // release gives up ownership without deleting, and Made takes the same pointer over at
        // once, so the object has one owner throughout.
        return Made(pTarget.release());
    };
}

// The animation base on its own: it only steps.
class CPlainAnimation : public CGUIAnimation
{
public:
    // The class gives itself no tag name, so both rows that use it expect the base's
    // "GUIAnimation". They are marked SHARED and not KIND_BLOCK, since there is no derived kind
    // with a group of its own to look for in a written block.
    CPlainAnimation() = default;
    CPlainAnimation(CGUIObject* pObject, unsigned uiDuration)
        : CGUIAnimation(pObject, uiDuration, 10, false)
    {
    }
    // The body is empty on purpose of use: the rows only construct the object and read its name,
    // and one of them passes a null object, which an override that moved or resized something
    // would have to guard against.
    void Animate(const unsigned&) override {}
};

using ClassTagNameTest = ControlTest;

// Each row passes through up to three stages: the spelling of the name, then the identity of its
// text, then the written block. The row's Also value decides where it leaves the loop: OWN_COPY
// after the first stage, SHARED after the second, KIND_BLOCK after all three. The checks are
// non-fatal, so one wrong class doesn't hide the results of the rows after it. An exception thrown
// by a constructor does leave the loop, and the remaining rows are then not run.
TEST_F(ClassTagNameTest, EveryWayOfMakingAnObjectNamesItByItsClass)
{
    // What is checked beyond the name.
    enum Also
    {
        // The text is the one that every object named so shares.
        SHARED,
        // Only the text: the copy holds a name of its own.
        OWN_COPY,
        // Shared, and the animation's block (with its class ID) is framed by
        // the name, outside and around the kind's own fields; a read refuses
        // a block whose kind's own group names another class (that a written
        // block reads back is the standard animations' test).
        KIND_BLOCK
    };
    struct Case
    {
        // This is a label for the failure messages only. The tag name that the object must report
        // is in expected, so two rows may share an expected name but should differ here to be told
        // apart in the output.
        const char* name;
        Make make;
        // In most rows this is the class name without its leading C, but it can't be derived that
        // way: CGUIText reports "StandardText", CGUIOnscreenKeyboard "OnScreenKeyboard" with a
        // capital S, and CGUISegmentBar "SegmentBar". The name also appears as the element name in
        // written blocks, so it is spelled out in each row instead of being computed.
        const char* expected;
        Also also;
    };

    CGUICompositeObject* pRoot = Root();
    // New deduces its parameter types from the arguments alone and knows nothing of T's
    // constructors, so the type of each value here decides which overload is called. The row
    // "button with a text" passes this string and "button with a text ID" passes the int zero in
    // the same position; apart from that the two argument lists are equal.
    const Qo_String text("Text");
    const CGUIRect rect(1.0f, 2.0f, 40.0f, 20.0f);
    // A default-constructed, empty command pointer. The buttons and menu items built with it have
    // no command attached, which is enough because nothing in the test clicks them.
    const Command none;
    const ObjectHandle_t id = 0;
    // The sources of the assignments have no parent, which the assigned object would join.
    CGUICompositeObject* const pNoParent = nullptr;
    // The null pointers from here on carry a type for the same reason as the other values: a bare
    // 0 passed through New would be deduced as int and would no longer convert to a pointer. The
    // rows that use them build texts, animations, list items, radio buttons and a tab behaviour
    // with no owner, so those constructors have to cope with null.
    CGUIObject* const pNoObject = nullptr;
    CGUIRadioButtonGroup* const pNoGroup = nullptr;
    CGUIListBox* const pNoList = nullptr;
    CGUITabClientArea* const pNoArea = nullptr;
    // Has the type ImageResource_t so that it matches the image parameters once New has deduced
    // it. The button row with images passes it five times, which selects the constructor without
    // width, height and text.
    const ImageResource_t noImage = 0;
    const float x = 1.0f;
    const float y = 2.0f;
    const float w = 40.0f;
    const float h = 20.0f;
    // Serves both as a text ID and as a plain number, for example as the lower bound next to
    // hundred in the slider rows. As an int variable it can't be mistaken for a null pointer,
    // which a literal 0 given straight to a constructor could be.
    const int zero = 0;
    const int hundred = 100;

    // Nothing is constructed while this table is filled; the rows hold only recipes, and the
    // objects come into being in the loop below. Order matters to the address check: the first row
    // that isn't OWN_COPY for a given name supplies the text that later rows of that name are
    // compared with. The one handwritten lambda, for the scrolling text made from a text, captures
    // locals by reference, which works because the table is used only inside this function. A new
    // constructor is covered by adding a row.
    const Case cases[] = {
        // --- controls
        {"abstract bar at x, y", New<CGUIAbstractBar>(pRoot, x, y, w, h, id), "GUIAbstractBar", SHARED},
        {"abstract bar in a rectangle", New<CGUIAbstractBar>(pRoot, rect, id), "GUIAbstractBar", SHARED},
        {"abstract bar for streaming", New<CGUIAbstractBar>(), "GUIAbstractBar", SHARED},
        {"base button with a text", New<CGUIBaseButton>(pRoot, x, y, w, h, text, none, id), "GUIBaseButton", SHARED},
        {"base button with a text ID", New<CGUIBaseButton>(pRoot, x, y, w, h, zero, none, id), "GUIBaseButton",
         SHARED},
        {"base button with a text in a rectangle", New<CGUIBaseButton>(pRoot, rect, text, none, id), "GUIBaseButton",
         SHARED},
        {"base button with a text ID in a rectangle", New<CGUIBaseButton>(pRoot, rect, zero, none, id),
         "GUIBaseButton", SHARED},
        {"base button for streaming", New<CGUIBaseButton>(), "GUIBaseButton", SHARED},
        {"base check box at x, y", New<CGUIBaseCheckBox>(pRoot, x, y, w, h, true, id), "GUIBaseCheckBox", SHARED},
        {"base check box in a rectangle", New<CGUIBaseCheckBox>(pRoot, rect, false, id), "GUIBaseCheckBox", SHARED},
        {"base check box for streaming", New<CGUIBaseCheckBox>(), "GUIBaseCheckBox", SHARED},
        {"base input field at x, y", New<CGUIBaseInputField>(pRoot, x, y, w, h, text, zero, id), "GUIBaseInputField",
         SHARED},
        {"base input field in a rectangle", New<CGUIBaseInputField>(pRoot, rect, text, zero, id), "GUIBaseInputField",
         SHARED},
        {"base input field for streaming", New<CGUIBaseInputField>(), "GUIBaseInputField", SHARED},
        {"base radio button at x, y", New<CGUIBaseRadioButton>(pNoGroup, x, y, w, h, true, id), "GUIBaseRadioButton",
         SHARED},
        {"base radio button in a rectangle", New<CGUIBaseRadioButton>(pNoGroup, rect, false, id),
         "GUIBaseRadioButton", SHARED},
        {"base radio button for streaming", New<CGUIBaseRadioButton>(), "GUIBaseRadioButton", SHARED},
        {"base slider in a rectangle", New<CGUIBaseSlider>(pRoot, rect, 5, zero, hundred, 1, zero, zero, id),
         "GUIBaseSlider", SHARED},
        {"base slider for streaming", New<CGUIBaseSlider>(), "GUIBaseSlider", SHARED},
        {"base text field with a text", New<CGUIBaseTextField>(pRoot, x, y, w, h, text, false, 0u, id),
         "GUIBaseTextField", SHARED},
        {"base text field with a text ID", New<CGUIBaseTextField>(pRoot, x, y, w, h, zero, true, 0u, id),
         "GUIBaseTextField", SHARED},
        {"base text field in a rectangle", New<CGUIBaseTextField>(pRoot, rect, text, false, 0u, id),
         "GUIBaseTextField", SHARED},
        {"base text field for streaming", New<CGUIBaseTextField>(), "GUIBaseTextField", SHARED},
        {"base text field assigned",
         AssignedFrom<CGUIBaseTextField>(pNoParent, x, y, w, h, text, false, 0u, id),
         "GUIBaseTextField", SHARED},
        {"button with a text", New<CGUIButton>(pRoot, x, y, w, h, text, none, id), "GUIButton", SHARED},
        {"button with a text ID", New<CGUIButton>(pRoot, x, y, w, h, zero, none, id), "GUIButton", SHARED},
        {"button with a text in a rectangle", New<CGUIButton>(pRoot, rect, text, none, id), "GUIButton", SHARED},
        {"button with images", New<CGUIButton>(pRoot, x, y, none, noImage, noImage, noImage, noImage, noImage, id),
         "GUIButton", SHARED},
        {"button for streaming", New<CGUIButton>(), "GUIButton", SHARED},
        {"check box at x, y", New<CGUICheckBox>(pRoot, x, y, w, h, true, id), "GUICheckBox", SHARED},
        {"check box in a rectangle", New<CGUICheckBox>(pRoot, rect, false, id), "GUICheckBox", SHARED},
        {"check box for streaming", New<CGUICheckBox>(), "GUICheckBox", SHARED},
        {"combo box at x, y", New<CGUIComboBox>(pRoot, x, y, w, h, 10.0f, id), "GUIComboBox", SHARED},
        {"combo box for streaming", New<CGUIComboBox>(), "GUIComboBox", SHARED},
        {"combo box header at x, y", New<CGUIComboBoxHeader>(pRoot, x, y, w, h, text, 10.0f, id),
         "GUIComboBoxHeader", SHARED},
        {"combo box header for streaming", New<CGUIComboBoxHeader>(), "GUIComboBoxHeader", SHARED},
        {"expanding composite at x, y", New<CGUIExpandingComposite>(pRoot, x, y, w, h, text, id),
         "GUIExpandingComposite", SHARED},
        {"expanding composite for streaming", New<CGUIExpandingComposite>(), "GUIExpandingComposite", SHARED},
        {"geometry object at x, y", New<CGUIGeometryObject>(pRoot, x, y, w, h, 0xFF000000u, 1, 1.0f, true, id),
         "GUIGeometryObject", SHARED},
        {"geometry object for streaming", New<CGUIGeometryObject>(), "GUIGeometryObject", SHARED},
        {"group container at x, y", New<CGUIGroupContainer>(pRoot, x, y, w, h, id), "GUIGroupContainer", SHARED},
        {"group container for streaming", New<CGUIGroupContainer>(), "GUIGroupContainer", SHARED},
        {"icon button with a text", New<CGUIIconButton>(pRoot, x, y, w, h, 2.0f, 3.0f, text, none, id),
         "GUIIconButton", SHARED},
        {"icon button with a text ID", New<CGUIIconButton>(pRoot, x, y, w, h, 2.0f, 3.0f, zero, none, id),
         "GUIIconButton", SHARED},
        {"icon button in a rectangle", New<CGUIIconButton>(pRoot, rect, 2.0f, 3.0f, text, none, id),
         "GUIIconButton", SHARED},
        {"icon button for streaming", New<CGUIIconButton>(), "GUIIconButton", SHARED},
        {"image with a size", New<CGUIImage>(pRoot, x, y, w, h, noImage, true, id), "GUIImage", SHARED},
        {"image at x, y", New<CGUIImage>(pRoot, x, y, noImage, id), "GUIImage", SHARED},
        {"image in a rectangle", New<CGUIImage>(pRoot, rect, noImage, false, id), "GUIImage", SHARED},
        {"image for streaming", New<CGUIImage>(), "GUIImage", SHARED},
        {"input field at x, y", New<CGUIInputField>(pRoot, x, y, w, h, text, zero, id), "GUIInputField", SHARED},
        {"input field in a rectangle", New<CGUIInputField>(pRoot, rect, text, zero, id), "GUIInputField", SHARED},
        {"input field for streaming", New<CGUIInputField>(), "GUIInputField", SHARED},
        {"list box at x, y", New<CGUIListBox>(pRoot, x, y, w, h, zero, false, id), "GUIListBox", SHARED},
        {"list box for streaming", New<CGUIListBox>(), "GUIListBox", SHARED},
        {"list item with a text", New<CGUIListItem>(pNoList, x, y, w, h, text, false, 2.0f, 3.0f, noImage, id),
         "GUIListItem", SHARED},
        {"list item with a text ID", New<CGUIListItem>(pNoList, x, y, w, h, zero, true, 2.0f, 3.0f, noImage, id),
         "GUIListItem", SHARED},
        {"list item for streaming", New<CGUIListItem>(), "GUIListItem", SHARED},
        {"list item assigned", AssignedFrom<CGUIListItem>(pNoList, x, y, w, h, text, false, 2.0f, 3.0f, noImage, id),
         "GUIListItem", SHARED},
        {"menu at x, y", New<CGUIMenu>(pRoot, x, y, w, h, id), "GUIMenu", SHARED},
        {"menu for streaming", New<CGUIMenu>(), "GUIMenu", SHARED},
        {"menu bar at x, y", New<CGUIMenuBar>(pRoot, x, y, w, h, id), "GUIMenuBar", SHARED},
        {"menu bar for streaming", New<CGUIMenuBar>(), "GUIMenuBar", SHARED},
        {"menu base at x, y", New<CGUIMenuBase>(pRoot, x, y, w, h, zero, id), "GUIMenuBase", SHARED},
        {"menu base for streaming", New<CGUIMenuBase>(), "GUIMenuBase", SHARED},
        {"menu item at x, y", New<CGUIMenuItem>(pRoot, x, y, w, h, 2.0f, 3.0f, 4.0f, 5.0f, zero, none, id),
         "GUIMenuItem", SHARED},
        {"menu item for streaming", New<CGUIMenuItem>(), "GUIMenuItem", SHARED},
        {"radio button at x, y", New<CGUIRadioButton>(pNoGroup, x, y, w, h, true, id), "GUIRadioButton", SHARED},
        {"radio button for streaming", New<CGUIRadioButton>(), "GUIRadioButton", SHARED},
        {"radio button group at x, y", New<CGUIRadioButtonGroup>(pRoot, x, y, w, h, id), "GUIRadioButtonGroup",
         SHARED},
        {"radio button group in a rectangle", New<CGUIRadioButtonGroup>(pRoot, rect, id), "GUIRadioButtonGroup",
         SHARED},
        {"radio button group for streaming", New<CGUIRadioButtonGroup>(), "GUIRadioButtonGroup", SHARED},
        {"scroll bar for an object", New<CGUIScrollBar>(pRoot, pNoObject, 10, zero, zero, id), "GUIScrollBar",
         SHARED},
        {"scroll bar for streaming", New<CGUIScrollBar>(), "GUIScrollBar", SHARED},
        {"scroll view at x, y", New<CGUIScrollView>(pRoot, x, y, w, h, id), "GUIScrollView", SHARED},
        {"scroll view in a rectangle", New<CGUIScrollView>(pRoot, rect, id), "GUIScrollView", SHARED},
        {"scroll view for streaming", New<CGUIScrollView>(), "GUIScrollView", SHARED},
        {"slider at x, y", New<CGUISlider>(pRoot, x, y, w, h, 5, zero, hundred, 1, zero, zero, id), "GUISlider",
         SHARED},
        {"slider in a rectangle", New<CGUISlider>(pRoot, rect, 5, zero, hundred, 1, zero, zero, id), "GUISlider",
         SHARED},
        {"slider for streaming", New<CGUISlider>(), "GUISlider", SHARED},
        {"split container at x, y", New<CGUISplitContainer>(pRoot, x, y, w, h, id), "GUISplitContainer", SHARED},
        {"split container for streaming", New<CGUISplitContainer>(), "GUISplitContainer", SHARED},
        {"table view at x, y", New<CGUITableView>(pRoot, x, y, w, h, id), "GUITableView", SHARED},
        {"table view for streaming", New<CGUITableView>(), "GUITableView", SHARED},
        {"text with a text", New<CGUIText>(pNoObject, text, x, y, true), "StandardText", SHARED},
        {"text with a text ID", New<CGUIText>(pNoObject, zero, x, y, false), "StandardText", SHARED},
        {"text copied", CopyOf<CGUIText>(pNoObject, text, x, y, true), "StandardText", OWN_COPY},
        {"text container at x, y", New<CGUITextContainer>(pRoot, x, y, w, h, id), "GUITextContainer", SHARED},

        // --- texts and text controls
        {"edit at x, y", New<CGUIEdit>(pRoot, x, y, w, h, text, zero, id), "GUIEdit", SHARED},
        {"edit for streaming", New<CGUIEdit>(), "GUIEdit", SHARED},
        {"editable text with a text", New<CGUIEditableText>(pNoObject, text, x, y, w, false), "GUIEditableText",
         SHARED},
        {"editable text with a text ID", New<CGUIEditableText>(pNoObject, zero, x, y, w, true), "GUIEditableText",
         SHARED},
        {"editable text copied", CopyOf<CGUIEditableText>(pNoObject, text, x, y, w, false), "GUIEditableText",
         OWN_COPY},
        {"keyboard", New<CGUIKeyboard>(), "GUIKeyboard", SHARED},
        {"multi-line edit at x, y", New<CGUIMultiLineEdit>(pRoot, x, y, w, h, text, true, true, id),
         "GUIMultiLineEdit", SHARED},
        {"on-screen keyboard for streaming", New<CGUIOnscreenKeyboard>(), "OnScreenKeyboard", SHARED},
        {"on-screen keyboard at x, y", New<CGUIOnscreenKeyboard>(pRoot, x, y, w, h, id), "OnScreenKeyboard",
         SHARED},
        {"rich text with a text", New<CGUIRichText>(pNoObject, text, x, y, true), "GUIRichText", SHARED},
        {"rich text with a text ID", New<CGUIRichText>(pNoObject, zero, x, y, false), "GUIRichText", SHARED},
        {"rich text copied", CopyOf<CGUIRichText>(pNoObject, text, x, y, true), "GUIRichText", SHARED},
        {"scrolling text from a text",
         [&] { return Made(new CGUIScrollingText(CGUIText(pNoObject, text, x, y, true))); }, "GUIScrollingText",
         SHARED},
        {"scrolling text with a text", New<CGUIScrollingText>(pNoObject, text, x, y, true), "GUIScrollingText",
         SHARED},
        {"scrolling text with a text ID", New<CGUIScrollingText>(pNoObject, zero, x, y, false), "GUIScrollingText",
         SHARED},
        {"scrolling text copied", CopyOf<CGUIScrollingText>(pNoObject, text, x, y, true), "GUIScrollingText", SHARED},
        {"text field with a text", New<CGUITextField>(pRoot, x, y, w, h, text, noImage, id), "GUITextField", SHARED},
        {"text field with a text ID", New<CGUITextField>(pRoot, x, y, w, h, zero, noImage, id), "GUITextField",
         SHARED},
        {"text field in a rectangle", New<CGUITextField>(pRoot, rect, text, noImage, id), "GUITextField", SHARED},
        {"text field for streaming", New<CGUITextField>(), "GUITextField", SHARED},
        {"text field assigned", AssignedFrom<CGUITextField>(pNoParent, x, y, w, h, text, noImage, id), "GUITextField",
         SHARED},

        // --- animations
        {"animation for streaming", New<CPlainAnimation>(), "GUIAnimation", SHARED},
        {"animation of an object", New<CPlainAnimation>(pNoObject, 100u), "GUIAnimation", SHARED},
        {"attribute animation for streaming", New<CGUIAnimationAttribute>(), "GUIAnimationAttribute", KIND_BLOCK},
        {"attribute animation of an object", New<CGUIAnimationAttribute>(pNoObject, 100u, 4, 1, 0.0f, 1.0f),
         "GUIAnimationAttribute", KIND_BLOCK},
        {"blinking", New<CGUIAnimationBlinking>(), "GUIAnimationBlinking", KIND_BLOCK},
        {"animation chain", New<CGUIAnimationChain>(), "GUIAnimationChain", SHARED},
        {"animation chain of a type", New<CGUIAnimationChain>(CGUIAnimationChain::TIMELINE_ANIMATION, true),
         "GUIAnimationChain", SHARED},
        {"move for streaming", New<CGUIAnimationMove>(), "GUIAnimationMove", KIND_BLOCK},
        {"move of an object",
         New<CGUIAnimationMove>(pNoObject, 1, 1, 0.0f, 0.0f, 10.0f, 10.0f, 100u, false, 10u), "GUIAnimationMove",
         KIND_BLOCK},
        {"move in and out", New<CGUIAnimationMoveInOut>(), "GUIAnimationMoveInOut", KIND_BLOCK},
        {"size for streaming", New<CGUIAnimationSize>(), "GUIAnimationSize", KIND_BLOCK},
        {"size of an object",
         New<CGUIAnimationSize>(pNoObject, 1, 1, 0.0f, 0.0f, 10.0f, 10.0f, true, 100u, 10u), "GUIAnimationSize",
         KIND_BLOCK},
        {"standard object animation", New<CGUIAnimationStdGUIObject>(), "GUIAnimationStdGUIObject", KIND_BLOCK},
        {"trigger", New<CGUIAnimationTrigger>(), "GUIAnimationTrigger", KIND_BLOCK},

        // --- extended controls
        {"animated image at x, y", New<CGUIAnimatedImage>(pRoot, x, y, w, h, true, 50, id), "GUIAnimatedImage",
         SHARED},
        {"animated image in a rectangle", New<CGUIAnimatedImage>(pRoot, rect, false, 50, id), "GUIAnimatedImage",
         SHARED},
        {"animated image for streaming", New<CGUIAnimatedImage>(), "GUIAnimatedImage", SHARED},
        {"base message box", New<CGUIBaseMessageBox>(), "GUIBaseMessageBox", SHARED},
        {"blend button for streaming", New<CGUIBlendButton>(), "GUIBlendButton", SHARED},
        {"blend button at x, y", New<CGUIBlendButton>(pRoot, x, y, w, h, text, none, id), "GUIBlendButton", SHARED},
        {"calendar at x, y", New<CGUICalendar>(pRoot, x, y, w, h, id), "GUICalendar", SHARED},
        {"calendar for streaming", New<CGUICalendar>(), "GUICalendar", SHARED},
        {"carousel at x, y", New<CGUICarousel>(pRoot, x, y, w, h, id), "GUICarousel", SHARED},
        {"carousel for streaming", New<CGUICarousel>(), "GUICarousel", SHARED},
        {"centre focus container at x, y", New<CGUICenterFocusContainer>(pRoot, x, y, w, h, 20.0f, 10.0f, id),
         "GUICenterFocusContainer", SHARED},
        {"centre focus container for streaming", New<CGUICenterFocusContainer>(), "GUICenterFocusContainer",
         SHARED},
        {"chart for streaming", New<CGUIChart>(), "GUIChart", SHARED},
        {"chart at x, y", New<CGUIChart>(pRoot, x, y, w, h, id), "GUIChart", SHARED},
        {"circular slider for streaming", New<CGUICircularSlider>(), "GUICircularSlider", SHARED},
        {"circular slider at x, y",
         New<CGUICircularSlider>(pRoot, x, y, w, h, 10.0f, 0.0f, 270.0f, 5, zero, hundred, 1, zero, id),
         "GUICircularSlider", SHARED},
        {"clock at x, y", New<CGUIClock>(pRoot, x, y, w, h, id), "GUIClock", SHARED},
        {"clock for streaming", New<CGUIClock>(), "GUIClock", SHARED},
        {"fragment container at x, y", New<CGUIFragmentContainer>(pRoot, x, y, w, h, id), "GUIFragmentContainer",
         SHARED},
        {"fragment container for streaming", New<CGUIFragmentContainer>(), "GUIFragmentContainer", SHARED},
        {"gauge for streaming", New<CGUIGauge>(), "GUIGauge", SHARED},
        {"gauge at x, y", New<CGUIGauge>(pRoot, x, y, w, h, zero, hundred, 0.0f, 270.0f, noImage, noImage, id),
         "GUIGauge", SHARED},
        {"graph for streaming", New<CGUIGraph>(), "GUIGraph", SHARED},
        {"graph at x, y", New<CGUIGraph>(pRoot, x, y, w, h, id), "GUIGraph", SHARED},
        {"image stack at x, y", New<CGUIImageStack>(pRoot, x, y, w, h, 50, id), "GUIImageStack", SHARED},
        {"image stack in a rectangle", New<CGUIImageStack>(pRoot, rect, 50, id), "GUIImageStack", SHARED},
        {"image stack for streaming", New<CGUIImageStack>(), "GUIImageStack", SHARED},
        {"knob for streaming", New<CGUIKnob>(), "GUIKnob", SHARED},
        {"knob at x, y", New<CGUIKnob>(pRoot, x, y, w, h, 0.0f, 270.0f, 5, zero, hundred, 1, zero, id), "GUIKnob",
         SHARED},
        {"layer container at x, y", New<CGUILayerContainer>(pRoot, x, y, w, h, id), "GUILayerContainer", SHARED},
        {"layer container for streaming", New<CGUILayerContainer>(), "GUILayerContainer", SHARED},
        {"page container at x, y", New<CGUIPageContainer>(pRoot, x, y, w, h, id), "GUIPageContainer", SHARED},
        {"page container for streaming", New<CGUIPageContainer>(), "GUIPageContainer", SHARED},
        {"plot for streaming", New<CGUIPlot>(), "GUIPlot", SHARED},
        {"plot at x, y", New<CGUIPlot>(pRoot, x, y, w, h, id), "GUIPlot", SHARED},
        {"primitive button for streaming", New<CGUIPrimitiveButton>(), "GUIPrimitiveButton", SHARED},
        {"primitive button at x, y", New<CGUIPrimitiveButton>(pRoot, x, y, w, h, text, none, id),
         "GUIPrimitiveButton", SHARED},
        {"progress bar for streaming", New<CGUIProgressBar>(), "GUIProgressBar", SHARED},
        {"progress bar with images", New<CGUIProgressBar>(pRoot, x, y, w, h, noImage, noImage, id), "GUIProgressBar",
         SHARED},
        {"progress bar in a rectangle", New<CGUIProgressBar>(pRoot, rect, id), "GUIProgressBar", SHARED},
        {"radial bar at x, y", New<CGUIRadialBar>(pRoot, x, y, w, h, id), "GUIRadialBar", SHARED},
        {"radial bar for streaming", New<CGUIRadialBar>(), "GUIRadialBar", SHARED},
        {"radial progress bar at x, y", New<CGUIRadialProgressBar>(pRoot, x, y, w, h, id), "GUIRadialProgressBar",
         SHARED},
        {"radial progress bar for streaming", New<CGUIRadialProgressBar>(), "GUIRadialProgressBar", SHARED},
        {"radial slider at x, y", New<CGUIRadialSlider>(pRoot, x, y, w, h, id), "GUIRadialSlider", SHARED},
        {"radial slider for streaming", New<CGUIRadialSlider>(), "GUIRadialSlider", SHARED},
        {"range slider for streaming", New<CGUIRangeSlider>(), "GUIRangeSlider", SHARED},
        {"range slider at x, y", New<CGUIRangeSlider>(pRoot, x, y, w, h), "GUIRangeSlider", SHARED},
        {"reposition composite for streaming", New<CGUIRepositionCompositeObject>(), "GUIRepositionCompositeObject",
         SHARED},
        {"reposition composite at x, y", New<CGUIRepositionCompositeObject>(pRoot, x, y, w, h, zero, 2.0f, id),
         "GUIRepositionCompositeObject", SHARED},
        {"reposition composite in a rectangle", New<CGUIRepositionCompositeObject>(pRoot, rect, zero, 2.0f, id),
         "GUIRepositionCompositeObject", SHARED},
        {"scrolling text field for streaming", New<CGUIScrollingTextField>(), "GUIScrollingTextField", SHARED},
        {"scrolling text field at x, y",
         New<CGUIScrollingTextField>(pRoot, x, y, w, h, text, false, false, false, zero, zero, noImage, id),
         "GUIScrollingTextField", SHARED},
        {"segment bar at x, y", New<CGUISegmentBar>(pRoot, x, y, w, h, id), "SegmentBar", SHARED},
        {"segment bar for streaming", New<CGUISegmentBar>(), "SegmentBar", SHARED},
        {"shape at x, y", New<CGUIShape>(pRoot, x, y, w, h, id), "GUIShape", SHARED},
        {"shape for streaming", New<CGUIShape>(), "GUIShape", SHARED},
        {"tab container at x, y", New<CGUITabContainer>(pRoot, x, y, w, h, id), "GUITabContainer", SHARED},
        {"tab container for streaming", New<CGUITabContainer>(), "GUITabContainer", SHARED},
        {"tab item with a caption", New<CGUITabItem>(x, y, w, h, text, id), "GUITabItem", SHARED},
        {"tab item with a text ID", New<CGUITabItem>(x, y, w, h, zero, id), "GUITabItem", SHARED},
        {"tab item for streaming", New<CGUITabItem>(), "GUITabItem", SHARED},
        {"tab item behaviour", New<CGUITabItemBehaviour>(pNoArea, 1u), "GUITabItemBehaviour", SHARED},
        {"touch scroll view at x, y", New<CGUITouchScrollView>(pRoot, x, y, w, h, id), "GUITouchScrollView", SHARED},
        {"touch scroll view for streaming", New<CGUITouchScrollView>(), "GUITouchScrollView", SHARED},
        {"video at x, y", New<CGUIVideo>(pRoot, x, y, w, h), "GUIVideo", SHARED},
        {"video for streaming", New<CGUIVideo>(), "GUIVideo", SHARED},
        {"wheel at x, y", New<CGUIWheel>(pRoot, x, y, w, h, id), "GUIWheel", SHARED},
        {"wheel for streaming", New<CGUIWheel>(), "GUIWheel", SHARED},
        {"wheel container at x, y", New<CGUIWheelContainer>(pRoot, x, y, w, h, id), "GUIWheelContainer", SHARED},
        {"wheel container for streaming", New<CGUIWheelContainer>(), "GUIWheelContainer", SHARED},
    };

    // The first text seen for every name; the others named so must be it. The objects stay until the end, so
    // that no later one takes the place of an earlier one in memory, with a name of its own at the same address.
    std::map<std::string, const Qo_String*> texts;
    // Growing the vector moves the owning pointers but not the objects they own, so the addresses
    // kept in texts stay valid. Being declared after texts, the vector is destroyed first at the
    // end of the test; the map then drops its pointers without reading through them. Both are gone
    // before the fixture's TearDown runs.
    std::vector<Made> objects;
    for (const Case& c : cases)
    {
        // The object goes into the vector before anything is checked, so it is owned from the
        // start and stays alive whichever continue ends this round.
        objects.push_back(c.make());
        CGUIStreamableObject* pObject = objects.back().get();
        const std::string name = ToUtf8(pObject->GetTagName());
        EXPECT_EQ(name, c.expected) << c.name;
        // Leaving here also keeps the private text of a copy out of the map. Were it entered first
        // for its name, the shared text of later objects would be compared with it and reported as
        // wrong. Only the copied CGUIText and CGUIEditableText take this way out; copies of the
        // rich and scrolling texts are expected to share.
        if (c.also == OWN_COPY)
            continue;
        // Takes the address of what GetTagName refers to, not of the converted string above. Two
        // equal strings in different places are a failure here, although the comparison with the
        // expected name can't tell them apart.
        const Qo_String* pText = &pObject->GetTagName();
        // emplace leaves an existing entry alone and returns an iterator to it, so one call both
        // registers and looks up. "abstract bar at x, y" enters its address under
        // "GUIAbstractBar"; "abstract bar in a rectangle" finds the name taken and is compared
        // with that address. The first row of a name is compared with itself and passes, so a name
        // with a single row, such as "GUIKeyboard", gets no real sharing check. The key is the
        // name actually reported, not the expected one.
        const auto seen = texts.emplace(name, pText);
        EXPECT_EQ(seen.first->second, pText) << c.name << ": not the text its class shares";
        if (c.also != KIND_BLOCK)
            continue;
        // The checks below expect this layout, with each tag on its own line and no indentation:
        // the opening tag of the class, later the closing tag of the GUIAnimation group, directly
        // after it the opening tag of the class again for the kind's own fields, and at the end
        // two closing tags of the class, one for the inner group and one for the whole block.
        const std::string block = WritePart(*pObject, true);
        const std::string open = "<" + name + ">\n";
        const std::string close = "</" + name + ">\n";
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // when the block begins with the tag and npos otherwise, without scanning the rest.
        EXPECT_EQ(block.rfind(open, 0), 0u) << c.name << ":\n" << block;
        // The size is tested first because the subtraction is unsigned. For "GUIAnimationTrigger"
        // the closing tag with its line break has 23 characters, so the last 46 are compared. A
        // block of 40 would make the start position wrap to a huge value, and compare would throw
        // instead of reporting a failed check.
        EXPECT_TRUE(block.size() >= 2 * close.size() &&
                    block.compare(block.size() - 2 * close.size(), std::string::npos, close + close) == 0)
            << c.name << ":\n" << block;
        const std::string baseEnd = "</GUIAnimation>\n";
        // The opening tag of the class occurs twice, and looking for it alone would find the outer
        // one at the start. Joined to the end of the GUIAnimation group it matches only the inner
        // one, and it also requires that nothing stands between the two groups.
        const size_t kindGroup = block.find(baseEnd + open);
        // Without this exit the replacement below would work on npos: adding the 16 characters of
        // baseEnd wraps round to 15, and an unrelated piece near the start of the block would be
        // overwritten.
        if (kindGroup == std::string::npos)
        {
            ADD_FAILURE() << c.name << ": the kind's own group is not named by the class:\n" << block;
            continue;
        }
        // The read checks the name of the kind's own group: one that names another class is refused.
        std::string renamed = block;
        // kindGroup points at the end tag of the base group, so its length is added to reach the
        // tag to be changed. For the trigger, the 22 characters of its opening tag give way to a
        // name that no row of the table expects. The outer opening tag keeps the real name, so the
        // mismatch lies inside the block.
        renamed.replace(kindGroup + baseEnd.size(), open.size(), "<GUIAnimationOther>\n");
        // The reader passed in is not used, as LoadAnimationFromStream takes no argument. The
        // lambda therefore relies on ReadXml to have made the XML the input that the factory
        // manager reads from.
        const auto read = [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadAnimationFromStream(); };
        // Passes only if a CGUIStreamingException, or a type derived from it, comes out of the
        // read. A load that succeeds fails the check, and so does one that ends in some other
        // exception, and the loop then goes on with the next row.
        EXPECT_THROW(ReadXml(renamed, read), CGUIStreamingException) << c.name;
    }
}

} // namespace
