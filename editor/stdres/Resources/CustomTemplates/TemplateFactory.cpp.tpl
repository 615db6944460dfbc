#include "CustomStandardFactory.h"

#include "AnimationClassID.h"
#include "BehaviourClassID.h"
#include "CommandClassID.h"
#include "ControlClassID.h"
#include "LayouterClassID.h"
#include "TextTypeID.h"

#include "CGUIAnimatedImage.h"
#include "CGUIAnimationAttribute.h"
#include "CGUIAnimationBlinking.h"
#include "CGUIAnimationMove.h"
#include "CGUIAnimationMoveInOut.h"
#include "CGUIAnimationSize.h"
#include "CGUIAnimationStdGUIObject.h"
#include "CGUIAnimationTrigger.h"
#include "CGUIAutoRepeatBehaviour.h"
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
#include "CGUICallAPICmd.h"
#include "CGUICarousel.h"
#include "CGUICenterFocusContainer.h"
#include "CGUIChart.h"
#include "CGUICheckBox.h"
#include "CGUICircularSlider.h"
#include "CGUIClock.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUICompositeBehaviour.h"
#include "CGUICompositeObject.h"
#include "CGUIConditionalBehaviour.h"
#include "CGUIDelayCmd.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIExpandingComposite.h"
#include "CGUIFragmentContainer.h"
#include "CGUIGauge.h"
#include "CGUIGeometryObject.h"
#include "CGUIGraph.h"
#include "CGUIGroupContainer.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUIImageStack.h"
#include "CGUIInputField.h"
#include "CGUIKeyboard.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIKnob.h"
#include "CGUILayerContainer.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILoadAnimationsCmd.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIMultiCmdBehaviour.h"
#include "CGUIMultitouchBehaviour.h"
#include "CGUIObject.h"
#include "CGUIObjectStateBehaviour.h"
#include "CGUIObjectVisualsBehaviour.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIPageContainer.h"
#include "CGUIPlaybackSoundCmd.h"
#include "CGUIPlot.h"
#include "CGUIPrimitiveButton.h"
#include "CGUIProgressBar.h"
#include "CGUIQuitCmd.h"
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
#include "CGUISetDataPoolCmd.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
#include "CGUIShape.h"
#include "CGUISingleCmdBehaviour.h"
#include "CGUISlider.h"
#include "CGUISplitContainer.h"
#include "CGUIStartAnimationChainCmd.h"
#include "CGUIStopAnimationChainCmd.h"
#include "CGUISwitchResourceSetsCmd.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITabSwitchBehaviour.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CGUIToggleBehaviour.h"
#include "CGUITouchScrollView.h"
#include "CGUITransitionCmd.h"
#include "CGUIVideo.h"
#include "CGUIWheel.h"
#include "CGUIWheelContainer.h"

namespace
{
// A listed class is built by its default constructor, or by the arguments
// that leave an instance ready to be read from a stream; only the classes
// that a table lists are ever built, so only their code is linked.
template <typename TClass>
TClass* NewInstance()
{
    return new TClass();
}

template <>
inline CGUILayouterReposition* NewInstance<CGUILayouterReposition>()
{
    // Base point 4 arranges nothing until a stream sets one.
    return new CGUILayouterReposition(nullptr, 4, 0.0f, false);
}

template <>
inline CGUIHotkeysBehaviour* NewInstance<CGUIHotkeysBehaviour>()
{
    return new CGUIHotkeysBehaviour(false);
}

template <>
inline CGUIKeyboardBehaviour* NewInstance<CGUIKeyboardBehaviour>()
{
    return new CGUIKeyboardBehaviour(0, 0);
}

// Texts are built without an owner: the object that reads them owns them.
template <>
inline CGUIEditableText* NewInstance<CGUIEditableText>()
{
    return new CGUIEditableText(nullptr, Qo_String(), 0.0f, 0.0f, 0.0f, false);
}

template <>
inline CGUIText* NewInstance<CGUIText>()
{
    return new CGUIText(nullptr, Qo_String(), 0.0f, 0.0f, true);
}

template <>
inline CGUIScrollingText* NewInstance<CGUIScrollingText>()
{
    return new CGUIScrollingText(nullptr, Qo_String(), 0.0f, 0.0f, true);
}

template <>
inline CGUIRichText* NewInstance<CGUIRichText>()
{
    return new CGUIRichText(nullptr, Qo_String(), 0.0f, 0.0f, true);
}
} // namespace

// Each table entry becomes one case of its kind's switch.
#define ENTRY(classID, className) \
    case classID:                 \
        return NewInstance<className>();

CustomStandardFactory::~CustomStandardFactory() = default;

CGUIObject* CustomStandardFactory::CreateControl(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
        STRIPPED_CONTROL_TABLE
    default:
        return nullptr;
    }
}

CGUILayouter* CustomStandardFactory::CreateLayouter(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
        STRIPPED_LAYOUTER_TABLE
    default:
        return nullptr;
    }
}

CGUIBehaviourDecorator* CustomStandardFactory::CreateBehaviour(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
        STRIPPED_BEHAVIOUR_TABLE
    default:
        return nullptr;
    }
}

CGUICommand* CustomStandardFactory::CreateCommand(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
        STRIPPED_COMMAND_TABLE
    default:
        return nullptr;
    }
}

CGUIText* CustomStandardFactory::CreateText(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
        STRIPPED_TEXTTYPE_TABLE
    default:
        return nullptr;
    }
}

#undef ENTRY

// Animations register themselves with the animation handler when they are
// built; the handler owns them from then on.
CGUIAnimation* CustomStandardFactory::CreateAnimation(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
    case ANIMATION_MOVE:
        return new CGUIAnimationMove();
    case ANIMATION_SIZE:
        return new CGUIAnimationSize();
    case ANIMATION_MOVE_IN_OUT:
        return new CGUIAnimationMoveInOut();
    case ANIMATION_BLINKING:
        return new CGUIAnimationBlinking();
    case ANIMATION_STDGUIOBJECT:
        return new CGUIAnimationStdGUIObject();
    case ANIMATION_ATTRIBUTE:
        return new CGUIAnimationAttribute();
    case ANIMATION_TRIGGER:
        return new CGUIAnimationTrigger();
    default:
        return nullptr;
    }
}
