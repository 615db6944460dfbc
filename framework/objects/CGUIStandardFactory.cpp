/*
 * Turns a numeric class ID into a newly built framework object. There is one switch per kind, for
 * controls, layouters, behaviours, commands, texts and animations, so an ID is compared only with
 * those of the kind the caller asks for. The methods share no state and do not call each other;
 * the ID alone decides between a fresh object and null. Objects leave here with their start
 * values, and reading their stream block afterwards fills in the real ones, as
 * CGUISingleCmdBehaviour and CGUITabSwitchBehaviour show.
 */
#include "CGUIStandardFactory.h"

#include "AnimationClassID.h"
#include "BehaviourClassID.h"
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
#include "CGUIAnimatedImage.h"
#include "CGUIBlendButton.h"
#include "CGUICalendar.h"
#include "CGUICarousel.h"
#include "CGUIPageContainer.h"
#include "CGUITouchScrollView.h"
#include "CGUICenterFocusContainer.h"
#include "CGUILayerContainer.h"
#include "CGUIFragmentContainer.h"
#include "CGUIVideo.h"
#include "CGUIButton.h"
#include "CGUICallAPICmd.h"
#include "CGUICheckBox.h"
#include "CGUICircularSlider.h"
#include "CGUIChart.h"
#include "CGUIClock.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUICompositeBehaviour.h"
#include "CGUICompositeObject.h"
#include "CGUIConditionalBehaviour.h"
#include "CGUIDelayCmd.h"
#include "CGUIEdit.h"
#include "CGUIEditableText.h"
#include "CGUIRichText.h"
#include "CGUIExpandingComposite.h"
#include "CGUIGauge.h"
#include "CGUIGraph.h"
#include "CGUIGeometryObject.h"
#include "CGUIGroupContainer.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIIconButton.h"
#include "CGUIImage.h"
#include "CGUIImageStack.h"
#include "CGUIInputField.h"
#include "CGUIKeyboard.h"
#include "CGUIKeyboardBehaviour.h"
#include "CGUIKnob.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUILoadAnimationsCmd.h"
#include "CGUILoadDialogCmd.h"
#include "CGUIMultiCmdBehaviour.h"
#include "CGUIMultitouchBehaviour.h"
#include "CGUIObject.h"
#include "CGUIObjectStateBehaviour.h"
#include "CGUIObjectVisualsBehaviour.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIProgressBar.h"
#include "CGUIPlaybackSoundCmd.h"
#include "CGUIPlot.h"
#include "CGUIPrimitiveButton.h"
#include "CGUIQuitCmd.h"
#include "CGUIRadialProgressBar.h"
#include "CGUIRadialSlider.h"
#include "CGUIRadioButton.h"
#include "CGUIShape.h"
#include "CGUIRangeSlider.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIScrollingText.h"
#include "CGUIScrollingTextField.h"
#include "CGUISegmentBar.h"
#include "CGUISetDataPoolCmd.h"
#include "CGUISetObjectStateCmd.h"
#include "CGUISetObjectVisualsCmd.h"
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
#include "CGUITransitionCmd.h"
#include "CGUIWheel.h"
#include "CGUIWheelContainer.h"
#include "CommandClassID.h"
#include "ControlClassID.h"
#include "LayouterClassID.h"
#include "TextTypeID.h"

// The class adds no members and keeps no record of what it built, so the objects handed out do not
// depend on the factory's lifetime.
CGUIStandardFactory::~CGUIStandardFactory() = default;

