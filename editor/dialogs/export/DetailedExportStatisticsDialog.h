#ifndef QEV_DETAILEDEXPORTSTATISTICSDIALOG_H
#define QEV_DETAILEDEXPORTSTATISTICSDIALOG_H

#include "Dialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

namespace qev
{

// The modal dialog that shows what the last export wrote: one row per
// written file with its category and size, and the target's ROM size. So far
// it is its window frame, invisible until shown, with the rows it would show;
// the controls come with the window's own contents.
class DetailedExportStatisticsDialog : public Dialog
{
public:
    // One written file: its category (0 dialog stream, 1 list or
    // configuration, 2 image, 3 font, 4 sound, 5 general resource, 6
    // language file), its name relative to the export directory and its size.
    struct File_t
    {
        Qo_Int32 iCategory;
        Qo_String name;
        Qo_UInt32 uiSize;
    };

    DetailedExportStatisticsDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                   const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID);
    ~DetailedExportStatisticsDialog() override;

    // Forgets the rows of an earlier export.
    void Reset();
    void SetROM(Qo_UInt32 uiSize) { m_uiROM = uiSize; }
    Qo_UInt32 GetROM() const { return m_uiROM; }
    // A size the file system could not tell (0xFFFFFFFF) adds no row.
    void AddFile(Qo_Int32 iCategory, const Qo_String& name, Qo_UInt32 uiSize);
    const std::vector<File_t>& GetFiles() const { return m_Files; }

private:
    std::vector<File_t> m_Files;
    Qo_UInt32 m_uiROM = 0;
};

} // namespace qev

#endif
