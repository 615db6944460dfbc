#ifndef SHOWSEARCHOBJECTIDDIALOGCMD_H
#define SHOWSEARCHOBJECTIDDIALOGCMD_H

#include "AttributeIndex.h"
#include "CGUICommand.h"

namespace qev
{
// Opens the object-ID search window for an object-ID attribute, into which
// a chosen ID is to go. The attribute is a copy. So far it only shows the
// window: handing it the attribute comes with the window's contents.
class ShowSearchObjectIDDialogCmd : public CGUICommand
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 237;

    explicit ShowSearchObjectIDDialogCmd(const AttributeIndex& attribute);
    ~ShowSearchObjectIDDialogCmd() override;

    // Shows the window modally, centred.
    void Do() override;

    const AttributeIndex& GetAttribute() const { return m_Attribute; }

private:
    AttributeIndex m_Attribute;
};
} // namespace qev

#endif