// Each successful call allocates another object and the factory does not keep the pointer, so its
// lifetime is the receiver's concern. A new control needs its header included and a case of its
// own here; without the case its ID ends in the default branch.
CGUIObject* CGUIStandardFactory::CreateControl(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
    // The reserved IDs keep old streams readable: their blocks are read as
    // plain objects.
    case GUI_UNUSED16:
    // These labels have no statement of their own and fall through to the return under GUI_OBJECT.
    // GUI_UNUSED7, for example, runs past the labels below it and reaches new CGUIObject(). A
    // return inserted in between would change the result for all the labels above it.
    case GUI_UNUSED15:
    case GUI_UNUSED14:
    case GUI_UNUSED13:
    case GUI_UNUSED12:
    case GUI_UNUSED11:
    case GUI_UNUSED10:
    case GUI_UNUSED9:
    case GUI_UNUSED8:
    case GUI_UNUSED7:
    case GUI_UNUSED6:
    case GUI_UNUSED5:
    case GUI_UNUSED4:
    case GUI_UNUSED3:
    case GUI_UNUSED2:
    case GUI_UNUSED1:
    // From here to GUI_TABLEVIEW the IDs are named ones, yet they too give a plain CGUIObject, so
    // code must not cast the result to a more special class on the strength of its ID.
    case GUI_EDITABLE_TEXT_CONTAINER:
    case GUI_MULTILINEEDIT:
    case GUI_MENUITEM:
    case GUI_MENUITEMSEPARATOR:
    case GUI_MENU:
    case GUI_MENU_BAR:
    case GUI_TABLEVIEW:
    case GUI_OBJECT:
        return new CGUIObject();
    // From here on each ID has its own class and its own return, so the order of the cases does
    // not matter. The pairing does: the class built has to read the block layout that was written
    // under that ID.
    case GUI_RADIALSLIDER:
        return new CGUIRadialSlider();
    case GUI_RADIALPROGRESSBAR:
        return new CGUIRadialProgressBar();
    case GUI_TABCLIENTAREA:
        return new CGUITabClientArea();
    case GUI_GROUPCONTAINER:
        return new CGUIGroupContainer();
    case GUI_RANGESLIDER:
        return new CGUIRangeSlider();
    case GUI_CLOCK:
        return new CGUIClock();
    case GUI_CHART:
        return new CGUIChart();
    case GUI_GRAPH:
        return new CGUIGraph();
    case GUI_PLOT:
        return new CGUIPlot();
    case GUI_ANIMATEDIMAGE:
        return new CGUIAnimatedImage();
    case GUI_IMAGE_STACK:
        return new CGUIImageStack();
    case GUI_SHAPE:
        return new CGUIShape();
    case GUI_CALENDAR:
        return new CGUICalendar();
    case GUI_CAROUSEL:
        return new CGUICarousel();
    case GUI_PAGECONTAINER:
        return new CGUIPageContainer();
    case GUI_TOUCHSCROLLVIEW:
        return new CGUITouchScrollView();
    case GUI_CENTERFOCUSCONTAINER:
        return new CGUICenterFocusContainer();
    case GUI_LAYERCONTAINER:
        return new CGUILayerContainer();
    case GUI_FRAGMENTCONTAINER:
        return new CGUIFragmentContainer();
    case GUI_SEGMENTBAR:
        return new CGUISegmentBar();
    case GUI_KNOB:
        return new CGUIKnob();
    case GUI_TABITEM:
        return new CGUITabItem();
    case GUI_SPLITCONTAINER:
        return new CGUISplitContainer();
    case GUI_TABCONTAINER:
        return new CGUITabContainer();
    case GUI_PRIMITIVE_BUTTON:
        return new CGUIPrimitiveButton();
    case GUI_TEXTFIELD:
        return new CGUITextField();
    case GUI_INPUTFIELD:
        return new CGUIInputField();
    case GUI_LISTBOX:
        return new CGUIListBox();
    case GUI_LISTITEM:
        return new CGUIListItem();
    case GUI_COMBOBOXHEADER:
        return new CGUIComboBoxHeader();
    case GUI_COMBOBOX:
        return new CGUIComboBox();
    case GUI_SCROLLVIEW:
        return new CGUIScrollView();
    case GUI_EDIT:
        return new CGUIEdit();
    case GUI_BLENDBUTTON:
        return new CGUIBlendButton();
    case GUI_EXPANDINGCOMPOSITE:
        return new CGUIExpandingComposite();
    case GUI_CHECKBOX:
        return new CGUICheckBox();
    case GUI_RADIOBUTTONGROUP:
        return new CGUIRadioButtonGroup();
    case GUI_COMPOSITEOBJECT:
        return new CGUICompositeObject();
    case GUI_BUTTON:
        return new CGUIButton();
    // GUI_BASEBUTTON and GUI_BUTTON build different classes, and the same split exists for slider,
    // radio button, check box, text field and input field. Exchanging the two of a pair would
    // still compile, because both convert to CGUIObject*, but callers would get the wrong type.
    case GUI_BASEBUTTON:
        return new CGUIBaseButton();
    case GUI_IMAGE:
        return new CGUIImage();
    case GUI_BASESLIDER:
        return new CGUIBaseSlider();
    case GUI_SLIDER:
        return new CGUISlider();
    case GUI_BASERADIOBUTTON:
        return new CGUIBaseRadioButton();
    case GUI_RADIOBUTTON:
        return new CGUIRadioButton();
    case GUI_BASETEXTFIELD:
        return new CGUIBaseTextField();
    case GUI_GAUGE:
        return new CGUIGauge();
    case GUI_GEOMETRYOBJECT:
        return new CGUIGeometryObject();
    case GUI_BASECHECKBOX:
        return new CGUIBaseCheckBox();
    case GUI_BASEINPUTFIELD:
        return new CGUIBaseInputField();
    case GUI_CIRCULARSLIDER:
        return new CGUICircularSlider();
    case GUI_SCROLLBAR:
        return new CGUIScrollBar();
    case GUI_REPOSITION_COMPOSITE_OBJECT:
        return new CGUIRepositionCompositeObject();
    case GUI_ICONBUTTON:
        return new CGUIIconButton();
    case GUI_PROGRESSBAR:
        return new CGUIProgressBar();
    case GUI_ONSCREEN_KEYBOARD:
        return new CGUIOnscreenKeyboard();
    case GUI_SCROLLING_TEXTFIELD:
        return new CGUIScrollingTextField();
    case GUI_KEYBOARD:
        return new CGUIKeyboard();
    case GUI_WHEEL:
        return new CGUIWheel();
    case GUI_WHEELCONTAINER:
        return new CGUIWheelContainer();
    case GUI_BASEMESSAGEBOX:
        return new CGUIBaseMessageBox();
    case GUI_VIDEO:
        return new CGUIVideo();
    // An unknown ID is not treated as an error here: nothing is allocated, logged or thrown. The
    // caller has to test for null before using the result.
    default:
        return nullptr;
    }
}

