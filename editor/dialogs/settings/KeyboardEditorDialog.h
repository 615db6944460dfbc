#ifndef QEV_KEYBOARDEDITORDIALOG_H
#define QEV_KEYBOARDEDITORDIALOG_H

#include "CGUIOnscreenKeyboardLayout.h"
#include "CGUITableModelIndex.h"
#include "Dialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

class CGUIGeometryObject;
class CGUIOnscreenKeyboard;
class CGUITreeModel;

namespace qev
{

class KeyboardEditorView;

// The modal window that builds on-screen keyboard layouts: the layout as a
// tree of pages, rows, keys and sub-keys, a panel for the attributes of the
// selected page or key, a preview keyboard that types into a test field,
// and the layout files in the XML and binary stream forms the player's
// keyboard reads.
class KeyboardEditorDialog : public Dialog
{
public:
    // What a file button asks for before the layout is replaced or written.
    enum FileAction_t
    {
        FILE_ACTION_NEW = 0,
        FILE_ACTION_LOAD = 1,
        FILE_ACTION_SAVE = 2,
        FILE_ACTION_SAVE_AS = 3
    };
    // What the tree's selected row holds.
    enum Selection_t
    {
        SELECTED_NOTHING = 0,
        SELECTED_LAYOUT = 1,
        SELECTED_PAGE = 2,
        SELECTED_ROW = 3,
        SELECTED_KEY = 4,
        SELECTED_SUB_KEY = 5
    };

    static constexpr ObjectHandle_t DIALOG_ID = 552;
    static constexpr ObjectHandle_t CLOSE_BUTTON_ID = 553;
    static constexpr ObjectHandle_t PATH_FIELD_ID = 554;
    static constexpr ObjectHandle_t TREE_ID = 555;
    static constexpr ObjectHandle_t ADD_BUTTON_ID = 556;
    static constexpr ObjectHandle_t REMOVE_BUTTON_ID = 557;
    static constexpr ObjectHandle_t PAGE_PANEL_ID = 558;
    static constexpr ObjectHandle_t PAGE_TYPE_COMBO_ID = 559;
    static constexpr ObjectHandle_t KEY_PANEL_ID = 560;
    static constexpr ObjectHandle_t KEY_TYPE_COMBO_ID = 561;
    static constexpr ObjectHandle_t KEY_STRING_FIELD_ID = 562;
    static constexpr ObjectHandle_t KEY_CODE_FIELD_ID = 563;
    static constexpr ObjectHandle_t KEY_WEIGHT_FIELD_ID = 564;
    static constexpr ObjectHandle_t TEST_FIELD_ID = 565;
    static constexpr ObjectHandle_t PREVIEW_ID = 566;

    KeyboardEditorDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~KeyboardEditorDialog() override;

    void OnShow() override;

    // The operations behind the dialog's buttons and file dialogs, reached
    // through the keyboard editor command.
    virtual void HandleFileAction(FileAction_t action);
    virtual void NewLayout();
    virtual void LoadLayout();
    virtual void SaveLayout();
    virtual void AddElement();
    virtual void DeleteElement();
    virtual void ApplyAttributes();
    // The tree's selection moved to the row of the model index: its depth (0
    // the layout, then page, row, key and sub-key) and the layout element it
    // holds. The dialog then shows that element.
    virtual void SelectElement(Qo_UInt32 uiLevel, void* pElement, const CGUITableModelIndex& index);

    CGUIOnscreenKeyboardLayout& GetLayout() { return *m_pLayout; }
    int GetSelection() const { return m_iSelection; }
    bool IsModified() const { return m_bModified; }
    const Qo_String& GetFileName() const { return m_FileName; }
    CGUITreeModel* GetModel() const { return m_pModel.get(); }

private:
    using Layout_t = CGUIOnscreenKeyboardLayout;

    void BuildWindow();
    void UpdateTitle();
    void UpdateButtons();
    void UpdatePanels();
    void UpdateHighlight();
    void RebuildTree();
    // Title, buttons, panels, tree, preview and highlight after the layout
    // was replaced as a whole.
    void ShowWholeLayout();
    // The preview gets the layout again, re-laid out, on the current page.
    void ShowPreview();
    void DropSelection();
    Qo_String PathFieldText() const;
    Qo_UInt32 AddTreeRow(Qo_UInt32 uiParentRow, const Qo_String& text, void* pElement);
    void SetRowText(Qo_UInt32 uiRow, const Qo_String& text);
    CGUIObject* Find(ObjectHandle_t objectID) const;

    static Qo_String PageText(const Layout_t::Page_t& page);
    static Qo_String KeyText(const Layout_t::Key_t& key);
    static Qo_String SubKeyText(const Layout_t::Key_t& key);

    std::unique_ptr<CGUITreeModel> m_pModel;
    std::unique_ptr<Layout_t> m_pLayout;
    KeyboardEditorView* m_pTree = nullptr;
    CGUIOnscreenKeyboard* m_pPreview = nullptr;
    CGUIGeometryObject* m_pHighlight = nullptr;
    int m_iSelection = SELECTED_NOTHING;
    Layout_t::Page_t* m_pCurrentPage = nullptr;
    Layout_t::Row_t* m_pCurrentRow = nullptr;
    Layout_t::Key_t* m_pCurrentKey = nullptr;
    bool m_bModified = false;
    Qo_String m_FileName;
    Qo_Int32 m_iSelectedRow = -1;
};

} // namespace qev

#endif
