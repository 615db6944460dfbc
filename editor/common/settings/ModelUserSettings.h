#ifndef MODELUSERSETTINGS_H
#define MODELUSERSETTINGS_H

#include "Qo_String.h"

namespace qev
{

// The user's own settings as the model sees them: the recent projects, the
// answers about trusting project folders, whether corrupted data is
// skipped, the grid switch that older project files carried and the user's
// home folder. UserSettings, one object per process, implements it and
// registers itself here when it is created; the interface reaches the rest
// of the settings through UserSettings itself.
class ModelUserSettings
{
public:
    // Logs and throws CGUIException when none was created.
    static ModelUserSettings* GetInstance();
    static bool HasInstance();

    ModelUserSettings(const ModelUserSettings&) = delete;
    ModelUserSettings& operator=(const ModelUserSettings&) = delete;

    // Newest first; an entry added again moves to the front.
    virtual void AddRecentProject(const Qo_String& path, const Qo_String& name) = 0;
    // False when the folder has no answer yet.
    virtual bool FindProjectFolderTrust(const Qo_String& folder, bool& bTrusted) const = 0;
    virtual void SetProjectFolderTrust(const Qo_String& folder, bool bTrusted) = 0;
    virtual bool GetSkipCorruptedData() const = 0;
    virtual void SetShowGrid(bool bOn) = 0;
    // The user's home directory as it was when the settings were made.
    virtual const Qo_String& GetHomeDirectory() const = 0;

protected:
    ModelUserSettings() = default;
    virtual ~ModelUserSettings() = default;

    // False when one is registered already.
    static bool RegisterInstance(ModelUserSettings* pInstance);
    // The registered object, taken away; null when there is none.
    static ModelUserSettings* TakeInstance();
};

} // namespace qev

#endif
