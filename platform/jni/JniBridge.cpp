/*
 * Calls static Java methods from native code on whichever thread asks. Call gets that thread's
 * environment, attaching the thread if need be, checks the values against the JNI signature, finds
 * the class and method, converts the arguments, and turns a Java exception into a log line and a
 * plain result. The typed calls wrap it and pick one field of its Result. Text crosses as UTF-16
 * in both directions. The class loader is state shared by later lookups, so UseClassLoader has to
 * run before calls to classes that plain FindClass cannot see.
 */
#include "platform/jni/JniBridge.h"

#include <string_view>
#include <vector>

#include "base/Log.h"

namespace {

// Detaches at thread exit a thread this bridge attached; threads the VM made stay attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) vm->DetachCurrentThread();
    }
};

// One per thread. `vm` stays null unless Env attached the thread, so the destructor leaves the
// VM's own threads alone.
thread_local AttachedThread attachedThread;

// The most arguments any Java method of the bridge takes.
constexpr int kMaxArgs = 8;

// Clears a pending exception and logs it once; true when there was one.
bool ClearException(JNIEnv* env, const char* what, const char* method) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before anything else: FindClass, GetMethodID and the toString call below must not
    // run with an exception pending. `thrown` keeps the object alive for the message.
    env->ExceptionClear();
    std::string text = "unknown exception";
    if (thrown != nullptr) {
        jclass throwable = env->FindClass("java/lang/Throwable");
        jmethodID toString =
            throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        if (toString != nullptr) {
            auto s = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // toString is Java code and may throw as well; that second exception is dropped and
            // the text stays "unknown exception".
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else {
                text = JniBridge::NativeString(env, s);
            }
            if (s != nullptr) env->DeleteLocalRef(s);
        }
        if (env->ExceptionCheck()) env->ExceptionClear();
        if (throwable != nullptr) env->DeleteLocalRef(throwable);
        env->DeleteLocalRef(thrown);
    }
    NuriLog("platform: %s %s: %s", what, method, text.c_str());
    return true;
}

// Reads the parameter list of a JNI signature: 'I', 'J', 'Z' or 'S' (a String) per parameter,
// and the return code after it. False for anything this bridge does not pass.
bool ParseSignature(std::string_view sig, std::string& params, std::string_view& returns) {
    // Appends to `params`, so the caller passes it empty; `returns` is a view into `sig` and lives
    // no longer than it. For "(ILjava/lang/String;)V" the index goes 1, 2, 20, giving params "IS"
    // and returns "V".
    constexpr std::string_view kString = "Ljava/lang/String;";
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        const char c = sig[i];
        if (c == 'I' || c == 'J' || c == 'Z') {
            params += c;
            ++i;
        } else if (sig.substr(i, kString.size()) == kString) {
            params += 'S';
            i += kString.size();
        } else {
            return false;
        }
    }
    if (i >= sig.size()) return false;
    returns = sig.substr(i + 1);
    // Call copies the values into an array of kMaxArgs, so a longer list is refused here.
    return params.size() <= static_cast<size_t>(kMaxArgs);
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// One code point from UTF-8 at s[i], advancing i; U+FFFD for a malformed sequence (overlong
// forms, surrogates and values past U+10FFFF included), skipping one byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    // The caller guarantees i < s.size(). The lead byte gives the length and the smallest value
    // that length may carry. E2 82 AC, for example, starts as 2, becomes 0x82, then 0x20AC, which
    // is above the minimum of 0x800.
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = 0;
    uint32_t cp = 0;
    uint32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + len > s.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80. Only the lead byte is
    // skipped, so the 80 is read next and gives a second U+FFFD.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += len;
    return cp;
}

}  // namespace

JniBridge::JniBridge(JavaVM* vm) : vm_(vm) {}

// Passing null only drops the global reference, which would otherwise keep the loader alive in the
// VM.
JniBridge::~JniBridge() { UseClassLoader(nullptr); }

