#pragma once
// A blank application whose save file lives in a directory of its own, for the tests of the
// save file and of what may happen to it.
#include <gtest/gtest.h>

#include <string>

#include "app/AppManager.h"
#include "base/Log.h"
#include "tests/app/AppTestSupport.h"

namespace apptest {

// The record's bytes as they stand in memory.
inline std::string recordOf(const AppManager* app)
{
    return std::string(reinterpret_cast<const char*>(app), AppManager::kRecordSize);
}

// `Dir` makes the directory (a TempDir, or one in memory) and removes it with the fixture.
template <class Dir>
class SaveDirFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuriLogSetQuiet(true);
        resetApp();
        AppManager::setSaveDirectory(dir.path());
    }
    void TearDown() override
    {
        AppManager::setSaveDirectory("");
        NuriLogSetQuiet(false);
    }
    std::string savePath() const { return dir.file(AppManager::kSaveFileName); }

    Dir dir;
    AppManager* app = AppManager::GetInstance();
};

}  // namespace apptest
