/*
 * Adapts the check box to a button whose selection is decided by a CGUIRadioButtonGroup. The
 * constructors that take a group register the button there through JoinGroup, and SelectInGroup
 * asks that group to select it as long as the group is still its parent. Placing the icon and
 * label, the state colours and the streamed values come from the check box; only the round drawing
 * is its own.
 */
#include "CGUIBaseRadioButton.h"

#include "CGUIComponentRegistry.h"
#include "CGUIRadioButtonGroup.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"

namespace
{
constexpr unsigned BASE_RADIOBUTTON_CLASS_VERSION = 1;
// The disc inside the ring of the default drawing.
constexpr Qo_UInt32 DISC_COLOR = 0xFF171717u;
} // namespace

const Qo_String& CGUIBaseRadioButton::SharedClassTagName()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseRadioButton");
    return ClassTagName;
}

CGUIBaseRadioButton::CGUIBaseRadioButton(CGUIRadioButtonGroup* pGroup, const float& fX, const float& fY,
                                         const float& fWidth, const float& fHeight, bool bSelected,
                                         const ObjectHandle_t& objectID)
    : CGUIBaseCheckBox(nullptr, fX, fY, fWidth, fHeight, bSelected, objectID), m_pGroup(nullptr)
{
    JoinGroup(pGroup);
}

CGUIBaseRadioButton::CGUIBaseRadioButton(CGUIRadioButtonGroup* pGroup, const CGUIRect& rect, bool bSelected,
                                         const ObjectHandle_t& objectID)
    : CGUIBaseCheckBox(nullptr, rect, bSelected, objectID), m_pGroup(nullptr)
{
    JoinGroup(pGroup);
}

CGUIBaseRadioButton::CGUIBaseRadioButton() : CGUIBaseCheckBox(), m_pGroup(nullptr)
{
    SetClassTagName(SharedClassTagName());
}

void CGUIBaseRadioButton::JoinGroup(CGUIRadioButtonGroup* pGroup)
{
    // Replaces the tag name set by the check box constructor. It comes before the null test, so a
    // button without a group gets it too.
    SetClassTagName(SharedClassTagName());
    if (pGroup == nullptr)
        return;
    // Set before the button is added, so anything the group calls back during the addition finds
    // the pointer in place.
    m_pGroup = pGroup;
    pGroup->AddRadioButton(this);
}

void CGUIBaseRadioButton::SelectInGroup()
{
    // The parent test comes first: a group that gave the button up may be
    // gone, and only a parent is known to be alive.
    if (m_pGroup != nullptr && GetParent() == m_pGroup)
        m_pGroup->SelectRadioButton(this);
}

bool CGUIBaseRadioButton::DoClick(const float& fX, const float& fY)
{
    // Goes past the check box version, which would turn the state over, so a click on a selected
    // button does not deselect it here.
    CGUIBaseButton::DoClick(fX, fY);
    return false;
}

bool CGUIBaseRadioButton::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const CGUIRect icon = CalculateIconRect();
    CGUIRect disc = ToAbsolute(icon);
    // The ring follows the state colours of the check box.
    pGfx->SetForegroundColor(StateColor());
    pGfx->Ellipse(disc, true);
    pGfx->SetForegroundColor(DISC_COLOR);
    disc = Shrunk(disc, 2.0f);
    pGfx->Ellipse(disc, true);
    if (IsSelected())
    {
        // The insets add up: for a 20 x 20 icon the ring spans 0 to 20, the disc 2 to 18 and the
        // selection mark 5 to 15.
        pGfx->SetForegroundColor(PropertyColor(GUI_PROP_DEFAULT_HIGHLIGHT_COLOR));
        pGfx->Ellipse(Shrunk(disc, 3.0f), true);
    }
    PlaceAndDrawLabel(icon);
    return true;
}

void CGUIBaseRadioButton::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASERADIOBUTTON, BASE_RADIOBUTTON_CLASS_VERSION);
    CGUIBaseCheckBox::WriteToStream(false);
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseRadioButton::ReadFromStream()
{
    // This class adds no values of its own, so versions 0 and 1 are read alike. The check box
    // block that follows checks its own version number.
    ReadAndCheckClassVersion(BASE_RADIOBUTTON_CLASS_VERSION, 0);
    CGUIBaseCheckBox::ReadFromStream();
}
