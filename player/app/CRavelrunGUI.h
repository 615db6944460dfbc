#ifndef CRAVELRUNGUI_H
#define CRAVELRUNGUI_H

#include "CGUI.h"
#include "Qo_Types.h"

#include <memory>

class CGUIStreamReader;
class Configurator;

namespace NRavelrun
{
// The player's application object: the root of the tree that the main loop
// runs. Building it loads the exported project in a fixed order (language,
// global properties, resource lists, data pool, animations, start dialog)
// with the reader of the configured streaming format, which stays the
// framework's current reader for the root's life. It paints the configured
// background behind the dialog and answers the debugging keys.
//
// It reads the player's configuration through a process-wide pointer that
// the start-up publishes just before it creates the root, so the
// configuration must outlive the root; without one the root stays empty.
class CRavelrunGUI : public CGUI
{
public:
    // A failed load of the factories or the reader is logged and thrown as
    // CGUIException, with the children deleted again.
    CRavelrunGUI(const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                 const ObjectHandle_t& objectID);
    ~CRavelrunGUI() override;

    // The background rectangle over the root's area, in the background
    // colour with its alpha scaled by the current alpha factor; false
    // (nothing drawn) when the background is off.
    bool DoDraw() override;
    // F1 writes a screenshot ("screenshot_<n>.bmp"), F2 to F6 switch the
    // profiler's lines and highlighting, export the tree to "export.xml" and
    // switch the image filtering; never consumed.
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;

    // Publishes the configuration (not owned); null withdraws it.
    static void SetConfigurator(const Configurator* pConfigurator);
    static const Configurator* GetConfigurator();

    // The exported project, each step under its configured name; an empty
    // name skips its step. The loaders log their own failures.
    void StreamGUI();

    bool IsBackgroundEnabled() const { return m_bBackgroundEnabled; }
    Qo_UInt32 GetBackgroundColor() const { return m_uiBackgroundColor; }
    // The reader made for the configured streaming mode; null for a mode
    // that has none.
    CGUIStreamReader* GetStreamReader() const { return m_pStreamReader.get(); }

private:
    void Init();
    // The factories and the reader of the configured streaming mode.
    void CreateFactoriesAndReader(const Configurator& configurator);

    bool m_bBackgroundEnabled;
    Qo_UInt32 m_uiBackgroundColor;
    std::unique_ptr<CGUIStreamReader> m_pStreamReader;
};
} // namespace NRavelrun

#endif
