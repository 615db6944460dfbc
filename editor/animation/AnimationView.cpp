#include "AnimationView.h"

namespace qev
{

AnimationView::AnimationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pCurrentChain(nullptr)
{
}

AnimationView::~AnimationView() = default;

void AnimationView::SelectAnimationChain(AnimationChainModifier* pChain)
{
    m_SelectedChains.clear();
    if (pChain != nullptr)
        m_SelectedChains.push_back(pChain);
    m_pCurrentChain = pChain;
}

} // namespace qev
