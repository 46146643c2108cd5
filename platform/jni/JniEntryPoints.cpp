/*
 * Receives the calls Java makes into native code and hands them to NativeCallbacks. Each function
 * only converts between JNI and native types, using the static string helpers of JniBridge, so no
 * bridge object is needed here. The same functions are also listed in a table for hosts that
 * register them explicitly.
 */
#include "platform/jni/JniEntryPoints.h"

#include <string>

#include "platform/NativeCallbacks.h"
#include "platform/jni/JniBridge.h"

extern "C" {

// The VM finds this function by its exported name, built from package, class and method, so a
// rename on either side breaks the binding. The two trailing ints are accepted to match the Java
// signature but are not passed on.
JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeCallAppInfo(JNIEnv* env, jclass, jstring t1,
                                                                 jstring t2, jstring t3,
                                                                 jstring t4, jstring t5,
                                                                 jstring t6, jint, jint) {
    const jstring given[6] = {t1, t2, t3, t4, t5, t6};
    std::string texts[6];
    // Copies each string into native memory, so the callback holds no JNI references. A Java null
    // arrives as an empty text.
    for (int i = 0; i < 6; ++i) texts[i] = JniBridge::NativeString(env, given[i]);
    NativeCallbacks::CallAppInfo(texts);
}

JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeOnSendIntValue(JNIEnv*, jclass, jint code) {
    NativeCallbacks::OnSendIntValue(code);
}

JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeAppFinish(JNIEnv*, jclass) {
    NativeCallbacks::AppFinish();
}

JNIEXPORT jint JNICALL Java_com_hblib_assist_G_nativeGetIntValue(JNIEnv*, jclass, jint key) {
    return NativeCallbacks::GetIntValue(key);
}

JNIEXPORT jlong JNICALL Java_com_hblib_assist_G_nativeGetInt64Value(JNIEnv*, jclass, jint key) {
    return NativeCallbacks::GetInt64Value(key);
}

JNIEXPORT jstring JNICALL Java_com_hblib_assist_G_nativeGetStringValue(JNIEnv* env, jclass,
                                                                       jint key) {
    // Java code reads the answer without a null check, so an empty answer is an empty string.
    return JniBridge::NewJavaString(env, NativeCallbacks::GetStringValue(key).c_str());
}

JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeGoogleLoginSuccess(JNIEnv*, jclass) {
    NativeCallbacks::GoogleLoginSuccess();
}

}  // extern "C"

// The header's extern declaration gives this const array external linkage. Each signature must
// agree with the function beside it, as the casts to void* hide a mismatch from the compiler: jint
// is I, jlong is J.
const JNINativeMethod kNativeMethods[7] = {
    {const_cast<char*>("nativeCallAppInfo"),
     const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                       "Ljava/lang/String;Ljava/lang/String;II)V"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeCallAppInfo)},
    {const_cast<char*>("nativeOnSendIntValue"), const_cast<char*>("(I)V"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeOnSendIntValue)},
    {const_cast<char*>("nativeAppFinish"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeAppFinish)},
    {const_cast<char*>("nativeGetIntValue"), const_cast<char*>("(I)I"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeGetIntValue)},
    {const_cast<char*>("nativeGetInt64Value"), const_cast<char*>("(I)J"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeGetInt64Value)},
    {const_cast<char*>("nativeGetStringValue"), const_cast<char*>("(I)Ljava/lang/String;"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeGetStringValue)},
    {const_cast<char*>("nativeGoogleLoginSuccess"), const_cast<char*>("()V"),
     reinterpret_cast<void*>(Java_com_hblib_assist_G_nativeGoogleLoginSuccess)},
};
