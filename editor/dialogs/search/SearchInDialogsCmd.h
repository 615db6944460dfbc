#ifndef QEV_SEARCHINDIALOGSCMD_H
#define QEV_SEARCHINDIALOGSCMD_H

#include "CGUICommand.h"
#include "Qo_String.h"
#include "SearchDialogStreamReader.h"

#include <memory>
#include <vector>

class CGUIComboBox;
class CGUICompositeObject;

namespace qev
{
class ProgressDialog;

// The search window's search: it reads the criterion from the window's
// controls, then re-reads the current dialog or every dialog of the project
// through a search reader, one dialog per main-loop turn behind the
// progress window (which can cancel), and shows the hits in the result
// table, or the nothing-found text. It stays queued until the search ends.
class SearchInDialogsCmd : public CGUICommand
{
public:
    enum Phase_t
    {
        PHASE_IDLE = 0,
        PHASE_READING = 1,
        PHASE_PRESENTING = 2
    };

    SearchInDialogsCmd();
    ~SearchInDialogsCmd() override;

    void Do() override;

    int GetPhase() const { return m_iPhase; }
    // Only while a search runs: between searches no reader stays current.
    const SearchDialogStreamReader* GetReader() const { return m_pReader.get(); }

private:
    void Step(ProgressDialog& progress);
    // What the window's controls ask for.
    struct SearchControls_t
    {
        CGUIComboBox* pKind = nullptr;
        CGUIComboBox* pScope = nullptr;
        Qo_String value;
        // Empty for any attribute.
        Qo_String attribute;
    };
    void Start(ProgressDialog& progress);
    // False after the line of the first control that is missing.
    static bool FindControls(CGUICompositeObject& window, SearchControls_t& controls);
    // The reader's criterion; false after the message of a value that is
    // no number, when nothing is searched.
    bool SetCriterion(const SearchControls_t& controls);
    void ReadNextDialog(ProgressDialog& progress);
    void Present(ProgressDialog& progress);
    // Ends the search: idle, finished, no reader.
    void Stop();

    int m_iPhase = PHASE_IDLE;
    std::vector<SearchDialogStreamReader::SearchResult_t> m_Results;
    std::unique_ptr<SearchDialogStreamReader> m_pReader;
    std::vector<Qo_String> m_DialogNames;
    size_t m_uiNextDialog = 0;
};

} // namespace qev

#endif