// Layouters and behaviours are built without an object; the object that
// reads them attaches them.
CGUILayouter* CGUIStandardFactory::CreateLayouter(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
    case LAYOUTER_ANCHOR:
        return new CGUILayouterAnchor();
    case LAYOUTER_ALIGN_TO_PARENT:
        return new CGUILayouterAlignToParent();
    case LAYOUTER_PERCENTAGE:
        return new CGUILayouterPercentage();
    case LAYOUTER_GRID:
        return new CGUILayouterGrid();
    case LAYOUTER_LIST:
        return new CGUILayouterList();
    // The only layouter here whose constructor is given values; the null pointer fits the rule
    // that no object is attached yet.
    case LAYOUTER_REPOSITION:
        // Base point 4 arranges nothing until a stream sets one.
        return new CGUILayouterReposition(nullptr, 4, 0.0f, false);
    default:
        return nullptr;
    }
}

CGUIBehaviourDecorator* CGUIStandardFactory::CreateBehaviour(const Qo_Int32& iClassID)
{
    // Each case must match the ID its class writes for itself. CGUIToggleBehaviour, for instance,
    // passes BEHAVIOUR_TOGGLE to WriteClassHeader, so that ID must build this class, or a saved
    // behaviour would come back as another type.
    switch (iClassID)
    {
    case BEHAVIOUR_MULTI_CMD:
        return new CGUIMultiCmdBehaviour();
    // Starts with BT_DUMMY and no command set, so it waits for its stream block or SetCommand
    // before it can react to a real event.
    case BEHAVIOUR_SINGLE_CMD:
        return new CGUISingleCmdBehaviour();
    case BEHAVIOUR_COMPOSITE:
        return new CGUICompositeBehaviour();
    case BEHAVIOUR_CONDITIONAL:
        return new CGUIConditionalBehaviour();
    case BEHAVIOUR_TOGGLE:
        return new CGUIToggleBehaviour();
    case BEHAVIOUR_HOTKEY:
        // The ID carries no settings, so a constructor that needs arguments gets fixed ones: false
        // here, two zeros for the keyboard behaviour below.
        return new CGUIHotkeysBehaviour(false);
    case BEHAVIOUR_OBJECT_STATE:
        return new CGUIObjectStateBehaviour();
    case BEHAVIOUR_KEYBOARD:
        return new CGUIKeyboardBehaviour(0, 0);
    case BEHAVIOUR_AUTOREPEAT:
        return new CGUIAutoRepeatBehaviour();
    // Both of its object IDs start at 0, which makes DoClick return at once until ReadFromStream
    // has supplied a container and a target.
    case BEHAVIOUR_TABSWITCH:
        return new CGUITabSwitchBehaviour();
    case BEHAVIOUR_OBJECT_VISUALS:
        return new CGUIObjectVisualsBehaviour();
    case BEHAVIOUR_MULTITOUCH:
        return new CGUIMultitouchBehaviour();
    default:
        return nullptr;
    }
}

