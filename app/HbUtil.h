#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

// Static helpers with no state of their own: private files in the writable directory, money
// and time text, the local calendar, and thin wrappers over the audio engine and vibration.
class HbUtil {
public:
    HbUtil() = delete;

    // ---- Files in the writable directory (HbUtil_file.cpp) ----
    // The directory private files live in, with a trailing '/'; created on demand by SaveFile.
    static std::string getWritablePath();
    // Reads the whole file, or its first maxSize bytes, into a malloc'd buffer the caller frees
    // with free(). Both outputs are cleared first; *data stays null when the file cannot be
    // opened or read. Nothing happens when either pointer is null.
    static void LoadFile(const char* fileName, unsigned char** data, size_t* size,
                         size_t maxSize = SIZE_MAX);
    // Replaces the file with the block: written to a temporary file beside it, flushed to the
    // disk, then renamed over the old one, so a failed write leaves the previous file intact.
    // False for null data, size 0, or any failure on the way.
    static bool SaveFile(const char* fileName, const unsigned char* data, size_t size);
    // Copies the file as it is to `fileName` + suffix (replacing an older copy); false on failure.
    static bool KeepCopy(const char* fileName, const char* suffix);
    // Renames the file to `fileName` + suffix (replacing an older copy); for a file that cannot
    // even be read. False when it is not a regular file or cannot be moved.
    static bool MoveAside(const char* fileName, const char* suffix);
    // Removes the temporary files of SaveFile that a process killed mid-save left beside the
    // file; they are never read, and would otherwise pile up crash after crash.
    static void RemoveLeftovers(const char* fileName);
    // LoadFile, SaveFile and RemoveLeftovers for a file in `dir` instead of the writable
    // directory (the desktop stand-in of the Java part keeps its files in a folder of its own).
    static void LoadFileIn(const std::string& dir, const char* fileName, unsigned char** data,
                           size_t* size, size_t maxSize = SIZE_MAX);
    static bool SaveFileIn(const std::string& dir, const char* fileName,
                           const unsigned char* data, size_t size);
    static void RemoveLeftoversIn(const std::string& dir, const char* fileName);
    // XOR with the fixed 4-byte key; its own inverse. Nothing happens for length <= 0.
    static void SimpleEncrypt(unsigned char* data, int length);

    // ---- Money, number and time text (HbUtil_text.cpp) ----
    // type 0: groups of three with ","; 1: myriad units (English abbreviations for language 0);
    // 2: plain digits. maxGroups > 0 stops after that many separators; withUnit appends the
    // currency of `language` (0 " Coins", 1 "냥"). Money is always shown as (v, 1, 2, true, 1).
    static std::string SetDigitNumText(int64_t value, int type, int maxGroups, bool withUnit,
                                       int language);
    // firstField 0 h:mm:ss, 1 m:ss (whole minutes, may exceed 59), 2 seconds only.
    static std::string SetDigitNumTime(int seconds, int firstField, bool pad);

    // ---- Local calendar (HbUtil_time.cpp) ----
    static struct tm LocalTimeT(int64_t unixTime);
    // `hour`:00 local time on the calendar day after the one `unixTime` falls on. Adding 86,400
    // seconds is not the same thing: the days of a daylight-saving change last 23 or 25 hours.
    // Normalised by mktime; a time past the calendar's range (a damaged record) comes back
    // unnormalised, a day that never matches a real one.
    static struct tm NextLocalDay(int64_t unixTime, int hour);
    // 0 same local day as now, 1 the day before today, 2 an earlier day, -1 a later day.
    static int getDailyChk(int64_t unixTime);

    // ---- Sound and vibration (HbUtil_sound.cpp, on the engine) ----
    // The file is dir + fileName (at most 255 characters). -1 when not enabled.
    static int PlayEff(const char* dir, const char* fileName, bool enabled, bool loop);
    static int PlayEngineBGM(const char* dir, const char* fileName, bool enabled, bool loop);
    static bool IsPlayingEngineBGM(int audioId);
    static void StopEngineBGM(int audioId);
    static void PreLoadEff(const char* dir, const char* fileName, bool preload);
    static void Vibrate(int length, bool enabled);
};
