/*
 * Passes each call on to the AppManager singleton or to one of two process-wide hooks, which are
 * empty until their setters run.
 */
#include "platform/NativeCallbacks.h"

#include <utility>

#include "app/AppManager.h"
#include "base/Log.h"

namespace {

// Setting an empty function uninstalls a hook; whatever it captures by reference must outlive its
// installation.
NativeCallbacks::IntValueSink intValueSink;
NativeCallbacks::FinishHook finishHook;

}  // namespace

void NativeCallbacks::SetIntValueSink(IntValueSink sink) { intValueSink = std::move(sink); }

void NativeCallbacks::SetFinishHook(FinishHook hook) { finishHook = std::move(hook); }

// The reference to an array of exactly six keeps the loop bound valid: another size does not
// compile.
void NativeCallbacks::CallAppInfo(const std::string (&texts)[6]) {
    AppManager* app = AppManager::GetInstance();
    for (int i = 0; i < 6; ++i) app->app_info_text[i] = texts[i];
}

void NativeCallbacks::OnSendIntValue(int code) {
    // Codes arrive during scene changes too; the layer that asked is gone then.
    if (!intValueSink || !intValueSink(code)) {
        // Reached with no sink or a refusing one; the code is not queued for a later layer.
        NuriLog("platform: result code %d dropped, no main layer to take it", code);
    }
}

void NativeCallbacks::AppFinish() {
    if (!finishHook) {
        NuriLog("platform: application end requested, but no main loop to end");
        // Calling an empty std::function would throw std::bad_function_call.
        return;
    }
    finishHook();
}

int NativeCallbacks::GetIntValue(int key) { return AppManager::GetInstance()->getIntValue(key); }

int64_t NativeCallbacks::GetInt64Value(int key) {
    return AppManager::GetInstance()->getInt64Value(key);
}

std::string NativeCallbacks::GetStringValue(int key) {
    return AppManager::GetInstance()->getStringValue(key);
}

void NativeCallbacks::GoogleLoginSuccess() { AppManager::GetInstance()->googleLoginSuccess(); }
