#ifndef QEV_FOLDERTRUSTVIEW_H
#define QEV_FOLDERTRUSTVIEW_H

#include "QEVTableView.h"

#include <memory>
#include <vector>

class CGUIButton;
class CGUITableModel;

namespace qev
{

struct FolderTrust_t;

// The settings window's table of the project folders whose trust the user
// answered: one row per folder, the folder and the answer's text ("yes" or
// "no"), read-only, one row selectable. It owns its model and grays out the
// owner's forget button while no row is selected.
class FolderTrustView : public QEVTableView
{
public:
    // The model has the folder and the answer columns with the header
    // texts' IDs.
    FolderTrustView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& objectID, Qo_Int32 iFolderHeaderTextID,
                    Qo_Int32 iAnswerHeaderTextID);
    ~FolderTrustView() override;

    void SelectionChanged() override;

    // Not owned; grayed out while no row is selected.
    void SetForgetButton(CGUIButton* pButton);
    // The rows anew, in the answers' order; nothing stays selected.
    void Fill(const std::vector<FolderTrust_t>& answers, Qo_Int32 iYesTextID, Qo_Int32 iNoTextID);
    // The folders in row order.
    std::vector<Qo_String> GetFolders() const;
    // -1 while no row is selected.
    int GetSelectedRow() const;

private:
    std::unique_ptr<CGUITableModel> m_pTrustModel;
    CGUIButton* m_pForgetButton;
};

} // namespace qev

#endif
