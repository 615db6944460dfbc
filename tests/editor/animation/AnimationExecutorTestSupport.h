/*
 * Turns the calls a command makes on the animation executor into a list of strings in call order,
 * which a test can compare with the sequence it expects. The overrides all go through one private
 * helper that appends to the list, and none of them changes a chain or an animation. Operations
 * without arguments leave just their name. Those with arguments add the chain's ID and then a
 * name, so the chain must already have its ID when the command runs.
 */
#ifndef ANIMATIONEXECUTORTESTSUPPORT_H
#define ANIMATIONEXECUTORTESTSUPPORT_H

// An animation view's executor part for the tests of the commands that ask
// it to act.

#include "AnimationChainModifier.h"
#include "AnimationCmdExecutor.h"
#include "AnimationModifier.h"
#include "LogCapture.h"

#include <stdexcept>
#include <string>
#include <vector>

// Notes every operation asked of it, with its arguments; a rename throws
// while told to.
class ExecutorLog : public qev::AnimationCmdExecutor
{
public:
    void NewAnimationChain() override { Note("NewAnimationChain"); }
    void CopyAnimationChainsToBuffer() override { Note("CopyAnimationChainsToBuffer"); }
    void PasteAnimationChains() override { Note("PasteAnimationChains"); }
    void ToggleRepeatMode() override { Note("ToggleRepeatMode"); }
    void ConfirmDeleteAnimationChains() override { Note("ConfirmDeleteAnimationChains"); }
    void DeleteAnimationChains() override { Note("DeleteAnimationChains"); }
    void RenameAnimationChain(qev::AnimationChainModifier* pChain, Qo_String newName) override
    {
        // The entry is made before the throw, so a failed rename is in the log too. Renaming chain
        // 7 to ANI_B gives "RenameAnimationChain 7 ANI_B"; the chain must not be null.
        Note("RenameAnimationChain " + std::to_string(pChain->GetChainID()) + " " + ToUtf8(newName));
        if (bThrowOnRename)
            throw std::runtime_error("no such chain");
    }
    void AppendNewAnimation() override { Note("AppendNewAnimation"); }
    void DuplicateSelectedAnimations() override { Note("DuplicateSelectedAnimations"); }
    void CopyAnimations() override { Note("CopyAnimations"); }
    void CopyAnimationChains() override { Note("CopyAnimationChains"); }
    void AppendAnimation(qev::AnimationChainModifier* pChain, qev::AnimationModifier* pAnimation) override
    {
        // The chain is told by its ID, the animation by its name. Both pointers are read at once
        // and not kept.
        Note("AppendAnimation " + std::to_string(pChain->GetChainID()) + " " + ToUtf8(pAnimation->GetName()));
    }
    void JumpToStart() override { Note("JumpToStart"); }
    void ToggleTimelineSnapping() override { Note("ToggleTimelineSnapping"); }
    void PlayAnimation() override { Note("PlayAnimation"); }
    void PauseAnimation() override { Note("PauseAnimation"); }
    void StopAnimation() override { Note("StopAnimation"); }
    void RecordAnimation() override { Note("RecordAnimation"); }
    void ConnectToAnimationObject() override { Note("ConnectToAnimationObject"); }
    void DisconnectFromAnimationObject() override { Note("DisconnectFromAnimationObject"); }
    void ConfirmDeleteAnimations() override { Note("ConfirmDeleteAnimations"); }
    void DeleteAnimations() override { Note("DeleteAnimations"); }
    void ApplyStartValues() override { Note("ApplyStartValues"); }
    void ApplyTargetValues() override { Note("ApplyTargetValues"); }
    void ZoomInTimeLineView() override { Note("ZoomInTimeLineView"); }
    void ZoomOutTimeLineView() override { Note("ZoomOutTimeLineView"); }

    std::vector<std::string> log;
    // Stays in force until the test resets it, so each rename meanwhile throws.
    bool bThrowOnRename = false;

private:
    void Note(const std::string& text) { log.push_back(text); }
};

#endif
