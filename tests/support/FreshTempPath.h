#ifndef FRESHTEMPPATH_H
#define FRESHTEMPPATH_H

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

// A path in the temporary folder that no other test process uses: several
// clones of the project may run their tests on one machine at once, so the
// running test's name alone does not keep their files apart.
inline std::filesystem::path FreshTempPath(const std::string& prefix)
{
    std::string name = prefix;
    if (const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string(pInfo->test_suite_name()) + "_" + pInfo->name() + "_";
    name += std::to_string(std::random_device{}());
    return std::filesystem::temp_directory_path() / name;
}

#endif
