#ifndef MAINWINDOWSTANDIN_H
#define MAINWINDOWSTANDIN_H

// For its lifetime the window environment claims a main window, which it
// does not have: code that only asks whether the editor has one (the message
// boxes, which then show the editor's own window) behaves as in the program.
// The environment it replaces comes back afterwards.

#include "CGUIComponentRegistry.h"
#include "CGfxEnvNull.h"

class MainWindowStandIn
{
public:
    MainWindowStandIn()
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        m_pOld = pRegistry->HasGfxEnv() ? pRegistry->GetGfxEnv() : nullptr;
        pRegistry->SetGfxEnv(&m_Environment);
    }
    ~MainWindowStandIn() { CGUIComponentRegistry::GetInstance()->SetGfxEnv(m_pOld); }
    MainWindowStandIn(const MainWindowStandIn&) = delete;
    MainWindowStandIn& operator=(const MainWindowStandIn&) = delete;

private:
    class Environment : public CGfxEnvNull
    {
    public:
        Qo_Window* GetWindowHandle() override { return reinterpret_cast<Qo_Window*>(&m_Stand); }

    private:
        int m_Stand = 0;
    };

    Environment m_Environment;
    CGfxEnv* m_pOld;
};

#endif
