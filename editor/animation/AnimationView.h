#ifndef ANIMATIONVIEW_H
#define ANIMATIONVIEW_H

#include "CGUICompositeObject.h"
#include "ObjectHandle_t.h"

#include <vector>

namespace qev
{

class AnimationChainModifier;

// The content of the animation window (object ID 765): so far the choice of
// the chain it shows. The chains belong to the project's animation ID
// manager; the view only points to them.
class AnimationView : public CGUICompositeObject
{
public:
    // The view's fixed object ID.
    static constexpr ObjectHandle_t VIEW_ID = 765;

    AnimationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& objectID);
    AnimationView(const AnimationView&) = delete;
    AnimationView& operator=(const AnimationView&) = delete;
    ~AnimationView() override;

    // The chain becomes the only selected one and is shown; null selects no
    // chain and shows none.
    void SelectAnimationChain(AnimationChainModifier* pChain);
    // The chain shown, or null.
    AnimationChainModifier* GetCurrentChain() const { return m_pCurrentChain; }
    const std::vector<AnimationChainModifier*>& GetSelectedChains() const { return m_SelectedChains; }

private:
    AnimationChainModifier* m_pCurrentChain;
    std::vector<AnimationChainModifier*> m_SelectedChains;
};

} // namespace qev

#endif
