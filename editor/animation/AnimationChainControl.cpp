#include "AnimationChainControl.h"

#include "AnimationChainModifier.h"
#include "AnimationIDManager.h"
#include "CGUIAnimationChain.h"
#include "CGUIBaseTextField.h"
#include "CGUIText.h"
#include "ControlHelpers.h"
#include "Workspace.h"

qev::AnimationChainControl::AnimationChainControl(AnimationChainModifier* pChain, CGUICompositeObject* pParent,
                                                  const float& fX, const float& fY, const float& fWidth,
                                                  const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pChain(pChain), m_pNameText(nullptr)
{
    m_pNameText = ControlHelpers::CreateTextField(this, NAME_MARGIN, NAME_Y, fWidth - 2.0f * NAME_MARGIN - ICON_WIDTH,
                                                  NAME_HEIGHT, Qo_String(), false);
    if (CGUIText* pText = m_pNameText->GetLabel())
        pText->SetFont(NAME_FONT);
    ControlHelpers::AnchorObject(m_pNameText, true, false, true, true);
    UpdateName();
}

qev::AnimationChainControl::~AnimationChainControl() = default;

void qev::AnimationChainControl::UpdateName()
{
    if (m_pNameText == nullptr || m_pNameText->GetLabel() == nullptr || m_pChain == nullptr ||
        m_pChain->GetAnimationChain() == nullptr)
        return;
    m_pNameText->GetLabel()->SetText(
        Workspace::GetOpenWorkspace()->GetAnimationIDM()->GetIDName(m_pChain->GetAnimationChain()->GetChainID()));
    m_pNameText->InvalidateArea();
}
