/*
 * Gives each channel operation defined here a body that throws host::NotImplementedException, so a
 * derived back end overrides just the operations it serves. All the bodies go through one helper.
 * Calling an operation that the derived class left alone raises the error at the call itself,
 * rather than passing silently or returning an invented answer.
 */
#include "publisher-sdk/VeySDKManager/VEYSDKInterfaceManager.h"

#include "host/core/NotImplementedException.h"

namespace {
// The noreturn mark tells the compiler that control does not come back, so the bool, int and
// string functions below need no return statement. If this ever returned, those functions would
// run off their end, which is undefined behaviour.
[[noreturn]] void Unserved() { throw host::NotImplementedException(); }
}  // namespace

void VEYSDKInterfaceManager::Login() { Unserved(); }
void VEYSDKInterfaceManager::Logout() { Unserved(); }
void VEYSDKInterfaceManager::switchAccount() { Unserved(); }
void VEYSDKInterfaceManager::submitExtraData(const VEYUserExtraData&) { Unserved(); }
void VEYSDKInterfaceManager::Exit() { Unserved(); }
void VEYSDKInterfaceManager::Pay(const VEYPayParams&) { Unserved(); }
void VEYSDKInterfaceManager::SetPropDeliveredComplete(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::Gift(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::ShowSplash(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::ShowBanner(const std::string&, const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::HideBanner() { Unserved(); }
// The flag queries throw as well instead of answering false, so a caller cannot use them to find
// out whether a back end serves that kind of ad.
bool VEYSDKInterfaceManager::getIntersFlag() { Unserved(); }
void VEYSDKInterfaceManager::ShowInters(const std::string&) { Unserved(); }
bool VEYSDKInterfaceManager::getVideoFlag() { Unserved(); }
void VEYSDKInterfaceManager::ShowReward(const std::string&) { Unserved(); }
bool VEYSDKInterfaceManager::getHiddenVideoFlag() { Unserved(); }
void VEYSDKInterfaceManager::ShowHiddenVideo(const std::string&) { Unserved(); }
bool VEYSDKInterfaceManager::getBigNativeFlag() { Unserved(); }
void VEYSDKInterfaceManager::showBigNative(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::hideBigNative() { Unserved(); }
bool VEYSDKInterfaceManager::getFloatIconFlag() { Unserved(); }
void VEYSDKInterfaceManager::ShowFloatIcon(float, float, const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::HideFloatIcon() { Unserved(); }
bool VEYSDKInterfaceManager::getNativeLucencyFlag() { Unserved(); }
void VEYSDKInterfaceManager::ShowNativeLucency(float, float, const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::HideNativeLucency() { Unserved(); }
void VEYSDKInterfaceManager::CentermutualPush(int) { Unserved(); }
void VEYSDKInterfaceManager::CrossPushAction(int) { Unserved(); }
// The error comes straight out of the call; no result is raised later for an archive operation
// that ends here.
void VEYSDKInterfaceManager::setGameArchive(const std::string&, const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::getGameArchive(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::ClearGameArchive(const std::string&) { Unserved(); }
// Analytics operations throw too, so a back end that sends its events elsewhere still has to
// override them, as MiniGameManager does.
void VEYSDKInterfaceManager::UmCustomEvent(const std::string&, const std::optional<std::string>&) { Unserved(); }
void VEYSDKInterfaceManager::UmRegisterEvent(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::setUserProperty(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::setUserSetOnce(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::setTrackUserAdd(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::showProtocol() { Unserved(); }
void VEYSDKInterfaceManager::showUserAgreement() { Unserved(); }
void VEYSDKInterfaceManager::getGameObbRes(const std::string&) { Unserved(); }
void VEYSDKInterfaceManager::getBlockedWords(const std::string&) { Unserved(); }
int VEYSDKInterfaceManager::requestChannelValue() { Unserved(); }
// MiniGameManager leaves this one as it is, so asking for the device id on a mini-game channel
// ends in this exception.
std::string VEYSDKInterfaceManager::requestDeviceID() { Unserved(); }
bool VEYSDKInterfaceManager::isSingleGame() { Unserved(); }
bool VEYSDKInterfaceManager::getCustomSwitch() { Unserved(); }
void VEYSDKInterfaceManager::Openforum() { Unserved(); }
std::int64_t VEYSDKInterfaceManager::getNewTime() { Unserved(); }
void VEYSDKInterfaceManager::OpenURL(const std::string&) { Unserved(); }
