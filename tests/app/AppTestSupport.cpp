/*
 * Test helpers built on POSIX calls and std::filesystem. The two scope classes change state
 * outside themselves, on disk or in the process environment, and put it back in their destructors.
 * localUnix reads the zone a live ZoneScope has set, so the scope must come first.
 */
#include "tests/app/AppTestSupport.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/AppManager.h"

namespace apptest {

TempDir::TempDir() {
    char pattern[] = "/tmp/nuri-appcore-XXXXXX";
    // mkdtemp writes the final name over the X characters in place, so pattern has to be a
    // writable array.
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

ZoneScope::ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) {
        // Copied because the setenv below may invalidate the pointer from getenv; m_had tells an
        // unset TZ from an empty one.
        m_old = old;
        m_had = true;
    }
    setenv("TZ", tz, 1);
    tzset();
}

ZoneScope::~ZoneScope() {
    if (m_had)
        setenv("TZ", m_old.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

int64_t localUnix(int year, int month, int day, int hour, int minute, int second) {
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies.
    t.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&t));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

int countEntries(const std::string& dir) {
    int n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); ++it)
        ++n;
    return n;
}

void resetApp() {
    AppManager* app = AppManager::GetInstance();
    // Zeroes only the first kRecordSize bytes; the strings are cleared through their own method.
    std::memset(static_cast<void*>(app), 0, AppManager::kRecordSize);
    for (auto& text : app->app_info_text) text.clear();
    app->pop_menu_kind = 0;
    app->pop_menu_option = 0;
    app->daily_bonus = 0;
    app->detail_side = 0;
    app->ad_return_to_menu = 0;
    app->play_channel = 0;
    app->com_money = 0;
    app->base_stake = 0;
    app->lead_player = 0;
    app->draw_carry = 0;
    app->game_result = 0;
    app->new_best_state = 0;
    app->notice_shown = false;
    app->consolation_pending = false;
    app->welcome_pending = false;
    app->review_pending = false;
    app->front_ad_count = 0;
    app->bgm_id = -1;
}

}  // namespace apptest