// Returns a raw pointer, although the behaviours hold their commands in a SharedPtr. The wrapping
// happens outside this method, so code that calls it directly has to take charge of the object
// itself.
CGUICommand* CGUIStandardFactory::CreateCommand(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
    case CMD_QUIT:
        return new CGUIQuitCmd();
    case CMD_LOAD_DIALOG:
        return new CGUILoadDialogCmd();
    case CMD_PLAYBACK_SOUND:
        return new CGUIPlaybackSoundCmd();
    case CMD_DIALOG_TRANSITION:
        return new CGUITransitionCmd();
    case CMD_SETOBJECTSTATE:
        return new CGUISetObjectStateCmd();
    case CMD_LOAD_ANIMATIONS:
        return new CGUILoadAnimationsCmd();
    case CMD_START_ANIMATIONCHAIN:
        return new CGUIStartAnimationChainCmd();
    case CMD_SWITCH_RESOURCESETS:
        return new CGUISwitchResourceSetsCmd();
    case CMD_SETOBJECTVISUALS:
        return new CGUISetObjectVisualsCmd();
    case CMD_DELAY:
        return new CGUIDelayCmd();
    case CMD_CALLAPI:
        return new CGUICallAPICmd();
    case CMD_STOP_ANIMATIONCHAIN:
        return new CGUIStopAnimationChainCmd();
    case CMD_SETDATAPOOL:
        return new CGUISetDataPoolCmd();
    // An ID of another kind, such as a control's, is not recognised as such; it is merely compared
    // with the command IDs above.
    default:
        return nullptr;
    }
}

// A text is built without an owner: the object that reads it owns it.
CGUIText* CGUIStandardFactory::CreateText(const Qo_Int32& iClassID)
{
    switch (iClassID)
    {
    case TT_EDITABLE_TEXT:
        // Takes one float more than the three other text classes and ends in false where they end
        // in true, so the argument lists are not interchangeable.
        return new CGUIEditableText(nullptr, Qo_String(), 0.0f, 0.0f, 0.0f, false);
    case TT_STANDARD_TEXT:
        return new CGUIText(nullptr, Qo_String(), 0.0f, 0.0f, true);
    case TT_SCROLLING_TEXT:
        return new CGUIScrollingText(nullptr, Qo_String(), 0.0f, 0.0f, true);
    case TT_RICH_TEXT:
        return new CGUIRichText(nullptr, Qo_String(), 0.0f, 0.0f, true);
    default:
        return nullptr;
    }
}

// Animations register themselves with the animation handler when they are
// built; the handler owns them from then on.
CGUIAnimation* CGUIStandardFactory::CreateAnimation(const Qo_Int32& iClassID)
{
    // Since building an animation registers it, a call made just to find out whether an ID is
    // known would leave an animation behind with the handler.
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
    // No constructor has run on this path, so an unknown ID registers nothing.
    default:
        return nullptr;
    }
}
