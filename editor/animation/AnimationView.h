#ifndef ANIMATIONVIEW_H
#define ANIMATIONVIEW_H

#include "AttributeObserver.h"
#include "CGUICompositeObject.h"
#include "ObjectHandle_t.h"
#include "ProjectStateObserver.h"
#include "SelectionObserver.h"
#include "SelectionSubject.h"

#include <vector>

namespace qev
{

class AnimationChainModifier;

// The content of the animation window (object ID 765): so far the choice of
// the chain it shows. The chains belong to the project's animation ID
// manager; the view only points to them, and lets go of them whenever a
// project opens or closes. It is the animation editor's selection subject,
// follows the canvas selection and the attribute edits, and registers
// itself with the attribute model when it is built.
class AnimationView : public CGUICompositeObject,
                      public SelectionSubject,
                      public SelectionObserver,
                      public AttributeObserver,
                      public ProjectStateObserver
{
public:
    // The view's fixed object ID.
    static constexpr ObjectHandle_t VIEW_ID = 765;

    AnimationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& objectID);
    AnimationView(const AnimationView&) = delete;
    AnimationView& operator=(const AnimationView&) = delete;
    // Leaves the attribute model's and the workspace's observers.
    ~AnimationView() override;

    // The chain becomes the only selected one and is shown; null selects no
    // chain and shows none.
    void SelectAnimationChain(AnimationChainModifier* pChain);
    // The chain shown, or null.
    AnimationChainModifier* GetCurrentChain() const { return m_pCurrentChain; }
    const std::vector<AnimationChainModifier*>& GetSelectedChains() const { return m_SelectedChains; }

    // The canvas selection and the attribute edits: the timeline that will
    // show them is not there yet, so nothing follows from them.
    void SelectionChanged(SelectionSubject* pSubject) override;
    void OnAttributeChanged(CGUIObject* pObject) override;

    // A project that opens or closes takes its chains with it: no chain is
    // shown.
    void OnProjectOpened() override;
    void OnProjectModified() override;
    void OnProjectUnmodified() override;
    void OnProjectClosed() override;
    void OnDialogSelected() override;
    void OnNoDialogSelected() override;

private:
    AnimationChainModifier* m_pCurrentChain;
    std::vector<AnimationChainModifier*> m_SelectedChains;
};

} // namespace qev

#endif
