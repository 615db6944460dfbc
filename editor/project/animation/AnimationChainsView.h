#ifndef ANIMATIONCHAINSVIEW_H
#define ANIMATIONCHAINSVIEW_H

#include "ObjectHandle_t.h"

namespace qev
{

class AnimationChainModifier;

// The animation window as the project's animation chains see it: the ID
// manager that drops every chain makes it select none first, and a chain
// imported into the open project joins the chains it shows. The window is
// found where the user sees it, among the application's objects by its
// fixed ID; while there is none (no editor, or the window is not built),
// nobody is told.
class AnimationChainsView
{
public:
    static constexpr ObjectHandle_t VIEW_ID = 765;

    // The application's object of the view's ID, when it is the view.
    static AnimationChainsView* Find();

    // Null selects no chain.
    virtual void SelectAnimationChain(AnimationChainModifier* pChain) = 0;
    // Shows a control for a chain that joined the project.
    virtual void AddChainControl(AnimationChainModifier* pChain) = 0;

protected:
    AnimationChainsView() = default;
    AnimationChainsView(const AnimationChainsView&) = default;
    AnimationChainsView& operator=(const AnimationChainsView&) = default;
    ~AnimationChainsView() = default;
};

} // namespace qev

#endif
