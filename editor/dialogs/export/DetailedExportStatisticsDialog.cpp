#include "DetailedExportStatisticsDialog.h"

qev::DetailedExportStatisticsDialog::DetailedExportStatisticsDialog(CGUICompositeObject* const& pParent,
                                                                    const float& fX, const float& fY,
                                                                    const float& fWidth, const float& fHeight,
                                                                    const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateMainObject(true);
}

qev::DetailedExportStatisticsDialog::~DetailedExportStatisticsDialog() = default;

void qev::DetailedExportStatisticsDialog::Reset()
{
    m_Files.clear();
    m_uiROM = 0;
}

void qev::DetailedExportStatisticsDialog::AddFile(Qo_Int32 iCategory, const Qo_String& name, Qo_UInt32 uiSize)
{
    if (uiSize == 0xFFFFFFFFu)
        return;
    m_Files.push_back({iCategory, name, uiSize});
}
