#include "ShowColorSelectionForObjectCmd.h"

#include "ColorSelectionDialog.h"

qev::ShowColorSelectionForObjectCmd::ShowColorSelectionForObjectCmd(const Qo_Int32& objectID,
                                                                    const Qo_Int32& dialogID)
    : ShowColorSelectionCmd(dialogID, 0, 4),
      m_ObjectID(objectID)
{
}

qev::ShowColorSelectionForObjectCmd::~ShowColorSelectionForObjectCmd() = default;

void qev::ShowColorSelectionForObjectCmd::Do()
{
    ColorSelectionDialog* pPicker = FindPicker();
    if (pPicker == nullptr)
        return;
    pPicker->SetObjectTarget(m_ObjectID);
    ShowPicker();
}