// Environments belong to one thread, so this is asked anew for each call and the result is not
// kept. Null when there is no VM or it refuses; callers then give up quietly, as the reason is
// logged here.
JNIEnv* JniBridge::Env() {
    if (vm_ == nullptr) return nullptr;
    void* env = nullptr;
    const jint got = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED) {
        NuriLog("platform: the Java VM gives no environment (%d)", static_cast<int>(got));
        return nullptr;
    }
    JavaVMAttachArgs attach{JNI_VERSION_1_6, const_cast<char*>("nuripae-native"), nullptr};
    if (vm_->AttachCurrentThread(&env, &attach) != JNI_OK) {
        NuriLog("platform: cannot attach this thread to the Java VM");
        return nullptr;
    }
    // Reached only after an attach made here. Later calls on this thread get JNI_OK above and
    // return early.
    attachedThread.vm = vm_;
    return static_cast<JNIEnv*>(env);
}

// The old loader goes first, so null, or a failure further down, leaves the bridge on plain
// FindClass.
void JniBridge::UseClassLoader(jobject loader) {
    JNIEnv* env = Env();
    if (env == nullptr) return;
    if (loader_ != nullptr) {
        env->DeleteGlobalRef(loader_);
        loader_ = nullptr;
        loadClass_ = nullptr;
    }
    if (loader == nullptr) return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (loaderClass == nullptr) {
        ClearException(env, "no class", "java/lang/ClassLoader");
        return;
    }
    loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (loadClass_ == nullptr) {
        ClearException(env, "no method", "ClassLoader.loadClass");
        return;
    }
    // Set last, once loadClass_ is known: a non-null loader_ tells FindJavaClass that both can be
    // used. The reference is global because a local one would not outlast the native call or serve
    // other threads.
    loader_ = env->NewGlobalRef(loader);
}

jclass JniBridge::FindJavaClass(JNIEnv* env, const char* cls) {
    // On a thread attached from native code FindClass searches the system loader, which does not
    // know the app's classes; hence the detour through loader_. loadClass wants dots where JNI has
    // slashes: "java/lang/String" becomes "java.lang.String".
    if (loader_ == nullptr) return env->FindClass(cls);
    std::string dotted(cls);
    for (char& c : dotted) {
        if (c == '/') c = '.';
    }
    jstring name = NewJavaString(env, dotted.c_str());
    auto found = static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, name));
    // Checked here even on success: the next JNI call must not follow a Java call blindly.
    // A ClassNotFoundException stays pending for the caller to clear and report.
    const bool thrown = env->ExceptionCheck();
    if (thrown && found != nullptr) {
        env->DeleteLocalRef(found);
        found = nullptr;
    }
    if (name != nullptr) env->DeleteLocalRef(name);
    return found;
}

JniBridge::Result JniBridge::Call(Returns returns, const char* cls, const char* method,
                                  const char* sig, std::span<const JavaArg> args) {
    Result result;
    if (cls == nullptr || method == nullptr || sig == nullptr) return result;
    JNIEnv* env = Env();
    if (env == nullptr) return result;

    std::string params;
    std::string_view ret;
    // Indexed by the value of `returns`, so the order here must match the order of the enum.
    constexpr std::string_view kReturnCodes[] = {"V", "I", "Z", "Ljava/lang/String;"};
    // JNI does not check the values against the signature, and a mismatch would make it read the
    // wrong member of a jvalue. A failed check returns the untouched Result, as do the other early
    // exits.
    if (!ParseSignature(sig, params, ret) || ret != kReturnCodes[static_cast<int>(returns)] ||
        params.size() != args.size()) {
        NuriLog("platform: %s%s cannot be called with %zu values here", method, sig, args.size());
        return result;
    }

    jclass clazz = FindJavaClass(env, cls);
    if (clazz == nullptr) {
        ClearException(env, "no Java class for", method);
        return result;
    }
    jmethodID id = env->GetStaticMethodID(clazz, method, sig);
    if (id == nullptr) {
        ClearException(env, "no Java method", method);
        env->DeleteLocalRef(clazz);
        return result;
    }

    jvalue values[kMaxArgs] = {};
    // Local references made for the arguments, released after the call. A thread attached from
    // native code has no return to Java that would free them, so they would pile up until it
    // detaches.
    std::vector<jobject> strings;
    for (size_t i = 0; i < params.size(); ++i) {
        switch (params[i]) {
            case 'I': values[i].i = static_cast<jint>(args[i].number); break;
            case 'J': values[i].j = static_cast<jlong>(args[i].number); break;
            case 'Z': values[i].z = args[i].number != 0 ? JNI_TRUE : JNI_FALSE; break;
            default:
                values[i].l = NewJavaString(env, args[i].text);
                // A null text is passed to Java as null and leaves nothing to release.
                if (values[i].l != nullptr) strings.push_back(values[i].l);
                break;
        }
    }

    switch (returns) {
        case Returns::Void:
            env->CallStaticVoidMethodA(clazz, id, values);
            ClearException(env, "Java exception in", method);
            break;
        case Returns::Int:
            result.i = env->CallStaticIntMethodA(clazz, id, values);
            // After an exception the returned value means nothing, so it is replaced by 0; the
            // Bool case does the same with false.
            if (ClearException(env, "Java exception in", method)) result.i = 0;
            break;
        case Returns::Bool:
            result.z = env->CallStaticBooleanMethodA(clazz, id, values);
            if (ClearException(env, "Java exception in", method)) result.z = JNI_FALSE;
            break;
        case Returns::String: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(clazz, id, values));
            // The exception must be cleared before NativeString makes further JNI calls; when
            // there was one, the text keeps its initial value.
            if (!ClearException(env, "Java exception in", method)) {
                result.text = NativeString(env, text);
            }
            if (text != nullptr) env->DeleteLocalRef(text);
            break;
        }
    }
    for (jobject s : strings) env->DeleteLocalRef(s);
    env->DeleteLocalRef(clazz);
    return result;
}

