#ifndef ANIMATIONEDITACTION_H
#define ANIMATIONEDITACTION_H

#include "AnimationViewState.h"
#include "UndoAction.h"

#include <memory>

namespace qev
{

class AnimationStateCache;

// One edit of the animation editor in the undo history: the state of every
// animation chain before and after it, and what the animation window showed
// on each side. Taking it back or making it again brings the chains to that
// state and shows its chain and animations.
class AnimationEditAction : public UndoAction
{
public:
    AnimationEditAction(const Qo_String& description, std::shared_ptr<const AnimationStateCache> pBefore,
                        const AnimationViewState& shownBefore, std::shared_ptr<const AnimationStateCache> pAfter,
                        const AnimationViewState& shownAfter);
    ~AnimationEditAction() override;

    // False without an open project or when the state cannot be read.
    bool Undo() override;
    bool Redo() override;

private:
    static bool Show(const std::shared_ptr<const AnimationStateCache>& pState, const AnimationViewState& shown);

    std::shared_ptr<const AnimationStateCache> m_pBefore;
    std::shared_ptr<const AnimationStateCache> m_pAfter;
    AnimationViewState m_ShownBefore;
    AnimationViewState m_ShownAfter;
};

} // namespace qev

#endif
