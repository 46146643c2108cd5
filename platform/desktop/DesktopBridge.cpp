#include "platform/desktop/DesktopBridge.h"

#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/HbUtil.h"
#include "base/Log.h"
#include "platform/HPlatformAddon.h"
#include "platform/NativeCallbacks.h"

#ifndef NURI_VERSION
#define NURI_VERSION "0.0.0"
#endif

namespace {

enum class Action {
    AppInfo,
    FrontAd,
    Video,
    Login,
    ShowBoard,
    SendScore,
    ShowPage,
    Page,
    Toast,
    CrossCursor,
    Network,
    Nothing,
};

struct Method {
    const char* name;
    const char* sig;
    Action action;
};

// Java methods the stand-in knows: name, JNI signature, what it does. Anything else is treated
// like a method the Java part lacks.
constexpr Method kMethods[] = {
    {"CallAppInfo", "()V", Action::AppInfo},
    {"ShowADFront", "()V", Action::FrontAd},
    {"ShowVideoAD", "(I)V", Action::Video},
    {"GoogleLogin", "()V", Action::Login},
    {"CallLeaderBoard", "(I)V", Action::ShowBoard},
    {"SendLeaderBoard", "(IJ)V", Action::SendScore},
    {"CallMorePage", "()V", Action::ShowPage},
    {"CallMarketBrowser", "()V", Action::Page},
    {"CallPrivacy", "()V", Action::ShowPage},
    {"CallUrlBrowser", "(Ljava/lang/String;)V", Action::Page},
    {"ShowToast", "(Ljava/lang/String;)V", Action::Toast},
    {"GetCrossCursor", "(I)I", Action::CrossCursor},
    {"isNetwork", "()Z", Action::Network},
    {"Vibrate", "(I)V", Action::Nothing},
    {"CallCrossPop", "()V", Action::Nothing},
    {"CallNotice", "()V", Action::Nothing},
    {"LoadADFront", "(I)V", Action::Nothing},
    {"LoadVideoAD", "(I)V", Action::Nothing},
    {"ShowBannerAd", "()V", Action::Nothing},
    {"HideBannerAd", "()V", Action::Nothing},
    {"AskNotificationPermission", "()V", Action::Nothing},
};

// The six application texts; the title scene shows the fourth.
constexpr const char* kAppInfo[6] = {
    "누리패", "com.hblib.nuripae", "desktop", "v" NURI_VERSION, "ko", "linux",
};

constexpr int kVideoCancelled = 1;

const Method* FindMethod(const char* cls, const char* method, const char* sig) {
    if (cls == nullptr || method == nullptr || sig == nullptr) return nullptr;
    if (std::strcmp(cls, HPlatformAddon::kJavaClass) != 0) return nullptr;
    for (const Method& m : kMethods) {
        if (std::strcmp(m.name, method) == 0 && std::strcmp(m.sig, sig) == 0) return &m;
    }
    return nullptr;
}

int64_t ArgNumber(std::span<const JavaArg> args, size_t i) {
    return i < args.size() ? args[i].number : 0;
}

const char* ArgText(std::span<const JavaArg> args, size_t i) {
    return i < args.size() && args[i].text != nullptr ? args[i].text : "";
}

// A board file is a few short lines; past this much it is not one, and only its start is read.
constexpr size_t kLeaderboardMaxBytes = 1 << 20;

// "board value", both plain decimal, one space between.
bool ParseLine(std::string_view line, int& board, uint64_t& value) {
    const size_t space = line.find(' ');
    if (space == std::string_view::npos || space == 0 || space + 1 == line.size()) return false;
    const char* first = line.data();
    const char* mid = first + space;
    const char* last = first + line.size();
    auto a = std::from_chars(first, mid, board);
    auto b = std::from_chars(mid + 1, last, value);
    return a.ec == std::errc() && a.ptr == mid && board >= 0 && b.ec == std::errc() &&
           b.ptr == last && line[space + 1] != '-';
}

}  // namespace

DesktopBridge::DesktopBridge(std::string saveDir) : saveDir_(std::move(saveDir)) {
    LoadLeaderboard();
}

DesktopBridge::~DesktopBridge() {
    if (callLog_ != nullptr) std::fclose(callLog_);
}

bool DesktopBridge::OpenCallLog(const std::string& file, std::function<double()> clock) {
    if (callLog_ != nullptr) std::fclose(callLog_);
    callLog_ = std::fopen(file.c_str(), "w");
    if (callLog_ == nullptr) {
        NuriLog("nuripae: the bridge log %s cannot be written: %s", file.c_str(), std::strerror(errno));
        return false;
    }
    clock_ = std::move(clock);
    return true;
}

