#ifndef DISKFULLEXCEPTION_H
#define DISKFULLEXCEPTION_H

#include "FileNotWritableException.h"
#include "Qo_Types.h"

// A file cannot be written because its disk has no room left (the system's
// ENOSPC, EDQUOT or EFBIG). It is a file that cannot be written, so whoever
// handles those handles it; the save tells the user what to do about it.
class DiskFullException : public FileNotWritableException
{
public:
    // The error's symbolic name ("ENOSPC") is part of the description, which
    // boxes show as their title: worded in the editor's texts.
    DiskFullException(const Qo_String& fileName, const Qo_String& errorName);
    DiskFullException(const DiskFullException&) = default;
    DiskFullException& operator=(const DiskFullException&) = default;
    ~DiskFullException() override;

    Qo_String GetDescription() const override;
    const Qo_String& GetErrorName() const { return m_ErrorName; }

    // After a failed write of the file: this exception when a write met a
    // full disk since the failure count stood at uiFullBefore
    // (Qo_GetDiskFullFailures), else FileNotWritableException.
    [[noreturn]] static void ThrowForFailedWrite(const Qo_String& fileName, Qo_UInt32 uiFullBefore);
    // Whether a write met a full disk since the count stood there.
    static bool HasDiskFilledUp(Qo_UInt32 uiFullBefore);

private:
    Qo_String m_ErrorName;
};

#endif
