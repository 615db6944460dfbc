#ifndef CGUIRESOURCEMANAGER_H
#define CGUIRESOURCEMANAGER_H

// Registers, loads and frees the images, fonts, sounds and general resources.
// So far this holds what the main loop and the application object's shut-down
// call; the resource tables come with the resource manager itself.
class CGUIResourceManager
{
public:
    static void CreateInstance();
    virtual ~CGUIResourceManager();

    // Once per main-loop turn, after the redraw.
    void HandleDeferredImages();
    void FreeAllResources();

    bool GetFileSuffixFlag() const { return m_bFileSuffixFlag; }
    bool GetUseFilePrefix() const { return m_bUseFilePrefix; }

private:
    CGUIResourceManager() = default;

    bool m_bFileSuffixFlag = false;
    bool m_bUseFilePrefix = false;
};

#endif