void JniBridge::CallVoid(const char* cls, const char* method, const char* sig,
                         std::span<const JavaArg> args) {
    Call(Returns::Void, cls, method, sig, args);
}

int JniBridge::CallInt(const char* cls, const char* method, const char* sig,
                       std::span<const JavaArg> args) {
    return Call(Returns::Int, cls, method, sig, args).i;
}

bool JniBridge::CallBool(const char* cls, const char* method, const char* sig,
                         std::span<const JavaArg> args) {
    return Call(Returns::Bool, cls, method, sig, args).z == JNI_TRUE;
}

std::string JniBridge::CallString(const char* cls, const char* method, const char* sig,
                                  std::span<const JavaArg> args) {
    return std::move(Call(Returns::String, cls, method, sig, args).text);
}

// NewStringUTF expects the VM's modified UTF-8 and misreads (or, with checks on, aborts on)
// anything else, so the text goes over as UTF-16.
jstring JniBridge::NewJavaString(JNIEnv* env, const char* text) {
    if (text == nullptr) return nullptr;
    const std::string_view s(text);
    std::vector<jchar> units;
    // Enough for any input: a sequence of up to three bytes gives one unit, one of four bytes
    // gives two, and a malformed byte gives one.
    units.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const uint32_t cp = NextCodePoint(s, i);
        if (cp >= 0x10000) {
            // Splits the code point into a surrogate pair. U+1F600 less 0x10000 is 0xF600; its
            // upper bits, 0x3D, give D83D and its low ten, 0x200, give DE00.
            units.push_back(static_cast<jchar>(0xD800 + ((cp - 0x10000) >> 10)));
            units.push_back(static_cast<jchar>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<jchar>(cp));
        }
    }
    // The data pointer of an empty vector may be null, so an empty text passes this address with
    // length 0 instead.
    const jchar none = 0;
    jstring made = env->NewString(units.empty() ? &none : units.data(),
                                  static_cast<jsize>(units.size()));
    if (made == nullptr) ClearException(env, "cannot make a Java string for", "a call");
    return made;
}

// The reverse of NewJavaString, with null and empty strings both giving "". The text is read as
// UTF-16 because GetStringUTFChars would give modified UTF-8, which encodes characters past U+FFFF
// differently.
std::string JniBridge::NativeString(JNIEnv* env, jstring text) {
    std::string out;
    if (text == nullptr) return out;
    const jsize len = env->GetStringLength(text);
    if (len <= 0) return out;
    std::vector<jchar> units(static_cast<size_t>(len));
    env->GetStringRegion(text, 0, len, units.data());
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        // A high surrogate counts only with a low one right after it; the bounds test comes first
        // so that the last unit does not read past the end. D83D DE00 gives 0x10000 + 0xF400 +
        // 0x200, which is U+1F600, and the extra ++i skips the second half.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        AppendUtf8(out, cp);
    }
    return out;
}
