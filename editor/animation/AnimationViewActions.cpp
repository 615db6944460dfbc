// The animation view's playback, recording, deleting, connecting and
// timeline operations: so far they do nothing.

#include "AnimationView.h"

namespace qev
{

void AnimationView::NewAnimationChain() {}
void AnimationView::CopyAnimationChains() {}
void AnimationView::ToggleRepeatMode() {}
void AnimationView::DeleteAnimationChains() {}
void AnimationView::RenameAnimationChain(AnimationChainModifier* /*pChain*/, Qo_String /*newName*/) {}
void AnimationView::AppendNewAnimation() {}
void AnimationView::DuplicateSelectedAnimations() {}
void AnimationView::CopyAnimations() {}
void AnimationView::RemoveAnimation(AnimationModifier* /*pAnimation*/, AnimationChainModifier* /*pChain*/) {}
void AnimationView::DeleteAnimations() {}
void AnimationView::ConnectToAnimationObject() {}
void AnimationView::DisconnectFromAnimationObject() {}
void AnimationView::ApplyStartValues() {}
void AnimationView::ApplyTargetValues() {}
void AnimationView::DoAnimate(const float& /*factor*/) {}
void AnimationView::OnTimerStep(float /*fTimes*/) {}
void AnimationView::SetTimeTextColor(Qo_UInt32 /*uiColor*/) {}
void AnimationView::PlayAnimation() {}
void AnimationView::RecordAnimation() {}
void AnimationView::PauseAnimation() {}
void AnimationView::StopAnimation() {}
void AnimationView::JumpToStart() {}
void AnimationView::ToggleTimelineSnapping() {}
void AnimationView::ZoomInTimeLineView() {}
void AnimationView::ZoomOutTimeLineView() {}

} // namespace qev
