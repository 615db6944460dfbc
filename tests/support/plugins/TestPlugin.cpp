// A custom-extension plug-in as a project would bring it, built in variants
// for the tests of the editor's plug-in loader (the CMake file says which).
// It links no framework: its framework calls bind to the program that loads
// it. Every variant registers one control class when it is let register,
// so that a test sees whether a refused plug-in got that far.

#include "CGUIComponentRegistry.h"
#include "CGUIObject.h"
#ifdef TEST_PLUGIN_FRAMEWORK_CONTROL
#include "CGUIRadialBar.h"
#endif
#include "CGUITrace.h"
#include "CustomExtensionFactory.h"
#include "PluginManager.h"

#include <new>

#ifndef TEST_PLUGIN_NAME
#error "TEST_PLUGIN_NAME names the variant"
#endif
#ifndef TEST_PLUGIN_CLASS_ID
#define TEST_PLUGIN_CLASS_ID 99
#endif
#ifndef TEST_PLUGIN_COMPILER_VERSION
#define TEST_PLUGIN_COMPILER_VERSION 1
#endif
#ifndef TEST_PLUGIN_BUILD_VERSION
#define TEST_PLUGIN_BUILD_VERSION 0
#endif

namespace
{
#ifndef TEST_PLUGIN_NO_ENTRY_POINTS
CGUIComponentRegistry* s_pRegistry = nullptr;

#ifdef TEST_PLUGIN_FRAMEWORK_CONTROL
// A control of the framework that the editor itself never creates: the
// plug-in loads only where the program holds all of the framework.
class TestPluginRadialBar : public CGUIRadialBar
{
public:
    TestPluginRadialBar() : CGUIRadialBar(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0) {}
};

CGUIObject* CreateTestPluginControl()
{
    return new TestPluginRadialBar();
}
#else
CGUIObject* CreateTestPluginControl()
{
    return new CGUIObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
}
#endif
#endif

// The records as the plug-in interface hands them over: an array from new[].
template <typename TRecord, unsigned N>
void Deliver(const TRecord (&records)[N], TRecord** ppFirst, Qo_UInt64* pCount)
{
    TRecord* pArray = new TRecord[N];
    for (unsigned i = 0; i < N; ++i)
        pArray[i] = records[i];
    *ppFirst = pArray;
    *pCount = N;
}
} // namespace

#ifdef TEST_PLUGIN_MISSING_SYMBOL
// Defined nowhere: loading must fail rather than the first call.
extern "C" void TestPluginFunctionThatNoProgramHas();
#endif

extern "C"
{
#ifdef TEST_PLUGIN_VELTRA_VERSION
    Qo_UInt32 GetVeltraVersion()
    {
        return TEST_PLUGIN_VELTRA_VERSION;
    }
#endif

#ifndef TEST_PLUGIN_NO_ENTRY_POINTS
    void InitPlugin(CGUIComponentRegistry* pRegistry)
    {
#ifdef TEST_PLUGIN_MISSING_SYMBOL
        TestPluginFunctionThatNoProgramHas();
#endif
        s_pRegistry = pRegistry;
    }

    // Logs through the registry it was given, so the test sees that the
    // plug-in reached the program's own trace.
    void RegisterExtensions(CustomExtensionFactory* pFactory)
    {
        pFactory->AddControlEntry({TEST_PLUGIN_CLASS_ID, TEST_PLUGIN_NAME "_CONTROL", &CreateTestPluginControl});
        if (s_pRegistry != nullptr)
            s_pRegistry->GetTrace()->Log("INFO: ", TEST_PLUGIN_NAME " registered its classes.\n", "", "");
    }

    Qo_Int32 GetCompilerVersion()
    {
        return TEST_PLUGIN_COMPILER_VERSION;
    }

    Qo_Int32 GetBuildVersion()
    {
        return TEST_PLUGIN_BUILD_VERSION;
    }
#endif

#ifdef TEST_PLUGIN_ALPHA_RECORDS
    void GetVersion()
    {
    }

    void* GetMem()
    {
        return ::operator new(32);
    }

    void GetCustomEnumMappings(CustomEnumMapping_t** ppFirst, Qo_UInt64* pCount)
    {
        const CustomEnumMapping_t records[] = {{Qo_String("Mode"), 0, Qo_String("MODE_OFF")},
                                               {Qo_String("Direction"), 4, Qo_String("MOVE_DIAGONAL")},
                                               {Qo_String("Mode"), 1, Qo_String("MODE_ON")}};
        Deliver(records, ppFirst, pCount);
    }

    void GetCustomRepetitions(CustomRepetition_t** ppFirst, Qo_UInt64* pCount)
    {
        // Type codes 2 (integer) and 3 (unsigned) of the attribute model.
        const CustomRepetition_t records[] = {{Qo_String("Stations"), Qo_String("Station"), Qo_String(""), 2},
                                              {Qo_String("Stations"), Qo_String("Platform"), Qo_String("1"), 3}};
        Deliver(records, ppFirst, pCount);
    }
#endif

#ifdef TEST_PLUGIN_BETA_RECORDS
    // "Mode" and "Stations" came from the first plug-in already.
    void GetCustomEnumMappings(CustomEnumMapping_t** ppFirst, Qo_UInt64* pCount)
    {
        const CustomEnumMapping_t records[] = {{Qo_String("Mode"), 5, Qo_String("MODE_BETA")},
                                               {Qo_String("Speed"), 0, Qo_String("SLOW")},
                                               {Qo_String(""), 1, Qo_String("NO_TYPE")}};
        Deliver(records, ppFirst, pCount);
    }

    void GetCustomRepetitions(CustomRepetition_t** ppFirst, Qo_UInt64* pCount)
    {
        const CustomRepetition_t records[] = {{Qo_String("Stations"), Qo_String("Other"), Qo_String(""), 2},
                                              {Qo_String("Tracks"), Qo_String("Track"), Qo_String("7"), 2}};
        Deliver(records, ppFirst, pCount);
    }
#endif

#ifdef TEST_PLUGIN_UNSET_ARRAY
    // Says there are records but hands over no array.
    void GetCustomEnumMappings(CustomEnumMapping_t** /*ppFirst*/, Qo_UInt64* pCount)
    {
        *pCount = 3;
    }
#endif
}