// The arguments as the signature reads them: numbers plain, strings in quotes.
std::string DesktopBridge::CallLine(double seconds, const char* method, const char* sig,
                                    std::span<const JavaArg> args) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds < 0 ? 0.0 : seconds);
    std::string line = std::string(time) + ' ' + (method != nullptr ? method : "?");
    const std::string_view params = sig != nullptr ? std::string_view(sig) : std::string_view();
    const bool textFirst = params.starts_with("(Ljava/lang/String;");
    for (size_t i = 0; i < args.size(); ++i) {
        line += ' ';
        if (i == 0 && textFirst)
            line += '"' + std::string(args[i].text != nullptr ? args[i].text : "") + '"';
        else
            line += std::to_string(args[i].number);
    }
    return line + '\n';
}

void DesktopBridge::LogCall(const char* method, const char* sig, std::span<const JavaArg> args) {
    const std::string line = CallLine(clock_ ? clock_() : 0.0, method, sig, args);
    // The log line goes without its time: stderr has no frame clock to speak of.
    const size_t space = line.find(' ');
    NuriLog("desktop: %.*s", static_cast<int>(line.size() - space - 2), line.c_str() + space + 1);
    if (callLog_ != nullptr) {
        std::fputs(line.c_str(), callLog_);
        std::fflush(callLog_);
    }
}

void DesktopBridge::Pump(double dt) {
    if (videoShowing_) {
        if (dt > 0.0) videoLeft_ -= dt;
        if (videoLeft_ <= 0.0) {
            videoShowing_ = false;
            videoLeft_ = 0.0;
            queue_.push_back({Answer::IntValue, videoResult_});
        }
    }
    // Answers queued by what is delivered now wait for the next frame, as they would on the
    // phone, so a layer never gets an answer inside its own call.
    std::deque<Pending> due;
    due.swap(queue_);
    for (const Pending& pending : due) Deliver(pending);
}

void DesktopBridge::SetVideoResult(int code) { videoResult_ = code; }

void DesktopBridge::SetFrontAdAnswer(bool answers, int code) {
    frontAdAnswers_ = answers;
    frontAdCode_ = code;
}

bool DesktopBridge::CancelVideo() {
    if (!videoShowing_) return false;
    videoShowing_ = false;
    videoLeft_ = 0.0;
    queue_.push_back({Answer::IntValue, kVideoCancelled});
    return true;
}

bool DesktopBridge::IsVideoShowing() const { return videoShowing_; }

double DesktopBridge::VideoSecondsLeft() const { return videoShowing_ ? videoLeft_ : 0.0; }

bool DesktopBridge::IsBoardShowing() const { return boardShowing_; }

int DesktopBridge::ShownBoard() const { return shownBoard_; }

bool DesktopBridge::CloseBoard() {
    if (!boardShowing_) return false;
    boardShowing_ = false;
    return true;
}

bool DesktopBridge::IsPageShowing() const { return shownPage_ != Page::None; }

DesktopBridge::Page DesktopBridge::ShownPage() const { return shownPage_; }

bool DesktopBridge::ClosePage() {
    if (shownPage_ == Page::None) return false;
    shownPage_ = Page::None;
    return true;
}

uint64_t DesktopBridge::BestScore(int board) const {
    auto it = best_.find(board);
    return it == best_.end() ? 0 : it->second;
}

