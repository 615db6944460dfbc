/*
 * Builds one ID manager of each of ten kinds on its own, without a workspace, and compares its
 * fixed numbers with a table. A changed constructor argument in a manager shows up here at once,
 * with the name of the row in the message.
 */
#include "AnimationIDManager.h"
#include "ColorIDManager.h"
#include "DataPoolIDManager.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "ObjectIDManager.h"
#include "PropertyIDManager.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Each kind's number ranges: its kind number, the value the highest-ID query
// gives while no ID is held, and the first ID that belongs to the project.
TEST(IDManager, EachKindKnowsItsNumberRanges)
{
    struct Case
    {
        const char* manager;
        std::unique_ptr<qev::IDManager> pManager;
        qev::IDManagerKind_t kind;
        int highestWhileEmpty;
        int firstUserID;
    };
    // While no project ID is held, the highest ID is negative for each kind, so it cannot be
    // mistaken for a project ID. A font manager, for example, answers -3, although its first
    // project ID is 8.
    const Case cases[] = {
        {"font", std::make_unique<qev::FontIDManager>(), qev::KIND_FONT, -3, 8},
        {"image", std::make_unique<qev::ImageIDManager>(), qev::KIND_IMAGE, -78, 766},
        {"object", std::make_unique<qev::ObjectIDManager>(), qev::KIND_OBJECT, -9, 905},
        {"sound", std::make_unique<qev::SoundIDManager>(), qev::KIND_SOUND, -1, 3},
        {"general resource", std::make_unique<qev::GeneralResourceIDManager>(), qev::KIND_GENERAL_RESOURCE, -5, 14},
        {"text", std::make_unique<qev::TextIDManager>(), qev::KIND_TEXT, -1, 927},
        {"property", std::make_unique<qev::PropertyIDManager>(), qev::KIND_PROPERTY, -19, 59},
        {"data pool", std::make_unique<qev::DataPoolIDManager>(), qev::KIND_DATAPOOL, -1, 2},
        {"colour", std::make_unique<qev::ColorIDManager>(), qev::KIND_COLOR, -1, 202},
        {"animation", std::make_unique<qev::AnimationIDManager>(), qev::KIND_ANIMATION, -1, 1},
    };
    // Bound by reference because a Case owns its manager through a unique_ptr and cannot be
    // copied.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.pManager->GetKind(), c.kind) << c.manager;
        EXPECT_EQ(c.pManager->GetHighestID(), c.highestWhileEmpty) << c.manager;
        EXPECT_EQ(c.pManager->GetFirstUserID(), c.firstUserID) << c.manager;
    }
}

} // namespace
