#ifndef QEV_SEARCHOBJECTIDCMD_H
#define QEV_SEARCHOBJECTIDCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "SearchObjectResultTableView.h"

#include <vector>

class CGUICompositeObject;

namespace qev
{
class ProgressDialog;

// The object-ID search window's search: the objects whose ID name holds
// the search text (every object for an empty text) in all dialogs, in the
// current one or below the selected object, listed in the window's table.
// All dialogs are read one per main-loop turn behind the progress window,
// which can cancel; the dialog shown in the workspace in its live state,
// the others from their memory files.
class SearchObjectIdCmd : public CGUICommand
{
public:
    enum Scope_t
    {
        SCOPE_ALL_DIALOGS = 0,
        SCOPE_CURRENT_DIALOG = 1,
        SCOPE_SELECTED_OBJECT = 2
    };
    enum Phase_t
    {
        PHASE_IDLE = 0,
        PHASE_READING = 1,
        PHASE_PRESENTING = 2
    };

    // The table is not owned.
    explicit SearchObjectIdCmd(SearchObjectResultTableView* pResultTable);
    ~SearchObjectIdCmd() override;

    void Do() override;

    // The composite itself is not tested; its children are, each before its
    // own descendants. Below the one selected object everything is in the
    // selection.
    void SearchSubtree(CGUICompositeObject* pComposite, const Qo_String& dialogName, const Qo_String& searchText,
                       bool bInSelection);

    void SetScope(int iScope) { m_iScope = iScope; }
    int GetScope() const { return m_iScope; }
    void SetSearchText(const Qo_String& text) { m_SearchText = text; }
    const Qo_String& GetSearchText() const { return m_SearchText; }
    int GetPhase() const { return m_iPhase; }

private:
    void Start(ProgressDialog& progress);
    void ReadNextDialog(ProgressDialog& progress);
    void SearchDialogFromMemFile(const Qo_String& name);
    void Present(ProgressDialog& progress);
    void AppendIfMatching(const CGUIObject& object, const Qo_String& dialogName, const Qo_String& searchText,
                          bool bInSelection);

    int m_iPhase = PHASE_IDLE;
    int m_iScope = SCOPE_ALL_DIALOGS;
    Qo_String m_SearchText;
    std::vector<SearchObjectResultTableView::SearchResult_t> m_Results;
    std::vector<Qo_String> m_DialogNames;
    size_t m_uiNextDialog = 0;
    SearchObjectResultTableView* m_pResultTable;
};

} // namespace qev

#endif