void DesktopBridge::CallVoid(const char* cls, const char* method, const char* sig,
                             std::span<const JavaArg> args) {
    LogCall(method, sig, args);
    const Method* m = FindMethod(cls, method, sig);
    if (m == nullptr) return;
    switch (m->action) {
        case Action::AppInfo:
            queue_.push_back({Answer::AppInfo, 0});
            break;
        case Action::FrontAd:
            if (frontAdAnswers_) queue_.push_back({Answer::IntValue, frontAdCode_});
            else NuriLog("desktop: the full-screen advert is left unanswered");
            break;
        case Action::Video:
            if (videoShowing_) {
                // The phone shows one video at a time; the first one's answer is still due.
                NuriLog("desktop: video %d asked while one is showing, ignored",
                        static_cast<int>(ArgNumber(args, 0)));
                break;
            }
            videoShowing_ = true;
            videoLeft_ = kVideoSeconds;
            break;
        case Action::Login:
            queue_.push_back({Answer::LoginSuccess, 0});
            break;
        case Action::ShowBoard: {
            const int board = static_cast<int>(ArgNumber(args, 0));
            NuriLog("desktop: leaderboard %d, best %" PRIu64, board, BestScore(board));
            boardShowing_ = true;
            shownBoard_ = board;
            break;
        }
        case Action::SendScore:
            SubmitScore(static_cast<int>(ArgNumber(args, 0)), ArgNumber(args, 1));
            break;
        case Action::ShowPage:
            // The two pages the game's own buttons open get a page of the stand-in; the store
            // and plain links stay a log line.
            shownPage_ = std::strcmp(method, "CallPrivacy") == 0 ? Page::Privacy : Page::MoreGames;
            NuriLog("desktop: %s shown as a page of the desktop", method);
            break;
        case Action::Page:
            NuriLog("desktop: %s %s (no browser on the desktop)", method, ArgText(args, 0));
            break;
        case Action::Toast:
            NuriLog("desktop: toast \"%s\"", ArgText(args, 0));
            break;
        case Action::CrossCursor:
        case Action::Network:
        case Action::Nothing:
            break;
    }
}

int DesktopBridge::CallInt(const char* cls, const char* method, const char* sig,
                           std::span<const JavaArg> args) {
    LogCall(method, sig, args);
    const Method* m = FindMethod(cls, method, sig);
    // No cross promotion on the desktop: a negative cursor means nothing to show.
    if (m != nullptr && m->action == Action::CrossCursor) return -1;
    return 0;
}

bool DesktopBridge::CallBool(const char* cls, const char* method, const char* sig,
                             std::span<const JavaArg> args) {
    LogCall(method, sig, args);
    const Method* m = FindMethod(cls, method, sig);
    return m != nullptr && m->action == Action::Network;
}

std::string DesktopBridge::CallString(const char*, const char* method, const char* sig,
                                      std::span<const JavaArg> args) {
    LogCall(method, sig, args);
    return {};
}

void DesktopBridge::Deliver(const Pending& pending) {
    switch (pending.answer) {
        case Answer::AppInfo: {
            std::string texts[6];
            for (int i = 0; i < 6; ++i) texts[i] = kAppInfo[i];
            NativeCallbacks::CallAppInfo(texts);
            break;
        }
        case Answer::IntValue:
            NativeCallbacks::OnSendIntValue(pending.code);
            break;
        case Answer::LoginSuccess:
            NativeCallbacks::GoogleLoginSuccess();
            break;
    }
}

void DesktopBridge::SubmitScore(int board, int64_t value) {
    if (board < 0 || value < 0) {
        NuriLog("desktop: leaderboard score %" PRId64 " for board %d ignored", value, board);
        return;
    }
    const auto score = static_cast<uint64_t>(value);
    auto it = best_.find(board);
    if (it != best_.end() && score <= it->second) return;
    best_[board] = score;
    SaveLeaderboard();
}

// The file holds one "board value" line per board, both decimal. A damaged line costs only
// its own score: dropping the whole board would let the next score rewrite the file without
// every other best the player had.
void DesktopBridge::LoadLeaderboard() {
    best_.clear();
    HbUtil::RemoveLeftoversIn(saveDir_, kLeaderboardFile);
    unsigned char* data = nullptr;
    size_t size = 0;
    HbUtil::LoadFileIn(saveDir_, kLeaderboardFile, &data, &size, kLeaderboardMaxBytes);
    if (data == nullptr) return;  // no scores sent yet
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::free(data);
    int lineNo = 0, damaged = 0, firstDamaged = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view line(text.data() + pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (line.empty()) continue;
        int board = -1;
        uint64_t value = 0;
        if (!ParseLine(line, board, value)) {
            if (damaged++ == 0) firstDamaged = lineNo;
            continue;
        }
        if (value > best_[board]) best_[board] = value;
    }
    if (damaged > 0) {
        NuriLog("desktop: %s/%s has %d damaged line%s (the first is line %d), skipped",
                saveDir_.c_str(), kLeaderboardFile, damaged, damaged == 1 ? "" : "s",
                firstDamaged);
    }
}

void DesktopBridge::SaveLeaderboard() const {
    std::ostringstream text;
    for (const auto& [board, value] : best_) text << board << ' ' << value << '\n';
    const std::string bytes = text.str();
    // Written aside, synced and moved over like the save file, so neither a crash mid-write nor
    // a power cut after it leaves half a board. A failure is logged there; the scores stay in
    // memory for the rest of the run.
    HbUtil::SaveFileIn(saveDir_, kLeaderboardFile,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
