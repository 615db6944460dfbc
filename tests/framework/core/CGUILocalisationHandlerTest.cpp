/*
 * Checks the localisation handler as the layer between callers and the text table: how it
 * completes file names, which failures it swallows or passes on, and when its observers are
 * notified. The fixture takes a new handler from the registry for each test and attaches a
 * notification counter to it and a log to the trace. Language files are written into a temporary
 * resource folder and loaded by name, after which texts are read back by ID.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIObserver.h"
#include "CGUITrace.h"
#include "LogCapture.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Counts the notifications that carry no data. The using declaration keeps the base class's other
// overloads visible, which the override would otherwise hide.
class NotificationCounter : public CGUIObserver
{
public:
    void OnNotification() override { ++count; }
    using CGUIObserver::OnNotification;
    int count = 0;
};

// The registry's handler, since the table reports a failed open to it.
class CGUILocalisationHandlerTest : public ::testing::Test
{
protected:
    CGUILocalisationHandlerTest()
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        // Deleting the handler first makes the next Get create a new one, so texts and observers
        // of earlier tests are gone.
        pRegistry->DeleteLocalisationHandler();
        m_pHandler = pRegistry->GetLocalisationHandler();
        m_pHandler->AddObserver(&m_Observer);
        pRegistry->GetTrace()->AddObserver(&m_Log);
    }
    ~CGUILocalisationHandlerTest() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->GetTrace()->RemoveObserver(&m_Log);
        // The handler goes while m_Observer, still registered with it, is alive; members are
        // destroyed after this body.
        pRegistry->DeleteLocalisationHandler();
    }

    std::string Text(int id) { return ToUtf8(m_pHandler->GetText(id)); }

    TempResourceFolder m_Folder;
    LogCapture m_Log;
    NotificationCounter m_Observer;
    CGUILocalisationHandler* m_pHandler = nullptr;
};

TEST_F(CGUILocalisationHandlerTest, ANameWithoutADotGetsTheLanguageFileExtension)
{
    m_Folder.Write("de.lng", "Hallo\nWelt\n");
    // A decoy: if the bare name were opened, text 1 would read "wrong".
    m_Folder.Write("de", "wrong\n");
    m_Folder.Write("en.v2.txt", "Hello\n");

    m_pHandler->LoadLanguageFile(Qo_String("de"));
    // Lines fill the table from ID 1, so the first line is text 1 and the second is text 2.
    EXPECT_EQ(Text(1), "Hallo");
    EXPECT_EQ(Text(2), "Welt");
    // The name is kept as the caller gave it, without the added extension.
    EXPECT_EQ(m_pHandler->GetLanguageFileName(), Qo_String("de"));
    EXPECT_EQ(m_Observer.count, 1);

    m_pHandler->LoadLanguageFile(Qo_String("en.v2.txt"));
    EXPECT_EQ(Text(1), "Hello");
    // The second file has one line, so it replaces text 1 only, and text 2 keeps its value from
    // the first file.
    EXPECT_EQ(Text(2), "Welt");
    EXPECT_EQ(m_pHandler->GetLanguageFileName(), Qo_String("en.v2.txt"));
    EXPECT_EQ(m_Observer.count, 2);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(CGUILocalisationHandlerTest, AMissingLanguageFileIsSwallowedAfterTheTableToldTheObservers)
{
    m_Folder.Write("de.lng", "Hallo\n");
    m_pHandler->LoadLanguageFile(Qo_String("de"));
    // Drops the notification of the successful load, so the count below belongs to the failed one.
    m_Observer.count = 0;

    EXPECT_NO_THROW(m_pHandler->LoadLanguageFile(Qo_String("fr")));
    EXPECT_EQ(m_Observer.count, 1);
    // The name still says "de" although the table has been emptied: even ID 0 is invalid now and
    // "Hallo" is gone.
    EXPECT_EQ(m_pHandler->GetLanguageFileName(), Qo_String("de"));
    EXPECT_FALSE(m_pHandler->IsValidTextID(0));
    EXPECT_EQ(Text(1), "");
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(), "ERROR: CGUILocalisationTable::LoadLocalisationFile: Could not open language file: '" +
                                      m_Folder.PathOf("fr.lng") + "'.\n");
}

TEST_F(CGUILocalisationHandlerTest, IDsOutsideTheTableGiveTheFallbackText)
{
    struct Case
    {
        int id;
        bool valid;
    };
    // The preset IDs run from 0 to 926, so 927 is the first one past the end.
    const unsigned count = 927;
    const Case cases[] = {{-1, false}, {0, true}, {926, true}, {static_cast<int>(count), false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(m_pHandler->IsValidTextID(c.id), c.valid) << c.id;
        if (!c.valid)
        {
            // Compares addresses, not texts: invalid IDs share one fallback object. An unset valid
            // ID also reads as "", so the text alone could not tell them apart.
            EXPECT_EQ(&m_pHandler->GetText(c.id), &m_pHandler->GetText(-1)) << c.id;
        }
        EXPECT_EQ(Text(c.id), "") << c.id;
    }
}

TEST_F(CGUILocalisationHandlerTest, ChangesNotifyTheObserversOnlyWhenAsked)
{
    m_pHandler->SetText(3, Qo_String("quiet"), false);
    EXPECT_EQ(Text(3), "quiet");
    EXPECT_EQ(m_Observer.count, 0);
    m_pHandler->SetText(3, Qo_String("loud {1}"), true);
    EXPECT_EQ(m_Observer.count, 1);

    m_pHandler->RegisterTextFragments(3, 1);
    // Fragment indices start at 0 and placeholders at 1, so fragment 0 fills "{1}".
    m_pHandler->SetTextFragment(3, 0, Qo_String("A"), false);
    EXPECT_EQ(Text(3), "loud A");
    EXPECT_EQ(m_Observer.count, 1);
    m_pHandler->SetTextFragment(3, 0, Qo_String("B"), true);
    EXPECT_EQ(Text(3), "loud B");
    EXPECT_EQ(m_Observer.count, 2);
    m_pHandler->UnregisterTextFragment(3);
    // The placeholder is back, so the fragments were filled in without changing the stored text.
    EXPECT_EQ(Text(3), "loud {1}");

    const int id = m_pHandler->AddDynamicText(Qo_String("dyn"));
    // Dynamic texts follow the preset ones, which end at 926.
    EXPECT_EQ(id, 927);
    EXPECT_EQ(Text(id), "dyn");
    m_pHandler->FreeDynamicText(id);
    EXPECT_EQ(Text(id), "");
    EXPECT_EQ(m_Observer.count, 2);

    // The table's failures reach the caller.
    EXPECT_THROW(m_pHandler->SetText(-1, Qo_String("x"), true), CGUIException);
    // The call above asked for a notification, but it threw before one was sent.
    EXPECT_EQ(m_Observer.count, 2);
}

} // namespace
