/*
 * Picks the exception for a failed write by comparing the disk-full failure count with the one
 * taken before the write.
 */
#include "DiskFullException.h"

#include "EditorTexts.h"
#include "Qo_FileSystem.h"

DiskFullException::DiskFullException(const Qo_String& fileName, const Qo_String& errorName)
    : FileNotWritableException(fileName), m_ErrorName(errorName)
{
}

DiskFullException::~DiskFullException() = default;

Qo_String DiskFullException::GetDescription() const
{
    return qev::EditorText(qev::EditorTextID::DISK_FULL) + " (" + m_ErrorName + "): " + GetFileName();
}

bool DiskFullException::HasDiskFilledUp(Qo_UInt32 uiFullBefore)
{
    // Unequal rather than greater, so a count that wrapped round still shows.
    return Qo_GetDiskFullFailures().count != uiFullBefore;
}

void DiskFullException::ThrowForFailedWrite(const Qo_String& fileName, Qo_UInt32 uiFullBefore)
{
    // One copy gives both the count and the error name.
    const Qo_DiskFullFailures_t failures = Qo_GetDiskFullFailures();
    if (failures.count != uiFullBefore)
        throw DiskFullException(fileName, Qo_String(Qo_ErrorName(failures.lastError).c_str()));
    throw FileNotWritableException(fileName);
}
