#ifndef CONTROLSPACKMANAGER_H
#define CONTROLSPACKMANAGER_H

#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

namespace qev
{

// The controls packs, the alternative image sets of the standard controls
// (one sub-folder each of the framework-resources folder of the editor), and
// the one in use. The empty name stands for the standard images.
class ControlsPackManager
{
public:
    struct ControlsPack_t
    {
        Qo_String folderName;
        bool operator==(const ControlsPack_t& other) const { return folderName == other.folderName; }
    };

    ControlsPackManager();
    ControlsPackManager(const ControlsPackManager&) = delete;
    ControlsPackManager& operator=(const ControlsPackManager&) = delete;
    virtual ~ControlsPackManager();

    // Lists the empty name and then every sub-folder of the editor's
    // framework-resources folder but ".svn"; the standard pack becomes
    // current.
    void ScanControlsPacks();
    // False when a pack of the name is listed already.
    bool AddControlsPack(const Qo_String& folderName);
    // Switches to the pack at the position; a position outside the list is
    // logged and thrown as CGUIException.
    void SelectControlsPack(Qo_UInt32 uiPosition);
    // Switches to the pack of the name, listed or not. The name comes from a
    // project file and is joined to the resources path, so only one folder
    // name is taken: any other is logged and the current pack stays.
    void SetControlsPack(const Qo_String& folderName);

    const Qo_TListDoubleLinked<ControlsPack_t>& GetControlsPacks() const { return m_Packs; }
    const Qo_String& GetCurrentPack() const { return m_CurrentPack; }
    Qo_Int32 GetCurrentIndex() const { return m_iCurrentIndex; }

    // The framework-resources folder below the editor's resources, with a
    // trailing separator.
    static Qo_String GetControlsPacksFolder();

protected:
    // The scan over a given folder (with a trailing separator).
    void ScanFolder(const Qo_String& folder);

private:
    void SwitchTo(const Qo_String& folderName);
    Qo_Int32 IndexOf(const Qo_String& folderName) const;
    static bool IsFolderName(const Qo_String& text);

    Qo_TListDoubleLinked<ControlsPack_t> m_Packs;
    Qo_String m_CurrentPack;
    Qo_Int32 m_iCurrentIndex;
};

} // namespace qev

#endif
