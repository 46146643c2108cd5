// The JNI bridge against a real Java VM started in this process, with test classes named
// com.hblib.assist.G: one that records every call and calls the entry points back, one that
// lacks most methods (loaded through its own class loader, so both live in one VM).
#include <gtest/gtest.h>
#include <jni.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppManager.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "platform/HPlatformAddon.h"
#include "platform/NativeCallbacks.h"
#include "platform/jni/JniBridge.h"
#include "platform/jni/JniEntryPoints.h"

namespace {

// Set once by StartVm and shared by every test. It stays null if the VM cannot be created, which
// SetUp checks before using it.
JavaVM* vm = nullptr;

// Everything the VM prints comes through here; -Xcheck:jni warnings about the bridge's use of
// the JNI (an exception not checked, a reference misused) fail the test that caused them.
int jniWarnings = 0;

// Stands in for the VM's own vfprintf. Reading a va_list uses it up, so the text is formatted from
// a copy for the search, and the untouched original goes on to the real stream.
jint VmPrint(FILE* stream, const char* format, va_list args) {
    char line[1024];
    va_list copy;
    va_copy(copy, args);
    std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    if (std::strstr(line, "WARNING") != nullptr) ++jniWarnings;
    return std::vfprintf(stream, format, args);
}

// The thread that creates the VM is attached to it by that call, so GetEnv finds its JNIEnv. On a
// thread that is not attached this would return null.
JNIEnv* MainEnv() {
    void* env = nullptr;
    vm->GetEnv(&env, JNI_VERSION_1_6);
    return static_cast<JNIEnv*>(env);
}

// One VM for the whole process: a VM cannot be created again after it is destroyed.
void StartVm() {
    // Makes a repeated call harmless, for instance when the suite is set up again in a repeated
    // run.
    if (vm != nullptr) return;
    std::string classPath = std::string("-Djava.class.path=") + NURI_JAVA_RECORDER_DIR;
    // The options hold raw pointers into classPath, so the string has to live until
    // JNI_CreateJavaVM returns. -Xrs keeps the VM from taking over the process's signals.
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(VmPrint)},
    };
    // Zeroing also leaves ignoreUnrecognized false. A VM that does not know one of the options
    // then refuses to start instead of quietly running without the JNI checks.
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, &env, &args), JNI_OK);
    JNIEnv* e = static_cast<JNIEnv*>(env);
    // With no Java caller on the stack, FindClass asks the system class loader, so this is the
    // recorder from the class path. The natives are bound to this one class; a class of the same
    // name from another loader does not get them.
    jclass g = e->FindClass("com/hblib/assist/G");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(e->RegisterNatives(g, kNativeMethods, 7), 0);
    e->DeleteLocalRef(g);
}

