#ifndef SHOWSEARCHOBJECTIDDIALOGCMD_H
#define SHOWSEARCHOBJECTIDDIALOGCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"

namespace qev
{
// Opens the object-ID search window for an object-ID attribute, into which
// a chosen ID is to go, and hands the window the attribute. The attribute is
// a copy.
class ShowSearchObjectIDDialogCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 237;

    explicit ShowSearchObjectIDDialogCmd(const AttributeIndex& attribute);
    ~ShowSearchObjectIDDialogCmd() override;

    // Shows the window modally, centred, then gives it the attribute.
    void Do() override;

    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeIndex m_Attribute;
};
} // namespace qev

#endif
