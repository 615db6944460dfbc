#ifndef RENAMEANIMATIONCHAINCMD_H
#define RENAMEANIMATIONCHAINCMD_H

#include "AnimationExecutorCmd.h"
#include "Qo_String.h"
#include "Qo_Types.h"

namespace qev
{

class AnimationChainModifier;

// Gives the chain the name the user typed into its row. A name that is no C
// identifier is refused with a warning box and the chain keeps its name;
// an exception of the renaming is logged and goes no further. The chain is
// not owned; the name is a copy.
class RenameAnimationChainCmd : public AnimationExecutorCmd
{
public:
    // The warning box: its title and message in the editor's language file.
    static constexpr Qo_Int32 REFUSED_TITLE_TEXT = 832;
    static constexpr Qo_Int32 REFUSED_MESSAGE_TEXT = 729;

    RenameAnimationChainCmd(AnimationCmdExecutor* pExecutor, AnimationChainModifier* pChain, const Qo_String& newName);
    ~RenameAnimationChainCmd() override;

    void Do() override;

    AnimationChainModifier* GetChain() const { return m_pChain; }
    const Qo_String& GetNewName() const { return m_NewName; }

private:
    AnimationChainModifier* m_pChain;
    Qo_String m_NewName;
};

} // namespace qev

#endif
