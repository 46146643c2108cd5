#pragma once
#include <jni.h>

// The native methods of the Java class com.hblib.assist.G. The exported names let the VM bind
// them by itself once the library is loaded; a host that links them into an executable binds
// them with RegisterNatives (kNativeMethods lists them for that).
extern "C" {
JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeCallAppInfo(JNIEnv* env, jclass cls,
                                                                 jstring t1, jstring t2,
                                                                 jstring t3, jstring t4,
                                                                 jstring t5, jstring t6, jint i1,
                                                                 jint i2);
JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeOnSendIntValue(JNIEnv* env, jclass cls,
                                                                    jint code);
JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeAppFinish(JNIEnv* env, jclass cls);
JNIEXPORT jint JNICALL Java_com_hblib_assist_G_nativeGetIntValue(JNIEnv* env, jclass cls,
                                                                 jint key);
JNIEXPORT jlong JNICALL Java_com_hblib_assist_G_nativeGetInt64Value(JNIEnv* env, jclass cls,
                                                                    jint key);
JNIEXPORT jstring JNICALL Java_com_hblib_assist_G_nativeGetStringValue(JNIEnv* env, jclass cls,
                                                                       jint key);
JNIEXPORT void JNICALL Java_com_hblib_assist_G_nativeGoogleLoginSuccess(JNIEnv* env, jclass cls);
}

// Name, signature and function of each native method, in the form RegisterNatives takes.
extern const JNINativeMethod kNativeMethods[7];
