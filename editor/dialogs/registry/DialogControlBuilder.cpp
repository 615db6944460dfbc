/*
 * Creates dialog controls under a given parent, at positions relative to it. The constructor
 * settles once whether the skin is there; input fields, check boxes, combo boxes and radio pairs
 * then come from ControlHelpers or are built as plain framework controls. Labels, buttons and
 * group frames go through ControlHelpers in both cases. RightOf and Below work out the next free
 * place from a control already made, so a page can be laid out step by step.
 */
#include "DialogControlBuilder.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIEdit.h"
#include "CGUIGroupContainer.h"
#include "CGUIInputField.h"
#include "CGUIIntValidator.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIText.h"

// Read once: a builder made before the skin images are registered goes on making plain controls,
// so a later window needs a new builder to get the skin.
qev::DialogControlBuilder::DialogControlBuilder() : m_bSkinned(ControlHelpers::HasControlSkins()) {}

CGUIBaseTextField* qev::DialogControlBuilder::Label(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                                Qo_Int32 iTextID, ObjectHandle_t objectID) const
{
    CGUIBaseTextField* pField = ControlHelpers::CreateTextField(pParent, fX, fY, fWidth, ROW_HEIGHT, iTextID, false);
    pField->SetObjectID(objectID);
    return pField;
}

CGUIBaseTextField* qev::DialogControlBuilder::Literal(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                                  const Qo_String& text) const
{
    // No object ID is set here, so a caller that wants to change the text later should keep the
    // returned pointer.
    return ControlHelpers::CreateTextField(pParent, fX, fY, fWidth, ROW_HEIGHT, text, false);
}

CGUIInputField* qev::DialogControlBuilder::Input(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                             ObjectHandle_t objectID, const Qo_String& text) const
{
    if (m_bSkinned)
        return ControlHelpers::CreateInputField(pParent, fX, fY, fWidth, objectID, text);
    // The plain field is given the row height itself, while the skinned helper takes no height;
    // place, width, ID and text are the same for both.
    return new CGUIInputField(pParent, fX, fY, fWidth, ROW_HEIGHT, text, CGUIEdit::AC_ALL, objectID);
}

CGUIInputField* qev::DialogControlBuilder::Number(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                              ObjectHandle_t objectID, int iMinimum, int iMaximum,
                                              const Qo_String& text) const
{
    // Going through Input gives the skinned and the plain field the same range check.
    CGUIInputField* pField = Input(pParent, fX, fY, fWidth, objectID, text);
    pField->SetValidator(new CGUIIntValidator(iMinimum, iMaximum));
    return pField;
}

CGUICheckBox* qev::DialogControlBuilder::Check(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                           Qo_Int32 iTextID, ObjectHandle_t objectID) const
{
    if (m_bSkinned)
        return ControlHelpers::CreateCheckBox(pParent, fX, fY, fWidth, iTextID, objectID, false);
    auto* pBox = new CGUICheckBox(pParent, fX, fY, fWidth, ROW_HEIGHT, false, objectID);
    pBox->SetLabel(static_cast<int>(iTextID));
    return pBox;
}

CGUIComboBox* qev::DialogControlBuilder::Combo(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                           ObjectHandle_t objectID) const
{
    if (m_bSkinned)
        return ControlHelpers::CreateComboBox(pParent, fX, fY, fWidth, objectID, true);
    return new CGUIComboBox(pParent, fX, fY, fWidth, ROW_HEIGHT, ROW_HEIGHT, objectID);
}

CGUIButton* qev::DialogControlBuilder::Button(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                          Qo_Int32 iTextID, ObjectHandle_t objectID,
                                          ControlHelpers::Command_t pCommand) const
{
    return ControlHelpers::CreateButton(pParent, fX, fY, fWidth, ROW_HEIGHT, iTextID, objectID, Qo_String(),
                                        pCommand);
}

CGUIGroupContainer* qev::DialogControlBuilder::Group(CGUICompositeObject* pParent, float fX, float fY,
                                                 Qo_Int32 iTextID) const
{
    // Width 0 leaves the frame's width wholly to its contents.
    return Group(pParent, fX, fY, 0.0f, iTextID);
}

CGUIGroupContainer* qev::DialogControlBuilder::Group(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                                 Qo_Int32 iTextID) const
{
    // Made without height, since auto-sizing lets the frame grow as controls are added. Its height
    // is therefore not settled until the group is filled.
    CGUIGroupContainer* pGroup = ControlHelpers::CreateGroupBox(pParent, fX, fY, fWidth, 0.0f, iTextID);
    pGroup->SetAutoSize(true);
    // The title takes the height of the group it was made with, none here:
    // it gets the row above the first controls, across the frame's top line.
    if (CGUIText* pLabel = pGroup->GetLabel())
        pLabel->SetTextHeight(GROUP_TITLE_HEIGHT);
    return pGroup;
}

void qev::DialogControlBuilder::RadioPair(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                      ObjectHandle_t groupID, const ControlHelpers::RadioEntry_t& first,
                                      const ControlHelpers::RadioEntry_t& second) const
{
    // The skinned helper makes the group and both buttons in one call, so nothing is left to do
    // here.
    if (m_bSkinned)
    {
        ControlHelpers::CreateRadioGroup(pParent, {first, second}, fX, fY, fWidth, ROW_HEIGHT, false, groupID);
        return;
    }
    auto* pGroup = new CGUIRadioButtonGroup(pParent, fX, fY, fWidth, ROW_HEIGHT, groupID);
    // The buttons are children of the group, so their places count from its corner: with a width
    // of 200 the first covers 0 to 100 and the second 100 to 200.
    const float fHalf = fWidth / 2.0f;
    auto* pFirst = new CGUIRadioButton(pGroup, 0.0f, 0.0f, fHalf, ROW_HEIGHT, first.bSelected, first.objectID);
    pFirst->SetLabel(static_cast<int>(first.iTextID));
    auto* pSecond = new CGUIRadioButton(pGroup, fHalf, 0.0f, fHalf, ROW_HEIGHT, second.bSelected, second.objectID);
    pSecond->SetLabel(static_cast<int>(second.iTextID));
}

float qev::DialogControlBuilder::RightOf(const CGUIObject* pObject)
{
    // An object at x 10 and 130 wide gives 10 + 130 + 10 = 150. The result counts in the object's
    // own parent, so it suits only controls of that same parent.
    return pObject->GetXPos() + pObject->GetWidth() + GAP;
}

float qev::DialogControlBuilder::Below(const CGUIObject* pObject)
{
    // An object at y 30 and 22 high gives 30 + 22 + 8 = 60. For an auto-sized group, ask only
    // after its controls are in, or the next one will lie over it.
    return pObject->GetYPos() + pObject->GetHeight() + GROUP_GAP;
}
