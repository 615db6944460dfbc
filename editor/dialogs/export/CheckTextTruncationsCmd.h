#ifndef CHECKTEXTTRUNCATIONSCMD_H
#define CHECKTEXTTRUNCATIONSCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"

#include <cstddef>
#include <vector>

class CGUICompositeObject;

namespace qev
{

// The check for texts that do not fit their objects: every text shown by
// text ID in a loaded dialog of the project is laid out in the active
// language, and each one that is cut becomes a row of the result window's
// table. One dialog per run of the command handler, behind the progress
// window, which can cancel; what was found until then is still listed.
class CheckTextTruncationsCmd : public CGUICommand
{
public:
    // One text that does not fit.
    struct TruncatedTextResult_t
    {
        Qo_String dialogName;
        // "class " and the owner's qualified class name.
        Qo_String className;
        // Empty where the ID has no name.
        Qo_String objectIDName;
        Qo_String textIDName;
        Qo_String text;
        // The child indices from the dialog's root down to the owner, first
        // the index of the root's child.
        Qo_TListDoubleLinked<Qo_UInt32> path;
    };

    // Takes the project's dialog names as they are now.
    CheckTextTruncationsCmd();
    ~CheckTextTruncationsCmd() override;

    void Do() override;

    // Appends the findings of the dialog under the root.
    void CheckDialog(CGUICompositeObject* pRoot, const Qo_String& dialogName);
    // Writes every finding into the result window's table.
    void FillResultTable();

    const Qo_TListDoubleLinked<TruncatedTextResult_t>& GetResults() const { return m_Results; }

private:
    Qo_TListDoubleLinked<TruncatedTextResult_t> m_Results;
    size_t m_uiPosition;
    std::vector<Qo_String> m_DialogNames;
};

} // namespace qev

#endif