// A class loader over one folder whose parent is the boot loader, so the system class path
// (the recorder) stays out of sight.
jobject FolderLoader(JNIEnv* env, const std::string& folder) {
    // Its own frame, so only the loader is left in the caller's.
    if (env->PushLocalFrame(16) != JNI_OK) {
        ADD_FAILURE() << "no room for a local frame";
        return nullptr;
    }
    // Passes a value through after looking for a pending exception. -Xcheck:jni warns when a call
    // is followed by another without that look, and such a warning would be counted against the
    // test that asked for the loader.
    auto checked = [env](auto value) {
        EXPECT_FALSE(env->ExceptionCheck());
        return value;
    };
    // URLClassLoader takes URLs, hence the way from File over URI to URL. File.toURI ends the
    // address with a slash only if the folder exists, and the loader reads an address without the
    // slash as a jar, so the folder must be there before this runs.
    jclass fileClass = checked(env->FindClass("java/io/File"));
    jobject file = checked(env->NewObject(
        fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
        env->NewStringUTF(folder.c_str())));
    jobject uri = checked(
        env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;")));
    jclass uriClass = checked(env->FindClass("java/net/URI"));
    jobject url = checked(
        env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;")));
    jclass urlClass = checked(env->FindClass("java/net/URL"));
    // The third argument is the initial value of each element, so the array of one already holds
    // the folder's URL.
    jobjectArray urls = checked(env->NewObjectArray(1, urlClass, url));
    jclass loaderClass = checked(env->FindClass("java/net/URLClassLoader"));
    jobject loader = checked(env->NewObject(
        loaderClass,
        env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V"), urls,
        nullptr));
    // Popping frees all references made above and returns a new one to the loader that is valid in
    // the caller's frame. The old value of loader is dead after this.
    return env->PopLocalFrame(loader);
}

// Gives each test a fresh bridge over the shared VM. A test acts through HPlatformAddon, or
// through CallJava for the way back, and then compares what Calls takes out of the recorder. Since
// Calls empties the record, each look covers only the steps since the last one, and an extra call
// fails a test just as a missing one does.
class JniBridgeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartVm(); }

    void SetUp() override {
        ASSERT_NE(vm, nullptr);
        env = MainEnv();
        // The thread that made the VM has one local frame that never pops, so each test gets
        // its own, as a native method called from Java does: what one test leaves there must
        // not count against the next.
        ASSERT_EQ(env->PushLocalFrame(kTestFrameRefs), JNI_OK);
        // TearDown runs even when an assertion in SetUp fails, so it needs to know whether there
        // is a frame of this test to pop.
        framePushed = true;
        bridge = std::make_unique<JniBridge>(vm);
        // Only the raw pointer is handed over; the fixture keeps ownership, so TearDown has to
        // uninstall the bridge before the member is destroyed.
        PlatformBridge::Install(bridge.get());
        recorder = env->FindClass("com/hblib/assist/G");
        // The recorder's state is static in Java and lives as long as the VM. The method chosen to
        // throw and any calls left by an earlier test are therefore reset here.
        CallJava("setThrowIn", "(Ljava/lang/String;)V", env->NewStringUTF(""));
        Calls();
        NuriLogSetQuiet(true);
        // Taken last, so that warnings printed during the setup are not charged to the test.
        warningsBefore = jniWarnings;
    }

    void TearDown() override {
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
        // The tests share one thread, so an exception left pending here would spill into the next
        // test.
        env->ExceptionClear();
        EXPECT_EQ(jniWarnings, warningsBefore) << "the VM warned about a JNI misuse";
        PlatformBridge::Install(nullptr);
        // The sink and the hook are lambdas that capture locals of the test body by reference.
        // Those are gone by now, so neither may be called again.
        NativeCallbacks::SetIntValueSink(nullptr);
        NativeCallbacks::SetFinishHook(nullptr);
        env->DeleteLocalRef(recorder);
        NuriLogSetQuiet(false);
        // Frees whatever local references the test left, such as the strings made for CallJava's
        // arguments. The recorder reference belongs to this frame too, so it is deleted before the
        // pop.
        if (framePushed) env->PopLocalFrame(nullptr);
    }

    // The arguments travel as C varargs without any conversion to the signature, so the caller
    // must pass the exact JNI types: a jint for I, a jobject or null for an object.
    template <typename... Args>
    void CallJava(const char* name, const char* sig, Args... args) {
        env->CallStaticVoidMethod(recorder, env->GetStaticMethodID(recorder, name, sig), args...);
        CheckJava();
    }

    // Hardly any JNI call is allowed while an exception is pending, so it is printed and cleared
    // before the failure is recorded. The test then goes on.
    void CheckJava() {
        if (env->ExceptionCheck()) {
            env->ExceptionDescribe();
            env->ExceptionClear();
            ADD_FAILURE() << "Java threw";
        }
    }

    // What the recorder got since the last look, e.g. "Vibrate(10);".
    std::string Calls(jclass from = nullptr) {
        // Each class keeps its own static record, so calls that went to a class from another
        // loader must be asked for with that class.
        jclass c = from != nullptr ? from : recorder;
        auto s = static_cast<jstring>(env->CallStaticObjectMethod(
            c, env->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;")));
        CheckJava();
        std::string out = JniBridge::NativeString(env, s);
        // Tests call this in loops, one of them over 23 cases, so keeping the strings would
        // outgrow the frame's 16 references.
        env->DeleteLocalRef(s);
        return out;
    }

    // PushLocalFrame promises room for this many references. Tests that loop over many cases have
    // to delete theirs as they go.
    static constexpr jint kTestFrameRefs = 16;

    JNIEnv* env = nullptr;
    bool framePushed = false;
    jclass recorder = nullptr;
    std::unique_ptr<JniBridge> bridge;
    int warningsBefore = 0;
};

// The game's calls: each must reach the Java method of its name and signature with its values.
TEST_F(JniBridgeTest, EveryMemberReachesItsJavaMethod) {
    // 42 differs from the default answer 0, so getting it back from GetCrossCursor proves that the
    // result came from Java.
    CallJava("setCrossAnswer", "(I)V", 42);
    struct Case {
        std::function<void()> call;
        const char* recorded;
    };
    // Java spells ShowBannerAd and HideBannerAd with a small d, and method lookup is
    // case-sensitive. The URL is recorded as hexadecimal code points. The last case gives a value
    // to a signature that takes none, and nothing may arrive.
    const Case cases[] = {
        {[] { HPlatformAddon::CallAppInfo(); }, "CallAppInfo();"},
        {[] { HPlatformAddon::Vibrate(10); }, "Vibrate(10);"},
        {[] { HPlatformAddon::CallMorePage(); }, "CallMorePage();"},
        {[] { HPlatformAddon::CallMarketBrowser(); }, "CallMarketBrowser();"},
        {[] { HPlatformAddon::CallPrivacy(); }, "CallPrivacy();"},
        {[] { HPlatformAddon::CallCrossPop(); }, "CallCrossPop();"},
        {[] { EXPECT_EQ(HPlatformAddon::GetCrossCursor(-3), 42); }, "GetCrossCursor(-3);"},
        {[] { HPlatformAddon::CallNotice(); }, "CallNotice();"},
        {[] { HPlatformAddon::LoadADFront(100000000); }, "LoadADFront(100000000);"},
        {[] { HPlatformAddon::ShowADFront(); }, "ShowADFront();"},
        {[] { HPlatformAddon::LoadVideoAD(1); }, "LoadVideoAD(1);"},
        {[] { HPlatformAddon::ShowVideoAD(4); }, "ShowVideoAD(4);"},
        {[] { HPlatformAddon::GoogleLogin(); }, "GoogleLogin();"},
        {[] { HPlatformAddon::CallLeaderBoard(0); }, "CallLeaderBoard(0);"},
        {[] { HPlatformAddon::SendLeaderBoard(3, 5000000000ULL); }, "SendLeaderBoard(3,5000000000);"},
        {[] { HPlatformAddon::ShowBannerAD(); }, "ShowBannerAd();"},
        {[] { HPlatformAddon::HideBannerAD(); }, "HideBannerAd();"},
        {[] { HPlatformAddon::AskNotificationPermission(); }, "AskNotificationPermission();"},
        {[] { EXPECT_TRUE(HPlatformAddon::isNetwork()); }, "isNetwork();"},
        {[] { HPlatformAddon::SendFBEvent(1, -2, 3); }, "SendFBEvent(1,-2,3);"},
        {[] { HPlatformAddon::CallUrlBrowser("https://a.b/c"); },
         "CallUrlBrowser([68 74 74 70 73 3a 2f 2f 61 2e 62 2f 63]);"},
        {[] {
             EXPECT_EQ(HPlatformAddon::CallStringReturnJavaFunc(HPlatformAddon::kJavaClass,
                                                                "GetText", "(I)Ljava/lang/String;", 5),
                       "키5");
         },
         "GetText(5);"},
        {[] { HPlatformAddon::CallVoidReturnJavaFuncL(HPlatformAddon::kJavaClass, "LoadADFront", "()V", 1); },
         ""},
    };
    for (const Case& c : cases) {
        c.call();
        EXPECT_EQ(Calls(), c.recorded);
    }
}

// The score is an unsigned 64-bit number here but a signed long in Java, where 2^63 would arrive
// negative. Values are cut at 9,220,000,000,000,000,000, a little below Java's largest long: the
// second case passes unchanged, and the third, one higher, is already cut back to it.
TEST_F(JniBridgeTest, LeaderboardValuesAreClampedToFitAJavaLong) {
    struct Case {
        uint64_t value;
        const char* sent;
    };
    const Case cases[] = {
        {0, "SendLeaderBoard(0,0);"},
        {9'220'000'000'000'000'000ULL, "SendLeaderBoard(0,9220000000000000000);"},
        {9'220'000'000'000'000'001ULL, "SendLeaderBoard(0,9220000000000000000);"},
        {9'223'372'036'854'775'808ULL, "SendLeaderBoard(0,9220000000000000000);"},
        {UINT64_MAX, "SendLeaderBoard(0,9220000000000000000);"},
    };
    for (const Case& c : cases) {
        HPlatformAddon::SendLeaderBoard(0, c.value);
        EXPECT_EQ(Calls(), c.sent) << c.value;
    }
}

TEST_F(JniBridgeTest, TextCrossesAsUnicodeBothWays) {
    struct Case {
        const char* text;
        const char* arrived;
    };
    // Arrivals are listed as hexadecimal code points. JNI's own NewStringUTF expects modified
    // UTF-8, in which a character outside the BMP is not the usual four bytes, so the second case
    // needs a real conversion. Each byte that fits no valid sequence becomes one fffd and decoding
    // resumes at the next byte: ED A0 80 gives three, and FF followed by z gives fffd 7a. Null
    // stays null and is distinct from empty text.
    const Case cases[] = {
        {"냥", "ShowToast([b0e5]);"},
        {"a\xF0\x9F\x83\x8F", "ShowToast([61 1f0cf]);"},  // outside the BMP: a surrogate pair in Java
        {"", "ShowToast([]);"},
        {nullptr, "ShowToast(null);"},
        {"\xFFz", "ShowToast([fffd 7a]);"},          // not UTF-8 at all
        {"\xC0\xAF", "ShowToast([fffd fffd]);"},      // overlong '/'
        {"\xED\xA0\x80", "ShowToast([fffd fffd fffd]);"},  // an encoded surrogate
        {"\xE4\xB8", "ShowToast([fffd fffd]);"},      // cut short
    };
    for (const Case& c : cases) {
        HPlatformAddon::ShowToast(c.text);
        EXPECT_EQ(Calls(), c.arrived);
    }
    // The way back must give standard UTF-8 again, with the surrogate pair joined into one
    // four-byte sequence.
    EXPECT_EQ(HPlatformAddon::CallStringReturnJavaFunc(HPlatformAddon::kJavaClass, "getExternalPath",
                                                       "()Ljava/lang/String;"),
              "/저장소/\xF0\x9F\x83\x8F");
    EXPECT_EQ(HPlatformAddon::CallStringReturnJavaFunc(HPlatformAddon::kJavaClass, "getSharedPath",
                                                       "()Ljava/lang/String;"),
              "");
}

// Calls this bridge cannot or must not make answer the defaults and leave the VM usable.
TEST_F(JniBridgeTest, CallsThatCannotBeMadeAnswerTheDefaults) {
    const char* G = HPlatformAddon::kJavaClass;
    EXPECT_EQ(HPlatformAddon::CallIntReturnJavaFunc(G, "NoSuchMethod", "()I"), 0);
    // A JNI lookup includes the return type, so a void method is not found under "(I)I". The
    // lookup raises a Java exception, which the bridge has to clear.
    EXPECT_EQ(HPlatformAddon::CallIntReturnJavaFuncI(G, "Vibrate", "(I)I", 1), 0);  // returns void
    // Here name and signature do exist, so a lookup alone would succeed. The answer 0, although
    // isNetwork answers true elsewhere, shows that the return type is compared with the kind of
    // call.
    EXPECT_EQ(HPlatformAddon::CallIntReturnJavaFunc(G, "isNetwork", "()Z"), 0);    // not an int
    EXPECT_FALSE(HPlatformAddon::CallBoolReturnJavaFunc(G, "NoSuchMethod", "()Z"));
    EXPECT_EQ(HPlatformAddon::CallStringReturnJavaFunc(G, "NoSuchMethod", "()Ljava/lang/String;"), "");
    HPlatformAddon::CallVoidReturnJavaFunc(G, "Vibrate", "(F)V", 1);      // a float is not passed
    // Reading an argument that was never passed is undefined in C++, so the count has to be
    // compared with the signature before the call.
    HPlatformAddon::CallVoidReturnJavaFunc(G, "Vibrate", "(I)V");         // a value short
    HPlatformAddon::CallVoidReturnJavaFunc(G, "Vibrate", "(I");           // broken signature
    HPlatformAddon::CallVoidReturnJavaFunc("com/hblib/assist/Nothing", "Vibrate", "(I)V", 1);
    HPlatformAddon::CallVoidReturnJavaFunc(nullptr, nullptr, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(Calls(), "");
    // An ordinary call still gets through after all the refused ones.
    HPlatformAddon::Vibrate(10);
    EXPECT_EQ(Calls(), "Vibrate(10);");
}

TEST_F(JniBridgeTest, AJavaExceptionIsClearedLoggedOnceAndAnswersTheDefault) {
    struct Case {
        const char* method;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"GetCrossCursor", [] { EXPECT_EQ(HPlatformAddon::GetCrossCursor(1), 0); }},
        {"ShowVideoAD", [] { HPlatformAddon::ShowVideoAD(3); }},
        {"isNetwork", [] { EXPECT_FALSE(HPlatformAddon::isNetwork()); }},
        {"getExternalPath",
         [] {
             EXPECT_EQ(HPlatformAddon::CallStringReturnJavaFunc(
                           HPlatformAddon::kJavaClass, "getExternalPath", "()Ljava/lang/String;"),
                       "");
         }},
    };
    for (const Case& c : cases) {
        // Each round names another method that is to throw when it is called.
        CallJava("setThrowIn", "(Ljava/lang/String;)V", env->NewStringUTF(c.method));
        // The count rises even though SetUp made the log quiet; the log tests here rely on that.
        const int before = NuriLogLineCount();
        c.call();
        EXPECT_EQ(NuriLogLineCount() - before, 1) << c.method;
        EXPECT_FALSE(env->ExceptionCheck()) << c.method;
        HPlatformAddon::Vibrate(2);
        // The throwing call itself leaves no record, so only the Vibrate that follows it shows.
        EXPECT_EQ(Calls(), "Vibrate(2);") << c.method;
    }
}

TEST_F(JniBridgeTest, AJavaPartLackingMethodsChangesNothing) {
    jobject loader = FolderLoader(env, NURI_JAVA_PARTIAL_DIR);
    // From here the bridge looks the class up through this loader. The partial class has
    // CallAppInfo and Vibrate; the other calls must answer their defaults without leaving an
    // exception.
    bridge->UseClassLoader(loader);
    HPlatformAddon::CallAppInfo();
    HPlatformAddon::Vibrate(10);
    HPlatformAddon::ShowVideoAD(4);
    EXPECT_EQ(HPlatformAddon::GetCrossCursor(5), 0);
    HPlatformAddon::SendLeaderBoard(0, 77);
    HPlatformAddon::ShowBannerAD();
    HPlatformAddon::ShowADFront();
    EXPECT_FALSE(HPlatformAddon::isNetwork());
    EXPECT_FALSE(env->ExceptionCheck());

    jclass loadClass = env->GetObjectClass(loader);
    // A loader returns the class it has already loaded, so this is the very class the bridge
    // called, with its static record. FindClass would find the recorder instead. Note that
    // loadClass takes dots in the name where FindClass takes slashes.
    auto partial = static_cast<jclass>(env->CallObjectMethod(
        loader, env->GetMethodID(loadClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"),
        env->NewStringUTF("com.hblib.assist.G")));
    CheckJava();
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(Calls(partial), "CallAppInfo();Vibrate(10);");
    EXPECT_EQ(Calls(), "") << "the calls went to the wrong class";

    // No class at all behind the loader.
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "no_java_part";
    std::filesystem::create_directories(empty);
    bridge->UseClassLoader(FolderLoader(env, empty.string()));
    HPlatformAddon::Vibrate(10);
    EXPECT_EQ(HPlatformAddon::GetCrossCursor(5), 0);
    EXPECT_FALSE(env->ExceptionCheck());

    // Null goes back to the lookup without a loader, so the recorder gets the calls again.
    bridge->UseClassLoader(nullptr);
    HPlatformAddon::Vibrate(1);
    EXPECT_EQ(Calls(), "Vibrate(1);");
}

// The game's own thread is attached once and never returns to Java, so its local frame never
// pops: a call that left one reference there would end the application after a few hundred.
TEST_F(JniBridgeTest, NoCallLeavesALocalReferenceOnAThreadThatNeverReturnsToJava) {
    // Makes isNetwork throw in the loop below, so the path that handles an exception is tried for
    // leaks as well.
    jstring throwing = env->NewStringUTF("isNetwork");
    CallJava("setThrowIn", "(Ljava/lang/String;)V", throwing);
    env->DeleteLocalRef(throwing);
    const char* G = HPlatformAddon::kJavaClass;
    // One call for each way through the bridge: plain and returning calls, text in and out, an
    // exception, a missing method and a missing class. Each makes different local references, and
    // a leak in any one of them is enough to fail.
    const std::function<void()> calls[] = {
        [] { HPlatformAddon::Vibrate(1); },
        [] { HPlatformAddon::GetCrossCursor(2); },
        [] { HPlatformAddon::ShowToast("냥"); },
        [G] { HPlatformAddon::CallStringReturnJavaFunc(G, "getExternalPath", "()Ljava/lang/String;"); },
        [] { HPlatformAddon::isNetwork(); },  // throws
        [G] { HPlatformAddon::CallIntReturnJavaFunc(G, "NoSuchMethod", "()I"); },
        [G] { HPlatformAddon::CallVoidReturnJavaFunc(G, "ShowVideoAD", "(I)V", 4); },
        [] { HPlatformAddon::CallVoidReturnJavaFunc("com/hblib/assist/Nothing", "Vibrate", "(I)V", 1); },
    };
    // A new thread starts with no references, and nothing pops its frame during the 8000 calls.
    // One leaked reference per round would add up to 1000, far past the room the VM checks for,
    // and VmPrint would count its warning. The join also makes the worker's changes to jniWarnings
    // visible to the checks that follow.
    auto aThousandTimesOnANewThread = [&calls] {
        std::thread worker([&calls] {
            for (int i = 0; i < 1000; ++i) {
                for (const auto& call : calls) call();
            }
        });
        worker.join();
    };

    aThousandTimesOnANewThread();
    EXPECT_EQ(jniWarnings, warningsBefore) << "found through the system class path";
    // Through a class loader whose class lacks most of the methods.
    bridge->UseClassLoader(FolderLoader(env, NURI_JAVA_PARTIAL_DIR));
    aThousandTimesOnANewThread();
    EXPECT_EQ(jniWarnings, warningsBefore) << "found through a class loader";
    bridge->UseClassLoader(nullptr);
    Calls();
}

TEST_F(JniBridgeTest, AThreadUnknownToTheVmIsAttached) {
    int attached = -1;
    std::thread worker([&] {
        HPlatformAddon::Vibrate(7);
        void* e = nullptr;
        // GetEnv answers JNI_EDETACHED on a thread the VM does not know, so JNI_OK here means that
        // Vibrate attached this thread and left it attached.
        attached = vm->GetEnv(&e, JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_EQ(attached, JNI_OK);
    EXPECT_EQ(Calls(), "Vibrate(7);");
}

TEST_F(JniBridgeTest, WithoutAVmEveryCallAnswersTheDefault) {
    JniBridge none(nullptr);
    PlatformBridge::Install(&none);
    HPlatformAddon::Vibrate(10);
    EXPECT_EQ(HPlatformAddon::GetCrossCursor(5), 0);
    EXPECT_FALSE(HPlatformAddon::isNetwork());
    // none is a local of this test, so the installed pointer must be changed before it goes out of
    // scope. Calls uses the JNI directly, not the bridge, and so can show that nothing reached
    // Java.
    PlatformBridge::Install(bridge.get());
    EXPECT_EQ(Calls(), "");
}

// Java asking the native side.
TEST_F(JniBridgeTest, ValueQueriesFromJavaReadTheApplication) {
    // A known start makes the time Java reads back exact. The clock is shared by the whole
    // process, so the test returns it to system time at the end.
    Clock::Start(1'700'000'000);
    AppManager* app = AppManager::GetInstance();
    app->daily_count = 4;
    // A round trip: askInt runs in Java, which calls the native entry point registered in StartVm,
    // and that reads the AppManager.
    auto askInt = [&](int key) {
        jint v = env->CallStaticIntMethod(recorder, env->GetStaticMethodID(recorder, "askInt", "(I)I"), key);
        CheckJava();
        return v;
    };
    auto askLong = [&](int key) {
        jlong v = env->CallStaticLongMethod(recorder, env->GetStaticMethodID(recorder, "askLong", "(I)J"), key);
        CheckJava();
        return v;
    };
    EXPECT_EQ(askInt(1001), 4);
    EXPECT_EQ(askInt(1000), app->get_sec_start_event_alarm());
    EXPECT_GT(askInt(1000), 0);
    // The alarm is at most two days ahead, 172800 seconds.
    EXPECT_LE(askInt(1000), 2 * 86400);
    EXPECT_EQ(askInt(0), 0);
    EXPECT_EQ(askLong(1001), 1'700'000'000);
    // Keys are separate for each type: 1000 has an int value but no long one, and an unknown key
    // answers 0.
    EXPECT_EQ(askLong(1000), 0);
    for (int key : {0, 1000, 1001}) {
        auto s = static_cast<jstring>(env->CallStaticObjectMethod(
            recorder, env->GetStaticMethodID(recorder, "askString", "(I)Ljava/lang/String;"), key));
        CheckJava();
        EXPECT_EQ(JniBridge::NativeString(env, s), "0:[]") << "key " << key;
        env->DeleteLocalRef(s);
    }
    Clock::UseSystem();
}

TEST_F(JniBridgeTest, AppInfoFromJavaIsStoredInOrder) {
    AppManager* app = AppManager::GetInstance();
    // The third text is sent as null, which must clear the slot and not leave the old text
    // standing.
    app->app_info_text[2] = "stale";
    CallJava("sendAppInfo",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
             "Ljava/lang/String;Ljava/lang/String;)V",
             env->NewStringUTF("누리패"), env->NewStringUTF("b"), nullptr, env->NewStringUTF("v2.3"),
             env->NewStringUTF(""), env->NewStringUTF("f"));
    // The other texts differ from each other, so a swapped pair would show.
    const std::string expected[6] = {"누리패", "b", "", "v2.3", "", "f"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(app->app_info_text[i], expected[i]) << i;
}

TEST_F(JniBridgeTest, ResultCodesFromJavaReachTheMainLayerOrAreDropped) {
    std::vector<int> got;
    bool layerPresent = true;
    // The returned bool says whether a layer took the code. On false the code is dropped with one
    // log line.
    NativeCallbacks::SetIntValueSink([&](int code) {
        if (!layerPresent) return false;
        got.push_back(code);
        return true;
    });
    for (int code : {0, 1, 10, 100}) CallJava("sendIntValue", "(I)V", code);
    EXPECT_EQ(got, (std::vector<int>{0, 1, 10, 100}));

    layerPresent = false;
    int before = NuriLogLineCount();
    CallJava("sendIntValue", "(I)V", 0);
    EXPECT_EQ(NuriLogLineCount() - before, 1);

    // Having no sink at all must end the same way as a sink that refuses.
    NativeCallbacks::SetIntValueSink(nullptr);
    before = NuriLogLineCount();
    CallJava("sendIntValue", "(I)V", 0);
    EXPECT_EQ(NuriLogLineCount() - before, 1);
    // Still the four codes of the first loop: the dropped ones were not delivered late.
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(JniBridgeTest, FinishAndSignInFromJava) {
    int finished = 0;
    NativeCallbacks::SetFinishHook([&] { ++finished; });
    // The hook runs inside this call, so the counter can be read as soon as it returns.
    CallJava("finish", "()V");
    EXPECT_EQ(finished, 1);
    NativeCallbacks::SetFinishHook(nullptr);
    const int before = NuriLogLineCount();
    // With no hook set, finish must still return normally and only log one line.
    CallJava("finish", "()V");
    EXPECT_EQ(NuriLogLineCount() - before, 1);
    CallJava("loginSucceeded", "()V");
    EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
