/*
 * Answers look-ups about the resource kinds from one constant table and refreshes their management
 * dialogs. The look-ups scan the table by kind or by combo ID and fall back to 0. A refresh goes
 * from a table row to the registered dialog, casts it to the kind's class and calls its combo and
 * list updates in the order the caller picks. A kind without a row or a registered dialog is
 * skipped silently.
 */
#include "ResourceSetKinds.h"

#include "DialogManager.h"
#include "ManageFontsDialog.h"
#include "ManageGeneralResourcesDialog.h"
#include "ManageImagesDialog.h"
#include "ManagePropertiesDialog.h"
#include "ManageSoundsDialog.h"
#include "ManageTextsDialog.h"

namespace resource_set_kinds
{
// A kind added to the table also needs a case in RefreshKind, whose default does nothing.
struct KindRow_t
{
    Qo_Int32 kind;
    ObjectHandle_t setCombo;
    Qo_Int32 setDialogTitle;
    // Handed unchanged to the dialog's rebuild; the images' -78 equals KEEP_SELECTION.
    Qo_Int32 listSelection;
};

// In the order in which the workspace refreshes the dialogs.
constexpr KindRow_t KIND_ROWS[] = {
    {qev::ResourceSetKinds::IMAGES, 699, 180, -78},
    {qev::ResourceSetKinds::FONTS, 612, 181, -3},
    {qev::ResourceSetKinds::SOUNDS, 623, 182, -1},
    {qev::ResourceSetKinds::GENERAL_RESOURCES, 635, 183, -5},
    {qev::ResourceSetKinds::PROPERTIES, 646, 185, -19},
    {qev::ResourceSetKinds::TEXTS, 0, 184, -1},
};

const KindRow_t* FindKind(Qo_Int32 kind)
{
    for (const KindRow_t& row : KIND_ROWS)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

qev::Dialog* KindDialog(Qo_Int32 kind)
{
    // A missing GUI and one of another class both give null here. The kind doubles as the dialog's
    // ID, so it needs no translation.
    auto* pGui = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    return pGui != nullptr ? pGui->GetDialogManager()->GetDialog(kind) : nullptr;
}

// The dialog's two refreshes in the order asked; a dialog of another class
// than its kind's refreshes nothing.
template <typename Dialog_t, typename List_t, typename Combo_t>
void Refresh(qev::Dialog* pDialog, bool bListFirst, bool bSetCombo, bool bList, List_t list, Combo_t combo)
{
    auto* pKindDialog = dynamic_cast<Dialog_t*>(pDialog);
    if (pKindDialog == nullptr)
        return;
    // The list is rebuilt in one of two places, never both: with both refreshes asked, bListFirst
    // gives list then combo, otherwise combo then list.
    if (bListFirst && bList)
        list(*pKindDialog);
    if (bSetCombo)
        combo(*pKindDialog);
    if (!bListFirst && bList)
        list(*pKindDialog);
}

void RefreshKind(const KindRow_t& row, bool bListFirst, bool bSetCombo, bool bList)
{
    qev::Dialog* pDialog = KindDialog(row.kind);
    if (pDialog == nullptr)
        return;
    const Qo_Int32 selection = row.listSelection;
    // Each case pairs a dialog class with its own update calls. The lambdas are generic so that d
    // takes the type Refresh has cast to.
    switch (row.kind)
    {
    case qev::ResourceSetKinds::IMAGES:
        Refresh<qev::ManageImagesDialog>(
            pDialog, bListFirst, bSetCombo, bList, [selection](auto& d) { d.UpdateList(true, selection); },
            [](auto& d) { d.UpdateSetCombo(); });
        break;
    case qev::ResourceSetKinds::FONTS:
        Refresh<qev::ManageFontsDialog>(
            pDialog, bListFirst, bSetCombo, bList, [selection](auto& d) { d.UpdateList(true, selection); },
            [](auto& d) { d.UpdateSetCombo(); });
        break;
    case qev::ResourceSetKinds::SOUNDS:
        Refresh<qev::ManageSoundsDialog>(
            pDialog, bListFirst, bSetCombo, bList, [selection](auto& d) { d.UpdateList(true, selection); },
            [](auto& d) { d.UpdateSetCombo(); });
        break;
    case qev::ResourceSetKinds::GENERAL_RESOURCES:
        Refresh<qev::ManageGeneralResourcesDialog>(
            pDialog, bListFirst, bSetCombo, bList, [selection](auto& d) { d.UpdateList(true, selection); },
            [](auto& d) { d.UpdateSetCombo(); });
        break;
    case qev::ResourceSetKinds::PROPERTIES:
        Refresh<qev::ManagePropertiesDialog>(
            pDialog, bListFirst, bSetCombo, bList, [selection](auto& d) { d.UpdateTable(selection); },
            [](auto& d) { d.UpdateSetCombo(); });
        break;
    case qev::ResourceSetKinds::TEXTS:
        // The texts rebuild a table, and bSetCombo reaches UpdateComboBoxes although their row has
        // no set combo.
        Refresh<qev::ManageTextsDialog>(
            pDialog, bListFirst, bSetCombo, bList, [selection](auto& d) { d.UpdateTable(false, selection); },
            [](auto& d) { d.UpdateComboBoxes(); });
        break;
    default:
        break;
    }
}
} // namespace resource_set_kinds

Qo_Int32 qev::ResourceSetKinds::GetSetDialogTitle(Qo_Int32 kind)
{
    const resource_set_kinds::KindRow_t* pRow = resource_set_kinds::FindKind(kind);
    // No row has the title 0, so 0 can only mean an unknown kind; 611 gives 181.
    return pRow != nullptr ? pRow->setDialogTitle : 0;
}

Qo_Int32 qev::ResourceSetKinds::KindOfSetCombo(ObjectHandle_t comboID)
{
    // The texts' row holds 0 for its combo. Without this check a comboID of 0 would match that row
    // and give 592.
    if (comboID == 0)
        return 0;
    for (const resource_set_kinds::KindRow_t& row : resource_set_kinds::KIND_ROWS)
        if (row.setCombo == comboID)
            return row.kind;
    return 0;
}

Qo_Int32 qev::ResourceSetKinds::GetListSelection(Qo_Int32 kind)
{
    const resource_set_kinds::KindRow_t* pRow = resource_set_kinds::FindKind(kind);
    return pRow != nullptr ? pRow->listSelection : 0;
}

void qev::ResourceSetKinds::RefreshKindDialog(Qo_Int32 kind, bool bSetCombo, bool bList)
{
    if (const resource_set_kinds::KindRow_t* pRow = resource_set_kinds::FindKind(kind))
        resource_set_kinds::RefreshKind(*pRow, false, bSetCombo, bList);
}

void qev::ResourceSetKinds::RefreshAllKindDialogs()
{
    // The order of the table's rows is the order of the refreshes, so moving a row changes it.
    for (const resource_set_kinds::KindRow_t& row : resource_set_kinds::KIND_ROWS)
        resource_set_kinds::RefreshKind(row, true, true, true);
}
