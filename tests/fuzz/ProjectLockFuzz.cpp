// The mark of a project open in another editor, which an open reads from the project folder: whatever
// it holds, it is told apart as this editor's own, another running editor's or a stale one, never as
// no mark; a mark that is not another running editor's is taken over, read back as this editor's,
// and gone again once released.

#include "FuzzTarget.h"

#include "FuzzEditorProject.h"
#include "ProjectLock.h"
#include "Qo_Process.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzProjectFolder& folder = FuzzProjectFolder::Get();
    folder.Write(qev::ProjectLock::FILE_NAME, data, size);
    qev::ProjectLock::Holder_t holder;
    const qev::ProjectLock::State_t state = qev::ProjectLock::Inspect(folder.Text(), holder);
    if (state == qev::ProjectLock::STATE_FREE)
        std::abort();
    if (state == qev::ProjectLock::STATE_OURS &&
        (holder.processID != Qo_GetProcessID() || holder.host != Qo_GetHostName()))
        std::abort();
    if (state == qev::ProjectLock::STATE_HELD)
        return 0;
    qev::ProjectLock lock;
    if (!lock.Take(folder.Text()) || qev::ProjectLock::Inspect(folder.Text(), holder) != qev::ProjectLock::STATE_OURS)
        std::abort();
    lock.Release();
    if (qev::ProjectLock::Inspect(folder.Text(), holder) != qev::ProjectLock::STATE_FREE)
        std::abort();
    return 0;
}
