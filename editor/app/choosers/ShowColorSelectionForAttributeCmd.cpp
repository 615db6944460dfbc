#include "ShowColorSelectionForAttributeCmd.h"

#include "ColorSelectionDialog.h"

qev::ShowColorSelectionForAttributeCmd::ShowColorSelectionForAttributeCmd(const AttributeIndex& attribute,
                                                                          const Qo_Int32& dialogID)
    : ShowColorSelectionCmd(dialogID, 0, 4),
      m_Attribute(attribute)
{
}

qev::ShowColorSelectionForAttributeCmd::~ShowColorSelectionForAttributeCmd() = default;

void qev::ShowColorSelectionForAttributeCmd::Do()
{
    ColorSelectionDialog* pPicker = FindPicker();
    if (pPicker == nullptr)
        return;
    pPicker->SetAttributeTarget(m_Attribute);
    ShowPicker();
}
