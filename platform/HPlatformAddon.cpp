// Placeholder until the bridge lands: every call does nothing and answers the defaults.
#include "platform/HPlatformAddon.h"

void HPlatformAddon::CallAppInfo() {}
void HPlatformAddon::Vibrate(int) {}
void HPlatformAddon::CallMorePage() {}
void HPlatformAddon::CallMarketBrowser() {}
void HPlatformAddon::CallPrivacy() {}
void HPlatformAddon::CallCrossPop() {}
int HPlatformAddon::GetCrossCursor(int) { return -1; }
void HPlatformAddon::CallNotice() {}
void HPlatformAddon::LoadADFront(int) {}
void HPlatformAddon::ShowADFront() {}
void HPlatformAddon::LoadVideoAD(int) {}
void HPlatformAddon::ShowVideoAD(int) {}
void HPlatformAddon::GoogleLogin() {}
void HPlatformAddon::CallLeaderBoard(int) {}
void HPlatformAddon::SendLeaderBoard(int, uint64_t) {}
void HPlatformAddon::ShowBannerAD() {}
void HPlatformAddon::HideBannerAD() {}
void HPlatformAddon::AskNotificationPermission() {}
