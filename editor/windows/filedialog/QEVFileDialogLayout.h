#ifndef QEVFILEDIALOGLAYOUT_H
#define QEVFILEDIALOGLAYOUT_H

#include "CGUICompositeObject.h"
#include "ImageResource_t.h"
#include "QEVFileDialog.h"
#include "Qo_String.h"

#include <vector>

class CGUIBaseTextField;
class CGUIButton;
class CGUIComboBox;
class CGUIDirectory;
class CGUIGeometryObject;
class CGUIIconButton;
class CGUIInputField;
class CGUIListBox;
class CGUIRepositionCompositeObject;

namespace qev
{

class QEVNewFolderDialog;

// Every control of the file dialog: the top band with the location caption,
// the recent-directories combo box and the tool bar (back, up, new folder,
// delete), the column of place buttons, the entry list, the file-name and
// file-type rows with confirm and cancel, and the hidden new-folder panel.
// It fills the entry list from the two listings and the combo box from the
// recent directories. The dialog reaches its controls only through the
// accessors.
class QEVFileDialogLayout : public CGUICompositeObject
{
public:
    // The entry list's icons (normal, selected) of the three kinds.
    static constexpr ImageResource_t IMG_FILE = 609;
    static constexpr ImageResource_t IMG_FILE_SELECTED = 610;
    static constexpr ImageResource_t IMG_DIRECTORY = 611;
    static constexpr ImageResource_t IMG_DIRECTORY_SELECTED = 612;
    static constexpr ImageResource_t IMG_DRIVE = 613;
    static constexpr ImageResource_t IMG_DRIVE_SELECTED = 614;

    QEVFileDialogLayout(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                        const float& fHeight);
    ~QEVFileDialogLayout() override;

    // --- new virtual operation --------------------------------------------------

    // Takes the size of the dialog's client area and builds the controls with
    // the given number of rows (at least one each).
    virtual void CreateControls(int iRecentDirectoryRows, int iFileTypeRows);

    // Texts, anchors, contents and commands of the mode.
    void Init(int iMode, const Qo_String& initialName, const std::vector<QEVFileDialog::FileType_t>& fileTypes);
    // Drives (at a drive root), sub-directories and files, each kind in its
    // listing's order; nothing selected.
    void RefreshViews(CGUIDirectory* pSubDirectories, CGUIDirectory* pFiles);
    // One item per recent directory, at least one.
    void RefreshRecentDirsComboBox();
    void SetFileDialog(QEVFileDialog* pDialog) { m_pFileDialog = pDialog; }
    QEVFileDialog* GetFileDialog() const { return m_pFileDialog; }
    // Deletes the panel before, adds the new one to the layout, builds and
    // hides it.
    void SetNewFolderDialog(QEVNewFolderDialog* pPanel);
    // Shows the panel (made first when there is none) with an empty, focussed
    // name field in front of the layout, as the topmost modal dialog.
    void ShowNewFolderDialog();
    // Hides the panel and ends its modality.
    void HideNewFolderDialog();

    CGUIGeometryObject* GetTopBand() const { return m_pTopBand; }
    CGUIBaseTextField* GetLocationCaption() const { return m_pLocationCaption; }
    CGUIComboBox* GetRecentDirsComboBox() const { return m_pRecentDirs; }
    CGUIRepositionCompositeObject* GetToolBar() const { return m_pToolBar; }
    CGUIIconButton* GetBackButton() const { return m_pBackButton; }
    CGUIIconButton* GetUpButton() const { return m_pUpButton; }
    CGUIIconButton* GetNewFolderButton() const { return m_pNewFolderButton; }
    CGUIIconButton* GetDeleteButton() const { return m_pDeleteButton; }
    CGUIRepositionCompositeObject* GetPlacesColumn() const { return m_pPlaces; }
    CGUIIconButton* GetHomeButton() const { return m_pHomeButton; }
    CGUIIconButton* GetDriveButton() const { return m_pDriveButton; }
    CGUIIconButton* GetWorkingDirButton() const { return m_pWorkingDirButton; }
    CGUIListBox* GetEntryList() const { return m_pEntryList; }
    CGUIBaseTextField* GetFileNameCaption() const { return m_pFileNameCaption; }
    CGUIInputField* GetFileNameField() const { return m_pFileNameField; }
    CGUIBaseTextField* GetFileTypeCaption() const { return m_pFileTypeCaption; }
    CGUIComboBox* GetFileTypeComboBox() const { return m_pFileTypes; }
    CGUIButton* GetConfirmButton() const { return m_pConfirmButton; }
    CGUIButton* GetCancelButton() const { return m_pCancelButton; }
    QEVNewFolderDialog* GetNewFolderDialog() const { return m_pNewFolderDialog; }

    // Removing a control leaves the layout without it.
    bool RemoveObject(CGUIObject* pObject) override;

private:
    void CreateTopBand(float fWidth, int iRecentDirectoryRows);
    void CreatePlaces(float fHeight);
    void CreateEntryList(float fWidth, float fHeight);
    void CreateBottomRows(float fWidth, float fHeight, int iFileTypeRows);
    // The panel's buttons and its Escape behaviour act on the dialog.
    void ConnectNewFolderDialog();

    QEVFileDialog* m_pFileDialog;
    CGUIGeometryObject* m_pTopBand;
    CGUIBaseTextField* m_pLocationCaption;
    CGUIComboBox* m_pRecentDirs;
    CGUIRepositionCompositeObject* m_pToolBar;
    CGUIIconButton* m_pBackButton;
    CGUIIconButton* m_pUpButton;
    CGUIIconButton* m_pNewFolderButton;
    CGUIIconButton* m_pDeleteButton;
    CGUIRepositionCompositeObject* m_pPlaces;
    CGUIIconButton* m_pHomeButton;
    CGUIIconButton* m_pDriveButton;
    CGUIIconButton* m_pWorkingDirButton;
    CGUIListBox* m_pEntryList;
    CGUIBaseTextField* m_pFileNameCaption;
    CGUIInputField* m_pFileNameField;
    CGUIBaseTextField* m_pFileTypeCaption;
    CGUIComboBox* m_pFileTypes;
    CGUIButton* m_pConfirmButton;
    CGUIButton* m_pCancelButton;
    QEVNewFolderDialog* m_pNewFolderDialog;
};

} // namespace qev

#endif
