/*
 * Wraps the stored attribute index in a dialog value and passes it to ShowPicker under the name
 * "Index".
 */
#include "ShowColorSelectionForAttributeCmd.h"

qev::ShowColorSelectionForAttributeCmd::ShowColorSelectionForAttributeCmd(const AttributeIndex& attribute,
                                                                          const Qo_Int32& dialogID)
    : ShowColorSelectionCmd(dialogID, 0, 4),
      m_Attribute(attribute)
{
}

qev::ShowColorSelectionForAttributeCmd::~ShowColorSelectionForAttributeCmd() = default;

void qev::ShowColorSelectionForAttributeCmd::Do()
{
    DialogValue_t target(0);
    // The kind is set along with the attribute, as it marks which member of the value counts.
    target.kind = DialogValue_t::KIND_ATTRIBUTE;
    target.attribute = m_Attribute;
    ShowPicker("Index", target);
}
