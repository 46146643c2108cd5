#pragma once
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

// Helpers shared by the app-core tests: a throw-away save directory, a pinned local time zone
// and raw file access.
namespace apptest {

// A fresh directory under /tmp, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// Switches the process to a POSIX time zone for the object's lifetime.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz);
    ~ZoneScope();
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::string m_old;
    bool m_had = false;
};

// Unix time of a local wall-clock moment in the current zone.
int64_t localUnix(int year, int month, int day, int hour, int minute, int second);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);
// Names in the directory, "." and ".." left out.
int countEntries(const std::string& dir);

// Puts the singleton back to a blank state: zero record, construction run-time values.
void resetApp();

}  // namespace apptest
