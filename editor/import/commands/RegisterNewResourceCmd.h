#ifndef REGISTERNEWRESOURCECMD_H
#define REGISTERNEWRESOURCECMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"

namespace qev
{
class IDManager;

// What the commands that register new file resources (images, fonts,
// sounds, general resources) share: whether a file of the same name but
// other content in the kind's folder is overwritten or kept (the answers to
// the question about such files), and the check of the dialog's input that
// collects those files.
class RegisterNewResourceCmd : public CGUICommand
{
public:
    RegisterNewResourceCmd(bool bOverwrite, bool bKeepExisting);
    ~RegisterNewResourceCmd() override;

    // The ID names and the files, pair by pair, for the kind folder (with
    // its separator). Without an answer yet: both lists as long as each
    // other, no empty entry, no ID name in use, every ID name a C
    // identifier; the first problem is told in a message box and is false.
    // The files whose namesakes in the folder differ from them are
    // collected. With an answer it is true at once, collecting nothing.
    bool ValidateNewResources(const IDManager& manager, const Qo_String& folder,
                              const Qo_TListDoubleLinked<Qo_String>& files,
                              const Qo_TListDoubleLinked<Qo_String>& ids);
    // The collected paths, each followed by "\n".
    Qo_String GetConflictingFilesText() const;

    bool IsOverwrite() const { return m_bOverwrite; }
    bool IsKeepExisting() const { return m_bKeepExisting; }
    const Qo_TListDoubleLinked<Qo_String>& GetConflictingFiles() const { return m_ConflictingFiles; }

private:
    bool m_bOverwrite;
    bool m_bKeepExisting;
    Qo_TListDoubleLinked<Qo_String> m_ConflictingFiles;
};

} // namespace qev

#endif
